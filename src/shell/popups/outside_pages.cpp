#include "shell/popups/outside_pages.h"

#include "engine/ui/canvas.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "platform/platform.h"

namespace mv {
namespace {

Node& SceneRoot(Node& node) {
  Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return *root;
}

/// The sorting of the layer that `node` is drawn on, if it has one of its own.
std::optional<Sorting> OwnSorting(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const Canvas* canvas = at->Get<Canvas>(); canvas && canvas->OverridesSorting()) {
      return canvas->sorting;
    }
  }
  return std::nullopt;
}

/// Among the popups when a popup asked, so that the backdrop comes between them; else over the
/// scene's canvas.
Node& NoticeParent(Node& from) {
  if (const PopupHost* host = PopupHost::ExistingOf(from)) {
    if (Node* layer = host->Layer(); layer && from.IsUnder(*layer)) return *layer;
  }
  Node& root = SceneRoot(from);
  Node* canvas = root.Find("Canvas");
  return canvas ? *canvas : root;
}

ShopNoConnectionPopup& TellMissing(Node& from) {
  ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(NoticeParent(from));
  notice.SetSign(Localized("OutsidePage_Missing_Sign"));
  notice.SetText(Localized("OutsidePage_Missing_Text"));
  // Over the screen that asked for the page, wherever that is drawn.
  Canvas& own = notice.GetNode().Require<Canvas>();
  if (const std::optional<Sorting> under = OwnSorting(from); under && *under >= own.sorting) {
    own.OverrideSorting({under->layer, under->order + 1});
  }
  return notice;
}

}  // namespace

ShopNoConnectionPopup* OpenOutsidePage(const std::string& url, Node& from) {
  if (url.empty()) {
    LogWarning("A button leads to a page that this copy of the game has no address for");
    return &TellMissing(from);
  }
  ThePlatform().links->Open(url);
  return nullptr;
}

ShopNoConnectionPopup* OpenOutsidePage(GamePage page, Node& from) {
  return OpenOutsidePage(GamePageUrl(page), from);
}

}  // namespace mv
