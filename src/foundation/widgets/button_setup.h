// The shared looks of the game's buttons, from content/tables/ButtonStyles.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_format.h"
#include "engine/ui/image.h"

namespace mv {

class Content;
class JsonFields;

enum class ButtonColor { Green, Blue, Yellow, Grey, Purple, Red, Turquoise };
enum class ButtonStyle { Default, LeftIcon, RightIcon };

struct ButtonStyleObject {
  struct ColorEntry {
    ButtonColor color = ButtonColor::Green;
    std::string sprite;
    Color labelOutline;
    void Fields(JsonFields& field);
  };
  struct StyleEntry {
    ButtonStyle style = ButtonStyle::Default;
    /// A simple image takes its picture's size instead of `buttonSize`.
    ImageType imageType = ImageType::Sliced;
    Vec2 buttonSize{0, 0};
    bool setText = false;
    float textMin = 0, textMax = 0, textLine = 0;
    /// From the button's bottom left, and from its top right.
    Vec2 textMinMargin{0, 0}, textMaxMargin{0, 0};
    TextAlignment textAlignment = TextAlignment::Center;
    bool setImage = false;
    Vec2 imagePosition{0, 0}, imageSize{0, 0};
    void Fields(JsonFields& field);
  };

  std::vector<ColorEntry> buttonColors;
  std::vector<StyleEntry> buttonStyles;

  void Fields(JsonFields& field);
  static ButtonStyleObject Load(Content& content, std::string_view name);
};

/// Dresses its node's image, the first text below it and, as its icon, the second image.
class MvButtonSetup : public Component {
 public:
  /// Applies the colour, the style with its size, and the label's key.
  void ManualValidate();
  void ChangeColor(ButtonColor color);

  /// "KEY" means none.
  std::string localizationKey = "KEY";
  /// The shipped styles, unless it is set.
  const ButtonStyleObject* buttonStyleObject = nullptr;
  ButtonColor buttonColor = ButtonColor::Green;
  ButtonStyle buttonStyle = ButtonStyle::Default;
  /// When set, the button and its style's layout are scaled to this size.
  std::optional<Vec2> size;

 private:
  void ApplyColor(const ButtonStyleObject::ColorEntry& entry) const;
  void ApplyStyle(const ButtonStyleObject::StyleEntry& entry) const;
};

}  // namespace mv
