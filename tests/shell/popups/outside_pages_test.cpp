// The buttons that lead out of the game: each opens its page in the system's browser, the game's
// own terms and privacy policy where the settings name no address, and a notice says what the game
// has no page for.

#include "shell/popups/outside_pages.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/sorting_layers.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

/// The file that a "file://" address names, with its escapes undone.
std::string PathOf(const std::string& url) {
  // Any other kind of address gives an empty path, which then fails the check for an absolute one.
  if (!url.starts_with("file://")) return {};
  std::string path;
  for (std::size_t i = 7; i < url.size(); ++i) {
    // Two characters must follow the percent sign; one too near the end is copied as it is. If the
    // two are not hex digits, std::stoi throws and the test fails.
    if (url[i] == '%' && i + 2 < url.size()) {
      // Each escape gives one byte, so a letter outside ASCII comes back as its UTF-8 bytes, one
      // escape after another.
      path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      path += url[i];
    }
  }
  return path;
}

// A file that cannot be opened gives an empty string, so the search for the title fails and
// reports the address.
std::string Contents(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class OutsidePages : public UiTest {
 protected:
  OutsidePages() { PopupHost::Of(layer).SetLayer(layer); }

  std::vector<std::string>& Opened() {
    return dynamic_cast<RecordedLinks&>(*platform.links).opened;
  }
  ShopNoConnectionPopup* Notice() const { return scene.GetInChildren<ShopNoConnectionPopup>(); }

  Node& layer = AddStretch(canvas, "Popups").GetNode();
};

TEST_F(OutsidePages, TheTermsAndThePrivacyPolicyOpenTheGamesOwnWhereNoAddressIsSet) {
  // The pointer to member lets one loop clear and set a different setting for each page.
  const struct {
    GamePage page;
    std::string Settings::*address;
    const char* title;
  } pages[] = {
      {GamePage::Terms, &Settings::termsUrl, "<title>Mistvale: Terms of Service</title>"},
      {GamePage::Privacy, &Settings::privacyUrl, "<title>Mistvale: Privacy Policy</title>"},
  };
  for (const auto& p : pages) {
    Opened().clear();
    platform.settings.*p.address = "";
    OpenOutsidePage(p.page, canvas.GetNode());
    ASSERT_EQ(Opened().size(), 1u) << p.title;
    // Turns the address back into a path, so that the test reads the very file the browser would
    // be sent to.
    const std::string shipped = PathOf(Opened().front());
    EXPECT_TRUE(std::filesystem::path(shipped).is_absolute()) << Opened().front();
    EXPECT_THAT(Contents(shipped), testing::HasSubstr(p.title)) << Opened().front();

    platform.settings.*p.address = "https://mistvale.example/page";
    OpenOutsidePage(p.page, canvas.GetNode());
    // The list now holds two addresses, the shipped page and this one, so the last is compared.
    EXPECT_EQ(Opened().back(), "https://mistvale.example/page");
  }
  RunFor(0.5f);
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(OutsidePages, APageWithNoAddressIsToldInANoticeOverTheScreenThatAskedForIt) {
  // As the start-up's update popup stands, over the loading screen.
  Node& screen = AddRect(canvas, "UpdatePopup").GetNode();
  // Puts the screen on the loading layer at 130; the notice has to sort above exactly this to be
  // seen.
  screen.Add<Canvas>(Sorting{Layer::Loading, 130});
  Node& button = AddRect(screen, "Update").GetNode();

  platform.settings.storeUrl = "";
  OpenOutsidePage(GamePage::Store, button);
  RunFor(0.5f);
  EXPECT_THAT(Opened(), testing::IsEmpty());
  ShopNoConnectionPopup* notice = Notice();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text->GetText(), Localized("OutsidePage_Missing_Text"));
  EXPECT_GT(notice->GetNode().Require<Canvas>().sorting, (Sorting{Layer::Loading, 130}));
  notice->HideSettingsPopup();
  RunFor(0.5f);
  EXPECT_EQ(Notice(), nullptr);

  platform.settings.storeUrl = "https://store.example/mistvale";
  // The same page from the same button, now with an address: the link opens and no notice comes.
  OpenOutsidePage(GamePage::Store, button);
  RunFor(0.5f);
  EXPECT_THAT(Opened(), testing::ElementsAre("https://store.example/mistvale"));
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(OutsidePages, APageWithNoAddressAskedForFromAPopupIsToldOverItWithTheBackdropBetween) {
  PopupHost& host = PopupHost::Of(layer);
  Node& popup = AddRect(layer, "SupportPopup", {.size = {900, 1240}}).GetNode();
  Node& articles = AddRect(popup, "Articles", {.size = {600, 150}}).GetNode();
  host.Open(popup, {.node = popup});
  RunFor(0.5f);
  // Kept as a reference because the host moves this same node about; its address is compared again
  // at the end.
  const Node& backdrop = *host.Backdrop();
  ASSERT_LT(backdrop.SiblingIndex(), popup.SiblingIndex());

  // Takes the address itself in place of a page of the game, and an empty one counts as missing.
  OpenOutsidePage(std::string(), articles);
  RunFor(0.5f);
  ShopNoConnectionPopup* notice = Notice();
  ASSERT_NE(notice, nullptr);
  ASSERT_EQ(notice->GetNode().Parent(), &layer) << "among the popups";
  // Later siblings are drawn over earlier ones, so the order is now popup, backdrop, notice. One
  // backdrop serves both, by moving up between them.
  EXPECT_GT(backdrop.SiblingIndex(), popup.SiblingIndex()) << "the popup under it is dimmed";
  EXPECT_LT(backdrop.SiblingIndex(), notice->GetNode().SiblingIndex());
  EXPECT_GT(notice->GetNode().Require<Canvas>().sorting, (Sorting{Layer::HUD, 10}));

  notice->HideSettingsPopup();
  RunFor(0.5f);
  EXPECT_EQ(Notice(), nullptr);
  // Closing the notice must not take the backdrop along, since the popup opened first still needs
  // it.
  ASSERT_EQ(host.Backdrop(), &backdrop) << "the popup is still up";
  EXPECT_LT(backdrop.SiblingIndex(), popup.SiblingIndex()) << "back under the popup";
}

TEST(FileUrl, EscapesWhatAnAddressCannotHold) {
  // The path's own leading slash makes the third one in the address; slashes and dots are not
  // escaped.
  EXPECT_EQ(FileUrl("/games/mistvale/pages/terms.html"), "file:///games/mistvale/pages/terms.html");
  // The space becomes %20 and Ü its two UTF-8 bytes, C3 and 9C. The # has to be escaped because it
  // would otherwise begin a fragment and cut the file's name short.
  EXPECT_EQ(FileUrl("/my games/Ünter/a#b.html"), "file:///my%20games/%C3%9Cnter/a%23b.html");
}

}  // namespace
}  // namespace mv
