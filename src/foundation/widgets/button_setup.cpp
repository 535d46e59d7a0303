/*
 * Dresses buttons from a JSON table of colours and styles. `ManualValidate` finds the table, picks
 * the entries that match the component's colour and style, and applies colour, layout and label
 * key in that order. The style step takes its scale from the button's height, so a resized button
 * keeps its proportions. A changed public field shows only after the next `ManualValidate`.
 */
#include "foundation/widgets/button_setup.h"

#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_tmp_component.h"

namespace mv {
namespace {

using StyleEntry = ButtonStyleObject::StyleEntry;

void LayOutLabel(Text& label, const StyleEntry& entry, float scale) {
  label.format.Edit().autoSize = FontSizeRange{entry.textMin * scale, entry.textMax * scale};
  label.format.Edit().lineSpacing = entry.textLine;
  label.format.Edit().alignment = entry.textAlignment;
  label.GetNode().SetLocalScale(1);
  RectOf(label).SetAnchor(Anchor::Stretch);
  RectOf(label).SetOffsets(entry.textMinMargin * scale, -entry.textMaxMargin * scale);
}

/// The first image below the button that is not one of its effects, which are clipped.
Image* FindIcon(Node& button) {
  for (Image* image : button.GetAllInChildren<Image>()) {
    const Node& node = image->GetNode();
    if (&node != &button && !node.Parent()->Get<ClipRect>()) return image;
  }
  return nullptr;
}

}  // namespace

void ButtonStyleObject::ColorEntry::Fields(JsonFields& field) {
  field("color", color);
  field("sprite", sprite);
  field("labelOutline", labelOutline);
}

// These names are the keys in the table's JSON, so one renamed here must be renamed there too.
void ButtonStyleObject::StyleEntry::Fields(JsonFields& field) {
  field("style", style);
  field("imageType", imageType);
  field("buttonSize", buttonSize);
  field("setText", setText);
  field("textMin", textMin);
  field("textMax", textMax);
  field("textLine", textLine);
  field("textMinMargin", textMinMargin);
  field("textMaxMargin", textMaxMargin);
  field("textAlignment", textAlignment);
  field("setImage", setImage);
  field("imagePosition", imagePosition);
  field("imageSize", imageSize);
}

void ButtonStyleObject::Fields(JsonFields& field) {
  field("buttonColors", buttonColors);
  field("buttonStyles", buttonStyles);
}

ButtonStyleObject ButtonStyleObject::Load(Content& content, std::string_view name) {
  return FromJson<ButtonStyleObject>(content.Read(fmt::format("tables/{}.json", name)));
}

void MvButtonSetup::ManualValidate() {
  // Looked up once and kept. Without a table the button stays as it is.
  if (!buttonStyleObject) buttonStyleObject = TheContent().Get<ButtonStyleObject>("ButtonStyles");
  if (!buttonStyleObject) return;
  // No match changes nothing, and of two entries with the same colour the later one shows.
  for (const auto& entry : buttonStyleObject->buttonColors) {
    if (entry.color == buttonColor) ApplyColor(entry);
  }
  for (const auto& entry : buttonStyleObject->buttonStyles) {
    if (entry.style == buttonStyle) ApplyStyle(entry);
  }
  // Buttons from `AddStyledButton` keep "KEY", so the key bound there is left alone.
  if (auto* bound = GetNode().GetInChildren<LocalizationTMPComponent>();
      bound && localizationKey != "KEY") {
    bound->SetKey(localizationKey, /*refreshAfter=*/false);
  }
}

// Applies the style again as well, so a label or icon laid out by hand since then may lose its
// changes.
void MvButtonSetup::ChangeColor(ButtonColor color) {
  buttonColor = color;
  ManualValidate();
}

void MvButtonSetup::ApplyColor(const ButtonStyleObject::ColorEntry& entry) const {
  GetNode().Require<Image>().SetPicture(entry.sprite);
  // The label's whole style is replaced, not just its outline.
  if (Text* label = GetNode().GetInChildren<Text>()) {
    label->style = TextStyle::Outlined(entry.labelOutline, 0.11f);
  }
}

void MvButtonSetup::ApplyStyle(const StyleEntry& entry) const {
  const Vec2 wanted = size.value_or(entry.buttonSize);
  // Height alone sets the scale: a 400 x 160 style at size 600 x 200 gives 200 / 160 = 1.25.
  const float scale = size ? size->y / entry.buttonSize.y : 1;
  Image& face = GetNode().Require<Image>();
  face.type = entry.imageType;
  face.borderScale = scale;
  if (entry.imageType == ImageType::Simple) {
    face.SetNativeSize();
  } else {
    RectOf(face).SetSize(wanted);
  }

  if (Text* label = GetNode().GetInChildren<Text>(); label && entry.setText) {
    LayOutLabel(*label, entry, scale);
  }
  if (Image* icon = FindIcon(GetNode()); icon && entry.setImage) {
    // The icon keeps its distance from its own end of a button that is made wider.
    const Vec2 toEnd = glm::sign(entry.imagePosition) * (wanted - entry.buttonSize * scale) / 2.f;
    // On that button an icon at x = -120 lands at -120 * 1.25 - (600 - 500) / 2 = -200. That is
    // 100 from the left end, the style's own 80 times 1.25. The height part of `toEnd` is zero.
    icon->preserveAspect = true;
    icon->GetNode().SetLocalPosition(entry.imagePosition * scale + toEnd);
    RectOf(*icon).SetSize(entry.imageSize * scale);
  }
}

}  // namespace mv
