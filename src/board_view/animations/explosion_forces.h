// How far each kind of explosion knocks the drops around it.
#pragma once

#include <span>

#include "engine/core/math.h"

namespace mv::BasicMatch3 {

struct ExplosionForceModel {
  /// The cell, in columns to the right of the centre and rows above it.
  int marginX;
  int marginY;
  /// In world units.
  Vec2 power;
};

using ExplosionForces = std::span<const ExplosionForceModel>;

struct ExplosionForceDefinitions {
  static const ExplosionForces singleFireworkExplosionForceData;
  static const ExplosionForces tripleFireworkExplosionForceData;
  static const ExplosionForces singleTripleFireworkExplosionForceData;
  static const ExplosionForces tripleTripleFireworkExplosionForceData;
  static const ExplosionForces discoDiscoFireworkExplosionForceData;
};

}  // namespace mv::BasicMatch3
