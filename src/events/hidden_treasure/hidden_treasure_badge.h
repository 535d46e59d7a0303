// The hidden treasure's badge, of the same family as the fest's: the chest at its side fills with
// gems, a heap for each stage that fills and one more for each stage won. On the level-enter popup
// it opens the treasure's popup over it.
#pragma once

#include <array>

#include "events/victory_feast/event_progress_badge.h"

namespace mv {

class HiddenTreasurePopup;
class LevelEnterPopup;

class HiddenTreasureBadge : public EventProgressBadge {
 public:
  static HiddenTreasureBadge& Create(Node& parent, Vec2 position);

  /// From the running treasure, shown as it stands, with its button.
  void InitBadgeForLevelEnter();
  /// The level's start against its end, before they are stored; no button.
  void InitBadgeForSummary(const MVGameEvent& oldFeastEvent, const MVGameEvent& newFeastEvent);
  void ButtonClickHandler();

  /// Inactive as built: 2s while stage s fills, 2s + 1 once it is won.
  std::array<Ref<Node>, 6> chestGems;
  Ref<LevelEnterPopup> levelEnterPopup;
  /// Made on the first tap, and shown again on the next ones.
  Ref<HiddenTreasurePopup> _popup;

 protected:
  const char* ItemPicture(int eventLevel) const override;
  void ShowStageAtFilling(int stage, int progress) override;
  void ShowStageStart(int stage) override;
  void ShowStageComplete(int stage) override;

 private:
  void ShowGems(int index);
  void Init(const MVGameEvent& oldEvent, const MVGameEvent& newEvent);
};

}  // namespace mv
