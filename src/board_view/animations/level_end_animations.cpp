#include "board_view/animations/level_end_animations.h"

#include "board_view/animations/fireworks/blast_effects.h"
#include "board_view/drop_view.h"
#include "board_view/tile_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/node.h"
#include "pool/effect_templates.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

// One after another, each move that was left turns into a firework.
constexpr float kTransformStagger = 0.08f;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kGlowSeconds = 0.6f;

constexpr float kPopSeconds = 0.12f;
constexpr float kFireworkSeconds = 1;

/// Little stars leave one after another, on a gentle arc.
constexpr float kStarStagger = 0.07f;
constexpr float kStarFlightSeconds = 0.75f;
constexpr float kStarArc = 1.6f;
constexpr float kStarLinger = 0.2f;
constexpr Sorting kStarSorting{Layer::HUD, 30};

void BuildLittleStar(Node& effect, std::string_view name) {
  AddParticles(effect, name, kStarSorting.layer, kStarSorting.order);
}

constexpr EffectTemplate kTemplates[] = {{"success/star", BuildLittleStar}};

}  // namespace

LevelEndAnimations::LevelEndAnimations(GameSceneController& controller) : LevelPart(controller) {
  Pool().UseTemplates(kTemplates);
}

float LevelEndAnimations::PlayTransformingIntoPowerUps(const DropViews& newDrops,
                                                       const DropViews& blastedDrops,
                                                       const TileViews& tileViews) {
  float delay = 0;
  for (std::size_t i = 0; i < newDrops.size(); ++i, delay += kTransformStagger) {
    const Ref<DropView> powerUp = newDrops[i];
    const Ref<DropView> old = i < blastedDrops.size() ? blastedDrops[i] : Ref<DropView>();
    const Vec2 at = tileViews[i]->GetNode().Position();
    After(delay, [this, powerUp, old, at] {
      Sounds().Play("moves_to_power_up");
      Node& glow = Pool().GetMovesToPowerUpParticle(at);
      ReturnEffectAfter(*this, glow, kGlowSeconds);
      if (old) {
        Tween(old->GetNode()).Scale(0, kShrinkSeconds).Ease(Ease::InBack).OnComplete([old] {
          Pool().DeactivateDropView(old.Get());
        });
      }
      if (powerUp) Tween(powerUp->GetNode()).Scale(1, kGrowSeconds).Ease(Ease::OutBack);
    });
  }
  return newDrops.empty() ? 0 : delay - kTransformStagger + kGrowSeconds;
}

float LevelEndAnimations::PlayLevelSuccessFireworkExplosion(DropView& dropView) {
  Node& bloom =
      Pool().GetLevelSuccessFireworkExplosionFor(dropView.dropType, dropView.GetNode().Position());
  ReturnEffectAfter(*this, bloom, kFireworkSeconds);
  Sounds().Play(dropView.dropType == DropType::TripleFirework ? "success_firework_big"
                                                              : "success_firework");
  const Ref<DropView> view = dropView;
  Tween(dropView.GetNode()).Scale(1.4f, kPopSeconds).OnComplete([view] {
    Pool().DeactivateDropView(view.Get());
  });
  return kPopSeconds;
}

float LevelEndAnimations::MoveLevelSuccessStar(Vec2 from, Vec2 to, int indexOfStar) {
  const float delay = kStarStagger * indexOfStar;
  Node& star = Pool().GetLevelSuccessStar1();
  star.SetPosition(from);
  // Off to one side first, as if thrown up by the bang.
  const Vec2 bend = (from + to) / 2.f + Vec2{(indexOfStar % 2 ? 1 : -1) * kStarArc, 0};
  After(delay, [this, star = Ref<Node>(star), bend, to] {
    star->SetActive(true);
    Tween(*star).Path({bend, to}, kStarFlightSeconds).Ease(Ease::InSine).OnComplete([this, star] {
      Sounds().Play("little_star_in");
      ReturnEffectAfter(*this, *star, kStarLinger);
    });
  });
  return delay + kStarFlightSeconds;
}

// TODO(board_view): the fest's points and the treasure's gems do not fly off the board.
void LevelEndAnimations::PlayFestAnimation(int /*streak*/, int /*point*/, Vec2 /*pos*/,
                                           int /*kind*/) {}
void LevelEndAnimations::PlayHiddenTreasureEvent(int /*streak*/, int /*point*/, Vec2 /*pos*/) {}

}  // namespace mv::BasicMatch3
