// Marks the settings' button that links the account to the platform's game services.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class MainMenuSettingsStoreConnect : public Component {};

}  // namespace mv
