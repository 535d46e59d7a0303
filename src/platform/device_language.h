// The language that the device is set to.
#pragma once

#include <string>

namespace mv {

/// Its ISO 639 code, such as "pt" for Brazilian Portuguese; "en" where none is set.
std::string DeviceLanguage();

}  // namespace mv
