#include "tower/fortune_tower_counter.h"

#include <string>

#include "engine/text/text.h"
#include "engine/ui/builders.h"

namespace mv {

FortuneTowerCounter& FortuneTowerCounter::Build(Node& parent) {
  Node& node =
      AddRect(parent, "FortuneTowerCounter", {Anchor::Top, {0, -330}, {1000, 220}}).GetNode();
  auto& counter = node.Add<FortuneTowerCounter>();
  for (int i = 0; i < kSquares; ++i) {
    Node& square = AddRect(node, "Square" + std::to_string(i),
                           {Anchor::Center, {-360 + 180.0f * i, 0}, {150, 150}})
                       .GetNode();
    counter.squares[i] = square;
    counter.texts[i] = AddLabel(square, "Text", std::to_string(i + 1), Place::Stretch(), 60);
    counter.shiningStars[i] = square.AddChild("Star", {0, 90});
    counter.shiningStarGlows[i] = AddImage(square, "Glow", "", {.size = {60, 60}});
  }
  counter.indicator = node.AddChild("Indicator", counter.squares[0]->LocalPosition());
  counter.lambsContainer = node.AddChild("Lamps");
  // TODO(tower): the counter's pictures and its lamps.
  return counter;
}

void FortuneTowerCounter::Init() {
  for (int i = 0; i < kSquares; ++i) ShowStar(i, i == 0);
}

void FortuneTowerCounter::NextFloor() {
  const int previous = floor;
  floor = previous + 1;
  if (previous == 0) return;
  MoveIndicator(previous % 5);
  ShowStar((floor - 1) % 5, true);
  isJackPotFloor = floor % 5 == 0;
  JackPotFloor();
}

void FortuneTowerCounter::MoveIndicator(int index) {
  indicator->SetLocalPosition(squares[index]->LocalPosition());
}

void FortuneTowerCounter::JackPotFloor() {}

void FortuneTowerCounter::ShowStar(int square, bool shown) {
  shiningStars[square]->SetActive(shown);
  shiningStarGlows[square]->GetNode().SetActive(shown);
}

void FortuneTowerCounter::SetLamps(bool /*evenLit*/) {}

}  // namespace mv
