/*
 * Looks up a hero's holder, figure and scale in a table, and moves the hero by tweens: up from
 * behind the popup, down again, or aside. Creation records the rest position and hides the node,
 * and later moves are measured from that position. One timer handle, pending_, carries the delayed
 * step of a cheer or a sidestep, so a new move kills the old step first.
 */
#include "foundation/widgets/popup_cat.h"

#include <algorithm>
#include <array>

#include "engine/anim/skeleton.h"
#include "foundation/records/card.h"

namespace mv {
namespace {

struct SadHero {
  CatType cat;
  std::string_view holder;
  /// Names the figure in content/characters/cats/sad.
  std::string_view bundleKey;
  /// The holder's scale when the out-of-moves popup shows it.
  float outOfMovesScale;
  /// The quit confirmation's.
  float scaleVal;
};

// The popups show some heroes at scales that differ from hero to hero and from popup to popup.
// Each sad figure is drawn at the size that lets it stand well at both of its own.
constexpr std::array kSadHeroes{
    SadHero{CatType::EuropeanShortHair, "catEuropeanShortHair", "EuropeanShortHairSad", 0.9f, 0.9f},
    SadHero{CatType::ScottishFold, "catScottishFold", "ScottishFoldSad", 0.45f, 0.45f},
    SadHero{CatType::Siamese, "catSiamese", "SiameseSad", 1, 1.3f},
    SadHero{CatType::Sphynx, "catSphynx", "SphynxSad", 0.9f, 0.9f},
    SadHero{CatType::ExoticShorthair, "catExotic", "ExoticSad", 1, 1},
    SadHero{CatType::GrumpyCat, "catGrumpy", "GrumpySad", 1, 1},
    SadHero{CatType::NorwegianForest, "catNorwegian", "NorwegianSad", 1, 1},
    SadHero{CatType::AsianLeopardCat, "catAsian", "AsianSad", 1, 1.4f},
    SadHero{CatType::VanCat, "catVan", "VanSad", 1, 0.9f},
};
constexpr float kRise = 200;
constexpr float kSidestep = 300;
constexpr float kSidestepSeconds = 0.5f;

}  // namespace

// For Siamese this gives the holder catSiamese and the character cats/sad/SiameseSad, at scale 1
// for OutOfMoves and 1.3 for LevelQuit. `name` views a literal in the table, so it outlives the
// call.
SadHeroHolder SadHeroHolderOf(SadHeroPopup popup, CatType cat) {
  const auto found = std::ranges::find(kSadHeroes, cat, &SadHero::cat);
  const SadHero& hero = found == kSadHeroes.end() ? kSadHeroes.front() : *found;
  return {.name = hero.holder,
          .character = "cats/sad/" + std::string(hero.bundleKey),
          .scale = popup == SadHeroPopup::OutOfMoves ? hero.outOfMovesScale : hero.scaleVal};
}

void PopupCat::OnCreate() {
  rest_ = GetNode().LocalPosition();
  GetNode().SetActive(false);
  auto& figure = GetNode().Add<Skeleton>(character_, Units::Pixels);
  // Without the sad clip figure_ stays empty, and Rise then returns at once and leaves the node
  // hidden.
  if (figure.HasClip(SadClip())) figure_ = figure;
}

const char* PopupCat::SadClip() const { return reacts_ ? "oom_idle_sad" : "sad +5 move"; }

void PopupCat::Rise() {
  if (!figure_) return;
  StopMoving();
  figure_->Clear();
  figure_->Play(SadClip(), Loop::Yes);
  // Holds the figure still until the scale tween ends and sets the speed back to 1.
  figure_->timeScale = 0;

  Node& cat = GetNode();
  // Setting both coordinates also undoes an earlier sidestep, because the tween below brings back
  // y alone.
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
  // With no cheer to wait for, the hero sinks at once and the caller gets a length of 0.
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
  // Moves x alone, so it can run beside the y tween of a rise. It must follow Rise, which kills
  // the node's tweens.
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
