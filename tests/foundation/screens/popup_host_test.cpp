/*
 * Checks the host that shows popups over a scene and shares one backdrop, one tap gate, one back
 * key and one queue between them. Popups come in two ways: types registered with a builder, which
 * the host shows and hides with its own motion, and popups with their own motion, which Open and
 * Close by id. The tests advance time in small steps and look at node activity, opacity, scale and
 * sibling order in between, so the durations are part of what is tested and most steps depend on
 * the time already spent.
 */
#include "foundation/screens/popup_host.h"

#include "engine/audio/sound_manager.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr Vec2 kMiddle{540, 960};
constexpr PopupType kQuit = PopupType::QuitPopup;
constexpr PopupType kAbout = PopupType::AboutPopup;

class PopupHostTest : public UiTest {
 protected:
  PopupHostTest() {
    // The layer is a member and thus created before this body runs, so it starts at sibling index
    // 0, with the menu in front at 1. The tests read 1 as raised and 0 as put back.
    AddStretch(canvas, "Menu");
    host.SetLayer(layer);
  }

  /// A popup of that name with a "Yes" button, built and counted.
  void Offer(PopupType type, std::string name, PopupStyle style = {}) {
    host.Register(
        type,
        [this, name](Node& parent) -> Node& {
          // Counts how often the host runs the builder, which shows whether a popup is reused.
          ++builds;
          Node& popup = AddPanel(parent, name, "", {.size = {600, 400}}).GetNode();
          AddButton(popup, "Yes", "", {.size = {200, 100}});
          return popup;
        },
        style);
  }

  Node& BackdropNode() { return *layer.Find("imgFade"); }
  float BackdropAlpha() { return BackdropNode().Require<Image>().color->a; }
  bool IsDirectlyUnder(const Node& popup) {
    // A later sibling is drawn on top, so the backdrop must come right before the popup to darken
    // everything but it.
    return BackdropNode().SiblingIndex() == popup.SiblingIndex() - 1;
  }

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  int builds = 0;
};

TEST_F(PopupHostTest, BuildsEachPopupOnceAndAnswersOnlyAnOpenerThatIsStillThere) {
  Offer(kQuit, "Quit");
  std::vector<std::string> answers;
  Node& opener = scene.AddChild("Opener");
  Node* popup = host.Show(kQuit, opener, [&](const PopupResult& result) {
    answers.push_back(std::any_cast<std::string>(result));
  });
  ASSERT_NE(popup, nullptr);
  RunFor(0.5f);
  EXPECT_TRUE(popup->IsActiveInHierarchy());
  host.Hide(kQuit, std::string("yes"));
  // The popup is already leaving, so the second answer must not reach the opener.
  host.Hide(kQuit, std::string("twice"));
  RunFor(1);
  EXPECT_FALSE(popup->IsActiveSelf());

  Node& gone = scene.AddChild("Gone");
  EXPECT_EQ(host.Show(kQuit, gone, [&](const PopupResult&) { answers.emplace_back("gone"); }),
            popup);
  // The opener goes while its popup is up. The hide still works, but the callback is dropped, or
  // it would act for a node that no longer exists.
  gone.Destroy();
  RunFor(0.5f);
  host.Hide(kQuit);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(answers, std::vector<std::string>{"yes"});

  // A type without a builder yields null and one logged error. Taking the errors out also keeps
  // them from being left over at the end.
  EXPECT_EQ(host.Show(kAbout), nullptr);
  EXPECT_EQ(errors.Take().size(), 1);
}

TEST_F(PopupHostTest, ASecondBuilderForATypeIsRefusedAndTheFirstStays) {
  Offer(kQuit, "Quit");
  Offer(kQuit, "OtherQuit");
  EXPECT_EQ(errors.Take().size(), 1);
  Node* popup = host.Show(kQuit);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name, "Quit");
  EXPECT_EQ(builds, 1);
}

TEST_F(PopupHostTest, TheStandardShowAndHideKeepTheirTimeline) {
  Offer(kQuit, "Quit");
  Node& popup = *host.Show(kQuit);
  const CanvasGroup& group = popup.Require<CanvasGroup>();
  RunFor(0.05f);
  EXPECT_FALSE(popup.IsActiveSelf());
  // The scale is set before the popup is switched on, so it never flashes at full size.
  EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(0.3f)));
  RunFor(0.1f);
  EXPECT_TRUE(popup.IsActiveSelf());
  EXPECT_EQ(layer.SiblingIndex(), 1) << "in front";
  EXPECT_TRUE(IsDirectlyUnder(popup));
  EXPECT_EQ(group.alpha, 0) << "until it has grown a little";
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.78f);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1)));

  // From here the times add up: at 0.3 s the backdrop is still dark, at 0.45 s the popup is off
  // and the layer back, and at 0.65 s the backdrop is off too.
  host.Hide(kQuit);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.78f) << "the backdrop waits while the popup shrinks";
  RunFor(0.15f);
  EXPECT_FALSE(popup.IsActiveSelf());
  EXPECT_EQ(layer.SiblingIndex(), 0) << "at the back";
  EXPECT_TRUE(BackdropNode().IsActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
  EXPECT_EQ(BackdropNode().SiblingIndex(), 0);

  // The scene takes no tap for a second after the last popup has gone.
  Node& menu = *canvas.GetNode().Find("Menu");
  Button& play = AddButton(menu, "Play", "", Place::Stretch());
  // A reference to the running count, so it can be read again after the second tap.
  const int& plays = Count(play.onClick);
  Tap(kMiddle);
  EXPECT_EQ(plays, 0);
  // Brings the time since the hide to 1.05 s, just past the second for which taps are held.
  RunFor(0.4f);
  Tap(kMiddle);
  EXPECT_EQ(plays, 1);
}

TEST_F(PopupHostTest, VariantsChangeOnlyTheirOwnStep) {
  const struct {
    const char* name;
    PopupStyle style;
    /// Checked while it is still on its way up, then while the backdrop leaves.
    std::function<void(const Node&)> rising, leaving;
  } cases[] = {
      {"pre-darkened",
       {.preDarkenedAlpha = 0.01f},
       [this](const Node& popup) {
         EXPECT_FALSE(popup.IsActiveSelf());
         EXPECT_GT(BackdropAlpha(), 0);
         EXPECT_LE(BackdropAlpha(), 0.01f);
       },
       {}},
      {"without group opacity",
       {.groupOpacity = false},
       [](const Node& popup) {
         // This is 0.15 s after the show, when the standard popup is active but still fully
         // transparent.
         RunFor(0.1f);
         EXPECT_EQ(popup.Require<CanvasGroup>().alpha, 1);
       },
       {}},
      {"late return",
       {.lateReturn = true},
       {},
       [this](const Node& popup) {
         EXPECT_FALSE(popup.IsActiveSelf());
         EXPECT_EQ(layer.SiblingIndex(), 1) << "until the backdrop has gone";
         // Until 0.65 s after the hide, when the standard backdrop is off as well.
         RunFor(0.2f);
         EXPECT_EQ(layer.SiblingIndex(), 0);
       }},
      {"without click blocker",
       {.clickBlocker = false},
       {},
       [this](const Node&) { EXPECT_FALSE(host.AreClicksBlocked()); }},
      {"a darkness of its own, at once",
       {.backdropAlpha = 0.6f, .backdropFadesIn = false},
       [this](const Node& popup) {
         // By 0.11 s the popup is on and the backdrop already has its full 0.6, with no fade to
         // wait for.
         RunFor(0.06f);
         EXPECT_TRUE(popup.IsActiveSelf());
         EXPECT_FLOAT_EQ(BackdropAlpha(), 0.6f);
       },
       {}},
      {"not growing",
       {.grows = false},
       [this](const Node& popup) {
         EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1)));
         RunFor(0.06f);
         EXPECT_TRUE(popup.IsActiveSelf());
         EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1)));
         EXPECT_LT(BackdropAlpha(), 0.78f) << "the backdrop still fades in";
       },
       {}},
      {"leaving at its size, later",
       {.grows = false, .leavesAfter = 0.5f},
       {},
       [this](const Node& popup) {
         EXPECT_TRUE(popup.IsActiveSelf()) << "its own parts are still moving out";
         EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1)));
         // From 0.45 s to 0.55 s after the hide, past the 0.5 s at which it is set to leave.
         RunFor(0.1f);
         EXPECT_FALSE(popup.IsActiveSelf());
         EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(1)));
         EXPECT_EQ(layer.SiblingIndex(), 0);
       }},
      {"shrinking to a share of its own fit",
       {.shrinksToShare = 0.1f, .fit = [] { return 0.8f; }},
       {},
       [](const Node& popup) {
         EXPECT_FALSE(popup.IsActiveSelf());
         // A tenth of its fitted size: 0.1 * 0.8 = 0.08.
         EXPECT_THAT(popup.LocalScale(), IsAbout(Vec2(0.08f)));
       }},
      {"slower backdrop exit",
       {.exit = {.seconds = 0.5f}},
       {},
       [this](const Node&) {
         RunFor(0.2f);
         EXPECT_TRUE(BackdropNode().IsActiveSelf()) << "the standard exit is over by now";
         EXPECT_GT(BackdropAlpha(), 0);
       }},
  };
  // A type registers once a host, so each case has a type of its own.
  int lastType = 0;
  for (const auto& c : cases) {
    const auto type = static_cast<PopupType>(++lastType);
    Offer(type, c.name, c.style);
    Node& popup = *host.Show(type);
    RunFor(0.05f);
    // Most cases check one phase and leave the other function empty; calling an empty one would
    // throw.
    if (c.rising) c.rising(popup);
    RunFor(0.6f);
    host.Hide(type);
    RunFor(0.45f);
    if (c.leaving) c.leaving(popup);
    // Long enough for the slowest exit and the tap hold to end, so the next case starts with no
    // backdrop and an open gate.
    RunFor(1.5f);
    EXPECT_FALSE(BackdropNode().IsActiveSelf()) << c.name;
  }
}

TEST_F(PopupHostTest, APopupPlaysItsOwnSoundOrNone) {
  std::vector<std::string> played;
  Sounds().played.Add(scene, [&](std::string_view name, float) { played.emplace_back(name); });
  const struct {
    PopupStyle style;
    std::vector<std::string> heard;
  } cases[] = {
      {{}, {"Popup", "Popup"}},
      {{.sound = "ButtonClick"}, {"ButtonClick", "ButtonClick"}},
      {{.sound = nullptr}, {}},
  };
  int lastType = 0;
  for (const auto& c : cases) {
    const auto type = static_cast<PopupType>(++lastType);
    Offer(type, "Popup", c.style);
    // The list gathers over the whole test, so each case starts it afresh. A popup with sound is
    // heard twice, on showing and on hiding.
    played.clear();
    host.Show(type);
    RunFor(0.6f);
    host.Hide(type);
    RunFor(1.5f);
    EXPECT_EQ(played, c.heard);
  }
}

// The first of the menu's queued popups leaves the screen dark for the next one; should the queue
// then open nothing, the backdrop must not stay over the menu.
TEST_F(PopupHostTest, ABackdropKeptForTheQueueLeavesOnceTheQueueRunsDry) {
  Offer(kQuit, "Gift", {.backdropStaysWhileQueued = true});
  Offer(kAbout, "Next");
  Node& owner = scene.AddChild("Owner");
  host.Show(kQuit);
  RunFor(0.6f);
  // Queued before the hide, because the backdrop is kept only if something is waiting when the
  // popup leaves.
  host.Enqueue(owner, [this] { host.Show(kAbout); });
  host.Hide(kQuit);
  RunFor(1.5f);
  EXPECT_TRUE(BackdropNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.78f);
  EXPECT_EQ(layer.SiblingIndex(), 1) << "still in front";

  host.DecideNextAnim();
  RunFor(0.6f);
  EXPECT_TRUE(host.IsShown(kAbout));
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.78f);
  host.Hide(kAbout);
  RunFor(1.5f);
  EXPECT_FALSE(BackdropNode().IsActiveSelf()) << "it left with the next one, as usual";

  host.Show(kQuit);
  RunFor(0.6f);
  host.Enqueue(owner, [] {});
  host.Hide(kQuit);
  RunFor(1.5f);
  ASSERT_TRUE(BackdropNode().IsActiveSelf());
  // The first call runs the empty entry, which opens nothing. The second finds the queue dry and
  // lets the backdrop go.
  host.DecideNextAnim();
  host.DecideNextAnim();
  RunFor(1);
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
  EXPECT_EQ(layer.SiblingIndex(), 0);

  host.Show(kQuit);
  RunFor(0.6f);
  host.Hide(kQuit);
  RunFor(1.5f);
  EXPECT_FALSE(BackdropNode().IsActiveSelf()) << "with nothing queued it leaves at once";
}

// A popup over the loading curtain lifts the whole layer, backdrop and all, while it is open.
TEST_F(PopupHostTest, AnOwnPopupThatLiftsTheLayerPutsItBackAsItCloses) {
  Node& own = AddPanel(layer, "Own", "", {.size = {600, 400}}).GetNode();
  // The layer gets a canvas of its own just for this sorting, so a null canvas before and after
  // means that it was put back.
  const Sorting overCurtain{SortingLayer::Default, 500};
  const int id =
      host.Open(own, {.node = own, .alpha = 0.6f, .fadeInSeconds = 0, .liftedTo = overCurtain});
  RunFor(0.05f);
  ASSERT_NE(layer.Get<Canvas>(), nullptr);
  EXPECT_EQ(layer.Get<Canvas>()->sorting, overCurtain);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.6f);
  EXPECT_TRUE(IsDirectlyUnder(own));
  host.Close(id);
  EXPECT_EQ(layer.Get<Canvas>(), nullptr) << "back as it was";

  const int again = host.Open(own, {.node = own, .liftedTo = overCurtain});
  // The popup goes without a Close, so the host itself must notice the missing owner and undo the
  // lift.
  own.Destroy();
  RunFor(0.05f);
  EXPECT_EQ(layer.Get<Canvas>(), nullptr) << "also when its owner goes";
  // The popup has ended with its owner by now, so Close is handed an id that is no longer open.
  host.Close(again);
}

// A hide may name its own exit for the backdrop, over the style's.
TEST_F(PopupHostTest, AHideThatNamesAnExitOutlastsTheStandardOne) {
  Offer(kQuit, "Quit");
  host.Show(kQuit);
  RunFor(0.6f);
  host.Hide(kQuit, {}, {.seconds = 0.5f});
  // At 0.65 s the standard backdrop would be off, but this one stays until its longer fade is
  // over, by 0.85 s.
  RunFor(0.65f);
  EXPECT_TRUE(BackdropNode().IsActiveSelf());
  RunFor(0.2f);
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
}

// A full-screen panel takes over: the shown popups stay where they are, answer no one, and no
// longer hold the backdrop.
TEST_F(PopupHostTest, ReleasedPopupsStayPutAndLetTheBackdropGo) {
  Offer(kQuit, "Quit");
  int answers = 0;
  Node& popup = *host.Show(kQuit, scene, [&](const PopupResult&) { ++answers; });
  RunFor(0.6f);
  host.ReleaseShown();
  EXPECT_FALSE(host.IsShown(kQuit));
  EXPECT_FALSE(host.HasOpenPopups());
  RunFor(1);
  EXPECT_TRUE(popup.IsActiveSelf());
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
  // The host no longer counts the popup as shown, so this hide has nothing to close and no answer
  // is sent.
  host.Hide(kQuit);
  EXPECT_EQ(answers, 0);
}

TEST_F(PopupHostTest, AHideBlocksTapsForASecondAlsoOverAPopupThatStays) {
  const struct {
    const char* name;
    bool clickBlocker;
  } cases[] = {{"standard", true}, {"without click blocker", false}};
  for (const auto& c : cases) {
    // A type registers once a host, so each case has a type of its own.
    const PopupType type = c.clickBlocker ? kQuit : kAbout;
    Offer(type, c.name, {.clickBlocker = c.clickBlocker});
    // A second popup stays open underneath, so any hold on taps comes from the hide and not from
    // the last popup leaving.
    const int under = host.Open(scene, {});
    host.Show(type);
    RunFor(0.6f);
    host.Hide(type);
    Tick();
    EXPECT_EQ(host.AreClicksBlocked(), c.clickBlocker) << c.name;
    RunFor(1.1f);
    EXPECT_FALSE(host.AreClicksBlocked()) << c.name;
    host.Close(under);
    RunFor(1);
  }
}

TEST_F(PopupHostTest, AGuardedPopupRefusesToMoveAgainSoon) {
  Offer(kQuit, "Quit", {.showGuardSeconds = 0.3f, .hideGuardSeconds = 0.25f});
  ASSERT_NE(host.Show(kQuit), nullptr);
  // Refused, as are calls up to 0.3 s after the show: the next try at 0.2 s fails and the one at
  // 0.4 s succeeds. The show right after it falls within the 0.25 s guard of the hide and yields
  // null.
  host.Hide(kQuit);
  RunFor(0.2f);
  host.Hide(kQuit);
  EXPECT_TRUE(host.IsShown(kQuit));
  RunFor(0.2f);
  host.Hide(kQuit);
  EXPECT_FALSE(host.IsShown(kQuit));
  EXPECT_EQ(host.Show(kQuit), nullptr);
}

TEST_F(PopupHostTest, TheBackdropFollowsTheTopmostPopupAndStaysDarkUnderTheOneBelow) {
  Offer(kQuit, "Quit");
  Offer(kAbout, "About", {.motion = PopupStyle::Motion::Panel});
  Node& settings = *host.Show(kQuit);
  RunFor(0.5f);
  Node& over = *host.Show(kAbout);
  RunFor(0.5f);
  EXPECT_TRUE(IsDirectlyUnder(over));

  host.Hide(kAbout);
  // A panel takes longer to leave, so at 0.3 s the backdrop is still behind it. By 0.5 s it has
  // moved down to the popup below without ever getting lighter.
  RunFor(0.3f);
  EXPECT_TRUE(IsDirectlyUnder(over)) << "until the panel has gone";
  RunFor(0.2f);
  EXPECT_TRUE(IsDirectlyUnder(settings));
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.78f);
  // Half a second after the hide taps are free, where a popup with the standard motion would hold
  // them for a full second.
  EXPECT_FALSE(host.AreClicksBlocked());
  EXPECT_EQ(layer.SiblingIndex(), 1);

  host.Hide(kQuit);
  RunFor(0.7f);
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
}

TEST_F(PopupHostTest, PopupsWithTheirOwnMotionShareTheBackdropAndTheGate) {
  host.backdropGateSeconds = 1;
  std::vector<bool> changes;
  host.anyPopupChanged.Add(scene, [&](bool isOpen) { changes.push_back(isOpen); });
  std::string taps;
  const int offer = host.Open(scene, {.onBackdropTap = [&] { taps += "offer "; }});
  // The gate is set to 1 second, so the player cannot act until the next line has let it pass.
  EXPECT_FALSE(host.CanPlayerMakeAction());
  RunFor(1);
  const int bank = host.Open(scene, {});
  // The upper popup has no tap action, and the tap must not fall through to the offer. Once the
  // upper one is closed, the same tap reaches the offer.
  Tap(kMiddle);
  host.Close(bank);
  Tap(kMiddle);
  EXPECT_EQ(taps, "offer ");
  EXPECT_TRUE(host.CanPlayerMakeAction());

  // The fade runs from 0.5 s to 0.8 s and the backdrop then lingers until 0.9 s. The checks fall
  // at 0.45, 0.83 and 0.93 s, one in each stretch.
  host.Close(offer, {.delay = 0.5f, .seconds = 0.3f, .linger = 0.1f});
  RunFor(0.45f);
  EXPECT_FLOAT_EQ(BackdropAlpha(), 0.78f);
  RunFor(0.38f);
  EXPECT_EQ(BackdropAlpha(), 0);
  EXPECT_TRUE(BackdropNode().IsActiveSelf()) << "it still keeps taps off the scene";
  RunFor(0.1f);
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
  // Two popups were opened, but the signal tells only when the first comes and the last goes.
  EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(PopupHostTest, ThePopupOfAnOwnerThatHasGoneClosesWithIt) {
  std::vector<bool> changes;
  host.anyPopupChanged.Add(scene, [&](bool isOpen) { changes.push_back(isOpen); });
  Node& owner = scene.AddChild("Owner");
  host.Open(owner, {});
  RunFor(0.5f);
  // Nobody calls Close; the owner's end alone must take the backdrop away and send the closing
  // signal.
  owner.Destroy();
  RunFor(1);
  EXPECT_FALSE(BackdropNode().IsActiveSelf());
  EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(PopupHostTest, TheBackKeyTriesTheTopPopupUntilItClosesThenTheScene) {
  std::string ran;
  host.SetSceneBackAction(scene, [&] { ran += "scene "; });
  Offer(kQuit, "Quit");
  const int stubborn = host.Open(scene, {.onBack = [&] { ran += "refused "; }});
  host.Show(kQuit);
  host.AddNewBackButtonAction(scene, [&] { ran += "close "; });
  const auto press = [&] {
    // Waits first, so that a popup just shown or just closing has settled before the key is
    // pressed.
    RunFor(0.6f);
    host.BackButtonPressed();
  };
  press();
  // The added action is used up by the first press, so this one hides the popup itself. The press
  // right after it finds the popup leaving and does nothing.
  press();
  host.BackButtonPressed();
  EXPECT_EQ(ran, "close ") << "the popup is on its way out";
  RunFor(0.5f);
  // The lower popup's action does not close it, so it is tried at each press, and the scene's
  // action gets its turn only after Close.
  press();
  press();
  host.Close(stubborn);
  press();
  EXPECT_EQ(ran, "close refused refused scene ");
}

TEST_F(PopupHostTest, TheQueueRunsInTurnAndSkipsWhatHasGone) {
  std::string ran;
  Node& gone = scene.AddChild("Gone");
  for (const auto& [owner, name] :
       {std::pair<Node*, char>{&scene, 'a'}, {&gone, 'b'}, {&scene, 'c'}}) {
    // The name is captured by value because the pair it comes from lasts only as long as the loop.
    host.Enqueue(*owner, [&ran, name] { ran += name; });
  }
  gone.Destroy();
  Tick();
  host.DecideNextAnim();
  EXPECT_EQ(ran, "a");
  EXPECT_TRUE(host.AreClicksBlocked());
  // The entry whose owner has gone is passed over, so c runs without a step being spent on it or
  // the queue getting stuck.
  host.DecideNextAnim();
  host.DecideNextAnim();
  EXPECT_EQ(ran, "ac");
  EXPECT_FALSE(host.HasQueuedEntries());
  RunFor(1.2f);
  EXPECT_FALSE(host.AreClicksBlocked());
}

// Needs an engine that loads real scenes, which the single scene of the other tests cannot offer.
// Bases are built in the order listed, so the device is in place before the engine starts.
class PopupHostScenes : protected StandInDevice, public EngineTest {};

TEST_F(PopupHostScenes, AQueueEndsWithItsScene) {
  World& world = engine.world;
  int ran = 0;
  world.RegisterScene("Menu", [&](Node& root) {
    PopupHost& host = PopupHost::Of(root);
    host.SetLayer(AddCanvas(root, "Canvas").GetNode());
    // Left waiting on purpose: the scene is replaced before anything asks the queue for its next
    // entry.
    host.Enqueue(root, [&] { ++ran; });
  });
  world.RegisterScene("Level", [](Node&) {});
  world.LoadScene("Menu");
  RunFor(0.1f);
  world.LoadScene("Level");
  RunFor(0.1f);
  // After the change the current host serves the new scene, and an entry left over from the menu
  // must not run in it.
  PopupHost::Current()->DecideNextAnim();
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(&PopupHost::Of(*world.FindScene("Level")), PopupHost::Current());
}

}  // namespace
}  // namespace mv
