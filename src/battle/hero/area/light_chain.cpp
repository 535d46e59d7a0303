/*
 * Sends a light from the hero's panel along a list of tiles and then strikes all of them together.
 * `PlayAsianLeopardAttack` stores the chain in `links_` and schedules everything up front: the
 * jumps, the blast and the unlocking. Each arrival pops the drop it reaches and marks the next
 * one, so the marks run one tile ahead of the light. `Blast` then clears the marks and sends each
 * drop still in place through `Strike`, which either destroys it or lets its cover take the hit.
 */
#include "battle/hero/area/light_chain.h"

#include "board/model/game_view_model.h"
#include "board_view/animations/animation_parameters.h"
#include "board_view/animations/board_animation_controller.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/audio/sound_manager.h"
#include "engine/effects/ribbon.h"
#include "hud/hud_controller.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "obstacles/collectors/drop_collection.h"
#include "obstacles/obstacle_hits.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"
#include "play/moves/blasts.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr char kReason[] = "asian disco explosion";
constexpr char kHumSound[] = "asian";

/// From the middle of the hero's panel.
constexpr Vec2 kLightStart{-0.4f, -1};
constexpr float kFirstJumpSeconds = 0.1f;
constexpr float kJumpSeconds = 0.072f;
// From the start of one jump to the next; the light moves for 0.072 seconds of it and rests on the
// tile for the other 0.078.
constexpr float kJumpPeriod = 0.15f;
constexpr float kSuspenseSeconds = 0.5f;
constexpr float kAftermathSeconds = 0.2f;
constexpr float kCallerTail = 0.3f;

constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.06f;
constexpr float kVanishScale = 2;
constexpr float kVanishSeconds = 0.12f;
constexpr float kBurstDelay = 0.04f;
constexpr float kBurstSeconds = 0.7f;

// The mark's particles are drawn one step below the lifted drop and the burst one step above it;
// the light and its trail go over them all.
constexpr Sorting kMarkedSorting{Layer::HUD, 3};
constexpr int kLightOrder = 12;
constexpr float kTrailSeconds = 0.34f;
constexpr float kTrailWidth = 0.9f;

void BuildMark(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::HUD, kMarkedSorting.order - 1);
}

void BuildBurst(Node& effect, std::string_view name) {
  AddParticles(effect, name, Layer::HUD, kMarkedSorting.order + 1);
}

constexpr EffectTemplate kTemplates[] = {{"heroes/asian_selected", BuildMark},
                                         {"heroes/asian_explosion", BuildBurst}};

}  // namespace

LightChain::LightChain(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

// Needs at least one tile. `links_` and `marks_` hold a single chain, so one attack must have had
// its blast before the next begins.
float LightChain::PlayAsianLeopardAttack(const TileViews& tileViews) {
  Animations().LockTiles(tileViews);
  gsc.locks.IncreaseAnimationCounter(kReason);
  links_.clear();
  for (const Ref<TileView>& view : tileViews) {
    // The drop is null on a bare tile; the light still stops there, but the blast passes it over.
    links_.push_back({view->tileIndex, Board().GetDropViewByTileIndex(view->tileIndex)});
  }
  const int count = std::ssize(links_);

  SwitchOnLight();
  Mark(0);
  JumpTo(0, kFirstJumpSeconds).OnStart([] { Sounds().Play(kHumSound); });
  // The second jump starts at 0.15 seconds, after the first has landed at 0.1.
  for (int link = 1; link < count; ++link) JumpTo(link, kJumpSeconds).Delay(link * kJumpPeriod);

  // With five tiles this is 0.072 + 0.75 + 0.1 + 0.5 = 1.422 seconds. The last jump lands at
  // 0.672, so the whole chain shakes for 0.75 seconds before the blast. The tiles come free at
  // 1.622 and the caller goes on at 1.722.
  const float blastTime = kJumpSeconds + kJumpPeriod * count + kFirstJumpSeconds + kSuspenseSeconds;
  After(blastTime, [this] { Blast(); });
  After(blastTime + kAftermathSeconds, [=, this] {
    gsc.locks.DecreaseAnimationCounter(kReason);
    Animations().UnlockTiles(tileViews);
  });
  return blastTime + kCallerTail;
}

void LightChain::SwitchOnLight() {
  // Made for the first attack and kept; later ones show the same two nodes again.
  if (!asianMovingLight_) {
    asianMovingLight_ = Animations().GetNode().AddChild("AsianMovingLight");
    AddParticles(*asianMovingLight_, "heroes/asian_light", Layer::HUD, kLightOrder);
    asianElectricTrail_ = Animations().GetNode().AddChild("AsianElectricTrail");
    Trail& trail = asianElectricTrail_->Add<Trail>(kTrailSeconds, kTrailWidth, "attacks/lightning");
    trail.sorting = {Layer::HUD, kLightOrder - 1};
    trail.tailWidth = kTrailWidth / 2;
  }
  const Vec2 start = Hud().topBar->heroPanel->GetNode().Position() + kLightStart;
  // Both were left where the last chain ended, so they are moved before they are shown.
  for (const Ref<Node>& node : {asianMovingLight_, asianElectricTrail_}) {
    node->SetPosition(start);
    node->SetActive(true);
  }
}

// The trail is a node of its own that copies the light's position as it moves. So it can stay up
// until the blast, although the light goes out at the last tile.
TweenHandle LightChain::JumpTo(int link, float seconds) {
  return Tween(*asianMovingLight_)
      .Move(CenterOf(links_[link].tile), seconds)
      .Ease(Ease::Linear)
      .OnUpdate([this] { asianElectricTrail_->SetPosition(asianMovingLight_->Position()); })
      .OnComplete([this, link] { Arrive(link); });
}

void LightChain::Mark(int link) {
  const int tile = links_[link].tile;
  DropView* drop = Board().GetDropViewByTileIndex(tile);
  if (!drop) return;
  // A drop under ivy is marked and shaken too, but keeps its own sorting.
  if (!Model().HasIvy(tile)) drop->sortGroup->sorting = kMarkedSorting;
  marks_.emplace_back(Pool().GetAsianSelectedDropParticle())->SetPosition(CenterOf(tile));

  const DiscoballExplosionParams& params = Animations().parameters.discoExplosion;
  // Shakes without end; `Strike` is what stops it.
  Tween(drop->GetNode())
      .Rotate(params.dropShakeAmount, params.dropShakeDuration)
      .Loops(kForever, LoopType::Yoyo);
}

void LightChain::Arrive(int link) {
  if (DropView* drop = Board().GetDropViewByTileIndex(links_[link].tile)) {
    Tween(drop->GetNode()).Scale(kPopScale, kPopSeconds);
  }
  if (link + 1 < std::ssize(links_)) return Mark(link + 1);
  asianMovingLight_->SetActive(false);
}

void LightChain::Blast() {
  // Empties the list as it walks it, so the next chain starts without old marks.
  for (const Ref<Node>& mark : std::exchange(marks_, {})) Pool().DeactivateAnimationObject(mark);
  asianElectricTrail_->SetActive(false);
  Sounds().Stop(kHumSound);
  Sounds().Play("disco_ball_end");

  for (const auto& [tile, drop] : links_) {
    // A view that has left its tile meanwhile may be serving another one by now.
    if (drop && drop == Board().GetDropViewByTileIndex(tile)) Strike(tile, *drop);
  }
}

void LightChain::Strike(int tile, DropView& drop) {
  Node& node = drop.GetNode();
  // Must come first: the endless shake would otherwise go on turning the drop after its rotation
  // is set back.
  KillTweensOf(node);
  if (!gsc.blasts.IsCovered(tile)) return Destroy(tile, drop);

  // A covered drop survives, so what the mark and the pop did to it is undone: its scale, its turn
  // and its place in the drawing order. Then its resin takes the hit or, without resin, the ivy.
  node.SetLocalScale(1);
  node.SetLocalRotation(0);
  drop.sortGroup->sorting = {Layer::Drops, tile};
  if (drop.hasResin) return gsc.obstacles.CheckResin(&drop);
  gsc.obstacles.CheckIvy(tile);
}

// Hits the grass below and the obstacles around first, and tells the neighbours the type of the
// drop that broke.
void LightChain::Destroy(int tile, DropView& drop) {
  gsc.obstacles.CheckGrasses(tile);
  for (const int neighbour : Model().GetNearObstacles(tile)) {
    gsc.blasts.HitNeighbour(neighbour, drop.dropType, /*lockBasketTiles=*/true);
  }
  // When this returns true, the clearing, the fade and the burst are all left out.
  if (gsc.collectors.CheckOrangutanForDiscoDrop(&drop, /*clearData=*/true)) return;

  // The rules see an empty cell at once; the view swells to twice its size and fades for 0.12
  // seconds before the pool gets it.
  gsc.blasts.ClearCell(tile);
  drop.DoFade(kVanishSeconds, 0);
  Tween(drop.GetNode()).Scale(kVanishScale, kVanishSeconds);
  After(kVanishSeconds, [this, view = Ref(drop)] { gsc.blasts.SendToPool(view.Get()); });
  // Starts while the drop is still fading, and keeps the tile, not the drop, as its place.
  After(kBurstDelay, [this, tile] {
    PlayEffect(Pool().GetAsianDropExplosionPrefab(), CenterOf(tile), kBurstSeconds);
  });
}

}  // namespace mv::BasicMatch3
