/*
 * Builds the help desk's address from the configured one and opens it. Language and hidden fields
 * are kept from the last setter call, and `PageUrl` only reads them, so a new language or login
 * shows in the address once its setter has run again.
 */
#include "foundation/support_desk.h"

#include <array>

#include "foundation/backend_link.h"
#include "foundation/localization/localization_manager.h"
#include "platform/platform.h"

namespace mv {
namespace {

/// Where the login keeps the backend's id of the player.
constexpr std::string_view kStoredPlayerIdKey = "playfab_user_id";

/// The game's language codes that the desk speaks, with the desk's own name for each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kLocales{{
    {"es", "es"},
    {"it", "it"},
    {"tr", "tr"},
    {"ru", "ru"},
    {"kr", "ko"},
    {"fr", "fr"},
    {"de", "de"},
    {"jp", "ja"},
    {"pt", "pt"},
    {"ch", "zh-cn"},
}};

/// Letters, digits and "-._~" stand as they are; every other byte is written "%XX".
std::string Encoded(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // `isalnum` is undefined for negative values, which bytes of UTF-8 letters can be as plain
    // chars. The two bytes of "é" come out as "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else {
      encoded.append({'%', kHex[byte >> 4], kHex[byte & 15]});
    }
  }
  return encoded;
}

bool IsWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void SupportDesk::SetLanguage() {
  const std::string language = LocalizationManager::Instance().GetLanguage();
  // Comes first so that a language missing from the table gets English, not the locale set before.
  SetDefaultLocale();
  for (const auto& [code, locale] : kLocales) {
    if (code == language) SetLocale(locale);
  }
}

void SupportDesk::SetHiddenFields() {
  // The id is read only during a login; `kNoPlayer` also stands in when none is stored.
  const std::string playerId = Backend().IsClientLoggedIn()
                                   ? Prefs().GetString(kStoredPlayerIdKey, kNoPlayer)
                                   : std::string(kNoPlayer);
  SetCustomHiddenFields({{std::string(kVersionField), ThePlatform().appVersion},
                         {std::string(kPlayerField), playerId}});
}

// Replaces the whole set, so the version and player id go too unless `fields` holds them.
void SupportDesk::SetCustomHiddenFields(std::map<std::string, std::string> fields) {
  hiddenFields_ = std::move(fields);
}

std::string SupportDesk::PageUrl(std::string_view section) const {
  std::string url = ThePlatform().settings.supportUrl;
  if (!IsWebAddress(url)) return {};
  // A fragment in the configured address would swallow the query added below. Without one, `find`
  // gives `npos`, which `erase` would throw on; `min` turns that into erasing nothing.
  url.erase(std::min(url.find('#'), url.size()));
  url += url.find('?') == std::string::npos ? '?' : '&';
  url += "lang=" + Encoded(locale_);
  if (!section.empty()) url += "&section=" + Encoded(section);
  // Only the first field is led by '#', the others by '&'.
  char separator = '#';
  for (const auto& [field, value] : hiddenFields_) {
    url.append(1, std::exchange(separator, '&')).append(Encoded(field) + "=" + Encoded(value));
  }
  return url;
}

void SupportDesk::Show() const {
  const std::string url = PageUrl();
  if (url.empty()) {
    LogWarning("The help desk has no address: settings.json gives no supportUrl");
    return;
  }
  ThePlatform().links->Open(url);
}

}  // namespace mv
