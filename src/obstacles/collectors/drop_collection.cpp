/*
 * Puts the three kinds of collector behind one front. Blasted and merged tiles go to each kind in
 * a fixed order through one shared list, in which a taken drop's slot is emptied for those that
 * follow. Questions and attacks go straight to the kind concerned. One flag, which starts true and
 * is cleared for good by StopCollecting, makes the checks answer no and the actions do nothing.
 */
#include "obstacles/collectors/drop_collection.h"

#include "board/model/game_view_model.h"
#include "board_view/drop_view.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "obstacles/cannon/cannon_controller.h"
#include "obstacles/orangutan/orangutan_controller.h"
#include "obstacles/snow/snow_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {

DropCollection::DropCollection(GameSceneController& controller)
    : LevelPart(controller),
      orangutans_(std::make_unique<OrangutanController>(controller)),
      cannons_(std::make_unique<CannonController>(controller)),
      snow_(std::make_unique<SnowController>(controller)) {}

// Defined here because the header only declares the three controllers, and unique_ptr needs their
// full types to delete them.
DropCollection::~DropCollection() = default;

void DropCollection::Initialize() {
  orangutans_->Initialize();
  cannons_->Initialize();
  snow_->Initialize();
}

// The order decides who gets a drop that several kinds want: orangutans first, then cannons, then
// snow.
std::array<CollectorController*, 3> DropCollection::InOrderOfClaim() const {
  return {orangutans_.get(), cannons_.get(), snow_.get()};
}

void DropCollection::StopCollecting() { collecting_ = false; }

void DropCollection::CheckBlastedTiles(std::span<int> blastedTiles, float animDelay,
                                       bool /*forMatch*/) {
  if (!collecting_) return;
  // Each kind launches its flights before the next is asked. If orangutans take two of five drops,
  // cannons are offered the other three.
  for (CollectorController* kind : InOrderOfClaim())
    kind->CheckBlastedTiles(blastedTiles, animDelay);
}

void DropCollection::CheckMergedTiles(std::span<int> mergedTiles, int pivotTile) {
  if (!collecting_) return;
  for (CollectorController* kind : InOrderOfClaim()) kind->CheckMergedTiles(mergedTiles, pivotTile);
}

// Ivy on the tile keeps the drop from being taken or counted.
bool DropCollection::CheckOrangutanForDiscoDrop(DropView* drop, bool clearData) {
  if (!collecting_ || !drop || Model().HasIvy(drop->tileIndex)) return false;
  // Counted before the drop is offered, so the quest moves on even when no collector takes it.
  gsc.questManager->CollectDropsHero(drop->dropType, 1);
  // any_of stops at the first taker. It has to, because the drop's view is in the pool by then and
  // must not be offered again.
  return std::ranges::any_of(InOrderOfClaim(), [=](CollectorController* kind) {
    return kind->CheckDiscoDropCombo(*drop, clearData);
  });
}

// These three ask one kind alone and leave the order of claim aside, so more than one can be true
// for the same drop.
bool DropCollection::CanBeCollectableByOrangutan(const DropView* drop, bool checkResin) const {
  return collecting_ && orangutans_->CanBeCollectable(drop, checkResin);
}
bool DropCollection::CanBeCollectableByCannon(const DropView* drop, bool checkResin) const {
  return collecting_ && cannons_->CanBeCollectable(drop, checkResin);
}
bool DropCollection::CanBeCollectableBySnow(const DropView* drop, bool checkResin) const {
  return collecting_ && snow_->CanBeCollectable(drop, checkResin);
}

// False once collecting has stopped, even if an orangutan is still full, so nobody goes on waiting
// for a throw that will not come.
bool DropCollection::IsOrangutanWaitingForAttack() const {
  return collecting_ && orangutans_->IsWaitingForAttack();
}
void DropCollection::ThrowOrangutanPowerUps() {
  if (collecting_) orangutans_->TryToThrowWaitingPowerUps();
}
// The counters do not depend on the flag: they can be hidden and shown after collecting has
// stopped.
void DropCollection::HideOrangutanTexts() { orangutans_->HideTexts(); }
void DropCollection::TryToShowOrangutanTexts() { orangutans_->TryToShowTexts(); }

bool DropCollection::IsCannonWaitingForAttack() const {
  return collecting_ && cannons_->IsWaitingForAttack();
}
void DropCollection::FireCannons() {
  if (collecting_) cannons_->TryToThrowWaitingPowerUps();
}
void DropCollection::UpdateCannonTargetZones() {
  if (collecting_) cannons_->UpdateTargetZones();
}
void DropCollection::TryToDisableCannonByZone(int zone) {
  if (collecting_) cannons_->TryToDisableCannonByZone(zone);
}

bool DropCollection::IsSnowWaitingForRemove() const {
  return collecting_ && snow_->IsWaitingForRemove();
}
bool DropCollection::IsSnowWaitingForRemoveEndGame() const {
  return collecting_ && snow_->IsWaitingForRemoveEndGame();
}
void DropCollection::TryToRemoveSnow() {
  if (collecting_) snow_->TryToRemove();
}

}  // namespace mv::BasicMatch3
