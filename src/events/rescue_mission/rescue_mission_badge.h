// The rescue mission's badge: on the level-enter popup's strip, where a tap opens the mission's
// panel and where the loss of a level that was never won is applied; and on the summary of a won
// level, where it shows the step that the win made and a checkpoint's chest.
//
//   RescueMissionBadge& badge = RescueMissionBadge::Create(strip, place);
//   badge.levelEnterPopup = popup;                                // on the level-enter popup
//   badge.BadgeSummaryInit(RescueMissionEvent::CountWin());       // on the summary
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "events/model/rescue_mission_event.h"
#include "foundation/records/game_event.h"

namespace mv {

struct Place;

class LevelEnterPopup;
class RescueMissionPanel;

class RescueMissionBadge : public Component {
 public:
  /// The rocks' place along the plank, by stage.
  static constexpr std::array<float, 3> kRockXValues{285, -8, -302};
  static constexpr float kSlideUnits = 8;
  static constexpr float kSlideSeconds = 1;
  /// After the slide: the stage's lock opens, and this much later its chest.
  static constexpr float kLockDelay = 1;
  static constexpr float kChestDelay = 2.5f;
  static constexpr float kRocksSeconds = 1;
  static constexpr float kMarkerJumpUnits = 1;
  static constexpr float kMarkerJumpSeconds = 1;

  /// The plank at `place`, with a button over it that opens the panel.
  static RescueMissionBadge& Create(Node& parent, const Place& place);

  void OnCreate() override;
  void OnEnable() override;

  /// Applies a pending loss, then draws the stage and the steps of the running mission.
  void SetupBadge();
  void ActivateOverlay();
  void ActivateLevels();
  /// The summary's step after a won level, which counted the win as `step`: slides in and, at a
  /// checkpoint, opens its chest on the plank. A mission that had ended takes the badge away.
  void BadgeSummaryInit(const RescueMissionEvent::WinStep& step);
  /// Opens the panel over the level-enter popup, which comes back once the panel has closed.
  void ButtonClickHandler();

  Ref<LevelEnterPopup> levelEnterPopup;
  std::vector<Ref<Node>> overlays;
  std::vector<Ref<Node>> levels;
  Ref<Node> rocks;
  Ref<Node> marker;
  int activeOverlay = 0;

 private:
  MVGameEvent& Mission() const;
  void PlayMilestone();

  Ref<RescueMissionPanel> popup_;
};

}  // namespace mv
