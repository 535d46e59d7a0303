// A marker with no behaviour. The quest targets are looked up by `PlayerDataManager`.
#pragma once

#include "engine/scene/component.h"

namespace mv {

class OptimizedQuestHanler : public Component {};

}  // namespace mv
