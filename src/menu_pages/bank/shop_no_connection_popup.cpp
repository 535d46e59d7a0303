#include "menu_pages/bank/shop_no_connection_popup.h"

#include "engine/ui/canvas.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

/// Over the screens, as a lesson would be.
constexpr Sorting kNoticeSorting{Layer::Tutorial, 20};
constexpr Vec2 kFrameSize{860, 960};
constexpr Place kPicture{Anchor::Top, {0, -60}, {240, 190}, {0.5f, 1}};
constexpr Place kText{.position = {0, 40}, .size = {720, 360}};
constexpr Place kTextUnderPicture{.position = {0, -10}, .size = {720, 270}};
constexpr Place kButton{Anchor::Bottom, {0, 110}};

// The press that closes it.
constexpr float kRiseSeconds = 0.15f;
constexpr float kRise = 0.0001f;
constexpr Vec2 kPunch{-0.1f};
constexpr float kPunchSeconds = 0.2f;

}  // namespace

ShopNoConnectionPopup& ShopNoConnectionPopup::Create(Node& parent) {
  Node& root = AddStretch(parent, "ShopNoConnectionPopup").GetNode();
  root.Add<Canvas>(kNoticeSorting);
  auto& notice = root.Add<ShopNoConnectionPopup>();
  // The backdrop comes up over what is there already, and the notice goes over it; made among
  // the popups, it dims the one it stands over.
  notice.hostEntry_ = PopupHost::Of(root).Open(
      notice, {.node = root, .onBack = [&notice] { notice.HideSettingsPopup(); }});
  root.SetAsLastSibling();

  // Its ribbon says "Oops!" unless the caller gives it a sign of its own: never an empty ribbon.
  const PopupFrame frame = AddPopupFrame(root, "Frame", kFrameSize, "BankPopup_Oops");
  frame.close.GetNode().SetActive(false);
  notice.sign = frame.title;
  notice.img = AddImage(frame.body, "Picture", {}, kPicture);
  notice.img->preserveAspect = true;
  notice.img->GetNode().SetActive(false);
  notice.text = AddParagraph(frame.body, "Text", {}, kText, 52, TextStyles::kOnCream);
  notice.text->format.Edit().autoSize = FontSizeRange{34, 52};
  MVButton& button =
      AddStyledButton(frame.body, "Ok", ButtonColor::Green, "Match3_Shop_Ok_Button", kButton);
  button.onClick.Add(notice, [&notice] { notice.HideSettingsPopup(); });
  notice.butImage = button.GetNode();
  Animations::ScalePanelUp(frame.root);
  return notice;
}

void ShopNoConnectionPopup::SetText(std::string_view textP) {
  After(kTextDelay, [this, value = std::string(textP)] { text->SetText(value); });
}

void ShopNoConnectionPopup::SetSign(std::string_view textS) {
  After(kTextDelay, [this, value = std::string(textS)] { sign->SetText(value); });
}

void ShopNoConnectionPopup::SetSprite(std::string_view picture) {
  img->SetPicture(picture);
  img->GetNode().SetActive(true);
  text->GetNode().Require<RectTransform>().SetAnchoredPosition(kTextUnderPicture.position);
  text->GetNode().Require<RectTransform>().SetSizeDelta(kTextUnderPicture.size);
}

void ShopNoConnectionPopup::HideSettingsPopup() {
  if (!std::exchange(canPlayerMakeAction_, false)) return;
  Node& button = *butImage;
  Tween(button).MoveLocalY(kRise, kRiseSeconds).Relative();
  Tween(button).PunchScale(kPunch, kPunchSeconds, 1, 0).OnComplete([this] {
    GetNode().Destroy();
    OnClosed();
  });
}

void ShopNoConnectionPopup::OnDestroy() {
  if (PopupHost* host = PopupHost::ExistingOf(GetNode())) host->Close(hostEntry_);
}

}  // namespace mv
