// The buy panel of the level-enter popup: three packs of the booster whose count ran out, which
// slide in from the left over the shrunken booster panel, and the player's gems beside them.
// It only moves; what a tap on a pack or on the gems does is the booster controller's.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class Image;
class LevelEnterPopup;
class Text;

class BuyPreGameBoosterPopup : public Component {
 public:
  struct Pack {
    int amount;
    int price;
  };
  /// The same for all three boosters. A pack takes one gem more than its price.
  static constexpr std::array<Pack, 3> kPacks{Pack{3, 190}, Pack{9, 490}, Pack{18, 590}};

  /// Builds the panel under `parent`, closed.
  static BuyPreGameBoosterPopup& Build(Node& parent);

  /// Whoever opens it activates it first.
  void Show(BoosterType booster);
  /// Ends with the panel switched off and its packs back where they wait.
  void Hide();
  bool IsOpen() const { return GetNode().IsActiveSelf(); }

  void OnStart() override;

  /// With the pack's size.
  Signal<int> buyClicked;
  Signal<> gemClicked;

  std::array<Ref<Node>, 3> packPanels;
  /// One picture in each pack, and its price.
  std::array<Ref<Image>, 3> pictures;
  std::array<Ref<Text>, 3> prices;
  Ref<Node> buyGemPanel;
  Ref<Text> textGemCount;
  Ref<Node> disableClickObj;
  /// The popup's; the panel moves it under the explanation while it is open.
  Ref<Node> closeButton;
  Ref<Node> boosterInfoText;
  Ref<LevelEnterPopup> levelEnterPopupRef;
  BoosterType currentBoosterType = BoosterType::None;
  float moveDur = 0.5f;

 private:
  void RememberRestingPlaces();

  std::array<Vec2, 3> packRest_{};
  Vec2 gemRest_{};
  bool hasRestingPlaces_ = false;
  /// The close button's wait before it shows under the explanation.
  TweenHandle closeComing_;
};

}  // namespace mv
