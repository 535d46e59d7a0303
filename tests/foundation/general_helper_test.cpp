/*
 * Exercises the GeneralHelper singleton: the stack of back-key actions, the star history that
 * tunes capacities, ability values, the canvas for popups and the legal pages. The back-key tests
 * collect the name of each action that runs in one string, with '-' for the scene's own action, so
 * the string shows both what ran and in which order.
 */
#include "foundation/general_helper.h"

#include "engine/ui/canvas.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/records/campaign_tables.h"
#include "foundation/screens/popup_host.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

GeneralHelper& General() { return GeneralHelper::Instance(); }

class BackKey : public GameTest {
 protected:
  BackKey() { NoteSceneBackAction(); }

  /// The scene's own back action, which runs when there is nothing else to do.
  void NoteSceneBackAction() {
    PopupHost::Of(Scene()).SetSceneBackAction(Scene(), [this] { ran += '-'; });
  }

  /// An action that notes its name and then does `more`.
  void Push(
      const Referable& owner, const std::string& name, Callback more = [] {}) {
    // The lambda copies the name and the follow-up because it runs long after Push has returned.
    General().AddNewBackButtonAction(
        owner,
        [=, this] {
          ran += name;
          more();
        },
        name);
  }
  // The time passes before the press, so it is the gap since the previous one. The release is only
  // queued here and is taken up by a later tick.
  static void PressAfter(float seconds) {
    RunFor(seconds);
    TheInput().Push({.kind = InputEvent::Kind::KeyDown, .key = std::string(kBackKey)});
    Tick();
    TheInput().Push({.kind = InputEvent::Kind::KeyUp, .key = std::string(kBackKey)});
  }

  std::string ran;
};

TEST_F(BackKey, RunsTheNewestActionOncePopupsHaveSettled) {
  Push(Scene(), "a");
  Push(Scene(), "b");
  // Presses fall at about 0.4, 0.6, 0.9, 1.2 and 1.8 s. The first is too early, the second runs b,
  // the third comes only 0.3 s after that, the fourth runs a and the fifth reaches the scene's
  // action. A press that is ignored does not restart the wait.
  PressAfter(0.4f);
  EXPECT_EQ(ran, "");
  PressAfter(0.2f);
  PressAfter(0.3f);
  EXPECT_EQ(ran, "b");
  PressAfter(0.3f);
  PressAfter(0.6f);
  EXPECT_EQ(ran, "ba-");
}

TEST_F(BackKey, DropsOnlyTheActionThatRan) {
  Push(Scene(), "a");
  // Here b removes itself while running, and c adds d while running. Dropping whatever is on top
  // after a run would lose a in the first case and d in the second.
  Push(Scene(), "b", [] { General().RemoveBackButtonAction(Scene(), "b"); });
  Push(Scene(), "c", [this] { Push(Scene(), "d"); });
  for (int i = 0; i < 5; ++i) PressAfter(0.6f);
  EXPECT_EQ(ran, "cdba-");
}

TEST_F(BackKey, ForgetsTheActionsOfEndedOwnersAndScenes) {
  // These actions belong to the singleton, which outlives the scene, yet a must not run after the
  // scene change.
  Push(General(), "a");
  Push(General(), "b");
  Node& popup = Scene().AddChild("Popup");
  Push(popup, "c");
  popup.Destroy();
  PressAfter(0.6f);
  TheWorld().RegisterScene("Next", [](Node&) {});
  TheWorld().LoadScene("Next");
  RunFor(0.1f);
  // The loaded scene is a new node, so the fixture's back action has to be set again.
  NoteSceneBackAction();
  PressAfter(0.6f);
  EXPECT_EQ(ran, "b-");
}

using GeneralHelperTest = GameTest;

TEST_F(GeneralHelperTest, StarsFollowTheLastFiveResults) {
  constexpr int kOwn = -1, kAverage = 20, kStrong = 30;
  // The order of the digits counts, not their sum: 32221, 22222 and 12223 all add up to 10 but
  // give kStrong, kAverage and 0.
  const std::pair<const char*, int> cases[] = {
      {"32111", 0}, {"22221", kAverage}, {"12222", 0},    {"32221", kStrong}, {"22222", kAverage},
      {"12223", 0}, {"32222", kStrong},  {"22223", kOwn}, {"33333", kStrong}};
  for (const auto& [stars, capacity] : cases) {
    EXPECT_EQ(GeneralHelper::TuneStarCapacity(stars, {2, kAverage, kStrong}, kOwn), capacity)
        << stars;
  }

  Prefs().SetString("LastStars", "damaged");
  for (const int stars : {1, 3, 0, 2}) General().UpdateLastStars(stars);
  // Newest first: the 2, a 3 recorded for the 0, the 3, the 1, and a 0 filling in for the damaged
  // text.
  EXPECT_EQ(Prefs().GetString("LastStars"), "23310");
  EXPECT_EQ(General().GetStarCapacities(kOwn), kOwn);
  General().UpdateLastStars(1);
  EXPECT_EQ(General().GetStarCapacities(kOwn), kOwn) << "level 1 has no row";
}

TEST_F(GeneralHelperTest, AnAbilityGrowsWithItsCard) {
  PlayerDataManager::Instance().SetCardLevel(CardType::CatEuropeanShortHair, 3);
  PlayerDataManager::Instance().SetCardLevel(CardType::CatNorwegianForest, 9);
  EXPECT_EQ(General().GetCatAbilityString(CatType::EuropeanShortHair),
            Localized("Cat1_Ability", 8));
  EXPECT_EQ(General().GetCatAbilityInteger(CatType::EuropeanShortHair), 8);
  EXPECT_EQ(General().GetCatAbilityInteger(CatType::NorwegianForest), 25);
  EXPECT_EQ(General().GetCatAbilityInteger(CatType::None), 0);
  EXPECT_EQ(General().GetCatAbilityString(CatType::VanCat), "");
}

TEST_F(GeneralHelperTest, PopupsGoOnTheScreensOwnCanvas) {
  EXPECT_EQ(General().GetActiveCanvas(), nullptr);
  // Menu is neither the first nor the last child, so picking a canvas by position would not pass.
  for (const char* name : {"CanvasHelpDesk", "Menu", "CanvasFortuneTower"}) {
    Scene().AddChild(name).Add<RootCanvas>();
  }
  EXPECT_EQ(General().GetActiveCanvas(), Scene().Find("Menu"));
  General().isFortuneTowerScreenActive = true;
  EXPECT_EQ(General().GetActiveCanvas(), Scene().Find("CanvasFortuneTower"));
}

TEST_F(GeneralHelperTest, LegalPagesOpenTheirAddressOrElseTheGamesOwnCopy) {
  platform.settings.termsUrl = "https://example.org/terms";
  General().ShowPrivacy();
  General().ShowTerms();
  // Only the terms have an address set here, so the privacy page comes from the local file.
  EXPECT_THAT(OpenedLinks(),
              testing::ElementsAre(testing::StartsWith("file://"), "https://example.org/terms"));
  EXPECT_THAT(OpenedLinks().front(), testing::EndsWith("/pages/privacy.html"));
}

}  // namespace
}  // namespace mv
