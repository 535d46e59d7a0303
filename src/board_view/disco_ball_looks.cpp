#include "board_view/disco_ball_looks.h"

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {
namespace {

constexpr std::string_view kComboSides = "LRUD";

// TODO(board_view): a look of its own for each colour and each side.
Node& AddLook(Node& ball, std::string name) {
  Node& look = ball.AddChild(std::move(name));
  look.SetActive(false);
  look.Add<Sprite>("power_ups/disco_ball");
  return look;
}

}  // namespace

DiscoBallLooks DiscoBallLooks::Build(Node& ball) {
  DiscoBallLooks built;
  for (Ref<Node>& look : built.transforming.looks) look = AddLook(ball, "Transforming");
  for (Ref<Node>& look : built.blastingIdle.looks) look = AddLook(ball, "Blasting");
  for (Ref<Node>& look : built.combo) look = AddLook(ball, "Combo");
  return built;
}

Node* DiscoBallLooks::Combo(char side) const {
  const std::size_t place = kComboSides.find(side);
  return place == std::string_view::npos ? nullptr : combo[place].Get();
}

void DiscoBallLooks::HideAll() {
  const auto hide = [](const auto& looks) {
    for (const Ref<Node>& look : looks) {
      if (look) look->SetActive(false);
    }
  };
  hide(transforming.looks);
  hide(blastingIdle.looks);
  hide(combo);
}

}  // namespace mv::BasicMatch3
