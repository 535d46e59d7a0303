// The curtain that covers every change between the main menu and a level. Each scene has its own:
// the old one plays in, and the new one takes over, idles, and plays out.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mv {

class Animator;
class LoadingScreenSelectRandomPanel;

class LoadingScene : public Component {
 public:
  /// It is switched off at first, covers the whole of `canvas`, and is drawn over everything.
  static LoadingScene& Create(Node& canvas);

  /// Covers the screen within a second.
  void PlayIntro();
  void PlayIdle();
  /// Switches the curtain off 1.05 s later.
  void PlayOutro();

 private:
  void Play(std::string_view state);
  void KeepArtwork();
  Routine SwitchOffAfterOutro();

  Ref<Animator> animator_;
  Ref<LoadingScreenSelectRandomPanel> artwork_;
};

}  // namespace mv
