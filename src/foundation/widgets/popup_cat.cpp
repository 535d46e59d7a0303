#include "foundation/widgets/popup_cat.h"

#include <algorithm>
#include <array>

#include "engine/anim/skeleton.h"
#include "foundation/records/card.h"

namespace mv {
namespace {

struct SadHero {
  CatType cat;
  float scale;
};

// The heroes share one figure, so what tells their heights apart is what they wear on top: each
// fills the room between the popup's ribbon and the rats' health bars, hat or ears included.
constexpr std::array kSadHeroes{
    SadHero{CatType::EuropeanShortHair, 0.78f},
    SadHero{CatType::ScottishFold, 0.74f},
    SadHero{CatType::Siamese, 0.8f},
    SadHero{CatType::Sphynx, 0.78f},
    SadHero{CatType::ExoticShorthair, 0.72f},
    SadHero{CatType::GrumpyCat, 0.82f},
    SadHero{CatType::NorwegianForest, 0.74f},
    SadHero{CatType::AsianLeopardCat, 0.75f},
    SadHero{CatType::VanCat, 0.75f},
};
constexpr float kRise = 200;
constexpr float kSidestep = 300;
constexpr float kSidestepSeconds = 0.5f;

}  // namespace

float SadHeroScale(CatType cat) {
  const auto found = std::ranges::find(kSadHeroes, cat, &SadHero::cat);
  return found == kSadHeroes.end() ? kSadHeroes.front().scale : found->scale;
}

void PopupCat::OnCreate() {
  rest_ = GetNode().LocalPosition();
  GetNode().SetActive(false);
  auto& figure = GetNode().Add<Skeleton>(character_, Units::Pixels);
  if (figure.HasClip(SadClip())) figure_ = figure;
}

const char* PopupCat::SadClip() const { return reacts_ ? "oom_idle_sad" : "sad +5 move"; }

void PopupCat::Rise() {
  if (!figure_) return;
  StopMoving();
  figure_->Clear();
  figure_->Play(SadClip(), Loop::Yes);
  figure_->timeScale = 0;

  Node& cat = GetNode();
  cat.SetLocalPosition(rest_ - Vec2{0, kRise});
  cat.SetLocalScale(0);
  cat.SetActive(true);
  Tween(cat).MoveLocalY(rest_.y, kMoveSeconds).Ease(Ease::OutBack);
  Tween(cat).Scale(scale_, kMoveSeconds).Ease(Ease::OutBack).OnComplete([this] {
    figure_->timeScale = 1;
  });
}

void PopupCat::Sink() {
  StopMoving();
  Tween(GetNode()).MoveLocalY(rest_.y - kRise, kMoveSeconds).Ease(Ease::InBack);
  Tween(GetNode()).Scale(0, kMoveSeconds).Ease(Ease::InBack).OnComplete([this] {
    GetNode().SetActive(false);
  });
}

float PopupCat::PlayCatHappy() {
  constexpr std::string_view kCheer = "oom_continue_happiness";
  if (!figure_ || !figure_->IsRunning() || !reacts_) {
    Sink();
    return 0;
  }
  pending_.Kill();
  figure_->Play(kCheer);
  const float seconds = figure_->ClipLength(kCheer);
  pending_ = After(seconds, [this] { Sink(); });
  return seconds;
}

TweenSequence PopupCat::PlayCatCancelAnimation() {
  // It may be asked before it has come up.
  if (!GetNode().IsActiveSelf()) Rise();
  Tween(GetNode()).MoveLocalX(rest_.x + kSidestep, kSidestepSeconds).Ease(Ease::InSine);
  pending_.Kill();
  pending_ = After(kSidestepSeconds, [this] {
    if (!figure_ || !reacts_) return;
    figure_->Play("oom_cancel_disappointment_entry");
    figure_->Queue("oom_cancel_disappointment_idle", Loop::Yes);
  });
  return Sequence().AppendInterval(kSidestepSeconds);
}

void PopupCat::StopMoving() {
  pending_.Kill();
  KillTweensOf(GetNode());
}

}  // namespace mv
