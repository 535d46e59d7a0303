/*
 * Handles hits on moles, and lets one that is driven off strike a rat. The first hit only brings a
 * mole out; the one that takes it to level 0 frees its tile and aims at a rat. After a short
 * tunnel time a mole effect comes up at that rat's feet, and the damage is dealt when its blow
 * falls. Resting moles take turns with an idle clip through idle_.
 */
#include "obstacles/mole/mole_rules.h"

#include <fmt/format.h>

#include "battle/zone_position_manager.h"
#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "hud/hud_controller.h"
#include "hud/hud_platform_bar.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/mole/mole_animation_component.h"
#include "obstacles/mole/mole_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kDamage = 5;
constexpr float kTunnelSeconds = 0.41666666f;
constexpr float kTileLockSeconds = 0.46666666f;
constexpr float kEndSeconds = 1;

constexpr EffectTemplate kTemplates[] = {{"mole/hit", MoleAnimationComponent::Build}};

}  // namespace

MoleRules::MoleRules(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void MoleRules::CheckMole(int tileIndex) {
  MolePrefab* mole = Hittable(Board().createdMoles, ObstacleType::Mole, tileIndex);
  if (!mole) return;
  mole->HandleHit();
  if (mole->level == 0) DriveOff(*mole);
}

void MoleRules::CheckMolesAnimation() {
  if (!idle_.IsDue()) return;
  std::vector<MolePrefab*> moles = Board().createdMoles.All();
  std::erase_if(moles, [this](const MolePrefab* mole) {
    // A locked mole is still in the middle of a clip, which the idle would cut short.
    return mole->level != MolePrefab::kOut || mole->isLocked || !IsExposed(mole->tileIndex);
  });
  if (MolePrefab* mole = idle_.Pick(std::move(moles))) mole->SetIdleAnimation();
}

void MoleRules::DriveOff(MolePrefab& mole) {
  const int tile = mole.tileIndex;
  gsc.questManager->WakeAMole(1);
  gsc.locks.HoldFor(kEndSeconds, fmt::format("moleDestroy{}", tile), LockList::CatControl);
  gsc.tileLocks.HoldFor(kTileLockSeconds, tile);
  // Board and model drop the mole now, while its node stays for the rest of the second to finish
  // the dive.
  Uncover(Board().createdMoles, ObstacleType::Mole, tile);
  Model().RemoveMoleByTileIndex(tile);
  mole.DestroyAfter(kEndSeconds);

  const RatHit hit = gsc.obstacles.flights.Aim(kDamage, RatDamageType::Mole);
  // With no zone to aim at, the mole still leaves the board but no effect follows.
  if (hit.zone == kNoZone) return;
  After(kTunnelSeconds, [this, hit] {
    ZonePositionManager::Instance().DecreaseHitCountForPosition(hit.zone, hit.to);
    PlayMoleAnimation(hit);
  });
}

void MoleRules::PlayMoleAnimation(const RatHit& hit) {
  const std::string reason = fmt::format("moleRatDamage{}", hit.zone);
  // Raised once per hit and lowered in that hit's callback, so two moles on one rat share the
  // reason and popups wait for both.
  gsc.locks.IncreaseAnimationCounter(reason, LockList::Popups);

  const Vec2 feet = Hud().platformBar->GetBottomPositionByZone(hit.zone);
  // A mole already at these feet takes the hit into its queue. Its first blow falls 0.45 seconds
  // after it comes up, and a queued one 1.3 seconds after the blow before.
  Node* visitor = Pool().GetMoleRatDamageByPosition(feet);
  if (!visitor) {
    visitor = &Pool().GetMoleRatDamageObject();
    visitor->SetPosition(feet);
  }
  visitor->Require<MoleAnimationComponent>().AddHit([self = Ref(*this), hit, reason] {
    if (!self) return;
    self->Hud().DamageRat(hit.zone, hit.damage, hit.type);
    self->gsc.locks.DecreaseAnimationCounter(reason, LockList::Popups);
  });
}

}  // namespace mv::BasicMatch3
