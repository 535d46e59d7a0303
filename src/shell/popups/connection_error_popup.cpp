/*
 * Builds a one-message popup and wires its ok button and cross to the same action. Build makes the
 * parts but connects no clicks; Init does that, and the registered builder runs the two in turn
 * before it hands the node to the host. A small helper component on the message narrows its box
 * until the lines are evenly filled, and repeats this when the words change.
 */
#include "shell/popups/connection_error_popup.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1160};
// The picture reaches up behind the ribbon's tails.
constexpr Place kIllustration{Anchor::Top, {0, -70}, {560, 440}, {0.5f, 1}};
constexpr Place kDescription{Anchor::Top, {0, -520}, {740, 240}, {0.5f, 1}};
constexpr float kDescriptionSize = 54;
constexpr Place kOk{Anchor::Bottom, {0, 110}, {420, 160}};
constexpr float kShowDelay = 0.5f;

/// Keeps the paragraph as narrow as its count of lines allows, so that the words spread evenly
/// over them and none is left alone on the last; again whenever its words change, as with the
/// language.
class BalancedLines : public Component {
 public:
  // Balances at once on being enabled, without waiting for the frame's LateUpdate.
  void OnEnable() override { Balance(); }
  // Runs each frame, but Balance returns early while the words are the same, so the search is paid
  // for once per text.
  void LateUpdate() override { Balance(); }

  // The full width the text may take. At 0 Balance does nothing, which covers an OnEnable that
  // comes before Build has set it; the next LateUpdate then does the work.
  float widest = 0;

 private:
  void Balance() {
    Text& text = GetNode().Require<Text>();
    if (widest <= 0 || text.GetText() == balanced_) return;
    // Noted before the search so that the next frame sees the text as done. Since it starts out
    // empty, an empty text is not measured either.
    balanced_ = text.GetText();
    // Measured as laid out, since a long text shrinks its letters to fit the box's height.
    RectTransform& box = RectOf(text);
    // Back to full width first: the line count and letter size to keep must not come from the box
    // as narrowed for the previous text.
    box.SetWidth(widest);
    const int lines = text.Layout().lineCount;
    const float size = text.Layout().fontSize;
    // Halves the range between a width that may fail and one known to fit. From 740 it starts with
    // 370 to 740 and tries 555; if that needs an extra line or smaller letters, 555 becomes the
    // lower end and 647.5 is next. Twelve steps bring the range down to about 0.09.
    float tooNarrow = widest / 2, wideEnough = widest;
    for (int step = 0; step < 12; ++step) {
      const float width = (tooNarrow + wideEnough) / 2;
      box.SetWidth(width);
      const TextLayout& layout = text.Layout();
      (layout.lineCount <= lines && layout.fontSize >= size ? wideEnough : tooNarrow) = width;
    }
    // The last width tried may have failed, so the box is set to the narrowest one that passed.
    box.SetWidth(wideEnough);
  }

  std::string balanced_;
};

}  // namespace

ConnectionErrorMainMenu& ConnectionErrorMainMenu::Build(Node& layer) {
  const PopupFrame frame =
      AddPopupFrame(layer, "ConnectionErrorPopup", kFrameSize, "LoginScene_ConnectionError_Sign");
  AddImage(frame.body, "Illustration", "startup/no_connection", kIllustration);
  auto& popup = frame.root.Add<ConnectionErrorMainMenu>();
  popup.title = frame.title;
  popup.desc =
      AddLocalizedParagraph(frame.body, "Description", "InternetConnectionNeededToWatchAds",
                            kDescription, kDescriptionSize);
  popup.desc->GetNode().Add<BalancedLines>().widest = kDescription.size.x;
  popup.okButton =
      AddStyledButton(frame.body, "Ok", ButtonColor::Green, "tofInfoPopupOkayButton", kOk);
  popup.okText = popup.okButton->GetNode().Find("Label")->Require<Text>();
  return popup;
}

// Can be called again with another action: the old listeners are cleared first, so one click does
// not run several actions.
void ConnectionErrorMainMenu::Init(const Referable& owner, Callback okAction) {
  BindText(*title, "LoginScene_ConnectionError_Sign");
  BindText(*okText, "tofInfoPopupOkayButton");
  BindText(*desc, "InternetConnectionNeededToWatchAds");
  okButton->onClick.Clear();
  // Passed without a move, because the cross still needs the action below; only that last use may
  // move it.
  okButton->onClick.Add(owner, okAction);
  // Build does not keep the cross in a field, so it is looked up by its node name.
  MVButton& close = GetNode().Find("CloseButton")->Require<MVButton>();
  close.onClick.Clear();
  close.onClick.Add(owner, std::move(okAction));
}

void RegisterConnectionErrorPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(MVPopup::PopupType::ConnectionErrorRef,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  ConnectionErrorMainMenu& popup = ConnectionErrorMainMenu::Build(layer);
                  popup.Init(*owner, [owner] { owner->HideNoWifiPopup(); });
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                },
                {.showDelay = kShowDelay});
}

}  // namespace mv
