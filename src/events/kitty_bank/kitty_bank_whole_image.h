// The kitty bank's picture, which breaks open on the reward screens once the bank has been bought.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mv {

class Image;

class KittyBankWholeImage : public Component {
 public:
  static constexpr std::string_view kNodeName = "KittyBankWholeImage";

  /// The bank, whole, as the last child of `parent`.
  static KittyBankWholeImage& Create(Node& parent);

  /// The bank swells, shakes and breaks, and the gems inside come to light.
  void InitPurchase();

  /// Switched on as it breaks.
  std::vector<Ref<Node>> purchaseParticles;
  Ref<Image> imgGem, imgKitty;

 private:
  void Break();
};

}  // namespace mv
