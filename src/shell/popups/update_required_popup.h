// Tells the player that this version of the game is too old to play on, with a button to the
// game's page in the store. Nothing closes it, the back key included: only an update helps.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mv {

class Image;

class UpdateRequiredPopup : public Component {
 public:
  /// Switched off, over the whole of `canvas` and above the curtain and the other popups.
  /// `storePage` is the address that the button opens; with none it only says so in the log.
  static UpdateRequiredPopup& Create(Node& canvas, std::string storePage);

  /// Darkens the screen and grows the popup.
  void ActivateUpdateRequiredPopup();
  /// Since it was activated; it stays.
  bool IsShown() const;

  void OpenStorePage() const;

  Ref<Image> updateFade;
  Ref<Node> updatePopup;

 private:
  std::string storePage_;
};

}  // namespace mv
