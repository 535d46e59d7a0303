// The main menu's settings popup and the popups over it, as the player taps through them: the
// toggles heard and stored, the links that leave the game, and how each popup over the settings
// closes back to them.

#include <limits>
#include <ranges>

#include "backend/playfab_profile.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/backend_link.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/button_setup.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/settings/main_menu_settings_popup.h"
#include "menu_pages/settings/support_mail.h"
#include "shell/main_menu/main_menu_pages.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using menu_taps::PressBack;
using menu_taps::Shown;
using menu_taps::Tap;

using Kind = InputEvent::Kind;

// Enters the main menu offline as a player of level 40 and records the settings' events from the
// log. Tests begin with Enter() or OpenSettings(), and those that need a server install a Login.
class MenuSettings : public GameTest {
 protected:
  MenuSettings() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    // An empty scene is enough for a test that has to leave the menu.
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    PlayerDataManager::Instance().SetPlayerLevel(40, false);
    events_ = std::make_unique<LogListener>([this](LogLevel, std::string_view line) {
      // The prefix "event :77 " is ten characters long, so substr(10) leaves the bare event name,
      // such as "mm_settings_rate_us".
      if (line.starts_with("event :77 ")) events.emplace_back(line.substr(10));
    });
  }

  /// The menu, once it takes taps.
  MainMenuSceneController& Enter() {
    // Called before the scene loads, so that no timed event can get in the way of the taps.
    NoTimedEvents();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);
    MainMenuSceneController* menu = MainMenuSceneController::Current();
    // The function returns a reference, so a missing menu has to stop the test here.
    if (!menu) throw std::runtime_error("the menu did not load");
    return *menu;
  }
  /// The menu with its settings open.
  MainMenuSceneController& OpenSettings() {
    MainMenuSceneController& menu = Enter();
    Tap("SettingsButton");
    RunFor(1);
    // Drops the event of the opening itself, so a test lists just what its own taps report.
    events.clear();
    return menu;
  }

  // Looked up afresh on each call, because the scene may have been loaded anew. The menu must be
  // loaded.
  static PopupHost& Host() { return PopupHost::Of(*Shown("Popups")); }
  static MainMenuSettingsPopup& Popup() {
    return Shown("SettingsPopup")->Require<MainMenuSettingsPopup>();
  }
  /// Dark and directly under the node of that name.
  static bool BackdropDarkUnder(std::string_view name) {
    const Node* backdrop = Host().Backdrop();
    const Node* over = Shown(name);
    // True only if the backdrop comes directly before the popup among its siblings, which puts it
    // right beneath it, and is nearly at full darkness. A popup that is not shown gives false.
    return backdrop && over && backdrop->Require<Image>().color->a > 0.77f &&
           backdrop->SiblingIndex() + 1 == over->SiblingIndex();
  }

  // The event names in the order they were logged; tests clear it between steps.
  std::vector<std::string> events;

 private:
  // Declared after `events`, so it is destroyed first and its callback cannot write to a list that
  // is gone.
  std::unique_ptr<LogListener> events_;
};

// A link to the server that answers just the login question, with whatever the test has set.
struct Login : BackendLink {
  bool loggedIn = false;
  bool IsClientLoggedIn() const override { return loggedIn; }
};

TEST_F(MenuSettings, ALanguageSavedFromTheSettingsRenamesTheTabs) {
  MainMenuSceneController& menu = OpenSettings();
  // A copy, since the tab bar's own names change when the language is saved.
  const auto names = menu.tabBar->buttonNames;
  Tap("SettingsPopup/Language");
  RunFor(1);
  Tap("Language_ru");
  Tap("SaveButton");
  RunFor(1);
  const std::span<const MenuPageRow> rows = MenuPageRows();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // A page without a caption has no name to translate. The row and the button of the same index
    // belong together.
    if (rows[i].caption.empty()) continue;
    EXPECT_NE(menu.tabBar->buttonNames[i], names[i]) << rows[i].caption;
    EXPECT_EQ(menu.tabBar->buttonNames[i], Localized(rows[i].caption));
  }
  // The manager is shared through Instance(), so the language is put back for whatever runs next.
  LocalizationManager::Instance().ChangeLanguage("en");
}

TEST_F(MenuSettings, TheCogOpensThemAndThePagesStandStillUntilTheyClose) {
  // Enter() and not OpenSettings(), as the opening event is part of what is checked here.
  MainMenuSceneController& menu = Enter();
  const ScrollView& pages = menu.ssbRef->GetNode().Require<ScrollView>();
  Tap("SettingsButton");
  RunFor(1);
  ASSERT_NE(Shown("SettingsPopup"), nullptr);
  EXPECT_TRUE(Popup().IsSettingsTabShown());
  // The pages' scroll view is disabled while the settings are open; closing has to enable it
  // again, or the menu could no longer be swiped.
  EXPECT_FALSE(pages.IsEnabled());
  PressBack();
  RunFor(1.5f);
  EXPECT_EQ(Shown("SettingsPopup"), nullptr);
  EXPECT_TRUE(pages.IsEnabled());
  EXPECT_EQ(Host().Backdrop(), nullptr);
  EXPECT_THAT(events,
              testing::ElementsAre("mm_settings_settings_opened", "mm_settings_settings_closed"));
}

TEST_F(MenuSettings, TheyDoNotComeWhileAnotherButtonsPressStillPlays) {
  MainMenuSceneController& menu = Enter();
  // Starts the press animation on another button without tapping it, so nothing else opens.
  Animations::ButtonPress(*Shown("LivesButton"));
  menu.mmpcRef->ShowSettingsPopup();
  RunFor(1);
  // After a full second there is still no popup: the request was dropped, not put off until the
  // press ended.
  EXPECT_EQ(Shown("SettingsPopup"), nullptr);
  // A refused opening must not leave the pages locked, as no closing would follow to unlock them.
  EXPECT_TRUE(menu.ssbRef->GetNode().Require<ScrollView>().IsEnabled());
}

TEST_F(MenuSettings, EachToggleIsHeardStoredAndReportedBothWays) {
  const struct {
    const char* button;
    const char* key;
    const char* setting;
    // Asks the part of the game that the toggle governs, so a stored value without an effect is
    // noticed.
    std::function<bool()> inEffect;
  } cases[] = {
      {"Sound", "gameSceneSound", "sound", [] { return Sounds().IsSoundOn(); }},
      {"Music", "gameSceneMusic", "music", [] { return Sounds().IsMusicOn(); }},
      {"Notifications", "gameNotifications", "noti",
       [] { return PlayerDataManager::Instance().SetGetNotification(-1) == 1; }},
  };
  OpenSettings();
  for (const auto& c : cases) {
    events.clear();
    const std::string path = std::string("SettingsPopup/") + c.button;
    Tap(path);
    RunFor(0.5f);
    // A toggle that starts on stores 0 at the first tap and 1 at the second, and its "Off" node is
    // shown only in between.
    EXPECT_EQ(Prefs().GetInt(c.key), 0) << c.setting;
    EXPECT_FALSE(c.inEffect()) << c.setting;
    EXPECT_NE(Shown(path + "/Off"), nullptr) << c.setting << " shows off";
    Tap(path);
    RunFor(0.5f);
    EXPECT_EQ(Prefs().GetInt(c.key), 1) << c.setting;
    EXPECT_TRUE(c.inEffect()) << c.setting;
    EXPECT_EQ(Shown(path + "/Off"), nullptr) << c.setting << " shows on";
    EXPECT_THAT(events, testing::ElementsAre(fmt::format("mm_settings_{}_to_off", c.setting),
                                             fmt::format("mm_settings_{}_to_on", c.setting)));
  }
}

TEST_F(MenuSettings, TheTogglesShowWhatWasStoredOnTheNextVisit) {
  // Stored before the menu loads. Only the music is turned off, so the sound button shows that the
  // toggles do not share a value.
  Prefs().SetInt("gameSceneMusic", 0);
  OpenSettings();
  EXPECT_NE(Shown("SettingsPopup/Music/Off"), nullptr);
  EXPECT_EQ(Shown("SettingsPopup/Sound/Off"), nullptr);
  EXPECT_FALSE(Sounds().IsMusicOn());
}

// The login is asked first: offline the word is the same with or without a linked account, and
// only a player who is logged in gets a word that depends on the link.
TEST_F(MenuSettings, TheAccountWordFollowsTheLoginAndThenTheLink) {
  const struct {
    bool loggedIn, linked;
    const char* key;
  } cases[] = {
      {false, false, "Connect_NoWifi"},
      {false, true, "Connect_NoWifi"},
      {true, false, "Connect_NoConnectA"},
      {true, true, "Connect_OnlyFace"},
  };
  OpenSettings();
  // The install refers to this object, so it is declared first and outlives it. Changing
  // `loggedIn` later takes effect without installing again.
  Login login;
  const BackendLinkInstall install{login};
  for (const auto& c : cases) {
    login.loggedIn = c.loggedIn;
    PlayerDataManager::Instance().isFBLinked = c.linked;
    // Asked for directly, which spares closing and opening the settings for each case.
    Popup().UpdateConnectDesc();
    EXPECT_EQ(Popup().connectDesc->PlainText(), Localized(c.key))
        << (c.loggedIn ? "logged in" : "offline") << (c.linked ? ", linked" : "");
  }
}

TEST_F(MenuSettings, TheAccountLinksAreGreyOfflineAndTakeTheirColoursOnceTheServerAnswers) {
  const auto colour = [](const char* button) {
    return Shown(std::string("SettingsPopup/") + button)->Require<MvButtonSetup>().buttonColor;
  };
  OpenSettings();
  EXPECT_EQ(colour("SocialConnect"), ButtonColor::Grey);
  EXPECT_EQ(colour("GameServicesConnect"), ButtonColor::Grey);
  EXPECT_FALSE(Popup().gameServicesConnect->interactable);
  // The colours are set as the settings open, so they are closed before the login and opened again
  // after it.
  Tap("SettingsPopup/CloseButton");
  RunFor(1.5f);

  Login login;
  login.loggedIn = true;
  const BackendLinkInstall install{login};
  Tap("SettingsButton");
  RunFor(1);
  EXPECT_EQ(colour("SocialConnect"), ButtonColor::Blue);
  EXPECT_EQ(colour("GameServicesConnect"), ButtonColor::Green);
  EXPECT_TRUE(Popup().gameServicesConnect->interactable);
}

// The link sets both game-services flags and the unlink clears only the Android one, which the
// button therefore reads on every platform: a restart after a link shows it connected, and after
// an unlink ready to connect.
TEST_F(MenuSettings, TheGameServicesButtonShowsTheAndroidLinkOnEveryPlatform) {
  Login login;
  login.loggedIn = true;
  const BackendLinkInstall install{login};
  // The second row is the state after an unlink, with only gcLinked left, and must read as ready
  // to connect. The third has only gpLinked and must read as connected, which shows that gcLinked
  // does not decide.
  const struct {
    bool gpLinked, gcLinked;
    ButtonColor color;
    const char* key;
  } cases[] = {
      {true, true, ButtonColor::Turquoise, "Button_Connected"},
      {false, true, ButtonColor::Green, "life_Popup_FB_Connect"},
      {true, false, ButtonColor::Turquoise, "Button_Connected"},
  };
  OpenSettings();
  for (const auto& c : cases) {
    PlayerDataManager::Instance().isGpLinked = c.gpLinked;
    PlayerDataManager::Instance().isGcLinked = c.gcLinked;
    // The settings are open at the start of each round, from OpenSettings() or from the round
    // before. Opening them again makes the button read the new flags.
    Tap("SettingsPopup/CloseButton");
    RunFor(1.5f);
    Tap("SettingsButton");
    RunFor(1);
    const Node& button = *Shown("SettingsPopup/GameServicesConnect");
    EXPECT_EQ(button.Require<MvButtonSetup>().buttonColor, c.color) << c.gpLinked << c.gcLinked;
    EXPECT_EQ(button.GetInChildren<Text>()->PlainText(), Localized(c.key))
        << c.gpLinked << c.gcLinked;
  }
}

// The player reached the server after the settings first opened: the word on how the progress is
// kept agrees with the account links, which then take their colours.
TEST_F(MenuSettings, TheAccountWordTellsOfALoginMadeSinceTheyLastOpened) {
  OpenSettings();
  // Checked offline first, so that the later word is known to be a change.
  EXPECT_EQ(Popup().connectDesc->PlainText(), Localized("Connect_NoWifi"));
  Tap("SettingsPopup/CloseButton");
  RunFor(1.5f);

  Login login;
  login.loggedIn = true;
  const BackendLinkInstall install{login};
  Tap("SettingsButton");
  RunFor(1);
  EXPECT_EQ(Popup().connectDesc->PlainText(), Localized("Connect_NoConnectA"));
}

TEST_F(MenuSettings, TheCommunityTabMirrorsTheFrameAndTheSettingsTabTurnsItBack) {
  OpenSettings();
  Tap("SettingsPopup/Main_Menu_Settings_CommTabTab");
  RunFor(0.5f);
  EXPECT_FALSE(Popup().IsSettingsTabShown());
  EXPECT_NE(Shown("SettingsPopup/Website"), nullptr);
  // A negative x scale is what mirrors the frame.
  EXPECT_LT(Popup().bgContainer->LocalScale().x, 0);
  Tap("SettingsPopup/settings_SignTab");
  RunFor(0.5f);
  EXPECT_TRUE(Popup().IsSettingsTabShown());
  EXPECT_GT(Popup().bgContainer->LocalScale().x, 0);
  // Only going to the community tab is reported; the way back adds no event.
  EXPECT_THAT(events, testing::ElementsAre("mm_settings_community_tab"));
}

TEST_F(MenuSettings, EachCommunityButtonOpensItsPageAndSaysWhichOrANoticeWithoutOne) {
  const struct {
    const char* button;
    // A pointer to the setting's member, so one loop can both fill in the addresses and go through
    // the buttons.
    std::string mv::Settings::*address;
    const char* event;
  } cases[] = {
      {"SocialPage", &mv::Settings::socialPageUrl, "mm_settings_comm_facebook"},
      {"PhotoPage", &mv::Settings::photoPageUrl, "mm_settings_comm_instagram"},
      {"VideoChannel", &mv::Settings::videoChannelUrl, "mm_settings_comm_youtube"},
      {"MessagePage", &mv::Settings::messagePageUrl, "mm_settings_comm_twitter"},
      {"Website", &mv::Settings::websiteUrl, "mm_settings_comm_website"},
  };
  for (const auto& c : cases) {
    // Every address ends in its button's name, so a button that opened another's page would be
    // noticed.
    platform.settings.*c.address = fmt::format("https://pages.example/{}", c.button);
  }
  OpenSettings();
  Tap("SettingsPopup/Main_Menu_Settings_CommTabTab");
  RunFor(0.5f);
  for (const auto& c : cases) {
    events.clear();
    OpenedLinks().clear();
    Tap(std::string("SettingsPopup/") + c.button);
    RunFor(0.5f);
    EXPECT_THAT(OpenedLinks(),
                testing::ElementsAre(fmt::format("https://pages.example/{}", c.button)));
    EXPECT_THAT(events, testing::ElementsAre(c.event));
  }
  // Emptied while the settings are open: the address is looked up at the tap, and without one the
  // notice comes up instead of a link.
  platform.settings.websiteUrl.clear();
  OpenedLinks().clear();
  Tap("SettingsPopup/Website");
  RunFor(0.5f);
  EXPECT_THAT(OpenedLinks(), testing::IsEmpty());
  EXPECT_NE(Shown("ShopNoConnectionPopup"), nullptr);
  errors.Take();
}

TEST_F(MenuSettings, RateUsMarksThePlayerAndOpensTheStorePage) {
  platform.settings.storeUrl = "https://store.example/mistvale";
  OpenSettings();
  Tap("SettingsPopup/RateUs");
  RunFor(0.5f);
  // The player counts as having rated from the tap on; nothing here waits for an answer from the
  // store.
  EXPECT_EQ(PlayerDataManager::Instance().GetDidPlayerRate(), 1);
  EXPECT_THAT(OpenedLinks(), testing::ElementsAre("https://store.example/mistvale"));
  EXPECT_THAT(events, testing::ElementsAre("mm_settings_rate_us"));
}

// Each closes by its cross and by the back key, and leaves the settings open over a dark backdrop.
TEST_F(MenuSettings, APopupOverThemClosesBackToThemWithTheBackdropStillDarkUnderThem) {
  const struct {
    const char* button;
    const char* popup;
    const char* name;
  } cases[] = {
      {"HelpSupport", "SupportPopup", "help_and_support"},
      {"About", "AboutPopup", "info"},
      {"Language", "LanguagePopup", "lang"},
  };
  OpenSettings();
  for (const auto& c : cases) {
    // Three popups, each closed in two ways, make six rounds, and every round starts from the
    // settings the last one returned to.
    for (const bool byBackKey : {false, true}) {
      events.clear();
      Tap(std::string("SettingsPopup/") + c.button);
      RunFor(1);
      ASSERT_NE(Shown(c.popup), nullptr) << c.popup;
      // There is one backdrop for all popups. It moves up under the new popup and, after the
      // closing, must be back under the settings and not fade away.
      EXPECT_TRUE(BackdropDarkUnder(c.popup)) << c.popup;
      if (byBackKey) {
        PressBack();
      } else {
        Tap(std::string(c.popup) + "/CloseButton");
      }
      RunFor(1);
      EXPECT_EQ(Shown(c.popup), nullptr) << c.popup;
      EXPECT_TRUE(BackdropDarkUnder("SettingsPopup")) << c.popup;
      EXPECT_FALSE(Host().AreClicksBlocked()) << c.popup << ": the settings take taps at once";
      EXPECT_THAT(events, testing::ElementsAre(fmt::format("mm_settings_{}_opened", c.name),
                                               fmt::format("mm_settings_{}_closed", c.name)))
          << c.popup << (byBackKey ? " by the back key" : "");
    }
  }
  // Once the settings close too, no popup is left and the backdrop goes.
  Tap("SettingsPopup/CloseButton");
  RunFor(1.5f);
  EXPECT_EQ(Host().Backdrop(), nullptr);
}

TEST_F(MenuSettings, TheSocialButtonIsGreyGreenOrBlueByTheLoginTheNetworkAndTheLink) {
  // Checked in the order of the rows: offline is grey even when linked, an Android level of 23 is
  // grey even when logged in, and only then does the link choose between green and blue.
  const struct Case {
    bool loggedIn;
    int androidApiLevel;  // below 24 the network is not offered
    bool linked;
    ButtonColor colour;
    const char* label;
  } cases[] = {
      {false, 30, true, ButtonColor::Grey, "life_Popup_FB_Connect"},
      {true, 23, false, ButtonColor::Grey, "life_Popup_FB_Connect"},
      {true, 30, true, ButtonColor::Green, "Button_Connected"},
      {true, 30, false, ButtonColor::Blue, "life_Popup_FB_Connect"},
  };
  OpenSettings();
  // OpenSettings() leaves them open, while each round below opens them itself to read the new
  // state.
  Tap("SettingsPopup/CloseButton");
  RunFor(1.5f);
  for (const Case& c : cases) {
    Login login;
    login.loggedIn = c.loggedIn;
    const BackendLinkInstall install{login};
    // Assigns a whole new device, so fields not named here fall back to their defaults.
    ThePlatform().device = {.system = OperatingSystem::Android,
                            .androidApiLevel = c.androidApiLevel};
    PlayerDataManager::Instance().isFBLinked = c.linked;
    Tap("SettingsButton");
    RunFor(1);
    const Node* button = Shown("SettingsPopup/SocialConnect");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Require<MvButtonSetup>().buttonColor, c.colour) << c.loggedIn << c.linked;
    EXPECT_EQ(button->GetInChildren<Text>()->PlainText(), Localized(c.label))
        << c.loggedIn << c.linked;
    // Closed while this round's login is still installed, since both end with the round.
    Tap("SettingsPopup/CloseButton");
    RunFor(1.5f);
  }
}

TEST_F(MenuSettings, TheConnectionErrorClosesToTheSettingsOrToTheBareMenu) {
  // The first round goes through the settings' button, the second asks for the popup directly on
  // the bare menu. Both must show the same text after the same wait.
  for (const bool overSettings : {true, false}) {
    // Offline, the settings' social link says why it cannot link.
    MainMenuSceneController& menu = overSettings ? OpenSettings() : Enter();
    if (overSettings) {
      Tap("SettingsPopup/SocialConnect");
      // Lets the button's press play first, as the popup's half second begins after it.
      Tick(6);  // the press
    } else {
      menu.mmpcRef->ShowNoWifiPopup(false);
    }
    // At 0.45 seconds the popup must still be missing; another 0.6 make 1.05 and it must be there.
    RunFor(0.45f);
    EXPECT_EQ(Shown("ConnectionErrorPopup"), nullptr) << "it waits half a second";
    RunFor(0.6f);
    ASSERT_NE(Shown("ConnectionErrorPopup"), nullptr);
    EXPECT_EQ(Shown("ConnectionErrorPopup/Description")->Require<Text>().PlainText(),
              Localized("InternetConnectionNeededToWatchAds"));
    Tap("ConnectionErrorPopup/Ok");
    RunFor(0.3f);
    // During the closing the clicks stay blocked, so a quick second tap does not reach what lies
    // beneath.
    EXPECT_TRUE(Host().AreClicksBlocked());
    RunFor(1);
    EXPECT_EQ(Shown("ConnectionErrorPopup"), nullptr);
    if (overSettings) {
      EXPECT_TRUE(BackdropDarkUnder("SettingsPopup"));
    } else {
      EXPECT_EQ(Host().Backdrop(), nullptr);
    }
    // Leaves the menu, so that the second round starts from one freshly loaded, with no settings
    // open.
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(0.5f);
  }
}

// However its language breaks the words, the last line carries a fair share of them.
TEST_F(MenuSettings, TheConnectionErrorLeavesNoWordAloneOnItsLastLine) {
  MainMenuSceneController& menu = Enter();
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    // Shown anew for each language, and hidden at the end of the round, so that the text is laid
    // out in the language just set.
    menu.mmpcRef->ShowNoWifiPopup(false);
    RunFor(1.2f);
    ASSERT_NE(Shown("ConnectionErrorPopup"), nullptr) << language.code;
    const TextLayout& layout = Shown("ConnectionErrorPopup/Description")->Require<Text>().Layout();
    // Each span holds the leftmost and rightmost letter of a line. It starts inside out, at the
    // largest and the lowest float, so that the first letter sets both ends.
    std::vector<Vec2> spans(layout.lineCount, Vec2{std::numeric_limits<float>::max(),
                                                   std::numeric_limits<float>::lowest()});
    for (const PlacedLetter& letter : layout.letters) {
      Vec2& span = spans[letter.line];
      span = {std::min(span.x, letter.position.x), std::max(span.y, letter.position.x)};
    }
    const auto width = [](Vec2 span) { return span.y - span.x; };
    float widest = 0;
    for (const Vec2& span : spans) widest = std::max(widest, width(span));
    // With a widest line of 600 units the last one has to pass 270. A text that fits on one line
    // is its own widest and passes.
    EXPECT_GT(width(spans.back()), widest * 0.45f)
        << language.code << ": " << layout.lineCount << " lines";
    menu.mmpcRef->HideNoWifiPopup();
    RunFor(1.2f);
  }
  LocalizationManager::Instance().ChangeLanguage("en");
}

TEST_F(MenuSettings, TheAboutPopupTellsTheVersionAndTheIdAndOpensThePolicies) {
  platform.settings.privacyUrl = "https://pages.example/privacy";
  platform.settings.termsUrl = "https://pages.example/terms";
  // Set before the popup opens, so that the popup has an id to show.
  PlayfabProfile::Instance().playfabID = "5EED5EED5EED";
  OpenSettings();
  Tap("SettingsPopup/About");
  RunFor(1);
  EXPECT_EQ(Shown("AboutPopup/Version")->Require<Text>().PlainText(), "v" + platform.appVersion);
  EXPECT_EQ(Shown("AboutPopup/Id")->Require<Text>().PlainText(), "5EED5EED5EED");
  // Forgets the event of opening the popup, leaving those of the two links.
  events.clear();
  Tap("AboutPopup/Privacy");
  RunFor(0.5f);
  Tap("AboutPopup/Terms");
  RunFor(0.5f);
  EXPECT_THAT(OpenedLinks(),
              testing::ElementsAre("https://pages.example/privacy", "https://pages.example/terms"));
  EXPECT_THAT(events, testing::ElementsAre("mm_settings_info_PP", "mm_settings_info_TOF"));
}

// The id is read out to the help desk, so its well stands clear of the buttons below it.
TEST_F(MenuSettings, TheAboutPopupsIdStandsClearOfThePolicyButtons) {
  OpenSettings();
  Tap("SettingsPopup/About");
  RunFor(1);
  const Rect well = ScreenRect(*Shown("AboutPopup/IdWell"));
  const Rect privacy = ScreenRect(*Shown("AboutPopup/Privacy"));
  // Screen rows, whichever way they run.
  const auto rows = [](const Rect& r) {
    // Sorted by size, because the screen's y may grow up or down. The first value is then the
    // smaller one in both rectangles.
    return std::pair{std::min(r.min.y, r.max.y), std::max(r.min.y, r.max.y)};
  };
  const auto [wellTop, wellBottom] = rows(well);
  const auto [privacyTop, privacyBottom] = rows(privacy);
  // The later start less the earlier end is the gap: rows 100 to 140 and 150 to 200 give 150 - 140
  // = 10. Overlapping rows, say 100 to 160 and 150 to 200, give -10 and fail.
  EXPECT_GT(std::max(wellTop, privacyTop) - std::min(wellBottom, privacyBottom), 0.f)
      << "a gap between the well and the privacy button";
}

/// How far below its full size a label may shrink before it reads as squeezed beside its
/// neighbours.
constexpr float kLeastLabelShare = 0.7f;

/// The labels under `root` that shrink to fit, each with its node's path.
std::vector<const Text*> ShrinkingLabels(Node& root) {
  std::vector<const Text*> labels;
  for (const Text* text : root.GetAllInChildren<Text>()) {
    // Labels that wrap onto more lines, keep a fixed size, are hidden or are empty have no
    // shrinking to judge.
    if (text->GetNode().IsActiveInHierarchy() && text->format->autoSize &&
        !text->format->wordWrap && !text->PlainText().empty()) {
      labels.push_back(text);
    }
  }
  return labels;
}

/// What the player reads on `button` and over it, in the column of the well that it stands in.
std::string ReadInColumnOf(Node& well, Node& button) {
  const Rect column = ScreenRect(button);
  std::string read;
  for (Text* text : well.GetAllInChildren<Text>()) {
    const Rect place = ScreenRect(text->GetNode());
    // A text belongs to the column if its middle lies within the button's width, so a caption
    // above the button counts even if it is wider than the button.
    const float middle = (place.min.x + place.max.x) / 2;
    if (text->GetNode().IsActiveInHierarchy() && middle > std::min(column.min.x, column.max.x) &&
        middle < std::max(column.min.x, column.max.x)) {
      // The bar keeps the texts apart, so that different pieces cannot join into the same string.
      read += text->PlainText() + "|";
    }
  }
  return read;
}

// The tabs' titles and the buttons' labels of the settings, of their help and support and of
// their about popup are read at (nearly) their full size in every language, and the two account
// buttons say which network each links.
TEST_F(MenuSettings, EveryTitleAndButtonLabelKeepsItsSizeInEveryLanguage) {
  OpenSettings();
  // The settings come first, with no button to tap, as they are already open. The other two are
  // opened from them.
  const struct {
    const char* button;
    const char* popup;
  } popups[] = {{nullptr, "SettingsPopup"},
                {"SettingsPopup/HelpSupport", "SupportPopup"},
                {"SettingsPopup/About", "AboutPopup"}};
  for (const Language& language : kLanguages) {
    // Changed with the settings open, so their labels have to follow at once; the short run gives
    // them time to be laid out again.
    LocalizationManager::Instance().ChangeLanguage(language.code);
    RunFor(0.2f);
    for (const auto& p : popups) {
      if (p.button) {
        Tap(p.button);
        RunFor(1);
      }
      ASSERT_NE(Shown(p.popup), nullptr) << p.popup;
      for (const Text* label : ShrinkingLabels(*Shown(p.popup))) {
        // The size in use against the largest allowed: 27 of 36 is 0.75 and passes, 24 of 36 is
        // 0.67 and fails. ShrinkingLabels() returns only labels that have an autoSize, so reading
        // it here is valid.
        const float share = label->Layout().fontSize / label->format->autoSize->max;
        EXPECT_GE(share, kLeastLabelShare)
            << language.code << " " << label->GetNode().Path() << ": " << label->PlainText();
      }
      if (!p.button) {
        Node& well = *Shown("SettingsPopup/Connect");
        // Both buttons may carry the same word, so each is compared together with what stands over
        // it in its column.
        EXPECT_NE(ReadInColumnOf(well, *Shown("Connect/SocialConnect")),
                  ReadInColumnOf(well, *Shown("Connect/GameServicesConnect")))
            << language.code;
      }
      if (p.button) {
        // Back to the settings, where the button for the next popup can be tapped.
        PressBack();
        RunFor(1);
      }
    }
  }
  LocalizationManager::Instance().ChangeLanguage("en");
}

/// The foot of the dark line that rims the cream of the tab in front, in units down from the top
/// of its art; over its gold the letters still read.
constexpr float kFrontTabRimFoot = 40.5f;

/// How high the ink of `label`'s letters reaches, in world units.
float InkTop(const Text& label) {
  // Starts below everything, so a label without any ink counts as lying under the rim.
  float top = -std::numeric_limits<float>::infinity();
  for (const PlacedLetter& letter : label.Layout().letters) {
    // Blanks and letters without a glyph leave no ink and would give a false height.
    if (!letter.glyph || letter.glyph->bounds.Size().x <= 0) continue;
    // The glyph's bounds reach past the ink by kFieldReach, which is taken off before scaling by
    // the letter's size. With bounds up to 0.9, a reach of 0.1, size 40 and a position of 10, the
    // ink ends at 10 + 0.8 x 40 = 42.
    const float ink =
        letter.position.y + (letter.glyph->bounds.max.y - Font::kFieldReach) * letter.size;
    // Taken to world units, because the rim is measured on the tab, which has a local space of its
    // own.
    top = std::max(top, label.GetNode().LocalToWorld({letter.position.x, ink}).y);
  }
  return top;
}

// The title of the tab in front stands on the tab's cream, in every language: letters that rise
// into its dark rim lose their tops there.
TEST_F(MenuSettings, TheFrontTabsTitleStandsUnderTheTabsRimInEveryLanguage) {
  OpenSettings();
  // The community tab comes first, so that each tap really changes tabs: the settings tab is in
  // front when the popup opens, and again at the end of every round.
  const struct {
    const char* tap;
    const char* tab;
  } tabs[] = {{"SettingsPopup/Main_Menu_Settings_CommTabTab/Tap", "Main_Menu_Settings_CommTabTab"},
              {"SettingsPopup/settings_SignTab/Tap", "settings_SignTab"}};
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    RunFor(0.2f);
    for (const auto& t : tabs) {
      Tap(t.tap);
      RunFor(0.2f);
      Node& tab = *Shown(std::string("SettingsPopup/") + t.tab);
      // Local y grows upwards, so the rim's foot lies below the top edge: with the top at 60, it
      // is at 60 - 40.5 = 19.5.
      const float rimBottom =
          tab.LocalToWorld({0, tab.Require<RectTransform>().LocalRect().max.y - kFrontTabRimFoot})
              .y;
      const Text& title = *tab.GetInChildren<Text>();
      EXPECT_LE(InkTop(title), rimBottom) << language.code << " " << title.PlainText();
    }
  }
  LocalizationManager::Instance().ChangeLanguage("en");
}

// The subject and the body of the mail, escaped as a mail program reads them back.
TEST(SupportMail, BlanksArePercentTwentyAndAPlusStaysAPlus) {
  // A blank must not become a plus, and a real plus must be escaped, or the two could be confused.
  // Line breaks become %0A each, and the marks - . _ ~ stay as they are.
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"FEEDBACK / SUGGESTION", "FEEDBACK%20%2F%20SUGGESTION"},
      {"1+1", "1%2B1"},
      {"ID: a\n\nb", "ID%3A%20a%0A%0Ab"},
      {"ok-._~", "ok-._~"},
  };
  for (const auto& c : cases) EXPECT_EQ(MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(MenuSettings, TheSupportMailCarriesThePlayersIdAndTheDeviceThatTheLoginNames) {
  const struct {
    const char* storedId;
    const char* idLine;
  } cases[] = {
      {"0123456789ABCDEF", "0123456789ABCDEF"},
      {nullptr, "id_yok"},
  };
  // The address and the device are set before the mail is asked for, and the expected body below
  // repeats the model and system word for word.
  platform.settings.supportMail = "help@mistvale.example";
  platform.device.model = "Pocket 7";
  platform.device.operatingSystem = "Tiny OS 3";
  OpenSettings();
  Tap("SettingsPopup/HelpSupport");
  RunFor(1);
  for (const auto& c : cases) {
    // The popup stays open through both rounds, so the second tap must write a new mail with the
    // id as it is by then.
    OpenedLinks().clear();
    if (c.storedId) {
      Prefs().SetString("playfab_user_id", c.storedId);
    } else {
      Prefs().DeleteKey("playfab_user_id");
    }
    Tap("SupportPopup/SendTicket");
    RunFor(0.5f);
    // Written out plainly and escaped only in the check, with the same function that the test
    // above covers on its own. The subject stands there already escaped.
    const std::string body = fmt::format(
        "Please enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nID: "
        "{}\n\nModel: Pocket 7\n\nOS: Tiny OS 3\n\n________",
        c.idLine);
    EXPECT_THAT(OpenedLinks(),
                testing::ElementsAre("mailto:help@mistvale.example?subject=FEEDBACK%20%2F%20"
                                     "SUGGESTION&body=" +
                                     MyEscapeURL(body)))
        << c.idLine;
  }
}

TEST_F(MenuSettings, AMailAddressThatIsMissingOrWouldBreakTheLinkWritesNoMail) {
  // The three cases are no address at all, one whose question mark would begin the link's query
  // before the subject does, and one without an at sign. An empty link means that no mail is
  // written.
  for (const char* address : {"", "help@x.example?cc=all@x.example", "no-at-sign"}) {
    platform.settings.supportMail = address;
    EXPECT_EQ(SupportMailLink(), "") << address;
  }
  errors.Take();
}

TEST_F(MenuSettings, TheHelpDesksPartsOpenTheDesksPageAtThem) {
  platform.settings.supportUrl = "https://help.example/desk";
  // The desk's address is set before the settings open, and both buttons lead to it with a
  // different section.
  OpenSettings();
  Tap("SettingsPopup/HelpSupport");
  RunFor(1);
  Tap("SupportPopup/Articles");
  RunFor(0.5f);
  Tap("SupportPopup/MyTickets");
  RunFor(0.5f);
  // Asserted and not just expected, because the two links are read by index next.
  ASSERT_EQ(OpenedLinks().size(), 2u);
  // Only the beginning is compared, up to the # sign; what follows it is left open.
  EXPECT_THAT(OpenedLinks()[0],
              testing::StartsWith("https://help.example/desk?lang=en&section=articles#"));
  EXPECT_THAT(OpenedLinks()[1],
              testing::StartsWith("https://help.example/desk?lang=en&section=tickets#"));
}

}  // namespace
}  // namespace mv
