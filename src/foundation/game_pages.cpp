/*
 * Picks the address a browser opens for a page. A switch pairs each page with one settings field
 * and, for the two legal pages, a shipped file. A setting that is filled in wins over the file.
 */
#include "foundation/game_pages.h"

#include <filesystem>

#include "engine/content/content.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace mv {
namespace {

struct PageSource {
  // A pointer to member, so each call reads the settings as they are then.
  std::string Settings::*address;
  /// Under the content folder; none for a page that only the settings can give.
  const char* shipped;
};

PageSource SourceOf(GamePage page) {
  switch (page) {
    case GamePage::Terms:
      return {&Settings::termsUrl, "pages/terms.html"};
    case GamePage::Privacy:
      return {&Settings::privacyUrl, "pages/privacy.html"};
    case GamePage::Store:
      return {&Settings::storeUrl, nullptr};
    case GamePage::SocialPage:
      return {&Settings::socialPageUrl, nullptr};
    case GamePage::PhotoPage:
      return {&Settings::photoPageUrl, nullptr};
    case GamePage::VideoChannel:
      return {&Settings::videoChannelUrl, nullptr};
    case GamePage::MessagePage:
      return {&Settings::messagePageUrl, nullptr};
    case GamePage::Website:
      return {&Settings::websiteUrl, nullptr};
  }
  // Reached only by a value outside the enum.
  return {&Settings::storeUrl, nullptr};
}

}  // namespace

std::string GamePageUrl(GamePage page) {
  const PageSource source = SourceOf(page);
  const std::string& address = ThePlatform().settings.*source.address;
  if (!address.empty() || !source.shipped) return address;
  // A file address needs a full path, so a relative one is first resolved against the working
  // directory.
  return FileUrl(std::filesystem::absolute(TheContent().FullPath(source.shipped)).string());
}

}  // namespace mv
