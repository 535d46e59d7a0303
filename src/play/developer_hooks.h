// What the developers' panels over a level (editor/devtools/, hung on the scene where the game is
// put together) do to it: they set `isCheatActive` while open, win or lose it at once, let it go
// on when they close, and switch the frame rate.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mv {
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;

/// The panel may have left the board without a swap: it is then shuffled.
void OnCheatClosed(GameSceneController& gsc);
/// The rats all die; the win follows once the board is quiet.
void FinishGameForCheat(GameSceneController& gsc);
/// The moves run out, and the offer to play on comes at once.
void LoseGameForCheat(GameSceneController& gsc);
/// Frames a second, then the milliseconds of a frame: "60/16.7".
std::string FrameRateText(float deltaTime);

/// While this key is stored, levels show their frame rate. The panel sets and deletes it.
inline constexpr char kFrameRateKey[] = "fpsVisible";

/// The frame rate in the lower left corner of the screen, over everything.
class FrameRateLabel : public Component {
 public:
  explicit FrameRateLabel(GameSceneController& gsc) : gsc_(gsc) {}
  /// Shown from the start if the key is stored.
  static FrameRateLabel& Create(Node& canvas, GameSceneController& gsc);

  void Update() override;

  /// The panel switches this.
  bool isFPSVisible = false;
  /// The length of a frame in seconds, smoothed over the last few dozen. It stands still with the
  /// level, while the panel is open.
  float deltaTime = 0;

 private:
  GameSceneController& gsc_;
  Ref<Text> text_;
};

}  // namespace mv::BasicMatch3
