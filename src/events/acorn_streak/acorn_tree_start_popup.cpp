/*
 * Builds the popup and gives the host a function that makes it. Build leaves the title, the text
 * and the button without words, and OnStart binds them by key once the popup starts. The close
 * callback sits on the button alone; the cross passes its click on to the button, so it also runs
 * whatever is added there later.
 */
#include "events/acorn_streak/acorn_tree_start_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{900, 1240};
constexpr Place kPicture{Anchor::Top, {0, -30}, {540, 540}, {0.5f, 1}};
constexpr Place kMainText{Anchor::Top, {0, -590}, {780, 250}, {0.5f, 1}};
constexpr float kMainTextSize = 52;
constexpr Place kLetsGo{Anchor::Bottom, {0, 110}, {440, 160}};

/// Its show and hide refuse a second move for this long.
constexpr float kShowGuardSeconds = 0.3f;
constexpr float kHideGuardSeconds = 0.25f;

}  // namespace

AcornTreeStartPopup& AcornTreeStartPopup::Build(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, "AcornTreeStartPopup", kFrameSize, {});
  auto& popup = frame.root.Add<AcornTreeStartPopup>();
  AddImage(frame.body, "Tree", "events/acorn/start", kPicture);
  popup.title = frame.title;
  popup.mainText =
      AddParagraph(frame.body, "MainText", {}, kMainText, kMainTextSize, TextStyles::kOnCream);
  popup.letsGoBut = AddStyledButton(frame.body, "LetsGo", ButtonColor::Green, {}, kLetsGo);
  // The result of the search is used without a check, so a styled button must keep its child named
  // "Label", even when it is made with no text.
  popup.buttonText = popup.letsGoBut->GetNode().Find("Label")->Get<Text>();
  // The cross means the same as the button: the streak runs either way.
  frame.close.onClick.Add(popup, [&popup] { popup.letsGoBut->onClick.Emit(); });
  return popup;
}

void AcornTreeStartPopup::OnStart() {
  BindText(*title, "acornTreeTitle");
  BindText(*mainText, "acornStartMainText");
  BindText(*buttonText, "LetsGo");
}

void RegisterAcornTreeStartPopup(PopupHost& host, Callback close) {
  host.Register(MVPopup::PopupType::AcornTreeStartPopup,
                [close = std::move(close)](Node& layer) -> Node& {
                  AcornTreeStartPopup& popup = AcornTreeStartPopup::Build(layer);
                  // The callback is copied to the button and stays in the function, so a popup
                  // built by a second call would still get it.
                  popup.letsGoBut->onClick.Add(popup, close);
                  return popup.GetNode();
                },
                {.backdropStaysWhileQueued = true,
                 .showGuardSeconds = kShowGuardSeconds,
                 .hideGuardSeconds = kHideGuardSeconds,
                 .lateReturn = true,
                 .exit = {.delay = 0.3f, .seconds = 0.5f}});
}

}  // namespace mv
