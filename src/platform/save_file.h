// The player's save on disk: one SQLite file in a folder that only one game may use at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/preferences.h"

namespace mv {

/// The folder of that name under $XDG_DATA_HOME, or ~/.local/share.
std::string DefaultDataFolder(std::string_view name = "mistvale");

/// Opens the save in `folder`, or begins one there with the first commit that succeeds. A value
/// found damaged gives way to the one it replaced. A save damaged beyond that is moved aside as it
/// is, and a new one begins with what can be read of it. One in a read-only folder, or in read-only
/// files, is loaded, and then refuses every change. Throws if another game is using the folder, or
/// if it cannot be read.
std::unique_ptr<PreferenceStorage> OpenSaveFile(const std::string& folder);

}  // namespace mv
