// The badges that show how far a level-based event has come: a small bar with its count, the
// chest at its end and a picture of the event's stage. On the level-enter popup a badge shows the
// running event and opens its popup; on a won level's summary it compares the event before and
// after the level and plays the gain: "+10" flies into the bar, the bar fills, the counter steps
// up and, once a stage is won, the chest levels up.
//
// The fest's two badges and the hidden treasure's are one family: the same bar and the same
// animation, with the stage picture and the button their own.
#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "foundation/records/game_event.h"

namespace mv {

class Animator;
class Image;
class Text;

class EventProgressBadge : public Component {
 public:
  /// The summary slides a badge in from this far to the right of its place, in world units.
  static constexpr float kSlideInUnits = 8;
  static constexpr float kSlideInSeconds = 1;
  static constexpr float kSummaryScale = 0.9f;
  /// From the call of `StartAnimation`: the gain lands in the bar, and a won stage's picture
  /// shows.
  static constexpr float kArrivalSeconds = 0.7f;
  static constexpr float kStageStartPictureSeconds = 1.12f;
  static constexpr float kStageCompletePictureSeconds = 1.82f;

  /// A bar strictly between empty and a tenth shows a tenth; one strictly between 0.93 and 0.99
  /// shows 0.93, and a bar at 0.99 or more shows what it holds.
  static float TweenedFill(int progress, int cap);
  /// Before the gain: any start shows at least a tenth, and a full bar shows 0.93.
  static float StartFill(int progress, int cap);

  /// Plays the gain, if the level brought any. The summary calls it once the badge has slid in.
  void StartAnimation();
  void PlayLevelUpAnimation();

  /// The summary's entrance: from the right, then the gain.
  void SlideIn();

  // The parts, which the builder binds.
  Ref<Image> imgItem, imgChest, imgBarFill;
  Ref<Text> textBar, textCollected;
  Ref<Node> barParent, transitionPS, levelEnterButton, stage;
  Ref<Animator> animator;

  int level = 0, progress = 0, progressCap = 0, oldLevel = 0, oldProgress = 0;
  bool willLevelUp = false;
  bool forPopup = false;

  /// The stage and progress that the badge shows; for tests and the playtests' tree.
  int ShownStage() const { return shownStage_; }

 protected:
  /// Builds the shared parts on `badge`'s node; `stage` is left for the kind's picture.
  static void BuildFamily(EventProgressBadge& badge);
  /// Fills the bar from the two records. `capOf` is the record whose caps count.
  void Fill(const MVGameEvent& oldEvent, const MVGameEvent& newEvent, const MVGameEvent& capOf);

  virtual const char* ItemPicture(int eventLevel) const = 0;
  /// The stage picture as the badge is filled, from the state before the level.
  virtual void ShowStageAtFilling(int stage, int progress) = 0;
  /// A stage that begins with this level.
  virtual void ShowStageStart(int stage) = 0;
  /// A stage that this level has won.
  virtual void ShowStageComplete(int stage) = 0;

  /// 1 to 6: the stage filling (odd) or won (even), as the pictures are numbered; 0 for none.
  int shownStage_ = 0;

 private:
  /// The gain has landed in the bar.
  void Arrive();
};

/// Feast and festival share the filling and the button; only the picture differs.
class FestBadge : public EventProgressBadge {
 public:
  /// The level-enter strip passes the running record twice and `_forPopup` true; the summary the
  /// record from the level's start and the one the level advanced, before they are stored.
  void InitVictoryFeastBadge(const MVGameEvent& oldFeastEvent, const MVGameEvent& newFeastEvent,
                             bool _forPopup);
  /// The button of the level-enter popup: its feedback, then `buttonAction`.
  void AddButtonOnclickEvent(Callback buttonAction);

 protected:
  virtual void PressFeedback() = 0;
  virtual std::string_view TapEvent() const = 0;

 private:
  bool filledOnce_ = false;
};

class VictoryFeastBadgePrefab : public FestBadge {
 public:
  static VictoryFeastBadgePrefab& Create(Node& parent, Vec2 position);

  Ref<Image> imgFeed;

 protected:
  const char* ItemPicture(int eventLevel) const override;
  void ShowStageAtFilling(int stage, int progress) override;
  void ShowStageStart(int stage) override;
  void ShowStageComplete(int stage) override;
  void PressFeedback() override;
  std::string_view TapEvent() const override { return "feast_levelEnter_popup"; }

 private:
  void ShowFeed(int stage, int state);
};

/// One of the festival's three firework boxes: `fw1` while its stage fills, `fw2` once it is won.
class FireworkFestBadgePrefabBoxes : public Component {
 public:
  /// 0 hides both, 1 shows the filling box, 2 the won one; any other value changes nothing.
  void State(int state);
  void Init(int state);

  Ref<Node> fw1, fw2;
};

class FireworkFestBadgePrefab : public FestBadge {
 public:
  static FireworkFestBadgePrefab& Create(Node& parent, Vec2 position);

  std::array<Ref<FireworkFestBadgePrefabBoxes>, 3> boxes;
  Ref<FireworkFestBadgePrefabBoxes> activeBox;

 protected:
  const char* ItemPicture(int eventLevel) const override;
  void ShowStageAtFilling(int stage, int progress) override;
  void ShowStageStart(int stage) override;
  void ShowStageComplete(int stage) override;
  void PressFeedback() override;
  std::string_view TapEvent() const override { return "fw_festival_levelEnter_popup"; }
};

}  // namespace mv
