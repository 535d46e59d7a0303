// How hard a level says it is.
#pragma once

namespace mv {

enum class LevelType { Normal, Hard, SuperHard };

}  // namespace mv
