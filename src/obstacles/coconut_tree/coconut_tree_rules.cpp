/*
 * Turns hits on coconut trees into coconuts that fall on rats. A checked tile leads to a shake,
 * the shake aims a hit at a zone, and a pooled coconut waits, drops and cracks there. The damage
 * lands with the crack, so a rat may die while coconuts are still on their way to it. Both ways
 * out of a fall end in EndFall, which gives back what the fall holds: the booked hit, the pooled
 * node and the popup lock. A separate idle cycle animates trees that are not shaking.
 */
#include "obstacles/coconut_tree/coconut_tree_rules.h"

#include "backend/analytics/brontel_event_manager.h"
#include "battle/health_manager.h"
#include "battle/zone_position_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/animations/fireworks/projectiles.h"
#include "board_view/board_view.h"
#include "engine/render/sprite.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/coconut_tree/coconut_tree.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kDamage = 2;
/// It comes down in front of the top bar.
constexpr Sorting kSorting{Layer::HUD, 9};
constexpr const char* kFallReason = "coconut attack";

// Above the landing point.
constexpr float kStartHeight = 2.5f;
constexpr float kEndHeight = 1.04f;

// A coconut with two ahead of it for the same zone starts after 0.5 + 2 * 0.2 = 0.9 s and lands at
// 1.1 s. The step equals kFallSeconds, so of coconuts launched together one starts as the one
// before it lands.
constexpr float kFirstDelay = 0.5f;
constexpr float kDelayPerCoconut = 0.2f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kFallSeconds = 0.2f;
constexpr float kSwellScale = 1.12f;
constexpr float kSwellSeconds = 0.05f;
constexpr float kBurstSeconds = 1.5f;

void BuildCoconut(Node& effect, std::string_view /*name*/) {
  effect.Add<Sprite>("coconut_tree/coconut").sorting = kSorting;
}

constexpr EffectTemplate kTemplates[] = {{"coconut_tree/coconut", BuildCoconut},
                                         {"coconut_tree/hit", BuildBurstOnRat}};

}  // namespace

CoconutTreeRules::CoconutTreeRules(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void CoconutTreeRules::CheckCoconutTrees(int tileIndex) {
  CoconutTree* tree = Board().createdCoconutTrees.At(tileIndex);
  if (tree && !tree->isLocked && IsExposed(tileIndex)) Shake(*tree);
}

void CoconutTreeRules::Shake(CoconutTree& tree) {
  // The tree does not even shake once all rats are dead. Past this point it shakes, whether or not
  // a coconut follows.
  if (gsc.hm.allRatsDead) return;
  tree.HandleHit();
  const RatHit hit = gsc.obstacles.flights.Aim(kDamage, RatDamageType::CoconutTree);
  if (!IsRatStanding(hit.zone)) return;
  PlayCoconutFromTreeAnimation(hit);
  BrontelEventManager::Instance().coconutTotalDamage += kDamage;
  gsc.questManager->CoconutSolo(1);
}

void CoconutTreeRules::CheckCoconutTreeAnimation() {
  if (!idle_.IsDue()) return;
  std::vector<CoconutTree*> trees = Board().createdCoconutTrees.All();
  // Locked trees are in the middle of a shake, and trees outside the present board would idle
  // unseen. Pick may still give null, and then nothing moves.
  std::erase_if(trees, [this](const CoconutTree* tree) {
    return tree->isLocked || !Model().IsIndexValidForMultipleBoard(tree->tileIndex);
  });
  if (CoconutTree* tree = idle_.Pick(std::move(trees))) tree->SetIdleAnimation();
}

void CoconutTreeRules::PlayCoconutFromTreeAnimation(const RatHit& hit) {
  gsc.locks.IncreaseAnimationCounter(kFallReason, LockList::Popups);
  // Zones count from 1 and the array from 0. The old value is the number of coconuts ahead; the
  // increment books this one and is undone either at the landing or when the fall is called off.
  const int ahead = ratCoconutIndexes_[hit.zone - 1]++;

  const Ref<Node> coconut = Pool().GetCoconutFromTreePrefab();
  coconut->SetActive(true);
  coconut->SetLocalScale(1);
  coconut->SetPosition(hit.to + Vec2{0, kStartHeight});
  // The coconut hangs over its rat unseen during the wait, and fades in as it starts to fall.
  coconut->Require<Sprite>().color.Edit().a = 0;

  After(kFirstDelay + static_cast<float>(ahead) * kDelayPerCoconut, [this, coconut, hit] {
    // The rat may have died during the wait. The coconut is then still transparent, so it goes
    // back to the pool unseen, but its place in the line must be given up here because Crack will
    // not run.
    if (!IsRatStanding(hit.zone)) {
      --ratCoconutIndexes_[hit.zone - 1];
      return EndFall(*coconut, hit);
    }
    Tween(coconut->Require<Sprite>()).Fade(1, kFadeSeconds);
    Tween(*coconut)
        .MoveY(hit.to.y + kEndHeight, kFallSeconds)
        .Ease(Ease::InSine)
        .OnComplete([this, coconut, hit] { Crack(*coconut, hit); });
  });
}

void CoconutTreeRules::Crack(Node& coconut, const RatHit& hit) {
  // The place is freed at the landing, before the swell, so a coconut launched during the swell no
  // longer waits for this one.
  --ratCoconutIndexes_[hit.zone - 1];
  Hud().DamageRat(hit.zone, hit.damage, hit.type);
  Tween(coconut).Scale(kSwellScale, kSwellSeconds).OnComplete([this, lent = Ref(coconut), hit] {
    PlayEffect(Pool().GetCoconutFromTreeExplosionPrefab(), lent->Position(), kBurstSeconds,
               "Coconut");
    EndFall(*lent, hit);
  });
}

// Must run exactly once for a coconut: it lowers the zone's hit count and the popup counter by
// one, and hands the node back to the pool.
void CoconutTreeRules::EndFall(Node& coconut, const RatHit& hit) {
  ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
  Pool().DeactivateAnimationObject(coconut);
  gsc.locks.DecreaseAnimationCounter(kFallReason, LockList::Popups);
}

bool CoconutTreeRules::IsRatStanding(int zone) const {
  const RatData* rat = Hud().platformBar->GetRatByZone(zone);
  return rat && rat->IsAlive();
}

}  // namespace mv::BasicMatch3
