// The level editor's commands: "editor-board 30" opens a new multiboard as its button would;
// "editor-cell 19" clicks cell 19 of the board with the tool in hand, "editor-click Entry3 right"
// right-clicks the middle of a node, such as a pattern spawner's mini cell; "editor-box 0 63" drags
// a box from cell 0 to cell 63, which the multiple-place tool fills ("editor-box 0 63 held" keeps
// the button down, for a shot of the box, until "editor-release").
#include "playtest/editor/editor_session.h"
#include "playtest/inspect.h"
#include "playtest/script.h"

namespace mv::playtest {

std::vector<Command> EditorCommands() {
  const auto right = [](Arguments& arguments) {
    return !arguments.IsUsedUp() && arguments.Next() == "right";
  };
  return {{"editor-board SIZE",
           [](Session& session, Arguments& arguments) {
             OpenEditorBoard(session, arguments.Next<int>());
           }},
          {"editor-cell I [right]",
           [right](Session& session, Arguments& arguments) {
             const int index = arguments.Next<int>();
             EditorClick(session, EditorCellPoint(index), right(arguments));
           }},
          {"editor-box I J [held]",
           [](Session& session, Arguments& arguments) {
             const int from = arguments.Next<int>();
             const Vec2 to = EditorCellPoint(arguments.Next<int>());
             const bool held = !arguments.IsUsedUp() && arguments.Next() == "held";
             EditorBox(session, EditorCellPoint(from), to, !held);
           }},
          {"editor-release", [](Session& session, Arguments&) { EditorReleaseBox(session); }},
          {"editor-click NODE-NAME [right]", [right](Session& session, Arguments& arguments) {
             const std::string name = arguments.Next();
             const Vec2 at = ScreenRectOf(VisibleNode(name)).Center();
             EditorClick(session, at, right(arguments));
           }}};
}

}  // namespace mv::playtest
