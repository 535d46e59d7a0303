/*
 * Drives the level-enter popup by pointer events and simulated time, and reads the outcome from
 * its nodes, the player's data and the stored preferences. The fixture sets up a scene, a canvas,
 * a popup layer with its host, and a spawn that makes the popup; Open shows it and waits until it
 * has come in. Taps go in at screen positions, while direct calls to Hide or Play reach the popup
 * past any blocker. Many of the RunFor times fall between two stages of an animation, so a changed
 * duration in the popup can call for new times here. Player data, lives and preferences are shared
 * instances, so a test sets what it depends on before it opens the popup.
 */
#include "level_entry/level_enter_popup.h"

#include "backend/admost_manager.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "level_entry/buy_pre_game_booster_popup.h"
#include "level_entry/hero_selection_panel.h"
#include "level_entry/legacy/gauge_and_moves_panel.h"
#include "level_entry/level_enter_kitty_badge.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "level_entry/pre_game_booster_button.h"
#include "level_entry/pre_game_booster_controller.h"
#include "menu_pages/bank/mv_bank.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using enum BoosterType;
using Kind = InputEvent::Kind;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

/// The popup as the main menu has it, over a layer of its own.
class LevelEnterPopupTest : public GameTest {
 protected:
  LevelEnterPopupTest() { host.SetLayer(layer); }

  /// Makes the popup for a player at `level`, shows it and lets it settle.
  LevelEnterPopup& Open(int level) {
    Player().SetPlayerLevel(level, false);
    LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    // The counters belong to the fixture and are not reset here, so they add up over all the
    // popups that one test opens.
    popup.OnPlayHandler.Set(scene, [this] { ++plays; });
    popup.OnLevelEnterHide.Set(scene, [this] { ++hides; });
    popup.OnNoLives.Set(scene, [this] { ++livesAsked; });
    popup.Show();
    RunFor(1);
    return popup;
  }

  // The tap is aimed at the middle of the target's place on the screen and not at the node itself,
  // so a blocker lying over it can take the tap. Press and release get a tick of their own, which
  // makes a tap last two ticks.
  void Tap(const Node& target) {
    const Vec2 at = ScreenRect(const_cast<Node&>(target)).Center();
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
      TheEngine().input.Push({kind, at, {}});
      Tick();
    }
  }
  /// The popup's part of that name, or the bank's in front of it.
  void Tap(std::string_view name) {
    // The search starts at the layer, so it finds parts of anything open there. A failed ASSERT
    // returns from this helper alone, and the test that called it goes on.
    const Node* found = layer.Find(name);
    ASSERT_TRUE(found && found->IsActiveInHierarchy()) << name;
    Tap(*found);
  }

  // Throws for a type the popup has no button for, since a reference has no way to say that
  // nothing was found.
  static PreGameBoosterButton& Button(LevelEnterPopup& popup, BoosterType type) {
    for (const Ref<PreGameBoosterButton>& button : popup.preGameBoosterButtons) {
      if (button->boosterType == type) return *button;
    }
    throw std::logic_error("no such booster");
  }
  static int Count(BoosterType type) { return Player().GetBoosterDataByType(type)->count; }
  /// Opens the popup at level 40 and taps the disco ball's store on the first tick that takes taps,
  /// noting where the close button rests before that.
  LevelEnterPopup& OpenAndTapAStoreTheMomentTapsComeIn() {
    Player().SetPlayerLevel(40, false);
    LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
    popup.Show();
    Tick();
    // Read before the tap, because opening the store moves the button. Tests compare against this
    // place once the buy panel has closed again.
    closeButtonRest = popup.closeButton->Position();
    while (popup.disableClickObj->IsActiveSelf()) Tick();
    // Open would have waited a full second. Here the tap comes on the first tick without the
    // blocker, when parts of the popup may still be in motion.
    Tap(Button(popup, Disco).Icon());
    return popup;
  }
  bool IsBankOpen() const { return layer.GetInChildren<MVBank>() != nullptr; }

  // Members are initialised in the order they are declared, and these depend on it: the canvas
  // needs the scene, the layer needs the canvas, the host needs the layer. The constructor's body
  // runs after them and can use both host and layer.
  Node& scene = TheWorld().CreateScene("Menu");
  Node& canvas = AddCanvas(scene, "Canvas").GetNode();
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  LevelEnterPopupSpawn& spawn = LevelEnterPopupSpawn::Create(canvas, LevelEnterPopup::kMainMenu);
  int plays = 0, hides = 0, livesAsked = 0;
  Vec2 closeButtonRest;
};

TEST_F(LevelEnterPopupTest, ALockedHeroGreysPlayAndShowsItsHintInsteadOfPlaying) {
  const struct {
    int cards;
    const char* hint;
  } cases[] = {
      {0, "Level_Enter_Popup_Keep_Opening_Chests"},
      {2, "Level_Enter_Popup_Keep_Opening_Chests_For_Sticker"},
  };
  for (const auto& c : cases) {
    // Card level 0 keeps the hero locked, and the number of cards then picks the hint: none gives
    // the plain text about opening chests, two give the one that speaks of a sticker.
    Player().SetSelectedCatEditor(CatType::Siamese, 0);
    Player().SetCardLevel(CardOf(CatType::Siamese), 0);
    Player().SetCardCount(CardOf(CatType::Siamese), c.cards);
    LevelEnterPopup& popup = Open(20);
    EXPECT_TRUE(popup.playGray->IsActiveInHierarchy());

    CanvasGroup& hint = *popup.textHeroSelectionHeroCardStatus;
    Tap("Play");
    RunFor(0.3f);
    ASSERT_TRUE(hint.GetNode().IsActiveSelf()) << c.cards;
    EXPECT_EQ(popup.heroCardStatusLabel->GetNode().Require<LocalizationTMPComponent>().Key(),
              c.hint);
    // The hint takes two seconds to come in and one to go. This check falls about 1.8 seconds
    // after the first tap, so it is not yet full; the last one falls at about 3.3 seconds, when it
    // is gone. Had the second tap started it anew, it would still be coming in then.
    RunFor(1.5f);
    EXPECT_LT(hint.alpha, 1) << "it takes two seconds to come in";
    Tap("Play");
    RunFor(1.5f);
    EXPECT_FALSE(hint.GetNode().IsActiveSelf()) << "and one to go, whatever the second tap";
    EXPECT_EQ(plays, 0);
    popup.GetNode().Destroy();
    // The spawn's reference is cleared by hand, so that it does not keep pointing at the destroyed
    // popup when the next case asks for one.
    spawn.levelEnterPopupRef = nullptr;
    Tick();
  }
}

TEST_F(LevelEnterPopupTest, WithoutALifePlayClosesItAndAsksForLivesAndLaterPlaysOnce) {
  LivesManager::Instance().SetLifeCount(0, false);
  LevelEnterPopup& popup = Open(20);
  Tap("Play");
  RunFor(1);
  EXPECT_EQ(livesAsked, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
  EXPECT_FALSE(host.HasOpenPopups());

  LivesManager::Instance().SetLifeCount(1, false);
  // The same popup is shown a second time, so the handlers set in Open still count.
  popup.Show();
  RunFor(1);
  // The two taps follow each other with no time between them, before the popup has had time to
  // leave. The count of 1 shows that the second does not start the level again.
  Tap("Play");
  Tap("Play");
  RunFor(1);
  EXPECT_EQ(plays, 1);
}

TEST_F(LevelEnterPopupTest, ABoosterOnItsUnlockLevelIsFreeAndStaysArmed) {
  // The level comes from the booster's own data, so the test still fits if the unlock level is
  // changed there.
  LevelEnterPopup& popup = Open(Player().GetBoosterDataByType(Disco)->unlockLevel);
  PreGameBoosterButton& disco = Button(popup, Disco);
  EXPECT_TRUE(Player().IsFreeBooster(Disco));
  EXPECT_EQ(disco.ShownCount(), "") << "a free booster shows no count";
  EXPECT_FALSE(popup.GetNode().Find("Plus")->IsActiveInHierarchy());
  // For a booster the player owns, a second tap disarms it. For a free one both taps must end with
  // it selected and its preference at 1.
  for (int tap = 0; tap < 2; ++tap) {
    Tap(disco.Icon());
    RunFor(0.5f);
    EXPECT_TRUE(disco.IsSelected()) << tap;
    EXPECT_EQ(Prefs().GetInt("BoosterDiscoEnabled"), 1) << tap;
  }
  EXPECT_FALSE(popup.IsBuyPanelOpen());
}

TEST_F(LevelEnterPopupTest, ArmingAndDisarmingIsStoredAtOnceAndANewPopupStartsUnarmed) {
  Player().SetBoosterCount(Disco, 2);
  Player().SetBoosterCount(Double, 2);
  Prefs().SetInt("BoosterTripleEnabled", 1);  // left by an earlier visit that did not play
  LevelEnterPopup& popup = Open(40);
  EXPECT_EQ(Prefs().GetInt("BoosterTripleEnabled"), 0);
  // No RunFor stands between the taps and the checks, so a preference written at the end of an
  // animation would fail here.
  for (const BoosterType type : {Disco, Double}) Tap(Button(popup, type).Icon());
  EXPECT_EQ(Prefs().GetInt("BoosterDiscoEnabled"), 1);
  EXPECT_EQ(Prefs().GetInt("BoosterDoubleEnabled"), 1);
  Tap(Button(popup, Disco).Icon());
  EXPECT_EQ(Prefs().GetInt("BoosterDiscoEnabled"), 0);
  EXPECT_EQ(Count(Disco), 2) << "arming spends nothing";
}

TEST_F(LevelEnterPopupTest, APackNeedsAGemMoreThanItsPriceAndCountsUpWhenBought) {
  const struct {
    int gems;
    bool buys;
  } cases[] = {{190, false}, {191, true}};
  // The pack of three costs 190 gems, but a player with exactly 190 is sent to the bank. With 191
  // the purchase goes through and leaves 191 - 190 = 1.
  for (const auto& c : cases) {
    Player().SetBoosterCount(Triple, 0);
    Player().SetGemCountForCheats(c.gems);
    LevelEnterPopup& popup = Open(40);
    PreGameBoosterButton& triple = Button(popup, Triple);
    Tap(triple.Icon());
    RunFor(2);
    ASSERT_TRUE(popup.IsBuyPanelOpen()) << c.gems;
    Tap("Buy3");
    RunFor(0.7f);
    EXPECT_EQ(IsBankOpen(), !c.buys) << c.gems;
    EXPECT_EQ(Player().GetGemCount(), c.buys ? 1 : c.gems);
    EXPECT_EQ(Count(Triple), c.buys ? 3 : 0);
    if (c.buys) {
      // The player's count is already 3 at this point, while the button shows 0 and is disabled.
      // What is shown runs behind what is owned, so logic must read the count from the player's
      // data and not from the label.
      EXPECT_EQ(triple.ShownCount(), "0") << "it runs up from nothing";
      EXPECT_FALSE(triple.IsEnabled());
      RunFor(1);
      EXPECT_EQ(triple.ShownCount(), "3");
      EXPECT_TRUE(triple.IsEnabled());
      EXPECT_FALSE(popup.IsBuyPanelOpen());
    } else {
      RunFor(1);
      ASSERT_TRUE(IsBankOpen());
      // Found through the bank, because the popup behind it has a close button of its own.
      Tap(layer.GetInChildren<MVBank>()->closeButton->GetNode());
      RunFor(2.5f);
      EXPECT_FALSE(IsBankOpen());
      EXPECT_TRUE(popup.IsBuyPanelOpen()) << "the packs wait behind the bank";
      EXPECT_NEAR(popup.heroSelectionPanel->LocalPosition().x, 0, 0.01f) << "and come back";
    }
    popup.GetNode().Destroy();
    spawn.levelEnterPopupRef = nullptr;
    Tick();
  }
}

TEST_F(LevelEnterPopupTest, TwoQuickTapsOnAPackBuyItOnce) {
  Player().SetGemCountForCheats(1000);
  LevelEnterPopup& popup = Open(40);
  Tap(Button(popup, Disco).Icon());
  RunFor(2);
  Tap("Buy3");
  Tap("Buy3");
  RunFor(2);
  // One purchase takes 1000 to 810 gems. A second would leave 620 gems and a count of 6.
  EXPECT_EQ(Count(Disco), 3);
  EXPECT_EQ(Player().GetGemCount(), 810);
}

TEST_F(LevelEnterPopupTest, ClosingWithTheBuyPanelOpenClosesOnlyThePanel) {
  LevelEnterPopup& popup = Open(40);
  Tap(Button(popup, Disco).Icon());
  RunFor(2);
  // Hide closes what is in front: with the buy panel open it closes that and leaves the popup
  // shown, so the hide handler is not called. The next Hide, with no panel open, closes the popup
  // itself.
  popup.Hide(false);
  RunFor(2);
  EXPECT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_TRUE(popup.IsShown());
  EXPECT_EQ(hides, 0);
  EXPECT_FLOAT_EQ(popup.boosterPanel->LocalScale().x, 1) << "the boosters are back";

  // Closed (by the back key, which no blocker stops) before the packs have begun to come in.
  Tap(Button(popup, Disco).Icon());
  // A single tick after the tap the buy panel has begun to open but its packs are not in yet.
  // Closing at this moment must still undo everything the opening started, the explanation and the
  // booster panel's scale included.
  Tick();
  popup.Hide(false);
  RunFor(2);
  EXPECT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_EQ(popup.boosterInfoText->alpha, 0) << "the explanation leaves with its packs";
  EXPECT_FLOAT_EQ(popup.boosterPanel->LocalScale().x, 1);
  EXPECT_EQ(hides, 0);

  // Two calls in a row must report one hide, since the second arrives while the popup is already
  // leaving.
  popup.Hide(false);
  popup.Hide(false);
  RunFor(1);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
  EXPECT_FALSE(host.HasOpenPopups());
}

TEST_F(LevelEnterPopupTest, TheKittyBadgeStepsAsideWhileTheBuyPanelHoldsTheTop) {
  // The badge needs both a running bank that has not been bought and a hard level, so the test
  // sets the event and the level type before the popup opens.
  Player().currentEvent = {MVGameEvent{.eventType = KittyBankEvent::kType, .currentProgress = 600}};
  Player().SetLevelType(LevelType::SuperHard);
  LevelEnterPopup& popup = Open(45);
  const Node* kitty = layer.Find(LevelEnterKittyBadge::kNodeName);
  ASSERT_TRUE(kitty && kitty->IsActiveInHierarchy()) << "a hard level shows the bank's badge";
  EXPECT_FLOAT_EQ(kitty->LocalScale().x, 1);
  Tap(Button(popup, Disco).Icon());
  RunFor(2);
  ASSERT_TRUE(popup.IsBuyPanelOpen());
  EXPECT_FLOAT_EQ(kitty->LocalScale().x, 0) << "it would stand over the packs' explanation";
  popup.Hide(false);
  RunFor(2);
  EXPECT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_FLOAT_EQ(kitty->LocalScale().x, 1) << "back with the booster panel";
  // The player's data is one shared instance, so the event and the level type are put back before
  // another test can see them.
  Player().currentEvent.clear();
  Player().SetLevelType(LevelType::Normal);
}

TEST_F(LevelEnterPopupTest, WhileItComesInItsMotionIsWhatHoldsTapsOff) {
  Player().SetPlayerLevel(40, false);
  LevelEnterPopup& popup = spawn.InstantiateLevelEnter(LevelEnterPopup::kMainMenu);
  popup.Show();
  Tick();
  // ElementsAre asks for exactly this list, so a second reason for blocking taps would fail the
  // test as well as a missing one.
  EXPECT_THAT(ClickBlockReasons(layer), ::testing::ElementsAre(ClickBlockReason::LevelEnterMotion));
  RunFor(1);
  EXPECT_THAT(ClickBlockReasons(layer), ::testing::IsEmpty());
}

TEST_F(LevelEnterPopupTest, AStoreTappedAsSoonAsTheBlockerLiftsStillReturnsTheCloseButton) {
  LevelEnterPopup& popup = OpenAndTapAStoreTheMomentTapsComeIn();
  // If the popup took the button's place in mid-motion for its home, closing the panel would bring
  // it back to the wrong spot. The place noted before the tap shows whether it did.
  const Vec2 rest = closeButtonRest;
  RunFor(2);
  ASSERT_TRUE(popup.IsBuyPanelOpen());
  popup.Hide(false);
  RunFor(2);
  ASSERT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_NEAR(popup.closeButton->Position().x, rest.x, 0.01f);
  EXPECT_NEAR(popup.closeButton->Position().y, rest.y, 0.01f);
}

TEST_F(LevelEnterPopupTest, ALockedBoostersUnlockLevelStaysInsideThePanel) {
  LevelEnterPopup& popup = Open(9);
  const Rect inside = popup.boosterPanel->Find("Body")->Require<RectTransform>().WorldRect();
  const Text& label = *popup.preGameBoosterController->unlockText;
  for (const BoosterType type : {Disco, Triple, Double}) {
    PreGameBoosterButton& button = Button(popup, type);
    ASSERT_FALSE(button.IsUnlocked()) << ToString(type);
    Tap(button.Icon());
    RunFor(0.3f);
    ASSERT_TRUE(label.GetNode().IsActiveInHierarchy()) << ToString(type);
    // The bounds of the laid-out words are local to the label's node, so their corners are turned
    // into world coordinates before they are compared with the panel's body.
    const Rect words = label.Layout().bounds;
    const Node& node = label.GetNode();
    EXPECT_GE(node.LocalToWorld(words.min).x, inside.min.x) << ToString(type);
    EXPECT_LE(node.LocalToWorld(words.max).x, inside.max.x) << ToString(type);
    // Without this check, pushing every label to the middle of the panel would pass. Triple's
    // label has room enough and must stay at its booster's own x.
    if (type == Triple) {
      EXPECT_NEAR(node.Position().x, button.GetNode().Parent()->Position().x, 0.01f)
          << "a label with room enough stands under its booster";
    }
    // The boosters share one label, so it gets time to finish before the next one is tapped.
    RunFor(1.5f);
  }
}

TEST_F(LevelEnterPopupTest, TheCloseButtonShowsOnlyWhileTheBuyPanelHasTheBoosterPanelsPlace) {
  LevelEnterPopup& popup = Open(40);
  Node& close = *popup.closeButton;
  // Looks the colour up anew at each call, because the alpha changes as the buy panel opens and
  // closes.
  const auto alpha = [&close] { return close.Require<Image>().color->a; };
  constexpr float unseen = LevelEnterPopup::kCloseButtonUnseenAlpha;
  EXPECT_NEAR(alpha(), unseen, 1e-4f) << "the booster panel's sign is what the player sees";
  EXPECT_TRUE(popup.boosterPanel->Find("CloseSign")->IsActiveInHierarchy());
  const Vec2 rest = close.Position();

  Tap(Button(popup, Disco).Icon());
  RunFor(2);
  ASSERT_TRUE(popup.IsBuyPanelOpen());
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_FLOAT_EQ(close.LocalScale().x, 1);

  // The tap on the close button goes through the popup's own handling and not through a direct
  // Hide. It must close the panel alone and bring the button back to its unseen alpha, its small
  // scale and its old place.
  Tap(close);
  RunFor(2);
  ASSERT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_NEAR(alpha(), unseen, 1e-4f);
  EXPECT_FLOAT_EQ(close.LocalScale().x, LevelEnterPopup::kCloseButtonUnseenScale);
  EXPECT_NEAR(close.Position().x, rest.x, 0.01f);
  EXPECT_NEAR(close.Position().y, rest.y, 0.01f);
  EXPECT_TRUE(popup.IsShown());
}

TEST_F(LevelEnterPopupTest, ABuyPanelClosedAsItOpensNeverShowsTheCloseButtonAgain) {
  LevelEnterPopup& popup = Open(40);
  const Image& look = popup.closeButton->Require<Image>();
  Tap(Button(popup, Disco).Icon());
  // By now the panel counts as open, yet its opening is still under way, with the close button's
  // return still to come.
  RunFor(0.6f);
  ASSERT_TRUE(popup.IsBuyPanelOpen());
  popup.Hide(false);
  // The highest alpha over 120 ticks is kept, because a button that flashed up and faded again
  // would look right at the end.
  float brightest = 0;
  for (int tick = 0; tick < 120; ++tick) {
    Tick();
    brightest = std::max(brightest, look.color->a);
  }
  EXPECT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_LT(brightest, 0.5f) << "it waited to come back under the explanation";
}

TEST_F(LevelEnterPopupTest, TheBackKeyRightAfterAStoreTapLetsTheHeroPanelArrive) {
  LevelEnterPopup& popup = OpenAndTapAStoreTheMomentTapsComeIn();
  const Vec2 rest = closeButtonRest;
  popup.Hide(false);  // as the back key does, which no blocker stops
  // The hero panel can still be coming in when the store is tapped and closed again. If either one
  // cut that motion short, the panel would rest away from x = 0.
  RunFor(2);
  EXPECT_FALSE(popup.IsBuyPanelOpen());
  EXPECT_TRUE(popup.IsShown());
  EXPECT_NEAR(popup.heroSelectionPanel->LocalPosition().x, 0, 0.01f) << "it came in all the way";
  EXPECT_NEAR(popup.closeButton->Position().x, rest.x, 0.01f);
  EXPECT_NEAR(popup.closeButton->Position().y, rest.y, 0.01f);
}

TEST_F(LevelEnterPopupTest, OnlyTheMenusPopupCountsAsComingFromAWin) {
  for (const int type : {LevelEnterPopup::kMainMenu, LevelEnterPopup::kLevelScene}) {
    // Reset for each type, since the menu's popup, which comes first, sets it to true and the
    // level scene's would otherwise find it so.
    Player().hasWonLastGame = false;
    LevelEnterPopupSpawn& other = LevelEnterPopupSpawn::Create(canvas, type);
    LevelEnterPopup& popup = other.InstantiateLevelEnter(type);
    popup.Show();
    RunFor(1);
    EXPECT_EQ(Player().hasWonLastGame, type == LevelEnterPopup::kMainMenu) << type;
    other.GetNode().Destroy();
    popup.GetNode().Destroy();
    Tick();
  }
}

TEST_F(LevelEnterPopupTest, OnlyTheMenusPopupDarkensTheScreen) {
  const struct {
    int type;
    float alpha;
  } cases[] = {{LevelEnterPopup::kMainMenu, 0.78f}, {LevelEnterPopup::kLevelScene, 0}};
  for (const auto& c : cases) {
    LevelEnterPopupSpawn& other = LevelEnterPopupSpawn::Create(canvas, c.type);
    LevelEnterPopup& popup = other.InstantiateLevelEnter(c.type);
    popup.Show();
    RunFor(1);
    ASSERT_TRUE(popup.IsShown()) << c.type;
    const Node* backdrop = host.Backdrop();
    // With no backdrop at all the screen is not darkened, which counts as alpha 0.
    EXPECT_NEAR(backdrop ? backdrop->Require<Image>().color->a : 0, c.alpha, 0.01f) << c.type;
    // Hidden before it is destroyed, so that the host has no open popup left over when the next
    // case begins.
    popup.Hide(false);
    RunFor(1);
    other.GetNode().Destroy();
    popup.GetNode().Destroy();
    Tick();
  }
}

TEST_F(LevelEnterPopupTest, AWatchedVideoGivesItsBoosterAndBadgeASkippedOneNothing) {
  const struct {
    float draw;
    BoosterType earned;
  } draws[] = {{0.39f, TwoSingle}, {0.4f, FullEnergy}, {0.79f, FullEnergy}, {0.8f, ExtraMoves}};
  for (const auto& d : draws) EXPECT_EQ(LevelEnterPopup::FreeBoosterOfDraw(d.draw), d.earned);

  LevelEnterPopup& popup = Open(40);
  popup.OnFreeBoosterSkipped();
  RunFor(1.5f);
  EXPECT_EQ(Player().GetSelectedFreeBoosterType(), None);
  EXPECT_FALSE(popup.badges[0]->IsActiveInHierarchy() || popup.badges[1]->IsActiveInHierarchy());

  popup.OnFreeBoosterVideoSucceeded();
  RunFor(1.5f);
  const BoosterType earned = Player().GetSelectedFreeBoosterType();
  ASSERT_NE(earned, None);
  EXPECT_TRUE(popup.badges[0]->IsActiveInHierarchy() || popup.badges[1]->IsActiveInHierarchy());
  // The test does not choose which booster the video gives, so the preference to look at follows
  // from the type that was earned.
  const char* key = earned == FullEnergy   ? "BoosterFullGaugeEnabled"
                    : earned == ExtraMoves ? "BoosterMoreMovesEnabled"
                                           : "BoosterTwoSingleEnabled";
  EXPECT_EQ(Prefs().GetInt(key), 1);
  EXPECT_FLOAT_EQ(popup.group->alpha, 1);
}

TEST_F(LevelEnterPopupTest, BothBadgesWearTheWaitingFreeBoostersOwnPicture) {
  const struct {
    BoosterType waiting;
    const char* picture;
  } cases[] = {
      {FullEnergy, "level_enter/badge_full_energy"},
      {ExtraMoves, "level_enter/badge_extra_moves"},
      {TwoSingle, "level_enter/badge_two_single"},
  };
  LevelEnterPopup& popup = Open(40);
  for (const auto& c : cases) {
    popup.Hide(false);
    RunFor(1);
    // Takes away what the case before left, so that a single free booster is waiting when the
    // popup is shown. It is earned while the popup is hidden, which means the pictures have to be
    // chosen anew on showing.
    for (const auto& other : cases) Player().SetBoosterCount(other.waiting, 0);
    Player().EarnedBoosterFromVideo(c.waiting);
    popup.Show();
    RunFor(1.5f);
    for (const Ref<Node>& badge : popup.badges) {
      EXPECT_EQ(badge->Require<Image>().picture->name, c.picture) << ToString(c.waiting);
    }
  }
}

/// The popup of the developers' preview, with the older gauge-and-moves row.
LevelEnterPopup& WithGaugeAndMoves(LevelEnterPopup& popup, int grant = 9) {
  // The panel goes into the popup's own container and works through its controller, so its toggles
  // open the same buy panel as the booster row. The grant is what a tap on a count button gives in
  // all: the default of 9 arrives as three pulses of three.
  BuildGaugeAndMovesPanel(*popup.levelEnterContainer, {.position = {0, -880}, .size = {700, 170}},
                          *popup.preGameBoosterController, grant);
  return popup;
}

TEST_F(LevelEnterPopupTest, TheGaugeAndMovesTogglesArmWhatTheLevelReads) {
  const struct {
    BoosterType type;
    const char* button;
    std::map<std::string, int> on, off;
  } cases[] = {
      {FullEnergy, "FullGauge", {{"BoosterFullGaugeEnabled", 1}}, {{"BoosterFullGaugeEnabled", 0}}},
      {FastEnergy, "FastGauge", {}, {}},
      {ExtraMoves,
       "MoreMoves",
       {{"BoosterMoreMoves", 2}, {"BoosterMoreMovesEnabled", 1}},
       {{"BoosterMoreMoves", 0}, {"BoosterMoreMovesEnabled", 0}}},
  };
  // With two of each in hand a tap arms the booster. With none it would open the buy panel
  // instead.
  for (const auto& c : cases) Player().SetBoosterCount(c.type, 2);
  PreGameBoosterController& controller = *WithGaugeAndMoves(Open(40)).preGameBoosterController;
  const auto picture = [&](const char* name) {
    return layer.Find(name)->Require<Image>().picture->name;
  };
  const auto count = [&](const char* button) {
    return layer.Find(button)->Find("Count")->Require<Text>().GetText();
  };
  for (const auto& c : cases) {
    // 7 is a value that neither arming nor disarming writes, so a preference that was left alone
    // can be told from one that was set to 0 or 1.
    Prefs().SetInt("BoosterFullGaugeEnabled", 7);
    Prefs().SetInt("BoosterMoreMoves", 7);
    Prefs().SetInt("BoosterMoreMovesEnabled", 7);
    Tap(c.button);
    for (const auto& [key, value] : c.on) EXPECT_EQ(Prefs().GetInt(key), value) << key;
    // FastEnergy expects no preference to change, so its empty maps would check nothing. The 7
    // still standing here shows that its toggle leaves the extra moves alone.
    if (c.on.empty()) {
      EXPECT_EQ(Prefs().GetInt("BoosterMoreMoves"), 7) << "it arms nothing";
    }
    EXPECT_EQ(picture(c.button), controller.imgButtonClicked) << c.button;
    EXPECT_EQ(count(c.button), " ") << c.button;
    Tap(c.button);
    for (const auto& [key, value] : c.off) EXPECT_EQ(Prefs().GetInt(key), value) << key;
    EXPECT_EQ(picture(c.button), controller.imgButtonNotClicked) << c.button;
    EXPECT_EQ(count(c.button), "2") << c.button;
    EXPECT_EQ(controller.currentBuyBooster, c.type);
    EXPECT_FALSE(controller.levelEnterPopup->IsBuyPanelOpen())
        << "one the player has opens nothing";
  }

  // A popup shown again shows every toggle off, and the level then gets nothing from them.
  Tap("MoreMoves");
  // Makes sure that the toggle was on before the popup is hidden; otherwise the zeros below would
  // prove nothing.
  ASSERT_EQ(Prefs().GetInt("BoosterMoreMoves"), 2);
  controller.levelEnterPopup->Hide(false);
  RunFor(1);
  controller.levelEnterPopup->Show();
  RunFor(1);
  EXPECT_EQ(picture("MoreMoves"), controller.imgButtonNotClicked);
  EXPECT_EQ(Prefs().GetInt("BoosterMoreMoves"), 0);
  EXPECT_EQ(Prefs().GetInt("BoosterMoreMovesEnabled"), 0);
  EXPECT_EQ(Count(ExtraMoves), 2) << "arming spends nothing";
}

TEST_F(LevelEnterPopupTest, AGaugeAndMovesGrantGivesThreesForNoGemsAndClosesTheBuyPanel) {
  Player().SetBoosterCount(FullEnergy, 0);
  Player().SetGemCountForCheats(100);
  LevelEnterPopup& popup = WithGaugeAndMoves(Open(40));
  Tap("FullGauge");
  RunFor(2);
  ASSERT_TRUE(popup.IsBuyPanelOpen()) << "a booster that has run out is offered";
  EXPECT_EQ(popup.preGameBoosterController->currentBuyBooster, FullEnergy);

  Tap("FullGaugeCount");
  // Stops just past two stretches of 0.4 seconds, when the first three have been added and the
  // next three have not. The remaining 1.5 seconds cover the other two pulses and the closing of
  // the panel.
  RunFor(0.4f + 0.4f + 0.05f);
  EXPECT_EQ(Count(FullEnergy), 3) << "three with each pulse";
  RunFor(1.5f);
  EXPECT_EQ(Count(FullEnergy), 9);
  EXPECT_EQ(layer.Find("FullGauge")->Find("Count")->Require<Text>().GetText(), "9");
  EXPECT_EQ(Player().GetGemCount(), 100);
  EXPECT_FALSE(popup.IsBuyPanelOpen());
  // The grant must also leave things as it found them: taps are let through again, and the button
  // that pulsed is back at its full size.
  EXPECT_FALSE(popup.disableClickObj->IsActiveSelf());
  EXPECT_FLOAT_EQ(layer.Find("FullGaugeCount")->LocalScale().x, 1);
}

TEST_F(LevelEnterPopupTest, PlayBesideTheVideoOfferStartsTheLevel) {
  AdmostManager::Instance().Initialize();
  // The popup is opened after the video has become ready, so that it can offer it from the start.
  RunFor(6);
  ASSERT_TRUE(AdmostManager::Instance().IsRewardedReady());
  LevelEnterPopup& popup = Open(41);
  ASSERT_TRUE(popup.play2Green->IsActiveInHierarchy()) << "the video is offered";
  Tap("Play2");
  RunFor(1);
  EXPECT_EQ(plays, 1);
  // A direct call gets past whatever holds taps off, so the guard against starting twice has to
  // work inside Play.
  popup.Play();  // as the playtest presses it
  RunFor(1);
  EXPECT_EQ(plays, 1) << "once";
}

TEST_F(LevelEnterPopupTest, TheVideoSignSitsInsideItsWellAsEveryRoundButtonsIconDoes) {
  LevelEnterPopup& popup = Open(44);
  const Node& video = *popup.videoButton;
  const Node* sign = video.Find("Icon");
  ASSERT_NE(sign, nullptr);
  // A round button of the same size, as the kit lays one out: its icon fills the raised face and
  // stays off the gold ring around it.
  Node& scratch = AddStretch(layer, "Scratch").GetNode();
  const Node& well = AddRoundButton(scratch, "Well", ButtonColor::Purple, "level_enter/video",
                                    {.size = RectOf(video).Size()})
                         .GetNode();
  const RectTransform& expected = well.Find("Icon")->Require<RectTransform>();
  // The height must match within half a unit either way, while the size has an upper limit alone:
  // a smaller sign is fine, a larger one would cover the ring.
  const RectTransform& actual = sign->Require<RectTransform>();
  EXPECT_NEAR(actual.AnchoredPosition().y, expected.AnchoredPosition().y, 0.5f)
      << "centred on the face, which stands above the middle of the picture";
  EXPECT_LE(actual.SizeDelta().x, expected.SizeDelta().x + 0.5f) << "not over the ring";
  EXPECT_LE(actual.SizeDelta().y, expected.SizeDelta().y + 0.5f) << "not over the ring";
}

TEST_F(LevelEnterPopupTest, TheFreeBoostersBadgeKeepsOffTheHerosWords) {
  // Earned before the popup opens, so the badge is there from its first showing.
  Player().EarnedBoosterFromVideo(ExtraMoves);
  LevelEnterPopup& popup = Open(40);
  RunFor(1);
  ASSERT_TRUE(popup.badges[0]->IsActiveInHierarchy());
  // The box the hero's words may fill, whatever the hero: its whole width and height.
  const Rect words =
      popup.heroSelectionPanelRef->CatDescTextMesh->GetNode().Require<RectTransform>().WorldRect();
  for (const Ref<Node>& badge : popup.badges) {
    const Rect at = badge->Require<RectTransform>().WorldRect();
    // The badge's upper edge may touch the lower edge of the text box but not pass it. Both badges
    // are measured, though the assertion above asks for the first alone to be active.
    EXPECT_LE(at.max.y, words.min.y) << badge->Parent()->name;
  }
}

}  // namespace
}  // namespace mv
