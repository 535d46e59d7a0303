// The heroes' files under content/characters, against what the game asks of them.
#include "foundation/hero_characters.h"

#include "engine/anim/character.h"
#include "foundation/records/card.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

const std::vector<std::string> kFrameStyleClips{"level_idle_normal",
                                                "level_idle_cheer",
                                                "level_idle_anger",
                                                "level_disco_excitement",
                                                "level_moves_worry",
                                                "ability_anticipation",
                                                "ability_idle",
                                                "ability_action",
                                                "ability_action_after",
                                                "frame_levelStarts",
                                                "summary_entry",
                                                "summary_idle",
                                                "oom_idle_sad",
                                                "oom_continue_happiness",
                                                "oom_cancel_disappointment_entry",
                                                "oom_cancel_disappointment_idle"};
// Expected of the cats for which HasFrameStyle is false; the list above serves the others.
const std::vector<std::string> kGlowStyleClips{
    "Level_Idle", "discoball emo",       "5 hamle kala",       "idle attack", "attack",
    "lets do it", "level summary entry", "level summary idle", "sad +5 move"};

Character Load(CatType cat) { return Character::Load(TestContent(), HeroCharacter(cat)); }

using CatCharacters = EngineTest;

TEST_F(CatCharacters, HaveEveryClipOfTheirStyle) {
  // Cats are numbered from 1 through kCatCount without gaps, so a new cat is covered as soon as
  // the count grows.
  for (int type = 1; type <= kCatCount; ++type) {
    const CatType cat{type};
    const Character hero = Load(cat);
    for (const std::string& name : HasFrameStyle(cat) ? kFrameStyleClips : kGlowStyleClips) {
      // Find gives null for a missing clip, so the pointer is tested before its length. A clip of
      // zero length fails as well.
      const Clip* clip = hero.clips.Find(name);
      EXPECT_TRUE(clip && clip->length > 0) << HeroCharacter(cat) << " " << name;
    }
  }
  // Index 0 is a valid bone; a negative index means that there is none of that name.
  EXPECT_GE(Load(CatType::Sphynx).IndexOf("bone54"), 0);
}

TEST_F(CatCharacters, HoldTheirPropFromTheReadyPoseUntilTheAttackReachesTheBoard) {
  // One frame at 60 per second, the margin on either side of the throw. For a throw at 0.55 s the
  // prop must still show at about 0.533 s and be gone at about 0.567 s.
  constexpr float kFrame = 1.f / 60;
  // Seconds into the attack clip at which the prop leaves the hero. They mirror the animation
  // files, so retiming a clip means changing its number here too.
  const std::pair<CatType, float> throws[] = {
      {CatType::ScottishFold, 0.55f}, {CatType::Siamese, 0.833f},
      {CatType::Sphynx, 0.733f},      {CatType::ExoticShorthair, 0.667f},
      {CatType::GrumpyCat, 0.725f},   {CatType::NorwegianForest, 0.717f},
      {CatType::VanCat, 1.2f},
  };
  for (const auto& [cat, thrown] : throws) {
    SCOPED_TRACE(HeroCharacter(cat));
    const Character hero = Load(cat);
    // The prop counts as held while its sampled alpha is above zero, so a half-faded prop is still
    // held.
    const auto holds = [&](std::string_view clip, float time) {
      return hero.Sample(hero.clips.Require(clip), time).at(hero.IndexOf("prop"))[Channel::Alpha] >
             0;
    };
    const char* attack = HasFrameStyle(cat) ? "ability_action" : "attack";

    // This plain idle clip is required of the cats in this table, though neither list of clips
    // above names it.
    EXPECT_FALSE(holds("idle", 0));
    EXPECT_TRUE(holds(HasFrameStyle(cat) ? "ability_idle" : "idle attack", 0));
    EXPECT_TRUE(holds(attack, thrown - kFrame));
    EXPECT_FALSE(holds(attack, thrown + kFrame));
  }
}

}  // namespace
}  // namespace mv
