/*
 * Draws one sticker card as a question mark or as its picture with a progress bar, depending on
 * what the player's record says. Build chooses the pictures for the card type and creates the
 * parts; Init reads the record, takes the cap from the catalogue and sets the parts to match. Both
 * branches of Init undo what the other one changed, so a card can be redrawn after its state
 * changes.
 */
#include "menu_pages/inventory/main_menu_sticker_page_sticker_prefab.h"

#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "rewards/card_art.h"
#include "rewards/model/chest_rewards.h"

namespace mv {
namespace {

constexpr Vec2 kSize{228, 228};
constexpr Place kPicture{Anchor::Center, {0, 10}, {150, 150}};
constexpr Place kBadge{Anchor::Top, {0, -22}, {74, 40}};
constexpr Place kValue{Anchor::Center, {0, -40}, {170, 46}};
constexpr Place kBar{Anchor::Bottom, {0, -16}, {180, 38}};
constexpr float kValueSize = 40;
constexpr float kCountSize = 24;
constexpr Vec2 kHeartAt{-3, 0};

constexpr std::string_view kUnknown = "hero_page/question_mark";

/// The value that a lives or gem card pays out, as its text reads.
std::string ValueOf(CardType card) {
  const CardItem* item = CardItemOf(card);
  // A card with no item or no amount gives an empty text, which Init takes as the sign to hide the
  // label.
  if (!item || item->amount.empty()) return {};
  // The amount comes first and the localized unit follows directly; without a unit key the amount
  // stands alone.
  return std::string(item->amount) + (item->unitKey.empty() ? "" : Localized(item->unitKey));
}

}  // namespace

MainMenuStickerPageStickerPrefab& MainMenuStickerPageStickerPrefab::Build(NodeArg parent,
                                                                          CardType type) {
  Node& node =
      AddRect(parent, "Card" + std::to_string(static_cast<int>(type)), {.size = kSize}).GetNode();
  auto& item = node.Add<MainMenuStickerPageStickerPrefab>();
  item.cardType = type;
  item.sprtActive = CardFace(type);
  item.sprtPassive = std::string(kUnknown);
  item.sprtGemFrame = "cards/frame_gems";
  item.sprtHearthFrame = "cards/frame_lives";
  item.sprtBoosterFrame = "cards/frame_booster";
  item.isHeart = IsLivesCard(type);

  item.imgFrame = AddImage(node, "Frame", item.sprtBoosterFrame, Place::Stretch());
  item.imgCardType = AddImage(node, "Picture", item.sprtActive, kPicture);
  item.imgCardType->preserveAspect = true;
  item.imgImmortal = AddImage(node, "Infinity", "classic_chest/infinity", kBadge);
  item.textGemLive = AddLabel(node, "Value", "", kValue, kValueSize, TextStyles::kOnDark);
  // Lets a long localized value shrink from 40 down to 24 to stay within its label.
  item.textGemLive->format.Edit().autoSize = FontSizeRange{kValueSize * 0.6f, kValueSize};
  item.imgBaseBase = AddImage(node, "BarBase", "new_chest/bar_base", kBar);
  item.imgBaseBase->preserveAspect = false;
  // A child of the bar's base, as is the count, so hiding the base hides the whole bar.
  item.imgBarGreen =
      AddImage(*item.imgBaseBase, "BarFill", "new_chest/bar_fill", Place::Stretch(Padding::All(4)));
  item.imgBarGreen->type = ImageType::Filled;
  item.imgBarGreen->fillMethod = FillMethod::LeftToRight;
  item.textCardCount = AddLabel(*item.imgBaseBase, "Count", "", Place::Stretch(Padding{6, 6, 2, 2}),
                                kCountSize, TextStyles::kOnDark);
  // The picture goes back to this size whenever it shows the card again after its question mark.
  item.orgSize = kPicture.size;
  return item;
}

void MainMenuStickerPageStickerPrefab::Init() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const CardData& record = player.GetCard(cardType);
  isSeen = record.isSeen;
  // Either sign is enough: a card with stickers counts as known even if it was never marked as
  // seen.
  const bool known = isSeen || record.count > 0;

  if (known) {
    // Without a catalogue the card data is the default one, and the cap is read from that.
    cardData = refCR ? refCR->GetCardsData(static_cast<int>(cardType)) : ChestCardsData{};
    cardCount = player.GetCardCount(cardType);
    levelCap = cardData.level1Cap;
    // A table without a cap for the card shows it full rather than dividing by nothing.
    fillAmount = levelCap > 0 ? static_cast<float>(cardCount) / static_cast<float>(levelCap) : 1.f;
    imgBarGreen->fillAmount = fillAmount;
    // With 3 stickers and a cap of 10 the text reads "3/10" and the bar fills to 0.3.
    textCardCount->SetText(std::to_string(cardCount) + "/" + std::to_string(levelCap));
    imgCardType->SetPicture(sprtActive);
    imgBaseBase->GetNode().SetActive(true);
    // Needed because the question mark leaves its own native size on the same image.
    RectOf(*imgCardType).SetSize(orgSize);
    imgCardType->GetNode().SetLocalPosition(isHeart ? kHeartAt : kPicture.position);
  } else {
    imgCardType->SetPicture(sprtPassive);
    // The question mark is shown at the size of its artwork and centred, not in the box of 150
    // that the card picture uses.
    imgCardType->SetNativeSize();
    imgCardType->GetNode().SetLocalPosition({0, 0});
  }

  // The frame depends on the type alone, so an unknown card still shows which kind it is. Whatever
  // is neither gem nor lives gets the booster frame.
  if (IsGemCard(cardType)) {
    imgFrame->SetPicture(sprtGemFrame);
  } else if (IsLivesCard(cardType)) {
    imgFrame->SetPicture(sprtHearthFrame);
  } else {
    imgFrame->SetPicture(sprtBoosterFrame);
  }

  // Lives and gems name what they pay out; a card not yet met shows nothing but its question mark.
  textGemLive->SetText(ValueOf(cardType));
  imgImmortal->GetNode().SetActive(known && IsLivesCard(cardType));
  // Relies on the text having been set just before: a known card with an empty value hides its
  // label.
  textGemLive->GetNode().SetActive(known && !textGemLive->GetText().empty());
  // The known branch turns the bar on again, so this is not permanent.
  if (!known) imgBaseBase->GetNode().SetActive(false);
}

}  // namespace mv
