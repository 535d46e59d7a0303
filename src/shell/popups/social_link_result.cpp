#include "shell/popups/social_link_result.h"

#include "backend/social/facebook_manager.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "shell/loading/loading_popup.h"

namespace mv {
namespace {

constexpr PopupType kType = PopupType::SocialLinkResultPopup;
constexpr Vec2 kFrameSize{860, 820};
constexpr Place kPicture{Anchor::Top, {0, -40}, {300, 250}, {0.5f, 1}};
constexpr Place kResult{Anchor::Top, {0, -310}, {700, 300}, {0.5f, 1}};
constexpr float kResultSize = 50;

// It grows from nothing over the shared dark, in 0.2 s each way.
constexpr PopupStyle kStyle{
    .backdropTapIsBack = true, .fit = [] { return ScreenFitScale(); }, .clickBlocker = false};

void Rekey(Text& text, std::string key) {
  text.GetNode().Require<LocalizationTMPComponent>().SetKey(key);
}

}  // namespace

void SocialLinkResult::Register(PopupHost& host) {
  host.Register(
      kType,
      [owner = Ref<PopupHost>(host)](Node& layer) -> Node& {
        Node& root = AddStretch(layer, "FacebookPopup").GetNode();
        const PopupFrame frame =
            AddPopupFrame(root, "Frame", kFrameSize, "FB_Connect_Banner_Success");
        auto& panel = root.Add<SocialLinkResult>();
        panel.facebookBannerText = frame.title;
        panel.facebookResultImage = AddImage(frame.body, "Result", "popups/link_success", kPicture);
        panel.facebookResultText = AddLocalizedParagraph(
            frame.body, "ResultText", "FB_Connect_Result_Success", kResult, kResultSize);
        const auto close = [owner] { Close(*owner); };
        frame.close.onClick.Add(panel, close);
        return root;
      },
      kStyle);
}

void SocialLinkResult::Open(PopupHost& host, bool isSuccess) {
  Node* node = host.Popup(kType);
  if (!node) return;
  // The friends come again with the next list, for whichever account is linked then.
  FacebookManager::Instance().fbFriends.clear();
  SocialLinkResult& panel = node->Require<SocialLinkResult>();
  const std::string word = isSuccess ? "Success" : "Fail";
  panel.facebookResultImage->SetPicture(isSuccess ? "popups/link_success" : "popups/link_fail");
  Rekey(*panel.facebookResultText, "FB_Connect_Result_" + word);
  Rekey(*panel.facebookBannerText, "FB_Connect_Banner_" + word);
  host.Show(kType);
}

void SocialLinkResult::Close(PopupHost& host) { host.Hide(kType); }

}  // namespace mv
