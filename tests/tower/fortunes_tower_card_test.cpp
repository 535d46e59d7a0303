// A tower card: its back by the floor it is dealt for, its face by its reward, its turn, which
// never leaves a face mirrored, and its idle float.

#include <gmock/gmock.h>

#include "engine/audio/sound_manager.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/scene_names.h"
#include "support/game_fixture.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

using enum CardType;

// Deals single cards into a loaded tower scene and checks them as ticks pass. Deal sets the floor
// counter and builds a card, and the tests then turn it with FlipCard, float it with StartIdle or
// light its jackpot effects. Sounds played go by name into one list that lasts the whole test, so
// a check on it covers every card dealt since it was last cleared.
class FortunesTowerCard : public GameTest {
 protected:
  // The scene is registered before it is loaded, and the short run lets the load finish so that
  // Current() has a tower to give. The sound listener comes last because it is added with that
  // tower.
  FortunesTowerCard() {
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    TheWorld().LoadScene(scenes::kFortuneTower, LoadMode::Additive);
    RunFor(0.1f);
    tower = FortunesTowerContoller::Current();
    Sounds().played.Add(*tower, [this](std::string_view name, float) { heard.emplace_back(name); });
  }

  /// A card for the floor after `previous`, as the controller deals it.
  FortunesTowerCardPrefab& Deal(int previous, CardType type, int count) {
    // The counter holds the floor before the one the card is for, so Deal(4, ...) makes a card for
    // floor 5. It is set ahead of InitCard because the back is expected to be right as soon as
    // Deal returns.
    tower->fortuneTowerCounter->floor = previous;
    FortunesTowerCardPrefab& card = FortunesTowerCardPrefab::Build(*tower->spawnedCardsCont);
    card.ftcRef = tower;
    card.InitCard({-200, 0}, type, 0, count);
    card.GetNode().SetActive(true);
    return card;
  }

  static std::string Back(const FortunesTowerCardPrefab& card) {
    return card.cardBack->picture ? card.cardBack->picture->name : "";
  }

  Ref<FortunesTowerContoller> tower;
  std::vector<std::string> heard;
};

TEST_F(FortunesTowerCard, ItsBackTellsTheKindOfFloorItIsFor) {
  // Floors 5 and 30 take the second back, floors 25 and 50 the third, the rest here the first. As
  // 25 and 50 are multiples of five too, their own back has to win over the second.
  const struct {
    int previous;
    std::string_view back;
  } floors[] = {{0, tower::kCardBacks[0]},  {3, tower::kCardBacks[0]},  {4, tower::kCardBacks[1]},
                {24, tower::kCardBacks[2]}, {29, tower::kCardBacks[1]}, {30, tower::kCardBacks[0]},
                {49, tower::kCardBacks[2]}};
  for (const auto& f : floors) {
    EXPECT_EQ(Back(Deal(f.previous, Gem100, 1)), f.back) << f.previous;
  }
  // It starts beside its place, on its own side of the table.
  FortunesTowerCardPrefab& card = Deal(0, Gem100, 1);
  // The start lies 400 further out than the place on the same side: -200 gives -600, and 200 gives
  // 600. The height is kept.
  EXPECT_EQ(card.GetNode().LocalPosition(), Vec2(-600, 0));
  card.InitCard({200, 10}, Gem100, 1, 1);
  EXPECT_EQ(card.GetNode().LocalPosition(), Vec2(600, 10));
}

TEST_F(FortunesTowerCard, ItsFaceShowsTheRewardOnlyOnceItHasTurned) {
  const std::string hours = LocalizationManager::Instance().GetString("Hours_Short");
  FortunesTowerCardPrefab& lives = Deal(0, Lives1Hour, 6);
  EXPECT_FALSE(lives.imgCard->GetNode().IsActiveSelf());
  EXPECT_FALSE(lives.textCount->GetNode().IsActiveSelf());
  // The second argument says whether this is the picked card. The 0.12 s that follow end just
  // after the half-way point at 0.1 s, where the face and its texts take over.
  lives.FlipCard(false, true);
  RunFor(0.12f);
  EXPECT_EQ(lives.textLiveGem->GetText(), "1" + hours);
  EXPECT_TRUE(lives.textLiveGem->GetNode().IsActiveSelf());
  EXPECT_EQ(lives.textCount->GetText(), "+6");
  EXPECT_TRUE(lives.textCount->GetNode().IsActiveSelf());
  EXPECT_EQ(lives.imgCard->picture->name, tower::kIcons[3]);
  EXPECT_EQ(Back(lives), tower::kFaces[1]);
  RunFor(0.1f);
  EXPECT_THAT(heard, testing::Contains("ft_cardOpened"));
  // Its four shines are the lives' own.
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(lives.selectedShineAnims[i]->IsActiveSelf(), i >= 8) << i;
  }

  FortunesTowerCardPrefab& booster = Deal(0, BoosterPaw, 2);
  booster.FlipCard(true, false);
  RunFor(0.3f);
  EXPECT_EQ(booster.imgCard->picture->name, tower::kIcons[7]);
  EXPECT_FALSE(booster.textLiveGem->GetNode().IsActiveSelf());
  EXPECT_EQ(Back(booster), tower::kFaces[2]);
  for (const auto& shine : booster.selectedShineAnims) EXPECT_FALSE(shine->IsActiveSelf());
}

TEST_F(FortunesTowerCard, ATurnedRatShowsItsFaceAloneAndNoOpeningSound) {
  // A rat comes about in two ways: dealt as None, or dealt with a reward and redressed before it
  // turns. Both must end up looking the same, with None as the type.
  for (const bool dressedLater : {false, true}) {
    heard.clear();
    FortunesTowerCardPrefab& rat = dressedLater ? Deal(0, Gem250, 3) : Deal(1, None, 1);
    if (dressedLater) rat.DressAsRat();
    rat.FlipCard(false, false);
    RunFor(0.3f);
    EXPECT_EQ(rat.cardType, None);
    EXPECT_EQ(Back(rat), tower::kFaces[3]) << dressedLater;
    EXPECT_FALSE(rat.imgFrame->GetNode().IsActiveSelf()) << dressedLater;
    EXPECT_FALSE(rat.imgCard->GetNode().IsActiveSelf()) << dressedLater;
    EXPECT_FALSE(rat.textCount->GetNode().IsActiveSelf()) << dressedLater;
    EXPECT_FALSE(rat.textLiveGem->GetNode().IsActiveSelf()) << dressedLater;
    EXPECT_THAT(heard, testing::Not(testing::Contains(testing::StartsWith("ft_cardOpened"))));
  }
}

TEST_F(FortunesTowerCard, ATurnSqueezesTheCardThroughNothingAndNeverMirrorsItsFace) {
  for (const bool inverse : {false, true}) {
    FortunesTowerCardPrefab& card = Deal(0, Gem500, 1);
    const Node& face = *card.face;
    card.FlipCard(inverse, true);
    float narrowest = 1;
    for (int tick = 1; tick <= 15; ++tick) {
      Tick();
      const float width = face.LocalScale().x;
      EXPECT_GE(width, 0) << inverse << " " << tick;
      narrowest = std::min(narrowest, width);
      // Half-way, at 0.1 s, the back gives way to the face.
      if (tick <= 5) {
        // The swap falls on tick 6, exactly 0.1 s, where rounding may put it on either side, so
        // that tick is left unchecked.
        EXPECT_EQ(Back(card), tower::kCardBack) << inverse << " " << tick;
      } else if (tick >= 7) {
        EXPECT_EQ(Back(card), tower::kFaces[0]) << inverse << " " << tick;
      }
    }
    EXPECT_LT(narrowest, 0.1f) << inverse;
    EXPECT_EQ(face.LocalScale(), Vec2(1)) << inverse;
    EXPECT_EQ(face.LocalPosition(), Vec2(0)) << inverse;
    // A turn leaves the card's own pose to the gathering and its tilt.
    EXPECT_EQ(card.GetNode().LocalRotation(), 0);
  }
}

TEST_F(FortunesTowerCard, ItFloatsAroundItsPlaceUntilAnyCardStopsFloating) {
  FortunesTowerCardPrefab& floating = Deal(0, Gem100, 1);
  FortunesTowerCardPrefab& other = Deal(0, Gem100, 1);
  FortunesTowerCardPrefab& still = Deal(0, Gem100, 1);
  // canIdle is cleared before StartIdle, which must then leave this card where it lies.
  still.canIdle = false;
  const Vec2 place = floating.GetNode().LocalPosition();
  for (FortunesTowerCardPrefab* card : {&floating, &other, &still}) card->StartIdle();
  float farthest = 0;
  for (int tick = 0; tick < 120; ++tick) {
    Tick();
    farthest = std::max(farthest, glm::distance(floating.GetNode().LocalPosition(), place));
    EXPECT_EQ(still.GetNode().LocalPosition(), place);
  }
  EXPECT_GT(farthest, 1);
  // The bound is 2 * 9 + 1 = 19 units from the place; the check above it proves that the card
  // moved at all.
  EXPECT_LT(farthest, 2 * 9 + 1) << "it keeps to the ring of its idle points";
  EXPECT_TRUE(IsTweening(std::string(FortunesTowerContoller::kIdleTweenId)));
  other.StopIdle();
  // The cards' floats share one tween id, so stopping one card stops them all. A stopped card
  // stays where the float had brought it and does not go back to its place.
  EXPECT_FALSE(IsTweening(std::string(FortunesTowerContoller::kIdleTweenId)));
  const Vec2 stopped = floating.GetNode().LocalPosition();
  RunFor(0.5f);
  EXPECT_EQ(floating.GetNode().LocalPosition(), stopped);
}

TEST_F(FortunesTowerCard, AJackpotFloorsCardsSparkleUntilTheyTurnUnpicked) {
  FortunesTowerCardPrefab& card = Deal(4, Gem100, 1);
  card.EnableJackPotEffects(1);
  RunFor(0.1f);
  EXPECT_TRUE(card.jackpotParticles[0]->IsActiveSelf());
  EXPECT_FALSE(card.superJackpotParticles[0]->IsActiveSelf());
  EXPECT_THAT(heard, testing::Contains("ft_jackpotFloorEntrance"));
  FortunesTowerCardPrefab& picked = Deal(24, Gem100, 1);
  picked.EnableJackPotEffects(2);
  // Level 1 lights the jackpot particles and level 2 the super ones. Turned unpicked, a card loses
  // its particles; the picked one must still have them after its turn is over.
  card.FlipCard(false, false);
  picked.FlipCard(false, true);
  RunFor(0.3f);
  EXPECT_FALSE(card.jackpotParticles[0]->IsActiveSelf());
  EXPECT_TRUE(picked.superJackpotParticles[0]->IsActiveSelf());
}

}  // namespace
}  // namespace mv
