/*
 * Builds a classic chest card as a tree of nodes, dresses it for a row of chest data and fades its
 * parts in and out. Build creates every part that the other methods reach through their
 * references, so it comes first. InitSprts then chooses pictures and sizes, and SetInitPosition
 * stores the row, loads the counts and leaves the card invisible at the spawn point. Fade and Show
 * hide and restore the card while another one has the middle.
 */
#include "rewards/classic_chest/chest_card_prefab.h"

#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "rewards/card_art.h"
#include "rewards/classic_chest/chest_reward_card_settlement.h"
#include "rewards/classic_chest/spit_one_card_anim.h"

namespace mv {
namespace {

constexpr float kPartFade = 0.2f;
constexpr float kBodyScale = 0.88f;
// SetNewLevel fades the badge to the same value with a literal of its own, so the two have to
// change together.
constexpr float kBadgeAlpha = 0.4f;
constexpr Vec2 kFrameSize{228.72f, 228.72f};
constexpr Vec2 kTemplateFaceSize{172, 169};
constexpr Vec2 kTemplateFacePos{0, 11.3f};
constexpr Place kCounterPlace{.position = {44, -60}, .size = {128, 50}};
constexpr float kCounterSize = 40;
constexpr Place kLivePlace{Anchor::Bottom, {-50, 34}, {120, 50}};
constexpr float kLiveSize = 40;
/// A card's title stands clear of the ears of the hero it shows at full height.
constexpr float kTitleHeight = 320;

// Measured within the frame, as the face is the frame's child.
struct FaceGeometry {
  Vec2 size;
  Vec2 position;
};
constexpr FaceGeometry kLockedHeroFace{{172, 169}, {0, 11.3f}};
constexpr FaceGeometry kLivesFace{{180, 155}, {0, 8.6f}};
constexpr FaceGeometry kGemFace{{126, 154}, {0, 14.5f}};
// Boosters have a size alone; InitSprts centres them and keeps the template's height in the frame.
constexpr Vec2 kBoosterFace{155, 155};
constexpr Vec2 kBigBoosterFace{208, 208};
constexpr Vec2 kTripleBoosterFace{145, 145};

int Number(CardType card) { return static_cast<int>(card); }
bool IsLives(int c) { return IsLivesCard(static_cast<CardType>(c)); }
bool IsGem(int c) { return IsGemCard(static_cast<CardType>(c)); }
// The row's flags count only when they are exactly 1.
bool AnyLevelDone(const ChestCardsData& row) {
  return row.level1Done == 1 || row.level2Done == 1 || row.level3Done == 1 || row.level4Done == 1;
}

void SetGeometry(Image& image, Vec2 size, Vec2 position) {
  RectOf(image).SetSize(size);
  image.GetNode().SetLocalPosition(position);
}

/// The live text's words for a lives or gem card.
std::string LiveText(int c) {
  const CardItem* item = CardItemOf(static_cast<CardType>(c));
  // Heroes have no item and boosters no amount, so both give an empty text.
  if (!item || item->amount.empty()) return {};
  // A two-hour card gives "2" followed directly by the localized unit; a gem card has no unit and
  // gives just "250".
  return std::string(item->amount) + (item->unitKey.empty() ? "" : Localized(item->unitKey));
}

// The effect waits on an inactive node until an animation activates it.
ParticleSystem& AddEffect(Node& parent, std::string name, std::string_view effect, Vec2 at = {}) {
  Node& node = parent.AddChild(std::move(name), at);
  ParticleSystem& system = node.Add<ParticleSystem>(effect, Units::Pixels);
  node.SetActive(false);
  return system;
}

}  // namespace

// Lays out every part once, with template pictures that InitSprts replaces. Parts that belong to
// one phase, such as the title, the tall hero pictures and the effects, start inactive.
ChestCardPrefab& ChestCardPrefab::Build(Node& parent, SpitOneCardAnim& spitter,
                                        ChestRewardCardSettlement& settlement) {
  Node& root = AddRect(parent, "ChestCard", {.size = {240, 320}}).GetNode();
  auto& card = root.Add<ChestCardPrefab>();
  card.socaRef = spitter;
  card.crcsRef = settlement;
  // The card is drawn a little smaller than its frame's own size, so that four fit in a row.
  Node& body = AddRect(root, "Body", {.size = {240, 320}}).GetNode();
  body.SetLocalScale(kBodyScale);

  // Added before the frame, so these effects come ahead of it among the body's children.
  Node& behind = AddRect(body, "Behind", {.size = {240, 320}}).GetNode();
  card.psSquare = AddEffect(behind, "Square", "success/star_burst").GetNode();
  card.psCircle = AddEffect(behind, "Circle", "level_start/sparkles").GetNode();
  card.heroIdle = AddEffect(behind, "HeroIdle", "classic_chest/hero_idle").GetNode();
  card.nonHeroIdle = AddEffect(behind, "NonHeroIdle", "classic_chest/item_idle").GetNode();

  // The frame is laid out at its holder's middle, which keeps it clear of the sticker bar.
  Node& frameHolder =
      AddRect(body, "FrameHolder", {.position = {0, 30}, .size = kFrameSize}).GetNode();
  // The face, the infinity sign and the lives' time are children of the frame, so deactivating the
  // frame hides them too. Fades are applied to each of them separately.
  card.imgFrame = AddImage(frameHolder, "Frame", "cards/frame_hero_blue", {.size = kFrameSize});
  card.imgCardType = AddImage(card.imgFrame->GetNode(), "Face", "cards/hero_1_locked",
                              {.position = kTemplateFacePos, .size = kTemplateFaceSize});
  card.imgCardType->preserveAspect = true;
  card.imgImmortalSign = AddImage(card.imgFrame->GetNode(), "Infinity", "classic_chest/infinity",
                                  {Anchor::Top, {0, -18}, {74, 40}});
  card.imgImmortalSign->GetNode().SetActive(false);
  // How long the lives last stands left of the stickers won, which grow to the left from the
  // corner.
  card.textLive =
      AddLabel(card.imgFrame->GetNode(), "Live", "", kLivePlace, kLiveSize, TextStyles::kOnDark);
  card.textLive->format.Edit().autoSize = FontSizeRange{kLiveSize * 0.6f, kLiveSize};
  card.textLive->GetNode().SetActive(false);

  card.imgBarBase = AddImage(body, "BarBase", "classic_chest/bar_base",
                             {.position = {0, -108}, .size = {200, 40}});
  card.imgBaseGreen = AddImage(card.imgBarBase->GetNode(), "BarFill", "classic_chest/bar_fill",
                               {.size = {188, 28}});
  // Lets fillAmount, from 0 to 1, show the progress without resizing the picture.
  card.imgBaseGreen->type = ImageType::Filled;
  card.imgBaseGreen->fillMethod = FillMethod::LeftToRight;
  card.textCardCount = AddLabel(body, "Count", "0/10", {.position = {0, -108}, .size = {190, 40}},
                                32, TextStyles::kOnDark);
  // The stickers won stand in the frame's lower right corner and grow to the left, so that a count
  // of two or three figures stays on the card and off its neighbour.
  card.textCardCounter =
      AddLabel(body, "Counter", "", kCounterPlace, kCounterSize, TextStyles::kCounter);
  card.textCardCounter->format.Edit().alignment = TextAlignment::Right;
  card.textCardCounter->format.Edit().autoSize = FontSizeRange{kCounterSize * 0.6f, kCounterSize};

  Image& badge = AddImage(body, "LevelBadge", "classic_chest/level_badge",
                          {.position = {0, 150}, .size = {150, 46}});
  // Has to stay the badge's first child, because BadgeText finds it by position.
  AddLabel(badge, "Text", "", {.size = {140, 40}}, 28, TextStyles::kOnDark);
  badge.GetNode().SetActive(false);
  card.textLevel = badge.GetNode();
  card.level = AddLabel(body, "Level", "0", {.position = {-96, 140}, .size = {40, 40}}, 1,
                        TextStyles::kOnDark);
  card.level->GetNode().SetActive(false);

  card.refRevealCard = AddRect(body, "RevealTarget", {.position = {0, 30}}).GetNode();
  card.imgHeroReveal = AddImage(body, "HeroReveal", "cards/hero_2_standing", {.position = {0, 60}});
  card.imgHeroReveal->GetNode().SetActive(false);
  card.imgHeroLevelUp =
      AddImage(body, "HeroLevelUp", "cards/hero_2_standing", {.position = {0, 60}});
  card.imgHeroLevelUp->GetNode().SetActive(false);

  card.psCardTransitionSHero = AddEffect(body, "HeroTransition", "success/star_burst").GetNode();
  card.psCardTransitionSNonHero = AddEffect(body, "ItemTransition", "fireworks/confetti").GetNode();
  card.psRewardCardParticles = AddEffect(body, "RewardParticles", "events/gem_glitter").GetNode();

  Text& title = AddLabel(body, "Title", "", {.position = {0, kTitleHeight}, .size = {760, 90}}, 56,
                         TextStyles::kTitle);
  title.format.Edit().autoSize = FontSizeRange{30, 56};
  Text& subtitle = AddParagraph(title, "Subtitle", "", {.position = {0, -62}, .size = {720, 70}},
                                34, TextStyles::kOnDark);
  subtitle.GetNode().SetActive(false);
  title.GetNode().SetActive(false);
  card.textHeroTitle = title;
  return card;
}

// Relies on the subtitle being the title's first child; a node added before it in Build would be
// taken instead.
Text& ChestCardPrefab::Subtitle() const {
  return textHeroTitle->GetNode().Child(0).Require<Text>();
}
Image& ChestCardPrefab::BadgeImage() const { return textLevel->Require<Image>(); }
Text& ChestCardPrefab::BadgeText() const { return textLevel->Child(0).Require<Text>(); }

// Sets the pictures and the layout for a row. It can run more than once on a card, as SetNewLevel
// calls it when a hero opens, so each run starts from the template's geometry and not from what
// the last one left. The row's kind decides the layout and the card's number the face.
void ChestCardPrefab::InitSprts(const ChestCardsData& cardData) {
  Node& face = imgCardType->GetNode();
  Node& frame = imgFrame->GetNode();
  // The first run records the geometry from Build before anything here changes it. Recording again
  // later would store a size meant for one particular card.
  if (firstSprt) {
    imgPos = face.LocalPosition();
    imgSize = RectOf(face).Size();
    framePos = frame.LocalPosition();
    frameSize = RectOf(frame).Size();
    firstSprt = false;
  }
  SetGeometry(*imgCardType, imgSize, imgPos);
  SetGeometry(*imgFrame, frameSize, framePos);

  const int c = Number(cardData.card);
  const CardRewardType kind = cardData.cardRewardType;
  const int l = cardData.firstLevelCountForAnim;
  const bool heroRow = kind == CardRewardType::Hero;
  // Level 0 keeps the locked face and frame; from level 1 on both take their open form.
  const bool open = heroRow && l >= 1;

  bool laidOut = true;
  if (heroRow && l == 0) {
    SetGeometry(*imgCardType, kLockedHeroFace.size, kLockedHeroFace.position);
  } else if (heroRow) {
    textLevel->SetActive(false);
    Tween(BadgeImage()).Fade(kBadgeAlpha, kPartFade);
    Tween(BadgeText()).Fade(1, kPartFade);
    BadgeText().SetText(Localized("Chest_Card_Level") + " " + std::to_string(l));
  } else if (IsLives(c)) {
    SetGeometry(*imgCardType, kLivesFace.size, kLivesFace.position);
  } else if (IsGem(c)) {
    SetGeometry(*imgCardType, kGemFace.size, kGemFace.position);
  } else if (kind == CardRewardType::Booster) {
    SetGeometry(*imgCardType, kBoosterFace, {0, imgPos.y});
  } else {
    // A row of no known kind keeps the template's layout, for the frame as well.
    laidOut = false;
  }
  if (laidOut) SetGeometry(*imgFrame, kFrameSize, {0, 0});

  // The frame: heroes by colour group and open state, the others by kind.
  if (heroRow || IsGem(c) || IsLives(c) || kind == CardRewardType::Booster) {
    const std::string frameName = CardFrame(cardData.card, open);
    // An empty name means that the card has no frame of its own, and the picture already set
    // stays.
    if (!frameName.empty()) imgFrame->SetPicture(frameName);
  }

  // The face.
  if (c >= 1 && c <= 9) {
    imgCardType->SetPicture(CardFace(cardData.card, open ? HeroPose::Open : HeroPose::Locked));
    if (open) {
      // Follows SetPicture, since the native size is that of the open portrait. It replaces the
      // template size restored above, and the portrait is centred in the frame.
      imgCardType->SetNativeSize();
      face.SetLocalPosition({0, 0});
    }
  } else if (c >= 10 && c <= 22) {
    imgCardType->SetPicture(CardFace(cardData.card));
    if (IsLives(c)) {
      imgImmortalSign->GetNode().SetActive(true);
      textLive->GetNode().SetActive(true);
    }
    if (IsLives(c) || IsGem(c)) textLive->SetText(LiveText(c));
    // Comes after the general booster layout and overrides its 155 square: cards 16 to 19 get 208
    // and card 21 gets 145. The position set there is kept.
    if (c >= 16 && c <= 19) RectOf(face).SetSize(kBigBoosterFace);
    if (c == 21) RectOf(face).SetSize(kTripleBoosterFace);
  }
}

// Prepares the card for its flight: stores the row, takes over the level and count from before
// this chest, and hides the card at the spawn point. The fill and the move rely on cardCount,
// levelCap and levelUp from here.
void ChestCardPrefab::SetInitPosition(const CardRow& cardData) {
  // Decides whether MoveChestToFill lifts the card and fades the others; it is set here and not
  // cleared.
  if (AnyLevelDone(*cardData)) levelUp = true;
  cardCount = cardData->firstCardCountForAnim;
  const std::array caps{cardData->level1Cap, cardData->level2Cap, cardData->level3Cap,
                        cardData->level4Cap};
  const int l = cardData->firstLevelCountForAnim;
  // The cap belongs to the level being filled: at level 2 it is caps[2], the third cap. At level 4
  // or above no entry fits and levelCap keeps its value.
  if (l >= 0 && l < 4) levelCap = caps[l];
  cardsData = cardData;
  // A card without a positive cap shows a full bar rather than dividing by nothing.
  imgBaseGreen->fillAmount =
      levelCap > 0 ? static_cast<float>(cardCount) / static_cast<float>(levelCap) : 1.0f;
  level->SetText(std::to_string(l));
  SetCountText(cardCount);
  GetNode().SetPosition(socaRef->refSpawn->Position());
  // Scale 0 hides the whole card at once, including the parts that SetAlphas does not touch.
  // MoveChestToFill grows it from there.
  GetNode().SetLocalScale(0);
  SetAlphas(0, 0.01f);
}

void ChestCardPrefab::SetCountText(int count) {
  textCardCount->SetText(std::to_string(count) + "/" + std::to_string(levelCap));
}

void ChestCardPrefab::SetAlphas(float value, float time) {
  Tween(*imgCardType).Fade(value, time).Ease(easeAlpha);
  Tween(*imgBarBase).Fade(value, time).Ease(easeAlpha);
  Tween(*imgBaseGreen).Fade(value, time).Ease(easeAlpha);
  Tween(*imgFrame).Fade(value, time).Ease(easeAlpha);
  Tween(*textCardCount).Fade(value, time).Ease(easeAlpha);
}

// Clears the card away for another one in the middle; Show is the way back. The flag says whether
// the full-height hero goes too, which a card being revealed must avoid.
void ChestCardPrefab::Fade(bool fadeReveal) {
  Tween(*imgCardType).Fade(0, kPartFade);
  Tween(*imgFrame).Fade(0, kPartFade);
  Tween(*imgBarBase).Fade(0, kPartFade);
  Tween(*imgBaseGreen).Fade(0, kPartFade);
  if (fadeReveal) Tween(*imgHeroReveal).Fade(0, kPartFade);
  Tween(*textCardCount).Fade(0, kPartFade);
  // The stickers won go with their card, rather than float over the one in the middle.
  Tween(*textCardCounter).Fade(0, kPartFade);
  Tween(*imgImmortalSign).Fade(0, kPartFade);
  Tween(*textLive).Fade(0, kPartFade);
  Tween(BadgeImage()).Fade(0, kPartFade);
  // Switched off only once the fade is over, as doing it earlier would cut the fade short. The
  // idle effects below stop at once.
  Tween(BadgeText()).Fade(0, kPartFade).OnComplete([this] { textLevel->SetActive(false); });
  nonHeroIdle->SetActive(false);
  heroIdle->SetActive(false);
}

void ChestCardPrefab::FadeFaceParts(float to, float seconds) {
  Tween(*imgCardType).Fade(to, seconds);
  Tween(*imgFrame).Fade(to, seconds);
  Tween(*imgBarBase).Fade(to, seconds);
  Tween(*imgBaseGreen).Fade(to, seconds);
}

// Brings back just the parts that suit what the card has become, so the order of the tests
// matters: a hero with a level done is caught before one merely revealed, and paid-out lives
// before other paid-out items.
void ChestCardPrefab::Show() {
  // A card without a row has nothing to restore, and one that found no slot in the summary must
  // stay hidden.
  if (!cardsData || leftOut) return;
  const ChestCardsData& row = *cardsData;
  const int c = Number(row.card);
  Tween(*textCardCounter).Fade(1, kPartFade);
  const auto badgeBack = [this] {
    textLevel->SetActive(false);
    Tween(BadgeImage()).Fade(kBadgeAlpha, kPartFade);
    Tween(BadgeText()).Fade(1, kPartFade);
  };
  if (row.isHero == 1 && AnyLevelDone(row)) {
    heroIdle->SetActive(true);
    FadeFaceParts(1, kPartFade);
    Tween(*textCardCount).Fade(1, kPartFade);
    badgeBack();
  } else if (row.isHero == 1 && row.heroRevealed == 1) {
    heroIdle->SetActive(true);
    FadeFaceParts(1, kPartFade);
    Tween(*textCardCount).Fade(1, kPartFade);
  } else if (row.isHero == 0 && row.level1Done == 1 && IsLives(c)) {
    Tween(*imgCardType).Fade(1, kPartFade);
    nonHeroIdle->SetActive(true);
    Tween(*imgImmortalSign).Fade(1, kPartFade);
    Tween(*textLive).Fade(1, kPartFade);
  } else if (row.isHero == 0 && row.level1Done == 1) {
    Tween(*imgCardType).Fade(1, kPartFade);
    nonHeroIdle->SetActive(true);
    Tween(BadgeImage()).Fade(kBadgeAlpha, kPartFade);
    Tween(BadgeText()).Fade(1, kPartFade);
  } else if (row.isHero == 1 && row.firstLevelCountForAnim > 0) {
    FadeFaceParts(1, kPartFade);
    Tween(*textCardCount).Fade(1, kPartFade);
    badgeBack();
  } else {
    // What remains is a card still filling. For lives the sign and the time are activated as well
    // as faded, because fading alone would not show an inactive node.
    if (IsLives(c)) {
      imgImmortalSign->GetNode().SetActive(true);
      textLive->GetNode().SetActive(true);
      Tween(*imgImmortalSign).Fade(1, kPartFade);
      Tween(*textLive).Fade(1, kPartFade);
    }
    FadeFaceParts(1, kPartFade);
    Tween(*textCardCount).Fade(1, kPartFade);
  }
}

}  // namespace mv
