// Moves the letters of the `Text` on the same node, one after another, on the game clock.
#pragma once

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/draw_revision.h"

namespace mv {

/// How one letter differs from its resting state.
struct LetterPose {
  /// In ems.
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  float degrees = 0;
  float alpha = 1;
};

enum class LetterMotion {
  /// Grows from nothing, a little too far.
  PopIn,
  /// Falls into place and bounces.
  DropIn,
  /// Hops once.
  Wave,
  PopOut,
  DropOut,
};

class TextEffect : public Component {
 public:
  explicit TextEffect(LetterMotion letterMotion = LetterMotion::PopIn) : motion(letterMotion) {}

  /// Plays from the start, also if it is playing already.
  void Play(float delay = 0);
  /// Stops, with every letter at rest and in view.
  void Reset() {
    playing_ = false;
    DrawRevision::Bump();
  }
  bool IsPlaying() const;
  /// In seconds. It is the same for every text, so that no timing depends on the language.
  float Length() const { return spreadSeconds + letterSeconds; }

  /// The letter's pose at this moment. After its motion a letter stays as that left it.
  LetterPose PoseOf(int letter, int letterCount) const;

  void OnEnable() override;
  /// Moves the draw revision on while the letters move, and once as they come to rest.
  void Animate() override;

  Drawn<LetterMotion> motion;
  /// How long each letter moves.
  Drawn<float> letterSeconds = 0.4f;
  /// From the first letter's start to the last one's.
  Drawn<float> spreadSeconds = 0.4f;
  /// When above zero, the letters go on to wave this often, for as long as they are shown.
  Drawn<float> waveEverySeconds = 0;
  bool playOnEnable = false;

 private:
  Moment start_ = 0;
  bool playing_ = false;
  bool moved_ = false;
};

}  // namespace mv
