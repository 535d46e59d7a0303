// A mail to the game's support address, in the player's own mail program, with the lines that
// tell us who writes and from what device already filled in below the message.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace mv {

/// Escaped for a mail link's subject or body: letters, digits and "-._~" stand as they are, a
/// blank is "%20" and every other byte "%XX".
std::string MyEscapeURL(std::string_view text);

/// The "mailto:" link, or empty while the settings give no support address.
std::string SupportMailLink();

/// Opens the mail; without an address, a notice over the screen of `from` says so.
void SendSupportMail(Node& from);

}  // namespace mv
