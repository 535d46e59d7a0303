// Where the editor keeps its levels, in the shipped levels' JSON: `levels/level<N>.json` under the
// data folder in use, and the cropped copy of a multiboard in `levels/cropped/level<N>.json`.
#pragma once

#include <filesystem>

namespace mv::editor {

/// `levels/` under the run's data folder (`--data-dir`, or the editor's own); the editor's own
/// default folder when the run was given none, as in tests.
std::filesystem::path EditorLevelsFolder();
std::filesystem::path EditorLevelPath(int level);
std::filesystem::path CroppedLevelPath(int level);

}  // namespace mv::editor
