// The editor's look: small type and plain wells, sized for its 1500 x 800 screen.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/text/text_format.h"

namespace mv::editor {

inline constexpr float kLabelFontSize = 16;
inline constexpr float kFieldFontSize = 18;
inline constexpr float kButtonFontSize = 15;
inline constexpr float kTitleFontSize = 19;

inline constexpr Color kPanelColor{0.16f, 0.19f, 0.24f, 0.96f};
inline constexpr Color kPanelEdgeColor{0.33f, 0.39f, 0.48f, 1};
inline constexpr Color kButtonColor{0.27f, 0.32f, 0.40f, 1};
inline constexpr Color kButtonRimColor{0.12f, 0.14f, 0.18f, 1};
inline constexpr Color kChosenColor{0.95f, 0.74f, 0.25f, 1};
inline constexpr Color kReadOnlyTint{0.55f, 0.55f, 0.55f, 1};

inline constexpr TextStyle kLabelStyle{.faceColor = {0.88f, 0.91f, 0.95f, 1}};
inline constexpr TextStyle kTitleStyle{.faceColor = {1, 0.86f, 0.52f, 1}};
inline constexpr TextStyle kFieldStyle{.faceColor = {0.12f, 0.10f, 0.08f, 1}};

/// The well under an input's text.
inline constexpr const char* kWellPicture = "ui/well_cream";

/// The editor's picture of that name while it is not drawn yet gives way to `fallback`, or to a
/// plain plate.
inline std::string_view EditorPicture(std::string_view name, std::string_view fallback = {}) {
  if (HasPicture(name)) return name;
  return fallback.empty() || !HasPicture(fallback) ? std::string_view() : fallback;
}

}  // namespace mv::editor
