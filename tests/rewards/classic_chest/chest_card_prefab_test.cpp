/*
 * These tests check one reward card: its pictures, its count, its bar and how it moves. Some build
 * a card by hand with NewCard, lay it out with InitSprts and read it at once. Others play a
 * chapter chest from its tap and inspect the first card at chosen moments, which are counted from
 * `tap` and worked out from the durations the chest exposes. A card row is shared with the chest
 * that plays it, so a test can keep its own handle and read what the animation wrote back.
 */
#include "rewards/classic_chest/chest_card_prefab.h"

#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "rewards/card_art.h"
#include "rewards/classic_chest/chest_reward_card_settlement.h"
#include "rewards/classic_chest/classic_chest_fixture.h"
#include "rewards/classic_chest/spit_one_card_anim.h"

namespace mv {
namespace {

class ChestCardTest : public ClassicChestTest {
 protected:
  // The first call opens a chest with no cards and later calls reuse it, so a loop over cases adds
  // card after card to the same parent.
  ChestCardPrefab& NewCard() {
    if (!screen) screen = &OpenChapterChest({});
    return ChestCardPrefab::Build(screen->socaRef->GetNode(), *screen->socaRef, *screen->crcsRef);
  }
  static Vec2 SizeOf(const Image& image) { return RectOf(image).Size(); }
  // An image without a picture reads as an empty string, so a missing picture fails the comparison
  // instead of being dereferenced.
  static std::string PictureOf(const Image& image) {
    return image.picture ? std::string(image.picture->name) : std::string();
  }
  // Opens the chapter chest on one card and taps it; `tap` is when.
  ChestRewardAnim& OpenAndTap(CardRow row) {
    ChestRewardAnim& chest = OpenChapterChest({std::move(row)});
    // The clock is read before the button call, so anything the tap starts at once counts from
    // zero.
    tap = Time().Seconds();
    chest.ButtonTappedM3();
    return chest;
  }
  // How long after the tap the first card's stickers begin to fly to its bar.
  static float FillStart(const ChestRewardAnim& chest) {
    // The cards start 3.45 s after the tap, the card then flies to the middle, and 0.2 s pass
    // before the first sticker. With a flight of 0.8 s that makes 4.45 s.
    return 3.45f + chest.durCardChesttoMid + 0.2f;
  }
  // Stays null until NewCard is first called; OpenAndTap returns its chest without storing it
  // here.
  ChestRewardAnim* screen = nullptr;
  // In seconds of the test clock, the zero that RunUntil counts from. It must be set before any
  // timed step.
  float tap = 0;
};

TEST_F(ChestCardTest, FacesAndFramesFollowTheCardAndItsLevel) {
  struct Case {
    CardType card;
    CardRewardType kind;
    int level;
    std::string face, frame;
    Vec2 faceSize;
  };
  // Both cats share one face size while the other faces each have their own; the frame keeps a
  // single size for all kinds, so it is checked outside the table.
  const Case cases[] = {
      {CardType::CatExoticShorthair,
       CardRewardType::Hero,
       0,
       CardFace(CardType::CatExoticShorthair),
       CardFrame(CardType::CatExoticShorthair),
       {172, 169}},
      {CardType::CatAsianLeopardCat,
       CardRewardType::Hero,
       0,
       CardFace(CardType::CatAsianLeopardCat),
       CardFrame(CardType::CatAsianLeopardCat),
       {172, 169}},
      {CardType::Lives2Hour,
       CardRewardType::LivesGem,
       0,
       "cards/lives_120",
       "cards/frame_lives",
       {180, 155}},
      {CardType::Gem250,
       CardRewardType::LivesGem,
       0,
       "cards/gems_250",
       "cards/frame_gems",
       {126, 154}},
      {CardType::BoosterTriple,
       CardRewardType::Booster,
       0,
       "cards/booster_triple",
       "cards/frame_booster",
       {145, 145}},
      {CardType::BoosterHammerLevel1,
       CardRewardType::Booster,
       0,
       "cards/booster_hammer_1",
       "cards/frame_booster",
       {208, 208}},
      {CardType::BoosterDisco,
       CardRewardType::Booster,
       0,
       "cards/booster_disco",
       "cards/frame_booster",
       {155, 155}},
  };
  for (const Case& c : cases) {
    ChestCardPrefab& card = NewCard();
    // The three numbers are the cap, the stickers held before and the stickers won.
    CardRow row = CardRowOf(c.card, c.kind, 10, 0, 1);
    row->firstLevelCountForAnim = c.level;
    card.InitSprts(*row);
    EXPECT_EQ(PictureOf(*card.imgCardType), c.face) << c.face;
    EXPECT_EQ(PictureOf(*card.imgFrame), c.frame) << c.face;
    EXPECT_EQ(SizeOf(*card.imgCardType), c.faceSize) << c.face;
    EXPECT_EQ(SizeOf(*card.imgFrame), Vec2(228.72f, 228.72f)) << c.face;
    EXPECT_EQ(card.imgFrame->GetNode().LocalPosition(), Vec2(0, 0)) << c.face;
  }
}

// The same card is laid out twice, first at level 0 and then at level 1, to show that the second
// pass does not build on what the first one moved or resized.
TEST_F(ChestCardTest, AHeroLaidOutAgainOpensFromTheBuiltGeometry) {
  ChestCardPrefab& card = NewCard();
  CardRow row = CardRowOf(CardType::CatExoticShorthair, CardRewardType::Hero, 10, 3, 1);
  card.InitSprts(*row);
  EXPECT_EQ(card.imgCardType->GetNode().LocalPosition(), Vec2(0, 11.3f));

  row->firstLevelCountForAnim = 1;
  card.InitSprts(*row);
  EXPECT_EQ(PictureOf(*card.imgCardType), CardFace(CardType::CatExoticShorthair, HeroPose::Open));
  EXPECT_EQ(PictureOf(*card.imgFrame), CardFrame(CardType::CatExoticShorthair, true));
  EXPECT_EQ(card.imgCardType->GetNode().LocalPosition(), Vec2(0, 0));
  EXPECT_EQ(SizeOf(*card.imgCardType), card.imgCardType->picture->size) << "its own size";
  // The face now stands at (0, 0), so a position recorded again on the second pass would read (0,
  // 0) here. Keeping the built one lets later layouts start from the same place.
  EXPECT_EQ(card.imgPos, Vec2(0, 11.3f)) << "the built geometry is remembered once";
}

TEST_F(ChestCardTest, ALivesCardShowsItsSignAndHowLong) {
  ChestCardPrefab& card = NewCard();
  card.InitSprts(*CardRowOf(CardType::Lives2Hour, CardRewardType::LivesGem, 10, 0, 1));
  EXPECT_TRUE(card.imgImmortalSign->GetNode().IsActiveSelf());
  EXPECT_EQ(card.textLive->GetText(), "2" + Localized("Hours_Short"));
}

TEST_F(ChestCardTest, TheCountReadsOverTheCapOfTheCardsLevel) {
  ChestCardPrefab& card = NewCard();
  CardRow row = CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 3, 1);
  // With two levels finished the third level's cap applies, so the 10 given to CardRowOf must not
  // show up in the count.
  row->level3Cap = 35;
  row->firstLevelCountForAnim = 2;
  card.InitSprts(*row);
  card.SetInitPosition(row);
  EXPECT_EQ(card.levelCap, 35);
  EXPECT_EQ(card.textCardCount->GetText(), "3/35");
  // Three stickers held out of 35 fill about 0.086 of the bar; the one being won is not counted
  // yet.
  EXPECT_FLOAT_EQ(card.imgBaseGreen->fillAmount, 3.0f / 35);
  // The card begins at zero size, so it cannot be seen before its animation makes it grow.
  EXPECT_EQ(card.GetNode().LocalScale(), Vec2(0, 0));
}

TEST_F(ChestCardTest, AnUnlockedHeroStartsItsNextLevelEmpty) {
  // Eight held and two won reach the cap of 10 exactly. The local handle is passed on as a copy of
  // the pointer, so the checks at the end see the chest's own row.
  CardRow hero = CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 8, 2);
  hero->level2Cap = 20;
  ChestRewardAnim& chest = OpenAndTap(hero);
  const float fillStart = FillStart(chest);
  // Stickers land one interval apart, the first after one interval, so at 2.5 intervals both are
  // in and the finished level still shows before it is replaced.
  RunUntil(tap, fillStart + 2.5f * chest.durPSChesttoMid);
  ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
  EXPECT_EQ(card.textCardCount->GetText(), "10/10");
  EXPECT_FLOAT_EQ(card.imgBaseGreen->fillAmount, 1);

  // The standing hero takes the card's place, the stickers won with the rest of it.
  float counterOverHero = 0;
  // Samples each frame up to the end of the card's sequence and keeps the highest opacity the
  // counter had while the standing hero was fully opaque. A single frame with both on view would
  // lift it above 0.
  while (Time().Seconds() < tap + 3.45f + chest.cardDurations) {
    Tick();
    if (card.imgHeroLevelUp->GetNode().IsActiveInHierarchy() && card.imgHeroLevelUp->color->a == 1)
      counterOverHero = std::max(counterOverHero, card.textCardCounter->color->a);
  }
  EXPECT_EQ(counterOverHero, 0);
  EXPECT_EQ(card.textCardCounter->color->a, 1);
  EXPECT_EQ(card.textCardCount->GetText(), "0/20");
  EXPECT_EQ(card.imgBaseGreen->fillAmount, 0);
  EXPECT_EQ(PictureOf(*card.imgCardType), CardFace(CardType::CatSphynx, HeroPose::Open));
  // The row itself moves on to the next level with an empty count, and that is why the text reads
  // 0/20 and no longer 10/10.
  EXPECT_EQ(hero->firstLevelCountForAnim, 1);
  EXPECT_EQ(hero->firstCardCountForAnim, 0);
}

// The grant only ever finishes a hero's first level, but a row that says a later one is done
// still levels its hero up on the way to the slot.
TEST_F(ChestCardTest, AHeroThatFinishesALaterLevelLevelsUpToo) {
  // The row starts one level up with only the second level marked done, so the level-up has to
  // come from level2Done, and the cap that follows is level3Cap.
  CardRow hero = CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 8, 2);
  hero->level3Cap = 30;
  hero->firstLevelCountForAnim = 1;
  hero->level1Done = 0;
  hero->level2Done = 1;
  ChestRewardAnim& chest = OpenAndTap(hero);
  // Passing 3.45 s first matters because the next line reads cardDurations to work out its own
  // target.
  RunUntil(tap, 3.5f);
  RunUntil(tap, 3.45f + chest.cardDurations);
  ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
  EXPECT_EQ(hero->firstLevelCountForAnim, 2);
  EXPECT_EQ(card.textCardCount->GetText(), "0/30");
  EXPECT_EQ(card.textLevel->Child(0).Require<Text>().GetText(),
            Localized("Chest_Card_Cat_Level_2"));
}

TEST_F(ChestCardTest, AOneStickerCardPulsesAndIsHeard) {
  ChestRewardAnim& chest =
      OpenChapterChest({CardRowOf(CardType::Gem100, CardRewardType::LivesGem, 20, 4, 1)});
  std::vector<std::string> heard;
  // Listening starts before the tap, so no sound of the sequence is missed.
  Sounds().played.Add(chest, [&](std::string_view name, float) { heard.emplace_back(name); });
  tap = Time().Seconds();
  chest.ButtonTappedM3();
  // A lone sticker lands one interval after the fill starts. The test stops 0.02 s before that and
  // 0.05 s after it, to see the state on both sides of the landing.
  const float arrival = FillStart(chest) + chest.durPSChesttoMid;
  RunUntil(tap, arrival - 0.02f);
  ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
  const Vec2 before = card.GetNode().LocalScale();
  // This flag is static, so it is one value for all cards: true while a fill runs and false once
  // the last sticker is in.
  EXPECT_TRUE(ChestCardPrefab::cardFillingTime);
  RunUntil(tap, arrival + 0.05f);
  EXPECT_FALSE(ChestCardPrefab::cardFillingTime);
  EXPECT_EQ(Time().scale, 1);
  EXPECT_THAT(heard, testing::Contains("CardAdding"));
  EXPECT_GT(card.GetNode().LocalScale().x, before.x) << "an even sticker pulses the card";
  EXPECT_EQ(card.textCardCount->GetText(), "5/20");
  EXPECT_EQ(card.textCardCounter->GetText(), " +1");
}

TEST_F(ChestCardTest, TheStickersWonFadeWithTheirCardWhileAnotherIsInTheMiddle) {
  ChestRewardAnim& chest =
      OpenAndTap(CardRowOf(CardType::Gem100, CardRewardType::LivesGem, 20, 4, 1));
  RunUntil(tap, 3.5f);
  RunUntil(tap, 3.45f + chest.cardDurations);
  ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
  ASSERT_EQ(card.textCardCounter->GetText(), " +1");
  // The card has already finished its own sequence here. Fading it must take the won counter along
  // with the count, or " +1" would hang in the air over the next card; Show has to bring it back.
  card.Fade(true);
  RunFor(0.3f);
  EXPECT_EQ(card.textCardCounter->color->a, 0);
  EXPECT_EQ(card.textCardCount->color->a, 0);
  card.Show();
  RunFor(0.3f);
  EXPECT_EQ(card.textCardCounter->color->a, 1);
}

TEST_F(ChestCardTest, ANewHerosWordsStandAboveItsEars) {
  CardRow hero = CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 0, 2);
  hero->heroRevealed = 1;
  ChestRewardAnim& chest = OpenAndTap(hero);
  // This is 0.4 s after the card reaches the middle, when the revealed hero and its words are both
  // on view.
  RunUntil(tap, 3.45f + chest.durCardChesttoMid + 0.4f);
  ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
  const Node& subtitle = card.textHeroTitle->GetNode().Child(0);
  ASSERT_TRUE(subtitle.IsActiveInHierarchy());
  ASSERT_TRUE(card.imgHeroReveal->GetNode().IsActiveInHierarchy());
  // The bounds of the laid-out letters are used and not the text's rectangle, which may be larger
  // than what is drawn.
  const Rect letters = subtitle.Require<Text>().Layout().bounds;
  // Takes the lower of the two converted corners, so the result holds whichever way y runs inside
  // the layout.
  const float wordsFoot =
      std::min(subtitle.LocalToWorld(letters.min).y, subtitle.LocalToWorld(letters.max).y);
  const Rect figure = RectOf(card.imgHeroReveal->GetNode()).WorldRect();
  EXPECT_GT(wordsFoot, figure.max.y);
}

TEST_F(ChestCardTest, HowLongTheLivesLastStandsClearOfTheStickersWon) {
  for (const char* language : {"en", "de", "ru"}) {
    // The language is set before the chest is built, so its texts are laid out in that language
    // from the start. The width of the time label depends on it.
    LocalizationManager::Instance().ChangeLanguage(language);
    ChestRewardAnim& chest =
        OpenAndTap(CardRowOf(CardType::Lives30Min, CardRewardType::LivesGem, 20, 0, 10));
    // Ten stickers need ten intervals to land; the eleventh leaves room, so the counter shows its
    // full " +10", the widest it gets for this card.
    RunUntil(tap, FillStart(chest) + 11 * chest.durPSChesttoMid);
    const ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
    ASSERT_EQ(card.textCardCounter->GetText(), " +10");
    ASSERT_TRUE(card.textLive->GetNode().IsActiveInHierarchy());
    const auto letters = [](const Text& text) {
      const Rect bounds = text.Layout().bounds;
      return Rect{text.GetNode().LocalToWorld(bounds.min), text.GetNode().LocalToWorld(bounds.max)};
    };
    const Rect live = letters(*card.textLive);
    const Rect won = letters(*card.textCardCounter);
    EXPECT_LT(live.max.x, won.min.x) << language << " " << card.textLive->GetText();
    // Each language gets a fresh chest, and the old one goes first so that two never play
    // together.
    chest.GetNode().Destroy();
  }
}

// A sticker leaves the chest fast and slows down as it reaches the bar: half its flight takes it
// most of the way.
TEST_F(ChestCardTest, AStickerSlowsDownAsItReachesTheBar) {
  ChestRewardAnim& chest =
      OpenAndTap(CardRowOf(CardType::Gem100, CardRewardType::LivesGem, 20, 4, 1));
  const float fillStart = FillStart(chest);
  // Just after the fill starts the first particle and the card are both in their lists, so the
  // references below can be taken before the flight is measured.
  RunUntil(tap, fillStart + 0.01f);
  const SpitOneCardAnim& spitter = *chest.socaRef;
  const Node& sticker = *spitter.cardFillParticlesList.at(0);
  const Vec2 from = spitter.refSpawn->Position();
  const Vec2 to = spitter.cardList.at(0)->imgBarBase->GetNode().Position();
  RunUntil(tap, fillStart + chest.durPSChesttoMid / 2);
  ASSERT_TRUE(sticker.IsActiveSelf());
  // 0 at the spawn point and 1 at the bar, measured on y alone. An even flight would give 0.5 at
  // half time; a quadratic slow-down gives 1 - 0.5 * 0.5 = 0.75, and the limits leave 0.1 on each
  // side for the frame step.
  const float along = (sticker.Position().y - from.y) / (to.y - from.y);
  EXPECT_GT(along, 0.65f) << "half the time, three quarters of the way";
  EXPECT_LT(along, 0.85f);
}

TEST_F(ChestCardTest, MoreStickersThanThePoolHasParticlesStillEndTheFill) {
  ChestRewardAnim& chest =
      OpenAndTap(CardRowOf(CardType::BoosterDouble, CardRewardType::Booster, 300, 10, 120));
  const float fillStart = FillStart(chest);
  // 101 intervals are fewer than the 120 stickers won, so the fill must end without one landing
  // for each sticker, yet still count them all: 10 + 120 = 130.
  RunUntil(tap, fillStart + 101 * chest.durPSChesttoMid);
  ChestCardPrefab& card = *chest.socaRef->cardList.at(0);
  EXPECT_FALSE(ChestCardPrefab::cardFillingTime);
  EXPECT_EQ(card.textCardCount->GetText(), "130/300");
  EXPECT_EQ(card.textCardCounter->GetText(), " +120");
  const Text& counter = *card.textCardCounter;
  const Rect letters = counter.Layout().bounds;
  const Rect frame = RectOf(card.imgFrame->GetNode()).WorldRect();
  EXPECT_LE(counter.GetNode().LocalToWorld(letters.max).x, frame.max.x)
      << "the count of stickers won stays on its card";
  EXPECT_GE(counter.GetNode().LocalToWorld(letters.min).x, frame.min.x);
}

}  // namespace
}  // namespace mv
