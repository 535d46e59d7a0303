/*
 * Shows the outcome of a social link in one panel that is built once and reused. `Register` gives
 * the host the builder and must come before `Open`, which gets the panel from the host, sets its
 * picture and texts, and grows it if it is closed. The shared state is `backdrop_`: `Grow` stores
 * the handle that the host returns, `Shrink` gives it back and leaves 0, and the static calls read
 * it to tell open from closed. The cross, the back key and a tap on the backdrop all end in
 * `Shrink`.
 */
#include "shell/popups/social_link_result.h"

#include "backend/social/facebook_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"

namespace mv {
namespace {

constexpr PopupType kType = PopupType::SocialLinkResultPopup;
constexpr Vec2 kFrameSize{860, 820};
constexpr Place kPicture{Anchor::Top, {0, -40}, {300, 250}, {0.5f, 1}};
constexpr Place kResult{Anchor::Top, {0, -310}, {700, 300}, {0.5f, 1}};
constexpr float kResultSize = 50;
constexpr float kBackdropAlpha = 0.78f;
// The shrink takes 0.2 seconds and the fade waits the same 0.2, so the panel is gone just as the
// dark begins to lift, and the whole exit lasts 0.4.
constexpr BackdropExit kBackdropExit{.delay = SocialLinkResult::kBackdropExitDelay,
                                     .seconds = SocialLinkResult::kBackdropExitSeconds};

// Changes the key on the localization component rather than the words on the text, so the text's
// node must carry that component.
void Rekey(Text& text, std::string key) {
  text.GetNode().Require<LocalizationTMPComponent>().SetKey(key);
}

}  // namespace

void SocialLinkResult::Register(PopupHost& host) {
  host.Register(kType, [owner = Ref<PopupHost>(host)](Node& layer) -> Node& {
    // `IsOpen` finds the panel by this name, so the two must change together. This outer node
    // carries the component and is the one that gets scaled, and the frame moves with it.
    Node& root = AddStretch(layer, "FacebookPopup").GetNode();
    const PopupFrame frame = AddPopupFrame(root, "Frame", kFrameSize, "FB_Connect_Banner_Success");
    auto& panel = root.Add<SocialLinkResult>();
    panel.host_ = owner;
    panel.facebookBannerText = frame.title;
    panel.facebookResultImage = AddImage(frame.body, "Result", "popups/link_success", kPicture);
    panel.facebookResultText = AddLocalizedParagraph(
        frame.body, "ResultText", "FB_Connect_Result_Success", kResult, kResultSize);
    frame.close.onClick.Add(panel, [owner] { Close(*owner); });
    return root;
  });
}

void SocialLinkResult::Open(PopupHost& host, bool isSuccess) {
  Node* node = host.Popup(kType);
  if (!node) return;
  // The friends come again with the next list, for whichever account is linked then.
  FacebookManager::Instance().fbFriends.clear();
  SocialLinkResult& panel = node->Require<SocialLinkResult>();
  // Completes both keys: a failed link gives "FB_Connect_Result_Fail" and
  // "FB_Connect_Banner_Fail".
  const std::string word = isSuccess ? "Success" : "Fail";
  panel.facebookResultImage->SetPicture(isSuccess ? "popups/link_success" : "popups/link_fail");
  Rekey(*panel.facebookResultText, "FB_Connect_Result_" + word);
  Rekey(*panel.facebookBannerText, "FB_Connect_Banner_" + word);
  // An open panel keeps its backdrop and does not grow again. One that is still shrinking already
  // has 0 here, so it grows afresh.
  if (panel.backdrop_ == 0) panel.Grow();
}

void SocialLinkResult::Close(PopupHost& host) {
  Node* node = host.Popup(kType);
  // A second close while the panel shrinks, or one before it was ever opened, does nothing.
  if (node && node->Require<SocialLinkResult>().backdrop_ != 0) {
    node->Require<SocialLinkResult>().Shrink();
  }
}

bool SocialLinkResult::IsOpen(PopupHost& host) {
  // Asking builds nothing.
  Node* node = host.Layer() ? host.Layer()->Find("FacebookPopup") : nullptr;
  // False when the host has no layer yet, when the panel was never built, and as soon as its
  // shrink has begun.
  const SocialLinkResult* panel = node ? node->Get<SocialLinkResult>() : nullptr;
  return panel && panel->backdrop_ != 0;
}

void SocialLinkResult::Grow() {
  Node& panel = GetNode();
  const auto close = [self = Ref<SocialLinkResult>(*this)] {
    if (self) self->Shrink();
  };
  panel.SetAsLastSibling();
  panel.SetActive(true);
  // A shrink still under way would otherwise run on against the growth and switch the panel off at
  // its end.
  KillTweensOf(panel);
  backdrop_ = host_->Open(*this, {.node = panel,
                                  .onBackdropTap = close,
                                  .onBack = close,
                                  .alpha = kBackdropAlpha,
                                  .fadeInSeconds = kOpenSeconds});
  Sounds().Play("Popup");
  panel.SetLocalScale(0);
  Tween(panel).Scale(ScreenFitScale(), kOpenSeconds);
}

void SocialLinkResult::Shrink() {
  Node& panel = GetNode();
  // The handle is cleared at the start of the shrink, not at its end, so the panel counts as
  // closed while it is still visible.
  host_->Close(std::exchange(backdrop_, 0), kBackdropExit);
  Sounds().Play("Popup");
  KillTweensOf(panel);
  // The node is switched off, not destroyed, so the next `Open` can use it again. The `Ref` is
  // checked because the node may have gone before the tween ends.
  Tween(panel).Scale(0, kCloseSeconds).Ease(Ease::InBack).OnComplete([shrunk = Ref<Node>(panel)] {
    if (shrunk) shrunk->SetActive(false);
  });
}

}  // namespace mv
