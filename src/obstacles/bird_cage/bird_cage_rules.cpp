/*
 * Applies matches to cages, picks cages for idle play, and sends a freed bird at a rat. A hit
 * lowers the cage's level; at 0 Break reports it to the quest, takes its timed locks, removes the
 * cage from the board and the model, and lets out the bird if there is one. The bird's target is
 * aimed before take-off, and that same hit is handed on when it arrives.
 */
#include "obstacles/bird_cage/bird_cage_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/animations/fireworks/projectiles.h"
#include "board_view/board_view.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/bird_cage/bird_cage_looks.h"
#include "obstacles/bird_cage/bird_cage_prefab.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kDamage = 5;
constexpr float kTileLockSeconds = 0.3f;
constexpr float kBreakSeconds = 1.12f;
constexpr float kExplosionSeconds = 2;

constexpr float kTakeOffDelay = 0.41666666f;
constexpr int kFirstHighRow = 5;
constexpr float kLowFlightSeconds = 0.5f;
constexpr float kHighFlightSeconds = 0.4f;
constexpr FlyBy kFlyBy{.reason = "bird attack", .hitSound = "bird_hitting_rat"};

void BuildBird(Node& effect, std::string_view /*name*/) {
  Skeleton& bird = effect.Add<Skeleton>("creatures/bird");
  bird.sorting = RatFlights::kFlyerSorting;
  bird.mixTime = 0;
}

constexpr EffectTemplate kTemplates[] = {{"bird_cage/idle", BirdCageIdleAnimation::Build},
                                         {"bird_cage/break", BirdCageParticle::Build},
                                         {"bird_cage/bird", BuildBird},
                                         {"bird_cage/bird_hit", BuildBurstOnRat}};

}  // namespace

BirdCageRules::BirdCageRules(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void BirdCageRules::CheckBirdCages(int tileIndex, DropType mergeDropType) {
  BirdCagePrefab* cage = Hittable(Board().createdBirdCages, ObstacleType::BirdCage, tileIndex);
  if (!cage) return;
  // None on either side fits: a red match skips a blue cage, but a match without a colour hits it,
  // and a plain cage takes a match of any colour.
  const bool colorMatters = mergeDropType != DropType::None && cage->dropType != DropType::None;
  if (colorMatters && mergeDropType != cage->dropType) return;

  // Read before the hit: a cage going from 3 to 2 bursts with the pieces of level 3.
  const int levelBefore = cage->level;
  cage->HandleHit();
  if (cage->level == 0) Break(*cage);
  // Break only schedules the cage's destruction, so the cage can still be read here.
  PlayBirdCageExplosion(*cage, std::max(levelBefore, 1));
}

void BirdCageRules::CheckBirdCagesAnimation() {
  if (!idle_.IsDue()) return;
  std::vector<BirdCagePrefab*> cages = Board().createdBirdCages.All();
  std::erase_if(cages, [this](const BirdCagePrefab* cage) {
    return !cage->canPlayIdleAnimation || !IsExposed(cage->tileIndex) ||
           gsc.tileLocks.IsLocked(cage->tileIndex);
  });
  if (BirdCagePrefab* cage = idle_.Pick(std::move(cages))) cage->SetIdleAnimation();
}

void BirdCageRules::FreeBird(int tile) {
  const RatHit hit = gsc.obstacles.flights.AimCaptive(kDamage, RatDamageType::BirdCage);
  // Integer division gives the row: tile 47 with 9 columns is in row 5, which takes the faster
  // flight.
  PlayKamikazeBirdAnimation(CenterOf(tile), hit, tile / Model().columnCount);
}

void BirdCageRules::Break(BirdCagePrefab& cage) {
  const int tile = cage.tileIndex;
  gsc.questManager->DestroyBirdCageSolo(1, cage.containsBird, cage.dropType);
  gsc.locks.HoldFor(kBreakSeconds, "cage broken", LockList::CatControl);
  gsc.tileLocks.HoldFor(kTileLockSeconds, tile);
  Uncover(Board().createdBirdCages, ObstacleType::BirdCage, tile);
  Model().RemoveBirdCageByTileIndex(tile);
  // The view outlives its place on the board by 1.12 s, as long as the cat's control is held.
  cage.DestroyAfter(kBreakSeconds);
  if (cage.containsBird) FreeBird(tile);
}

void BirdCageRules::PlayBirdCageExplosion(const BirdCagePrefab& cage, int levelBefore) {
  Node& explosion = Pool().GetBirdCageExplosionFor(levelBefore);
  explosion.Require<BirdCageParticle>().ChangeColor(cage.dropType);
  PlayEffect(explosion, CenterOf(cage.tileIndex), kExplosionSeconds, "bird_cage_explosion");
}

void BirdCageRules::PlayKamikazeBirdAnimation(Vec2 from, const RatHit& hit, int row) {
  const Vec2 start = from + Animations().parameters.singleFireworkExplosion.launchPosOffset;
  // The count is raised before the flight and not lowered here; kFlyBy takes the same reason on to
  // LandAndFlyOn.
  gsc.locks.IncreaseAnimationCounter(kFlyBy.reason, LockList::Popups);
  const Ref<Node> bird = Pool().GetKamikazeBirdFor();
  bird->SetPosition(start);
  bird->SetRotation(0);
  bird->Require<Skeleton>().Play("Bird_Out");
  Sounds().Play("bird_flying");

  const float seconds = row < kFirstHighRow ? kLowFlightSeconds : kHighFlightSeconds;
  // Turn and flight share delay, length and ease, so they end together, about 0.42 + 0.5 = 0.92 s
  // after the start from a low row. The angle runs from the offset start, less the bird's own
  // heading.
  Tween(*bird)
      .Rotate(AngleOf(hit.to - start) - kFlyBy.heading, seconds)
      .Delay(kTakeOffDelay)
      .Ease(Ease::InSine);
  Tween(*bird)
      .Move(hit.to, seconds)
      .Delay(kTakeOffDelay)
      .Ease(Ease::InSine)
      .OnComplete([this, bird, hit] {
        bird->Require<Skeleton>().Play("Bird_Hit_Run");
        gsc.obstacles.flights.LandAndFlyOn(*bird, hit, Pool().GetKamikazeBirdExplosionFor(),
                                           kFlyBy);
      });
}

}  // namespace mv::BasicMatch3
