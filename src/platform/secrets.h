// The player's secrets, such as a server's token: each in a file of the data folder that only the
// user can read, never in the preference store, whose values travel to the backend and the logs.
// Without a data folder (tests, playtests) they are kept in memory for the run.
#pragma once

#include <string>
#include <string_view>

namespace mv {

/// Empty when there is none.
std::string ReadSecret(std::string_view name);
/// False when it could not be written; the old value then stands.
bool WriteSecret(std::string_view name, std::string_view value);
void DeleteSecret(std::string_view name);
/// A new platform begins without the secrets that an earlier one kept in memory.
void ForgetSecretsInMemory();

}  // namespace mv
