#include "shell/popups/startup_quit_popup.h"

#include "engine/audio/sound_manager.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1180};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -60}, {540, 400}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -480}, {740, 210}, {0.5f, 1}};
constexpr float kDescriptionSize = 56;
constexpr Vec2 kButtonSize{360, 150};
constexpr Place kStay{Anchor::Bottom, {-200, 110}, kButtonSize};
constexpr Place kQuit{Anchor::Bottom, {200, 110}, kButtonSize};

constexpr float kSmallSize = 0.3f;
constexpr float kShowDelay = 0.1f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kShrinkDelay = 0.1f;
constexpr BackdropExit kBackdropExit{.delay = 0.3f, .seconds = 0.3f};

}  // namespace

StartupQuitPopup& StartupQuitPopup::Build(PopupHost& host) {
  Node& root = AddStretch(*host.Layer(), "StartupQuitPopup").GetNode();
  const PopupFrame frame = AddPopupFrame(root, "QuitPopup", kFrameSize, "LoginScene_Quit_Title");
  AddImage(frame.body, "Illustration", "startup/goodbye", kIllustration);
  AddLocalizedParagraph(frame.body, "Description", "LoginScene_Quit_Desc", kDescription,
                        kDescriptionSize);

  auto& popup = root.Add<StartupQuitPopup>();
  popup.host_ = host;
  popup.quitPopup = frame.root;
  popup.group = frame.root.Add<CanvasGroup>();
  popup.close = frame.close;
  popup.stay =
      AddStyledButton(frame.body, "Stay", ButtonColor::Green, "LoginScene_Quit_Stay", kStay);
  popup.quit =
      AddStyledButton(frame.body, "Quit", ButtonColor::Red, "LoginScene_Quit_Leave", kQuit);
  root.SetActive(false);
  return popup;
}

void StartupQuitPopup::Show(Callback onShown) {
  const float size = ScreenFitScale();
  Sounds().Play("Popup");
  GetNode().SetActive(true);
  quitPopup->SetActive(true);
  KillTweensOf(*quitPopup);
  quitPopup->SetLocalScale(size * kSmallSize);
  group->alpha = 0;
  if (backdrop_ == 0) {
    const Callback back = [this] {
      if (onBack) onBack();
    };
    backdrop_ = host_->Open(*this, {.node = GetNode(), .onBackdropTap = back, .onBack = back});
  }
  group->Fade(*this, 1, kFadeSeconds).Delay(kShowDelay + kFadeSeconds);
  Tween(*quitPopup)
      .Scale(size, kGrowSeconds)
      .Delay(kShowDelay)
      .Ease(Ease::OutBack)
      .OnComplete(std::move(onShown));
}

void StartupQuitPopup::Hide(Callback onHidden) {
  const float size = ScreenFitScale();
  Sounds().Play("Popup");
  group->alpha = 1;
  host_->Close(std::exchange(backdrop_, 0), kBackdropExit);
  Tween(*quitPopup)
      .Scale(size * kSmallSize, kGrowSeconds)
      .Delay(kShrinkDelay)
      .Ease(Ease::InBack)
      .OnComplete([this, onHidden = std::move(onHidden)] {
        GetNode().SetActive(false);
        if (onHidden) onHidden();
      });
}

}  // namespace mv
