// The bird-cage panel: the colour that every cage placed afterwards takes, none or one of the six
// drop colours, marked with a check under its button.
#pragma once

#include <vector>

#include "editor/le_tile_data.h"
#include "engine/scene/component.h"
#include "engine/ui/builders.h"

namespace mv {
class Button;
}

namespace mv::editor {

class LE_BirdCageSettings : public Component {
 public:
  /// Button i stands for drop type i: 0 none, 1 to 6 the colours.
  std::vector<Ref<Button>> dropButtons;
  Ref<Node> checkmark;
  /// The colour the next cage gets, `None` to `Green`.
  DropType _birdCageDropType = DropType::None;

  void SetBirdCageDropType(DropType type);
  DropType GetBirdCageDroptype() const { return _birdCageDropType; }

  void OnEnable() override;
  void OnStart() override;

  static LE_BirdCageSettings& Build(NodeArg parent, const Place& place);

 private:
  void FindCells();
  void Register();

  std::vector<Ref<LE_TileData>> cells_;
  bool cellsFound_ = false;
};

}  // namespace mv::editor
