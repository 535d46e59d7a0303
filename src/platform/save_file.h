// The player's save on disk: one SQLite file in a folder that only one game may use at a time.
#pragma once

#include <memory>
#include <string>

#include "platform/preferences.h"

namespace mv {

/// Under $XDG_DATA_HOME, or ~/.local/share.
std::string DefaultDataFolder();

/// Opens or creates the save in `folder`. A damaged one is moved aside and a new one begun; one in
/// a read-only folder, or in read-only files, is loaded, and then refuses every change. Throws if
/// another game is using the folder, or if it cannot be read.
std::unique_ptr<PreferenceStorage> OpenSaveFile(const std::string& folder);

}  // namespace mv
