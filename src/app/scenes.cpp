/*
 * Fills the world's table of scenes: each name is tied to the function that builds the scene under
 * the root node it is handed. Nothing is built here; a scene is asked for by its name later, as
 * the tower claim preview does with kFortuneTower. The main menu and the level go in through small
 * wrappers that add the developers' tools, the others as their bare builders.
 */
#include "app/scenes.h"

#include "app/bank_popup_preview_scene.h"
#include "app/chest_preview_scene.h"
#include "app/daily_gift_preview_scene.h"
#include "app/event_note_preview_scene.h"
#include "app/festival_popup_preview_scene.h"
#include "app/friend_gifts_preview_scene.h"
#include "app/gauge_panel_preview_scene.h"
#include "app/hidden_treasure_preview_scene.h"
#include "app/purchase_success_preview_scene.h"
#include "app/quest_preview_scene.h"
#include "app/rescue_mission_preview_scene.h"
#include "app/settings_panel_preview_scene.h"
#include "app/tower_claim_preview_scene.h"
#include "editor/devtools/devtools_scenes.h"
#include "editor/level_editor_scene.h"
#include "engine/scene/world.h"
#include "foundation/screens/scene_names.h"
#include "play/level_scene.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/startup/login_scene.h"
#include "tower/fortune_tower_scene.h"

namespace mv {

void RegisterScenes(World& world, bool levelEditor) {
  // Either builder goes under the same name, so code that loads kLogin need not know which
  // configuration runs. The flag changes nothing else in this list.
  world.RegisterScene(scenes::kLogin, levelEditor ? BuildEditorLoginScene : BuildLoginScene);
  // The tools go onto the same root after the scene's own nodes, so those are already in place
  // when the tools are added.
  world.RegisterScene(scenes::kMainMenu, [](Node& root) {
    BuildMainMenuScene(root);
    devtools::AddMainMenuDevTools(root);
  });
  world.RegisterScene(scenes::kLevel, [](Node& root) {
    BasicMatch3::BuildLevelScene(root);
    devtools::AddLevelDevTools(root);
  });
  // Registered whatever levelEditor says, so the editor's scene can be loaded by name in either
  // configuration.
  world.RegisterScene(scenes::kLevelEditor, editor::BuildLevelEditorScene);
  world.RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
  world.RegisterScene(scenes::kChestPreview, BuildChestPreviewScene);
  world.RegisterScene(scenes::kGaugePanelPreview, BuildGaugePanelPreviewScene);
  world.RegisterScene(scenes::kQuestPreview, BuildQuestPreviewScene);
  world.RegisterScene(scenes::kEventNotePreview, BuildEventNotePreviewScene);
  world.RegisterScene(scenes::kSettingsPanelPreview, BuildSettingsPanelPreviewScene);
  world.RegisterScene(scenes::kPurchaseSuccessPreview, BuildPurchaseSuccessPreviewScene);
  world.RegisterScene(scenes::kBankPopupPreview, BuildBankPopupPreviewScene);
  world.RegisterScene(scenes::kHiddenTreasurePreview, BuildHiddenTreasurePreviewScene);
  world.RegisterScene(scenes::kDailyGiftPreview, BuildDailyGiftPreviewScene);
  world.RegisterScene(scenes::kFriendGiftsPreview, BuildFriendGiftsPreviewScene);
  world.RegisterScene(scenes::kRescueMissionPreview, BuildRescueMissionPreviewScene);
  world.RegisterScene(scenes::kFestivalPopupPreview, BuildFestivalPopupPreviewScene);
  world.RegisterScene(scenes::kTowerClaimPreview, BuildTowerClaimPreviewScene);
}

}  // namespace mv
