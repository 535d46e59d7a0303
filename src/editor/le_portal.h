// The portal panel: whether the portal tool makes an entrance or an exit, and the number of the
// pair it belongs to.
#pragma once

#include "editor/le_tile_data.h"
#include "editor/widgets/number_input.h"
#include "engine/scene/component.h"
#include "engine/ui/builders.h"

namespace mv {
class Button;
}

namespace mv::editor {

class LE_Portal : public Component {
 public:
  Ref<Button> portalInButton, portalOutButton;
  Ref<NumberInput> portalIndexField;
  int portalIndex = 0;
  bool isIn = false;

  /// Shows the entrance or the exit marker as chosen, with the pair number.
  void InitializePortalData(LE_TileData& tile);
  /// The typed pair number; a text that is not one keeps the last.
  void SetPortalData(const std::string& index);

  void OnStart() override;

  static LE_Portal& Build(NodeArg parent, const Place& place);

 private:
  void ShowDirection() const;
};

}  // namespace mv::editor
