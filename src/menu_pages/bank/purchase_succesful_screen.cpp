/*
 * Shows what a purchase brought as a timed sequence: the product's picture and name fade in, a
 * glow and a block of counted badges follow, then fireworks, and at last a prompt that lets the
 * player tap on. `Create` builds every block up front and hides it; `Init` turns the store id into
 * a product index, from which the picture, name, counts and block all follow, and sets the timers
 * going. Products of the shop table have their counts filled in from their row, while the special
 * offers' blocks are built with their own. The kitty bank takes a longer path of its own and
 * borrows the gem pack's block. The tap posts a notification and brings the music back.
 */
#include "menu_pages/bank/purchase_succesful_screen.h"

#include <fmt/format.h>

#include "backend/purchases/product_lookup.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text_effect.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "events/kitty_bank/kitty_bank_whole_image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/notification_center.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/booster_pictures.h"
#include "foundation/widgets/safe_area.h"
#include "menu_pages/bank/bank_popup_art.h"
#include "menu_pages/bank/reward_badges.h"

namespace mv {
namespace {

using Block = PurchaseSuccesfulScreen::Block;

// Gem packs follow the six bundle packs: gem pack 1 gets index 6, gem pack 6 gets 11.
constexpr int kGemPackIndexOffset = 5;
constexpr int kLastTableIndex = 11;

struct NamedProduct {
  std::string_view key;
  std::string_view english;
};
constexpr std::array<NamedProduct, 6> kBundleNames{{
    {"Shop_Pack1", "Apprentice Pack"},
    {"Shop_Pack2", "Starter Pack"},
    {"Shop_Pack3", "Pro Pack"},
    {"Shop_Pack4", "Veteran Pack"},
    {"Shop_Pack5", "Master Pack"},
    {"Shop_Pack6", "Champion Pack"},
}};
constexpr NamedProduct kGemPackName{"Shop_Gem_Pack", "Pack of Gems"};
constexpr NamedProduct kKittyName{"kittyBank", "Kitty Bank"};
constexpr NamedProduct kAdventurerName{"shopAdventurerPack", "Adventurer's Packs"};
constexpr NamedProduct kHalloweenName{"halloweenPack", "Halloween Pack"};
constexpr NamedProduct kCatDayName{"catDayPack", "Cat Day Pack"};
constexpr std::string_view kCatDayGreeting = "catDayHappyMeow";

// Size, position and glow scale for bundle packs 1 to 6, in order. The scale multiplies the glow's
// base size of 600, so pack 6 has a glow 1200 wide.
constexpr std::array<PurchaseSuccesfulScreen::PictureLayout, 6> kBundleLayouts{{
    {{525.7f, 525.4f}, {0, 260}, 1},
    {{587.3f, 587.8f}, {0, 256}, 1.0625f},
    {{712, 712.7f}, {0, 280}, 1.25f},
    {{778.9f, 778.9f}, {0, 360}, 1.625f},
    {{844.3f, 844.8f}, {0, 320}, 1.68f},
    {{893.18f, 893.7f}, {0, 360}, 2},
}};
constexpr PurchaseSuccesfulScreen::PictureLayout kKittyLayout{{561, 615}, {0, 400}, 1};
constexpr PurchaseSuccesfulScreen::PictureLayout kOtherLayout{{715.6f, 715.8f}, {0, 246}, 1};
/// Bundle pack 4's glow stands lower than its picture.
constexpr int kLowGlowIndex = 3;
constexpr Vec2 kLowGlowAt{0, 280};

// The screen's timeline, from `Init`.
constexpr float kMusicDown = 0.05f;
constexpr float kMusicDownSeconds = 0.2f;
constexpr float kMusicBackSeconds = 0.3f;
constexpr float kBundleFadeSeconds = 0.8f;
constexpr float kGlowAt = 0.7f;
constexpr float kBlockAt = 0.8f;
constexpr float kFireworksAfterBlock = 0.5f;
constexpr float kPromptAfterBlock = 2;
// This and `kKittyBlockAt` count from the block's start, not from `Init`: the breaking sound comes
// at 0.8 + 2 = 2.8 seconds and the gems at 3.4.
constexpr float kKittyBreakAt = 2;
constexpr float kKittyBreakVolume = 0.8f;
constexpr float kKittyBlockAt = 2.6f;
constexpr float kKittyPromptAfterBlock = 3;
// Counted from `Init`, unlike the kitty bank's other delays.
constexpr float kKittyBreakPlaysAfter = 1;
constexpr float kPromptFadeSeconds = 0.8f;
constexpr float kFireworkGap = 0.2f;
constexpr float kFireworkVolume = 0.3f;
constexpr float kGlowBaseSize = 600;

constexpr std::array<Vec2, 5> kFireworkPlaces{Vec2{-330, 620}, Vec2{320, 700}, Vec2{-120, 820},
                                              Vec2{380, 160}, Vec2{-380, 300}};

// Where the parts stand, from the screen's centre.
constexpr Place kTitle{Anchor::Center, {0, 800}, {1000, 170}};
constexpr float kTitleSize = 110;
// Two lines high, for a greeting before the name.
constexpr Place kName{Anchor::Center, {0, -150}, {980, 140}};
constexpr float kNameSize = 84;
constexpr Vec2 kBlocksAt{0, -390};
constexpr Vec2 kBadgeCell{180, 190};
// The gem badge and seven boosters make two rows of four, 4 x 180 + 3 x 10 = 750 wide and 390
// high, which fits the 800 by 440 grid.
constexpr int kBadgeColumns = 4;
constexpr Place kPrompt{Anchor::Center, {0, -790}, {900, 100}};
constexpr float kPromptSize = 62;

// 0 stands for no digit as well as for a final 0; the callers take packs from 1 up, so both count
// as no pack.
int DigitAtEnd(std::string_view id) {
  if (id.empty() || id.back() < '0' || id.back() > '9') return 0;
  return id.back() - '0';
}

const ShopSingleBundle* TableRow(int index) {
  const auto& rows = ShippedShopBundles().shopBundles;
  // Null tells the caller that the product has no row. The cap at 11 holds even for a longer
  // table, so the offers numbered above it never pick up a row by accident.
  if (index < 0 || index > kLastTableIndex || index >= std::ssize(rows)) return nullptr;
  return &rows[index];
}

/// One badge: its picture and "x" and its count.
Text& AddBadge(Node& block, std::string_view picture, int count) {
  RectTransform& badge = AddRect(block, "Badge", {.size = kBadgeCell});
  Image& plate = AddImage(badge, "Plate", bank_popup_art::kBadgePlate, {.size = {170, 170}});
  AddImage(plate, "Picture", picture, {.position = {0, 10}, .size = {120, 120}}).preserveAspect =
      true;
  return AddLabel(badge, "Count", fmt::format("x{}", count), {Anchor::Bottom, {0, 22}, {180, 70}},
                  54, TextStyles::kCounter);
}

/// A block with the gem badge first and a badge for each booster the product gives.
Node& AddBlock(Node& parent, std::string name, const api::Product& product,
               std::vector<Ref<Text>>* boosterTexts, Ref<Text>* gemText) {
  GridLayout& grid = AddGrid(parent, std::move(name), {.position = kBlocksAt, .size = {800, 440}},
                             kBadgeCell, {10, 10}, kBadgeColumns);
  Text& gems = AddBadge(grid.GetNode(), "ui/gem", product.gems);
  if (gemText) *gemText = gems;
  // Must stay in the order of the product's `boosters`, since the loop pairs the two by position.
  constexpr std::array kTypes{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                              BoosterType::HammerLevel3, BoosterType::Paw,
                              BoosterType::Disco,        BoosterType::Triple,
                              BoosterType::Double};
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    // A booster the product doesn't give gets no badge, so which kinds a block shows is settled
    // here for good; later only the texts change.
    if (product.boosters[i] == 0) continue;
    Text& count = AddBadge(grid.GetNode(), BoosterPicture(kTypes[i]), product.boosters[i]);
    // Both bundle blocks append to the same list, so `FillCounts` can write to all their badges
    // without knowing the blocks.
    if (boosterTexts) boosterTexts->push_back(count);
  }
  grid.GetNode().SetActive(false);
  return grid.GetNode();
}

// Dereferenced unchecked: pass only products that the lookup has.
const api::Product& Row(api::MVPurchaseProducts product) { return *api::ProductOf(product); }

}  // namespace

// Tests run in order and an id that fails its digit range goes on to the next ones: one ending in
// "bundlepack7" matches nothing further and ends at 0, bundle pack 1. The result is the key to
// everything else the screen picks.
int PurchaseSuccesfulScreen::ProductIndex(std::string_view storeId) {
  const int digit = DigitAtEnd(storeId);
  if (storeId.find("bundlepack") != std::string_view::npos && digit >= 1 && digit <= 6) {
    return digit - 1;
  }
  if (storeId.find("gempack") != std::string_view::npos && digit >= 1 && digit <= 6) {
    return digit + kGemPackIndexOffset;
  }
  if (storeId.find("kitty") != std::string_view::npos) {
    if (storeId.find("kitty1") != std::string_view::npos) return kKitty1;
    if (storeId.find("kitty2") != std::string_view::npos) return kKitty1 + 1;
    // A kitty id with neither "kitty1" nor "kitty2" in it counts as the third.
    return kKitty3;
  }
  if (storeId.find("adventurerpack") != std::string_view::npos && digit >= 1 && digit <= 3) {
    return kAdventurerPack1 + digit - 1;
  }
  if (storeId.find("hallo") != std::string_view::npos) return kHalloween;
  if (storeId.find("internationalcatdayoffer") != std::string_view::npos) return kCatDay;
  return 0;
}

PurchaseSuccesfulScreen::PictureLayout PurchaseSuccesfulScreen::PictureLayoutOf(int index) {
  if (index >= 0 && index < std::ssize(kBundleLayouts)) return kBundleLayouts[index];
  if (index >= kKitty1 && index <= kKitty3) return kKittyLayout;
  return kOtherLayout;
}

namespace {

// Covers the same ranges as `ProductIndex`; an index outside them is named as bundle pack 1. A new
// product needs a case in both, and in `BlockOf`.
NamedProduct NameOf(int index) {
  using S = PurchaseSuccesfulScreen;
  if (index >= 0 && index < std::ssize(kBundleNames)) return kBundleNames[index];
  if (index > 5 && index <= kLastTableIndex) return kGemPackName;
  if (index >= S::kKitty1 && index <= S::kKitty3) return kKittyName;
  if (index >= S::kAdventurerPack1 && index < S::kAdventurerPack1 + 3) return kAdventurerName;
  if (index == S::kHalloween) return kHalloweenName;
  if (index == S::kCatDay) return kCatDayName;
  return kBundleNames[0];
}

}  // namespace

std::string_view PurchaseSuccesfulScreen::EnglishName(int index) { return NameOf(index).english; }

std::string PurchaseSuccesfulScreen::BundleName(int index) {
  // Languages that aren't Latin get the English name, and so no greeting for the cat day pack
  // either.
  if (!LocalizationManager::Instance().IsLatin()) return std::string(EnglishName(index));
  if (index == kCatDay) return Localized(kCatDayGreeting) + " " + Localized(kCatDayName.key);
  return Localized(NameOf(index).key);
}

std::optional<PurchaseSuccesfulScreen::Block> PurchaseSuccesfulScreen::BlockOf(int index,
                                                                               int bundleID) {
  if (index >= kAdventurerPack1 && index < kAdventurerPack1 + 3) {
    // Relies on Soap1 to Soap3 being consecutive in `Block`: the third adventurer pack is Soap1 +
    // 2, Soap3.
    return static_cast<Block>(static_cast<int>(Block::Soap1) + index - kAdventurerPack1);
  }
  if (index == kCatDay) return Block::CatDay;
  if (index == kHalloween) return Block::Halloween;
  // No block means the kitty bank's sequence, which `Init` and `PromptSeconds` both read from
  // this.
  if (index >= kKitty1 && index <= kKitty3) return std::nullopt;
  // From here on the index is one of the shop table, and the row's bundle ID decides: 0 to 2 take
  // the smaller bundle block, higher ones the larger, until the gem packs begin.
  if (bundleID < 3) return Block::BundlePack3;
  if (bundleID < kFirstGemPackBundleID) return Block::BundlePack7;
  return Block::GemPack;
}

// Seconds from `Init` to the tap prompt, added up from the same delays the timers use: 0.8 + 2 =
// 2.8 for a block, 0.8 + 2.6 + 3 = 6.4 for the kitty bank. A step added to either sequence has to
// be added here.
float PurchaseSuccesfulScreen::PromptSeconds(int index, int bundleID) {
  if (!BlockOf(index, bundleID)) return kBlockAt + kKittyBlockAt + kKittyPromptAfterBlock;
  return kBlockAt + kPromptAfterBlock;
}

std::optional<int> PurchaseSuccesfulScreen::FixedGemAmount(int index) {
  using P = api::MVPurchaseProducts;
  switch (index) {
    case kKitty1:
      return 1250;
    case kKitty1 + 1:
      return 1450;
    case kKitty3:
      return 2000;
    case kHalloween:
      return 500;
    case kAdventurerPack1:
      return Row(P::AdventurerPack1).gems;
    case kAdventurerPack1 + 1:
      return Row(P::AdventurerPack2).gems;
    case kAdventurerPack1 + 2:
      return Row(P::AdventurerPack3).gems;
    default:
      // Table products take their gems from their row, and the cat day block keeps the number it
      // was built with.
      return std::nullopt;
  }
}

PurchaseSuccesfulScreen& PurchaseSuccesfulScreen::Create(Node& parent) {
  using P = api::MVPurchaseProducts;
  Node& root = AddStretch(parent, "PurchaseSuccesfulScreen").GetNode();
  auto& screen = root.Add<PurchaseSuccesfulScreen>();
  AddFill(root, "Dim", bank_popup_art::kRewardDim, Place::Stretch(-400));
  // `Init` finds this node by its name to scale it, which leaves the dim and the tap button at
  // full size.
  Node& content = AddRect(root, "Content", {.size = {1080, 1920}}).GetNode();

  Text& title = AddLocalizedLabel(content, "Title", "title_congrats", kTitle, kTitleSize,
                                  TextStyles::kShinyTitle);
  title.GetNode().Add<TextEffect>(LetterMotion::PopIn);
  screen.textCongratsTitle = title;

  Node& bundle = AddRect(content, "Bundle", {.size = {1080, 1200}}).GetNode();
  // One group for glow, picture and name, starting transparent, so that a single fade brings in
  // all three.
  screen.bundleTexture = bundle.Add<CanvasGroup>(0);
  screen.glow = AddImage(bundle, "Glow", "ui/glow", {.size = Vec2(kGlowBaseSize)}).GetNode();
  screen.glow->SetActive(false);
  screen.imgLoot =
      AddImage(bundle, "Loot", bank_popup_art::kLootPictures[0],
               {.position = kBundleLayouts[0].position, .size = kBundleLayouts[0].size});
  screen.imgLoot->preserveAspect = true;
  screen.textBundleName =
      AddParagraph(bundle, "BundleName", "", kName, kNameSize, TextStyles::kTitle);

  // The products given here fix which boosters the two bundle blocks show; their counts are
  // placeholders until `FillCounts`. The gem texts go by size of block: 0 for the smaller bundle
  // block, 1 for the larger, 2 for gem packs.
  screen.blocks[static_cast<int>(Block::BundlePack7)] = AddBlock(
      content, "BundlePack7", Row(P::BundlePack3), &screen.boosterCounTexts, &screen.gemTexts[1]);
  screen.blocks[static_cast<int>(Block::BundlePack3)] = AddBlock(
      content, "BundlePack3", Row(P::BundlePack1), &screen.boosterCounTexts, &screen.gemTexts[0]);
  screen.blocks[static_cast<int>(Block::GemPack)] =
      AddBlock(content, "GemPack", Row(P::GemPack1), nullptr, &screen.gemTexts[2]);
  screen.blocks[static_cast<int>(Block::Soap1)] =
      AddBlock(content, "Soap1", Row(P::AdventurerPack1), nullptr, nullptr);
  screen.blocks[static_cast<int>(Block::Soap2)] =
      AddBlock(content, "Soap2", Row(P::AdventurerPack2), nullptr, nullptr);
  screen.blocks[static_cast<int>(Block::Soap3)] =
      AddBlock(content, "Soap3", Row(P::AdventurerPack3), nullptr, nullptr);
  screen.blocks[static_cast<int>(Block::CatDay)] =
      AddBlock(content, "CatDay", Row(P::CatDayOffer), nullptr, nullptr);
  screen.blocks[static_cast<int>(Block::Halloween)] =
      AddBlock(content, "Halloween", Row(P::HalloweenPack1), nullptr, nullptr);

  Node& fireworks = AddRect(content, "Fireworks", {.size = {1080, 1920}}).GetNode();
  for (const Vec2& at : kFireworkPlaces) {
    Node& place = AddRect(fireworks, "Place", {.position = at, .size = {10, 10}}).GetNode();
    place.SetActive(false);
    screen.fireworkLocs.push_back(place);
  }
  fireworks.SetActive(false);

  screen.textTapToContinue = AddLocalizedLabel(content, "TapToContinue", "Tap_To_Continue", kPrompt,
                                               kPromptSize, TextStyles::kOnDark);
  screen.textTapToContinue->color.Edit().a = 0;
  // Added after the content so that it lies on top and takes a tap anywhere. It stays off until
  // the prompt, so an early tap can't cut the sequence short.
  Button& tap = AddButton(root, "TapButton", "", Place::Stretch(-400));
  tap.onClick.Add(screen, [&screen] { screen.ButtonTapped(); });
  screen.tapButton = tap.GetNode();
  screen.tapButton->SetActive(false);

  root.SetActive(false);
  return screen;
}

void PurchaseSuccesfulScreen::Init(std::string_view idd, bool mainMenu) {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  // The screen shows over a level as well as over the menu, whose music stands at other volumes.
  musicBelow_ = Sounds().PlaylistTargetVolume();
  // The volume to return to is read just before this; read after it, it would be the lowered 0.05,
  // and the music would stay down after the tap.
  Sounds().FadePlaylistsTo(kMusicDown, kMusicDownSeconds);
  isMainMenu = mainMenu;
  if (mainMenu) GetNode().Find("Content")->SetLocalScale(ScreenFitScale());

  if (auto* effect = textCongratsTitle->GetNode().Get<TextEffect>()) {
    effect->Reset();
    effect->Play();
  }
  bundleID = std::string(idd);
  bundleTexture->Fade(*this, 1, kBundleFadeSeconds);

  // The index comes first, because the picture, the name and the counts below all read it.
  productIndex = ProductIndex(bundleID);
  LayOutPicture();
  textBundleName->SetText(BundleName(productIndex));
  After(kGlowAt, [this] { glow->SetActive(true); });
  FillCounts();

  // `FillCounts` has just set `thisBundle`. Products without a row pass 0, which `BlockOf` never
  // looks at for them.
  const int tableID = thisBundle ? thisBundle->bundleID : 0;
  const std::optional<Block> block = BlockOf(productIndex, tableID);
  After(kBlockAt, [this, block] {
    Sounds().Play("ChestCompleted", 1);
    if (block) {
      AnimateBlock(*block);
    } else {
      AnimateKittyBank();
    }
    After(kFireworksAfterBlock, [this] { PlayFireworks(); });
  });
}

void PurchaseSuccesfulScreen::LayOutPicture() {
  const PictureLayout layout = PictureLayoutOf(productIndex);
  Image& picture = *imgLoot;
  if (productIndex >= kKitty1 && productIndex <= kKitty3) {
    picture.GetNode().SetActive(false);
    // Made on first need and kept, so another kitty purchase on the same screen reuses it. Its
    // parent is the bundle node, and so it fades in with the rest.
    if (!kittyBankImage) kittyBankImage = KittyBankWholeImage::Create(*picture.GetNode().Parent());
    Node& kitty = kittyBankImage->GetNode();
    kitty.SetParent(*picture.GetNode().Parent());
    kitty.SetPosition(picture.GetNode().Position());
    // After the glow (0) and the hidden picture (1), and before the name, which therefore stays in
    // front.
    kitty.SetSiblingIndex(2);
    kitty.SetLocalScale(1);
    kitty.SetActive(true);
    // The timer holds its own reference and checks it, as the image may be gone when the second is
    // over.
    After(kKittyBreakPlaysAfter, [breaking = kittyBankImage] {
      if (breaking) breaking->InitPurchase();
    });
  } else {
    picture.SetPicture(bank_popup_art::LootPictureOf(productIndex));
    picture.GetNode().SetActive(true);
  }
  if (auto* rect = picture.GetNode().Get<RectTransform>()) rect->SetSizeDelta(layout.size);
  picture.GetNode().SetLocalPosition(layout.position);
  glow->SetLocalScale(layout.glowScale);
  // For bundle pack 4 the picture stands at 360 and its glow at 280.
  glow->SetLocalPosition(productIndex == kLowGlowIndex ? kLowGlowAt : layout.position);
}

void PurchaseSuccesfulScreen::FillCounts() {
  // Cleared first, so that a product without a row doesn't keep the bundle of an earlier one.
  thisBundle.reset();
  if (const ShopSingleBundle* row = TableRow(productIndex)) {
    thisBundle = *row;
    if (row->bundleID < kFirstGemPackBundleID && !row->boosters.empty()) {
      // The first booster's count goes on every badge, which relies on a bundle giving the same
      // number of each kind. The check for an empty list above guards `front`.
      const std::string count = fmt::format("x{}", row->boosters.front().count);
      for (const Ref<Text>& text : boosterCounTexts) text->SetText(count);
    }
    for (const Ref<Text>& text : gemTexts) text->SetText(fmt::format("x{}", row->gemCount));
  }
  // The kitty bank has no row, so the gem pack's badge it borrows gets its number here: "x1250"
  // for `kKitty1`.
  if (const std::optional<int> fixed = FixedGemAmount(productIndex)) {
    gemTexts[2]->SetText(fmt::format("x{}", *fixed));
  }
}

void PurchaseSuccesfulScreen::AnimateBlock(Block block) {
  AnimateBadgeBlock(*this, *blocks[static_cast<int>(block)]);
  After(kPromptAfterBlock, [this] { ShowTaptoContinnue(); });
}

// Runs from the block's start, in place of `AnimateBlock`: the gems wait until the bank has
// broken, and the prompt counts from the gems.
void PurchaseSuccesfulScreen::AnimateKittyBank() {
  After(kKittyBreakAt, [] { Sounds().Play("kitty_Break", kKittyBreakVolume); });
  After(kKittyBlockAt, [this] {
    AnimateBadgeBlock(*this, *blocks[static_cast<int>(Block::GemPack)]);
    After(kKittyPromptAfterBlock, [this] { ShowTaptoContinnue(); });
  });
}

void PurchaseSuccesfulScreen::ShowTaptoContinnue() {
  Tween(*textTapToContinue).Fade(1, kPromptFadeSeconds);
  // On as the fade starts, so a tap counts before the prompt is fully visible.
  tapButton->SetActive(true);
}

void PurchaseSuccesfulScreen::PlayFireworks() {
  if (fireworkLocs.empty()) return;
  // The places share one parent, hidden since `Create`; without this, switching on a place would
  // show nothing.
  fireworkLocs.front()->Parent()->SetActive(true);
  for (std::size_t i = 0; i < fireworkLocs.size(); ++i) {
    const float after = kFireworkGap * static_cast<float>(i);
    Ref<Node> place = fireworkLocs[i];
    // Each place comes on with its own firework, 0.2 seconds after the one before: the five start
    // at 0, 0.2, 0.4, 0.6 and 0.8.
    After(after, [place] { place->SetActive(true); });
    LaunchFirework(*this, *place, {0, 0}, after, kFireworkVolume);
  }
}

void PurchaseSuccesfulScreen::ButtonTapped() {
  // Only the first tap counts; a quick second one would otherwise post the notification again.
  if (std::exchange(isSkipButtonTapped, true)) return;
  // The screen doesn't hide itself: closing it is left to whoever listens, who gets the screen as
  // sender and whether it was opened for the main menu.
  NotificationCenter::Instance().PostNotification(
      Ref<const Object>(*this), NotificationType::PurchaseSuccessTapped, isMainMenu);
  Sounds().FadePlaylistsTo(musicBelow_, kMusicBackSeconds);
}

}  // namespace mv
