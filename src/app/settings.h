// The settings of this installation.
#pragma once

#include <string>

#include "platform/platform.h"

namespace mv {

/// Reads settings.json in the data folder, if there is one. Throws, naming the file, if it is
/// not a plain file of a few kilobytes or is not understood.
Settings LoadSettings(const std::string& dataFolder);

}  // namespace mv
