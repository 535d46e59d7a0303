// The level editor as the tool opens it: on a new board of either size, and fed with input that a
// file stamps with its ticks.
#pragma once

#include <string>
#include <vector>

#include "playtest/inspect.h"
#include "playtest/level/input_record.h"
#include "playtest/session.h"

namespace mv::playtest {

/// A new board of `size` x `size`, as the editor's new-board buttons open it, once its load has
/// settled enough to take the pointer.
void OpenEditorBoard(Session& session, int size);

/// Presses the left button a little outside `from`, moves to a little outside `to` and lets go
/// there, as a dragged box is drawn over both points. Without `release` the button stays down, so
/// that the box can be seen while it is dragged, until `EditorReleaseBox`.
void EditorBox(Session& session, Vec2 from, Vec2 to, bool release = true);
void EditorReleaseBox(Session& session);

/// Presses the left button, or the right one, on a screen point as a designer's click does: the
/// pointer goes there, the button is held for a few frames, so that what is under it acts on a
/// held button, and is let go.
void EditorClick(Session& session, Vec2 screenPixel, bool right);
/// The screen point at the middle of cell `index` of the editor's board.
Vec2 EditorCellPoint(int index);

/// The editor's board while the editor is open, under "editor": its size, its cells that are tiles,
/// hold a drop and are spawners, its zoom and place in pixels of the screen, the tool, the level's
/// number, whether a test-play runs, and the error panel's lines while it is shown. Empty while it
/// is not.
Json EditorState();

/// Lines "at TICK KIND ...", as the input records write them; "#" begins a comment.
std::vector<TimedInput> ReadEditorInput(const std::string& path);

/// Plays the input, each at its tick counted from now, calling `frame` for every tick.
void ReplayEditorInput(Session& session, const std::vector<TimedInput>& inputs,
                       const std::function<void()>& frame);

}  // namespace mv::playtest
