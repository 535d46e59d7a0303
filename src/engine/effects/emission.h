// One start of an effect. With the effect's description, this is all that its particles depend on.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/time.h"

namespace mv {

struct Emission {
  Moment start = 0;
  std::optional<Moment> stop;
  std::uint64_t seed = 0;
};

}  // namespace mv
