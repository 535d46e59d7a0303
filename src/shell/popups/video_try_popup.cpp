/*
 * Builds the popup in two variants that share one frame: one for a missed life, one for a missed
 * booster. Build creates both contents on the same spot and leaves the life one active, so whoever
 * wants the booster one must switch both nodes. RegisterVideoTryPopup gives the host a builder
 * that calls Build, and both buttons lead back to the scene controller.
 */
#include "shell/popups/video_try_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1160};
constexpr Place kScreen{Anchor::Top, {-70, -70}, {420, 400}, {0.5f, 1}};
constexpr Place kReward{Anchor::Top, {170, -290}, {240, 240}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -520}, {760, 250}, {0.5f, 1}};
constexpr float kDescriptionSize = 52;
constexpr Place kButton{Anchor::Bottom, {0, 110}};

constexpr PopupStyle kStyle{.sound = nullptr, .showDelay = 0.5f, .clickBlocker = false};

// Both variants use the same places and differ in the reward's picture and the text, so a change
// to the layout here moves both.
Node& AddContent(RectTransform& body, std::string name, std::string_view reward,
                 std::string_view descriptionKey) {
  Node& content = AddRect(body, std::move(name), Place::Stretch()).GetNode();
  AddImage(content, "Screen", "menu_hud/video", kScreen);
  AddImage(content, "Reward", reward, kReward);
  AddLocalizedParagraph(content, "Description", descriptionKey, kDescription, kDescriptionSize);
  return content;
}

}  // namespace

VideoTryPopup& VideoTryPopup::Build(Node& layer, MainMenuPopupController& controller) {
  const PopupFrame frame = AddPopupFrame(layer, "VideoTryPopup", kFrameSize, "video_Failed_Sign");
  auto& popup = frame.root.Add<VideoTryPopup>();
  popup.videoTryLifeContent =
      AddContent(frame.body, "LifeContent", "menu_hud/heart", "Free_Life_After_Video_Desc");
  popup.videoTryBoosterContent =
      AddContent(frame.body, "BoosterContent", "power_ups/disco_ball", "you_Need_TO_Watch_All");
  // The two contents overlap exactly, so one has to be off whenever the other is on.
  popup.videoTryBoosterContent->SetActive(false);
  popup.okay = AddStyledButton(frame.body, "Okay", ButtonColor::Green, "okey", kButton);
  // A Ref held by value, because the handlers outlast this call. They read mmscRef at the press,
  // so it may be set after the popup is built.
  const Ref<MainMenuPopupController> owner = controller;
  popup.okay->onClick.Add(popup, [owner] { owner->mmscRef->CloseFailPopup(); });
  frame.close.onClick.Add(popup, [owner] { owner->mmscRef->CloseFailPopup(); });
  return popup;
}

void RegisterVideoTryPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(
      MVPopup::PopupType::VideoTryPopup,
      [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        return VideoTryPopup::Build(layer, *owner).GetNode();
      },
      kStyle);
}

}  // namespace mv
