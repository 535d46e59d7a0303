// An orangutan's throw, from the wind-up until it collects again.
#include "backend/analytics/brontel_event_manager.h"
#include "battle/hero/hero_attacks.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/collectors/collector_parts.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/orangutan/orangutan_prefab.h"
#include "obstacles/orangutan/power_up_bag.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/moves/blasts.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

// From the start of the throw.
constexpr float kWindUpAt = 0.1f;
constexpr float kReleaseAt = 0.4f;
constexpr float kLightsOutAt = 0.78f;
// The refill does not wait for the flights. The first power-up lands at 0.4 + 0.4 = 0.8 s, but the
// fourth lands at 0.4 + 0.3 + 0.4 = 1.1 s, when the counter is already changing.
constexpr float kRefillAt = 0.9f;

constexpr float kThrowInterval = 0.1f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kSwapDelay = 0.01f;
constexpr float kAftermathSeconds = 1;
constexpr float kCounterFadeSeconds = 0.2f;
constexpr float kCountUpSeconds = 0.5f;

/// Where its hands meet over its head, from its node.
constexpr Vec2 kHands{0.144f, 4.1f};

// Any kind without a case of its own gets the single picture, so a new kind stays unnoticed here
// until it is given one.
std::string_view PictureOf(DropType powerUp) {
  switch (powerUp) {
    case DropType::DoubleFireworkHorizontal:
      return "power_ups/double_horizontal";
    case DropType::DoubleFireworkVertical:
      return "power_ups/double_vertical";
    case DropType::TripleFirework:
      return "power_ups/triple";
    case DropType::DiscoBall:
      return "power_ups/disco_ball";
    default:
      return "power_ups/single";
  }
}

}  // namespace

// Sets four timers at once, all counted from this call, so a changed time does not move the
// others. The state and the lock last until the final callback of RefillCounter, at 0.9 + 0.2 +
// 0.5 = 1.6 s.
void OrangutanPrefab::ThrowPowerUps() {
  orangutanState = OrangutanState::Throwing;
  isLocked = true;
  After(kWindUpAt, [this] {
    orangutan_->Play("throwing");
    lightsRay_->SetActive(true);
    Sounds().Play("orangutan_throwing_light");
  });
  After(kReleaseAt, [this] { ThrowAll(); });
  After(kLightsOutAt, [this] {
    lightsRay_->SetActive(false);
    lightsParticles_->SetActive(false);
  });
  After(kRefillAt, [this] { RefillCounter(); });
}

// Picks all targets in one go and staggers only the flights. Throw locks its tile and changes the
// model at once, so each later target is chosen with the earlier ones already booked.
void OrangutanPrefab::ThrowAll() {
  for (int thrown = 0; const DropType kind : GetPowerUpList2(data_)) {
    const int tile = ChooseTarget(kind, thrown == 0);
    // A negative tile means that no target was found, and ends the whole throw. As this comes
    // first, only power-ups that really fly are reported and counted for the quest.
    if (tile < 0) return;
    BrontelEventManager::Instance().EventPowerUpCreated(PowerUpSource::orangutan, kind);
    gsc_->questManager->OrangutanRewardsSolo(1);
    // The first leaves without delay, the third after 0.2 s.
    Throw(kind, tile, kThrowInterval * thrown++);
  }
}

// The kind matters for the first power-up only. The others take whatever tile is available.
int OrangutanPrefab::ChooseTarget(DropType kind, bool isFirst) const {
  HeroTargets& targets = gsc_->hero.targets;
  if (!isFirst) return targets.GetAvailableTileForOrangutanAttack();
  return kind == DropType::DiscoBall
             ? targets.GetNearToPowerUpTileIndex(false, false, RatType::Type1)
             : targets.GetOrangutanAttackTileIndexByPowerUpType(kind);
}

// The model holds the power-up from now on, while the view follows in Land. The tile stays locked
// in between, until the power-up has grown.
void OrangutanPrefab::Throw(DropType kind, int tile, float delay) {
  BoardView& board = *gsc_->boardView;
  gsc_->tileLocks.LockTile(tile);
  // Fetched before the next line, after which the board no longer finds this view by its tile. The
  // callback keeps it for Land, which disposes of it.
  const Ref<DropView> oldDrop = board.GetDropViewByTileIndex(tile);
  board.UnregisterDropViewReferenceForTileIndex(tile);
  board.Model().tiles[tile].dropData = {kind, kNoDropLevel};

  Node& trail = CreateTrail(kind);
  Node& picture = trail.Child(0);
  // Grows from 0.5 to 1.3 in the first 0.2 s, and shrinks to 0.8 in the second, close to the 0.7
  // at which Land starts the real drop.
  Tween(picture).Scale(1.3f, kFlightSeconds / 2).Delay(delay);
  Tween(picture).Scale(0.8f, kFlightSeconds / 2).Delay(delay + kFlightSeconds / 2);
  Tween(picture).Spin(-360, kFlightSeconds).Delay(delay);
  Tween(trail)
      .Move(board.GetDropPositionByTileIndex(tile), kFlightSeconds)
      .Delay(delay)
      .OnComplete([this, kind, tile, oldDrop, trail = Ref(trail)] {
        Land(kind, tile, oldDrop);
        trail->Child(0).SetActive(false);
        StopEffects(*trail);
        // The wake's last particles get a second to fade before their node goes.
        After(kAftermathSeconds, [trail] { trail->Destroy(); });
      });
}

Node& OrangutanPrefab::CreateTrail(DropType kind) {
  Node& trail = GetNode().AddChild("Trail", kHands);
  // The particles go on the trail itself, so that the picture is its first child, which Throw
  // reaches as Child(0).
  AddParticles(trail, "collectors/wake:gold", Layer::HUD, 2);
  Node& picture = trail.AddChild("PowerUp");
  picture.SetLocalScale(0.5f);
  picture.Add<Sprite>(PictureOf(kind)).sorting = {Layer::HUD, 3};
  return trail;
}

// Registers the new view at once but keeps it hidden for 0.01 s. Then it appears in the same
// callback that removes the old drop, so the tile does not show both.
void OrangutanPrefab::Land(DropType kind, int tile, Ref<DropView> oldDrop) {
  BoardView& board = *gsc_->boardView;
  const Ref<DropView> powerUp = board.CreateDropViewByDropType(kind, tile, true, kNoDropLevel);
  board.RegisterDropViewForTileIndex(tile, powerUp.Get());
  powerUp->ShowIdleState();
  Node& node = powerUp->GetNode();
  node.SetLocalScale(0.7f);
  node.SetActive(false);
  constexpr float kGrowSeconds = 0.15f;
  Tween(node).Scale(1, kGrowSeconds).Delay(kSwapDelay).Ease(Ease::OutBack);
  // Not the tween's own callback: a blast may take the power-up, and its tweens, before then.
  After(kSwapDelay + kGrowSeconds, [this, tile] { gsc_->tileLocks.UnlockTile(tile); });

  After(kSwapDelay, [this, powerUp, oldDrop] {
    // The power-up may have been used up and returned in the meantime, and must not be shown then.
    if (powerUp->IsInUse()) powerUp->GetNode().SetActive(true);
    // The collectors get the old drop first. It goes to the pool here only if they don't take it.
    if (!gsc_->collectors.CheckOrangutanForDiscoDrop(oldDrop.Get(), /*clearData=*/false)) {
      gsc_->blasts.SendToPool(oldDrop.Get());
    }
  });
  PlayPassingEffect(GetNode(), "orangutan/placing", node.Position(), kAftermathSeconds);
  Sounds().Play("orangutan_placing");
}

// Swaps the check mark for the number, then runs the visible count back to 0, from which
// DisplayRemaining redraws the number at each step.
void OrangutanPrefab::RefillCounter() {
  EndRound();
  // An older tween on the check mark would pull against the one that shrinks it.
  KillTweensOf(*checkMark_);
  Tween(*checkMark_).Scale(0, kCounterFadeSeconds).OnComplete([this] {
    checkMark_->SetActive(false);
  });
  Tween(*targetCountText).Fade(1, kCounterFadeSeconds);
  TweenValue(visibleCollectedCount, 0, kCountUpSeconds,
             [this](float count) {
               // The cast cuts off the fraction, so 2.7 shows as 2 and the number moves in whole
               // steps.
               visibleCollectedCount = static_cast<int>(count);
               DisplayRemaining();
             })
      .Delay(kCounterFadeSeconds)
      .OnComplete([this] {
        // The real count is cleared only now that the visible one has reached 0, so the two agree
        // when collecting opens again.
        orangutanState = OrangutanState::Idle;
        ShowIdle();
        collectedCount = 0;
        canCollect = true;
        isLocked = false;
      });
}

}  // namespace mv::BasicMatch3
