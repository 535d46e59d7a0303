// The small panel that tells whether a link to the social network worked, with its picture, its
// line and its banner. The start-up scene and the menu's settings open it.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Image;
class PopupHost;
class Text;

class SocialLinkResult : public Component {
 public:
  static void Register(PopupHost& host);
  /// Also closes any loading popup under `canvas`.
  static void Open(PopupHost& host, bool isSuccess);
  static void Close(PopupHost& host);

  Ref<Image> facebookResultImage;
  Ref<Text> facebookResultText, facebookBannerText;
};

}  // namespace mv
