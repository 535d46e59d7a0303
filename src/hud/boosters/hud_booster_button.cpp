/*
 * Builds every layer of the button once, then shows or hides the layers by stock, lock and
 * selection. SetData binds the button for a level and decides whether it is unlocked; a tap then
 * flips the selection, redraws and tells the handlers. The count is read afresh from the player's
 * data at each drawing, so a change of stock shows only after another RenderState.
 */
#include "hud/boosters/hud_booster_button.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/booster_pictures.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kIconSize = 124;
constexpr Vec2 kBadgeAt{54, -50};
constexpr float kBadgeSize = 66;
constexpr Vec2 kFreeAt{0, -66};
constexpr Vec2 kFreeSize{130, 58};
constexpr Vec2 kLockAt{50, -48};
constexpr Vec2 kCheckAt{56, 56};
constexpr float kSelectedGlowSize = 250;
constexpr Color kSelectedGlow = Color::Hex(0xfff2a0);
constexpr float kUnlockTextRise = 1.4f;

// While selected, the icon rocks as if it could not wait.
constexpr float kRockDegrees = 12;
constexpr float kRockSeconds = 0.35f;

// A count-up pulses the count at every step.
constexpr float kStepSeconds = 0.12f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.06f;
constexpr float kSettleSeconds = 0.1f;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

}  // namespace

void HudBoosterButton::OnCreate() {
  Node& node = GetNode();
  selectedBgImage_ =
      AddImage(node, "SelectedBg", "ui/glow", {.size = Vec2(kSelectedGlowSize)}).GetNode();
  selectedBgImage_->Require<Image>().color = kSelectedGlow;
  Button& face = AddButton<Button>(node, "Face", "ui/round_blue", Place::Stretch());
  face.transition = ButtonTransition::None;
  face.onClick.Add(*this, [this] { HandleClick(); });
  activeImage_ = face.GetNode();
  deactiveBg_ = AddImage(face, "Locked", "ui/round_grey", Place::Stretch()).GetNode();
  icon_ = AddImage(face, "Icon", BoosterPicture(type), {.size = Vec2(kIconSize)}).GetNode();
  deactiveImage_ =
      AddImage(face, "Lock", "boosters/lock", {.position = kLockAt, .size = Vec2(kBadgeSize)})
          .GetNode();
  countContainer_ = AddImage(face, "Count", "boosters/badge_count",
                             {.position = kBadgeAt, .size = Vec2(kBadgeSize)})
                        .GetNode();
  countText_ =
      AddLabel(*countContainer_, "CountText", "0", Place::Stretch(6), 44, TextStyles::kOnRed);
  plusButton_ = AddImage(face, "Plus", "boosters/badge_plus",
                         {.position = kBadgeAt, .size = Vec2(kBadgeSize)})
                    .GetNode();
  freeBg_ = AddImage(face, "Free", "boosters/badge_free", {.position = kFreeAt, .size = kFreeSize})
                .GetNode();
  AddLocalizedLabel(*freeBg_, "FreeText", "pre_Game_Booster_Panel_Booster1_Free", Place::Stretch(8),
                    36, TextStyles::kOnGreen);
  checkedImage_ =
      AddImage(face, "Check", "ui/check", {.position = kCheckAt, .size = Vec2(60)}).GetNode();
  // Comes last, since it touches the layers built above. Until SetData runs, the button is drawn
  // as locked.
  RenderState();
}

void HudBoosterButton::SetData(BoosterHandlers handlers, GameSceneController& gsc) {
  gsc_ = gsc;
  // The button must be standing in the bar at this moment, because ResetParent brings it back to
  // whatever is recorded here.
  initialParent_ = GetNode().Parent();
  initialChildIndex_ = GetNode().SiblingIndex();
  BoosterItemData* item = Player().GetBoosterDataByType(type);
  const bool isActiveForThisLevel = gsc.boosters.IsBoosterActiveForThisLevel(type);
  isSelected_ = false;
  handlers_ = std::move(handlers);
  checkedImage_->SetAsLastSibling();
  const int level = Player().GetPlayerLevel(false);
  unlockLevel_ = item ? item->unlockLevel : 0;
  // With an unlock level of 12, a player at 11 finds it locked, at 12 unlocked and marked free,
  // and at 13 unlocked without the mark. A level that does not allow the booster locks it too, as
  // does a missing record.
  isUnlocked_ = item && level >= unlockLevel_ && isActiveForThisLevel;
  if (item) {
    item->isActiveForThisLevel = isActiveForThisLevel;
    item->isFree = level == unlockLevel_;
  }
  RenderState();
}

int HudBoosterButton::Count() const {
  const BoosterItemData* item = Player().GetBoosterDataByType(type);
  return item ? item->count : 0;
}

// Before SetData has supplied the controller, nothing counts as free.
bool HudBoosterButton::IsFree() const { return gsc_ && Player().IsFreeBooster(type); }

void HudBoosterButton::RenderState(std::optional<std::string> countStr) {
  // The layers do not exist before OnCreate, so an earlier call draws nothing.
  if (!countContainer_) return;
  // The rocking loops without end, and would go on after deselection or run against a second one.
  KillTweensOf(*icon_);
  if (isSelected_) {
    icon_->SetLocalRotation(-kRockDegrees);
    Tween(*icon_)
        .RotateLocal(kRockDegrees, kRockSeconds)
        .Loops(-1, LoopType::Yoyo)
        .Ease(Ease::InOutSine);
  } else {
    icon_->SetLocalRotation(0);
  }
  selectedBgImage_->SetActive(isSelected_);
  checkedImage_->SetActive(isSelected_);
  const int count = Count();
  const bool isFree = IsFree();
  // A locked booster still shows what the player has of it, but offers no more.
  countContainer_->SetActive(count > 0 && !isFree);
  // An unlocked booster shows one badge at most: the count for a stock of 3, the plus for 0, the
  // free ribbon if it is free. A free one that is selected shows none of them.
  plusButton_->SetActive(count < 1 && !isFree && isUnlocked_);
  freeBg_->SetActive(isFree && !isSelected_ && isUnlocked_);
  // `countStr` changes the text alone; which badge is visible still follows the real stock.
  countText_->SetText(countStr ? *countStr : std::to_string(count));
  deactiveBg_->SetActive(!isUnlocked_);
  deactiveImage_->SetActive(!isUnlocked_);
}

std::string HudBoosterButton::ShownCount() const {
  return countContainer_ && countContainer_->IsActiveSelf() ? countText_->GetText() : "";
}

void HudBoosterButton::RenderStateForBuy() {
  const int newCount = Count();
  // The stock is already credited, so the count badge is visible here and starts from 0.
  RenderState("0");
  if (newCount < 1) return;
  Node& container = *countContainer_;
  auto shown = std::make_shared<int>(0);
  // A stock of 3 takes 0.36 seconds. The value runs from 1 to 3 and is cut to a whole number, so
  // the text steps through 1, 2 and 3.
  TweenValue(1, static_cast<float>(newCount), newCount * kStepSeconds, [this, shown](float value) {
    const int step = static_cast<int>(value);
    if (step == *shown) return;
    *shown = step;
    // A pulse cut short leaves the badge partly grown; without the reset the next would start from
    // that size.
    KillTweensOf(*countContainer_);
    countContainer_->SetLocalScale(1);
    Tween(*countContainer_).Scale(kPulseScale, kPulseSeconds).Loops(2, LoopType::Yoyo);
    countText_->SetText(std::to_string(step));
  }).OnComplete([this, &container] {
    KillTweensOf(container);
    Tween(container).Scale(1, kSettleSeconds);
    // Replaces the counted text with the stock as it is by now.
    RenderState();
  });
}

void HudBoosterButton::HidePlus() { plusButton_->SetActive(false); }

// The lock is tested before isEnabled_, so a locked button explains its unlock level even while
// taps are not taken.
void HudBoosterButton::HandleClick() {
  if (!isUnlocked_) {
    const Vec2 at = GetNode().Position() + Vec2(0, kUnlockTextRise);
    if (gsc_)
      gsc_->boosters.effects.AnimateUnlockLevelText(
          at, Localized("Booster_Unlocks_At_Level", unlockLevel_));
    return;
  }
  if (!isEnabled_) return;
  if (Count() > 0 || IsFree()) {
    // The new state is set and drawn before the handler runs, so a handler that asks IsSelected
    // gets the new answer.
    isSelected_ = !isSelected_;
    RenderState();
    if (isSelected_) {
      handlers_.OnBoosterActivated(type, *this);
    } else {
      handlers_.OnBoosterDeactivated(type, *this);
    }
  } else if (!isSelected_) {
    // Drawn before the popup is asked for, since a later redraw would bring back a plus that
    // HidePlus had hidden.
    RenderState();
    handlers_.OnBuyBoosterPopupActivated(type);
  }
}

// Ends the selection without calling OnBoosterDeactivated.
void HudBoosterButton::OnBoosterUsed() {
  if (!isUnlocked_) return;
  isSelected_ = false;
  RenderState();
}

void HudBoosterButton::ResetParent() {
  if (!initialParent_) return;
  GetNode().SetParent(*initialParent_);
  // The index counts among the bar's children, so it can be set only after the parent.
  GetNode().SetSiblingIndex(initialChildIndex_);
}

}  // namespace mv::BasicMatch3
