/*
 * Builds the child nodes that collectors' views are made of, from sprites and counters to effects,
 * and forms the art names that go with a drop's colour.
 */
#include "obstacles/collectors/collector_parts.h"

#include <array>

#include "engine/text/text.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {

std::string OfColor(std::string_view family, DropType color) {
  constexpr std::array kNames{"red", "yellow", "purple", "blue", "turquoise", "green"};
  // The names must stay in the order of DropType, whose first colour has the value 1. A value
  // outside the list makes at() throw.
  return std::string(family) + kNames.at(static_cast<int>(color) - 1);
}

Node& AddHiddenEffect(Node& parent, std::string name, std::string_view effect, int order, Vec2 at) {
  Node& node = AddPiece<ParticleSystem>(parent, std::move(name), effect, order, at).GetNode();
  node.SetActive(false);
  return node;
}

Text& AddCounter(Node& parent, int order, Vec2 at) {
  Text& counter = AddPiece<Text>(parent, "Counter", "", order, at);
  counter.style = TextStyle::Outlined(Color::Hex(0x5a2c0e), 0.13f);
  counter.format.Edit().autoSize = FontSizeRange{30, 66};
  counter.worldBox = {88, 90};
  return counter;
}

void PlayPassingEffect(Node& parent, std::string_view effect, Vec2 position, float seconds) {
  Node& node = parent.AddChild("Effect");
  node.SetPosition(position);
  AddParticles(node, effect, Layer::HUD);
  // The effect removes its own node, so a caller has nothing to keep or clean up.
  node.After(seconds, [&node] { node.Destroy(); });
}

}  // namespace mv::BasicMatch3
