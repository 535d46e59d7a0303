// The kitty bank's screen after a won level that put gems into the bank: the gems fly one by one
// into the kitty, the bank's bar grows ten gems a flight from what it held to what it holds now,
// the milestones it passes burst with fireworks and the offer they open, and a tap, once the last
// gem is on its way, hands back to the summary.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "events/kitty_bank/kitty_bank_bar_marks.h"

namespace mv {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class LevelSummary;

class KittyBankLevelSummary : public Component {
 public:
  static constexpr std::string_view kNodeName = "KittyBankLevelSummary";
  /// Each flight moves the bar by this many gems.
  static constexpr int kGemsPerFlight = 10;
  static constexpr float kFlightGap = 0.2f;
  /// A bank that ends at so few gems grows its bar in one short stretch.
  static constexpr int kShortBarGems = 150;
  static constexpr float kFillHeight = 52.78f;

  /// Under `parent` (the summary), over the whole of it, switched off.
  static KittyBankLevelSummary& Create(Node& parent);

  /// The bank held `startGem` before the level, which added `collectedGem`.
  void Init(int startGem, int collectedGem);

  void InitState();
  void Translation();
  void InitBar();
  void OpenAnimation();
  void StartGemAnimation();
  void OneGemAnimation(bool disablePrefab);
  void MoveBar();
  /// One step of ten gems: the bar's next size, with the count and the milestones on the way.
  Vec2 GetNextBardPosition();
  void FakeBarMove();
  void TapToContinueState();
  void AnimateFireworks(int mileStone);
  /// The screen's scale on a window wider than 9:16; nothing in the flow asks for it.
  void ArrangeScreenRatio();

  Ref<LevelSummary> levelSummary;

  Ref<Text> textReward, plusGemText, fillText, fullText, textTapToContinue, textNewOffer;
  Ref<Image> imgGem, imgKitty;
  Ref<CanvasGroup> kittyContainer, transformBar, gemParent;
  Ref<Node> milestone1, milestone2, milestone3;
  /// The three marks with the tags under them; `milestone1` to `milestone3` are their marks.
  std::array<KittyBankMilestone, 3> milestones;
  Ref<Node> milestoneParticle1, milestoneParticle2, milestoneParticle3;
  Ref<Node> gemContainerWithText;
  Ref<RectTransform> fillImg;
  Curve scaleEase1, scaleEase2, scaleEase3;
  std::vector<Ref<Node>> kittyParticles;
  Ref<Node> gemPath1Ref, gemPath2Ref;
  Ref<Node> kittyEar, progressBarGlow;
  std::vector<Ref<Node>> fireWorks;
  Ref<Node> levelSummarySkipButton;

  int _startCollectedGem = 0;
  int _lastCollectedGem = 0;
  int plusGemTextCounter = 0;
  int _movingGemCounter = 0;
  bool fakeBarMoved = false;

 private:
  /// The count keeps to the middle of the fill as it grows.
  void LateUpdate() override;
  /// The bank has reached milestone `index` on its way: its mark goes and its tag turns gold.
  void Reach(int index);
  void Close();
  /// The five parts that open in turn, with the delays of their turns.
  std::array<Node*, 4> OpeningParts() const;
};

}  // namespace mv::BasicMatch3
