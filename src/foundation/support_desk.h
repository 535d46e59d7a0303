// The help desk: a page of the game's own, opened in the browser through the link opener, in the
// player's language and with fields that every request carries without the player seeing them.
// Its address is settings.json's "supportUrl"; without one there is no desk to open.
//
// The language goes in the query, for the page to be served in it. The fields go in the part after
// "#", which the browser keeps to itself: the page's own script reads them into the request that
// the player sends, and no server log or referrer sees them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace mv {

class SupportDesk : public Singleton<SupportDesk> {
 public:
  /// The desk's ids of its two hidden fields.
  static constexpr std::string_view kVersionField = "app_version";
  static constexpr std::string_view kPlayerField = "player_id";
  /// In place of the player id, for a player who is not logged in.
  static constexpr std::string_view kNoPlayer = "not-logged-in";
  static constexpr std::string_view kDefaultLocale = "en";
  /// The parts of the desk's page that the support popup opens it at.
  static constexpr std::string_view kArticles = "articles";
  static constexpr std::string_view kTickets = "tickets";

  /// Follows the game's language: the desk speaks ten of them and English for any other.
  void SetLanguage();
  /// The app's version, and the player's id while the backend client is logged in.
  void SetHiddenFields();

  void SetLocale(std::string_view locale) { locale_ = locale; }
  void SetDefaultLocale() { locale_ = kDefaultLocale; }
  void SetCustomHiddenFields(std::map<std::string, std::string> fields);

  /// Empty without a usable address. A section, if given, goes in the query beside the language.
  std::string PageUrl(std::string_view section = {}) const;
  /// Opens the page, if there is one.
  void Show() const;

  const std::string& Locale() const { return locale_; }

 private:
  std::string locale_{kDefaultLocale};
  std::map<std::string, std::string> hiddenFields_;
};

}  // namespace mv
