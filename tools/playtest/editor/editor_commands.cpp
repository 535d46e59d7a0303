// The level editor's commands: "editor-board 30" opens a new multiboard as its button would.
#include "playtest/editor/editor_session.h"
#include "playtest/script.h"

namespace mv::playtest {

std::vector<Command> EditorCommands() {
  return {{"editor-board SIZE", [](Session& session, Arguments& arguments) {
             OpenEditorBoard(session, arguments.Next<int>());
           }}};
}

}  // namespace mv::playtest
