/*
 * Lays out the walk with its slots, stands the rats in them, and then answers for the rats by zone
 * or as a group. The slots and layers made on creation must exist before the rats, and the rats
 * before their death handler is set. Lookups by zone search the list of created rats, and
 * questions or animations for the whole group run over that same list. Attacks chain themselves
 * through a timer, each one starting the wait for the next.
 */
#include "hud/hud_platform_bar.h"

#include <algorithm>

#include "backend/analytics/brontel_event_manager.h"
#include "battle/rats/rat_attacks.h"
#include "battle/rats/rat_prefab.h"
#include "engine/ui/builders.h"
#include "hud/hud_layout.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kAttackGapSeconds = 0.3f;
/// From a rat's feet.
constexpr std::array<Vec2, 3> kCloudPlaces{{{-60, 300}, {0, 330}, {60, 300}}};
/// Seen only on a wide screen.
constexpr float kLanternX = 625;

}  // namespace

void HudPlatformBar::OnCreate() {
  wood_ = GetNode().AddChild("Wood");
  AddImage(*wood_, "Walk", "hud/platform", {.position = {0, -26}});
  for (float side : {-1.f, 1.f}) {
    AddImage(*wood_, "Lantern", "hud/lantern", {.position = {side * kLanternX, 60}})
        .GetNode()
        .SetLocalScale({-side, 1});
  }
  // The layers are siblings added after the wood, and the slots all begin in the first of them.
  for (Ref<Node>& layer : zoneLayers_) layer = GetNode().AddChild("ZoneLayer");
  for (int i = 0; i < kRatCount; ++i) {
    // Centres the slots on the walk: with four zones of 248 pixels, they stand at -372, -124, 124
    // and 372.
    const float x = (i - (kRatCount - 1) / 2.f) * HudLayout::kZoneWidth;
    zones[i] = zoneLayers_[0]->AddChild("Zone" + std::to_string(i + 1), {x, 0});
  }
}

// A zone counts from 1, and `at` throws for one that has no slot.
void HudPlatformBar::CreateRats(std::vector<RatData>& rats) {
  for (RatData& data : rats) {
    auto& rat = zones.at(data.zone - 1)->AddChild("Rat").Add<RatPrefab>(gsc, data);
    // The layers run against the zones: of the five, zone 1 gets the last, index 4, and zone 4
    // gets index 1. Index 0 stays the shared one.
    rat.ratLayer = zoneLayers_[kRatCount + 1 - data.zone];
    rat.defaultLayer = zoneLayers_[0];
    createdRats_.push_back(rat);
  }
}

// Reaches only the rats that exist by now, so it must follow `CreateRats`. Each rat gets its own
// copy of the handler.
void HudPlatformBar::SetDelegateMethodToHandleDead(
    const Referable& owner, std::function<void(RatPrefab&, const RatData&)> handler) {
  for (auto& rat : createdRats_) rat->HandleDead.Set(owner, handler);
}

RatPrefab* HudPlatformBar::GetRatViewByZone(int zone) const {
  for (auto& rat : createdRats_) {
    if (rat->GetZoneId() == zone) return rat.Get();
  }
  return nullptr;
}

const RatData* HudPlatformBar::GetRatByZone(int zone) const {
  const RatPrefab* rat = GetRatViewByZone(zone);
  return rat ? &rat->Data() : nullptr;
}

Node* HudPlatformBar::GetRatObjectByZone(int zone) const {
  const RatPrefab* rat = GetRatViewByZone(zone);
  return rat ? &rat->GetNode() : nullptr;
}

// Needs a rat in the zone, since the height is the rat's own. The two methods below go by the slot
// alone.
Vec2 HudPlatformBar::GetPositionByZone(int zone) const {
  return zones.at(zone - 1)->LocalToWorld({0, Ref(GetRatViewByZone(zone))->GetYSize()});
}

Vec2 HudPlatformBar::GetBottomPositionByZone(int zone) const {
  return zones.at(zone - 1)->Position();
}

std::array<Vec2, 3> HudPlatformBar::GetPositionListForCloudsByZone(int zone) const {
  std::array<Vec2, 3> places = kCloudPlaces;
  for (Vec2& place : places) place = zones.at(zone - 1)->LocalToWorld(place);
  return places;
}

bool HudPlatformBar::DamageRat(int zone, RatDamageType type) {
  RatPrefab* target = GetRatViewByZone(zone);
  const bool isEffective = target && target->Damage(type);
  int remainingHealth = 0;
  // Summed after the hit, over all the rats, so the event carries the new total. It is sent even
  // if the zone had no rat or the hit did not get through.
  for (auto& rat : createdRats_) remainingHealth += rat->Data().health;
  BrontelEventManager::Instance().RemainingRatHp(remainingHealth);
  return isEffective;
}

// Also true while no rats have been created.
bool HudPlatformBar::AllRatsDead() const {
  return std::ranges::none_of(createdRats_, [](auto& rat) { return rat->Data().IsAlive(); });
}

void HudPlatformBar::OnPlayerMoved() {
  for (auto& rat : createdRats_) rat->OnPlayerMoved();
}

bool HudPlatformBar::HasAnyRatWillAttack() const {
  return std::ranges::any_of(createdRats_,
                             [](auto& rat) { return rat->GetCurrentCoolDown(true) == 0; });
}

bool HudPlatformBar::HasAnyRatTakenObstacle() const {
  return std::ranges::any_of(createdRats_, [](auto& rat) {
    const int coolDown = rat->GetCurrentCoolDown(false);
    return coolDown == 1 || (coolDown == 0 && rat->IsGuard());
  });
}

bool HudPlatformBar::HasAnyRatWillMakeMove() const {
  return HasAnyRatWillAttack() || HasAnyRatTakenObstacle();
}

// `index` is a place in `createdRats_`, not a zone. The board is asked again before each attack,
// so the chain ends once no target is left.
void HudPlatformBar::TryRatsAttack(int index) {
  if (!gsc.rats.HasAvaliableTileForRatAttack()) return;
  for (; index < std::ssize(createdRats_); ++index) {
    // Rats that are not due are skipped without a wait. If those at 0 and 2 are due, 0 attacks,
    // and 0.3 seconds later the search resumes at 1 and goes straight on to 2.
    if (createdRats_[index]->GetCurrentCoolDown(true) != 0) continue;
    createdRats_[index]->DoAttack();
    if (index + 1 < kRatCount)
      After(kAttackGapSeconds, [this, index] { TryRatsAttack(index + 1); });
    return;
  }
}

void HudPlatformBar::PlaySpecialRatAnimation() {
  for (auto& rat : createdRats_) rat->PlaySpecialRatAnimation();
}

void HudPlatformBar::PlayOutOfMovesRatAnimation() {
  for (auto& rat : createdRats_) rat->PlayOutOfMovesAnimation();
}

void HudPlatformBar::PlayIdleRatAnimation() {
  for (auto& rat : createdRats_) rat->PlayIdleAnimation(false);
}

void HudPlatformBar::ChangeShadowColors(Color color) {
  for (auto& rat : createdRats_) rat->ChangeShadowColor(color);
}

void HudPlatformBar::SetWoodColor(Color color) {
  // The rats hang under the zone layers, not under `wood_`, so this search does not meet them.
  for (Image* image : wood_->GetAllInChildren<Image>()) image->color = color;
}

}  // namespace mv::BasicMatch3
