// The floor counter: the marker and stars across a block of five floors, the run back that
// starts the next block, the look of the block's last square, and the lamps of a jackpot floor.

#include "tower/fortune_tower_counter.h"

#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "support/game_fixture.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

class FortuneTowerFloorCounter : public GameTest {
 protected:
  FortuneTowerFloorCounter()
      : counter(FortuneTowerCounter::Build(AddCanvas(Scene(), "Canvas").GetNode())) {
    counter.Init();
  }

  /// Deals floors until `floor` is on the table, and lets the marker settle.
  void UpTo(int floor) {
    while (counter.floor < floor) {
      counter.NextFloor();
      RunFor(0.8f);
    }
  }

  std::vector<std::string> Squares() const {
    std::vector<std::string> texts;
    for (const auto& text : counter.texts) texts.push_back(text->GetText());
    return texts;
  }
  std::string Stars() const {
    std::string stars;
    for (const auto& star : counter.shiningStars) stars += star->IsActiveSelf() ? '*' : '.';
    return stars;
  }
  int Marker() const {
    for (int i = 0; i < FortuneTowerCounter::kSquares; ++i) {
      if (glm::distance(counter.indicator->LocalPosition(), counter.squares[i]->LocalPosition()) <
          40) {
        return i;
      }
    }
    return -1;
  }
  std::string LastSquare() const { return counter.squares[4]->Require<Image>().picture->name; }
  std::string Lamps() const {
    std::string lamps;
    for (const auto& lamp : counter.lambsContainer->Children()) {
      lamps += lamp->Child(0).IsActiveSelf() ? '1' : '0';
    }
    return lamps;
  }

  FortuneTowerCounter& counter;
};

TEST_F(FortuneTowerFloorCounter, AFloorOfABlockMovesTheMarkerAndLightsItsStar) {
  EXPECT_EQ(Stars(), "*....");
  counter.NextFloor();
  RunFor(0.8f);
  EXPECT_EQ(counter.floor, 1);
  EXPECT_EQ(Marker(), 0);
  UpTo(2);
  EXPECT_EQ(Marker(), 1);
  EXPECT_EQ(Stars(), "**...");
  EXPECT_EQ(counter.indicator->LocalRotation(), counter.squares[1]->LocalRotation());
  UpTo(4);
  EXPECT_FALSE(counter.isJackPotFloor);
  EXPECT_THAT(Lamps(), testing::Each('1'));
}

TEST_F(FortuneTowerFloorCounter, AJackpotFloorChasesItsLampsUntilTheNextBlock) {
  UpTo(5);
  EXPECT_TRUE(counter.isJackPotFloor);
  EXPECT_EQ(Stars(), "*****");
  // The even lamps and the odd ones take turns.
  std::set<std::string> patterns;
  for (int step = 0; step < 8; ++step) {
    patterns.insert(Lamps());
    RunFor(0.1f);
  }
  EXPECT_EQ(patterns, (std::set<std::string>{"10101010101010", "01010101010101"}));

  counter.NextFloor();
  EXPECT_EQ(counter.floor, 6);
  EXPECT_THAT(Lamps(), testing::Each('1'));
  EXPECT_EQ(Squares(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  RunFor(0.12f);
  // Square 4 takes floor 10 first, then the marker runs back, renumbering as it passes.
  EXPECT_EQ(Squares()[4], "10");
  EXPECT_EQ(Squares()[3], "4");
  // The last leg, to square 0, ends 0.875 s after the deal.
  RunFor(0.7f);
  EXPECT_EQ(Squares()[0], "1");
  RunFor(0.1f);
  EXPECT_EQ(Squares(), (std::vector<std::string>{"6", "7", "8", "9", "10"}));
  EXPECT_EQ(Stars(), "*....");
  EXPECT_EQ(Marker(), 0);
  EXPECT_EQ(LastSquare(), tower::kCounterSquareJackpot);
  const std::string lamps = Lamps();
  RunFor(0.5f);
  EXPECT_EQ(Lamps(), lamps) << "the show is over";
}

TEST_F(FortuneTowerFloorCounter, TheBlocksEndingOnTwentyFiveAndFiftyGetTheSuperJackpotSquare) {
  const struct {
    int floor;
    std::string_view look;
  } blocks[] = {{21, tower::kCounterSquareSuperJackpot},
                {26, tower::kCounterSquareJackpot},
                {41, tower::kCounterSquareJackpot},
                {46, tower::kCounterSquareSuperJackpot}};
  for (const auto& b : blocks) {
    UpTo(b.floor);
    EXPECT_EQ(LastSquare(), b.look) << b.floor;
    EXPECT_EQ(Squares()[4], std::to_string(b.floor + 4)) << b.floor;
  }
}

}  // namespace
}  // namespace mv
