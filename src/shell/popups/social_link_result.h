// The small panel that tells whether a link to the social network worked, with its picture, its
// line and its banner. The start-up scene and the menu's settings open it. It plays its own
// motion over the host's backdrop: it grows from nothing as the dark comes, and shrinks away
// before the dark lifts.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Image;
class PopupHost;
class Text;

class SocialLinkResult : public Component {
 public:
  /// The growth and the backdrop's darkening, side by side.
  static constexpr float kOpenSeconds = 0.2f;
  /// The shrink; the backdrop waits `kBackdropExitDelay` before it fades.
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr float kBackdropExitDelay = 0.2f;
  static constexpr float kBackdropExitSeconds = 0.2f;

  static void Register(PopupHost& host);
  /// Shows the outcome; one already open takes the new outcome where it stands.
  static void Open(PopupHost& host, bool isSuccess);
  static void Close(PopupHost& host);
  /// From the call to open it until the call to close it.
  static bool IsOpen(PopupHost& host);

  Ref<Image> facebookResultImage;
  Ref<Text> facebookResultText, facebookBannerText;

 private:
  void Grow();
  void Shrink();

  Ref<PopupHost> host_;
  /// The host's backdrop while open; 0 while closed.
  int backdrop_ = 0;
};

}  // namespace mv
