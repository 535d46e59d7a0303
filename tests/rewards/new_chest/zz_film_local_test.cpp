/*
 * Records two contact sheets of the chest screen for a person to look at, and skips each one
 * unless an environment variable names its output file. The first goes through the game's start to
 * the main menu and builds the chest screen there on a canvas of its own; the second wins a level
 * and films the chest that follows its summary. Neither compares the pictures with anything. Both
 * take their screenshots at set times while pressing the chest's buttons from code.
 */
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/sorting_layers.h"
#include "playtest/contact_sheet.h"
#include "playtest/inspect.h"
#include "playtest/session.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "rewards/new_chest/new_chest_spit_cards.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

TEST(NewChestFilmLocal, Film) {
  const char* out = std::getenv("NC_FILM");
  if (!out) GTEST_SKIP();
  const char* lang = std::getenv("NC_LANG");
  const char* type = std::getenv("NC_TYPE");
  playtest::Session session(TestContent());
  // NC_H has to be set together with NC_W, because both are parsed as soon as the width is given.
  if (std::getenv("NC_W"))
    session.SetWindowSize(std::atoi(std::getenv("NC_W")), std::atoi(std::getenv("NC_H")));
  session.Running();
  session.Wait(6);
  session.Tap(playtest::ScreenRectOf(playtest::VisibleNode("Accept")).Center());
  // The menu scene can exist while the login scene is still there, so the wait asks for the one to
  // be present and the other gone.
  session.WaitUntil(
      [] {
        return TheWorld().FindScene("MainMenuScene") != nullptr &&
               !TheWorld().FindScene("LoginScene");
      },
      30);
  session.Wait(std::getenv("NC_MENUWAIT") ? std::atof(std::getenv("NC_MENUWAIT")) : 8);
  // Switched before the screen is built, so its texts are made in the chosen language.
  if (lang) LocalizationManager::Instance().ChangeLanguage(lang);
  Node& scene = *TheWorld().ActiveScene();
  for (auto* c : scene.GetAllInChildren<RootCanvas>())
    fmt::print("canvas {} {}\n", c->GetNode().Path(), c->GetNode().IsActiveInHierarchy());
  for (const auto& sc : TheWorld().Roots()) fmt::print("root {}\n", sc->Path());
  Node& canvas =
      AddStretch(scene.GetAllInChildren<RootCanvas>().front()->GetNode(), "Preview").GetNode();
  // The backdrop sorts at 4990 and the chest screen at 5000 in the same layer, which keeps the
  // dark fill above the menu and behind the chest.
  canvas.Add<Canvas>(Sorting{Layer::Loading, 4990});
  AddFill(canvas, "Back", Color::Hex(0x140a2c).WithAlpha(0.95f));
  NewChestAnimController& screen = NewChestAnimController::Build(canvas);
  screen.isTesting = true;
  screen.GetNode().Get<Canvas>()->OverrideSorting({Layer::Loading, 5000});
  // The number is cast straight to the enum, so NC_TYPE takes an enumerator's underlying value and
  // not its name. NC_KIND works the same way below, with 2 as the default.
  screen.rewardType = type ? static_cast<ChestRewardType>(std::atoi(type)) : ChestRewardType::Quest;
  screen.chestType =
      static_cast<ChestType>(std::getenv("NC_KIND") ? std::atoi(std::getenv("NC_KIND")) : 2);
  screen.GetNode().SetActive(true);
  screen.Init();
  const float seconds = std::getenv("NC_SECONDS") ? std::atof(std::getenv("NC_SECONDS")) : 30;
  const int frames = std::getenv("NC_FRAMES") ? std::atoi(std::getenv("NC_FRAMES")) : 40;
  // Late enough for the chest to have finished dropping, since an earlier tap would be ignored and
  // is not repeated here.
  const float tapAt = 2.7f;
  // A negative time means no skip, which is the default.
  const float skipAt = std::getenv("NC_SKIP") ? std::atof(std::getenv("NC_SKIP")) : -1;
  playtest::ContactSheet sheet(std::getenv("NC_COLS") ? std::atoi(std::getenv("NC_COLS")) : 0);
  bool tapped = false, skipped = false;
  const float start = Time().RealSeconds();
  for (int frame = 0; frame < frames; ++frame) {
    // Spreads the pictures evenly with the first at 0 and the last at the full time: 40 frames
    // over 30 s stand 30 / 39, or about 0.77 s, apart. The divisor calls for at least two frames.
    const float at = seconds * frame / (frames - 1);
    // Ticks up to the time of the next picture. The tap and the skip are checked inside this loop,
    // so they come at their own times however far apart the pictures are, and the two flags let
    // each happen once.
    while (Time().RealSeconds() - start < at) {
      session.Tick();
      const float now = Time().RealSeconds() - start;
      if (!tapped && now >= tapAt) {
        tapped = true;
        screen.TapToOpenClicked();
      }
      if (!skipped && skipAt >= 0 && now >= skipAt) {
        skipped = true;
        screen.spitCards->SkipPressed();
      }
    }
    sheet.Add(fmt::format("{:.2f}", at), session.Screenshot().Halved());
  }
  sheet.SavePng(out);
  if (std::getenv("NC_TREE")) fmt::print("{}", playtest::VisibleTree());
  if (std::getenv("NC_SHOT")) session.Screenshot().SavePng(std::getenv("NC_SHOT"));
  session.TakeErrors();
}

}  // namespace
}  // namespace mv

#include "battle/health_manager.h"
#include "engine/scene/screen.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "play/game_scene_controller.h"
#include "play/success_sequence.h"
#include "support/board_picture.h"
#include "support/level_fixture.h"

namespace mv::BasicMatch3 {
namespace {

class SummaryFilmLocal : public LevelTest {};

// Sets up a quest that a single win completes, so that winning this level earns a chest, then wins
// it and films the way from the summary to the cards.
TEST_F(SummaryFilmLocal, Film) {
  const char* out = std::getenv("NC_SUMMARY_FILM");
  if (!out) GTEST_SKIP();
  session.Running();
  PlayerDataManager::Instance().GetQuestData().solo = {
      .questStatus = QuestStatus::Active,
      .quest = {.questType = QuestType::WinLevels, .amount = 1, .chestType = ChestType::Chest3}};
  PlayerDataManager::Instance().SetPlayerLevel(45, false);
  LevelData board = BoardPicture({"..1.."});
  board.movesCount = 3;
  Play(std::move(board));
  DoubleTap(2);
  // Ends the level by damaging every zone from 1 to kRatCount directly, which spares the film from
  // having to play the board out.
  for (int zone = 1; zone <= kRatCount; ++zone)
    Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
  LevelSummary& summary = *Level().success.summary;
  WaitUntil([&] { return summary.AwaitsTap(); }, 40);
  auto row = std::make_shared<ChestCardsData>();
  row->card = CardType::Gem100;
  row->cardRewardType = CardRewardType::LivesGem;
  row->level1Cap = 30;
  row->collectedForAnim = 6;
  // Gives the chest one known card with six stickers. It has to happen before the tap below, which
  // moves the summary on towards the chest.
  Level().questManager->solo.chest->noDupes = {row};
  // One picture before the tap and seventeen after it make 18, which fill three rows of six.
  playtest::ContactSheet sheet(6);
  sheet.Add("before", session.Screenshot().Halved());
  session.Tap(TheScreen().Size() / 2.f);
  for (int i = 0; i < 17; ++i) {
    session.Wait(0.5f);
    // Index 8 comes after nine waits of half a second, so the chest is tapped 4.5 s after the
    // summary was. The screen is looked up at that moment, beneath the summary's node.
    if (i == 8) {
      for (auto* s : summary.GetNode().GetAllInChildren<NewChestAnimController>())
        s->TapToOpenClicked();
    }
    sheet.Add(fmt::format("{:.1f}", 0.5f * (i + 1)), session.Screenshot().Halved());
  }
  sheet.SavePng(out);
  session.TakeErrors();
  errors.Take();
}

}  // namespace
}  // namespace mv::BasicMatch3
