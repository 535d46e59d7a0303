/*
 * Plays the states of a small clip file on a chest with a lid and checks the lid's pose after
 * exact numbers of ticks. Sixty ticks make a second, so the key times in the file translate
 * directly into tick counts. Offsets in a clip add to the lid's resting place at (10, 20), and
 * leaving a state gives back what it changed.
 */
#include "engine/anim/animator.h"

#include "engine/render/sprite.h"
#include "support/scratch_content.h"

namespace mv {
namespace {

class AnimatorTest : public ScratchContentTest {
 protected:
  Animator& MakeAnimator() {
    Write("clips/chest.json", R"json({
      "default": "Idle",
      "clips": {
        "Idle": {"loop": true, "length": 1, "Lid.y": "wave(1)"},
        "Open": {"next": "Idle", "Lid.x": "0:1 0.5:3:Linear", "Lid.alpha": "0.5:0:Linear",
                 "Lid.picture": "fx/star"},
        "Gone": {"Lid.show": "0.1:0"},
        "Stray": {"Handle.x": "1:1"}
      }})json");
    return chest.Add<Animator>("chest");
  }

  Node& chest = scene.AddChild("Chest");
  // The clip file is written before the animator is added, and the lid is added after it, so the
  // animator has to find its nodes later than its construction.
  Animator& animator = MakeAnimator();
  Node& lid = chest.AddChild("Lid", {10, 20});
  Sprite& sprite = lid.Add<Sprite>("fx/dot");
};

TEST_F(AnimatorTest, AStateShowsAtOnceAndHandsBackWhatItChanged) {
  Tick(15);
  EXPECT_THAT(lid.LocalPosition(), IsAt(10, 21));

  // Open gives no length, so its last key at 0.5 s sets it. Its x starts at 1, which puts the lid
  // at 11 without a tick, and Idle's y offset is gone.
  EXPECT_FLOAT_EQ(animator.Play("Open").Length(), 0.5f);
  EXPECT_THAT(lid.LocalPosition(), IsAt(11, 20));
  Tick(15);
  EXPECT_FLOAT_EQ(sprite.color->a, 0.5f);
  EXPECT_EQ(sprite.picture->name, "fx/star");

  Tick(15);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_THAT(lid.LocalPosition(), IsAt(10, 20));
  EXPECT_EQ(sprite.color->a, 1);
  EXPECT_EQ(sprite.picture->name, "fx/dot");
}

TEST_F(AnimatorTest, AQueuedStateTakesThePlaceOfTheNextOne) {
  animator.speed = 2;
  animator.Play("Open");
  animator.Queue("Gone");
  // At double speed Open takes 15 ticks and the key at 0.1 s in Gone takes 3 more, so the lid
  // disappears on tick 18.
  Tick(17);
  EXPECT_TRUE(lid.IsActiveSelf());
  Tick();
  EXPECT_FALSE(lid.IsActiveSelf());
  animator.Reset();
  EXPECT_TRUE(lid.IsActiveSelf());
}

TEST_F(AnimatorTest, DisabledItFreezesAndEnabledItStartsTheDefaultOrWhatWasAskedFor) {
  animator.Play("Open");
  Tick(15);
  animator.SetEnabled(false);
  Tick(60);
  EXPECT_THAT(lid.LocalPosition(), IsAt(12, 20));
  animator.SetEnabled(true);
  EXPECT_THAT(lid.LocalPosition(), IsAt(10, 20));

  chest.SetActive(false);
  // A state asked for while the node is inactive is kept and replaces the default when the node
  // comes back.
  animator.Play("Open");
  chest.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Open");
}

TEST_F(AnimatorTest, ACompletionFindsTheLastPose) {
  animator.Play("Open").OnComplete(scene, [this] { animator.SetEnabled(false); });
  Tick(40);
  // Open ends at x offset 3. If Idle were applied before the completion ran, the frozen lid would
  // stand at 10 instead of 13.
  EXPECT_THAT(lid.LocalPosition(), IsAt(13, 20));
}

TEST_F(AnimatorTest, AMissingStateOrNodeIsLoggedOnce) {
  animator.Play("Explode");
  Tick(3);
  animator.Play("Stray");
  Tick(3);
  EXPECT_THAT(errors.Take(),
              testing::ElementsAre(testing::HasSubstr("Explode"), testing::HasSubstr("Handle")));
}

}  // namespace
}  // namespace mv
