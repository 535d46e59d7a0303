// A small notice with one button: a text, an optional sign and an optional picture. Screens that
// must tell the player that something cannot be done now make one on the spot and give it texts
// that are already translated:
//
//   ShopNoConnectionPopup& notice = ShopNoConnectionPopup::Create(canvas);
//   notice.SetSign(Localized("Oops"));
//   notice.SetText(Localized("InternetConnectionNeededToWatchAds"));
//
// It stands over the other screens, and its button, or the back key, closes it for good.
#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace mv {

class Image;
class Text;

class ShopNoConnectionPopup : public Component {
 public:
  /// Seconds before a text that is set shows, so that one set twice at once shows the later.
  static constexpr float kTextDelay = 0.01f;

  static ShopNoConnectionPopup& Create(Node& parent);

  void SetText(std::string_view textP);
  void SetSign(std::string_view textS);
  /// Shows a picture above the text.
  void SetSprite(std::string_view picture);
  /// The button: the notice gives its press and is gone.
  void HideSettingsPopup();

  void OnDestroy() override;

  /// Runs as its button closes it.
  Delegate<> OnClosed;

  Ref<Text> text, sign;
  Ref<Image> img;
  Ref<Node> butImage;

 private:
  bool canPlayerMakeAction_ = true;
  int hostEntry_ = 0;
};

}  // namespace mv
