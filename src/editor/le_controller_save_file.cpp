// The save: a numbered save writes the board's record as the editor's level file (a taken number
// asks first); a test-play hands it to the level scene. The conversion is in
// le_controller_save.cpp.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "board/records/level_validation.h"
#include "board/records/level_writer.h"
#include "editor/files/editor_level_files.h"
#include "editor/le_controller.h"
#include "editor/le_ui_handle.h"
#include "editor/le_zone_data.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

namespace fs = std::filesystem;
using namespace BasicMatch3;

/// A taken number is offered as the first free one of N + 100000, N + 200000 ...
constexpr int kFileNumberStep = 100000;

bool WriteLevelFile(const std::string& path, const LevelData& level, std::string& problem) {
  std::error_code error;
  const fs::path file(path);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    problem = error.message();
    return false;
  }
  // Written beside it first, so that a failed write leaves the old file whole.
  const fs::path written = fs::path(path + ".part");
  std::string text;
  try {
    text = LevelText(level);
  } catch (const std::exception& failure) {
    problem = failure.what();
    return false;
  }
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      problem = "it could not be written";
      fs::remove(written, error);
      return false;
    }
  }
  fs::rename(written, file, error);
  if (error) {
    problem = error.message();
    fs::remove(written, error);
    return false;
  }
  return true;
}

}  // namespace

void LE_Controller::Play_SaveLevel(int isSavingLevel) {
  const int n = isSavingLevel;
  ResetDropLimit();
  if (n <= 0 && !canPlay) return;
  if (ControlsBeforePlaySave()) return;
  SetLevelSettings();
  workSpacePath = EditorLevelPath(n).string();
  LevelData level = BoardRecord(false);
  // What the level scene would refuse: a test-play does not start, a save is written and says so.
  std::string unplayable;
  try {
    ValidateForPlay(level);
  } catch (const LevelError& error) {
    unplayable = error.what();
  }
  // A refused test-play leaves the player as it was.
  if (n < 1 && !unplayable.empty()) {
    ShowErrorLine(fmt::format("*The level cannot be played as it stands ({})", unplayable),
                  kChecksFailedTitle);
    return;
  }
  if (!PrepareTestPlayer()) return;
  if (n < 1) {
    HandOverTestPlay(n, level);
    return;
  }
  const auto warnUnplayable = [this](const std::string& reason) {
    if (reason.empty()) return;
    ShowErrorLine(fmt::format("*Saved, but the level cannot be played as it stands ({})", reason),
                  kSavedWithWarningTitle);
  };

  std::error_code looked;
  const bool taken = fs::exists(workSpacePath, looked);
  if (looked) {
    ShowErrorLine(fmt::format("*Could not look for {} ({})", workSpacePath, looked.message()),
                  kSaveFailedTitle);
    return;
  }
  if (!taken) {
    if (WriteLevel(workSpacePath, level)) {
      LogInfo("The editor saved level {} as {}", n, workSpacePath);
      _levelData = std::move(level);
      ShowSavedNumber(n);
      // The cropped save runs the checks again, which empty the panel: the warning comes after.
      if (colums >= kMultiboardColumns) Play_SaveLevel2(n);
      warnUnplayable(unplayable);
    }
    levelNum = n;
    return;
  }

  // The number is taken: the record waits for the designer's answer, with the first free number
  // of N + 100000, N + 200000 ... to offer.
  // A number so large that the next one would not fit is refused, with nothing written.
  long long next = n;
  std::string nextPath;
  for (;;) {
    next += kFileNumberStep;
    if (next > std::numeric_limits<int>::max()) {
      ShowErrorLine(
          fmt::format("*Level {} is saved already, and there is no free number after it: a "
                      "level number goes up to {}. Choose another number.",
                      n, std::numeric_limits<int>::max()),
          kSaveFailedTitle);
      return;
    }
    nextPath = EditorLevelPath(static_cast<int>(next)).string();
    const bool nextTaken = fs::exists(nextPath, looked);
    if (looked) {
      ShowErrorLine(fmt::format("*Could not look for {} ({})", nextPath, looked.message()),
                    kSaveFailedTitle);
      return;
    }
    if (!nextTaken) break;
  }
  const int offered = static_cast<int>(next);
  fileExistPath = nextPath;
  fileExistCode = offered;
  _levelData = std::move(level);
  pendingLevel_ = n;
  pendingOffered_ = offered;
  pendingUnplayable_ = unplayable;
  _croppedLevelData.reset();
  if (colums >= kMultiboardColumns) {
    CheckBounds();
    _croppedLevelData = BoardRecord(true);
  }
  if (fileExistWarning) {
    if (Node* message = fileExistWarning->Find("Message"); message && message->Get<Text>()) {
      message->Get<Text>()->SetText(
          fmt::format("Level {} is saved already, in {}.", n, workSpacePath));
    }
    if (Node* increment = fileExistWarning->Find("Increment")) {
      if (Node* label = increment->Find("Label"); label && label->Get<Text>()) {
        label->Get<Text>()->SetText(fmt::format("Save as {}", offered));
      }
    }
    fileExistWarning->SetActive(true);
  }
  levelNum = n;
}

void LE_Controller::FileExistWarningOverWrite() {
  if (fileExistWarning) fileExistWarning->SetActive(false);
  WritePending(pendingLevel_, EditorLevelPath(pendingLevel_).string());
}

void LE_Controller::FileExistWarningIncrementFileNameAndWrite() {
  if (fileExistWarning) fileExistWarning->SetActive(false);
  WritePending(pendingOffered_, fileExistPath);
}

void LE_Controller::WritePending(int levelNumber, const std::string& path) {
  if (!_levelData || levelNumber < 1 || path.empty()) return;
  if (!WriteLevel(path, *_levelData)) return;
  LogInfo("The editor saved level {} as {}", levelNumber, path);
  ShowSavedNumber(levelNumber);
  if (_croppedLevelData) WriteLevel(CroppedLevelPath(levelNumber).string(), *_croppedLevelData);
  _croppedLevelData.reset();
  pendingLevel_ = 0;
  if (!pendingUnplayable_.empty()) {
    ShowErrorLine(
        fmt::format("*Saved, but the level cannot be played as it stands ({})", pendingUnplayable_),
        kSavedWithWarningTitle);
  }
  pendingUnplayable_.clear();
}

bool LE_Controller::WriteLevel(const std::string& path, const LevelData& level) {
  std::string problem;
  if (WriteLevelFile(path, level, problem)) return true;
  LogWarning("The editor could not save {}: {}", path, problem);
  ShowErrorLine(fmt::format("*Could not save {} ({})", path, problem), kSaveFailedTitle);
  return false;
}

void LE_Controller::ShowErrorLine(const std::string& line, std::string_view title) {
  // While the panel is open with lines its lines stay, so that one save can say two things.
  const bool open =
      objError && objError->IsActiveSelf() && ErrorText && !ErrorText->GetText().empty();
  if (open) {
    ErrorText->SetText(ErrorText->GetText() + line + "\n\n");
    return;
  }
  ShowErrorPanel(title, line + "\n\n");
}

void LE_Controller::ShowErrorPanel(std::string_view title, const std::string& text) {
  if (ErrorText) ErrorText->SetText(text);
  if (!objError) return;
  if (Node* heading = objError->Find("Title"); heading && heading->Get<Text>()) {
    heading->Get<Text>()->SetText(std::string(title));
  }
  objError->SetActive(true);
}

void LE_Controller::ShowSavedNumber(int n) {
  // The board is now that level: the label says so, and keeps saying so after a test-play.
  kovelLevelNo = n;
  ShowLevelNumber();
}

void LE_Controller::ShowLevelNumber() {
  if (textLevelNum) textLevelNum->SetText(fmt::format("{}", kovelLevelNo < 1 ? 0 : kovelLevelNo));
}

}  // namespace mv::editor
