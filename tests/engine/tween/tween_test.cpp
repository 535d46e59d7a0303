/*
 * Runs tweens, delayed calls and sequences through simulated ticks, 60 to the second, and checks
 * where the node stands and which letters were written. Each engine test first schedules its work
 * and then moves time with Tick or RunFor. Callbacks append to one shared string, so its order is
 * the order in which the steps ran. The easing test at the end needs no engine and evaluates named
 * curves directly.
 */
#include "support/engine_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Callback Write(char letter) {
    return [this, letter] { written += letter; };
  }
  float X() const { return node.LocalPosition().x; }
  TweenHandle Slide(float to, float seconds) {
    return scene.Tween(node).MoveLocalX(to, seconds).Ease(Ease::Linear);
  }

  Node& node = scene.AddChild("Node");
  std::string written;
};

// Letters b to f all fall due at 0.3 seconds, reached by different sums, and must run in order of
// creation. The f comes last because its inner call is made only when the outer one fires at 0.1.
TEST_F(TweenTest, StepsRunByMomentThenByCreationAtAnyTimeScale) {
  // At 100 a single tick spans about 1.67 seconds, so the order has to come from the moments and
  // not from the ticks.
  for (const float scale : {0.37f, 1.0f, 10.0f, 100.0f}) {
    Time().scale = scale;
    scene.After(0.301f, Write('g'));
    Slide(1, 0.2f).Delay(0.1f).OnComplete(Write('b'));
    scene.After(0.1f, [this] { scene.After(0.2f, Write('f')); });
    scene.After(0.1f + 0.1f + 0.1f, Write('c'));
    scene.Sequence().AppendInterval(0.15f).Append(Slide(2, 0.15f)).AppendCallback(Write('d'));
    scene.After(0.3f, Write('e'));
    scene.After(0.299f, Write('a'));
    RunFor(1);
    EXPECT_EQ(std::exchange(written, {}), "abcdefg") << scale;
  }
}

TEST_F(TweenTest, AZeroDelayMeansTheNextTickEvenFromACallbackOrWhilePaused) {
  Time().scale = 0;
  // The inner call is made during the first tick and has to wait for the second.
  scene.After(0, [this] { scene.After(0, Write('a')); });
  scene.After(0.1f, Write('x'));
  // Game time stands still, so x never falls due. This call counts real time: 0.1 seconds are six
  // ticks, the two single ones and the last four.
  scene.After(0.1f, Write('b')).RealTime();
  Tick();
  EXPECT_EQ(written, "");
  Tick();
  EXPECT_EQ(written, "a");
  Tick(4);
  EXPECT_EQ(written, "ab");
}

TEST_F(TweenTest, TheStartValueIsReadAfterTheDelayAndTheLaterTweenWins) {
  Slide(-50, 2);
  // The first slide covers 25 units a second and stands at -5 after 0.2 seconds. Had it won
  // afterwards, x would end at -17.5 instead of 10.
  scene.Tween(node).MoveLocalX(15, 1).Delay(0.2f).OnStart([this] { EXPECT_FLOAT_EQ(X(), -5); });
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(X(), -5 + 20 * 0.75f);  // out-quad, half way through
}

TEST_F(TweenTest, KillsFromACallbackStopStepsOfTheSameMomentWithoutCompletingThem) {
  Node& other = scene.AddChild("Other");
  scene.After(0.1f, [&] {
    KillTweens(7);
    KillTweens({"fade", other.InstanceId()});
    KillTweensOf(node);
  });
  scene.After(0.1f, Write('x')).Id(7);
  scene.After(0.1f, Write('y')).Id({"fade", other.InstanceId()});
  // An id of name and number matches only as a pair, and naming the node in it does not make this
  // one of the node's tweens.
  scene.After(0.1f, Write('a')).Id({"fade", node.InstanceId()});
  Slide(10, 1).OnComplete(Write('z'));
  scene.After(0.2f, [this] {
    KillAllTweens();
    // Made after the kill, so it survives, while the w due at the same moment is dropped.
    scene.After(0.1f, Write('b'));
  });
  scene.Sequence().InsertCallback(0.2f, Write('w'));
  RunFor(2);
  EXPECT_EQ(written, "ab");
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenTest, ValuesFollowTheirKind) {
  const auto tween = [this] { return scene.Tween(node); };
  const auto twoLegs = [this] { return scene.Sequence().Append(Slide(3, 1)).Append(Slide(7, 1)); };
  const struct {
    const char* name;
    std::function<TweenHandle()> make;
    // Positions after each half second, starting from 1. A restarting loop shows its start again
    // at the boundary, so 3 is seen only at the very end. The speed case covers 6 units at 4 a
    // second, which takes 1.5 seconds and three entries.
    std::vector<float> xEachHalfSecond;
  } cases[] = {
      {"restart", [&] { return Slide(3, 1).Loops(2); }, {2, 1, 2, 3}},
      {"yoyo", [&] { return Slide(3, 1).Loops(2, LoopType::Yoyo).Delay(0.5f); }, {1, 2, 3, 2, 1}},
      {"incremental", [&] { return Slide(3, 1).Loops(2, LoopType::Incremental); }, {2, 3, 4, 5}},
      {"relative", [&] { return Slide(3, 1).Relative(); }, {2.5f, 4}},
      {"from", [&] { return Slide(3, 1).From(); }, {2, 1}},
      {"speed", [&] { return Slide(7, 4).SpeedBased(); }, {3, 5, 7}},
      {"curve",
       [&] {
         return Slide(3, 1).Ease(Curve{{{0, 0}, {0.5f, 1}, {1, 0}}});
       },
       {3, 1}},
      {"punch",
       [&] {
         return tween().PunchPosition({3, 0}, 1.5f, 1);
       },
       {4, 1.75f, 1}},
      {"shake",
       [&] {
         return tween().ShakePosition({3, 3}, 0.5f);
       },
       {1}},
      {"sequence", [&] { return twoLegs().Loops(2); }, {2, 3, 5, 1, 2, 3, 5, 7}},
      {"yoyo sequence",
       [&] { return twoLegs().Loops(2, LoopType::Yoyo); },
       {2, 3, 5, 7, 5, 3, 2, 1}},
  };
  // Tweens keep running on an inactive node.
  node.SetActive(false);
  for (const auto& c : cases) {
    node.SetLocalPosition({1, 0});
    const TweenHandle running = c.make();
    for (const float x : c.xEachHalfSecond) {
      // Still active before each entry and finished after the last, so the length of the list also
      // checks the duration.
      EXPECT_TRUE(running.IsActive()) << c.name;
      RunFor(0.5f);
      EXPECT_NEAR(X(), x, 1e-5f) << c.name;
    }
    EXPECT_FALSE(running.IsActive()) << c.name;
  }
}

TEST_F(TweenTest, JumpsArcAndTurnsTakeTheShortWay) {
  node.SetLocalRotation(350);
  scene.Tween(node).Jump({4, 0}, 2, 1, 1);
  scene.Tween(node).RotateLocal(30, 1).Ease(Ease::Linear);
  RunFor(0.5f);
  EXPECT_EQ(node.Position(), Vec2(2, 2));
  // From 350 to 30 the short way is 40 degrees up, so half way is 370, read as 10. The long way
  // would give 190.
  EXPECT_FLOAT_EQ(node.LocalRotation(), 10);
}

TEST_F(TweenTest, APathPassesItsWaypointsAtAnEvenPaceAndFacesAlongTheWay) {
  const std::vector<Vec2> points{{0, 0}, {1, 1}, {6, 0}, {6, -4}};
  std::vector<int> reached;
  const auto arrive = [&](int index) {
    reached.push_back(index);
    EXPECT_LT(glm::distance(node.Position(), points[index]), 0.1f);
  };
  scene.Tween(node).Path(points, 2).Ease(Ease::Linear).FaceAlongPath(0.01f).OnWaypoint(arrive);
  for (int tick = 0; tick < 120; ++tick) {
    const Vec2 before = node.Position();
    Tick();
    // The legs are about 1.4, 5.1 and 4 units long, yet each tick must cover the same distance:
    // roughly 10.5 units over 120 ticks.
    EXPECT_NEAR(glm::distance(before, node.Position()), 0.09f, 0.01f) << tick;
  }
  EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(node.Position(), points.back());
  // The last leg runs straight down, and the heading is the node's rotation plus a quarter turn.
  EXPECT_NEAR(Direction(node.Rotation() + 90).y, -1, 0.01f);
}

TEST_F(TweenTest, ARepeatedDelayedCallFiresEachTimeAndCompletesAfterTheLast) {
  std::vector<float> firedAt;
  const auto fire = [&] { firedAt.push_back(Time().Seconds()); };
  // The delay counts again for each loop, and the last s is written before the c.
  scene.After(0.25f, fire).Loops(3).OnComplete(Write('c')).OnStepComplete(Write('s'));
  scene.Sequence().AppendInterval(1).AppendCallback(Write('q')).Loops(2);
  RunFor(0.5f);
  EXPECT_EQ(written, "ss");
  RunFor(1.5f);
  EXPECT_THAT(firedAt, ElementsAre(0.25f, 0.5f, 0.75f));
  EXPECT_EQ(written, "ssscqq");
}

TEST_F(TweenTest, CompletingASequenceRunsWhatWasStillToCome) {
  const TweenHandle sequence =
      scene.Sequence().AppendCallback(Write('a')).Append(Slide(5, 1)).AppendCallback(Write('b'));
  sequence.OnComplete(Write('c'));
  RunFor(0.1f);
  sequence.Complete();
  EXPECT_EQ(X(), 5);
  // Running on past the natural end shows that no callback fires a second time.
  RunFor(2);
  EXPECT_EQ(written, "abc");
}

TEST(Ease, NamedCurvesHaveTheirKnownShapes) {
  const std::tuple<const char*, float, float> cases[] = {
      {"InSine", 0.5f, 0.2929f},     {"OutCubic", 0.5f, 0.875f},    {"InOutQuad", 0.25f, 0.125f},
      {"InBack", 0.5f, -0.0877f},    {"InOutBack", 0.75f, 1.0997f}, {"OutBounce", 0.5f, 0.7656f},
      {"OutElastic", 0.15f, 1.3536f}};
  for (const auto& [name, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(EaseNamed(name), t), expected, 1e-3f) << name;
  }
  EXPECT_THROW(EaseNamed("OutSideways"), std::invalid_argument);
}

}  // namespace
}  // namespace mv
