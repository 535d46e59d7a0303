// The rats' files under content/characters, against what the battle asks of them.
#include "battle/rats/rat_kinds.h"
#include "engine/anim/character.h"
#include "support/engine_fixture.h"

namespace mv::BasicMatch3 {
namespace {

// The tests cast each number from 1 to this one to a RatType, so it has to grow with the enum or a
// new type goes unchecked.
constexpr int kRatTypeCount = 15;

/// A clip, and the idles between which it is played. Nothing follows a defeat.
struct Passage {
  std::string before;
  std::string clip;
  std::string after;
};

std::string LoadSuffix(int load) { return load == 2 ? "_obstacle2" : "_obstacle"; }

// Puts clip names together from suffixes, by role. An attacker of strength 2 whose bare suffix is
// "_normal" goes from idle_normal through take_obstacle2 to idle_obstacle2, and through
// attack_obstacle2 back to idle_normal. Any role but bystander and attacker is treated as a guard.
std::vector<Passage> PassagesOf(const RatKind& kind) {
  const std::string bare(kind.bareSuffix);
  const std::string full = LoadSuffix(kind.strength);
  std::vector<Passage> passages;
  const auto addStance = [&](const std::string& suffix) {
    const std::string idle = "idle" + suffix;
    // Naming the idle three times checks its loop: its end has to meet its own start.
    passages.push_back({idle, idle, idle});
    passages.push_back({idle, "hit" + suffix, idle});
    passages.push_back({idle, "defeat" + suffix, ""});
    if (!kind.isLively) return;
    passages.push_back({idle, idle + "_action", idle});
    passages.push_back({"oom" + suffix, "oom" + suffix, "oom" + suffix});
  };

  addStance(bare);
  if (kind.role == RatRole::Bystander) return passages;

  passages.push_back({"idle" + bare, "take" + full, "idle" + full});
  if (kind.role == RatRole::Attacker) {
    addStance(full);
    passages.push_back({"idle" + full, "attack" + full, "idle" + bare});
    return passages;
  }
  // A level may give either guard either amount of armour to start with.
  for (const int armor : {1, 2}) {
    const std::string worn = LoadSuffix(armor);
    const std::string idle = "idle" + worn;
    passages.push_back({idle, idle, idle});
    passages.push_back({idle, "hit" + worn + "_noneffective", idle});
    // A hit that takes off armour ends in the idle of what is left: from 2 to the single obstacle,
    // from 1 to none. The noneffective hit above changes nothing, so it returns to the same idle.
    passages.push_back({idle, "hit" + worn, armor == 2 ? "idle_obstacle" : "idle_normal"});
  }
  return passages;
}

/// The parts that would be seen to jump from one pose to the other.
std::vector<std::string> Jumps(const Character& rat, const std::vector<PartPose>& from,
                               const std::vector<PartPose>& to) {
  constexpr Vec2 kTip{30, 30};
  constexpr float kUnseenPixels = 1;
  std::vector<std::string> jumps;
  // Poses are indexed like the rat's parts, so both have to come from this same rat.
  for (std::size_t i = 0; i < rat.parts.size(); ++i) {
    if (!from[i].picture && !to[i].picture) continue;
    // A point away from the joint also moves when the part turns or is scaled, which the joint's
    // own position would not show.
    const float distance = glm::distance(from[i].joint.Point(kTip), to[i].joint.Point(kTip));
    // A changed picture counts as a jump even where nothing moves, and so does a part that appears
    // or vanishes.
    if (from[i].picture != to[i].picture || distance > kUnseenPixels) {
      jumps.push_back(rat.parts[i].name);
    }
  }
  return jumps;
}

using RatCharacters = EngineTest;

TEST_F(RatCharacters, HaveEveryClipOfTheirTypeAndGoFromOneToTheNextWithoutAJump) {
  for (int type = 1; type <= kRatTypeCount; ++type) {
    const RatKind& kind = KindOf(static_cast<RatType>(type));
    const Character rat = Character::Load(TestContent(), kind.character);
    // A share of 0 is the start of the clip and 1 its end, whatever its length.
    const auto pose = [&](const std::string& name, float share) {
      const Clip* clip = rat.clips.Require(name);
      return rat.Pose(rat.Sample(clip, clip ? clip->length * share : 0));
    };
    for (const auto& [before, clip, after] : PassagesOf(kind)) {
      SCOPED_TRACE(std::string(kind.character) + " " + clip);
      EXPECT_THAT(Jumps(rat, pose(before, 1), pose(clip, 0)), testing::IsEmpty());
      if (after.empty()) continue;
      EXPECT_THAT(Jumps(rat, pose(clip, 1), pose(after, 0)), testing::IsEmpty());
    }
  }
}

TEST_F(RatCharacters, LetGoOfTheirObstacleAsItIsThrownAtTheBoard) {
  constexpr float kFrame = 1.f / 60;
  for (int type = 1; type <= kRatTypeCount; ++type) {
    const RatKind& kind = KindOf(static_cast<RatType>(type));
    if (kind.role != RatRole::Attacker) continue;
    SCOPED_TRACE(kind.character);
    const Character rat = Character::Load(TestContent(), kind.character);
    const Clip* attack = rat.clips.Find("attack" + LoadSuffix(kind.strength));
    // Has to stop the test here, since the clip is read through this pointer below.
    ASSERT_TRUE(attack);
    const auto isHeldAt = [&](float time) {
      return rat.Pose(rat.Sample(attack, time)).at(rat.IndexOf("prop")).picture != nullptr;
    };

    const float thrown = kind.throwDelay.For(attack->length);
    // The prop must be in the picture one frame before the throw and gone one frame after it, or
    // the obstacle would be seen twice or not at all.
    EXPECT_TRUE(isHeldAt(thrown - kFrame));
    EXPECT_FALSE(isHeldAt(thrown + kFrame));
    // Delay and rest together are the time the attack is given, so the clip may outlast them by
    // one frame at most.
    EXPECT_LE(attack->length, thrown + kind.restTime.For(attack->length) + kFrame)
        << "the idle would cut the attack short";
  }
}

}  // namespace
}  // namespace mv::BasicMatch3
