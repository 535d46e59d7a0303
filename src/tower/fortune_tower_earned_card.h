// One slot of the tower's earned strip: the stickers of one card type that the player held before
// the run, those won in it, and the items (lives time, gems or a booster) that they complete. The
// claim screen later presents the slot on its own and counts its items out.
//
// The counts of a pick change at fixed moments of its animation, not when the pick is credited:
// a pick that completes items raises `earnedBoosterCount` one item at a time and settles
// `initCardCount` with the last. After every pick's steps,
//   earnedBoosterCount × levelCap + initCardCount == startingCardCount + earnedCardCount.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/records/card.h"
#include "tower/tower_pictures.h"

namespace mv {

class FortuneTowerWinScreen;
class Image;
class Text;

class FortuneTowerEarnedCard : public Component {
 public:
  /// A slot's size at scale 1, in the strip.
  static constexpr Vec2 kSize{170, 230};

  /// A hidden slot under `parent`, to be given its `cardType` and `Init`.
  static FortuneTowerEarnedCard& Build(Node& parent);

  /// Reads the stickers held of `cardType`, and dresses the slot for it.
  void Init();
  /// Credits the stickers of one picked card, and plays them into the bar.
  void Earn(int count);
  /// Items the run completed, from the held and won stickers.
  int GetItemCount() const;
  /// Runs at once the count changes of the last pick that are still to come, so that whoever
  /// reads the counts next reads them whole.
  void SettleCounts();
  /// Whether a pick's count changes are still to come.
  bool IsCounting() const { return countSteps_.IsActive(); }

  // The claim screen's presentation of the slot.
  void WinScreenAnimInit();
  void WinScreenAnim();
  void MoreWinScreenAnim();
  void MoveLeftAfterAnim();

  CardType cardType = CardType::None;
  int startingCardCount = 0;
  int initCardCount = 0;
  int levelCap = 0;
  int earnedCardCount = 0;
  int earnedBoosterCount = 0;

  Ref<Image> imgBoosterCount;
  Ref<Text> textEarnedCardCount, textLiveGem, textBarCount, textEarnedBoosterCount, textType;
  /// Card pictures: 0 to 2 the gems, 3 to 5 the lives, 6 to 12 the boosters 16 to 22.
  std::array<std::string_view, 13> sprtArr = tower::kStripPictures;
  /// Frames: 0 gems, 1 lives, 2 boosters.
  std::array<std::string_view, 3> frameSprt = tower::kSlotFrames;
  Ref<Image> imgFrame, imgCard;
  /// The ribbon under `textEarnedCardCount`, in the family's colours; it leaves with the count.
  std::array<std::string_view, 3> ribbonSprt = tower::kSlotRibbons;
  Ref<Image> imgEarnedRibbon;
  Ref<Image> imgBarBase, imgBarGreen;
  /// The effects of a completed item, one to a family, and the one `Init` chose.
  std::string_view levelUpHeartAnimPrefab = tower::kLevelUpEffects[0];
  std::string_view levelUpGemAnimPrefab = tower::kLevelUpEffects[1];
  std::string_view levelUpBoosterAnimPrefab = tower::kLevelUpEffects[2];
  std::string_view levelUpAnimPrefab;

  Ref<FortuneTowerWinScreen> ftwsRef;
  bool isWinAnimDone = false;
  bool isItemGivenToPlayer = false;
  int _remainingFillCount = 0;
  bool canMoveLeft = false;

 private:
  void EarnPart(int count, int start);
  void EarnOne(int count, int start);
  void EarnMany(int count, int start, int items);
  /// Plays the item's sound and effect.
  void LevelUp();
  /// Shows `first` to `last` in the caption, evenly over `seconds`; nothing when first > last.
  void CountUp(int first, int last, float seconds);
  void ShowBarCount(int count);
  void ShowItems();
  float FillOf(int count) const;

  void FirstFill();
  void EndPresentation();
  void PulseForItem();

  /// The timeline of the last pick's count changes.
  TweenSequence countSteps_;
  /// The presentation's held and still unfilled stickers.
  int winHeld_ = 0, winLeft_ = 0;
};

}  // namespace mv
