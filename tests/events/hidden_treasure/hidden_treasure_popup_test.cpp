// The hidden treasure's popup: what it shows of the running treasure, its end window shown once,
// its clock, and its openings from the menu's button, the start-up queue and the level-enter popup.

#include "events/hidden_treasure/hidden_treasure_popup.h"

#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/model/timed_events.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/time/mv_time_manager.h"
#include "foundation/widgets/buttons.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;

// Puts a treasure straight into the player's running events, opens the popup and reads its nodes
// back, first alone in a bare scene and then inside the real main menu. RunTreasure sets the
// stage, progress and time left that the chest, bars and clock are drawn from, so it comes before
// the popup opens. The menu cases also check who gets control back on closing: the start-up queue,
// the menu or the level-enter popup. Closing hides the popup but keeps the object, so pointers to
// it are still read afterwards.
PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

/// The treasure runs until `left` from now, at that stage and progress.
void RunTreasure(int level, int progress, TimeSpan left = 30h) {
  // Assigning the whole list drops whatever ran before, so the treasure is the only event. Its end
  // is counted from the server's time, not the device's.
  Player().currentEvent = {{.eventType = MVEventType::HiddenTreasure,
                            .endTime = MVTimeManager::Instance().GetServerTime() + left,
                            .currentProgress = progress,
                            .progressCaps = {50, 150, 250},
                            .currentLevel = level}};
}

/// The index of the one chest picture that is on, if any.
std::optional<int> ChestPictureShown(const HiddenTreasurePopup& popup) {
  std::optional<int> shown;
  // The loop goes on after a hit so that a second lit picture is reported. That failure does not
  // stop the test, and the last index found is returned. With no picture on, the result is an
  // empty optional, which is distinct from index 0.
  for (int i = 0; i < 6; ++i) {
    if (!popup.chestGems[i]->IsActiveSelf()) continue;
    EXPECT_FALSE(shown) << "a second chest picture is on: " << i;
    shown = i;
  }
  return shown;
}

std::string TextOf(const Ref<Text>& text) { return text->PlainText(); }

class HiddenTreasurePopupTest : public GameTest {
 protected:
  // The bare scene itself serves as the host's popup layer, and it is set before a test body
  // creates a popup.
  HiddenTreasurePopupTest() { PopupHost::Of(Scene()).SetLayer(Scene()); }

  HiddenTreasurePopup& Opened() {
    HiddenTreasurePopup& popup = HiddenTreasurePopup::Create(Scene());
    // A tenth of a second lets the popup set itself up before its nodes are read.
    RunFor(0.1f);
    return popup;
  }
};

TEST_F(HiddenTreasurePopupTest, TheChestAndTheBarsFollowTheStageAndItsProgress) {
  struct Bar {
    bool completed;
    const char* text;
    // A bar that has just begun or is nearly done leaves the plain ratio: 1/50 would be 0.02 but
    // shows 0.1, and 240/250 would be 0.96 but shows 0.93. Between them 60/150 gives its true 0.4,
    // and no progress gives 0.
    float fill;
  };
  const struct {
    int level, progress;
    // In these cases the index is twice the level less one, plus one once there is progress: level
    // 1 with 60 gives 2, level 2 with 0 gives 3. Level 0 with no progress would give -1, and there
    // no picture is on.
    std::optional<int> chest;
    Bar bars[3];
  } cases[] = {
      {0, 0, {}, {{false, "0/50", 0}, {false, "0/150", 0}, {false, "0/250", 0}}},
      {0, 1, 0, {{false, "1/50", 0.1f}, {false, "0/150", 0}, {false, "0/250", 0}}},
      {1, 0, 1, {{true, "", 1}, {false, "0/150", 0}, {false, "0/250", 0}}},
      {1, 60, 2, {{true, "", 1}, {false, "60/150", 0.4f}, {false, "0/250", 0}}},
      {2, 0, 3, {{true, "", 1}, {true, "", 1}, {false, "0/250", 0}}},
      {2, 240, 4, {{true, "", 1}, {true, "", 1}, {false, "240/250", 0.93f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", progress " << c.progress);
    RunTreasure(c.level, c.progress);
    HiddenTreasurePopup& popup = Opened();
    EXPECT_EQ(ChestPictureShown(popup), c.chest);
    EXPECT_TRUE(popup.normalPopup->IsActiveSelf());
    EXPECT_FALSE(popup.endPopup->IsActiveSelf());
    for (int i = 0; i < 3; ++i) {
      const VictoryFeastPopupChestBar& bar = *popup.bars[i];
      EXPECT_EQ(bar.IsCompleted(), c.bars[i].completed) << "bar " << i + 1;
      EXPECT_EQ(TextOf(bar.textBar), c.bars[i].text) << "bar " << i + 1;
      EXPECT_FLOAT_EQ(bar.barFill->fillAmount, c.bars[i].fill) << "bar " << i + 1;
    }
    // The popup is destroyed and the scene run briefly, so the next case opens its own popup with
    // nothing left over from this one.
    popup.GetNode().Destroy();
    RunFor(0.1f);
  }
}

// Stage 3 means that all three chests are filled but the end has not been shown yet. Opening the
// popup at that stage picks the end window and moves the stage on to 4, which marks the end as
// shown.
TEST_F(HiddenTreasurePopupTest, TheEndWindowShowsOnceWithThreeChecksAndIsStoredAsShown) {
  RunTreasure(3, 0);
  HiddenTreasurePopup& popup = Opened();
  EXPECT_FALSE(popup.normalPopup->IsActiveSelf());
  EXPECT_TRUE(popup.endPopup->IsActiveSelf());
  EXPECT_EQ(ChestPictureShown(popup), 5);
  for (const Ref<Image>& check : popup.endWindowsCheck) EXPECT_EQ(check->picture->name, "ui/check");
  EXPECT_EQ(TextOf(popup.buttonText), Localized("Match3_Settings_Popup_Continue"));
  RunFor(0.15f);
  EXPECT_EQ(TextOf(popup.titleText), Localized("Match3_Summary_Well_Done"));

  // The new stage must reach both the running event and the stored data: the first serves the rest
  // of this run, the second keeps the end window from coming back after a restart.
  EXPECT_EQ(Player().GetGameEventByType(MVEventType::HiddenTreasure).currentLevel, 4);
  const auto stored = MVGameEventLocalDatas::Load();
  EXPECT_EQ(stored.hiddenTreasureLevel, 4);
  EXPECT_EQ(stored.hiddenTreasureProgress, 0);
}

TEST_F(HiddenTreasurePopupTest, TheClockStopsAtNothingLeft) {
  EXPECT_EQ(HiddenTreasurePopup::Clock(5h + 3min + 9s),
            "<mspace=.5em>05<mspace=.2em>:<mspace=.5em>03<mspace=.2em>:<mspace=.5em>09");
  const std::string zero = HiddenTreasurePopup::Clock(0s);
  EXPECT_EQ(zero, "<mspace=.5em>00<mspace=.2em>:<mspace=.5em>00<mspace=.2em>:<mspace=.5em>00");
  // Time left below zero is held at zero as a whole, so no minus sign or negative minutes and
  // seconds can reach the text.
  EXPECT_EQ(HiddenTreasurePopup::Clock(-1h - 2s), zero);

  // An open popup runs on past its event's end, and its clock stays at nothing.
  RunTreasure(1, 10, 3s);
  // With three seconds left the hour clock is on and the days text off; the two are never on
  // together in these tests.
  HiddenTreasurePopup& popup = Opened();
  EXPECT_TRUE(popup.timer->GetNode().IsActiveSelf());
  EXPECT_FALSE(popup.timerDays->GetNode().IsActiveSelf());
  // Five seconds carry the popup about two seconds past the event's end, where the time left is
  // negative.
  RunFor(5);
  EXPECT_EQ(popup.timer->GetText(), zero);
}

TEST_F(HiddenTreasurePopupTest, ADayOrMoreLeftShowsTheDays) {
  // Whole days are counted and the rest dropped: 30 hours read as one day and 50 hours as two,
  // each with its own singular or plural text.
  const std::pair<TimeSpan, std::string> cases[] = {{30h, Localized("amountDay", 1)},
                                                    {50h, Localized("amountDays", 2)}};
  for (const auto& [left, text] : cases) {
    RunTreasure(0, 5, left);
    HiddenTreasurePopup& popup = Opened();
    EXPECT_TRUE(popup.timerDays->GetNode().IsActiveSelf());
    EXPECT_FALSE(popup.timer->GetNode().IsActiveSelf());
    EXPECT_EQ(TextOf(popup.timerDays), text);
    popup.GetNode().Destroy();
    RunFor(0.1f);
  }
}

TEST_F(HiddenTreasurePopupTest, TheRulesPageSlidesInOnceAtATime) {
  RunTreasure(0, 5);
  HiddenTreasurePopup& popup = Opened();
  // The argument tells whether the panel is to close: false opens the rules, true puts them away.
  popup.InfoPanelButton(false);
  RunFor(0.5f);
  ASSERT_TRUE(popup.infoPanel->IsActiveInHierarchy());
  EXPECT_FALSE(popup.infoButton->GetNode().IsActiveInHierarchy())
      << "the pages cover the popup, and the button would peek out from under them";
  popup.InfoNextClicked();
  popup.InfoNextClicked();  // ignored while the pages move
  RunFor(0.6f);
  // Both pages have moved by exactly one pageOffset, which shows that the second click added no
  // movement of its own.
  EXPECT_FLOAT_EQ(popup.infoSecondPage->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(popup.infoFirstPage->LocalPosition().x, -popup.pageOffset);
  popup.InfoPanelButton(true);
  RunFor(0.6f);
  EXPECT_FALSE(popup.infoPanel->IsActiveSelf());
  EXPECT_TRUE(popup.infoButton->GetNode().IsActiveInHierarchy());
  // Opened again, it starts from its first page.
  popup.InfoPanelButton(false);
  EXPECT_FLOAT_EQ(popup.infoFirstPage->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(popup.infoSecondPage->LocalPosition().x, popup.pageOffset);
}

class HiddenTreasureInTheMenu : public GameTest {
 protected:
  HiddenTreasureInTheMenu() {
    // The real builder makes the menu, while the level scene is registered with an empty one,
    // since no level is played here.
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    Player().SetPlayerLevel(24, false);
  }

  // Loading the scene builds the menu anew, so a second call stands for the player's next visit.
  // The void return type is what allows ASSERT_NE in this helper.
  void Enter(float seconds) {
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(seconds);
    ASSERT_NE(MainMenuSceneController::Current(), nullptr);
  }

  /// The menu's level-enter popup, shown and then put away as its event badges do before they
  /// open their event's popup.
  static LevelEnterPopup& LevelEnterAwayForABadge() {
    auto* spawn = TheWorld().FindScene(scenes::kMainMenu)->GetInChildren<LevelEnterPopupSpawn>();
    // An ASSERT macro cannot be used in a function that returns a value, so a missing spawner ends
    // the test by an exception.
    if (!spawn) throw std::runtime_error("the menu has no level-enter spawner");
    LevelEnterPopup& levelEnter = spawn->InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    levelEnter.Show();
    RunFor(1);
    // The second of run time on either side lets the popup finish coming in before it is sent
    // away, and finish leaving before the caller opens the treasure.
    levelEnter.HideLevelEnterForEventBadges();
    RunFor(1);
    return levelEnter;
  }

  static PopupHost& Host() { return PopupHost::Of(*TheWorld().FindScene(scenes::kMainMenu)); }
  // Returns null when no treasure popup is on show, even if a hidden one still exists, so a null
  // here means closed, not destroyed.
  static HiddenTreasurePopup* Popup() {
    Node* node = Shown(HiddenTreasurePopup::kAddress);
    return node ? node->Get<HiddenTreasurePopup>() : nullptr;
  }
};

TEST_F(HiddenTreasureInTheMenu, TheStartUpQueueOpensItOnceAndGoesOnWhenItCloses) {
  RunTreasure(1, 20);
  // The queue opens the popup on this flag, and showing it clears the flag, which is why the
  // second visit below stays empty.
  TimedEvents::Instance().hiddenTreasure.canShowHiddenTreasure = true;
  Enter(3);
  HiddenTreasurePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isShowedAtMainMenuStart);
  EXPECT_FALSE(TimedEvents::Instance().hiddenTreasure.canShowHiddenTreasure);
  EXPECT_EQ(TextOf(popup->buttonText), Localized("Match3_Settings_Popup_Continue"));
  EXPECT_EQ(ChestPictureShown(*popup), 2);

  Tap("HiddenTreasurePopup/Play");
  RunFor(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(popup->isShowedAtMainMenuStart);
  EXPECT_FALSE(Host().HasOpenPopups());
  // The start-up opening labels the button to continue; closing puts the usual label back, so a
  // later opening from the menu's button reads correctly.
  EXPECT_EQ(TextOf(popup->buttonText), Localized("tofPopupPlayNow"));

  // The next visit has nothing more to show.
  Enter(3);
  EXPECT_EQ(Popup(), nullptr);
}

// The back key closes it as its buttons do: the menu comes back and the queue goes on.
TEST_F(HiddenTreasureInTheMenu, TheBackKeyClosesTheStartUpPopupAndTheQueueGoesOn) {
  RunTreasure(1, 20);
  TimedEvents& events = TimedEvents::Instance();
  events.hiddenTreasure.canShowHiddenTreasure = true;
  // The kitty bank's flag serves as a marker for the queue's progress: it stays set while the
  // treasure is open and is cleared once the queue reaches the bank.
  events.kittyBank.canShowKittyBank = true;
  Enter(3);
  HiddenTreasurePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(events.kittyBank.canShowKittyBank) << "the queue waits for the popup";

  PressBack();
  RunFor(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(popup->isShowedAtMainMenuStart);
  EXPECT_FALSE(events.kittyBank.canShowKittyBank) << "the queue ran on";
}

TEST_F(HiddenTreasureInTheMenu, TheThirdChestShowsTheEndWindowAtTheNextVisitAndThenNoButton) {
  RunTreasure(3, 0);
  TimedEvents::Instance().hiddenTreasure.canShowHiddenTreasure = true;
  Enter(3);
  HiddenTreasurePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->endPopup->IsActiveSelf());
  EXPECT_EQ(MVGameEventLocalDatas::Load().hiddenTreasureLevel, 4);
  Tap("HiddenTreasurePopup/Play");
  RunFor(1);
  EXPECT_FALSE(Host().HasOpenPopups());

  // Stage 4 was stored when the end window opened, so the treasure now counts as over for the
  // popup and for the menu's button.
  Enter(3);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Shown("HiddenTreasureButton"), nullptr);
}

TEST_F(HiddenTreasureInTheMenu, ItsButtonStandsOnlyWhileItRunsAndOpensThePopup) {
  Enter(3);
  EXPECT_EQ(Shown("HiddenTreasureButton"), nullptr);

  // The menu is entered again after the treasure is set, so its button is looked for in a menu
  // built while the event runs.
  RunTreasure(0, 12);
  Enter(3);
  ASSERT_NE(Shown("HiddenTreasureButton"), nullptr);
  Tap("HiddenTreasureButton");
  RunFor(1);
  HiddenTreasurePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup->buttonText), Localized("tofPopupPlayNow"));
  EXPECT_TRUE(Host().HasOpenPopups());
  Tap("HiddenTreasurePopup/CloseButton");
  RunFor(1);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(Host().HasOpenPopups());
  // The popup was opened from the menu, so closing it must not bring up the level-enter popup.
  EXPECT_EQ(Shown("LevelEnterPopup"), nullptr);

  // Opened again, the same popup comes back.
  RunFor(2);
  Tap("HiddenTreasureButton");
  RunFor(1);
  EXPECT_EQ(Popup(), popup);
}

TEST_F(HiddenTreasureInTheMenu, FromTheLevelEnterPopupItHandsBackToItHalfASecondAfterClosing) {
  RunTreasure(0, 12);
  Enter(3);
  LevelEnterPopup& levelEnter = LevelEnterAwayForABadge();
  ASSERT_FALSE(levelEnter.GetNode().IsActiveSelf());

  // The caller keeps this reference between openings. Show fills it the first time and returns the
  // same popup when it is passed in again.
  Ref<HiddenTreasurePopup> opened;
  HiddenTreasurePopup& popup = HiddenTreasurePopup::Show(*levelEnter.GetNode().Parent(), opened);
  RunFor(1);
  ASSERT_EQ(Popup(), &popup);
  EXPECT_TRUE(Host().HasOpenPopups());
  Tap("HiddenTreasurePopup/CloseButton");
  // The two checks bracket the half second: at 0.4 s the level-enter popup is still away, at 0.6 s
  // it is back.
  RunFor(0.4f);
  EXPECT_FALSE(levelEnter.GetNode().IsActiveSelf());
  RunFor(0.2f);
  EXPECT_TRUE(levelEnter.GetNode().IsActiveSelf());
  EXPECT_EQ(Popup(), nullptr);

  // A later tap shows the same popup again.
  levelEnter.HideLevelEnterForEventBadges();
  RunFor(1);
  EXPECT_EQ(&HiddenTreasurePopup::Show(*levelEnter.GetNode().Parent(), opened), &popup);
  RunFor(1);
  EXPECT_EQ(Popup(), &popup);
}

TEST_F(HiddenTreasureInTheMenu, ItsButtonAfterTheLevelEnterPopupsOpeningBringsTheMenuBack) {
  RunTreasure(0, 12);
  Enter(3);
  // The badge's opening comes first so that a leftover order to hand back to the level-enter popup
  // would show itself in the menu's own opening below.
  LevelEnterPopup& levelEnter = LevelEnterAwayForABadge();
  Ref<HiddenTreasurePopup> fromBadge;
  HiddenTreasurePopup::Show(*levelEnter.GetNode().Parent(), fromBadge);
  RunFor(1);
  Tap("HiddenTreasurePopup/CloseButton");
  RunFor(1);
  ASSERT_TRUE(levelEnter.GetNode().IsActiveSelf());
  levelEnter.Hide(false);
  RunFor(2);
  ASSERT_FALSE(levelEnter.GetNode().IsActiveSelf());
  ASSERT_FALSE(Host().HasOpenPopups());

  // The menu's own opening closes back to the menu, not to the level-enter popup.
  Tap("HiddenTreasureButton");
  RunFor(1);
  HiddenTreasurePopup* popup = nullptr;
  // The badge's popup may stand hidden beside the one just opened, so the loop takes the child
  // that is active.
  for (const auto& child : levelEnter.GetNode().Parent()->Children()) {
    auto* made = child->Get<HiddenTreasurePopup>();
    if (made && child->IsActiveInHierarchy()) popup = made;
  }
  ASSERT_NE(popup, nullptr);
  // The button of the popup just found is pressed directly, as a tap by name could not tell two
  // popups of the same name apart.
  popup->closeButton->onClick.Emit();
  // Two seconds are well past the half-second hand-back, so a level-enter popup that was wrongly
  // called would be active by now.
  RunFor(2);
  EXPECT_FALSE(popup->GetNode().IsActiveSelf());
  EXPECT_FALSE(levelEnter.GetNode().IsActiveSelf());
  EXPECT_FALSE(Host().HasOpenPopups());
  EXPECT_NE(Shown("HiddenTreasureButton"), nullptr);
}

}  // namespace
}  // namespace mv
