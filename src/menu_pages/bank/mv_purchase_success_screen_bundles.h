// One contents block of the purchase reward screen: a badge for the gems and one for each booster
// that its products give, each with its count, popping in one after another.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/records/booster.h"

namespace mv {

class MVPurchaseSuccessScreen;
class Text;

class MVPurchaseSuccessScreenBundles : public Component {
 public:
  /// Hidden until `AnimateBadges`. Its children are the badges, in the order they pop in: the gems
  /// first, then `boosters`.
  static MVPurchaseSuccessScreenBundles& Build(Node& parent, std::string name, Vec2 at,
                                               std::span<const BoosterType> boosters);

  /// Every booster badge shows `boosterCount`.
  void Init(int gemCount, int boosterCount, MVPurchaseSuccessScreen& successScreen);
  /// Shows the block and starts its badges; returns how many there are.
  int AnimateBadges();
  void AnimateBadge(Node& t);

  Ref<Text> textGemCount;
  std::vector<Ref<Text>> textBoostersCount;

 private:
  Ref<MVPurchaseSuccessScreen> mvPurchaseSuccessScreen_;
};

}  // namespace mv
