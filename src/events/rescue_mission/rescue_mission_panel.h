// The rescue mission's panel: the map of the valley with the kitten's marker on the step reached,
// the checkpoints' chests, the time left and two pages on how the mission goes; or, once the
// mission is over, its result.
//
//   RescueMissionPanel& panel = RescueMissionPanel::Create(layer, Opening::LevelEnter);
//   panel.closed.Set(*this, [this] { ... });
//
// It plays its own motion and asks the scene's popup host only for the backdrop; a panel that the
// menu's queue opens is put up by the menu, which owns the backdrop then.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/time/date_time.h"

namespace mv {

class Image;
class MVTimer;
class Text;

class RescueMissionPanel : public Component {
 public:
  enum class Opening {
    /// The menu's start-up queue: the map of a new mission, else the result.
    StartQueue,
    /// The badge on the level-enter popup: the map, with the marker's jump to a new step.
    LevelEnter,
    /// The mission's button on the menu: the map, the marker on the step reached.
    MenuButton,
  };

  static constexpr std::string_view kNodeName = "RescueMissionPanel";
  static constexpr float kShowDelay = 0.3f;
  static constexpr float kMarkerDelay = 1;
  static constexpr float kMarkerJumpHeight = 45;
  static constexpr float kMarkerJumpSeconds = 1;
  static constexpr float kPageDelay = 0.2f;
  static constexpr float kPageSeconds = 0.3f;

  /// Builds it on `layer`, fills it from the running mission and opens it.
  static RescueMissionPanel& Create(Node& layer, Opening opening);

  void OnCreate() override;
  void OnEnable() override;

  /// Opens it again, once it has closed, as its badge does.
  void Reopen();
  void ClosePopup();
  /// With `close`, the info pages shrink away; without, they open on the first page.
  void InfoPanelButton(bool close);
  void InfoNextClicked();

  /// Once it has shrunk away.
  Delegate<> closed;
  Opening opening = Opening::LevelEnter;

  // The parts, which the builder binds.
  Ref<Node> panel;
  Ref<Node> marker;
  Ref<Node> markerLocationParent;
  Ref<Node> infoPanel, infoFirstPage, infoSecondPage;
  Ref<Node> normalPopup, successPopup, failPopup;
  Ref<Text> timer, timerDays;
  Ref<MVTimer> countdown;
  std::vector<Ref<Image>> gifts;
  std::vector<Ref<Image>> giftResultChecks;
  std::vector<Ref<Node>> sunkenRocks;
  std::vector<Ref<Image>> points;
  Ref<Text> buttonText;

 private:
  void Build();
  void DrawMap();
  void Open();
  void SetupNormalWindow();
  void SetupFinishWindow();
  void MoveMarker();
  void OpenBackdrop();

  Ref<Node> infoNext_;
  float pageOffset_ = 0;
  bool canPlayerMakeAction_ = true;
  bool isOpen_ = false;
  int backdrop_ = 0;
};

}  // namespace mv
