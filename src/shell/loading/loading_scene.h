// The curtain that covers every change between the main menu and a level. Each scene has its own:
// the old one plays in, and the new one takes over, idles, and plays out. The new one shows the
// same picture, and idles in step with the old, so the change of scene does not show.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {

class Animator;
struct Playback;
class CanvasGroup;
class LoadingScreenSelectRandomPanel;

class LoadingScene : public Component {
 public:
  /// It is switched off at first, covers the whole of `canvas`, and is drawn over everything. A
  /// fade of the scene's canvas leaves it as it is.
  static LoadingScene& Create(Node& canvas);

  /// Its own fade, which only a cover uses: the same look, idling, faded in or out as a whole over
  /// a change of scene that plays no intro or outro.
  CanvasGroup& Group();

  /// Covers the screen within a second.
  void PlayIntro();
  void PlayIdle();
  /// Switches the curtain off 1.05 s later.
  void PlayOutro();

 private:
  Playback& Play(std::string_view state);
  void KeepArtwork();
  Routine SwitchOffAfterOutro();

  Ref<Animator> animator_;
  Ref<LoadingScreenSelectRandomPanel> artwork_;
};

}  // namespace mv
