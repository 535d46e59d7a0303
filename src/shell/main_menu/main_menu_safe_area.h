// The black bar over the screen's unsafe top edge, where a notch or the system's bar may stand.
// The menu's builders go on adding to the canvas after the bar, so it moves to the canvas's end
// once they are done, and is drawn over all of the menu that has no canvas of its own.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuSafeArea : public Component {
 public:
  /// The bar stands on the top edge of `safeArea`, a child of `canvas`, and reaches up past the
  /// screen's edge.
  static MainMenuSafeArea& Build(Node& canvas, Node& safeArea);

  void OnStart() override;

  Ref<Node> safeAreaBlack;
  Ref<Node> canvas;
};

}  // namespace mv
