/*
 * Checks the address the support desk opens: language in the query, player details in the
 * fragment, and nothing opened for an unusable base address. The setters store what PageUrl puts
 * together, and Show opens the result, so they are called first.
 */
#include "foundation/support_desk.h"

#include "backend/online_game.h"
#include "foundation/localization/localization_manager.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using ::testing::IsEmpty;

class SupportDeskTest : public GameTest {
 protected:
  static SupportDesk& Desk() { return SupportDesk::Instance(); }
};

TEST_F(SupportDeskTest, OpensOurPageInThePlayersLanguageWithTheFieldsOutOfTheQuery) {
  platform.settings.supportUrl = "https://help.example/desk?from=game#top";
  platform.appVersion = "1.4.0";
  const struct {
    const char* language;
    const char* locale;
  } cases[] = {{"de", "de"}, {"jp", "ja"}, {"kr", "ko"}, {"ch", "zh-cn"}, {"en", "en"}};
  for (const auto& c : cases) {
    LocalizationManager::Instance().ChangeLanguage(c.language);
    Desk().SetLanguage();
    Desk().SetHiddenFields();
    Desk().Show();
    // The language joins the existing query with "&", and the fields take the place of "#top".
    // Browsers do not send what follows "#" to the server. The game's own codes are mapped on the
    // way, such as "jp" to "ja".
    EXPECT_EQ(OpenedLinks().back(), fmt::format("https://help.example/desk?from=game&lang={}"
                                                "#app_version=1.4.0&player_id=not-logged-in",
                                                c.locale));
  }
  Desk().SetCustomHiddenFields({{"player_id", "A1 & B2"}});
  // Custom fields replace the earlier ones, so app_version is gone, while the language stays from
  // the last case. Escaping "&" as %26 keeps the value from splitting into two fields.
  EXPECT_EQ(Desk().PageUrl(),
            "https://help.example/desk?from=game&lang=en#player_id=A1%20%26%20B2");
}

TEST_F(SupportDeskTest, WithoutAWebAddressNothingOpens) {
  for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd"}) {
    platform.settings.supportUrl = url;
    Desk().Show();
  }
  EXPECT_THAT(OpenedLinks(), IsEmpty());
}

using SupportDeskOnline = OnlineGame;

TEST_F(SupportDeskOnline, ALoggedInPlayerIsKnownByTheirBackendId) {
  PlayerDataManager::Instance().SetPlayerLevel(3, false);
  StartUp();
  // Without a login the id would read "not-logged-in", as in the offline case above.
  ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  platform.settings.supportUrl = "https://help.example/desk";
  SupportDesk::Instance().SetHiddenFields();
  EXPECT_THAT(SupportDesk::Instance().PageUrl(),
              ::testing::EndsWith("&player_id=" + Prefs().GetString(MVPlayfabAPI::kUserIdKey)));
}

}  // namespace
}  // namespace mv
