/*
 * Builds, draws and runs one booster button. `OnCreate` makes the nodes, but the button counts as
 * locked and not free until `SetData` has bound it to the player's record. `RenderState` draws
 * from the flags held here and the count in that record, so a change to either shows once it is
 * called again. A tap then shows the unlock label, arms or disarms the booster, or asks for the
 * buy panel; the owner hears of the last two through delegates and does the storing and buying.
 * The count itself is never changed here.
 */
#include "level_entry/pre_game_booster_button.h"

#include <algorithm>

#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "foundation/widgets/booster_pictures.h"
#include "level_entry/booster_pulse.h"

namespace mv {
namespace {

constexpr float kIconSize = 168;
constexpr Vec2 kBadgeAt{78, -72};
constexpr float kBadgeSize = 84;
constexpr Vec2 kFreeAt{0, -96};
constexpr Vec2 kFreeSize{170, 72};
constexpr Vec2 kLockAt{72, -70};
constexpr Vec2 kCheckAt{80, 80};
constexpr float kCheckSize = 78;
constexpr float kSelectedGlowSize = 330;
constexpr Color kSelectedGlow = Color::Hex(0xfff2a0);

// Negative, so a tap presses the button in before it springs back.
constexpr Vec2 kTapPunch{-0.1f};
constexpr float kTapPunchSeconds = 0.2f;
constexpr float kBuyBlockSeconds = 0.6f;

// The unlock label rises one unit into place, stays a second and rises on out of sight.
constexpr float kUnlockTextMoveSeconds = 0.2f;
constexpr float kUnlockTextStaySeconds = 1;
constexpr float kUnlockTextRise = 1;

// A count-up after a purchase bounces the count at every new number.
constexpr float kCountUpDelay = 0.2f;
constexpr float kCountStepSeconds = 0.12f;
constexpr float kCountBounce = 1.2f;
// Out and back take this long each, so a bounce fits the 0.12 s that a number stays.
constexpr float kCountBounceSeconds = 0.06f;
constexpr float kCountSettleSeconds = 0.1f;

PlayerDataManager& ThePlayer() { return PlayerDataManager::Instance(); }

/// The world x nearest to `x` at which the label's words stay inside its parent's rectangle: the
/// outer boosters' columns are nearer the panel's edges than half a long label.
float KeptInsideParent(const Text& label, float x) {
  const Node& node = label.GetNode();
  const auto* parent = node.Parent() ? node.Parent()->Get<RectTransform>() : nullptr;
  if (!parent) return x;
  const Rect words = label.Layout().bounds;
  // The reaches are measured from the node's own position, in world units, so the label's pivot
  // and alignment need no separate handling.
  const float leftReach = node.Position().x - node.LocalToWorld(words.min).x;
  const float rightReach = node.LocalToWorld(words.max).x - node.Position().x;
  const Rect bounds = parent->WorldRect();
  // With a parent from -400 to 400 and words reaching 150 to either side, the node may stand from
  // -250 to 250, so a column at -300 gives -250.
  const float lowest = bounds.min.x + leftReach, highest = bounds.max.x - rightReach;
  // Words wider than the parent leave no valid range, and `std::clamp` is undefined when its lower
  // bound is above its upper one.
  if (lowest > highest) return bounds.Center().x;
  return std::clamp(x, lowest, highest);
}

}  // namespace

void PreGameBoosterButton::OnCreate() {
  Node& node = GetNode();
  // Read before a tap can punch the scale; `HandleClick` goes back to this value.
  initialScale_ = node.LocalScale();
  selectedBgGlow =
      AddImage(node, "SelectedGlow", "ui/glow", {.size = Vec2(kSelectedGlowSize)}).GetNode();
  selectedBgGlow->Require<Image>().color = kSelectedGlow;
  Button& face = AddButton<Button>(node, "Face", "ui/round_blue", Place::Stretch());
  face.transition = ButtonTransition::None;
  face.onClick.Add(*this, [this] { HandleClick(); });
  activeImage = face.GetNode();
  selectedBgImage = AddImage(face, "SelectedBg", "ui/round_yellow", Place::Stretch()).GetNode();
  deactiveBg = AddImage(face, "Locked", "ui/round_grey", Place::Stretch()).GetNode();
  // The icon has a parent of its own, which is what joins the pulse, so the badges and the face
  // stay still.
  iconParent = AddRect(face, "IconParent").GetNode();
  AddImage(*iconParent, "Icon", BoosterPicture(boosterType), {.size = Vec2(kIconSize)});
  deactiveImage =
      AddImage(face, "Lock", "boosters/lock", {.position = kLockAt, .size = Vec2(kBadgeSize)})
          .GetNode();
  countContainer = AddImage(face, "Count", "boosters/badge_count",
                            {.position = kBadgeAt, .size = Vec2(kBadgeSize)})
                       .GetNode();
  countText =
      AddLabel(*countContainer, "CountText", "0", Place::Stretch(8), 54, TextStyles::kOnRed);
  plusButton = AddImage(face, "Plus", "boosters/badge_plus",
                        {.position = kBadgeAt, .size = Vec2(kBadgeSize)})
                   .GetNode();
  freeBg = AddImage(face, "Free", "boosters/badge_free", {.position = kFreeAt, .size = kFreeSize})
               .GetNode();
  AddLocalizedLabel(*freeBg, "FreeText", "pre_Game_Booster_Panel_Booster1_Free", Place::Stretch(10),
                    44, TextStyles::kOnGreen);
  checkedImage =
      AddImage(face, "Check", "ui/check", {.position = kCheckAt, .size = Vec2(kCheckSize)})
          .GetNode();
  // Nothing is bound yet, so this draws the locked look.
  RenderState();
}

void PreGameBoosterButton::OnEnable() {
  // The record may have changed while the button was off. Before `SetData` there is no state to
  // redraw.
  if (isBound_) RenderState();
}

BoosterItemData* PreGameBoosterButton::Data() const {
  return ThePlayer().GetBoosterDataByType(boosterType);
}

int PreGameBoosterButton::Count() const {
  const BoosterItemData* data = Data();
  return data ? data->count : 0;
}

bool PreGameBoosterButton::IsFree() const {
  const BoosterItemData* data = Data();
  // `SetData` writes the record's flag, so before binding it could still hold the answer of an
  // earlier popup.
  return isBound_ && data && data->isFree;
}

bool PreGameBoosterButton::IsBoosterActiveForThisLevel(BoosterType type) const {
  const std::vector<BoosterType>& locked = ThePlayer().GetLockedPreGameBoosters();
  return std::ranges::find(locked, type) == locked.end();
}

// Call it while the button still sits in its panel: the parent and index read here are where
// `ResetParent` puts it back. It also disarms the button, without telling the delegates.
void PreGameBoosterButton::SetData() {
  initialParent_ = GetNode().Parent();
  initialChildIndex_ = GetNode().SiblingIndex();
  isBound_ = true;
  isSelected_ = false;
  checkedImage->SetAsLastSibling();
  const int level = ThePlayer().GetPlayerLevel(false);
  if (BoosterItemData* data = Data()) {
    data->isActiveForThisLevel = IsBoosterActiveForThisLevel(boosterType);
    unlockLevel_ = data->unlockLevel;
    // For an unlock level of 8, a player at 7 finds it locked, at 8 open and free, and at 9 open
    // and paid from the count. A level that locks the booster overrides the last two.
    isUnlocked_ = level >= unlockLevel_ && data->isActiveForThisLevel;
    // The level at which a booster unlocks is its free level, even one that keeps it locked.
    data->isFree = level == unlockLevel_;
  } else {
    // Without a record the count reads as 0 and the button stays locked.
    isUnlocked_ = false;
  }
  RenderState();
}

void PreGameBoosterButton::RenderState() {
  BoosterPulse& pulse = BoosterPulse::Of(GetNode());
  selectedBgGlow->SetActive(isSelected_);
  // Joining and leaving follow the armed flag on each redraw, so a button that is disarmed by
  // `SetData` also drops out of the shared pulse.
  if (isSelected_) {
    pulse.Join(*iconParent);
  } else {
    pulse.Leave(*iconParent);
  }
  const int count = Count();
  const bool isFree = IsFree();
  checkedImage->SetActive(isSelected_);
  selectedBgImage->SetActive(isSelected_);
  countText->SetText(std::to_string(count));
  freeBg->SetActive(isFree && !isSelected_);
  deactiveBg->SetActive(!isUnlocked_);
  deactiveImage->SetActive(!isUnlocked_);
  activeImage->SetActive(true);
  // A locked booster still shows how many the player has, but offers no more; a free one shows
  // neither.
  countContainer->SetActive(count > 0 && !isFree);
  // The count needs at least 1 and the plus needs less than 1, so the two badges, which share one
  // place, never show together.
  plusButton->SetActive(count < 1 && isUnlocked_ && !isFree);
}

std::string PreGameBoosterButton::ShownCount() const {
  // This reads what is drawn, not the record, so during a count-up it gives the number reached so
  // far.
  return countContainer->IsActiveSelf() ? countText->GetText() : "";
}

// The order of the checks matters: a locked button answers with its label even when it is free or
// has a count, and a button that is counting up ignores the tap before anything can be armed or
// bought.
void PreGameBoosterButton::HandleClick() {
  Node& node = GetNode();
  KillTweensOf(node);
  // A tap during the last punch would otherwise start from a half-pressed scale and leave the
  // button at the wrong size.
  node.SetLocalScale(initialScale_);
  Tween(node).PunchScale(kTapPunch, kTapPunchSeconds, 1, 0.1f);

  if (!isUnlocked_) {
    if (canShowUnlockText_) ShowUnlockText();
    return;
  }
  if (!isEnabled_) return;

  if (Count() > 0 || IsFree()) {
    // The level's gift cannot be given back.
    if (IsFree() && isSelected_) return;
    // Lifts a purchase block that an earlier tap on an empty booster may have put up.
    if (disableClick) BlockClicks(*disableClick, ClickBlockReason::LevelEnterPurchase, false);
    // Flipped before the delegates run, because the listener asks `IsSelected` to learn what to
    // store.
    isSelected_ = !isSelected_;
    RenderState();
    Sounds().Play("ButtonClick");
    if (isSelected_) {
      OnBoosterActivated(boosterType, *this);
      OnClickHandlerForTutorial();
    } else {
      OnBoosterDeactivated(boosterType, *this);
    }
    return;
  }

  if (disableClick) {
    BlockClicks(*disableClick, ClickBlockReason::LevelEnterPurchase, true);
    // The timer holds its own reference to the blocker and tests it, so it does not depend on the
    // button's field when it fires.
    After(kBuyBlockSeconds, [blocker = disableClick] {
      if (blocker) BlockClicks(*blocker, ClickBlockReason::LevelEnterPurchase, false);
    });
  }
  if (isSelected_) return;
  RenderState();
  OnBuyBoosterPopupActivated(boosterType);
  Sounds().Play("ButtonClick");
}

// The label is shared by the panel's buttons, so the text, place and colour are all set anew here.
// `canShowUnlockText_` stays false until the label has left, which keeps repeated taps from
// restarting it.
void PreGameBoosterButton::ShowUnlockText() {
  if (!unlockText) return;
  canShowUnlockText_ = false;
  Text& label = *unlockText;
  Node& node = label.GetNode();
  // The words must be in place before `KeptInsideParent` measures them, as their width depends on
  // the language and the level.
  BindText(label, "Booster_Unlocks_At_Level", TextReplacement::Amount(unlockLevel_));
  // The moves run on the node and the fades on the label, so both have to be stopped.
  KillTweensOf(node);
  KillTweensOf(label);
  const float column = GetNode().Parent()->Position().x;
  node.SetPosition({KeptInsideParent(label, column), defaultUnlockTextPos.y - kUnlockTextRise});
  label.color = kWhite.WithAlpha(0);
  node.SetActive(true);
  Tween(label).Fade(1, kUnlockTextMoveSeconds);
  Tween(node).MoveY(defaultUnlockTextPos.y, kUnlockTextMoveSeconds);
  // The label arrives at 0.2 s, starts to leave at 1.2 s and is switched off at 1.4 s, when this
  // button may show it again.
  After(kUnlockTextMoveSeconds + kUnlockTextStaySeconds, [this] {
    Text& shown = *unlockText;
    Tween(shown).Fade(0, kUnlockTextMoveSeconds);
    Tween(shown.GetNode())
        .MoveY(defaultUnlockTextPos.y + kUnlockTextRise, kUnlockTextMoveSeconds)
        .OnComplete([this] {
          unlockText->GetNode().SetActive(false);
          canShowUnlockText_ = true;
        });
  });
}

// The record must already hold the new count: `RenderState` reads it to decide that the badge
// shows at all, while `newCount` sets where the run ends.
void PreGameBoosterButton::UpdateCount(int newCount) {
  RenderState();
  // The count starts again from nothing and runs up.
  countText->SetText(std::to_string(0));
  isEnabled_ = false;
  After(kCountUpDelay, [this, newCount] {
    // A pack of 3 runs for 0.36 s. The value is cut to a whole number, so 2.7 still shows 2.
    TweenValue(1, static_cast<float>(newCount), newCount * kCountStepSeconds, [this](float value) {
      const std::string shown = std::to_string(static_cast<int>(value));
      // The tween reports many values for one number; this lets the bounce start once per number.
      // The first value, 1, differs from the 0 set above and so bounces too.
      if (shown == countText->GetText()) return;
      KillTweensOf(*countContainer);
      countContainer->SetLocalScale(1);
      Tween(*countContainer).Scale(kCountBounce, kCountBounceSeconds).Loops(2, LoopType::Yoyo);
      countText->SetText(shown);
    }).OnComplete([this] {
      // The last bounce may still be running, so it is stopped and the badge eased back to its own
      // size.
      KillTweensOf(*countContainer);
      Tween(*countContainer).Scale(1, kCountSettleSeconds);
      isEnabled_ = true;
    });
  });
}

void PreGameBoosterButton::SetAsClickable() {
  if (isUnlocked_) isEnabled_ = true;
}

void PreGameBoosterButton::ResetParent() {
  if (!initialParent_) return;
  // The parent comes first, since the index counts among that parent's children.
  GetNode().SetParent(*initialParent_);
  GetNode().SetSiblingIndex(initialChildIndex_);
}

}  // namespace mv
