/*
 * Runs the shuffle as one timed show: it freezes the board, recolours the model if no move is
 * left, swaps the old drop views for new ones under a banner, and finishes in a single callback
 * three seconds later. That callback looks for a move again, and if there is none it plants a
 * firework, or spends all moves when no cell can take one. It then starts the attacks that were
 * waiting and thaws the board. The freeze and the thaw must stay paired, or gravity and input
 * would stay off.
 */
#include "play/board_shuffle.h"

#include "backend/analytics/brontel_event_manager.h"
#include "battle/health_manager.h"
#include "board/detection/shuffle_helper.h"
#include "board/rules/game_manager.h"
#include "board_view/animations/shuffle_animation.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text_effect.h"
#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "hud/hud_controller.h"
#include "hud/hud_layout.h"
#include "obstacles/collectors/drop_collection.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/hints.h"
#include "play/moves/blasts.h"
#include "play/turn_end.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

// The banner is gone by 2.1 + 0.25 = 2.35 seconds, well before this ends the show.
constexpr float kShuffleSeconds = 3;
/// Bridges the gap until an attack that follows the shuffle has taken locks of its own.
constexpr float kAttackHoldSeconds = 0.4f;

constexpr float kUnfurlSeconds = 0.35f;
constexpr float kFurlSeconds = 0.25f;
/// It makes way just before the new drops have grown.
constexpr float kFurlAt = 2.1f;

}  // namespace

Node& BoardShuffle::BuildBanner(Node& canvas) {
  Node& banner =
      AddRect(canvas, "ShuffleBanner", {Anchor::Bottom, HudLayout::kBoardCenter}).GetNode();
  // Stays off until ShowBanner switches it on.
  banner.SetActive(false);
  banner.Add<Canvas>(Sorting{Layer::HUD, 5});
  AddImage(banner, "Cloth", "board/shuffle_banner");
  Text& text =
      AddLocalizedLabel(banner, "ShuffleText", "Match3_Shuffle",
                        {.position = {0, 4}, .size = {660, 150}}, 112, TextStyles::kShinyTitle);
  text.GetNode().Add<TextEffect>(LetterMotion::PopIn).waveEverySeconds = 0.9f;
  return banner;
}

void BoardShuffle::ShuffleBoard() {
  gsc.hints.CancelHintShow();
  gsc.locks.DisableUpdating();
  // The model is dealt before ReplaceDropViews, which reads the new drop types from it.
  if (!gsc.hints.HasAnyHint()) ShuffleHelper::ShuffleBoard(Model(), Model().GetPatternFinder());
  isShuffling_ = true;
  ++successfullShuffleCount_;
  BrontelEventManager::Instance().EventShuffle();
  ShowBanner();
  ReplaceDropViews();

  After(kShuffleSeconds, [this] {
    // The order matters: OfferWayOut changes the board, so it runs only when there is no hint. The
    // flag is set anew by each shuffle, so a later good one clears it.
    hasFoundNoWayOut_ = !gsc.hints.HasAnyHint() && !OfferWayOut();
    if (hasFoundNoWayOut_) {
      Rules().SpendAllMoves();
      gsc.turnEnd.UpdateHUD();
    }
    // Runs before the thaw, so the attacks have taken their locks by the time the board updates
    // again.
    RunWaitingAttacks();
    gsc.shuffleText->SetActive(false);
    isShuffling_ = false;
    gsc.locks.EnableUpdating();
    gsc.hints.ScheduleShowingHint();
  });
}

void BoardShuffle::ShowBanner() {
  Node& banner = *gsc.shuffleText;
  banner.SetActive(true);
  // Starts with no width and 0.6 of its height, so it unrolls sideways.
  banner.SetLocalScale({0, 0.6f});
  Tween(banner).Scale(1, kUnfurlSeconds).Ease(Ease::OutBack);
  Tween(banner).Scale(0, kFurlSeconds).Delay(kFurlAt).Ease(Ease::InBack);
  banner.GetInChildren<TextEffect>()->Play();
  Sounds().Play("shuffle_disapointment");
}

void BoardShuffle::ReplaceDropViews() {
  const auto takeOld = [this](int tile) -> ShuffleViews::View {
    const Ref<DropView> drop = Board().GetDropViewByTileIndex(tile);
    if (!drop) return {};
    // A moving drop keeps AllAnimationsStopped false, so nobody takes the board for settled while
    // views are exchanged.
    drop->isMoving = true;
    // The tile must be free before the new view is registered for it. The old drop lives on until
    // the returned function hands it to the pool.
    Board().UnregisterDropViewReferenceForTileIndex(tile);
    return {&drop->GetNode(), [drop] { Pool().DeactivateDropView(drop.Get()); }};
  };
  const auto createNew = [this](int tile) -> ShuffleViews::View {
    const Ref<DropView> drop =
        Board().CreateDropViewByDropType(Model().StoredDropType(tile), tile, true, kNoDropLevel);
    if (!drop) return {};
    drop->ShowIdleState();
    drop->isMoving = true;
    Board().RegisterDropViewForTileIndex(tile, drop.Get());
    // The new drop counts as moving until the animation calls this.
    return {&drop->GetNode(), [drop] { drop->isMoving = false; }};
  };
  AnimateShuffledBoard(*this, Model(), {takeOld, createNew});
}

// The rats, leaves or cheese can choke a board until no colouring of it has a move, and it would
// shuffle for ever.
bool BoardShuffle::OfferWayOut() {
  const int tile = FindPlaceForWayOut();
  if (tile == kNoTile) return false;
  // An empty cell has no view, and then there is nothing to send away.
  if (DropView* drop = Board().GetDropViewByTileIndex(tile)) gsc.blasts.SendToPool(drop);
  DropView& firework =
      *Board().CreateDropViewByDropType(DropType::TripleFirework, tile, true, kNoDropLevel);
  firework.ShowIdleState();
  gsc.blasts.FillCell(tile, firework);
  // From() makes the tween start at 0 and end at the firework's present scale.
  Tween(firework.GetNode()).Scale(0, kUnfurlSeconds).From().Ease(Ease::OutBack);
  return true;
}

// The firework must be free to be tapped. A colour drop goes before an empty cell, and the top
// before the bottom, where its blast is likeliest to let new drops in.
int BoardShuffle::FindPlaceForWayOut() const {
  const GameViewModel& model = Model();
  int emptyCell = kNoTile;
  for (int position = kWindowTileCount - 1; position >= 0; --position) {
    const int tile = model.currentValidIndexList[position];
    if (!model.IsNormalTile(tile) || model.HasObstacle(tile) || model.HasSnow(tile) ||
        model.GetBlockObstacleType(tile) != ObstacleType::None) {
      continue;
    }
    const DropType type = model.StoredDropType(tile);
    // Returns at once, while an empty cell is merely remembered: a colour drop in the bottom row
    // beats an empty cell in the top row.
    if (IsColor(type)) return tile;
    if (type == DropType::None && emptyCell == kNoTile) emptyCell = tile;
  }
  return emptyCell;
}

bool BoardShuffle::IsBoardClosed() const {
  // An attack may have opened it since.
  return hasFoundNoWayOut_ && !gsc.hints.HasAnyHint() && FindPlaceForWayOut() == kNoTile;
}

// Unlike at the end of a turn, they all go at once.
void BoardShuffle::RunWaitingAttacks() {
  // This may take the focus, so the check comes after it. If the focus is taken, the waiting
  // attacks are not started here.
  gsc.turnEnd.TryToPlaySpecialRatAnimation();
  if (!gsc.turnEnd.IsFocusFree()) return;

  DropCollection& collectors = gsc.collectors;
  if (collectors.IsSnowWaitingForRemove()) {
    collectors.TryToRemoveSnow();
    // Each attack holds under a reason of its own, so several can overlap and each hold ends by
    // itself.
    gsc.locks.HoldFor(kAttackHoldSeconds, "snow after shuffle");
  }
  if (collectors.IsOrangutanWaitingForAttack()) {
    collectors.ThrowOrangutanPowerUps();
    gsc.locks.HoldFor(kAttackHoldSeconds, "orangutan after shuffle");
  }
  // With all rats dead the cannons stay silent and take no hold.
  if (collectors.IsCannonWaitingForAttack() && !gsc.hm.allRatsDead) {
    collectors.FireCannons();
    gsc.locks.HoldFor(kAttackHoldSeconds, "cannon after shuffle");
  }
  if (gsc.turnEnd.IsRatAttackPending()) {
    Hud().TryRatsAttack();
    gsc.locks.HoldFor(kAttackHoldSeconds, "rat attack after shuffle");
  }
}

}  // namespace mv::BasicMatch3
