// The game's lettering: heavy, with an outline in a darker shade of whatever it stands on.
#pragma once

#include "engine/text/text_format.h"

namespace mv::TextStyles {

/// White, on the sky, the board, a dimmed screen or anything else that is dark.
inline constexpr TextStyle kOnDark = TextStyle::Outlined(Color::Hex(0x2a1440), 0.11f);
/// White, on wood, gold and orange.
inline constexpr TextStyle kOnWood = TextStyle::Outlined(Color::Hex(0x6b3410), 0.11f);
inline constexpr TextStyle kOnGreen = TextStyle::Outlined(Color::Hex(0x1d6410), 0.11f);
inline constexpr TextStyle kOnBlue = TextStyle::Outlined(Color::Hex(0x12378f), 0.11f);
inline constexpr TextStyle kOnRed = TextStyle::Outlined(Color::Hex(0x7d1022), 0.11f);
/// Brown and bare, for captions and sentences on cream.
inline constexpr TextStyle kOnCream{.faceColor = Color::Hex(0x8a4a1c)};
/// A large number on cream, such as the moves left.
inline constexpr TextStyle kCounter = TextStyle::Outlined(Color::Hex(0xb5500f), 0.14f);

inline constexpr TextStyle kTitle{.faceBottomColor = Color::Hex(0xffeecb),
                                  .outlineWidth = 0.13f,
                                  .outlineColor = Color::Hex(0x5a2a0c),
                                  .shadowOffset = {0, -0.08f},
                                  .shadowColor = Color::Hex(0x5a2a0c)};
/// Gold, for praise and prizes.
inline constexpr TextStyle kShinyTitle{.faceColor = Color::Hex(0xfff7b8),
                                       .faceBottomColor = Color::Hex(0xffae1f),
                                       .outlineWidth = 0.13f,
                                       .outlineColor = Color::Hex(0x5a2a0c),
                                       .shadowOffset = {0, -0.08f},
                                       .shadowColor = Color::Hex(0x5a2a0c)};

}  // namespace mv::TextStyles
