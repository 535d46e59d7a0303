// Opening a level file on the editor's board. The editor makes two boards, 8 x 8 and 30 x 30; a
// level of any other size up to 30 x 30 opens on the large one from its bottom left, so that its
// tile at row r and column c of C columns, index r x C + c, becomes r x 30 + c. Every index the
// record holds moves alike, the ones the editor does not edit too, since the save carries those
// over. A file that cannot be opened so is refused whole, with a line for each problem found.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/level_data.h"

namespace mv::editor {

/// Level files are small: the largest shipped one holds 37 KB.
inline constexpr std::size_t kMaxLevelFileBytes = 4 << 20;

/// The record of `json` on the editor's board, or nothing and the problems, each naming the file
/// as `name`.
std::optional<BasicMatch3::LevelData> OpenEditorLevel(std::string_view json, std::string_view name,
                                                      std::vector<std::string>& problems);

/// Visits every tile index of the record, each with its field's name ("ices[3].index"). The four
/// pre-game target tiles are visited only when set.
void ForEachTileIndex(BasicMatch3::LevelData& level,
                      const std::function<void(const std::string& field, int& index)>& visit);

/// The same level on the 30 x 30 board, from its bottom left. The new tiles are holes.
BasicMatch3::LevelData OnMultiboard(BasicMatch3::LevelData level);

}  // namespace mv::editor
