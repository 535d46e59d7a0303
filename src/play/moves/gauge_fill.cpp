/*
 * Turns the type of an exploded power-up or combo into gauge portions and hands them to the HUD
 * one by one. Both FillGauge overloads only look up a row by type; Send does the shared work, so a
 * new type needs just one more case. Elements that a row does not list are 0, and Send relies on
 * that to find the row's end.
 */
#include "play/moves/gauge_fill.h"

#include "battle/health_manager.h"
#include "hud/hud_controller.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr GaugeFill::Portions PortionsOf(PowerUpType type) {
  using enum PowerUpType;
  switch (type) {
    case SingleFirework:
      return {10};
    case DoubleFireworkHorizontal:
    case DoubleFireworkVertical:
      return {8, 7};
    case TripleFirework:
      return {10, 10};
    case DiscoBall:
      return {10, 10, 10};
    default:
      return {};
  }
}

constexpr GaugeFill::Portions PortionsOf(ComboType type) {
  using enum ComboType;
  switch (type) {
    case SingleFirework_SingleFirework:
      return {10, 10, 10};
    case SingleFirework_DoubleHorizontalFirework:
    case SingleFirework_DoubleVerticalFirework:
      return {10, 10, 10, 7};
    case SingleFirework_TripleFirework:
      return {11, 11, 11, 12};
    case DoubleFireworkHorizontal_DoubleFireworkHorizontal:
    case DoubleFireworkHorizontal_DoubleFireworkVertical:
    case DoubleFireworkVertical_DoubleFireworkVertical:
      return {9, 9, 9, 9, 9};
    case DoubleFireworkHorizontal_TripleFirework:
    case DoubleFireworkVertical_TripleFirework:
      return {10, 10, 10, 11, 11};
    case TripleFirework_TripleFirework:
      return {12, 12, 12, 12, 12};
    case DiscoBall_DiscoBall:
      return {12, 12, 12, 12, 12, 12, 18};
    default:
      return {};
  }
}

}  // namespace

void GaugeFill::FillGauge(Vec2 position, PowerUpType powerUpType) {
  Send(position, PortionsOf(powerUpType));
}

void GaugeFill::FillGauge(Vec2 position, ComboType comboType) {
  Send(position, PortionsOf(comboType));
}

void GaugeFill::Send(Vec2 position, const Portions& portions) {
  if (gsc.hm.allRatsDead) return;
  // The first 0 ends the row, so a gap would cut off what follows it: {8, 7} makes two calls, with
  // indexes 0 and 1, and the empty default row makes none. The size check is what stops the row of
  // DiscoBall_DiscoBall, whose seven portions leave no 0.
  for (int i = 0; i < std::ssize(portions) && portions[i] > 0; ++i) {
    Hud().FillGauge(portions[i], position, i);
  }
}

}  // namespace mv::BasicMatch3
