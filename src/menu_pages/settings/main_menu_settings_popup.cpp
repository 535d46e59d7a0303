/*
 * Builds the settings popup with its two tabs and answers their taps. `Build` makes the
 * background, the titles and one container per tab, and leaves the contents to a helper for each
 * section; the refs they make are kept in the popup, those of the toggles in the scene controller.
 * From then on a tab change only switches the active container, recolours the titles and mirrors
 * the background. Each enabling refreshes the name, the game services button and the connect text,
 * since login and links can change while the popup is closed.
 */
#include "menu_pages/settings/main_menu_settings_popup.h"

#include <array>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/social/facebook_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "foundation/backend_link.h"
#include "foundation/game_pages.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/hud_toggle_button.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/profile/main_menu_edit_profile_popup.h"
#include "menu_pages/settings/gc_gp_connect_button.h"
#include "menu_pages/settings/main_menu_settings_facebook_connect.h"
#include "menu_pages/settings/main_menu_settings_store_connect.h"
#include "menu_pages/settings/support_mail.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/popups/outside_pages.h"
#include "shell/popups/rate_us_popups.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{960, 1320};
// Places are measured from the frame's centre, so its top edge is at 1320 / 2 = 660.
constexpr float kFrameTop = kFrameSize.y / 2;

// The two tabs stand on the frame's top edge, the front one joined to the page.
constexpr Vec2 kTabSize{440, 200};
// At 230 to either side and 440 wide, the tabs run from 10 to 450, which leaves 20 between them
// and keeps them inside the frame's half width of 480. Both must keep the same distance from the
// centre, or the mirrored background would not meet the titles.
constexpr float kTabX = 230;
// The tab's centre is at 700 and its height 200, so it reaches from 600 to 800 and its lowest 60
// units overlap the frame.
constexpr float kTabY = kFrameTop + 40;
constexpr Place kSettingsTab{Anchor::Center, {-kTabX, kTabY}, kTabSize};
constexpr Place kCommunityTab{Anchor::Center, {kTabX, kTabY}, kTabSize};
// Low enough that the tall letters of some scripts clear the dark rim of the tab in front.
constexpr Place kTabTitle{Anchor::Center, {0, 26}, {320, 90}};
constexpr float kTabTitleSize = 60;
constexpr Color kActiveTitle = Color::Bytes(152, 35, 10);
constexpr Color kInactiveTitle = Color::Bytes(255, 228, 198);
/// The community tab looks at the frame from behind, so that its own tab comes to the front.
constexpr Vec2 kMirrored{-1, 1};

// The settings tab, from the top down.
constexpr Place kProfileWell{Anchor::Center, {0, 490}, {840, 210}};
constexpr Place kAvatar{Anchor::Left, {120, 0}, {180, 180}};
constexpr Place kProfileName{Anchor::Left, {230, 0}, {420, 100}, {0, 0.5f}};
constexpr Place kEditProfile{Anchor::Right, {-90, 0}, {140, 140}};
constexpr float kToggleY = 300;
constexpr float kToggleSpacing = 250;
constexpr Vec2 kToggleSize{160, 160};
constexpr Place kConnectWell{Anchor::Center, {0, -10}, {880, 380}};
constexpr Place kConnectDesc{Anchor::Top, {0, -22}, {780, 130}, {0.5f, 1}};
constexpr float kConnectDescSize = 44;
// Each account button stands under the name of the network it links, as both say "Connect".
constexpr Vec2 kLinkSize{420, 130};
// Half of 420 is 210, so buttons at 215 to either side leave 10 between them.
constexpr float kLinkX = 215;
constexpr Place kSocialLink{Anchor::Bottom, {-kLinkX, 85}, kLinkSize};
constexpr Place kServicesLink{Anchor::Bottom, {kLinkX, 85}, kLinkSize};
constexpr Vec2 kNetworkSize{400, 54};
// The name reaches from 155 to 209 above the well's bottom, just over its button, which ends at
// 150, and under the description, which ends 228 above the bottom.
constexpr Place kSocialNetwork{Anchor::Bottom, {-kLinkX, 182}, kNetworkSize};
constexpr Place kServicesNetwork{Anchor::Bottom, {kLinkX, 182}, kNetworkSize};
constexpr float kNetworkTextSize = 40;
constexpr Vec2 kChoiceSize{400, 140};
constexpr float kChoiceX = 210;
constexpr float kChoiceTopY = -300;
// Rows 140 high at a spacing of 175 leave 35 between them.
constexpr float kChoiceSpacing = 175;

// The community tab.
constexpr Place kCommunityDesc{Anchor::Center, {0, 510}, {800, 150}};
constexpr float kCommunityDescSize = 50;
constexpr Vec2 kCommunityButtonSize{660, 150};
// The five buttons stand at 330, 145, -40, -225 and -410. The first reaches up to 405, under the
// description's lower edge at 435, and the last down to -485.
constexpr float kCommunityTopY = 330;
constexpr float kCommunitySpacing = 185;

// One button of the community tab: its node's name, the key of its caption, the page it opens, the
// event its tap reports and its looks.
struct CommunityLink {
  const char* node;
  const char* key;
  GamePage page;
  const char* event;
  ButtonColor color;
  const char* icon;
};
// The order is shared with `CommunityIndex` and with the click list in `BuildCommunity`. A row
// that is moved or added here has to be moved or added in both, or a button would open and report
// another one's page.
constexpr std::array kCommunityLinks{
    CommunityLink{"SocialPage", "Main_Menu_Settings_Comm_Face", GamePage::SocialPage,
                  "mm_settings_comm_facebook", ButtonColor::Blue, "settings/friends"},
    CommunityLink{"PhotoPage", "Main_Menu_Settings_Comm_Insta", GamePage::PhotoPage,
                  "mm_settings_comm_instagram", ButtonColor::Purple, "settings/camera"},
    CommunityLink{"VideoChannel", "Main_Menu_Settings_Comm_Youtube", GamePage::VideoChannel,
                  "mm_settings_comm_youtube", ButtonColor::Red, "settings/video"},
    CommunityLink{"MessagePage", "Main_Menu_Settings_Comm_Twit", GamePage::MessagePage,
                  "mm_settings_comm_twitter", ButtonColor::Turquoise, "settings/messages"},
    CommunityLink{"Website", "Main_Menu_Settings_Comm_WebSite", GamePage::Website,
                  "mm_settings_comm_website", ButtonColor::Green, "popups/globe"},
};
enum CommunityIndex { kSocial, kPhotos, kVideos, kMessages, kWebsite };

struct Choice {
  const char* node;
  const char* key;
  ButtonColor color;
  const char* icon;
};

// Fills a grid of two columns row by row: even indices go left and odd ones right, and the integer
// division gives the row. Index 0 lands at (-210, -300) and index 3 at (210, -475).
Place ChoicePlace(int index) {
  return {Anchor::Center,
          {index % 2 == 0 ? -kChoiceX : kChoiceX, kChoiceTopY - kChoiceSpacing * (index / 2)},
          kChoiceSize};
}

void ReportSettings(std::string_view name) {
  BrontelEventManager::Instance().SettingsClickEvent(name);
}

// Returns the label, not the tab. `Build` reaches the tab's rect again as the label's parent, so
// the label has to stay its direct child.
Text& AddTabTitle(Node& parent, const Place& place, std::string_view key) {
  RectTransform& tab = AddRect(parent, std::string(key) + "Tab", place);
  return AddLocalizedLabel(tab, "Title", key, kTabTitle, kTabTitleSize, {});
}

void BuildProfile(Node& tab, MainMenuSettingsPopup& popup, MainMenuPopupController& controller) {
  Image& well = AddPanel(tab, "Profile", "ui/well_cream", kProfileWell);
  // The edit-profile popup puts the saved avatar here as the settings start.
  Image& avatar = AddImage(well, "ProfileAvatar", "settings/avatar_frame", kAvatar);
  AddImage(avatar, "Avatar", "settings/avatar_cat", Place::Stretch(18));
  // The frame's node is kept, not the picture inside it; `OnStart` passes it to the edit-profile
  // popup.
  popup.profileAvatar = avatar.GetNode();
  Text& name = AddLabel(well, "ProfileName", {}, kProfileName, 64, TextStyles::kCounter);
  name.format.Edit().alignment = TextAlignment::Left;
  // A name is the player's own typing.
  name.format.Edit().richText = false;
  popup.profileName = name;
  // May be empty, in which case `OnStart` skips the hand-over.
  popup.mmeppRef = controller.EditProfilePopup();
  const Ref<MainMenuPopupController> owner = controller;
  AddRoundButton(well, "EditProfile", ButtonColor::Purple, "settings/pencil", kEditProfile)
      .onClick.Add(controller, [owner] { owner->ShowEditProfilePopup(); });
}

// The scene controller keeps the three buttons and answers their taps, so building the popup anew
// points it at the new ones.
void BuildToggles(Node& tab, MainMenuPopupController& controller) {
  MainMenuSceneController& scene = *controller.mmscRef;
  const Ref<MainMenuSceneController> owner = scene;
  // Columns 0, 1 and 2 stand at -250, 0 and 250, the middle one on the frame's axis.
  const auto place = [](int column) {
    return Place{Anchor::Center, {kToggleSpacing * (column - 1), kToggleY}, kToggleSize};
  };
  scene.soundButton = HudToggleButton::Build(tab, ToggleType::Sound, place(0));
  scene.soundButton->GetNode().Require<Button>().onClick.Add(scene,
                                                             [owner] { owner->ToggleSound(); });
  scene.musicButton = HudToggleButton::Build(tab, ToggleType::Music, place(1));
  scene.musicButton->GetNode().Require<Button>().onClick.Add(scene,
                                                             [owner] { owner->ToggleMusic(); });
  scene.notiButton = HudToggleButton::Build(tab, ToggleType::Notifications, place(2));
  scene.notiButton->GetNode().Require<Button>().onClick.Add(scene,
                                                            [owner] { owner->ToggleNoti(); });
  // Comes last, when all three buttons are in place.
  scene.InitToggles();
}

void BuildAccountLinks(Node& tab, MainMenuSettingsPopup& popup,
                       MainMenuPopupController& controller) {
  Image& well = AddPanel(tab, "Connect", "ui/well_cream", kConnectWell);
  // Made without text; `UpdateConnectDesc` chooses it by login and link.
  popup.connectDesc =
      AddParagraph(well, "ConnectDesc", {}, kConnectDesc, kConnectDescSize, TextStyles::kOnCream);
  AddLocalizedLabel(well, "SocialNetwork", "socialLoginTitle", kSocialNetwork, kNetworkTextSize,
                    TextStyles::kOnCream);
  AddLocalizedLabel(well, "GameServicesNetwork", "gameServicesLoginTitle", kServicesNetwork,
                    kNetworkTextSize, TextStyles::kOnCream);
  // The colour and the caption given here are only the first ones. The component added next
  // changes both with the state of the link.
  popup.socialConnect = AddStyledButton(well, "SocialConnect", ButtonColor::Blue,
                                        "life_Popup_FB_Connect", kSocialLink, {"settings/friends"});
  auto& connect = popup.socialConnect->GetNode().Add<MainMenuSettingsFacebookConnect>();
  // The fields are set after the component has been added, so its methods have to cope with empty
  // refs until then.
  connect.button = popup.socialConnect;
  connect.mmpcRef = controller;
  connect.settingsRef = popup;
  const Ref<MainMenuSettingsFacebookConnect> link = connect;
  popup.socialConnect->onClick.Add(connect, [link] { link->BtnConnectClicked(); });
  popup.gameServicesConnect =
      AddStyledButton(well, "GameServicesConnect", ButtonColor::Green, "life_Popup_FB_Connect",
                      kServicesLink, {std::string(GcGpConnectButton::googleLogo)});
  popup.gameServicesConnect->GetNode().Add<MainMenuSettingsStoreConnect>();
  auto& services = popup.gameServicesConnect->GetNode().Add<GcGpConnectButton>();
  services.button = popup.gameServicesConnect;
  // Without a scene controller the ref stays empty, and `Bind` returns without doing anything.
  if (controller.mmscRef) services.sceneController = controller.mmscRef->GetNode();
  services.canvas = *controller.GetNode().Parent();
  services.host = controller.host;
  // Has to follow the fields above: it reads them once and copies the canvas and the host into the
  // sign-in component.
  services.Bind();
}

void BuildChoices(Node& tab, MainMenuSettingsPopup& popup, MainMenuPopupController& controller) {
  const Ref<MainMenuPopupController> owner = controller;
  const Ref<MainMenuSettingsPopup> settings = popup;
  // Keeps each button's looks beside its action. The position in the list is also the position in
  // the grid: language and help above, rating and about below.
  const struct {
    Choice choice;
    Callback action;
  } choices[] = {
      {{"Language", "language_Button", ButtonColor::Blue, "popups/globe"},
       [owner] { owner->ShowLanguagePopup(); }},
      {{"HelpSupport", "Main_Menu_Settings_Help_Button", ButtonColor::Purple, "settings/help"},
       [owner] { owner->ShowSupportPopup(); }},
      {{"RateUs", "Main_Menu_Settings_RateUs_Button", ButtonColor::Yellow, "settings/star"},
       [settings] { settings->RateUsClicked(); }},
      {{"About", "Main_Menu_Settings_About", ButtonColor::Turquoise, "settings/info"},
       [owner] { owner->ShowAboutPopup(); }},
  };
  for (int i = 0; i < std::ssize(choices); ++i) {
    const Choice& choice = choices[i].choice;
    AddStyledButton(tab, choice.node, choice.color, choice.key, ChoicePlace(i), {choice.icon})
        .onClick.Add(popup, choices[i].action);
  }
}

void BuildCommunity(Node& tab, MainMenuSettingsPopup& popup) {
  AddLocalizedParagraph(tab, "CommunityDesc", "Main_Menu_Settings_Comm_Desc", kCommunityDesc,
                        kCommunityDescSize);
  const Ref<MainMenuSettingsPopup> settings = popup;
  using Click = void (MainMenuSettingsPopup::*)();
  // Entry i answers the button of row i in `kCommunityLinks`. The size comes from that table, so a
  // surplus entry does not compile, but a new row without an entry gets a null pointer, which its
  // tap would call.
  constexpr std::array<Click, kCommunityLinks.size()> kClicks{
      &MainMenuSettingsPopup::CommFacebookClicked, &MainMenuSettingsPopup::CommInstagramClicked,
      &MainMenuSettingsPopup::CommYoutubeClicked, &MainMenuSettingsPopup::CommTwitterClicked,
      &MainMenuSettingsPopup::CommWebsiteClicked};
  for (int i = 0; i < std::ssize(kCommunityLinks); ++i) {
    const CommunityLink& link = kCommunityLinks[i];
    AddStyledButton(
        tab, link.node, link.color, link.key,
        {Anchor::Center, {0, kCommunityTopY - kCommunitySpacing * i}, kCommunityButtonSize},
        {link.icon})
        .onClick.Add(popup, [settings, click = kClicks[i]] { ((*settings).*click)(); });
  }
}

}  // namespace

// Children added later are drawn over earlier ones, so the order of the calls here is also the
// order of the layers: background, titles, then the contents of the tabs.
MainMenuSettingsPopup& MainMenuSettingsPopup::Build(Node& layer,
                                                    MainMenuPopupController& controller) {
  Node& root = AddRect(layer, "SettingsPopup", {.size = kFrameSize}).GetNode();
  auto& popup = root.Add<MainMenuSettingsPopup>();

  // The frame and the tab pictures have a node of their own, so that mirroring it leaves the
  // titles and the contents as they are.
  Node& bg = AddStretch(root, "Background").GetNode();
  popup.bgContainer = bg;
  // The back tab goes under the frame and the front tab over it, which is what makes the front one
  // look joined to the page.
  AddPanel(bg, "BackTab", "settings/tab_back", kCommunityTab);
  AddPanel(bg, "Frame", "ui/popup_frame", Place::Stretch());
  AddPanel(bg, "FrontTab", "settings/tab_front", kSettingsTab);

  popup.textSettingsTitle = AddTabTitle(root, kSettingsTab, "settings_Sign");
  popup.textCommunityTitle = AddTabTitle(root, kCommunityTab, "Main_Menu_Settings_CommTab");
  const Ref<MainMenuSettingsPopup> self = popup;
  // The tap area is put under the tab's rect, not under the title, so that it is not limited to
  // the 320 by 90 of the text.
  AddBlocker(popup.textSettingsTitle->GetNode().Parent()->Require<RectTransform>(), "Tap")
      .GetNode()
      .Add<Button>()
      .onClick.Add(popup, [self] { self->BtnSettingsClicker(); });
  AddBlocker(popup.textCommunityTitle->GetNode().Parent()->Require<RectTransform>(), "Tap")
      .GetNode()
      .Add<Button>()
      .onClick.Add(popup, [self] { self->BtcCommunityClicked(); });

  Node& settings = AddStretch(root, "SettingsContainer").GetNode();
  popup.settingsContainer = settings;
  BuildProfile(settings, popup, controller);
  // Before the toggles, whose labels float down over it.
  BuildAccountLinks(settings, popup, controller);
  BuildToggles(settings, controller);
  BuildChoices(settings, popup, controller);

  Node& community = AddStretch(root, "CommunityContainer").GetNode();
  popup.communityContainer = community;
  BuildCommunity(community, popup);

  const Ref<MainMenuPopupController> owner = controller;
  AddCloseButton(root, {Anchor::TopRight, {-36, -40}, {132, 132}}).onClick.Add(popup, [owner] {
    owner->HideSettingsPopup();
  });

  // It opens on the settings tab, without the tab's click.
  popup.textSettingsTitle->color = kActiveTitle;
  popup.textCommunityTitle->color = kInactiveTitle;
  // One container is active at a time, and `IsSettingsTabShown` relies on it.
  community.SetActive(false);
  return popup;
}

void MainMenuSettingsPopup::OnStart() {
  // The edit-profile popup gets this popup's avatar and name label, so that it can bring them up
  // to date itself.
  if (mmeppRef) {
    mmeppRef->SetSettings(profileAvatar.Get());
    mmeppRef->settingsPopupName = profileName;
  }
  ConnectDesc();
}

void MainMenuSettingsPopup::OnEnable() {
  // It is enabled once before its buttons are built.
  if (!socialConnect || !gameServicesConnect) return;
  const std::string& playerName = PlayerDataManager::Instance().GetProfileName();
  // A player without a name is shown as "Hero"; the stored name stays empty.
  profileName->SetText(playerName.empty() ? "Hero" : playerName);
  // Only the game services button needs this call, as the social one refreshes itself in its own
  // `OnEnable`.
  gameServicesConnect->GetNode().Require<GcGpConnectButton>().SetButton();
  // The login may have come since they last opened, and the word agrees with the links.
  if (connectDesc) UpdateConnectDesc();
}

void MainMenuSettingsPopup::ConnectDesc() { UpdateConnectDesc(); }

// The login is checked first, so without one the text is the same whether or not a link exists.
// Only the Facebook link counts here: an account linked to the game services alone still gets
// "Connect_NoConnectA".
void MainMenuSettingsPopup::UpdateConnectDesc() {
  const char* key = "Connect_NoWifi";
  if (Backend().IsClientLoggedIn()) {
    key = PlayerDataManager::Instance().isFBLinked ? "Connect_OnlyFace" : "Connect_NoConnectA";
  }
  BindText(*connectDesc, key);
}

// Reads the container's own flag, so the answer also holds while the whole popup is hidden.
bool MainMenuSettingsPopup::IsSettingsTabShown() const { return settingsContainer->IsActiveSelf(); }

// Sets each state outright and flips nothing, so a tap on the tab already in front changes nothing
// on the page.
void MainMenuSettingsPopup::BtnSettingsClicker() {
  textSettingsTitle->color = kActiveTitle;
  textCommunityTitle->color = kInactiveTitle;
  settingsContainer->SetActive(true);
  communityContainer->SetActive(false);
  bgContainer->SetLocalScale(Vec2{1, 1});
  Sounds().Play("ButtonClick");
}

void MainMenuSettingsPopup::BtcCommunityClicked() {
  textSettingsTitle->color = kInactiveTitle;
  textCommunityTitle->color = kActiveTitle;
  settingsContainer->SetActive(false);
  communityContainer->SetActive(true);
  // A horizontal scale of -1 moves the front tab's picture from -230 to 230, under the community
  // title, and the back tab's to the left.
  bgContainer->SetLocalScale(kMirrored);
  ReportSettings("mm_settings_community_tab");
}

void MainMenuSettingsPopup::BtnSupportClicked() { SendSupportMail(GetNode()); }

// `index` is a position in `kCommunityLinks`, 0 to 4, and is not checked; the callers pass
// `CommunityIndex` values.
void MainMenuSettingsPopup::OpenCommunityPage(int index) {
  const CommunityLink& link = kCommunityLinks[index];
  // The click is reported first, before the page can take the player out of the game.
  ReportSettings(link.event);
  OpenOutsidePage(link.page, GetNode());
}

void MainMenuSettingsPopup::CommFacebookClicked() { OpenCommunityPage(kSocial); }
void MainMenuSettingsPopup::CommInstagramClicked() { OpenCommunityPage(kPhotos); }
void MainMenuSettingsPopup::CommYoutubeClicked() { OpenCommunityPage(kVideos); }
void MainMenuSettingsPopup::CommTwitterClicked() { OpenCommunityPage(kMessages); }
void MainMenuSettingsPopup::CommWebsiteClicked() { OpenCommunityPage(kWebsite); }

// The `mv::` is needed: inside the class the bare name finds this method, which takes no argument.
void MainMenuSettingsPopup::RateUsClicked() { mv::RateUsClicked(GetNode()); }

void RegisterSettingsPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(MVPopup::PopupType::SettingsPopup,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  // No separate `Init` is needed here, since `Build` gets the controller and wires
                  // the buttons itself.
                  MainMenuSettingsPopup& popup = MainMenuSettingsPopup::Build(layer, *owner);
                  LogInfo("spawned popup : {}", popup.GetNode().name);
                  return popup.GetNode();
                });
}

}  // namespace mv
