/*
 * Builds a panel of three packs and a gem count, and slides the packs in and out. Build leaves
 * them one screen width to the left with the panel off; Show moves them right by that width, and
 * Hide moves them further right, sets them back on the left and switches the panel off. The moves
 * are relative, so a Hide must have run to its end before the next Show. Build does not set
 * disableClickObj, nor the boosterInfoText that a close button needs: both must be there before
 * Show.
 */
#include "level_entry/buy_pre_game_booster_popup.h"

#include "engine/audio/sound_manager.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/screens/level_texts.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/rays.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/pre_game_booster_button.h"

namespace mv {
namespace {

constexpr float kPackSpacing = 330;
constexpr float kPackY = 60;
constexpr Vec2 kPackSize{320, 520};
constexpr Vec2 kGemPanelAt{0, -300};
constexpr Vec2 kGemPanelSize{420, 120};

// The packs come in from the right one after the other, the last first, and leave to the right.
constexpr std::array kEnterDelays{0.4f, 0.25f, 0.1f};
constexpr std::array kExitDelays{0.2f, 0.15f, 0.11f};
constexpr float kExitShift = 1200;
constexpr float kExitShare = 0.8f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kGemGrowSeconds = 0.2f;
constexpr float kGemShrinkDelay = 0.4f;
constexpr float kGemShrinkSeconds = 0.3f;
/// While the packs are open, the close button waits at the explanation's top right corner.
constexpr float kCloseButtonWait = 0.5f;
// In world units, unlike the pixel sizes above, because it is added to a world position.
constexpr Vec2 kCloseOnInfo{4.6f, 1.1f};

// Packs 0, 1 and 2 stand at -330, 0 and 330 once they are in.
float PackX(int pack) { return (pack - 1) * kPackSpacing; }

/// Far enough to the left to be out of sight on any screen.
float Gap() { return TheScreen().Size().x; }

Node& BuildPack(BuyPreGameBoosterPopup& panel, int pack) {
  const auto [amount, price] = BuyPreGameBoosterPopup::kPacks.at(pack);
  // On a screen 1080 wide, pack 0 waits at -330 - 1080 = -1410. Show brings it to -330, Hide
  // carries it on to 870 and then sets it back to -1410.
  Image& card = AddPanel(panel, fmt::format("Pack{}", amount), "popups/pack_card",
                         {.position = {PackX(pack) - Gap(), kPackY}, .size = kPackSize});
  RectTransform& stage = AddRect(card, "Stage", {.position = {0, 92}});
  AddRays(stage, 280);
  Image& picture =
      AddImage(stage, "Booster", BoosterPicture(BoosterType::Disco), {.size = Vec2(200)});
  picture.preserveAspect = true;
  // Show does not touch the pictures, so another booster's has to be set through this reference.
  panel.pictures.at(pack) = picture;
  AddLabel(card, "Amount", fmt::format("x{}", amount), {.position = {0, -40}, .size = {240, 110}},
           88, TextStyles::kShinyTitle);

  MVButton& buy = AddStyledButton(card, fmt::format("Buy{}", amount), ButtonColor::Green, {},
                                  {Anchor::Bottom, {0, 98}, {276, 132}});
  AddImage(buy, "Gem", "ui/gem", {.position = {-80, 7}, .size = Vec2(72)});
  panel.prices.at(pack) =
      AddLabel(buy, "Price", std::to_string(price), {.position = {36, 8}, .size = {138, 84}}, 56,
               TextStyles::kOnGreen);
  // Sends the pack's size, 3, 9 or 18, and not its place in the row.
  buy.onClick.Add(panel, [&panel, amount] { panel.buyClicked.Emit(amount); });
  return card.GetNode();
}

void BuildGemPanel(BuyPreGameBoosterPopup& panel) {
  Image& plate = AddPanel(panel, "BuyGemPanel", "ui/panel_wood",
                          {.position = kGemPanelAt, .size = kGemPanelSize});
  AddImage(plate, "Gem", "ui/gem", {Anchor::Left, {70, 4}, Vec2(96)});
  panel.textGemCount = AddLabel(plate, "GemCount", "0", {.position = {10, 4}, .size = {200, 84}},
                                64, TextStyles::kOnWood);
  Button& more =
      AddButton<Button>(plate, "MoreGems", "ui/round_green", {Anchor::Right, {-62, 4}, Vec2(100)});
  AddImage(more, "Plus", "ui/plus", {.size = Vec2(56)});
  more.onClick.Add(panel, [&panel] { panel.gemClicked.Emit(); });
  panel.buyGemPanel = plate.GetNode();
}

}  // namespace

BuyPreGameBoosterPopup& BuyPreGameBoosterPopup::Build(Node& parent) {
  Node& root = AddStretch(parent, "BuyBoosterPanel").GetNode();
  auto& panel = root.Add<BuyPreGameBoosterPopup>();
  for (int pack = 0; pack < std::ssize(kPacks); ++pack) {
    panel.packPanels.at(pack) = BuildPack(panel, pack);
  }
  // Hangs under the last card, and so slides along with it.
  Image& sash = AddPanel(*panel.packPanels.back(), "BestValue", "popups/sash",
                         {Anchor::Top, {0, 4}, {330, 84}});
  root.Add<LanguageM3BoosterPopup>().bestValue =
      AddLabel(sash, "Label", {}, {.position = {0, 7}, .size = {256, 56}}, 40, TextStyles::kOnRed);
  BuildGemPanel(panel);
  root.SetActive(false);
  return panel;
}

void BuyPreGameBoosterPopup::OnStart() {
  RememberRestingPlaces();
  buyGemPanel->SetLocalScale(0);
}

// Both OnStart and Show call this, so whichever runs first notes the places before anything has
// moved. Later calls do nothing, since the packs may be in view or on their way by then.
void BuyPreGameBoosterPopup::RememberRestingPlaces() {
  if (std::exchange(hasRestingPlaces_, true)) return;
  for (int pack = 0; pack < std::ssize(packPanels); ++pack) {
    packRest_.at(pack) = packPanels.at(pack)->LocalPosition();
  }
  gemRest_ = buyGemPanel->LocalPosition();
}

void BuyPreGameBoosterPopup::Show(BoosterType booster) {
  RememberRestingPlaces();
  currentBoosterType = booster;
  // Read only on opening; a count that changes while the panel is open has to be written to the
  // text from outside.
  textGemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
  disableClickObj->SetActive(true);
  // As the last sibling, the blocker lies over the others while the packs move.
  disableClickObj->SetAsLastSibling();
  Sounds().Play("packs_slide");

  if (closeButton) {
    Node& close = *closeButton;
    Image& look = close.Require<Image>();
    // The button's node and its image are tweened separately, so each has to be stopped.
    KillTweensOf(close);
    KillTweensOf(look);
    // The last Hide may have left it at the size the player does not see.
    close.SetLocalScale(1);
    // With moveDur at 0.5, the button fades out in 0.25 s, waits 0.5 s and fades in at its new
    // place, so the jump between the two is not seen.
    Tween(look).Fade(0, moveDur * 0.5f).Ease(Ease::OutCubic).OnComplete([this] {
      closeComing_ = After(kCloseButtonWait, [this] {
        Node& shown = *closeButton;
        shown.SetPosition(boosterInfoText->Position() + kCloseOnInfo);
        Tween(shown.Require<Image>()).Fade(1, moveDur * 0.5f);
      });
    });
  }

  for (int pack = 0; pack < std::ssize(packPanels); ++pack) {
    // The rightmost pack has the shortest delay and leads, so that no pack has to slide across one
    // already in place.
    Tween(*packPanels.at(pack))
        .MoveLocalX(Gap(), moveDur)
        .Relative()
        .Delay(kEnterDelays.at(pack))
        .Ease(Ease::OutBack);
  }
  // Pack 0 has the longest delay and arrives last, at 0.4 + 0.5 = 0.9 s, so the blocker goes at
  // 1.1 s. The first delay has to stay the greatest for this to hold.
  After(kEnterDelays.front() + moveDur + kSettleSeconds,
        [this] { disableClickObj->SetActive(false); });
  Tween(*buyGemPanel).Scale(1, kGemGrowSeconds);
}

void BuyPreGameBoosterPopup::Hide() {
  disableClickObj->SetActive(true);
  disableClickObj->SetAsLastSibling();
  Sounds().Play("packs_slide");
  if (closeButton) {
    // A close that comes before the button has come back under the explanation keeps it away.
    closeComing_.Kill();
    KillTweensOf(*closeButton);
    Image& look = closeButton->Require<Image>();
    KillTweensOf(look);
    Tween(look).Fade(0, moveDur * 0.5f).Ease(Ease::OutCubic);
  }
  for (int pack = 0; pack < std::ssize(packPanels); ++pack) {
    // The rightmost leads here too, and clears the way for the others.
    Tween(*packPanels.at(pack))
        .MoveLocalX(kExitShift, moveDur * kExitShare)
        .Relative()
        .Delay(kExitDelays.at(pack))
        .Ease(Ease::InOutBack);
  }
  Tween(*buyGemPanel).Scale(0, kGemShrinkSeconds).Delay(kGemShrinkDelay);
  // Pack 0 is out at 0.2 + 0.4 = 0.6 s and the gem panel has shrunk at 0.4 + 0.3 = 0.7 s, so all
  // is still when this runs at 0.8 s. IsOpen stays true until then.
  After(kExitDelays.front() + moveDur * kExitShare + kSettleSeconds, [this] {
    for (int pack = 0; pack < std::ssize(packPanels); ++pack) {
      // The next Show adds its shift to wherever the packs are, so they have to be back on the
      // left before it.
      packPanels.at(pack)->SetLocalPosition(packRest_.at(pack));
    }
    buyGemPanel->SetLocalPosition(gemRest_);
    GetNode().SetActive(false);
    disableClickObj->SetActive(false);
    if (closeButton && levelEnterPopupRef) {
      // Back over the booster panel's sign, as a target the player does not see.
      Node& close = *closeButton;
      close.SetPosition(levelEnterPopupRef->closeButtonPos);
      close.SetLocalScale(LevelEnterPopup::kCloseButtonUnseenScale);
      // The place is set once more when the fade ends, from what closeButtonPos holds by then.
      Tween(close.Require<Image>())
          .Fade(LevelEnterPopup::kCloseButtonUnseenAlpha, moveDur * 0.5f)
          .OnComplete([this] { closeButton->SetPosition(levelEnterPopupRef->closeButtonPos); });
    }
  });
}

}  // namespace mv
