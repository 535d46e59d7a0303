#include "hud/top_bar/hud_hero_panel.h"

#include "engine/anim/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "foundation/player/player_data_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kFeet{0, -166};
constexpr float kHeroScale = 0.55f;

}  // namespace

void HudHeroPanel::OnCreate() {
  // The hero's body ends at the ring, while ears and paws may reach over it.
  GetNode().Add<MaskScope>();
  Node& window = GetNode().AddChild("Window");
  window.SetLocalScale(kPixelsPerUnit);
  window.Add<SpriteMask>("hud/hero_window");

  Node& figure = GetNode().AddChild("Figure", kFeet);
  figure.SetLocalScale(kHeroScale);
  heroGraphic_ = figure.Add<Skeleton>("", Units::Pixels);
  heroGraphic_->maskInteraction = MaskInteraction::VisibleInsideMask;
  ShowHero(PlayerDataManager::Instance().GetSelectedCat().catType);
}

void HudHeroPanel::ShowHero(CatType cat) {
  catType = cat;
  heroGraphic_->SetCharacter("cats/european_shorthair");
  StartIdleAnim();
}

void HudHeroPanel::SetTimeScale(float timeScale) { heroGraphic_->timeScale = timeScale; }

void HudHeroPanel::StartIdleAnim() { heroGraphic_->Play("level_idle_normal", Loop::Yes); }

void HudHeroPanel::SetForAttack(bool forceAnimation) {
  if (!canSetForAttack && !forceAnimation) return;
  canSetForAttack = false;
  heroGraphic_->Play("ability_anticipation");
  heroGraphic_->Queue("ability_idle", Loop::Yes);
}

void HudHeroPanel::Attack() {
  canSetForAttack = true;
  StartIdleAnim();
  if (StartAttackAnimationForBoard) StartAttackAnimationForBoard(catType, GetNode());
}

}  // namespace mv::BasicMatch3
