// The device's own id, as a phone would give it: made once for each data folder and kept in a
// file beside the save, so that a fresh save on the same folder is still the same device.
#pragma once

#include <string>

namespace mv {

/// Reads `folder`/device-id, or makes one and writes it there. A file that does not hold an id
/// is replaced. Throws, naming the file, if a new id cannot be written.
std::string LoadOrMakeDeviceId(const std::string& folder);

}  // namespace mv
