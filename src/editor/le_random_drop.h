// The level's colour chances for random drops and for random-same drops: six percentages, kept
// as fractions of 1, for the colours red to green. The two panels are twins.
#pragma once

#include <array>
#include <string_view>

#include "editor/widgets/number_input.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_ColourChances : public Component {
 public:
  Ref<NumberInput> redRatioIF, yellowRatioIF, purpleRatioIF, blueRatioIF, turqoiseRatioIF,
      greenRatioIF;
  float redRatio = 0, yellowRatio = 0, purpleRatio = 0, blueRatio = 0, turqoiseRatio = 0,
        greenRatio = 0;

  /// Each input that is not empty, as a percent, into its ratio.
  void SetRandomDrop();
  /// Sets the ratios and shows them as percents, as a load does.
  void ShowRatios(const std::array<float, 6>& ratios);
  std::array<float, 6> Ratios() const;

  struct Colour {
    Ref<NumberInput> LE_ColourChances::*input;
    float LE_ColourChances::*ratio;
    const char* name;
  };
  static const std::array<Colour, 6> kColours;

 protected:
  void BuildInputs(RectTransform& body, float width);
};

/// The chances of the cells marked random drop.
class LE_RandomDrop : public LE_ColourChances {
 public:
  static LE_RandomDrop& Build(NodeArg parent, const Place& place);
};

/// The chances of the cells marked random-same drop.
class LE_RandomSameDrop : public LE_ColourChances {
 public:
  static LE_RandomSameDrop& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
