/*
 * Checks the life of nodes and components, the order of work within a tick, ownership of
 * callbacks, scene loading and the fitting of the screen to a window. Most tests let callbacks and
 * a Witness component write words into a diary and compare it after ticking. Work is often only
 * queued by a call and done in a later Tick, so checks before and after a Tick differ on purpose.
 */
#include "support/engine_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Diary& diary) : diary_(diary) {}

  void OnCreate() override { diary_.push_back("create"); }
  void OnEnable() override { diary_.push_back("enable"); }
  void OnStart() override { diary_.push_back("start"); }
  void Update() override { diary_.push_back("update"); }
  void OnDisable() override { diary_.push_back("disable"); }
  void OnDestroy() override { diary_.push_back("destroy"); }

 private:
  void Animate() override { diary_.push_back("animate"); }
  void LateUpdate() override { diary_.push_back("late"); }

  Diary& diary_;
};

struct HasDiary {
  Diary Take() { return std::exchange(diary, {}); }
  Callback Write(std::string line) {
    return [this, line] { diary.push_back(line); };
  }
  Diary diary;
};
// HasDiary has to come first among the bases: it is then destroyed after EngineTest, so a
// component that writes while the engine is torn down still finds the diary.
class WorldTest : protected HasDiary, public EngineTest {};

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle by the time the wait is over.
Routine CallAfter(float seconds, Callback callback) {
  co_await Seconds(seconds);
  callback();
}

TEST_F(WorldTest, ATickRunsItsPhasesInOrder) {
  Node& node = scene.AddChild("Node");
  node.Add<Witness>(diary);
  EXPECT_THAT(Take(), ElementsAre("create", "enable"));

  // From here the callbacks are registered in the reverse of the order they must run in, so
  // running them as registered would fail.
  engine.tickEnded.Add(scene, Write("commit"));
  // Destroy takes effect late in the tick: animate and late still run on the node, and only then
  // disable and destroy, ahead of tickEnded.
  node.After(0, [&] {
    diary.push_back("tween");
    node.Destroy();
  });
  node.Run(CallAfter(0, Write("routine")));
  node.Later(Write("queued"));
  engine.inputRead.Add(scene, Write("input"));
  Tick();
  EXPECT_THAT(Take(), ElementsAre("input", "queued", "start", "update", "routine", "tween",
                                  "animate", "late", "disable", "destroy", "commit"));
}

TEST_F(WorldTest, EnableFollowsTheHierarchyAndStartComesOnce) {
  Node& parent = scene.AddChild("Parent");
  parent.SetActive(false);
  Node& child = parent.AddChild("Child");
  child.Add<Witness>(diary);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("create"));
  EXPECT_TRUE(child.IsActiveSelf() && !child.IsActiveInHierarchy());

  parent.SetActive(true);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("enable", "start", "update", "animate", "late"));

  // The child goes from an inactive parent to the active scene, so it is disabled and enabled
  // again, but start does not come a second time.
  parent.SetActive(false);
  child.SetParent(scene);
  Tick();
  EXPECT_THAT(Take(), ElementsAre("disable", "enable", "update", "animate", "late"));
}

TEST_F(WorldTest, NothingIsCalledOnBehalfOfADestroyedOwner) {
  Node& owner = scene.AddChild("Parent").AddChild("Owner");
  const Ref<Node> remembered = owner;
  Signal<> signal;
  signal.Add(owner, Write("signal"));
  Delegate<> delegate;
  delegate.Set(owner, Write("delegate"));
  owner.After(0.1f, Write("delayed"));
  owner.Tween(scene).MoveX(1, 0.1f).OnComplete(Write("tween"));
  owner.Run(CallAfter(0.1f, Write("routine")));
  // Queues a call from within the tick at whose end the owner goes, so it would be due when the
  // owner no longer exists.
  owner.After(0, [&] { owner.Later(Write("queued")); });
  Detached().After(0.1f, Write("detached"));

  owner.Parent()->Destroy();
  EXPECT_TRUE(remembered);
  Tick();
  const Vec2 poseAtDestruction = scene.Position();
  // Two nodes were freed, so two are added. The old reference must stay empty even if one of them
  // now sits where its node was.
  scene.AddChild("Takes a freed slot").AddChild("And the other");
  EXPECT_FALSE(remembered);
  EXPECT_THROW(remembered->SetActive(true), NullRefError);
  RunFor(1);
  signal.Emit();
  EXPECT_FALSE(delegate);
  delegate();
  // The detached call proves that the 0.1 seconds did pass, so the silence of the others is not
  // for lack of time.
  EXPECT_THAT(diary, ElementsAre("detached"));
  EXPECT_EQ(scene.Position(), poseAtDestruction) << "a tween ends with its owner";
}

TEST_F(WorldTest, ADelegateHasOneListenerAtATime) {
  Delegate<std::string> delegate;
  delegate("unheard");
  delegate.Set(scene, [&](std::string word) { diary.push_back("first " + word); });
  delegate.Set(scene, [&](std::string word) { diary.push_back("second " + word); });
  delegate("call");
  delegate.Clear();
  delegate("cleared");
  EXPECT_THAT(diary, ElementsAre("second call"));
}

TEST_F(WorldTest, AnExceptionEndsOnlyItsOwnCallback) {
  const auto fail = [] { Ref<Node>()->Destroy(); };
  const auto outer = [](Callback inner, Callback after) -> Routine {
    // An exception in the awaited routine comes out here, so after is skipped. It is reported once
    // although two routines end by it, which makes three errors in all with the two plain
    // callbacks.
    co_await CallAfter(0, inner);
    after();
  };
  scene.Later(fail);
  scene.Run(outer(fail, Write("after the failed routine")));
  scene.Run(outer(Write("inner"), Write("outer")));
  scene.After(0, fail);
  scene.After(0, Write("next call"));
  Tick(3);
  EXPECT_THAT(diary, ElementsAre("inner", "outer", "next call"));
  EXPECT_THAT(errors.Take(), testing::AllOf(testing::SizeIs(3), Each(HasSubstr("mv::Node"))));
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPose) {
  for (const Vec2& scale : {Vec2{2, 2}, Vec2{-0.01f, 0.01f}, Vec2{0, 0}}) {
    Node& parent = scene.AddChild("Parent", {3, -1});
    parent.SetLocalRotation(40);
    parent.SetLocalScale(scale);
    Node& node = scene.AddChild("Node", {1, 2});
    node.SetLocalRotation(10);
    node.SetLocalScale(0.5f);
    // A point away from the node's origin moves with position, rotation and scale alike, so one
    // distance checks the whole pose.
    const Vec2 corner = node.LocalToWorld({1, 1});

    node.SetParent(parent);
    node.SetParent(scene);
    EXPECT_LT(glm::distance(node.LocalToWorld({1, 1}), corner), 1e-4f) << scale.x;

    node.SetParent(parent);
    // A parent of scale 0 squashes its children to a point, so the pose can only be compared once
    // the scale is 1. The corner must then be back in its place, which takes a local pose found
    // without dividing by zero.
    if (scale.x == 0) parent.SetLocalScale(1);
    EXPECT_LT(glm::distance(node.LocalToWorld({1, 1}), corner), 1e-4f) << scale.x;
  }
}

TEST_F(WorldTest, ScenesLoadLaterAloneOrAdditivelyAndManagersOutliveThem) {
  World& world = engine.world;
  for (const char* name : {"Menu", "Curtain"}) world.RegisterScene(name, [](Node&) {});
  const Ref<Node> manager = world.Persistent().AddChild("Manager");

  const auto menu = world.LoadScene("Menu");
  // Holds the load at 0.9 until activation is allowed. The additive load requested after it still
  // completes, and once Menu activates alone it removes both Curtain and the test's own scene.
  menu->allowActivation = false;
  world.LoadScene("Curtain", LoadMode::Additive);
  EXPECT_FALSE(world.FindScene("Curtain"));
  Tick(5);
  EXPECT_TRUE(world.FindScene("Curtain"));
  EXPECT_EQ(world.ActiveScene()->name, "Test");
  EXPECT_EQ(menu->progress, 0.9f);

  menu->allowActivation = true;
  Tick();
  EXPECT_TRUE(menu->IsDone() && manager);
  EXPECT_EQ(world.ActiveScene()->name, "Menu");
  EXPECT_FALSE(world.FindScene("Curtain"));

  world.LoadScene("Nowhere");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Nowhere")));
}

TEST(Screen, FollowsTheWindowBetweenItsLimitsAndShowsBarsBeyond) {
  // Width 360 maps to 1080, a factor of 3, so height 1040 would need 3120. The limit is 2520, or
  // 840 window pixels, leaving bars of (1040 - 840) / 2 = 100.
  const struct {
    Vec2 window, size;
    Rect viewport;
  } cases[] = {
      {{540, 960}, {1080, 1920}, {{0, 0}, {540, 960}}},
      {{360, 840}, {1080, 2520}, {{0, 0}, {360, 840}}},
      {{360, 1040}, {1080, 2520}, {{0, 100}, {360, 940}}},
      {{1920, 1080}, {1440, 1920}, {{555, 0}, {1365, 1080}}},
  };
  for (const auto& c : cases) {
    Screen screen;
    screen.FitToWindow(c.window);
    EXPECT_EQ(screen.Size(), c.size) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(screen.Viewport(), c.viewport) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(screen.FromWindow(c.viewport.max), c.size);
  }
}

TEST(Screen, TheLandscapeScreenKeepsItsSizeAndShowsBarsInAnotherShape) {
  const struct {
    Vec2 window;
    Rect viewport;
  } cases[] = {
      {{1500, 800}, {{0, 0}, {1500, 800}}},
      {{750, 400}, {{0, 0}, {750, 400}}},
      {{1500, 1000}, {{0, 100}, {1500, 900}}},
      {{1920, 800}, {{210, 0}, {1710, 800}}},
  };
  for (const auto& c : cases) {
    Screen screen;
    screen.FitToWindow(c.window);
    // Picked after the window size is known, so Pick must lay the viewport out again. At 1920 by
    // 800 the 15:8 screen is 1500 wide, with bars of 210.
    screen.Pick(kLandscapeScreen);
    EXPECT_EQ(screen.Size(), kLandscapeReferenceScreen) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(screen.Viewport(), c.viewport) << c.window.x << "x" << c.window.y;
  }
}

TEST_F(WorldTest, ASceneLoadedAloneStartsOnThePhoneOverBlackWhateverTheOneBeforePicked) {
  World& world = engine.world;
  world.RegisterScene("Editor", [](Node&) {
    TheScreen().Pick(kLandscapeScreen);
    MainCamera().background = kWhite;
  });
  world.RegisterScene("Level", [](Node&) {});
  engine.screen.FitToWindow({1500, 800});

  world.LoadScene("Editor");
  Tick(2);
  EXPECT_EQ(engine.screen.Size(), kLandscapeReferenceScreen);
  EXPECT_EQ(engine.screen.Viewport(), (Rect{{0, 0}, {1500, 800}}));

  // Level picks nothing itself, so the phone screen and black background come from the load. A
  // height of 800 gives a width of 600, starting at 450.
  world.LoadScene("Level");
  Tick(2);
  // The phone at its widest, pillarboxed in the editor's window.
  EXPECT_EQ(engine.screen.Size(), Vec2(1440, 1920));
  EXPECT_EQ(engine.screen.Viewport(), (Rect{{450, 0}, {1050, 800}}));
  EXPECT_EQ(MainCamera().background, kBlack);
}

}  // namespace
}  // namespace mv
