// What the developers' panel does to a level: wins or loses it at once, lets it go on when the
// panel closes, and shows the frame rate.
#pragma once

#include <string>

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

}  // namespace mv::BasicMatch3
