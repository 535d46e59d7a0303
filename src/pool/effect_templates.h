// What a pooled effect is made of. Most need no code: a row of the effect table shows the particle
// effect of its name, and plays the clips of that name if there are any. One that needs a tree of
// nodes has a builder beside the class that uses it, which hands it over as it is constructed:
//
//   constexpr EffectTemplate kTemplates[] = {{"fireworks/rocket", BuildRocket}};
//   FireworkFlights::FireworkFlights(GameSceneController& controller) : LevelPart(controller) {
//     Pool().UseTemplates(kTemplates);
//   }
#pragma once

#include <string_view>

#include "foundation/sorting_layers.h"

namespace mv {
class ParticleSystem;
}

namespace mv::BasicMatch3 {

/// Fills in a new, inactive node. `name` is that of the row, with its variant.
using EffectBuilder = void (*)(Node& effect, std::string_view name);

struct EffectTemplate {
  /// A row's name, or the part before the colon for a whole family.
  std::string_view name;
  EffectBuilder build;
};

constexpr std::string_view FamilyOf(std::string_view name) {
  return name.substr(0, name.find(':'));
}
constexpr std::string_view VariantOf(std::string_view name) {
  return name.substr(name.find(':') + 1);
}

/// In front of the drops that are being swapped or merged.
inline constexpr int kEffectOrder = 10;

/// Particles that play each time `node` is switched on.
ParticleSystem& AddParticles(Node& node, std::string_view effect,
                             SortingLayer layer = Layer::Animation, int order = kEffectOrder);

/// The same, but they wait for `Play`.
ParticleSystem& AddQuietParticles(Node& node, std::string_view effect);

/// Whether content has a particle effect or clips for this row.
bool HasEffectArt(std::string_view name);
/// The builder of the rows that have no other. Clips get one sprite to work with, "Picture".
void BuildPlainEffect(Node& effect, std::string_view name);

}  // namespace mv::BasicMatch3
