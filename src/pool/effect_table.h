// Every kind of effect that the pool hands out. A row's name is also that of its art: the file
// content/effects/NAME.json, or the variant of it that follows the colon.
#pragma once

#include <iterator>
#include <string_view>

namespace mv::BasicMatch3 {

// Settles at compile time which effects there are and which number each one has. A string literal
// passed where an `EffectKind` is expected is looked up in `kEffectTable`, and only the position
// of its row is left at run time. `EffectPool` uses that position to pick one of its lists, and
// `kEffectKindCount` gives it one list for each row, so a new row needs no other registration.
// Code that names a row directly still finds it after the table is rearranged, while code that
// counts on from a family's first row depends on the order.
struct EffectRow {
  // Serves as the key, so it has to be unique: the search stops at the first match, and a second
  // row of the same name could be reached only by counting. The text is not copied, which suits
  // string literals, as they last as long as the program.
  std::string_view name;
  /// How many are made before play starts.
  int prewarm = 1;
};

// Getters that choose by a number count on from the first row of a family, so keep those in order.
// clang-format off
inline constexpr EffectRow kEffectTable[] = {
    // Matches. Colours are in the order of `kColors`.
    {"drops/blast:red", 8}, {"drops/blast:yellow", 8}, {"drops/blast:purple", 8},
    {"drops/blast:blue", 8}, {"drops/blast:turquoise", 8}, {"drops/blast:green", 8},
    {"drops/disco_blast:red", 8}, {"drops/disco_blast:yellow", 8}, {"drops/disco_blast:purple", 8},
    {"drops/disco_blast:blue", 8}, {"drops/disco_blast:turquoise", 8},
    {"drops/disco_blast:green", 8},
    {"hud/gauge_fire", 8},

    // Fireworks.
    {"fireworks/single_launch"}, {"fireworks/single_area"},
    {"fireworks/double_launch:horizontal"}, {"fireworks/double_launch:vertical"},
    {"fireworks/triple_launch"}, {"fireworks/triple_area"},
    {"fireworks/missile"}, {"fireworks/missile_hit"}, {"fireworks/rocket"},
    {"combos/fusion:single_single"}, {"combos/fusion:single_double", 0},
    {"combos/fusion:single_triple", 0},
    {"combos/single_single"}, {"combos/single_double", 0}, {"combos/single_triple", 0},
    {"combos/double_double", 0}, {"combos/double_triple", 0}, {"combos/triple_triple", 0},

    // Disco balls.
    {"disco/light:red", 8}, {"disco/light:yellow", 8}, {"disco/light:purple", 8},
    {"disco/light:blue", 8}, {"disco/light:turquoise", 8}, {"disco/light:green", 8},
    {"disco/light:power_up", 8},
    {"disco/glow:red", 8}, {"disco/glow:yellow", 8}, {"disco/glow:purple", 8},
    {"disco/glow:blue", 8}, {"disco/glow:turquoise", 8}, {"disco/glow:green", 8},
    {"disco/firework_glow:single", 8}, {"disco/firework_glow:horizontal", 8},
    {"disco/firework_glow:vertical", 8}, {"disco/firework_glow:triple", 8},
    {"disco/firework_transform", 8}, {"disco/end", 0}, {"disco/disco_disco"},

    // Covers.
    {"grass/break:1"}, {"grass/break:2"}, {"grass/break:3"},
    {"ice/break:1_blue"}, {"ice/break:1_green"}, {"ice/break:1_purple"}, {"ice/break:1_butterfly"},
    {"ice/break:1_red"}, {"ice/break:1_turquoise"}, {"ice/break:1_yellow"},
    {"ice/break:2_blue"}, {"ice/break:2_green"}, {"ice/break:2_purple"}, {"ice/break:2_butterfly"},
    {"ice/break:2_red"}, {"ice/break:2_turquoise"}, {"ice/break:2_yellow"},
    {"ice/break:3"}, {"ice/break:4"}, {"ice/break:5"}, {"ice/break:6"},
    {"ice/break:1_triple"}, {"ice/break:1_single"}, {"ice/break:1_vertical"},
    {"ice/break:1_horizontal"}, {"ice/break:1_disco"},
    {"ice/break:2_triple"}, {"ice/break:2_single"}, {"ice/break:2_vertical"},
    {"ice/break:2_horizontal"}, {"ice/break:2_disco"},
    {"ice/break:1_empty"}, {"ice/break:2_empty"},
    {"ivy/trail"}, {"ivy/grow:single"}, {"ivy/grow:double"},
    {"ivy/break:single"}, {"ivy/break:double"}, {"ivy/break:double_by_dart"},
    {"resin/throw"}, {"resin/splash"}, {"resin/blast"},
    {"stone/break"},

    // Creatures and special drops.
    {"bird_cage/idle"}, {"bird_cage/bird"}, {"bird_cage/bird_hit"},
    {"bird_cage/break:1"}, {"bird_cage/break:2"}, {"bird_cage/break:3"}, {"bird_cage/break:4"},
    {"butterfly/spawn"}, {"butterfly/flight"}, {"butterfly/hit"},
    {"firefly/idle:single"}, {"firefly/idle:four"}, {"firefly/flight"}, {"firefly/hit"},
    {"firefly/destroy:2_single"}, {"firefly/destroy:2_four"}, {"firefly/destroy:3"},
    {"firefly/explosion:1"}, {"firefly/explosion:2"}, {"firefly/explosion:3"},
    {"disco_flower/break:1"}, {"disco_flower/break:2"}, {"disco_flower/break:3"},
    {"disco_flower/break:4"}, {"disco_flower/break:1_empty"}, {"disco_flower/break:2_empty"},
    {"cheese/hit:right"}, {"cheese/hit:left"}, {"cheese/hit:up"}, {"cheese/hit:down"},
    {"cheese/destroy:yellow"}, {"cheese/destroy:yellow_light"},
    {"cheese/destroy:red"}, {"cheese/destroy:red_light"},
    {"owl_egg/crack:owl"}, {"owl_egg/crack:empty"}, {"owl_egg/hit"},
    {"coconut_tree/coconut"}, {"coconut_tree/hit"},
    {"sealed_pack/firework:1"}, {"sealed_pack/firework:2"}, {"sealed_pack/firework:3"},
    {"sealed_pack/firework:4"}, {"sealed_pack/firework:5"}, {"sealed_pack/firework:6"},
    {"sealed_pack/firework:7"}, {"sealed_pack/firework:8"},
    {"chinese_firework/flight"}, {"chinese_firework/hit"},
    {"mole/hit"},

    // The heroes' and the rats' attacks.
    {"heroes/transform"}, {"heroes/scottish"}, {"heroes/van"}, {"heroes/european"},
    {"heroes/sphynx:horizontal"}, {"heroes/sphynx:vertical"},
    {"heroes/norwegian"}, {"heroes/norwegian_explosion"},
    {"heroes/exotic_cloud"}, {"heroes/exotic_throw"},
    {"heroes/asian_line"}, {"heroes/asian_selected"}, {"heroes/asian_explosion"},
    {"dart/grass"}, {"dart/grass_under_cage"}, {"dart/ice"}, {"dart/firefly"}, {"dart/flower"},
    {"dart/empty_flower"}, {"dart/coconut_tree"}, {"dart/cheese"}, {"dart/bird_cage"},
    {"dart/leaf"},
    {"rats/water_balloon"}, {"rats/water_splash"}, {"rats/leaf_ball"},

    // Boosters.
    {"boosters/target_area", 3}, {"boosters/hammer_target"}, {"boosters/hammer_hit"},
    {"boosters/cross_hammer:up"}, {"boosters/cross_hammer:down"}, {"boosters/cross_hammer:left"},
    {"boosters/cross_hammer:right"}, {"boosters/heavy_hammer"},

    // The win.
    {"success/move_to_power_up"}, {"success/star", 0}, {"success/feast_fish"},
    {"success/firework:single"}, {"success/firework:double"}, {"success/firework:triple"},
    {"success/firework:disco"},
};
// clang-format on

inline constexpr int kEffectKindCount = std::size(kEffectTable);

/// A row of the table, given by its name. A name that is not there does not compile.
struct EffectKind {
  // Walks down from row 0 and compares the text, not the pointers: "drops/blast:yellow" stops at 1
  // and "hud/gauge_fire" at 12. An unknown name would run off the end of the array, which a
  // constant expression may not do, and that is what stops the build. For the same reason a name
  // put together at run time cannot be used. The conversion is implicit, so a call such as
  // `Show("ivy/trail")` takes a bare literal.
  consteval EffectKind(const char* name) {
    while (kEffectTable[index].name != name) ++index;
  }

  // Reaches a later row of a family when the choice is known only at run time: "grass/break:1" + 2
  // is "grass/break:3". The sum is not checked here, so the caller keeps `rows` within the family.
  // "drops/blast:red" + 6 is already "drops/disco_blast:red", and past the last row `Name()` would
  // read outside the table.
  constexpr EffectKind operator+(int rows) const {
    // Starts from a copy because the constructor accepts only a name, not a number.
    EffectKind later = *this;
    later.index += rows;
    return later;
  }
  constexpr std::string_view Name() const { return kEffectTable[index].name; }

  // Is 0 before the constructor's body runs, which is where the search begins. It has to stay
  // below `kEffectKindCount`, since `EffectCount` uses it as a subscript without a check.
  // Inserting a row shifts the numbers of all rows after it.
  int index = 0;
};

}  // namespace mv::BasicMatch3
