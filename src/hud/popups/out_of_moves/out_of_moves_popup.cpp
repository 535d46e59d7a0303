/*
 * Builds and plays the offer of more moves: a plea panel with its hero, a row of reward badges and
 * a button with the price. Show picks the offer from a saved index, and ShowOffer lays out what it
 * holds. There are two ways out: Hide ends by destroying the popup, while HidePopup leaves it and
 * its cat alive for PlayCatHappy and a later Show.
 */
#include "hud/popups/out_of_moves/out_of_moves_popup.h"

#include <algorithm>

#include "engine/audio/sound_manager.h"
#include "foundation/localization/screens/level_texts.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/plea_panel.h"
#include "foundation/widgets/popup_cat.h"
#include "foundation/widgets/rays.h"
#include "hud/popups/warning/out_of_moves_bubble.h"
#include "platform/platform.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kScaleSeconds = 0.3f;
constexpr float kExitDelay = 0.1f;
constexpr float kLingerSeconds = 0.3f;
constexpr float kPulseScale = 1.04f;
constexpr float kPulseSeconds = 1;
constexpr float kBadgeSpacing = 250;

Node& AddBadge(Node& row, std::string name, std::string_view picture, float size) {
  Node& badge = AddRect(row, std::move(name)).GetNode();
  // Added before the picture, so that the picture lies over the rays.
  AddRays(badge, 340);
  AddImage(badge, "Picture", picture, {.size = Vec2(size)});
  return badge;
}

}  // namespace

void OutOfMovesPopup::OnCreate() {
  panel = PleaPanel::Build(GetNode(), "Offer", "Match3_Out_Of_Moves", SadHeroPopup::OutOfMoves);
  OutOfMovesBubble::AddTo(*panel);
  Image& well =
      AddPanel(*panel->body, "Well", "ui/well_dark", {Anchor::Top, {0, -160}, {790, 320}});
  AddStretch(well, "Inside", Padding::All(10)).GetNode().Add<RectClip>();
  // Child 0 is the clipped "Inside" rect, which therefore has to stay the well's first child. The
  // badges share one row node, so a single tween pulses them all and a single call hides them.
  movesIcon_ = AddRect(well.GetNode().Child(0), "Rewards").GetNode();
  movesBadge = AddBadge(*movesIcon_, "MovesBadge", "popups/extra_moves", 248);
  tripleBadge = AddBadge(*movesIcon_, "TripleBadge", "power_ups/triple", 215);
  discoBadge = AddBadge(*movesIcon_, "DiscoBadge", "power_ups/disco_ball", 205);
  BuildPlayButton();
}

void OutOfMovesPopup::BuildPlayButton() {
  playButton = AddStyledButton(*panel->body, "PlayOn", ButtonColor::Green, {},
                               {Anchor::Bottom, {0, 102}, {720, 180}});
  GetNode().Add<LanguageOutOfMoves>().playOn =
      AddLabel(*playButton, "Caption", {}, {.position = {-125, 10}, .size = {370, 110}}, 76,
               TextStyles::kOnGreen);
  AddImage(*playButton, "Gem", "ui/gem", {.position = {122, 8}, .size = Vec2(104)});
  gemText_ = AddLabel(*playButton, "Price", {}, {.position = {246, 10}, .size = {150, 110}}, 72,
                      TextStyles::kOnGreen);
}

const PlayOnOffer& OutOfMovesPopup::GetOffer() const {
  // Past the end of the table the last offer repeats: with four entries, index 6 would give entry
  // 3. The lower bound covers the -1 held before the first Show.
  return kPlayOnOffers[std::clamp<int>(offerIndex_, 0, kPlayOnOffers.size() - 1)];
}

void OutOfMovesPopup::Show() {
  // The stored index is that of the last offer paid for, with -1 for none. So the first offer is
  // -1 + 1 = 0, and once that is bought the next is 1.
  if (!Prefs().HasKey(kOfferIndexKey)) Prefs().SetInt(kOfferIndexKey, -1);
  offerIndex_ = Prefs().GetInt(kOfferIndexKey) + 1;
  ShowOffer();
  Sounds().Play("Level Failed");
  panel->Open(kScaleSeconds);

  KillTweensOf(*movesIcon_);
  movesIcon_->SetActive(true);
  // A pulse can be stopped anywhere between 1 and 1.04, so the scale is reset before the new one
  // starts.
  movesIcon_->SetLocalScale(1);
  Tween(*movesIcon_).Scale(kPulseScale, kPulseSeconds).Loops(kForever, LoopType::Yoyo);
}

void OutOfMovesPopup::ShowOffer() {
  const PlayOnOffer& offer = GetOffer();
  gemText_->SetText(std::to_string(offer.gems));
  tripleBadge->SetActive(offer.triple);
  discoBadge->SetActive(offer.disco);
  // Centres the row, each flag counting as 0 or 1. The moves badge alone sits at 0; with the
  // triple the two sit at -125 and 125; all three sit at -250, 0 and 250.
  float x = -kBadgeSpacing * (offer.triple + offer.disco) / 2;
  for (const Ref<Node>& badge : {movesBadge, tripleBadge, discoBadge}) {
    badge->SetLocalPosition({x, 0});
    x += kBadgeSpacing;
  }
}

void OutOfMovesPopup::Hide() {
  panel->cat->Sink();
  panel->Close(kScaleSeconds, kExitDelay);
  // Waits out the cat's move and 0.3 s more, because destroying the node earlier would cut the
  // exit short.
  After(PopupCat::kMoveSeconds + kLingerSeconds, [this] { GetNode().Destroy(); });
}

void OutOfMovesPopup::HidePopup() {
  // The pulse loops for ever, so it has to be killed here; the popup lives on.
  KillTweensOf(*movesIcon_);
  movesIcon_->SetActive(false);
  panel->Close(kScaleSeconds, kExitDelay);
}

float OutOfMovesPopup::PlayCatHappy() {
  const float cheer = panel->cat->PlayCatHappy();
  // With no cheer to play the result is 0, so ReturnToBoard does not hold the screen; otherwise
  // the cat's move time is added.
  return cheer > 0 ? cheer + PopupCat::kMoveSeconds : 0;
}

}  // namespace mv::BasicMatch3
