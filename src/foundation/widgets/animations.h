// The stock animations of buttons and panels. Their tweens belong to what they move.
#pragma once

#include "engine/scene/node.h"

namespace mv {
class Image;
}

namespace mv::Animations {

inline constexpr Color kFadePanelColor{0, 0, 0, 0.78f};
/// A tween with this id runs for as long as some button's press feedback does.
inline constexpr const char* kButtonClickedId = "buttonClicked";

/// The click sound and a squeeze of `target`, followed by `onFinished`. All of it is skipped while
/// any button's feedback is still running, and the tween handed back is then empty.
TweenHandle ButtonPress(Node& target, Callback onFinished = {});

/// Shows the panel and grows it from nothing.
void ScalePanelUp(Node& panel, float delay = 0, float endSize = 1);
/// Shrinks the panel and then hides it.
void ScalePanelDown(Node& panel, float startSize = 1);

/// Shows the image and darkens it to `kFadePanelColor`.
void FadePanelIn(Image& image);
void FadePanelIn(Node& panel);
/// Clears the image and then hides it.
void FadePanelOut(Image& image);
void FadePanelOut(Node& panel);

}  // namespace mv::Animations
