// The level-type button: each click moves the level to the next type, Normal, Hard, Super Hard and
// round again, and shows the type's picture and name. The type itself is the controller's
// `levelType`, which the save writes and the load sets.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/builders.h"

namespace mv {
class Image;
class Text;
}  // namespace mv

namespace mv::editor {

class LE_LevelType : public Component {
 public:
  /// For Normal, Hard and Super Hard, in that order.
  std::array<std::string, 3> sprites;
  /// The button's picture and label.
  Ref<Image> image;
  Ref<Text> text;

  /// The next type: Normal to Hard to Super Hard to Normal. Another value changes nothing.
  void LevelTypeChangeButtonClicked();
  /// Shows the type the controller holds, without changing it.
  void LoadLevelType();

  /// The button, showing the present type.
  static LE_LevelType& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
