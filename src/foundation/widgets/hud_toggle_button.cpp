/*
 * Builds and drives a round button with an on face, an off face and a floating label. `Build`
 * makes the parts, `Initialize` must then set the state and the direction of the float, and each
 * `ToggleState` flips the state, redraws and sends the label off. The click is not bound here, and
 * no setting is stored.
 */
#include "foundation/widgets/hud_toggle_button.h"

#include "foundation/localization/labels.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

struct Look {
  const char *name, *onPicture, *offPicture, *onKey, *offKey;
};

/// By `ToggleType`.
constexpr Look kLooks[] = {
    {"Music", "popups/music_on", "popups/music_off", "Music_ON", "Music_Off"},
    {"Sound", "popups/sound_on", "popups/sound_off", "Sound_On", "Sound_Off"},
    {"Notifications", "popups/bell_on", "popups/bell_off", "Notification_ON", "Notification_Off"},
};

constexpr Vec2 kLabelSize{520, 80};
/// The label ends just short of the button, however long it is.
constexpr Vec2 kInGamePivot{0.87f, 0.5f};
constexpr float kFloatSeconds = 0.3f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

HudToggleButton& HudToggleButton::Build(Node& parent, ToggleType type, const Place& place) {
  // The enum value is the row index, so a new `ToggleType` needs its row at the same position.
  const Look& look = kLooks[static_cast<int>(type)];
  Node& node =
      AddRoundButton(parent, look.name, ButtonColor::Blue, look.onPicture, place).GetNode();
  auto& toggle = node.Add<HudToggleButton>();
  toggle.buttonType_ = type;
  toggle.onImage_ = node.Find("Icon");

  // Added after the icon and stretched over the button, so it covers the blue face while it is
  // active.
  Image& offFace = AddImage(node, "Off", "ui/round_grey", Place::Stretch());
  const RectTransform& icon = RectOf(*toggle.onImage_);
  AddImage(offFace, "OffIcon", look.offPicture,
           {.position = icon.AnchoredPosition(), .size = icon.Size()});
  toggle.offImage_ = offFace.GetNode();

  toggle.buttonAnimatedText_ =
      AddLabel(node, "Label", {}, {.size = kLabelSize}, 54, TextStyles::kOnDark);
  toggle.buttonAnimatedText_->color.Edit().a = 0;
  return toggle;
}

void HudToggleButton::Initialize(bool isOn, bool isInGame) {
  isOn_ = isOn;
  ingame_ = isInGame;
  if (ingame_) {
    buttonAnimatedText_->format.Edit().alignment = TextAlignment::Right;
    // With the pivot at 0.87 the label's right edge lies 0.13 * 520 = 67.6 beyond it, and so comes
    // to rest at -160 + 67.6 = -92.4.
    RectOf(*buttonAnimatedText_).SetPivot(kInGamePivot);
  }
  RenderState();
}

void HudToggleButton::ToggleState() {
  isOn_ = !isOn_;
  RenderState();
  FloatLabel();
}

void HudToggleButton::RenderState() {
  const Look& look = kLooks[static_cast<int>(buttonType_)];
  BindText(*buttonAnimatedText_, isOn_ ? look.onKey : look.offKey);
  onImage_->SetActive(isOn_);
  offImage_->SetActive(!isOn_);
}

void HudToggleButton::FloatLabel() {
  Text& label = *buttonAnimatedText_;
  // The fade belongs to the text and the move to its node, so a quick second tap has to stop both.
  KillTweensOf(label);
  KillTweensOf(label.GetNode());
  label.color.Edit().a = 1;
  label.GetNode().SetLocalPosition(ingame_ ? Vec2{-10, 0} : Vec2{0, -40});
  Tween(label.GetNode()).MoveLocal(ingame_ ? Vec2{-160, 0} : Vec2{0, -105}, kFloatSeconds);
  // Starts at 0.5 s, once the label has stood still for 0.2 s, and ends at 1 s.
  Tween(label).Fade(0, kFadeSeconds).Delay(kFloatSeconds + kHoldSeconds);
}

}  // namespace mv
