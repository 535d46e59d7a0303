#include "menu_pages/settings/support_mail.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "platform/platform.h"
#include "shell/popups/outside_pages.h"

namespace mv {
namespace {

constexpr std::string_view kPlayerIdKey = "playfab_user_id";
/// What a device that has never logged in writes in place of its id.
constexpr std::string_view kNoPlayerId = "id_yok";
constexpr std::string_view kSubject = "FEEDBACK / SUGGESTION";

std::string Body() {
  const DeviceInfo& device = ThePlatform().device;
  // The model and the system as the device's login gives them to the server, so that we can find
  // the account that writes.
  return fmt::format(
      "Please enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nID: "
      "{}\n\nModel: {}\n\nOS: {}\n\n________",
      Prefs().GetString(kPlayerIdKey, kNoPlayerId), device.model, device.operatingSystem);
}

/// One "@" between a name and a domain, and nothing that would end the address inside the link.
bool IsMailAddress(std::string_view address) {
  const std::size_t at = address.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  return std::ranges::none_of(address, [](char c) {
    return std::string_view("?&#/:%<>\\\" ").find(c) != std::string_view::npos ||
           std::iscntrl(static_cast<unsigned char>(c));
  });
}

}  // namespace

std::string MyEscapeURL(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else if (c == ' ') {
      escaped += "%20";
    } else {
      escaped.append({'%', kHex[byte >> 4], kHex[byte & 15]});
    }
  }
  return escaped;
}

std::string SupportMailLink() {
  const std::string& address = ThePlatform().settings.supportMail;
  if (address.empty()) return {};
  if (!IsMailAddress(address)) {
    LogWarning("settings.json's supportMail is not a mail address, and no mail is written");
    return {};
  }
  return fmt::format("mailto:{}?subject={}&body={}", address, MyEscapeURL(kSubject),
                     MyEscapeURL(Body()));
}

void SendSupportMail(Node& from) {
  OpenOutsidePage(SupportMailLink(), from);
  Sounds().Play("ButtonClick");
}

}  // namespace mv
