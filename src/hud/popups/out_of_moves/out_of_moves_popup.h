// The offer of more moves for gems.
#pragma once

#include "engine/scene/node.h"
#include "hud/popups/out_of_moves/play_on_offer.h"

namespace mv {
class Button;
class PleaPanel;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class OutOfMovesPopup : public Component {
 public:
  /// With the offer that is due.
  void Show();
  /// Leaves with its hero, and is destroyed.
  void Hide();
  /// Leaves without its hero, and can be shown again.
  void HidePopup();
  /// Returns how long the hero's joy should have the screen to itself.
  float PlayCatHappy();

  int GetOfferIndex() const { return offerIndex_; }
  const PlayOnOffer& GetOffer() const;

  void OnCreate() override;

  Ref<PleaPanel> panel;
  Ref<Button> playButton;
  Ref<Node> movesBadge, tripleBadge, discoBadge;

 private:
  void BuildPlayButton();
  void ShowOffer();

  Ref<Node> movesIcon_;
  Ref<Text> gemText_;
  int offerIndex_ = -1;
};

}  // namespace mv::BasicMatch3
