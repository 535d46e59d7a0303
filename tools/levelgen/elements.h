// The kinds of thing that a generated level is made of, and how each is laid out.
#pragma once

#include <span>

#include "levelgen/sketch.h"

namespace mv::levelgen {

/// What an element needs to know to draw itself.
struct Brush {
  Sketch& sketch;
  Random& random;
  /// The level's colours, as marks.
  const Words& colors;
  /// It is the level's one idea, and may take up the most room.
  bool isMain;
  /// From 0 for an element's first outings to 2: how many layers it may add.
  int strength;
};

struct Element {
  /// As a design "teaches" it.
  std::string_view name;
  /// False if it finds no room.
  bool (*draw)(Brush&);
  /// Clearing it hurts the rats or pays out, so a level can be built round it.
  bool canLead = false;
  /// Its lines speak for the whole level, so it suits single boards only.
  bool needsSingleBoard = false;
};

std::span<const Element> Elements();

}  // namespace mv::levelgen
