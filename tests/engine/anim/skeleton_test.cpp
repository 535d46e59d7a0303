/*
 * Plays clips on a two-part doll and checks completions, bone positions, drawn pictures and logged
 * errors. Most tests write character files to scratch content, let the skeleton load them and then
 * step time by ticks, 60 to a second. Completion handlers note the tick they ran on, so timing is
 * compared as exact numbers. A last test loads the characters and clip sets that ship with the
 * game.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/character.h"
#include "engine/anim/clip.h"
#include "support/scratch_content.h"

namespace mv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkeletonTest : public ScratchContentTest {
 protected:
  SkeletonTest() {
    // Positions are in pixels, 100 to a unit, and measured from the character's origin even for a
    // child: the hand rests at (1, 1), not at the arm's place plus its own. The hand is listed
    // before its parent, so the order in the file does not have to follow the tree.
    Write("characters/doll.json", R"json({
      "pictures": "fx",
      "parts": {
        "hand": {"parent": "arm", "at": [100, 100], "picture": "dot"},
        "arm": {"at": [0, 100], "picture": "glow"}
      },
      "clips": {
        "raise": {"arm.rot": "0.5:90:Linear"},
        "step": {"length": 0.25, "x": "100%:100:Linear"},
        "swap": {"hand.picture": "0.1:star 0.2:-", "hand.order": "0.1:5", "arm.show": "0.3:0"},
        "lift": "raise"
      }})json");
    doll.SetCharacter("doll");
    // Without blending a new clip poses the bones at once, which the exact positions below depend
    // on.
    doll.mixTime = 0;
  }

  std::function<void()> Note() {
    return [this] { completions.push_back(static_cast<int>(Time().tick)); };
  }

  Skeleton& doll = scene.AddChild("Doll").Add<Skeleton>();
  std::vector<int> completions;
};

TEST_F(SkeletonTest, QueuedClipsFollowOnTheTickAndALoopCompletesEveryRound) {
  doll.Play("raise").OnComplete(scene, Note());
  doll.Queue("step").OnComplete(scene, Note());
  doll.Queue("lift", Loop::Yes).OnComplete(scene, Note());
  Tick(30);
  EXPECT_EQ(doll.CurrentClip(), "step");
  Tick(80);
  EXPECT_EQ(doll.CurrentClip(), "lift");
  // raise lasts 30 ticks and step 15, so they end on 30 and 45. The looping lift then completes
  // each 30 ticks, on 75 and 105.
  EXPECT_THAT(completions, ElementsAre(30, 45, 75, 105));

  doll.Queue("step");
  // The queue call comes on tick 110 and the current round ends on 135, so after 24 ticks the loop
  // still has one to go.
  Tick(24);
  EXPECT_EQ(doll.CurrentClip(), "lift") << "a loop ends its round first";
  Tick(100);
  EXPECT_EQ(doll.CurrentClip(), "step");
}

TEST_F(SkeletonTest, NothingCompletesForAReplacedClipOrAnOwnerThatIsGone) {
  doll.Play("step").OnComplete(scene, Note());
  doll.Queue("step").OnComplete(scene, Note());
  Tick(14);
  Node& owner = scene.AddChild("Owner");
  // Replacing the playing clip also drops the one queued behind it, so neither of the first two
  // handlers runs.
  doll.Play("step").OnComplete(owner, Note());
  owner.Destroy();
  Tick(60);
  EXPECT_THAT(completions, IsEmpty());
}

TEST_F(SkeletonTest, ACompletionMayStartTheNextClipAndTimeScalesStretchIt) {
  doll.Play("step").OnComplete(scene, [this] {
    doll.timeScale = 0.5f;
    doll.Play("step").OnComplete(scene, Note());
  });
  Tick(20);
  doll.timeScale = 0;
  Tick(100);
  doll.timeScale = 0.5f;
  Tick(100);
  // The first step ends on tick 15. At half speed the second needs 30 ticks: 5 pass by tick 20,
  // none during the 100 at scale 0, and the other 25 end on 145.
  EXPECT_THAT(completions, ElementsAre(145));
}

TEST_F(SkeletonTest, BonesFollowTheClipTheMirrorAndAHeldAngle) {
  EXPECT_THAT(doll.BonePosition("hand"), IsAt(1, 1));
  doll.Play("raise");
  Tick(60);
  // The arm turns about (0, 1), so a quarter turn swings the hand from (1, 1) to (0, 2). The
  // finished clip holds this pose.
  EXPECT_THAT(doll.BonePosition("hand"), IsAt(0, 2));

  doll.HoldBone("arm", 180);
  EXPECT_THAT(doll.BonePosition("hand"), IsAt(-1, 1));
  doll.GetNode().SetLocalScale({-2, 2});
  EXPECT_THAT(doll.BonePosition("hand"), IsAt(2, 2));
  doll.ReleaseBone("arm");
  EXPECT_THAT(doll.BonePosition("hand"), IsAt(0, 4));
  // Bounds are in the doll's own space, so its scale of 2 does not count. The hand is turned by 90
  // degrees, so half its picture's width reaches upwards from 2.
  EXPECT_NEAR(doll.Bounds().max.y, 2 + FindPicture("fx/dot")->size.x / 200, 0.001);
}

TEST_F(SkeletonTest, ANewClipBlendsInOverTheMixTime) {
  doll.mixTime = 0.2f;
  doll.Play("step");
  Tick(30);
  doll.Play("swap");
  Tick(6);
  // step left the root at x 1 and swap does not move it. Six of the twelve mixing ticks are over,
  // so the root is halfway back to 0.
  EXPECT_THAT(doll.BonePosition("root"), IsAt(0.5f, 0));
}

TEST_F(SkeletonTest, KeysSwapReorderAndHidePictures) {
  const auto textures = [&] {
    std::vector<const Texture*> drawn;
    for (const DrawnQuad& quad : QuadsOf(doll)) drawn.push_back(quad.texture);
    return drawn;
  };
  const auto of = [](const char* name) { return FindPicture(name)->texture; };
  doll.Play("swap");
  EXPECT_THAT(textures(), ElementsAre(of("fx/dot"), of("fx/glow")));
  Tick(7);
  // Past 0.1 s the hand shows the star, and its order of 5 moves it behind the arm in the list of
  // drawn quads.
  EXPECT_THAT(textures(), ElementsAre(of("fx/glow"), of("fx/star")));
  Tick(6);
  // The key "-" gives the hand its own picture back, while its changed order stays. Hiding the arm
  // at 0.3 s then hides its child as well.
  EXPECT_THAT(textures(), ElementsAre(of("fx/glow"), of("fx/dot")));
  Tick(6);
  EXPECT_THAT(textures(), IsEmpty());
}

TEST_F(SkeletonTest, ACharacterAltersThePartsAndClipsOfTheOneItExtends) {
  Write("characters/giant.json", R"json({
    "extends": "doll",
    "parts": {"arm": {"move": [0, 100]}, "ring": {"parent": "hand"}},
    "clips": {"raise": {"from": "raise", "speed": 2, "x": 100}}})json");
  doll.SetCharacter("giant");
  // Moving the arm up by 100 pixels carries the hand along, and the ring, which has no place of
  // its own, sits on the hand.
  EXPECT_THAT(doll.BonePosition("ring"), IsAt(1, 2));
  EXPECT_FLOAT_EQ(doll.ClipLength("step"), 0.25f);
  // lift is inherited but builds on raise, so it picks up the replaced raise and its double speed:
  // 0.5 s becomes 0.25 s.
  EXPECT_FLOAT_EQ(doll.Play("lift").Length(), 0.25f);
  Tick(15);
  EXPECT_THAT(doll.BonePosition("ring"), IsAt(1, 3));
}

TEST_F(SkeletonTest, WhatIsMissingIsLoggedAndStillCompletes) {
  doll.Play("dance").OnComplete(scene, Note());
  doll.HoldBone("wing", 10);
  Tick();
  doll.SetCharacter("nobody");
  doll.Play("step").OnComplete(scene, Note());
  Tick();
  EXPECT_THAT(QuadsOf(doll), IsEmpty());
  // A clip that cannot be found completes on the next tick, so code waiting for it does not hang.
  EXPECT_THAT(completions, ElementsAre(1, 2));
  EXPECT_THAT(errors.Take(),
              ElementsAre(HasSubstr("dance"), HasSubstr("wing"), HasSubstr("nobody")));
}

TEST_F(SkeletonTest, AFaultyFileSaysWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parts": {"a": {"parnet": "b"}}})", "parts.a: there is no field \"parnet\""},
      {R"({"parts": {"a": {}}})", "no picture \"a\""},
      {R"({"parts": {"a": {"picture": "", "parent": "a"}}})", "does not lead to the root"},
      {R"({"clips": {"c": {"rot": "1:2 0.5:3"}}})", "clips.c.rot: \"0.5:3\": the times must rise"},
      {R"({"clips": {"c": {"rotation": 1}}})", "no channel \"rotation\""},
      {R"({"clips": {"c": {"leg.x": 1}}})", "no part \"leg\""},
      {R"({"clips": {"c": "d", "d": "c"}})", "builds on itself"},
      {R"({"extends": "bad"})", "extends itself"},
  };
  for (const auto& [text, problem] : cases) {
    Write("characters/bad.json", text);
    // The same name is loaded again each round, so the loop depends on the rewritten file being
    // read anew. Exactly one error is expected per file.
    doll.SetCharacter("bad");
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("bad"), HasSubstr(problem))));
  }
}

using ShippedMotion = EngineTest;

// The alias gives this test its own suite name while it runs on the plain engine fixture, without
// the doll.
TEST_F(ShippedMotion, EveryCharacterAndAnimatorLoadsWithItsPictures) {
  for (const std::string& name : engine.content.List("characters", ".json")) {
    // Such a file is only there to be extended.
    if (name.find("/_") != std::string::npos) continue;
    EXPECT_TRUE(engine.content.Get<Character>(name)) << name;
  }
  for (const std::string& name : engine.content.List("clips", ".json")) {
    EXPECT_TRUE(engine.content.Get<ClipSet>(name)) << name;
  }
}

}  // namespace
}  // namespace mv
