/*
 * Shows the player's floor on five squares that are reused for each block of five floors. Build
 * makes the nodes and Init sets the opening look, after which each NextFloor raises `floor`, moves
 * the marker, lights the star of the square reached and starts or stops the light show. When a new
 * block begins, the marker runs back to square 0 and the squares are renumbered on the way. The
 * delayed steps of that run read `floor` when they fire.
 */
#include "tower/fortune_tower_counter.h"

#include <string>

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

constexpr Place kBoard{Anchor::Top, {0, -250}, {980, 250}};
constexpr float kSquareSpacing = 185;
/// The squares stand on a gentle arch, each turned a little towards its ends.
constexpr float kArchRise = 14;
constexpr float kArchTilt = 4;
constexpr Vec2 kStarOffset{0, 62};
/// The marker rings its square a little low, so that its pointer shows under it.
constexpr Vec2 kIndicatorOffset{0, -20};
constexpr float kSquareFont = 64;
constexpr int kLamps = 14;
constexpr float kLampRowY = -98;

constexpr float kMoveSeconds = 0.7f;
constexpr float kRenumberDelay = 0.1f;
constexpr float kRunBackLeg = 0.175f;
constexpr float kGlowFadeSeconds = 0.2f;

// Squares count from the middle one: square 0 has offset -2 and stands at (-370, -10), square 1 at
// (-185, 0.5), and square 2 at the top of the arch at (0, 4).
Vec2 SquarePlace(int i) {
  const float offset = static_cast<float>(i - 2);
  return {offset * kSquareSpacing, kArchRise * (4 - offset * offset) / 4 - 10};
}

}  // namespace

FortuneTowerCounter& FortuneTowerCounter::Build(Node& parent) {
  Image& board = AddImage(parent, "FortuneTowerCounter", tower::kCounterBoard, kBoard);
  Node& node = board.GetNode();
  auto& counter = node.Add<FortuneTowerCounter>();
  counter.sprtJackPotSquare = tower::kCounterSquareJackpot;
  counter.sprtSuperJackPotSquare = tower::kCounterSquareSuperJackpot;
  for (int i = 0; i < kSquares; ++i) {
    const bool last = i == kSquares - 1;
    Image& square = AddImage(node, "Square" + std::to_string(i),
                             last ? tower::kCounterSquareJackpot : tower::kCounterSquare,
                             {.position = SquarePlace(i)});
    // The tilt runs from 8 at square 0 through 0 in the middle to -8 at square 4, which follows
    // the arch.
    square.GetNode().SetLocalRotation(-kArchTilt * static_cast<float>(i - 2));
    counter.squares[i] = square.GetNode();
    counter.shiningStarGlows[i] =
        AddImage(square, "StarGlow", tower::kCounterStarGlow, {.position = kStarOffset});
    counter.shiningStars[i] =
        AddImage(square, "Star", tower::kCounterStar, {.position = kStarOffset, .size = {64, 64}})
            .GetNode();
    counter.texts[i] =
        AddLabel(square, "Floor" + std::to_string(i), std::to_string(i + 1), Place::Stretch(),
                 kSquareFont, TextStyle::Outlined(Color::Hex(0x3a2312), 0.12f));
  }
  Image& indicator = AddImage(node, "Indicator", tower::kCounterIndicator,
                              {.position = SquarePlace(0) + kIndicatorOffset});
  // The marker starts with the tilt of square 0; MoveIndicator later turns it along with each
  // move.
  indicator.GetNode().SetLocalRotation(counter.squares[0]->LocalRotation());
  counter.indicator = indicator.GetNode();
  Node& lamps = AddRect(node, "Lamps", {.position = {0, kLampRowY}, .size = {940, 40}}).GetNode();
  counter.lambsContainer = lamps;
  for (int i = 0; i < kLamps; ++i) {
    // Centres the row: 14 lamps, 66 apart, stand from -429 to 429.
    const float x = (static_cast<float>(i) - (kLamps - 1) / 2.0f) * 66;
    Image& lamp = AddImage(lamps, "Lamp" + std::to_string(i), tower::kLamp,
                           {.position = {x, 0}, .size = {40, 40}});
    AddImage(lamp, "Lit", tower::kLampLit, Place::Stretch());
  }
  return counter;
}

void FortuneTowerCounter::Init() {
  for (int i = 0; i < kSquares; ++i) ShowStar(i, i == 0);
  SetLamps(true);
  for (int i = 0; i < static_cast<int>(lambsContainer->ChildCount()); ++i) {
    lambsContainer->Child(i).Child(0).SetActive(true);
  }
}

void FortuneTowerCounter::NextFloor() {
  const int previous = floor;
  floor = previous + 1;
  // The first deal takes `floor` from 0 to 1, which Build and Init already show, so nothing moves.
  if (previous == 0) return;
  // The remainder of the previous floor is the new floor's square: going from 6 to 7 gives square
  // 1, going from 5 to 6 gives 0 and with it the run back.
  MoveIndicator(previous % kSquares);
  ShowStar((floor - 1) % kSquares, true);
  // Worked out after MoveIndicator, which clears the flag itself when a new block begins.
  isJackPotFloor = floor % 5 == 0;
  JackPotFloor();
}

void FortuneTowerCounter::MoveIndicator(int index) {
  Node& marker = *indicator;
  if (index != 0) {
    const Node& square = *squares[index];
    Tween(marker)
        .MoveLocal(square.LocalPosition() + kIndicatorOffset, kMoveSeconds)
        .Ease(Ease::InOutQuad);
    Tween(marker).RotateLocal(square.LocalRotation(), kMoveSeconds).Ease(Ease::InOutQuad);
    return;
  }

  // The first floor of a new block: the light show ends, square 4 takes the coming jackpot floor,
  // and the marker runs back over the squares, each renumbered as it passes.
  isJackPotFloor = false;
  JackPotFloor();
  // `floor` is already the new block's first: at floor 6, square 4 becomes 10 while the marker is
  // still resting on it.
  After(kRenumberDelay, [this] {
    texts[4]->SetText(std::to_string(floor + 4));
    ShowStar(4, false);
    // From these floors the block ends at 25 or 50, the two super jackpot floors.
    const bool super = floor == 21 || floor == 46;
    squares[4]->Require<Image>().SetPicture(super ? sprtSuperJackPotSquare : sprtJackPotSquare);
  }).RealTime();
  for (int x = 3; x >= 0; --x) {
    const Node& square = *squares[x];
    // The legs follow one another without a gap: square 3 from 0.175 s, 2 from 0.35, 1 from 0.525
    // and 0 from 0.7, with the end at 0.875. `floor` must not change before that, or the passing
    // squares get wrong numbers.
    const float start = kMoveSeconds - kRunBackLeg * static_cast<float>(x);
    Tween(marker).RotateLocal(square.LocalRotation(), kRunBackLeg).Delay(start).Ease(Ease::Linear);
    Tween(marker)
        .MoveLocal(square.LocalPosition() + kIndicatorOffset, kRunBackLeg)
        .Delay(start)
        .Ease(Ease::Linear)
        .OnComplete([this, x] {
          // Square 0 keeps its star, because NextFloor has lit it for the new floor.
          if (x > 0) ShowStar(x, false);
          texts[x]->SetText(std::to_string(floor + x));
        });
  }
}

void FortuneTowerCounter::JackPotFloor() {
  if (!isJackPotFloor) {
    for (int i = 0; i < lambsContainer->ChildCount(); ++i) {
      lambsContainer->Child(i).Child(0).SetActive(true);
    }
    for (const auto& glow : shiningStarGlows) {
      // The show's fade loops for ever, so it has to be killed before the glow can settle at full
      // strength.
      KillTweensOf(*glow);
      Tween(*glow).Fade(1, kGlowFadeSeconds);
    }
    return;
  }
  lampLight_ = true;
  SetLamps(lampLight_);
  for (const auto& glow : shiningStarGlows) {
    KillTweensOf(*glow);
    Tween(*glow)
        .Fade(0, kGlowFadeSeconds)
        .Ease(Ease::InOutBack)
        .Loops(kForever, LoopType::Yoyo)
        .OnStepComplete([this] {
          // All five glows step together, so this runs five times per step. As five is odd, the
          // last setting of one step is the opposite of the last one before, and the lamps
          // alternate; with an even number of glows they would stand still.
          SetLamps(lampLight_);
          lampLight_ = !lampLight_;
        });
  }
}

void FortuneTowerCounter::ShowStar(int square, bool shown) {
  shiningStars[square]->SetActive(shown);
  shiningStarGlows[square]->GetNode().SetActive(shown);
}

void FortuneTowerCounter::SetLamps(bool evenLit) {
  for (int i = 0; i < lambsContainer->ChildCount(); ++i) {
    // True lights lamps 0, 2, 4 and so on, false the ones between.
    lambsContainer->Child(i).Child(0).SetActive((i % 2 == 0) == evenLit);
  }
}

}  // namespace mv
