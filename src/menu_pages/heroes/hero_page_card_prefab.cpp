/*
 * Shows one card of the heroes page in one of three states: owned, not owned but with some
 * stickers, or unknown. `Build` makes the nodes once; `Init` reads the card's data and the
 * player's progress, works out the next cap and the bar's fill, and then runs `LayOut` and one of
 * the draw methods. As `Init` may run again on the same nodes, each draw method sets whatever
 * another could have changed. A press on the card records it as seen and takes away its "new"
 * marker.
 */
#include "menu_pages/heroes/hero_page_card_prefab.h"

#include <array>

#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/buttons.h"
#include "platform/platform.h"
#include "rewards/card_art.h"
#include "rewards/model/chest_rewards.h"

namespace mv {
namespace {

constexpr Vec2 kCardSize{228, 228};
// Applied to the whole node, so a card of 228 is drawn about 296 wide.
constexpr float kCardScale = 1.3f;
constexpr float kOwnedPictureScale = 0.98f;

// The frame and face sizes for the states, in the card's own units before `kCardScale`.
struct Geometry {
  Vec2 size;
  Vec2 position;
};
constexpr Geometry kFrame{{228, 228}, {0, 0}};
constexpr Geometry kStickerFace{{172, 169}, {0, 11.3f}};
constexpr Geometry kUnknownFace{{104, 152}, {0, 0}};
constexpr Geometry kGemFace{{155, 155}, {0, 14.5f}};

constexpr Place kLevelBadge{Anchor::Top, {0, 0}, {150, 46}};
constexpr Place kBar{Anchor::Bottom, {0, 0}, {180, 38}};
constexpr Place kNewMarker{Anchor::TopRight, {-4, -4}, {84, 84}};
constexpr float kLevelTextSize = 28;
constexpr float kCountTextSize = 24;
constexpr TextStyle kOnBadge = TextStyle::Outlined(Color::Hex(0x2a0c48), 0.12f);

constexpr std::string_view kQuestionMark = "hero_page/question_mark";
constexpr std::string_view kNewMarkerPicture = "hero_page/new_marker";

void SetGeometry(Image& image, const Geometry& geometry) {
  RectTransform& rect = RectOf(image);
  rect.SetSize(geometry.size);
  image.GetNode().SetLocalPosition(geometry.position);
}

}  // namespace

// The frame, face and texts get their content from `Init`, which must run before the card is
// shown.
HeroPageCardPrefab& HeroPageCardPrefab::Build(NodeArg parent, std::string name) {
  Button& button = AddButton(parent, std::move(name), "", {.size = kCardSize});
  Node& node = button.GetNode();
  auto& card = node.Add<HeroPageCardPrefab>();
  card._infoButton = button;
  Node& body = AddStretch(node, "Body").GetNode();
  // The press animation works on the body, which keeps it apart from the outer node, whose scale
  // `Init` sets.
  node.Add<ButtonSelfAnimate>().otherObject = body;

  card.imgFrame = AddImage(body, "Frame", "", {.size = kFrame.size});
  card.imgHero = AddImage(body, "Hero", "", {.size = kUnknownFace.size});
  card.imgHero->preserveAspect = true;

  Image& badge = AddImage(body, "LevelBadge", "classic_chest/level_badge", kLevelBadge);
  card.textLevel =
      AddLabel(badge, "Level", "", Place::Stretch(Padding{14, 4, 14, 4}), kLevelTextSize, kOnBadge);

  card.imgBarBase = AddImage(body, "BarBase", "new_chest/bar_base", kBar);
  card.imgBarBase->preserveAspect = false;
  card.imgBarGreen = AddImage(*card.imgBarBase, "BarFill", "new_chest/bar_fill",
                              Place::Stretch(Padding{4, 4, 4, 4}));
  // The green bar is cut off from the right by `fillAmount` and not resized, so its picture is not
  // squeezed.
  card.imgBarGreen->type = ImageType::Filled;
  card.imgBarGreen->fillMethod = FillMethod::LeftToRight;
  card.textCardCount = AddLabel(*card.imgBarBase, "Count", "", Place::Stretch(Padding{6, 2, 6, 2}),
                                kCountTextSize, TextStyles::kOnDark);

  card.firstTimeImage = AddImage(body, "New", kNewMarkerPicture, kNewMarker).GetNode();
  card.firstTimeImage->SetActive(false);
  button.onClick.Add(card, [&card] { card.CatInfoClicked(); });
  return card;
}

// Numbers from 1 to `kCatCount` use the cat's name, others the number itself: card 0 gives
// "firstTimeHeroPage0". The key is kept in the player's prefs, so renaming a cat would make its
// card new again for those who have seen it.
std::string HeroPageCardPrefab::FirstTimeKey(CardType card) {
  const int number = static_cast<int>(card);
  const std::string_view name =
      number >= 1 && number <= kCatCount ? ToString(static_cast<CatType>(number)) : "";
  // The cats' keys carry their card's name, which begins with "Cat".
  return "firstTimeHeroPage" + (name.empty() ? std::to_string(number) : "Cat" + std::string(name));
}

// Reads level and count afresh, so calling it again brings the card up to date.
void HeroPageCardPrefab::Init(int index) {
  // Without a rewards model the card falls back to default data and is still drawn.
  cardData = refCR ? refCR->GetCardsData(index) : ChestCardsData{};
  firstTimeKey_ = FirstTimeKey(cardData.card);
  PlayerDataManager& player = PlayerDataManager::Instance();
  cardLevel = player.GetCardLevel(cardData.card);
  cardCount = player.GetCardCount(cardData.card);
  // Indexed by the present level, so each entry is what the next level costs: level 0 looks at
  // `level1Cap`, and level 4 is past the end. With 6 stickers at level 1 and a `level2Cap` of 20,
  // the fill is 0.3.
  const std::array caps{cardData.level1Cap, cardData.level2Cap, cardData.level3Cap,
                        cardData.level4Cap};
  // At the top level there is no next cap, and nothing left to collect: not even the cap that the
  // card showed before it got there.
  levelCap = cardLevel >= 0 && cardLevel < static_cast<int>(caps.size()) ? caps[cardLevel] : 0;
  // A cap of nothing is a bar with nothing left to fill, not a division by it.
  fillAmount = levelCap > 0 ? static_cast<float>(cardCount) / static_cast<float>(levelCap) : 1.f;

  // The geometry comes before the drawing, and the level is tested before the count, since an
  // owned card may have stickers as well.
  LayOut();
  GetNode().SetLocalScale(kCardScale);
  if (cardLevel >= 1) {
    DrawOwned();
  } else if (cardCount > 0) {
    DrawStickers();
  } else {
    DrawUnknown();
  }
}

// Sets sizes and places only. An owned hero's face is left out because `DrawOwned` gives it its
// picture's native size, and any other kind of card keeps the geometry it has.
void HeroPageCardPrefab::LayOut() {
  const bool hero = cardData.cardRewardType == CardRewardType::Hero;
  if (hero && cardLevel >= 1) {
    SetGeometry(*imgFrame, kFrame);
  } else if (hero && cardCount > 0) {
    SetGeometry(*imgHero, kStickerFace);
    SetGeometry(*imgFrame, kFrame);
  } else if (hero) {
    SetGeometry(*imgHero, kUnknownFace);
  } else if (IsGemCard(cardData.card)) {
    SetGeometry(*imgHero, kGemFace);
    SetGeometry(*imgFrame, kFrame);
  }
}

// An owned card shows its level and how far its stickers have come towards the next one.
void HeroPageCardPrefab::DrawOwned() {
  // The marker stays until the first press stores the key.
  firstTimeImage->SetActive(!Prefs().HasKey(firstTimeKey_));
  imgFrame->SetPicture(CardFrame(cardData.card, /*open=*/true));
  imgHero->SetPicture(CardFace(cardData.card, HeroPose::Open));
  ShowBar(true);
  // The parent is the badge, which the other two states switch off.
  textLevel->GetNode().Parent()->SetActive(true);
  textLevel->GetNode().SetActive(true);
  textLevel->SetText(Localized("Chest_Card_Level") + " " + std::to_string(cardLevel));
  // Must follow `SetPicture`, as the size is that of the new picture.
  imgHero->SetNativeSize();
  imgHero->GetNode().SetLocalScale(kOwnedPictureScale);
  imgHero->GetNode().SetLocalPosition({0, 0});
  _infoButton->interactable = true;
}

// Not yet owned: the locked face and the bar are shown, but there is no level badge and the card
// takes no press.
void HeroPageCardPrefab::DrawStickers() {
  firstTimeImage->SetActive(false);
  imgFrame->SetPicture(CardFrame(cardData.card, /*open=*/false));
  imgHero->SetPicture(CardFace(cardData.card, HeroPose::Locked));
  // Undoes the 0.98 that `DrawOwned` may have left on the face.
  imgHero->GetNode().SetLocalScale(1);
  ShowBar(true);
  textLevel->GetNode().Parent()->SetActive(false);
  _infoButton->interactable = false;
}

// Nothing collected yet: a question mark takes the place of the face, and the bar is hidden.
void HeroPageCardPrefab::DrawUnknown() {
  firstTimeImage->SetActive(false);
  imgFrame->SetPicture(CardFrame(cardData.card, /*open=*/false));
  imgHero->SetPicture(kQuestionMark);
  imgHero->GetNode().SetLocalScale(1);
  ShowBar(false);
  textLevel->GetNode().Parent()->SetActive(false);
  _infoButton->interactable = false;
}

// The fill and the count are written even for a hidden bar, so no old values are there when it is
// shown again.
void HeroPageCardPrefab::ShowBar(bool shown) {
  imgBarBase->GetNode().SetActive(shown);
  imgBarGreen->fillAmount = fillAmount;
  // A card at the top level has its bar full and nothing to count towards.
  textCardCount->GetNode().SetActive(levelCap > 0);
  textCardCount->SetText(std::to_string(cardCount) + "/" + std::to_string(levelCap));
}

void HeroPageCardPrefab::CatInfoClicked() {
  // `FirstTimeKey` never returns an empty text, so an empty key means that `Init` has not run and
  // there is no card to mark.
  if (firstTimeKey_.empty()) return;
  Prefs().SetInt(firstTimeKey_, 1);
  firstTimeImage->SetActive(false);
}

}  // namespace mv
