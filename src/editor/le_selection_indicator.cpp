/*
 * Moves the highlight along an arc about the origin towards selectedToolPos, a static that all
 * instances share. Instances with isIndicator off write it on a click; one with isIndicator on
 * follows it in Update.
 */
#include "editor/le_selection_indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace mv::editor {
namespace {

/// How fast the highlight closes in: the share of the way covered is frame time times this.
constexpr float kGlideRate = 20;

}  // namespace

Vec2 SlerpPosition(Vec2 from, Vec2 to, float t) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  // A vector of almost no length has no usable direction for atan2, so the step goes straight
  // instead.
  if (fromLength < 1e-6f || toLength < 1e-6f) return glm::mix(from, to, t);
  const float fromAngle = std::atan2(from.y, from.x);
  float turn = std::atan2(to.y, to.x) - fromAngle;
  // Takes the short way round: from 170 to -170 degrees the turn is -340, which becomes 20.
  if (turn > std::numbers::pi_v<float>) turn -= 2 * std::numbers::pi_v<float>;
  if (turn < -std::numbers::pi_v<float>) turn += 2 * std::numbers::pi_v<float>;
  const float angle = fromAngle + turn * t;
  const float length = fromLength + (toLength - fromLength) * t;
  return {std::cos(angle) * length, std::sin(angle) * length};
}

void LE_SelectionIndicator::OnStart() {
  if (isIndicator) return;
  if (Button* button = GetNode().Get<Button>())
    button->onClick.Add(*this, [this] { ToolSelected(); });
}

void LE_SelectionIndicator::ToolSelected() { selectedToolPos = GetNode().Position(); }

void LE_SelectionIndicator::Update() {
  if (!isIndicator || selectedToolPos == Vec2{0, 0}) return;
  // Capped at 1, so a slow frame lands on the target instead of passing it.
  const float t = std::clamp(Time().delta * kGlideRate, 0.f, 1.f);
  GetNode().SetPosition(SlerpPosition(GetNode().Position(), selectedToolPos, t));
}

}  // namespace mv::editor
