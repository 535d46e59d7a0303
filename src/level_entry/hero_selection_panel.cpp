#include "level_entry/hero_selection_panel.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/builders.h"
#include "foundation/hero_characters.h"
#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_popup.h"

namespace mv {
namespace {

constexpr Place kStage{.position = {0, 40}, .size = {560, 560}};
constexpr Place kValley{.position = {0, 10}, .size = Vec2(500)};
constexpr float kFeetY = -200;
constexpr float kHeroScale = 0.7f;
constexpr Vec2 kFloorSize{520, 150};
constexpr Color kFloorLight = Color::Hex(0xffe9a8).WithAlpha(0.85f);
constexpr Color kLockedShade = Color::Hex(0x6d6f86);
constexpr Place kLock{.position = {150, -120}, .size = Vec2(120)};

}  // namespace

HeroSelectionPanel& HeroSelectionPanel::Build(Node& parent, LevelEnterPopup& popup) {
  RectTransform& stage = AddRect(parent, "HeroStage", kStage);
  auto& panel = stage.GetNode().Add<HeroSelectionPanel>();
  panel.popup_ = popup;
  AddImage(stage, "Valley", "level_start/frame", kValley);
  Image& floor = AddImage(stage, "Floor", "ui/glow", {.position = {0, kFeetY}, .size = kFloorSize});
  floor.preserveAspect = false;
  floor.color = kFloorLight;
  Node& figure = stage.GetNode().AddChild("Figure", {0, kFeetY});
  figure.SetLocalScale(kHeroScale);
  panel.hero_ = figure.Add<Skeleton>("", Units::Pixels);
  panel.lock_ = AddImage(stage, "Lock", "boosters/lock", kLock).GetNode();
  return panel;
}

CatType HeroSelectionPanel::FrontHero() const {
  return PlayerDataManager::Instance().GetSelectedCat().catType;
}

void HeroSelectionPanel::GetFrontPanel() {
  const CatType cat = FrontHero();
  const bool isLocked = PlayerDataManager::Instance().GetCatLevel(cat) == 0;
  Skeleton& hero = *hero_;
  hero.SetCharacter(HeroCharacter(cat));
  hero.Play(HasFrameStyle(cat) ? "summary_idle" : "level summary idle", Loop::Yes);
  hero.color = isLocked ? kLockedShade : kWhite;
  lock_->SetActive(isLocked);
  if (popup_) popup_->CheckIsHeroActive();
}

}  // namespace mv
