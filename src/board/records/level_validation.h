// What a level record must be like before it may be played. Level files come from the editor, from
// hand and over the network, so play trusts none that has not been through here.
#pragma once

#include <stdexcept>

namespace mv::BasicMatch3 {

struct LevelData;

/// Its message names the field: "rats[2].ratType: unknown value 99".
class LevelError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Throws `LevelError` for the first fault. A tile index off the board is none.
void ValidateForPlay(const LevelData& level);

/// Takes out whatever stands off the board, so that play meets only real tiles.
void ForgetStrayTiles(LevelData& level);

}  // namespace mv::BasicMatch3
