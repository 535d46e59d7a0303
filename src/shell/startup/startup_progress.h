// The loading bar of the start-up, on the loading curtain in place of its caption: a fill that
// eases towards a target every frame, and the line under it, which says "Loading…" or counts the
// files of a download.
//
//   StartupProgress& progress = StartupProgress::Create(curtain);
//   progress.onFilled.Set(*this, [this] { AnimateButtons(); });
//   progress.SetTarget(0.3f);
//   progress.ShowUpdating(3, 12);
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "shell/loading/loading_popup.h"

namespace mv {

class LoadingScene;
class RectTransform;
class Text;

class StartupProgress : public Component {
 public:
  /// The fill's width when full, in pixels.
  static constexpr float kFullWidth = 730;
  /// From this share on, the fill stops following and fills up.
  static constexpr float kCompleteShare = 0.96f;

  /// Rides with the curtain's caption, which it replaces, and comes and goes with it.
  static StartupProgress& Create(LoadingScene& curtain);

  /// A share of the bar, 0 to 1, that the fill eases towards from now on. A download's own share
  /// may come close to the end without filling the bar up: only the sequence's end does that.
  void SetTarget(float share, bool mayFillUp = true);
  float Target() const { return target_; }
  /// What the fill shows now, 0 to 1.
  float Shown() const;
  /// Empties the fill at once, as when a download starts over the login's progress. Once the bar
  /// has filled up, it stays full.
  void Restart();
  /// The filled bar calls this once, just after it has filled up.
  Delegate<> onFilled;

  /// "Updating" and "done / total" under the bar.
  void ShowUpdating(int done, int total);
  /// "Loading…" under the bar.
  void ShowLoading();

  void Update() override;

  /// Bar and text: scale this away once loading is done.
  Ref<Node> loadingBar;
  Ref<RectTransform> fill;
  Ref<Text> loadingText, updatingText;

 private:
  void SetWidth(float width);
  void Complete();

  float target_ = 0;
  bool mayFillUp_ = true;
  float width_ = 0;
  bool following_ = true;
};

}  // namespace mv
