// The test-play: the player that a converted level is played with, and the hand-over of the
// level's record to the level scene, which brings a won test back to the editor.
#include <fmt/format.h>

#include "editor/le_controller.h"
#include "editor/widgets/number_input.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/screens/scene_names.h"
#include "pool/pool_manager.h"

namespace mv::editor {
namespace {

/// What the tested player holds.
constexpr int kTestGems = 9999;

/// A hero level that the heroes' abilities know.
bool IsHeroLevel(int level) { return level >= 1 && level <= kMaxCatLevel; }

}  // namespace

LevelTestingFlag::operator bool() const { return TheSceneHandOver().isLevelTesting; }

LevelTestingFlag& LevelTestingFlag::operator=(bool isTesting) {
  TheSceneHandOver().isLevelTesting = isTesting;
  return *this;
}

bool LE_Controller::PrepareTestPlayer() {
  const std::string text = catLevelIF ? catLevelIF->GetText() : std::string();
  const std::optional<int> heroLevel = ParseWholeNumber(text);
  if (!heroLevel || !IsHeroLevel(*heroLevel)) {
    LogWarning("The hero's level \"{}\" is not a whole number from 1 to {}", text, kMaxCatLevel);
    ShowErrorPanel(kChecksFailedTitle,
                   fmt::format("*Check hero level (Input field not 1 to {})\n\n", kMaxCatLevel));
    return false;
  }

  const auto hero = static_cast<CatType>(catPlay);
  GeneralHelper& general = GeneralHelper::Instance();
  general.levelEditorCatPlay = catPlay;
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.SetGemCountForCheats(kTestGems);
  // The shipped defaults, in memory only: the tests never reach the editor's save.
  player.DeleteInit();
  player.SetSelectedCatEditor(hero, *heroLevel);
  // The hero's abilities read its card, so that holds the same level.
  player.SetCardLevel(CardOf(hero), *heroLevel);
  // Developer mode, so that the level shows its cheat panel.
  general.ActivateCheats();
  return true;
}

void LE_Controller::HandOverTestPlay(int n, const BasicMatch3::LevelData& record) {
  levelNum = n;
  isLevelTesting = true;
  testLevelData = record;
  TheSceneHandOver().testLevelData = std::make_shared<const BasicMatch3::LevelData>(record);

  // Nothing of the editor's is left to run in the level: no tween, no pooled view.
  KillAllTweens();
  BasicMatch3::Pool().ReleaseAllObjects(true);
  KillAllTweens();
  canInput = false;
  TheWorld().LoadScene(scenes::kLevel);
}

}  // namespace mv::editor
