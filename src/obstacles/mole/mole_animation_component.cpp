#include "obstacles/mole/mole_animation_component.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "obstacles/rat_flights.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBeginSeconds = 0.15f;
constexpr float kWindUpSeconds = 0.3f;
constexpr float kFollowThroughSeconds = 0.85f;
constexpr float kEndSeconds = 0.11666667f;

// From the rat's feet. The mole stands aside, to swing its mallet.
constexpr Vec2 kFigureOffset{0.6f, 0.55f};
constexpr Vec2 kBlowOffset{0, 0.9f};
constexpr float kFigureScale = 1.2f;

}  // namespace

void MoleAnimationComponent::Build(Node& effect, std::string_view /*name*/) {
  Skeleton& figure = effect.AddChild("Mole", kFigureOffset).Add<Skeleton>("creatures/mole");
  figure.sorting = RatFlights::kFlyerSorting;
  figure.mixTime = 0;
  figure.GetNode().SetLocalScale(kFigureScale);
  effect.Add<MoleAnimationComponent>().figure_ = figure;
}

void MoleAnimationComponent::AddHit(Callback hit) {
  callbacks_.push_back(std::move(hit));
  if (!std::exchange(isVisiting_, true)) Run(Visit());
}

void MoleAnimationComponent::OnDisable() {
  // A level that is left takes its effects back in mid-play.
  StopRoutines();
  callbacks_.clear();
  isVisiting_ = false;
}

Routine MoleAnimationComponent::Visit() {
  // A hit that comes while it is leaving brings it up again.
  while (!callbacks_.empty()) {
    figure_->Play("Begin");
    while (!callbacks_.empty()) co_await Strike();
    figure_->Play("End");
    co_await Seconds(kEndSeconds);
  }
  Pool().DeactivateAnimationObject(GetNode());
}

Routine MoleAnimationComponent::Strike() {
  co_await Seconds(kBeginSeconds);
  figure_->Play("Attack");
  co_await Seconds(kWindUpSeconds);

  const Callback hit = std::move(callbacks_.front());
  callbacks_.pop_front();
  hit();
  Sounds().Play("mole_hitting_rat");
  const Ref<Node> explosion = Pool().GetFireworkExplosionFor();
  explosion->SetPosition(GetNode().Position() + kBlowOffset);
  co_await Seconds(kFollowThroughSeconds);
  Pool().DeactivateAnimationObject(explosion);
}

}  // namespace mv::BasicMatch3
