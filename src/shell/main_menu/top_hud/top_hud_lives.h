// The main menu's lives counter, with the time to the next life, and the lives popup that it
// opens: full, some, none or unlimited, with a free life for a video and a refill for gems.
//
//   TopHudLives& lives = TopHudLives::Create(topBar, popups);
//   if (lives.CanShowZeroLifePopup()) queue.push([&] { lives.ShowLivesPopup(0); });
#pragma once

#include "engine/scene/node.h"

namespace mv {

class PopupHost;

// TODO(shell): the counter, its refresh and the popup.
class TopHudLives : public Component {
 public:
  /// The counter in `bar`; its popup goes on `popups`.
  static TopHudLives& Create(Node& bar, PopupHost& popups);

  /// `delay` has no effect.
  void ShowLivesPopup(float delay);
  void HideLivesPopup();
  bool IsPopupShown() const { return false; }
  /// True when no life is left and the lives record's first-time flag is not set. Clears that
  /// flag.
  bool CanShowZeroLifePopup();
};

}  // namespace mv
