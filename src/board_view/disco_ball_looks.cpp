/*
 * Builds every look of a disco ball in advance as inactive child nodes, so that showing one later
 * only means activating it. `Build` makes a charging and a shining look for each dye, and four
 * dancing ones for combos. The result holds references to these nodes, which `Combo` picks from by
 * side and `HideAll` switches off together.
 */
#include "board_view/disco_ball_looks.h"

#include <fmt/format.h>

#include <string_view>

#include "board_view/mirror_ball.h"
#include "engine/anim/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {
namespace {

// `variant` completes the names of the particle effects, and `color` goes to the ball itself.
struct Dye {
  std::string_view variant;
  Color color;
};

/// In the order of `DiscoBallReferances`.
constexpr Dye kDyes[] = {
    {"red", Color::Hex(0xff3448)},       {"yellow", Color::Hex(0xffe01f)},
    {"purple", Color::Hex(0xb84dff)},    {"blue", Color::Hex(0x2b92ff)},
    {"turquoise", Color::Hex(0x1fe6d6)}, {"green", Color::Hex(0x5edb26)},
    {"power_up", Color::Hex(0xffc814)},
};
constexpr float kDyeSeconds = 0.26f;
constexpr float kDegreesPerSecond = 300;
constexpr float kTilt = -10;

// The position of a letter is the index into both `kComboStyles` and `combo`, so the three must
// keep the same order. L pairs with R and U with D, each pair with opposite speed and tilt.
constexpr std::string_view kComboSides = "LRUD";
/// The two balls of a combo turn against each other, like cogs.
constexpr MirrorBall::Style kComboStyles[] = {
    {.degreesPerSecond = 480, .tilt = -16},
    {.degreesPerSecond = -480, .tilt = 16},
    {.degreesPerSecond = 480, .tilt = -16},
    {.degreesPerSecond = -480, .tilt = 16},
};

/// A turning ball, with `effect` behind it and glints in front.
Node& AddLook(Node& ball, std::string name, const MirrorBall::Style& style,
              std::string_view effect) {
  Node& look = ball.AddChild(std::move(name));
  look.SetActive(false);
  look.Add<ParticleSystem>(effect);
  // The orders 1 and 2 put the ball over the first effect and the glints over the ball.
  look.Add<MirrorBall>(style).sorting.Edit().order = 1;
  look.Add<ParticleSystem>("disco/ball_glints").sorting.Edit().order = 2;
  return look;
}

}  // namespace

DiscoBallLooks DiscoBallLooks::Build(Node& ball) {
  DiscoBallLooks built;
  // The first dye gives "disco/ball_charge:red" and "disco/ball_shine:red". The charging look
  // takes `kDyeSeconds` to colour, while the shining one passes 0.
  for (std::size_t i = 0; i < std::size(kDyes); ++i) {
    const auto& [variant, color] = kDyes[i];
    built.transforming.looks[i] =
        AddLook(ball, "Transforming", {color, kDyeSeconds, kDegreesPerSecond, kTilt},
                fmt::format("disco/ball_charge:{}", variant));
    built.blastingIdle.looks[i] = AddLook(ball, "Blasting", {color, 0, kDegreesPerSecond, kTilt},
                                          fmt::format("disco/ball_shine:{}", variant));
  }
  for (std::size_t i = 0; i < kComboSides.size(); ++i) {
    built.combo[i] =
        AddLook(ball, "Combo", kComboStyles[i], fmt::format("disco/ball_dance:{}", kComboSides[i]));
    built.combo[i]->Add<Animator>("disco/ball_dance");
  }
  return built;
}

Node* DiscoBallLooks::Combo(char side) const {
  // 'R' is found at 1 and returns the second combo look; a character outside the four gives null.
  const std::size_t place = kComboSides.find(side);
  return place == std::string_view::npos ? nullptr : combo[place].Get();
}

void DiscoBallLooks::HideAll() {
  const auto hide = [](const auto& looks) {
    for (const Ref<Node>& look : looks) {
      // Entries without a node are skipped, so this also works on looks that have not been built.
      if (look) look->SetActive(false);
    }
  };
  hide(transforming.looks);
  hide(blastingIdle.looks);
  hide(combo);
}

}  // namespace mv::BasicMatch3
