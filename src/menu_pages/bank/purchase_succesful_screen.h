// The bank popup's reward screen: the bought product's name and picture, what it gave as badges
// that pop one after the other, fireworks, and a tap to continue. It finds the product by the
// patterns of its store id and takes the bundles' counts from the shop's bundle table. Its tap is
// news on the event bus, `PurchaseSuccessTapped`, which the popup that made it hears.
//
//   PurchaseSuccesfulScreen& screen = PurchaseSuccesfulScreen::Create(popup);
//   screen.Init(api::StoreIdOf(product), false);
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/records/shop_bundle_table.h"

namespace mv {

class CanvasGroup;
class Image;
class KittyBankWholeImage;
class Text;

class PurchaseSuccesfulScreen : public Component {
 public:
  /// Product indices past the bundle table's twelve rows.
  static constexpr int kAdventurerPack1 = 101;
  static constexpr int kCatDay = 104;
  static constexpr int kKitty1 = 105;
  static constexpr int kKitty3 = 107;
  static constexpr int kHalloween = 108;

  /// The badge blocks, one of which a product shows.
  enum class Block { BundlePack7, BundlePack3, GemPack, Soap1, Soap2, Soap3, CatDay, Halloween };

  struct PictureLayout {
    Vec2 size;
    Vec2 position;
    float glowScale = 1;
  };

  /// The index of a store id's product: bundle packs 0 to 5, gem packs 6 to 11, then the offers.
  /// An id that matches no pattern counts as bundle pack 1.
  static int ProductIndex(std::string_view storeId);
  static PictureLayout PictureLayoutOf(int index);
  /// The name when the language is not written in Latin letters.
  static std::string_view EnglishName(int index);
  /// The name in the player's language, or the English one where the font has no Latin letters.
  static std::string BundleName(int index);
  /// Where a kitty plays its own break first, none; `bundleID` is the table row's.
  static std::optional<Block> BlockOf(int index, int bundleID);
  /// From the screen's start until the tap to continue shows.
  static float PromptSeconds(int index, int bundleID);
  /// The gems that the gem badge shows where the bundle table has no row for the product.
  static std::optional<int> FixedGemAmount(int index);

  /// Hidden, as the last child of `parent`, until `Init`.
  static PurchaseSuccesfulScreen& Create(Node& parent);

  /// `mainMenu` fits the screen to the menu's canvas, and is what the tap posts.
  void Init(std::string_view idd, bool mainMenu);
  /// Taken once.
  void ButtonTapped();

  void ShowTaptoContinnue();
  void PlayFireworks();
  void AnimateBlock(Block block);
  void AnimateKittyBank();

  Ref<Text> textCongratsTitle, textBundleName, textTapToContinue;
  /// The gem badges of the two bundle blocks and of the gem pack's, which the kitty shares.
  std::array<Ref<Text>, 3> gemTexts;
  /// The booster badges of the two bundle blocks.
  std::vector<Ref<Text>> boosterCounTexts;
  /// By `Block`.
  std::array<Ref<Node>, 8> blocks;
  Ref<Node> tapButton, glow;
  Ref<Image> imgLoot;
  std::vector<Ref<Node>> fireworkLocs;
  Ref<CanvasGroup> bundleTexture;
  /// The kitty bank's own picture, which breaks open for a kitty offer; made on the first one
  /// when none was given.
  Ref<KittyBankWholeImage> kittyBankImage;

  std::string bundleID;
  std::optional<ShopSingleBundle> thisBundle;
  bool isMainMenu = false;
  bool isSkipButtonTapped = false;
  int productIndex = 0;

 private:
  void LayOutPicture();
  void FillCounts();

  /// Where the music stood when the screen came, and where it goes back to.
  float musicBelow_ = 0;
};

}  // namespace mv
