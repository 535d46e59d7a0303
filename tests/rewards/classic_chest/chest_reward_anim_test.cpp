/*
 * These tests play the whole chest screen on the test clock, from the waiting chest through its
 * cards to the summary and the close. A chapter chest goes through InitM3, ButtonTappedM3 and
 * PassRewardScreenClickedM3, a star chest through Init and ButtonTapped. Moments are counted from
 * the tap: the cards start at 3.45 s and last cardDurations, called T here, then the prompt
 * appears, and a closing tap counts from 4.2 s + T. The recording `stage` shows which calls the
 * chapter chest made to its surroundings, and when.
 */
#include "rewards/classic_chest/chest_reward_anim.h"

#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/widgets/safe_area.h"
#include "rewards/classic_chest/chest_card_prefab.h"
#include "rewards/classic_chest/chest_reward_card_settlement.h"
#include "rewards/classic_chest/classic_chest_fixture.h"
#include "rewards/classic_chest/spit_one_card_anim.h"

namespace mv {
namespace {

using ::testing::ElementsAre;

/// One booster card of three stickers: 0.8 s to the middle, four particle intervals of fill, its
/// flight to the slot and the gap after it.
CardRows OneBoosterCard() {
  // Two held and three won of 30, so the card stays well below its cap.
  return {CardRowOf(CardType::BoosterHammerLevel1, CardRewardType::Booster, 30, 2, 3)};
}

// Most checks come in pairs just before and just after a moment, which pins the moment down
// without depending on the exact frame.
TEST_F(ClassicChestTest, ChapterChestKeepsItsTimelineFromTheTap) {
  ChestRewardAnim& screen = OpenChapterChest(OneBoosterCard());
  // The parent node travels down the screen while the child carries the animator, so position and
  // state are read from different nodes.
  Node& chest = *screen.chestAnimChapter->Parent();
  const Vec2 waiting = chest.Position();
  const Animator& animator = screen.chestAnimChapter->Require<Animator>();
  EXPECT_EQ(animator.CurrentState(), "ChestChainIdle");
  RunFor(2);
  EXPECT_EQ(chest.Position(), waiting) << "the chained chest waits for its tap";

  const float tap = Time().Seconds();
  screen.ButtonTappedM3();
  EXPECT_EQ(animator.CurrentState(), "ChestChainExplode");
  // The button goes away with the tap, so the chest cannot be opened twice; it comes back with the
  // prompt to take the closing tap.
  EXPECT_FALSE(screen.buttonTap->GetNode().IsActiveSelf());

  RunUntil(tap, 1.58f);
  EXPECT_EQ(chest.Position(), waiting) << "it sets off 1.6 s after the tap";
  EXPECT_EQ(animator.CurrentState(), "ChestChainDrop2");
  RunUntil(tap, 1.7f);
  EXPECT_NE(chest.Position(), waiting);

  RunUntil(tap, 3.15f);
  EXPECT_NE(animator.CurrentState(), "ChestChainedOpen");
  RunUntil(tap, 3.25f);
  EXPECT_EQ(animator.CurrentState(), "ChestChainedOpen") << "it opens at 3.2 s";

  // The sequence length is read only after the cards have started at 3.45 s.
  RunUntil(tap, 3.5f);
  const float d = screen.durCardChesttoMid, p = screen.durPSChesttoMid;
  const float total = screen.cardDurations;
  // Three stickers take four intervals, one more than their number. Around them stand the flight
  // to the middle with its 0.2 s pause, the flight to the slot and the 0.5 s gap. A change to any
  // of these steps must change the total too, since the prompt and the close are timed by it.
  EXPECT_NEAR(total, (d + 0.2f) + p * 4 + screen.durCardMidtoMainPos + 0.5f, 1e-4f);

  RunUntil(tap, 3.45f + total - 0.05f);
  EXPECT_FALSE(screen.textTapToContinue->GetNode().IsActiveSelf());
  RunUntil(tap, 3.45f + total + 0.05f);
  EXPECT_TRUE(screen.textTapToContinue->GetNode().IsActiveSelf());
  EXPECT_TRUE(screen.buttonTap->GetNode().IsActiveSelf());
  // The prompt is already up, but a close is accepted only 0.75 s later (4.2 - 3.45), so an early
  // tap cannot skip the summary.
  EXPECT_FALSE(screen.canPassRewardScreenM3) << "the closing tap counts from 4.2 s + T";

  // By this time all sixteen fireworks have been launched and still hang under the layer, next to
  // the nodes that mark their places, which gives 24 children.
  RunUntil(tap, 3.45f + total + 0.16f + 3.15f);
  const int fireworks = screen.GetNode().Find("Fireworks")->ChildCount();
  EXPECT_EQ(fireworks, 8 + 16) << "sixteen fireworks beside the eight places they go off at";

  // Stops the test when the count is off, because the lines below index into the list.
  ASSERT_EQ(stage.calls.size(), 2u);
  EXPECT_EQ(stage.calls[0].name, "ChestDropped");
  EXPECT_NEAR(stage.calls[0].at - tap, 0, 0.02f);
  EXPECT_EQ(stage.calls[1].name, "FadeAllStories");
  EXPECT_NEAR(stage.calls[1].at - tap, 2.6f, 0.02f);
}

// The story page makes its chest while the menu still shows the play page, then the pages slide
// over before the chest is tapped.
TEST_F(ClassicChestTest, ChapterChestComesDownOnItsPageAfterThePagesSlid) {
  // The page begins two screen widths of 1080 to the right, out of view. That is why the screen is
  // built by hand here: InitM3 has to run while the page is still away.
  Node& page = AddStretch(canvas, "StoryPage").GetNode();
  page.SetLocalPosition({2160, 0});
  drawer->noDupes = OneBoosterCard();
  ChestRewardAnim& screen = ChestRewardAnim::Build(page);
  screen.chestType = ChestType::Chapter;
  screen.isChapterChest = true;
  screen.stage = &stage;
  // Type, stage and the chapter flag are set while the screen is being prepared, before it is
  // switched on and initialised.
  screen.GetNode().SetActive(true);
  screen.InitM3(*drawer, QuestCategory::Solo, true);
  Tick();
  // The page slides only after InitM3 and one frame. World positions stored during InitM3 would
  // now be 2160 units off, and the chest would come down beside the screen.
  page.SetLocalPosition({0, 0});
  Node& chest = *screen.chestAnimChapter->Parent();
  const Vec2 waiting = chest.Position();
  EXPECT_EQ(waiting, screen.refChest1Ref1->Position()) << "it waits on the page as it shows";

  // The seat of the animated child within its parent, kept for comparison once the hops are over.
  const Vec2 seated = screen.chestAnimChapter->LocalPosition();
  const float tap = Time().Seconds();
  screen.ButtonTappedM3();
  // Halfway down: the chest sets off at 1.6 s and has landed by 2.7 s.
  RunUntil(tap, 2.1f);
  const Vec2 midway = chest.Position();
  EXPECT_LT(midway.y, waiting.y);
  Node& space = canvas.GetNode();
  // Turns the canvas width of 1080 into world units, so the sideways limit of a quarter, 270
  // canvas units, can be compared with world positions.
  const float width = space.LocalToWorld({1080, 0}).x - space.LocalToWorld({0, 0}).x;
  EXPECT_LT(std::abs(midway.x - waiting.x), width / 4) << "it comes down the screen it is on";
  RunUntil(tap, 2.7f);
  EXPECT_NEAR(glm::distance(chest.Position(), screen.refChest2Ref2->Position()), 0, 0.01f)
      << "it lands where it rests";
  RunUntil(tap, 3.45f + screen.cardDurations + 0.1f);
  EXPECT_NEAR(glm::distance(chest.Position(), screen.refChest2Ref2->Position()), 0, 0.01f);
  EXPECT_TRUE(screen.chestAnimChapter->IsActiveInHierarchy()) << "open, under the summary";
  EXPECT_THAT(screen.chestAnimChapter->LocalPosition(), IsAbout(seated))
      << "it hops as its card leaves, and comes down again";
}

// The open chest's lid bobs as each card leaves it; the rows stay clear of it and of the title.
TEST_F(ClassicChestTest, AFullSummaryStandsBetweenTheTitleAndTheOpenChest) {
  // Two heroes, two boosters and one gem card occupy all three rows, the tallest summary there is.
  ChestRewardAnim& screen =
      OpenChapterChest({CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 0, 10),
                        CardRowOf(CardType::CatScottishFold, CardRewardType::Hero, 25, 0, 9),
                        CardRowOf(CardType::BoosterPaw, CardRewardType::Booster, 30, 0, 1),
                        CardRowOf(CardType::BoosterDisco, CardRewardType::Booster, 30, 0, 1),
                        CardRowOf(CardType::Gem250, CardRewardType::LivesGem, 20, 0, 2)});
  // The slots in use are active even before the tap, one for each card, so their places can be
  // collected up front.
  std::vector<Ref<Node>> slots;
  for (const auto& row : screen.crcsRef->rowElements)
    for (const Ref<Node>& slot : row)
      if (slot->IsActiveInHierarchy()) slots.push_back(slot);
  ASSERT_EQ(slots.size(), 5u);
  const Rect title = RectOf(screen.textfxReward->GetNode()).WorldRect();
  const Node& lid = *screen.chestAnim->Find("Lid");

  const float tap = Time().Seconds();
  screen.ButtonTappedM3();
  // The lid is measured only from the opening on; earlier the chest is still higher up on its way
  // down and would spoil the maximum.
  RunUntil(tap, 3.2f);
  float lidTop = -1e9f;
  // The 60 s limit ends the loop if the prompt never comes, so a stuck sequence cannot hang the
  // run.
  while (!screen.textTapToContinue->GetNode().IsActiveSelf() && Time().Seconds() < tap + 60) {
    Tick();
    lidTop = std::max(lidTop, RectOf(lid).WorldRect().max.y);
  }
  for (const Ref<Node>& slot : slots) {
    const Rect place = RectOf(*slot).WorldRect();
    EXPECT_TRUE(place.Intersection(title).IsEmpty()) << slot->Parent()->name;
    EXPECT_GT(place.min.y, lidTop) << slot->Parent()->name;
  }
}

// The story page makes its chest inside the safe area. On a tall phone with a notch and on a tablet
// the dark layer reaches every edge of the screen, and the cards, which grow on a taller screen,
// and the words over them keep at least the room from the title and the prompt that they have on a
// phone.
TEST_F(ClassicChestTest, OnEveryShapeTheDarkCoversTheScreenAndTheCardsKeepClearOfTheTexts) {
  // The first shape is the phone the other two are measured against, so it has to stay first.
  const struct {
    Vec2 window;
    float notch, homeBar;
  } shapes[] = {{{1080, 1920}, 0, 0}, {{1080, 2400}, 90, 60}, {{1536, 2048}, 0, 0}};
  std::vector<Vec2> rooms;  // under the title, over the prompt
  for (const auto& shape : shapes) {
    SCOPED_TRACE(fmt::format("{} x {}", shape.window.x, shape.window.y));
    engine.screen.FitToWindow(shape.window);
    // Insets are set before the safe area is made, and a frame runs before the chest is built in
    // it, so the chest starts from the final layout.
    engine.screen.topInset = shape.notch;
    engine.screen.bottomInset = shape.homeBar;
    RectTransform& safe = AddSafeArea(canvas.GetNode());
    Tick();
    CardRow newHero = CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 0, 10);
    // A revealed hero brings words above its card, which makes it the tallest thing that can come
    // near the title.
    newHero->heroRevealed = 1;
    ChestRewardAnim& screen = OpenChapterChest(
        {newHero, CardRowOf(CardType::CatScottishFold, CardRewardType::Hero, 25, 0, 9),
         CardRowOf(CardType::BoosterPaw, CardRewardType::Booster, 30, 0, 1),
         CardRowOf(CardType::Gem250, CardRewardType::LivesGem, 20, 0, 2)},
        &safe.GetNode());
    // The layer may reach past the screen; what counts is that its overlap with the screen is the
    // whole screen.
    const Rect whole{{0, 0}, engine.screen.Size()};
    EXPECT_EQ(ScreenRect(*screen.GetNode().Find("Dim")).Intersection(whole), whole);

    const Rect title = ScreenRect(screen.textfxReward->GetNode());
    const Rect prompt = ScreenRect(screen.textTapToContinue->GetNode());
    // Starts far too large and is lowered on each frame, part by part: x keeps the smallest gap
    // under the title, y the smallest gap over the prompt.
    Vec2 room{1e9f, 1e9f};
    const float tap = Time().Seconds();
    screen.ButtonTappedM3();
    while (!screen.textTapToContinue->GetNode().IsActiveSelf() && Time().Seconds() < tap + 80) {
      Tick();
      for (const Ref<ChestCardPrefab>& card : screen.socaRef->cardList) {
        // Entries can be empty and cards can be inactive at times during the sequence; neither
        // takes up room.
        if (!card || !card->GetNode().IsActiveInHierarchy()) continue;
        Rect taken = ScreenRect(*card->imgFrame);
        Node& words = card->textHeroTitle->GetNode();
        if (words.IsActiveInHierarchy()) taken = taken.Union(ScreenRect(words));
        // The first part is the title's lower edge minus the top of card and words, the second the
        // card's lower edge minus the prompt's upper edge. A negative value means they overlap.
        room = glm::min(room, Vec2{title.min.y - taken.max.y, taken.min.y - prompt.max.y});
      }
    }
    // Tells a finished sequence from a loop that merely ran into its 80 s limit.
    EXPECT_TRUE(screen.textTapToContinue->GetNode().IsActiveSelf());
    EXPECT_GT(room.x, 0) << "under the title";
    EXPECT_GT(room.y, 0) << "over the prompt";
    // The first shape has nothing to compare with and only needs gaps above zero. Later ones may
    // fall short of it by half a unit, to allow for rounding.
    if (!rooms.empty()) {
      EXPECT_GE(room.x, rooms[0].x - 0.5f) << "under the title";
      EXPECT_GE(room.y, rooms[0].y - 0.5f) << "over the prompt";
    }
    rooms.push_back(room);
    // The chest was built inside the safe area and goes with it, so the next shape starts clean.
    safe.GetNode().Destroy();
    Tick();
  }
}

TEST_F(ClassicChestTest, ChapterCloseCallsTheStageInOrderOnlyOnceClosable) {
  ChestRewardAnim& screen = OpenChapterChest(OneBoosterCard());
  const float tap = Time().Seconds();
  screen.ButtonTappedM3();
  RunUntil(tap, 4.2f + screen.cardDurations - 0.05f);
  screen.PassRewardScreenClickedM3();
  EXPECT_TRUE(screen.GetNode().IsActiveSelf()) << "too early: the tap is ignored";

  RunUntil(tap, 4.2f + screen.cardDurations + 0.05f);
  EXPECT_TRUE(screen.canPassRewardScreenM3);
  // The blocker has to be gone by now, or it would swallow the tap meant to close the screen.
  EXPECT_FALSE(screen.clickBlocker->IsActiveSelf());
  screen.PassRewardScreenClickedM3();
  EXPECT_FALSE(screen.GetNode().IsActiveSelf());
  // The stories are shown again before the close is reported, so whoever handles the close finds
  // them back.
  EXPECT_THAT(stage.Names(), ElementsAre("ChestDropped", "FadeAllStories", "RevealAllStories",
                                         "ChapterChestClosed"));
  // A second close on a screen already closed must not reach the stage, or the chapter would be
  // told twice.
  screen.PassRewardScreenClickedM3();
  EXPECT_EQ(stage.calls.size(), 4u) << "closed once";
}

TEST_F(ClassicChestTest, ATapDuringAFillRunsTheClockTenTimesFasterUntilThatCardsLastSticker) {
  ChestRewardAnim& screen =
      OpenChapterChest({CardRowOf(CardType::BoosterPaw, CardRewardType::Booster, 40, 0, 8),
                        CardRowOf(CardType::Gem100, CardRewardType::LivesGem, 20, 0, 4)});
  int cardAdding = 0;
  Sounds().played.Add(screen, [&](std::string_view name, float) {
    if (name == "CardAdding") ++cardAdding;
  });
  const float tap = Time().Seconds();
  screen.ButtonTappedM3();
  const float fillStart = 3.45f + screen.durCardChesttoMid + 0.2f;
  const float p = screen.durPSChesttoMid;
  // Stickers land at whole intervals, so at 3.5 three have landed and each has been heard, still
  // at normal speed.
  RunUntil(tap, fillStart + 3.5f * p);
  EXPECT_EQ(cardAdding, 3);
  EXPECT_EQ(Time().scale, 1);

  // The tap comes between the third and fourth landing. The faster clock sets in with the next
  // landing, so it is checked at 4.2 intervals and not straight away.
  Tap(Vec2{540, 960});  // on the click blocker: the screen itself ignores it
  RunUntil(tap, fillStart + 4.2f * p);
  EXPECT_EQ(Time().scale, 10) << "from the fourth sticker on";
  Text& count = *screen.socaRef->cardList[0]->textCardCount;
  while (count.GetText() != "8/40" && Time().Seconds() < tap + 20) Tick();
  EXPECT_EQ(count.GetText(), "8/40");
  EXPECT_EQ(Time().scale, 1) << "the last sticker sets it back";
  // Three were heard before the tap and one after it: of stickers four to eight, only the eighth
  // makes a sound.
  EXPECT_EQ(cardAdding, 4) << "only the last of the hurried stickers is heard";

  // Three seconds on, the second card has its turn; the hurry belonged to the first card and must
  // not carry over.
  const float nextFill = Time().Seconds();
  RunUntil(nextFill, 3);
  EXPECT_EQ(Time().scale, 1) << "the next card fills at its own pace";
}

// A row has four places, and a table may hold a cap of 0: the chest still plays through to its
// close, and a card that finds no place leaves the summary rather than cover the cards below.
TEST_F(ClassicChestTest, AFifthCardOfAKindAndACapOfNothingStillEndInAClearSummary) {
  // The first hero has a cap of 0, where a share of the cap would mean dividing by zero, and the
  // fifth hero is one more than its row holds.
  ChestRewardAnim& screen =
      OpenChapterChest({CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 0, 0, 3),
                        CardRowOf(CardType::CatScottishFold, CardRewardType::Hero, 25, 0, 2),
                        CardRowOf(CardType::CatSiamese, CardRewardType::Hero, 25, 0, 2),
                        CardRowOf(CardType::CatGrumpyCat, CardRewardType::Hero, 25, 0, 2),
                        CardRowOf(CardType::CatVanCat, CardRewardType::Hero, 25, 0, 2),
                        CardRowOf(CardType::BoosterPaw, CardRewardType::Booster, 30, 0, 1),
                        CardRowOf(CardType::Lives1Hour, CardRewardType::LivesGem, 10, 0, 2),
                        CardRowOf(CardType::Gem250, CardRewardType::LivesGem, 20, 0, 2)});
  const float tap = Time().Seconds();
  screen.ButtonTappedM3();
  while (!screen.canPassRewardScreenM3 && Time().Seconds() < tap + 200) Tick();
  ASSERT_TRUE(screen.canPassRewardScreenM3);
  // Leaves time for the last fades and moves to finish before the cards are compared.
  RunUntil(Time().Seconds(), 5);
  const auto& cards = screen.socaRef->cardList;
  // The card without a place stays in the list; it is only faded out, so the ones on view are
  // picked by the opacity of their face.
  ASSERT_EQ(cards.size(), 8u);
  EXPECT_EQ(cards[0]->textCardCount->GetText(), "0/0");
  std::vector<Rect> shown;
  for (const auto& card : cards)
    if (card->imgCardType->color->a > 0.01f)
      shown.push_back(RectOf(card->imgFrame->GetNode()).WorldRect());
  EXPECT_EQ(shown.size(), 7u) << "the fifth hero has no place of its own";
  // Compares each pair once, 21 pairs for seven cards.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_TRUE(shown[i].Intersection(shown[j]).IsEmpty()) << i << " and " << j;
}

// The star chest's summary is laid out for the star chest's own cards, so that two of a kind
// stand side by side, and on a taller screen it grows with the cards.
TEST_F(ClassicChestTest, AStarChestsCardsEachTakeAPlaceOfTheirOwn) {
  ChestRewards stars;
  stars.noDupes = {CardRowOf(CardType::CatSphynx, CardRewardType::Hero, 10, 0, 2),
                   CardRowOf(CardType::CatSiamese, CardRewardType::Hero, 10, 0, 2),
                   CardRowOf(CardType::BoosterPaw, CardRewardType::Booster, 30, 0, 1),
                   CardRowOf(CardType::Lives30Min, CardRewardType::LivesGem, 20, 0, 10),
                   CardRowOf(CardType::Gem100, CardRewardType::LivesGem, 20, 0, 2)};
  // The cards and their places both depend on the screen's shape, so a fresh chest is built for
  // each window after a frame at the new size.
  for (const Vec2& window : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1536, 2048}}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
    engine.screen.FitToWindow(window);
    Tick();
    ChestRewardAnim& screen = ChestRewardAnim::Build(canvas.GetNode());
    screen.chestType = ChestType::Chest2;
    screen.crRef = stars;
    screen.GetNode().SetActive(true);
    screen.Init();
    // The star chest first arrives on the screen, so three seconds pass before it is tapped.
    RunFor(3);
    screen.ButtonTapped();
    // Used only to limit the wait to 200 s, so it does not matter that it is read after the tap.
    const float tap = Time().Seconds();
    while (!screen.canPassRewardScreen && Time().Seconds() < tap + 200) Tick();
    ASSERT_TRUE(screen.canPassRewardScreen);
    RunFor(5);
    const auto& cards = screen.socaRef->cardList;
    ASSERT_EQ(cards.size(), 5u);
    for (size_t i = 0; i < cards.size(); ++i)
      for (size_t j = i + 1; j < cards.size(); ++j)
        EXPECT_TRUE(
            ScreenRect(*cards[i]->imgFrame).Intersection(ScreenRect(*cards[j]->imgFrame)).IsEmpty())
            << i << " and " << j;
    screen.GetNode().Destroy();
    Tick();
  }
}

TEST_F(ClassicChestTest, FireworksForAnUpgradeComeOnlyWhenThereAreAny) {
  ChestRewardAnim& screen = OpenChapterChest(OneBoosterCard());
  Node& layer = *screen.GetNode().Find("Fireworks");
  // The layer already holds the nodes that mark the places, so the launches are counted as growth
  // over this number.
  const int places = layer.ChildCount();
  screen.PlayFireWorkForUpgrade(0);
  // A negative number, as a difference of levels might give, must count as none.
  screen.PlayFireWorkForUpgrade(-2);
  EXPECT_EQ(layer.ChildCount(), places);
  screen.PlayFireWorkForUpgrade(5);
  EXPECT_EQ(layer.ChildCount(), places + 5);
}

// The names cross over: Chest2 plays states called Chest3 and Chest3 plays one called Chest2. A
// state name therefore cannot be put together from the chest type; it has to come from
// ChestStatesOf.
TEST(ChestStates, SecondAndThirdChestsPlayEachOthersStates) {
  EXPECT_EQ(ChestStatesOf(ChestType::Chest1).opening, "Chest1Open");
  EXPECT_EQ(ChestStatesOf(ChestType::Chest2).arrival, "Chest3ProgresstoMainPos");
  EXPECT_EQ(ChestStatesOf(ChestType::Chest2).waiting, "Chest3TaptoOpen");
  EXPECT_EQ(ChestStatesOf(ChestType::Chest3).opening, "Chest2Open");
  EXPECT_EQ(ChestStatesOf(ChestType::Chapter).openSequence, "ChestChainedOpenSequence");
}

}  // namespace
}  // namespace mv
