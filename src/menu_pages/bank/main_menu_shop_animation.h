// Switches a shop between its first offers and the longer list of more offers: the first offers
// shrink and fade, and the more-offers rows slide in one after the other. The bank popup is built
// on it, and closes the list each time it opens.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace mv {

class ScrollView;

class MainMenuShopAnimation : public Component {
 public:
  /// The rows of the more-offers list.
  static constexpr int kExtendedRows = 8;
  /// Carried by the opening's fades and slides, so that a close stops them where they are.
  static constexpr const char* kOpenTweenId = "moreOffersOpen";

  void MoreOffersClicked();
  void CloseMoreOffers();

  Ref<Node> shopMain, shopExtended;
  Ease easeExtendedShopMove = Ease::OutBack;
  /// Scrolls the more-offers list; it takes drags only while the list is open.
  Ref<ScrollView> scrollRect;
  /// The world x the rows start from; 0 until the first close takes it.
  float moreOfferFirstX = 0;
  /// The first offers' own scale, which the list's close restores.
  float firstScaleMoreOffers = 1;
  Vec2 shopExtendedFirstPos{};
  bool firstTimeMoreOffers = true;

 private:
  /// Every picture and text of the first offers, itself included.
  void FadeShopMain(float to, float seconds, bool asOpening);
};

}  // namespace mv
