// Keeping the interface clear of notches and system bars, and large artwork inside the screen.
#pragma once

#include "engine/ui/rect_transform.h"

namespace mv {

/// Along an axis that does not conform, the panel keeps the whole screen.
struct Conform {
  bool x = true;
  bool y = true;
};

/// Stretches its node, a child of a root canvas, over the safe area as that is at its creation.
class SafeAreaMV : public Component {
 public:
  explicit SafeAreaMV(Conform axes = {}) : conform(axes) {}

  /// Applies the safe area if it or the screen has changed.
  void Refresh();
  void ApplySafeArea(Rect area);

  void OnCreate() override;

  Conform conform;
  bool logging = false;
  /// The pixels of the screen's height that the panel leaves out.
  float safeAreaY = 0;

 private:
  Ref<RectTransform> panel_;
  Rect lastSafeArea_{};
  Vec2 lastScreenSize_{0, 0};
};

/// The fitter of the scenes' interface roots: it follows every change.
class SafeAreaMV2 : public SafeAreaMV {
 public:
  using SafeAreaMV::SafeAreaMV;
  void Update() override { Refresh(); }
};

/// A new child of `canvas` that follows the safe area.
RectTransform& AddSafeArea(Node& canvas, Conform conform = {});

/// Sizes two filler bars to the insets above and below the safe area.
class SafeAreaPrefab : public Component {
 public:
  void OnStart() override;

  Ref<RectTransform> topArea;
  Ref<RectTransform> bottomArea;
};

enum class ScreenFitForm {
  Standard,
  /// Shrinks a little more.
  Bank,
  /// Also grows on screens taller than 9:16.
  TallScreen,
};

/// The share of the screen's width that artwork drawn for a whole 9:16 screen should take. It goes
/// by the safe area that a fitter last applied.
float ScreenFit(ScreenFitForm form = ScreenFitForm::Standard);
/// The local scale that gives it that share: on a wide screen the canvas itself is wider.
float ScreenFitScale(ScreenFitForm form = ScreenFitForm::Standard);

/// Scales its node to fit the screen, as the main menu's screens do.
class CatContainer : public Component {
 public:
  void OnStart() override { GetNode().SetLocalScale(ScreenFitScale()); }
};

}  // namespace mv
