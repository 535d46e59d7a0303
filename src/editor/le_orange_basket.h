// The orange-basket panel: the oranges (1 to 8) and covers (1 to 3) of the basket last placed or
// clicked, shown on the basket's view.
#pragma once

#include "editor/le_tile_data.h"
#include "editor/widgets/number_input.h"
#include "engine/scene/component.h"

namespace mv::editor {

class LE_OrangeBasket : public Component {
 public:
  Ref<LE_TileData> selectedBasket;
  Ref<NumberInput> orangeCountIF, coverCountIF;

  /// Selects the cell and shows its counts.
  void InitializeOrangeBasketData(LE_TileData& tile);
  /// The typed counts into the selected basket; a count out of range refuses both.
  void SetOrangeBasketData();

  void OnStart() override;

  static LE_OrangeBasket& Build(NodeArg parent, const Place& place);

 private:
  void RefreshBasketView() const;
};

}  // namespace mv::editor
