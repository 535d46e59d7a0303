/*
 * Fills the player's profile, the friends list and the gift lists by hand, then shows the popups
 * that read them. The popups are registered with their host before anything opens, and the made-up
 * friends are in place before a mode runs. The gift modes rewrite the shared gift lists with ids
 * of those friends and then set up the panel, while the last mode swaps the lives popup for the
 * friends popup. The first mode also runs by itself half a second after the build.
 */
#include "app/friend_gifts_preview_scene.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "backend/playfab_profile.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/social/friends_list.h"
#include "engine/content/content.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "shell/main_menu/friends/friend_gift_panel.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/popups/facebook_friends_popup.h"

namespace mv {
namespace {

constexpr Place kModes{Anchor::Bottom, {0, 40}, {1040, 110}};
constexpr Vec2 kModeSize{240, 100};
constexpr Place kBar{Anchor::Top, {0, -60}, {1080, 140}, {0.5f, 1}};

constexpr const char* kNames[] = {"Mira Vale",    "Ash Thorn",  "Rowan Brook", "Fern Hollow",
                                  "Juniper Moss", "Basil Reed", "Clover Dell", "Wren Ashby",
                                  "Sage Willow",  "Tansy Marsh"};

// Reads a picture from the folder beside the content folder: the first `parent_path` drops the
// "x", the second the content folder's own name. The index wraps at nine, so friend 9 shares
// avatar_0.png with friend 0. A file that cannot be opened gives an empty string, not an error.
std::string AvatarBytes(int index) {
  namespace fs = std::filesystem;
  const fs::path build = fs::path(TheContent().FullPath("x")).parent_path().parent_path();
  std::ifstream file(
      build / "content-storage" / "avatars" / ("avatar_" + std::to_string(index % 9) + ".png"),
      std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// Friends as the friends list would have loaded them, with their pictures.
void SeedFriends() {
  // The three containers must hold the same friends: the map finds one by id, and `friendOrder`
  // keeps the sequence. All are cleared first, so building the scene twice leaves no duplicates.
  // The ids run from FRIEND0 to FRIEND9, and `SetLists` relies on that pattern.
  PlayfabProfile& profile = PlayfabProfile::Instance();
  FacebookFriendsList& list = FacebookFriendsList::Instance();
  profile.fbFriends.clear();
  list._allFriends.clear();
  list.friendOrder.clear();
  for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
    FacebookFriendMV f{.name = kNames[i],
                       .fbID = std::to_string(1000 + i),
                       .photoUrl = {},
                       .playfabID = "FRIEND" + std::to_string(i),
                       .profilePic = AvatarBytes(i)};
    profile.fbFriends.push_back(f);
    list._allFriends.emplace(f.playfabID, f);
    list.friendOrder.push_back(f.playfabID);
  }
  PlayerDataManager::Instance().isFBLinked = true;
}

/// Lends the preview its made-up life count, which the server never hears of, and gives the
/// player's own back with the scene.
class LentLives : public Component {
 public:
  // Call it once per component: a second call would record the lent count as the player's own, and
  // `OnDestroy` would then restore the wrong number.
  void Lend(int lives) {
    own_ = LivesManager::Instance().GetLifeCount();
    LivesManager::Instance().SetLifeCount(lives, /*syncSet=*/true);
  }
  void OnDestroy() override {
    // The manager may already be gone when the scene is torn down, so this asks for it without
    // assuming that it exists.
    if (LivesManager* manager = LivesManager::TryInstance()) {
      manager->SetLifeCount(own_, /*syncSet=*/true);
    }
  }

 private:
  int own_ = 0;
};

// Askers count up from FRIEND0 and senders from FRIEND7, so 7 and 3 use all ten friends with no
// overlap. More than seven askers could overlap the senders, and more than three senders would
// name ids that `SeedFriends` never made.
void SetLists(int askers, int senders) {
  DailyLists& lists = FacebookGiftManager::Instance()._dailyLists;
  lists = {};
  for (int i = 0; i < askers; ++i) lists.giftAskers.push_back("FRIEND" + std::to_string(i));
  for (int i = 0; i < senders; ++i) lists.giftSenders.push_back("FRIEND" + std::to_string(7 + i));
}

}  // namespace

void BuildFriendGiftsPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  Node& safe = AddSafeArea(canvas).GetNode();
  Node& bar = AddRect(safe, "TopBar", kBar).GetNode();
  Node& layer = AddStretch(canvas, "Popups").GetNode();
  PopupHost& host = PopupHost::Of(layer);
  host.SetLayer(layer);
  TopHudLives& lives = TopHudLives::Create(bar, host);
  RegisterLivesPopup(host, [owner = Ref<TopHudLives>(lives)]() -> TopHudLives& { return *owner; });
  RegisterFacebookFriendsPopup(host);
  SeedFriends();
  root.Add<LentLives>().Lend(4);

  const Ref<TopHudLives> counter = lives;
  const Ref<PopupHost> popups = host;
  // The panel as the lives popup shows it once the server has answered.
  const auto open = [counter, popups](int askers, int senders) {
    SetLists(askers, senders);
    if (!counter->IsPopupShown()) counter->ShowLivesPopup(0);
    FriendGiftPanel* panel = counter->popupCont->GetInChildren<FriendGiftPanel>();
    panel->connectedBottomPanel->SetActive(true);
    panel->notConnectedBottomPanel->SetActive(false);
    panel->noInternetBottomPanel->SetActive(false);
    FacebookGiftManager::Instance().SetupLifePanel();
  };
  const std::pair<const char*, std::function<void()>> modes[] = {
      {"Gifts", [open] { open(7, 3); }},
      {"Asking", [open] { open(1, 0); }},
      {"Friends",
       [counter, popups] {
         // The lives popup is put away first, so the two popups do not stand on top of each other.
         if (counter->IsPopupShown()) counter->HideLivesPopup();
         popups->Show(MVPopup::PopupType::FacebookFriendsPopup);
       }},
  };
  Node& row = AddRow(AddSafeArea(canvas), "Modes", kModes, 10).GetNode();
  for (const auto& [name, run] : modes) {
    MVButton& button = AddStyledButton(row, name, ButtonColor::Blue, "", {.size = kModeSize});
    button.GetNode().Find("Label")->Require<Text>().SetText(name);
    button.onClick.Add(lives, run);
  }
  lives.After(0.5f, modes[0].second);
}

}  // namespace mv
