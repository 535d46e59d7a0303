/*
 * Runs the celebration after a purchase on a timeline that starts at `Init`. The music is ducked,
 * two tables give the contents block and the picture layout for the product, and timed callbacks
 * then bring in the glow, the badges, the fireworks and the prompt. `SetBundle` has to run before
 * `StartAnimate`, because the badge step animates the block it chose, and the number of badges
 * decides how late the prompt comes. The tap ends it all: the music returns to the level saved in
 * `Init`, the bank is told, the screen hides and the back key is released.
 */
#include "menu_pages/bank/mv_purchase_success_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "events/kitty_bank/kitty_bank_whole_image.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_tmp_component.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/mv_purchase_success_screen_bundles.h"

namespace mv {
namespace {

using P = MVPurchaseProducts;
using Kind = MVPurchaseSuccessScreen::ImgLootTypes;
using Block = Ref<MVPurchaseSuccessScreenBundles> MVPurchaseSuccessScreen::*;

/// Which contents block shows a run of products.
struct BundleRow {
  // Both ends are inclusive and are compared by enum order, so a product inserted between two of
  // these values joins the run around it.
  P first, last;
  Block block;
};
// The first row whose run holds the product wins. Two rows may name the same block, as Halloween
// and Black Friday do.
constexpr std::array kBundleRows{
    BundleRow{P::BundlePack1, P::BundlePack2, &MVPurchaseSuccessScreen::bundlePack3Boosters},
    BundleRow{P::BundlePack3, P::BundlePack6, &MVPurchaseSuccessScreen::bundlePack7Booster},
    BundleRow{P::GemPack1, P::GemPack6, &MVPurchaseSuccessScreen::gemPack},
    BundleRow{P::AdventurerPack1, P::AdventurerPack1, &MVPurchaseSuccessScreen::adventurerPack1},
    BundleRow{P::AdventurerPack2, P::AdventurerPack2, &MVPurchaseSuccessScreen::adventurerPac2},
    BundleRow{P::AdventurerPack3, P::AdventurerPack3, &MVPurchaseSuccessScreen::adventurerPac3},
    BundleRow{P::HalloweenPack1, P::HalloweenPack1, &MVPurchaseSuccessScreen::halloween},
    BundleRow{P::KittyOffer1, P::KittyOffer3, &MVPurchaseSuccessScreen::kittyOffer},
    BundleRow{P::CatDayOffer, P::CatDayOffer, &MVPurchaseSuccessScreen::catDayOffer},
    BundleRow{P::BlackFriday, P::BlackFriday, &MVPurchaseSuccessScreen::halloween},
};

/// How a picture kind lays out its picture and the glow behind it. No size keeps the one it has.
struct LootLayout {
  Kind kind;
  std::optional<Vec2> pictureSize;
  float glowScale;
  Vec2 glowPlace;
};
// Looked up by kind, so the rows may stand in any order. The picture's name, by contrast, is taken
// from `sprtBundles` by position.
constexpr std::array kLootLayouts{
    LootLayout{Kind::Pack1, Vec2{950, 800}, 1.6f, {0, 240}},
    LootLayout{Kind::Pack2, Vec2{1000, 841}, 1.7f, {0, 265}},
    LootLayout{Kind::Pack3, Vec2{902, 758}, 2, {0, 295}},
    LootLayout{Kind::Pack4, Vec2{902, 758}, 2.6f, {0, 315}},
    LootLayout{Kind::Pack5, std::nullopt, 2.7f, {0, 333}},
    LootLayout{Kind::Pack6, std::nullopt, 3.2f, {0, 366}},
    LootLayout{Kind::GemPack, Vec2{715.6f, 715.8f}, 2, {0, 345}},
};

bool IsKittyOffer(P product) { return product >= P::KittyOffer1 && product <= P::KittyOffer3; }

constexpr float kDuckedMusic = 0.05f;
constexpr float kDuckSeconds = 0.2f;
constexpr float kMusicBackSeconds = 0.3f;
constexpr float kBundleFadeSeconds = 0.8f;

// The screen's timeline, from `Init`.
constexpr float kGlowAt = 0.7f;
constexpr float kGlowFadeSeconds = 0.3f;
constexpr float kBadgesAt = 0.8f;
constexpr float kFireworksAt = 1.2f;
constexpr int kFireworks = 5;
constexpr float kPromptAfterBadges = 0.9f;
constexpr float kPromptPerBadge = 0.6f;
/// The kitty bank takes its time to break.
constexpr float kKittyPromptExtra = 2.5f;
constexpr float kPromptFadeSeconds = 1.5f;

// Fireworks, in the upper half of the screen and clear of its edges.
constexpr int kFireworkMarginX = 100;
constexpr int kFireworkLowestY = 50;
constexpr int kFireworkMarginY = 100;
constexpr float kFireworkGap = 0.3f;
constexpr float kFireworkScale = 1.5f;
constexpr float kFireworkVolume = 0.07f;
constexpr float kFireworkLife = 2;
constexpr float kFireworkLifePerTurn = 0.4f;

constexpr Vec2 kKittyPlace{0, 421};
constexpr int kKittySiblingIndex = 2;
constexpr float kKittyBreakAfter = 1;

// The tag that ties the back-key action to its removal in `ButtonTapped`; both calls must use the
// same one.
constexpr std::string_view kBackHold = "PurchaseSuccessScreen";

}  // namespace

// Works on the product's number: 1 to 6 become the kind with the same number, so 3 gives `Pack3`;
// 7 to 21 share the gem picture, and the rest, zero included, fall back to `Pack1`. Renumbering
// the products would therefore change their pictures.
MVPurchaseSuccessScreen::ImgLootTypes MVPurchaseSuccessScreen::GetLootImgTypeFromProduct(
    MVPurchaseProducts product) {
  const int value = static_cast<int>(product);
  if (value >= 1 && value <= 6) return static_cast<ImgLootTypes>(value);
  if (value >= 7 && value <= 21) return ImgLootTypes::GemPack;
  return ImgLootTypes::Pack1;
}

void MVPurchaseSuccessScreen::HoldBackKey() {
  // The key takes the action off the stack as it runs it, so it puts itself back.
  GeneralHelper::Instance().AddNewBackButtonAction(
      *this, [this] { HoldBackKey(); }, kBackHold);
}

void MVPurchaseSuccessScreen::Init(MVPurchaseProducts currentProduct, MVBank& bank) {
  LogDebug("Init purchase success ");
  mvBank_ = bank;
  currentProductType_ = currentProduct;
  // `Create` leaves the root inactive, and siblings may have been added since, so the screen is
  // both raised and activated here.
  GetNode().SetAsLastSibling();
  GetNode().SetActive(true);
  HoldBackKey();

  // Read before the fade starts. Afterwards the target would be the ducked 0.05, and the tap would
  // leave the music there.
  oldPlaylistVolume_ = Sounds().PlaylistTargetVolume();
  Sounds().FadePlaylistsTo(kDuckedMusic, kDuckSeconds);

  TextEffect& title = textCongratsTitle->GetNode().Require<TextEffect>();
  title.Reset();
  title.Play();
  BindText(*textCongratsTitle, "title_congrats");

  bundleCanvasGroup->Fade(*this, 1, kBundleFadeSeconds);
  SetBundle();
  // Null for a product with no row in `kBundleRows`. The timeline still runs then, with no badges
  // and the prompt at its earliest.
  if (currentSuccessScreenBundle_) {
    currentSuccessScreenBundle_->Init(GetGemCountFromProductType(currentProduct),
                                      GetBoosterCountFromProductType(currentProduct), *this);
  }
  LogDebug(" purchase success start animate");
  StartAnimate();
}

MVPurchaseSuccessScreenBundles* MVPurchaseSuccessScreen::BundleOf(
    MVPurchaseProducts product) const {
  for (const BundleRow& row : kBundleRows) {
    if (product >= row.first && product <= row.last) return (this->*row.block).Get();
  }
  return nullptr;
}

void MVPurchaseSuccessScreen::SetBundle() {
  currentSuccessScreenBundle_ = Ref<MVPurchaseSuccessScreenBundles>(BundleOf(currentProductType_));
  currentImgLootType_ = GetLootImgTypeFromProduct(currentProductType_);
  // The cat-day offer keeps the screen's own name.
  if (const api::Product* row = api::ProductOf(currentProductType_);
      row && currentProductType_ != P::CatDayOffer) {
    textBundleName->GetNode().GetOrAdd<LocalizationTMPComponent>().SetKey(row->nameKey);
  }
  textBundleName->GetNode().Require<TextEffect>().Play();
  SetImgLootTransform(currentImgLootType_);
  // Kitty offers get a picture kind like other products, so the ordinary picture is laid out first
  // and then hidden in favour of the bank's own.
  if (IsKittyOffer(currentProductType_)) TransferKittyImage();
}

void MVPurchaseSuccessScreen::SetImgLootTransform(ImgLootTypes kind) {
  const auto layout = std::ranges::find(kLootLayouts, kind, &LootLayout::kind);
  if (layout == kLootLayouts.end()) return;
  // Kinds count from 1 and the list from 0, so `Pack1` takes entry 0 and `GemPack`, which is 7,
  // takes entry 6. If the list is too short the picture stays, but its layout still changes.
  const auto index = static_cast<std::size_t>(kind) - 1;
  if (index < sprtBundles.size()) imgBundle->SetPicture(sprtBundles[index]);
  // `Pack5` and `Pack6` carry no size, so on a screen fresh from `Create` they are shown in the
  // template's 950 x 800 box.
  if (layout->pictureSize)
    imgBundle->GetNode().Require<RectTransform>().SetSize(*layout->pictureSize);
  bundleGlow->SetLocalScale(layout->glowScale);
  bundleGlow->SetLocalPosition(layout->glowPlace);
}

void MVPurchaseSuccessScreen::TransferKittyImage() {
  imgBundle->GetNode().SetActive(false);
  if (!kittyBankImage) return;
  Node& kitty = kittyBankImage->GetNode();
  // Placed beside the hidden picture, the kitty shares the bundle group's scale and fade. The pose
  // it brings along is overwritten by the lines below.
  kitty.SetParent(*imgBundle->GetNode().Parent(), Keep::LocalPose);
  kitty.SetLocalPosition(kKittyPlace);
  // In the tree that `Create` builds, index 2 comes after the glow and the picture and before the
  // name, so the name is drawn over the kitty.
  kitty.SetSiblingIndex(kKittySiblingIndex);
  kitty.SetLocalScale(1);
  kitty.SetActive(true);
  // The callback holds its own reference and tests it again, because the picture may be destroyed
  // during the second before it breaks.
  Ref<KittyBankWholeImage> breaking = kittyBankImage;
  After(kKittyBreakAfter, [breaking] {
    if (breaking) breaking->InitPurchase();
  });
}

void MVPurchaseSuccessScreen::StartAnimate() {
  After(kGlowAt, [this] {
    bundleGlow->SetActive(true);
    bundleGlow->Require<CanvasGroup>().Fade(*this, 1, kGlowFadeSeconds);
  });
  After(kBadgesAt, [this] {
    Sounds().Play("ChestCompleted");
    const int badges =
        currentSuccessScreenBundle_ ? currentSuccessScreenBundle_->AnimateBadges() : 0;
    // Counted from the badge step. Four badges give 0.9 + 0.6 * 4 = 3.3 seconds, so the prompt
    // starts 4.1 seconds into the timeline, or 6.6 for a kitty offer.
    float prompt = kPromptAfterBadges + kPromptPerBadge * static_cast<float>(badges);
    if (IsKittyOffer(currentProductType_)) prompt += kKittyPromptExtra;
    After(prompt, [this] { ShowTapToContinue(); });
  });
  After(kFireworksAt, [this] { PlayFireWorks(kFireworks); });
}

// Draws every position at once and delays only the launches. Shot `i` starts after 0.3 * i seconds
// and lives 2 + 0.4 * i, so the last of five starts at 1.2 and is gone 4.8 seconds after the call.
void MVPurchaseSuccessScreen::PlayFireWorks(int count) {
  const Vec2 screen = GetNode().Require<RectTransform>().Size();
  const int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
  for (int i = 0; i < count; ++i) {
    // Positions are relative to the centre. On 1080 x 1920, x is drawn between 100 and 980 and
    // shifted by 540, giving -440 to 440, while y lies between 50 and 910. Both ranges need a
    // screen of more than 200 pixels each way.
    const Vec2 at{
        static_cast<float>(DecorRandom().Range(kFireworkMarginX, width - kFireworkMarginX) -
                           width / 2),
        static_cast<float>(DecorRandom().Range(kFireworkLowestY, (height - kFireworkMarginY) / 2))};
    const float turn = static_cast<float>(i);
    After(kFireworkGap * turn, [this, at, turn] {
      Node& firework = GetNode().AddChild("Firework", at);
      firework.SetLocalScale(kFireworkScale);
      firework.Add<ParticleSystem>(fireworkRef, Units::Pixels).Play();
      Sounds().Play("chestFirework", kFireworkVolume);
      Ref<Node> shot = firework;
      After(kFireworkLife + kFireworkLifePerTurn * turn, [shot] {
        if (shot) shot->Destroy();
      });
    });
  }
}

void MVPurchaseSuccessScreen::ShowTapToContinue() {
  textTapToContinue->GetNode().SetActive(true);
  Tween(*textTapToContinue).Fade(1, kPromptFadeSeconds);
  // The button is live from the start of the prompt's fade, so a tap need not wait the 1.5 seconds
  // until the text is fully visible.
  skipButton->GetNode().SetActive(true);
}

void MVPurchaseSuccessScreen::ButtonTapped() {
  if (std::exchange(isSkipButtonTapped_, true)) return;
  LogDebug(" purchase success skip tapped");
  Sounds().FadePlaylistsTo(oldPlaylistVolume_, kMusicBackSeconds);
  if (mvBank_) mvBank_->PurchaseScreenTapToContinueTapped();
  GetNode().SetActive(false);
  GeneralHelper& helper = GeneralHelper::Instance();
  // `HoldBackKey` keeps putting itself back, so without this removal it would go on swallowing the
  // key after the screen has gone.
  helper.RemoveBackButtonAction(*this, kBackHold);
  helper.canBackButtonPressed = true;
}

}  // namespace mv
