/*
 * Builds a window with the map, two result windows and the info pages once, then picks what to
 * show each time the node is enabled. The map is drawn from the mission's progress when the panel
 * is created; opening then chooses the map or a result and, from the level-enter popup, lets the
 * marker catch up with a new step. Closing shrinks the panel, switches its node off and only then
 * reports `closed`, which leaves the panel ready for `Reopen`. The step last shown by the marker
 * lives in the shared event state, so it outlasts any one panel.
 */
#include "events/rescue_mission/rescue_mission_panel.h"

#include <fmt/format.h>

#include <array>

#include "engine/ui/builders.h"
#include "events/model/rescue_mission_event.h"
#include "events/model/timed_events.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/time/mv_timer.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/button_effects.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{960, 1640};
constexpr Vec2 kResultSize{900, 1000};
constexpr Vec2 kInfoSize{900, 900};
constexpr Vec2 kMapSize{900, 1240};
// Stones, chests and rocks are placed in the map's own units and shrink with it: a stone at x =
// -250 appears 225 left of the map's centre.
constexpr float kMapScale = 0.9f;
constexpr Vec2 kMapAt{0, 40};

/// Where the marker stands for each progress below the last checkpoint, on the map's stones.
constexpr std::array<Vec2, 9> kSteps{{{-250, -500},
                                      {-60, -480},
                                      {150, -420},
                                      {60, -250},
                                      {-170, -190},
                                      {-260, -60},
                                      {-60, 100},
                                      {150, 180},
                                      {240, 300}}};
constexpr Vec2 kPointSize{78, 78};
// Raises the marker above its stone, so that for step 0 at (-250, -500) it stands at (-250, -442).
constexpr Vec2 kMarkerLift{0, 58};
constexpr Vec2 kMarkerSize{120, 120};
/// By checkpoint: its chest beside the path, and the boulder that sinks into the stream after it.
constexpr std::array<Vec2, 3> kGifts{{{290, -440}, {-340, -150}, {130, 470}}};
constexpr Vec2 kGiftSize{150, 134};
/// A checkpoint's chest, once reached, gives way to a check of this size.
constexpr Vec2 kCheckedGiftSize{110, 110};
constexpr std::array<Vec2, 3> kSunkenRocks{{{105, -336}, {-160, 36}, {150, 362}}};
constexpr Vec2 kSunkenRockSize{150, 97};
constexpr Place kRescued{.position = {-40, 500}, .size = {150, 150}};

constexpr Place kGoal{Anchor::Top, {0, -150}, {820, 80}};
constexpr Place kTimerPill{Anchor::Bottom, {0, 170}, {420, 70}};
constexpr Place kButton{Anchor::Bottom, {0, 55}, {420, 120}};
constexpr Place kInfoButton{Anchor::TopLeft, {40, -40}, {120, 120}};

const char* const kCheck = "ui/check";
const char* const kFail = "ui/cross";
const char* const kActivePoint = "events/rescue/point_active";
const char* const kPassivePoint = "events/rescue/point_passive";

MVGameEvent& Mission() {
  return PlayerDataManager::Instance().GetGameEventByType(RescueMissionEvent::kType);
}

// The progress that completes the mission. It reads the last cap, so the caps must be in ascending
// order. With no caps it is 0, which a progress of 0 already reaches.
int HighestCap(const MVGameEvent& mission) {
  return mission.progressCaps.empty() ? 0 : mission.progressCaps.back();
}

RescueMissionEvent& RunState() { return TimedEvents::Instance().rescueMission; }

}  // namespace

// The node stays inactive until `opening` is set, because enabling it leads to `Open`, which
// chooses the window, the button's text and the backdrop by that value.
RescueMissionPanel& RescueMissionPanel::Create(Node& layer, Opening opening) {
  Node& node = AddStretch(layer, std::string(kNodeName)).GetNode();
  node.SetActive(false);
  auto& panel = node.Add<RescueMissionPanel>();
  panel.opening = opening;
  node.SetActive(true);
  return panel;
}

void RescueMissionPanel::OnCreate() {
  Build();
  DrawMap();
}

// Creates every part in its starting state: rocks, result windows and info pages hidden, all
// result marks as crosses. `DrawMap` and `Open` only change what is built here. Later siblings
// draw over earlier ones, so the marker comes last on the map.
void RescueMissionPanel::Build() {
  panel = AddRect(*this, "Panel", {.size = kFrameSize}).GetNode();

  const PopupFrame frame = AddPopupFrame(*panel, "NormalPopup", kFrameSize, "rescueMission_Title");
  normalPopup = frame.root;
  frame.close.onClick.Add(*this, [this] { ClosePopup(); });
  AddLocalizedLabel(frame.root, "Goal", "rescueMission_Goal", kGoal, 46, TextStyles::kOnCream);
  MVButton& info =
      AddRoundButton(frame.root, "InfoButton", ButtonColor::Blue, "settings/info", kInfoButton);
  info.onClick.Add(*this, [this] { InfoPanelButton(false); });

  Node& map =
      AddImage(frame.root, "Map", "events/rescue/map", {.position = kMapAt, .size = kMapSize})
          .GetNode();
  map.SetLocalScale(kMapScale);
  for (int i = 0; i < std::ssize(kSunkenRocks); ++i) {
    Node& rock = AddImage(map, fmt::format("SunkenRock{}", i + 1), "events/rescue/rock",
                          {.position = kSunkenRocks[i], .size = kSunkenRockSize})
                     .GetNode();
    rock.SetActive(false);
    sunkenRocks.emplace_back(rock);
  }
  AddImage(map, "Rescued", "events/rescue", kRescued);
  // The locations are empty nodes whose child index is the step. `DrawMap` and `MoveMarker` look
  // them up by that index, so nothing else may be added under this parent.
  markerLocationParent = AddRect(map, "MarkerLocations").GetNode();
  Node& path = AddRect(map, "Points").GetNode();
  for (int step = 0; step < std::ssize(kSteps); ++step) {
    AddRect(*markerLocationParent, fmt::format("Location{}", step),
            {.position = kSteps[step] + kMarkerLift});
    points.emplace_back(AddImage(path, fmt::format("Point{}", step), "events/rescue/point_idle",
                                 {.position = kSteps[step], .size = kPointSize}));
  }
  for (int i = 0; i < std::ssize(kGifts); ++i) {
    gifts.emplace_back(AddImage(map, fmt::format("Gift{}", i + 1),
                                fmt::format("new_chest/chest_{}_closed", i + 1),
                                {.position = kGifts[i], .size = kGiftSize}));
  }
  marker = AddImage(map, "Marker", "events/rescue", {.size = kMarkerSize}).GetNode();

  Image& pill = AddImage(frame.root, "TimerPill", "menu_hud/counter", kTimerPill);
  pill.preserveAspect = false;
  AddLocalizedLabel(pill, "EndsIn", "rescueMission_EndsIn",
                    {Anchor::Left, {20, 0}, {170, 56}, {0, 0.5f}}, 34, TextStyles::kOnDark);
  const Place clock{Anchor::Right, {-20, 0}, {210, 56}, {1, 0.5f}};
  timer = AddLabel(pill, "Timer", {}, clock, 40, TextStyles::kOnDark);
  timerDays = AddLabel(pill, "TimerDays", {}, clock, 40, TextStyles::kOnDark);
  // Both labels share one place on the pill and are handed to the same timer, which gets its end
  // time when the map window is set up.
  countdown = GetNode().Add<MVTimer>(*timer, *timerDays);

  MVButton& button = AddStyledButton(frame.root, "PanelButton", ButtonColor::Green,
                                     "tofInfoPopupOkayButton", kButton);
  // Kept because the caption depends on how the panel was opened; `Open` binds the final text.
  buttonText = button.GetNode().Find("Label")->Require<Text>();
  button.onClick.Add(*this, [this] { ClosePopup(); });

  // Makes one result window, hidden until `SetupFinishWindow` picks it. The two differ only in
  // name and message.
  const auto result = [this](const char* name, const char* textKey) -> Node& {
    const PopupFrame window = AddPopupFrame(*panel, name, kResultSize, "rescueMission_Title");
    window.close.onClick.Add(*this, [this] { ClosePopup(); });
    AddImage(window.root, "Kitten", "events/rescue", {Anchor::Top, {0, -160}, {260, 260}});
    AddLocalizedParagraph(window.root, "Text", textKey, {Anchor::Top, {0, -440}, {780, 170}}, 48,
                          TextStyles::kOnCream);
    MVButton& okay =
        AddStyledButton(window.root, "OkayButton", ButtonColor::Green, "tofInfoPopupOkayButton",
                        {Anchor::Bottom, {0, 60}, {400, 120}});
    okay.onClick.Add(*this, [this] { ClosePopup(); });
    window.root.SetActive(false);
    return window.root;
  };
  successPopup = result("SuccessPopup", "rescueMission_Success");
  failPopup = result("FailPopup", "rescueMission_Fail");
  // Both windows show the same three results, which the one shown carries.
  for (int i = 0; i < std::ssize(kGifts); ++i) {
    // The three chests stand at x = -230, 0 and 230.
    const float x = (i - 1) * 230.f;
    // The marks are stored chest by chest, the success window's before the fail window's: 0 and 1
    // belong to the first chest, 2 and 3 to the second. `DrawMap` relies on this order.
    for (Node* window : {successPopup.Get(), failPopup.Get()}) {
      Image& chest = AddImage(*window, fmt::format("Result{}", i + 1),
                              fmt::format("new_chest/chest_{}_closed", i + 1),
                              {Anchor::Bottom, {x, 330}, {190, 170}});
      Image& check = AddImage(chest, "Check", kFail, {Anchor::BottomRight, {10, -10}, {90, 90}});
      giftResultChecks.emplace_back(check);
    }
  }

  const PopupFrame pages = AddPopupFrame(*panel, "InfoPanel", kInfoSize, "rescueMission_Title");
  infoPanel = pages.root;
  pages.close.onClick.Add(*this, [this] { InfoPanelButton(true); });
  Node& window = AddRect(pages.body, "Pages", Place::Stretch()).GetNode();
  // The second page waits 900 to the right. At 760 wide its left edge is at 520, outside the
  // 900-wide frame, and the clip keeps it out of sight until it slides in.
  window.Add<RectClip>();
  const auto page = [&](const char* name, const char* textKey, float x) -> Node& {
    Node& node = AddRect(window, name, {.position = {x, 0}, .size = {760, 600}}).GetNode();
    AddLocalizedParagraph(node, "Text", textKey, {Anchor::Top, {0, -90}, {720, 330}}, 50,
                          TextStyles::kOnCream);
    return node;
  };
  infoFirstPage = page("FirstPage", "rescueMission_InfoPage1", 0);
  infoSecondPage = page("SecondPage", "rescueMission_InfoPage2", 900);
  AddImage(*infoFirstPage, "Stones", kActivePoint, {Anchor::Bottom, {0, 150}, {140, 140}});
  AddImage(*infoSecondPage, "Chest", "new_chest/chest_2_closed",
           {Anchor::Bottom, {0, 120}, {220, 196}});
  MVButton& next = AddStyledButton(pages.root, "InfoNext", ButtonColor::Blue, "rescueMission_Next",
                                   {Anchor::Bottom, {0, 40}, {360, 120}});
  next.onClick.Add(*this, [this] { InfoNextClicked(); });
  infoNext_ = next.GetNode();
  infoPanel->SetActive(false);
}

// Fills the map and the result marks from the mission. It changes pictures in one direction only,
// from the state that `Build` leaves, so it suits a freshly built panel. Without an active mission
// the map stays as built.
void RescueMissionPanel::DrawMap() {
  if (!PlayerDataManager::Instance().IsGameEventActive(RescueMissionEvent::kType)) return;
  const MVGameEvent& mission = Mission();
  const int progress = mission.currentProgress;
  marker->SetActive(true);
  // Caps beyond the built rocks, and rocks without a cap, are passed over.
  const int caps = std::min<int>(std::ssize(mission.progressCaps), std::ssize(sunkenRocks));
  for (int i = 0; i < caps; ++i) {
    const bool reached = progress >= mission.progressCaps[i];
    sunkenRocks[i]->SetActive(reached);
    for (int window = 0; window < 2; ++window) {
      // Index i * 2 is the chest's mark in the success window and i * 2 + 1 the one in the fail
      // window.
      giftResultChecks[i * 2 + window]->SetPicture(reached ? kCheck : kFail);
    }
    if (reached) {
      gifts[i]->SetPicture(kCheck);
      RectOf(gifts[i]->GetNode()).SetSize(kCheckedGiftSize);
    }
  }
  // A completed mission has no next step, and its progress may lie past the last stone. Below the
  // last cap, progress indexes both the locations and the points, so that cap must not exceed the
  // nine entries of `kSteps`.
  if (progress >= HighestCap(mission)) return;
  marker->SetLocalPosition(markerLocationParent->Child(progress).LocalPosition());
  // The highest cap reached so far; steps before it can be told apart from those won since. With
  // caps 2, 5 and 9 and progress 6, it is 5: points 0 to 4 get the passive picture and point 5 the
  // active one.
  int secured = 0;
  for (const int cap : mission.progressCaps) {
    if (cap <= progress) secured = cap;
  }
  for (int step = 0; step < progress; ++step) {
    points[step]->SetPicture(step < secured ? kPassivePoint : kActivePoint);
  }
  // The step to play next glows, drawn over its neighbours.
  Image& next = *points[progress];
  // A copy placed over the stone carries the glow. Moving the stone itself to the end would change
  // the order of the path's children.
  Image& copy = AddImage(*next.GetNode().Parent(), "NextPoint", kActivePoint,
                         {.position = next.GetNode().LocalPosition(), .size = kPointSize});
  copy.GetNode().SetAsLastSibling();
  copy.GetNode().Add<GlowButton>();
}

// The panel is shrunk to nothing at once, so it cannot be seen at full size before the deferred
// `Open` has chosen a window and started the growth.
void RescueMissionPanel::OnEnable() {
  panel->SetLocalScale(0);
  Later([this] { Open(); });
}

// Switching the node on runs `OnEnable` and so the whole opening again, but not the build. The
// node stays active while a close is shrinking it, and a call during that time does nothing.
void RescueMissionPanel::Reopen() {
  if (GetNode().IsActiveSelf()) return;
  GetNode().SetActive(true);
}

void RescueMissionPanel::Open() {
  isOpen_ = true;
  if (opening == Opening::StartQueue) {
    BindText(*buttonText, "tofInfoPopupOkayButton");
    const MVGameEvent& mission = Mission();
    // The queue shows the map only for a started mission that is still short of its last cap; a
    // completed one, or one that is not started, goes to the result.
    if (mission.currentProgress != HighestCap(mission) && RunState().EventStarted) {
      SetupNormalWindow();
    } else {
      SetupFinishWindow();
    }
  } else {
    SetupNormalWindow();
    // The jump to a new step belongs to the level-enter popup's next opening; the menu's button
    // shows the map where the mission stands.
    if (opening == Opening::LevelEnter) MoveMarker();
    BindText(*buttonText,
             opening == Opening::LevelEnter ? "tofPopupPlayNow" : "tofInfoPopupOkayButton");
    // With the other openings `backdrop_` stays 0, and `ClosePopup` then has no backdrop to give
    // back.
    if (opening == Opening::LevelEnter) OpenBackdrop();
  }
  Animations::ScalePanelUp(*panel, kShowDelay, 1);
}

void RescueMissionPanel::SetupNormalWindow() {
  successPopup->SetActive(false);
  failPopup->SetActive(false);
  normalPopup->SetActive(true);
  pageOffset_ = infoSecondPage->LocalPosition().x;
  countdown->SetRemainingTime(Mission().endTime);
}

void RescueMissionPanel::SetupFinishWindow() {
  normalPopup->SetActive(false);
  const MVGameEvent& mission = Mission();
  // Build leaves both result windows hidden, so switching one on is enough. Reaching the last cap
  // exactly counts as success: with a last cap of 9, progress 8 fails and 9 succeeds.
  if (mission.currentProgress < HighestCap(mission)) {
    failPopup->SetActive(true);
  } else {
    successPopup->SetActive(true);
    marker->SetActive(false);
  }
}

// Plays the marker's jump once per change of progress. `DrawMap` has already put it on the new
// step, so it is first set back to the step last shown: with 3 remembered and progress 4, it
// starts at location 3 and jumps to 4 a second later. A lost step makes it jump back in the same
// way.
void RescueMissionPanel::MoveMarker() {
  const int progress = Mission().currentProgress;
  int& last = RunState().markerProgress;
  // A negative value means that no step has been shown yet; the current one is taken over without
  // a jump.
  if (last < 0) last = progress;
  if (last == progress) return;
  const int count = markerLocationParent->ChildCount();
  if (count == 0) return;
  const int from = std::clamp(last, 0, count - 1);
  // Completed progress has no location of its own: with nine locations, progress 9 is held at
  // index 8. The remembered step is held the same way.
  const int to = std::clamp(progress, 0, count - 1);
  marker->SetLocalPosition(markerLocationParent->Child(from).LocalPosition());
  // Stored before the delayed jump, so opening the panel again does not repeat it, even if it was
  // closed before the jump began.
  last = progress;
  After(kMarkerDelay, [this, to] {
    Tween(*marker).JumpLocal(markerLocationParent->Child(to).LocalPosition(), kMarkerJumpHeight, 1,
                             kMarkerJumpSeconds);
  });
}

void RescueMissionPanel::OpenBackdrop() {
  if (backdrop_ != 0) return;
  backdrop_ =
      PopupHost::Of(GetNode()).Open(*this, {.node = GetNode(), .onBack = [this] { ClosePopup(); }});
}

// The close buttons, the okay buttons and the backdrop's back action all end here. `isOpen_` lets
// only the first through, and it also turns away a press that comes before `Open` has run.
void RescueMissionPanel::ClosePopup() {
  if (!isOpen_) return;
  isOpen_ = false;
  // The id is cleared as it is taken, so the backdrop is closed once and a reopened panel can ask
  // for a new one. The host may no longer exist, and then there is nothing to close.
  if (const int id = std::exchange(backdrop_, 0); id != 0) {
    if (PopupHost* host = PopupHost::ExistingOf(GetNode())) host->Close(id);
  }
  Animations::ScalePanelDown(*panel, 1);
  const float seconds = 0.45f;
  After(seconds, [this] {
    // The node goes off before the callback, since `Reopen` ignores an active node and a listener
    // may want to open the panel again.
    GetNode().SetActive(false);
    closed();
  });
}

void RescueMissionPanel::InfoPanelButton(bool close) {
  if (close) return Animations::ScalePanelDown(*infoPanel, 1);
  infoSecondPage->SetLocalPosition({pageOffset_, 0});
  infoFirstPage->SetLocalPosition({0, 0});
  // Moving to the second page hides this button, so each opening of the pages brings it back.
  infoNext_->SetActive(true);
  Animations::ScalePanelUp(*infoPanel, 0, 1);
}

void RescueMissionPanel::InfoNextClicked() {
  // Presses are ignored while a page change is under way, so a quick double press starts only one
  // slide.
  if (!canPlayerMakeAction_) return;
  canPlayerMakeAction_ = false;
  infoSecondPage->SetActive(true);
  // The second page is the last.
  infoNext_->SetActive(false);
  After(kPageDelay, [this] {
    // Both pages use the same duration and a linear ease, which keeps them in step with each
    // other.
    Tween(*infoFirstPage).MoveLocalX(-pageOffset_, kPageSeconds).Ease(Ease::Linear);
    Tween(*infoSecondPage).MoveLocalX(0, kPageSeconds).Ease(Ease::Linear);
  });
  After(kPageSeconds, [this] { canPlayerMakeAction_ = true; });
}

}  // namespace mv
