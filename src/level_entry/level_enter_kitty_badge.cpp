/*
 * Builds the kitty bank's badge, a button with an icon, a multiplier pill and a bubble, and
 * decides when each part is seen. `Create` leaves badge and bubble inactive; the strip's
 * `CheckKittyBankBadge` later finds the badge by its node name and passes the event and the
 * level's type to `Check`. A tap then takes the bubble through fading in, holding and fading out,
 * while a flag turns away further taps.
 */
#include "level_entry/level_enter_kitty_badge.h"

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_event.h"

namespace mv {
namespace {

// Above the popup's title, clear of its frame, with the bubble beside it.
constexpr Place kBadge{Anchor::Center, {-390, 830}, {170, 170}};
constexpr Place kIcon{Anchor::Center, {0, 0}, {170, 170}};
constexpr Place kMultiplier{Anchor::BottomRight, {16, -6}, {100, 100}, {1, 0}};
constexpr Place kBubble{Anchor::Right, {6, 0}, {460, 200}, {0, 0.5f}};
constexpr Place kBubbleText{Anchor::Center, {14, 0}, {380, 150}};

}  // namespace

LevelEnterKittyBadge& LevelEnterKittyBadge::Create(Node& strip) {
  Button& button = AddButton(strip, std::string(kNodeName), {}, kBadge);
  button.transition = ButtonTransition::None;
  Node& node = button.GetNode();
  auto& badge = node.Add<LevelEnterKittyBadge>();
  AddImage(node, "Icon", "events/kitty_bank/symbol", kIcon);
  Image& pill = AddImage(node, "MultiplierPill", "events/kitty_bank/discount", kMultiplier);
  badge.kittyEventMultiplier =
      AddLabel(pill, "Multiplier", "2x", Place::Stretch(14), 44, TextStyles::kOnRed);
  Image& bubble = AddPanel(node, "Bubble", "events/kitty_bank/bubble", kBubble);
  badge.kittyBubble = bubble.GetNode().Add<CanvasGroup>();
  badge.kittyBubbleText = AddParagraph(bubble, "Text", "", kBubbleText, 38, TextStyles::kOnCream);
  bubble.GetNode().SetActive(false);
  button.onClick.Add(badge, [&badge] { badge.KittyBadgePressed(); });
  node.SetActive(false);
  return badge;
}

void LevelEnterKittyBadge::Check(const MVGameEvent* running, LevelType levelType) {
  if (!running) return;
  // Negative progress hides the badge whatever the level's type, so this test has to come before
  // the one for a normal level.
  if (running->currentProgress < 0) return GetNode().SetActive(false);
  if (levelType == LevelType::Normal) return;
  GetNode().SetActive(true);
  kittyBubble->alpha = 0;
  kittyBubble->GetNode().SetActive(false);
  // A normal level has returned above, so whatever is not hard gets "3x". The pill and the
  // bubble's text share this string and cannot disagree.
  const std::string multiplier = levelType == LevelType::Hard ? "2x" : "3x";
  kittyEventMultiplier->SetText(multiplier);
  kittyBubbleText->SetText(ReplaceAll(Localized("kittyBubbleText"), "{multiplier}", multiplier));
}

// The hold counts from the tap, not from the end of the fade: 0.5 s fading in, full until 3 s,
// gone at 3.25 s.
void LevelEnterKittyBadge::KittyBadgePressed() {
  if (_isKittyBubbleAnimating) return;
  KillTweensOf(*kittyBubble);
  _isKittyBubbleAnimating = true;
  kittyBubble->GetNode().SetActive(true);
  kittyBubble->Fade(*this, 1, kBubbleFadeIn);
  After(kBubbleHolds, [this] {
    kittyBubble->Fade(*this, 0, kBubbleFadeOut).OnComplete([this] {
      kittyBubble->GetNode().SetActive(false);
      // Cleared only after the fade out, so a tap during it cannot start a second run whose bubble
      // this callback would switch off.
      _isKittyBubbleAnimating = false;
    });
  });
}

// A method of the strip, run by each `ScaleUpEvents`. `running` points into the player's event
// list and is used for this one call only.
void LevelEnterEvent::CheckKittyBankBadge() {
  Node* node = GetNode().Find(LevelEnterKittyBadge::kNodeName);
  if (!node) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  const MVGameEvent* running = nullptr;
  for (const MVGameEvent& event : player.currentEvent) {
    if (event.eventType == KittyBankEvent::kType) running = &event;
  }
  node->Require<LevelEnterKittyBadge>().Check(running, player.GetLevelType());
}

}  // namespace mv
