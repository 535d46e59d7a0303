// The player's hero, who stands sadly on top of a popup and begs for another try. If the character
// cannot be loaded, all of this does nothing.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Skeleton;
enum class CatType;

/// The two popups on which the hero stands, each with a holder and a scale for every hero.
enum class SadHeroPopup { OutOfMoves, LevelQuit };

struct SadHeroHolder {
  std::string_view name;
  /// The sad figure, drawn at a size of its own so that it stands well at `scale`.
  std::string character;
  float scale;
};

/// Anything that is not one of the nine heroes is held as the first.
SadHeroHolder SadHeroHolderOf(SadHeroPopup popup, CatType cat);

class PopupCat : public Component {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  /// Its node stands where the feet are to be. It starts hidden. A hero who does not react
  /// has only the sad clip.
  PopupCat(std::string_view character, bool reacts, float scale)
      : character_(character), reacts_(reacts), scale_(scale) {}

  /// Springs up from behind the popup.
  void Rise();
  void Sink();
  /// Cheers if it knows how, and sinks. Returns the length of the cheer.
  float PlayCatHappy();
  /// Makes room for the warning bubble. More steps may be appended.
  TweenSequence PlayCatCancelAnimation();

  void OnCreate() override;

 private:
  const char* SadClip() const;
  void StopMoving();

  const std::string character_;
  const bool reacts_;
  const float scale_;
  Vec2 rest_{0, 0};
  Ref<Skeleton> figure_;
  TweenHandle pending_;
};

}  // namespace mv
