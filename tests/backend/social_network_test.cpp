// The social network of the game server's own, as the game logs in to it and lists the friends
// who play, against a real server.

#include <filesystem>
#include <fstream>
#include <set>

#include "backend/online_game.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/friends_list.h"
#include "backend/social/identity_dialog.h"
#include "backend/social/social_network_sdk.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "server/api/social.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Shared by the logins here, so a player made under a new name can be picked later by id with the
// same password.
constexpr const char* kPassword = "whiskers-at-noon";

// Starts each test signed in to the game's server but not to the social network; the tests log in
// to that themselves, through the identity dialog.
class SocialNetwork : public OnlineGame {
 protected:
  void SetUp() override {
    fs::create_directories(server.Storage() / "avatars");
    // Plain text stands in for the images. Each file holds its own number, so a test can tell from
    // the bytes it received which avatar was served: "picture 4" can only come from avatar_4.png.
    for (int ppId : {0, 4}) {
      std::ofstream(server.Storage() / "avatars" / ("avatar_" + std::to_string(ppId) + ".png"),
                    std::ios::binary)
          << "picture " << ppId;
    }
    // Set before StartUp, because the kept login is written under this folder, in "secrets".
    platform.dataFolder = data.path.string();
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    // A fatal failure in SetUp skips the test's body, so no test runs on without a session.
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
  }

  /// The identity dialog, answered as the player would.
  void AnswerDialogWith(IdentityChoice choice) {
    // The choice is captured by value: the SDK keeps this function and calls it after this method
    // has returned.
    SocialNetworkSdk::Instance().identityDialog = [choice](auto choose) {
      choose(choice, [](std::string_view) {});
    };
  }
  void LogIn(const std::string& name) { SocialLogIn({.newName = name, .password = kPassword}); }
  bool PicturesArrived() {
    // True for an empty list as well, so a caller must also wait for the list itself before this
    // means anything.
    const auto& friends = PlayfabProfile::Instance().fbFriends;
    return std::ranges::all_of(friends, [](const auto& f) { return !f.profilePic.empty(); });
  }

  // Belongs to the fixture and not to the running game, so what was saved here is still there
  // after Restart.
  TempFolder data;
};

TEST_F(SocialNetwork, ALoginReadsTheProfileAndThePictureThenTheFriendsListNamesThoseWhoPlay) {
  // The samples are added before the login, because the login's own profile query fills the
  // manager's list that the last line counts.
  ASSERT_EQ(server.Admin({"add-sample-friends", "2"}), 0);
  // Also before the login, which reads the picture of this avatar; 4 is one of the two that SetUp
  // wrote.
  Prefs().SetInt("editProfileAvatarIndex", 4);
  LogIn("Mira Vale");
  const FacebookManager& manager = FacebookManager::Instance();
  EXPECT_EQ(manager.user_name, "Mira Vale");
  EXPECT_FALSE(manager.user_id.empty());
  EXPECT_EQ(manager.user_sprite, "picture 4") << "the picture is the avatar the player chose";
  EXPECT_TRUE(manager.dataRetrieved);

  LinkSocialLogin();
  FacebookFriendsList& list = FacebookFriendsList::Instance();
  int loads = 0;
  list.friendsLoaded.Add(Scene(), [&] { ++loads; });
  list.PopulateAllFriendsList();
  // Both conditions are needed: before the list arrives there are no friends, and PicturesArrived
  // is then already true.
  TickUntil([&] { return loads == 1 && PicturesArrived(); }, "the friends and their pictures");

  const std::vector<FacebookFriendMV>& friends = PlayfabProfile::Instance().fbFriends;
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0].name, "Sample friend 1");
  EXPECT_EQ(friends[1].name, "Sample friend 2");
  // The profile's list carries whole addresses, with the server in front; the manager's own list
  // keeps only the path, as the paging test below shows.
  EXPECT_EQ(friends[0].photoUrl, server.Url() + "/v1/social/" + friends[0].fbID +
                                     "/picture?type=square&height=128&width=128");
  // A sample friend has avatar 0, the other file that SetUp wrote.
  EXPECT_EQ(friends[0].profilePic, "picture 0");
  EXPECT_TRUE(PlayfabProfile::Instance().isFacebookFriendsLoaded);
  EXPECT_EQ(list.friendOrder.size(), 2u);
  // The map is keyed by the game account's id and the entry holds the social id, so this ties the
  // two ids of one friend together. A missing key throws and fails the test.
  EXPECT_EQ(list._allFriends.at(friends[1].playfabID).fbID, friends[1].fbID);
  EXPECT_EQ(manager.fbFriends.size(), 2u) << "the profile query's friends: the samples";
}

// The profile's friends come a page at a time: the login reads on to the last page.
TEST_F(SocialNetwork, ALoginReadsEveryPageOfTheProfilesFriends) {
  // Six rounds of 100 make the 600 friends expected below.
  for (int i = 0; i < 6; ++i) ASSERT_EQ(server.Admin({"add-sample-friends", "100"}), 0);
  LogIn("Mira Vale");
  const FacebookManager& manager = FacebookManager::Instance();
  TickUntil([&] { return manager.dataRetrieved; }, "every page of friends");
  ASSERT_EQ(manager.fbFriends.size(), 600u);
  // The set drops duplicates: a page read twice could still bring the list to 600 entries, but not
  // the set to 600 ids.
  std::set<std::string> ids(manager.idList.begin(), manager.idList.end());
  EXPECT_EQ(ids.size(), 600u) << "each friend once";
  EXPECT_EQ(manager.nameList.size(), 600u);
  EXPECT_EQ(manager.fbFriends.back().photoUrl,
            "/" + manager.fbFriends.back().fbID + "/picture?type=square&height=128&width=128");
}

TEST_F(SocialNetwork, AFriendsListThatComesAfterTheSceneChangedIsDropped) {
  LogIn("Ash");
  LinkSocialLogin();
  ASSERT_EQ(server.Admin({"add-sample-friends", "1"}), 0);
  // Held from before the request, so the list cannot arrive until the scene that asked for it is
  // gone.
  network->holding = true;
  FacebookFriendsList::Instance().PopulateAllFriendsList();
  // Copied now, since Scene() may name another scene once the next one exists.
  const std::string menu = Scene().name;
  TheWorld().CreateScene("Match3Scene");
  TheWorld().UnloadScene(menu);
  // Gives the unloading time to happen before the reply is let through.
  RunFor(0.1f);
  // Cleared before Release, so that what follows is not held again.
  network->holding = false;
  network->Release();
  Settle();
  EXPECT_TRUE(PlayfabProfile::Instance().fbFriends.empty());
  EXPECT_FALSE(PlayfabProfile::Instance().isFacebookFriendsLoaded);
}

TEST_F(SocialNetwork, TheLoginIsKeptOutsideThePreferencesForTheUserAloneAndReadAtTheNextStart) {
  LogIn("Rowan");
  // Taken while logged in: after the restart and the logout it is still needed to search the
  // preferences and the server's log.
  const std::string token = SocialNetworkSdk::Instance().AccessToken();
  const std::string id = FacebookManager::Instance().user_id;
  const fs::path kept = data.path / "secrets" / std::string(SocialNetworkSdk::kKeptLoginFile);
  ASSERT_TRUE(fs::exists(kept));
  // The mask keeps the nine read, write and execute bits. They must equal owner read and write,
  // 0600, so a bit for the group or for others fails the test.
  EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  for (const auto& [key, value] : Prefs().All()) {
    // Null for a preference that is not a string, such as the numbers; those are skipped.
    const std::string* text = std::get_if<std::string>(&value);
    EXPECT_FALSE(text && text->find(token) != std::string::npos) << key << " holds the token";
  }

  Restart();
  // Set again before Init, which looks for the kept login under this folder.
  platform.dataFolder = data.path.string();
  FacebookManager::Instance().Init();
  // No dialog is answered here: the login can only come from the file.
  TickUntil([] { return FacebookManager::Instance().loginBool; }, "the kept login");
  EXPECT_EQ(FacebookManager::Instance().user_id, id);
  EXPECT_FALSE(FacebookManager::Instance().dataRetrieved) << "set by a login of the player's only";

  FacebookManager::Instance().LogoutClicked();
  EXPECT_FALSE(fs::exists(kept));
  // Lets the logout's own request reach the server first, so that the log searched next covers it
  // too.
  Settle();
  EXPECT_FALSE(server.Log().find(token) != std::string::npos) << "a token reached the log";
}

TEST_F(SocialNetwork, ClosingTheDialogLogsNobodyIn) {
  // loggedIn starts as the opposite of what is expected, so the false below must come from the
  // notification.
  bool heard = false, loggedIn = true;
  NotificationCenter::Instance().AddObserver(Scene(), NotificationType::FacebookLoggedIn,
                                             [&](const Notification& n) {
                                               heard = true;
                                               loggedIn = std::any_cast<bool>(n.data);
                                             });
  // A choice with neither a name nor an id is what closing the dialog gives.
  AnswerDialogWith({});
  FacebookManager::Instance().LogInClicked();
  TickUntil([&] { return heard; }, "the login result");
  EXPECT_FALSE(loggedIn);
  EXPECT_FALSE(FacebookManager::Instance().loginBool);
}

TEST_F(SocialNetwork, OnlyAndroidBeforeApiLevelTwentyFourIsNotOffered) {
  // 23 and 24 are the two sides of the limit. Desktop and iOS have level 0, which is below 24 too,
  // so the level may count only on Android.
  const struct Case {
    OperatingSystem system;
    int apiLevel;
    bool offered;
  } cases[] = {
      {OperatingSystem::Android, 23, false},
      {OperatingSystem::Android, 24, true},
      {OperatingSystem::Desktop, 0, true},
      {OperatingSystem::IOS, 0, true},
  };
  for (const Case& c : cases) {
    platform.device.system = c.system;
    platform.device.androidApiLevel = c.apiLevel;
    EXPECT_EQ(FacebookManager::FbAvailable(), c.offered) << c.apiLevel;
  }

  platform.device = {.system = OperatingSystem::Android, .androidApiLevel = 23};
  bool asked = false;
  SocialNetworkSdk::Instance().identityDialog = [&](auto) { asked = true; };
  FacebookManager::Instance().LogInClicked();
  FacebookManager::Instance().Init();
  // Nothing is expected to happen, so time must pass for a late dialog or a late start of the SDK
  // to show itself.
  RunFor(0.5f);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(SocialNetworkSdk::Instance().IsInitialized());
}

TEST_F(SocialNetwork, TwoLoginsInOneRunListEveryFriendTwiceInTheManagersOwnLists) {
  ASSERT_EQ(server.Admin({"add-sample-friends", "1"}), 0);
  LogIn("Twice");
  // Cleared by hand instead of by a logout, so the manager still holds the lists of the first
  // login when the second one adds to them.
  FacebookManager::Instance().loginBool = false;
  AnswerDialogWith({.pickId = FacebookManager::Instance().user_id, .password = kPassword});
  FacebookManager::Instance().LogInClicked();
  TickUntil([] { return FacebookManager::Instance().loginBool; }, "the second login");
  // One sample friend and two logins: the list must be that friend's id twice, and nothing else.
  EXPECT_EQ(FacebookManager::Instance().idList,
            (std::vector<std::string>(2, FacebookManager::Instance().idList.at(0))));
  EXPECT_EQ(FacebookManager::Instance().fbFriends.size(), 2u);
}

TEST_F(SocialNetwork, TheGamesOwnDialogStopsTheClockAndItsCloseCountsAsTheAppsResume) {
  int resumes = 0;
  // Counts only the change to not paused; the pause itself adds 0.
  ThePlatform().pauseChanged.Add(Scene(), [&](bool paused) { resumes += paused ? 0 : 1; });
  // With no function set, the login opens the game's own IdentityDialogLayer.
  SocialNetworkSdk::Instance().identityDialog = {};
  FacebookManager::Instance().LogInClicked();
  // Looked up afresh at each call, as the node goes away when the dialog closes; a pointer kept
  // from the first dialog would dangle.
  const auto dialog = [] {
    Node* node = TheWorld().Persistent().Find("IdentityDialog");
    return node ? node->Get<IdentityDialogLayer>() : nullptr;
  };
  TickUntil([&] { return dialog() != nullptr; }, "the dialog");
  TickUntil([] { return TheWorld().Persistent().Find("None") != nullptr; },
            "the note that an empty server lists nobody");
  EXPECT_EQ(Time().scale, 0.0f);

  dialog()->Choose({});
  // The close takes effect over the next ticks, not inside Choose.
  RunFor(0.1f);
  EXPECT_EQ(Time().scale, 1.0f);
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(SocialNetworkSdk::Instance().IsLoggedIn());

  FacebookManager::Instance().LogInClicked();
  TickUntil([&] { return dialog() != nullptr; }, "the dialog again");
  dialog()->Choose({.newName = "Pip", .password = kPassword});
  TickUntil([] { return FacebookManager::Instance().loginBool; }, "the login");
  EXPECT_EQ(FacebookManager::Instance().user_name, "Pip");
  // One resume for the dialog that was closed and one for the dialog that logged in.
  EXPECT_EQ(resumes, 2);
}

TEST_F(SocialNetwork, TheDialogsButtonsAnswerAPressWhileTheGamesClockStandsStill) {
  SocialNetworkSdk::Instance().identityDialog = {};
  FacebookManager::Instance().LogInClicked();
  TickUntil([] { return TheWorld().Persistent().Find("Create") != nullptr; }, "the dialog");
  // Checked first: with a running clock the rest would pass without proving anything.
  ASSERT_EQ(Time().scale, 0.0f);
  // Nothing typed: the dialog stays, and the press is all the player sees. A name with a short
  // password is refused before it is sent.
  TheWorld().Persistent().Find("NewName")->Require<TextField>().SetText("Pip");
  // Seven characters, counting the space.
  TheWorld().Persistent().Find("NewPassword")->Require<TextField>().SetText("seven c");
  TheWorld().Persistent().Find("Create")->Require<MVButton>().onClick.Emit();
  RunFor(0.1f);
  ASSERT_NE(TheWorld().Persistent().Find("Refusal"), nullptr);
  EXPECT_EQ(TheWorld().Persistent().Find("Refusal")->Require<Text>().GetText(),
            Localized("socialLoginShortPassword"));
  // The password stays as typed; only the name is emptied, so the second press has no player to
  // create.
  TheWorld().Persistent().Find("NewName")->Require<TextField>().SetText("");
  TheWorld().Persistent().Find("Create")->Require<MVButton>().onClick.Emit();
  // Half a second of ticks at a time scale of 0: an animation on the game's clock would not have
  // moved and would still be listed as running.
  RunFor(0.5f);
  EXPECT_FALSE(IsTweening(TweenId(Animations::kButtonClickedId)))
      << "the press stands still with the game";
  EXPECT_NE(TheWorld().Persistent().Find("IdentityDialog"), nullptr);
}

TEST_F(SocialNetwork, PickingAPlayerAsksItsPasswordAndAWrongOneIsRefusedInTheDialog) {
  LogIn("Rowan");
  const std::string id = FacebookManager::Instance().user_id;
  // The player stays on the server after the logout, which is why the dialog can list it.
  FacebookManager::Instance().LogoutClicked();
  Settle();
  SocialNetworkSdk::Instance().identityDialog = {};
  FacebookManager::Instance().LogInClicked();
  const auto find = [](const char* name) { return TheWorld().Persistent().Find(name); };
  TickUntil([&] { return find("LogIn") != nullptr; }, "the list");
  find("LogIn")->Require<MVButton>().onClick.Emit();
  Settle();
  ASSERT_NE(find("Password"), nullptr);
  EXPECT_TRUE(find("Password")->Require<TextField>().hidden);
  EXPECT_FALSE(find("Picking")->IsActiveSelf()) << "the list makes way for the password";
  // Finds the field and the button anew for each try and presses as the player would, so the
  // dialog's own checks run.
  const auto tryPassword = [&](const char* password) {
    find("Password")->Require<TextField>().SetText(password);
    find("LogInWithPassword")->Require<MVButton>().onClick.Emit();
  };

  tryPassword("not the one");
  TickUntil([&] { return find("Refusal") != nullptr; }, "the refusal");
  EXPECT_EQ(find("Refusal")->Require<Text>().GetText(), Localized("socialLoginWrongPassword"));
  EXPECT_EQ(find("Password")->Require<TextField>().GetText(), "") << "ready for another try";
  EXPECT_FALSE(SocialNetworkSdk::Instance().IsLoggedIn());
  EXPECT_EQ(Time().scale, 0.0f) << "the dialog stays";

  RunInRealTime(3.2f);
  tryPassword(kPassword);
  TickUntil([] { return FacebookManager::Instance().loginBool; }, "the login");
  // The same id as before: the password opened the existing player and did not make a second
  // Rowan.
  EXPECT_EQ(FacebookManager::Instance().user_id, id);
  EXPECT_EQ(find("IdentityDialog"), nullptr);
}

TEST_F(SocialNetwork, AKeptLoginWhoseTokenTheServerEndedIsForgottenAndTheGameStaysSignedIn) {
  LogIn("Rowan");
  const fs::path kept = data.path / "secrets" / std::string(SocialNetworkSdk::kKeptLoginFile);
  ASSERT_TRUE(fs::exists(kept));
  // Ended on the server only, as when it lapsed while the game was closed.
  bool ended = false;
  // Sent past the SDK, which therefore still believes it is logged in and leaves its file in
  // place.
  BackendClient::Instance().Send(api::kSocialLogout,
                                 api::SocialToken{SocialNetworkSdk::Instance().AccessToken()},
                                 Scene(), [&](const api::Empty&) { ended = true; });
  TickUntil([&] { return ended; }, "the token's end");

  Restart();
  platform.dataFolder = data.path.string();
  StartUp();
  FacebookManager::Instance().Init();
  // Asserted without a tick in between: the file alone makes the SDK logged in, before the server
  // has had its say.
  ASSERT_TRUE(SocialNetworkSdk::Instance().IsLoggedIn()) << "the kept login was read";
  TickUntil([] { return !SocialNetworkSdk::Instance().IsLoggedIn(); }, "the dead login's end");
  Settle();
  EXPECT_FALSE(FacebookManager::Instance().loginBool);
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn()) << "a social token is not the session";
}

TEST_F(SocialNetwork, ADialogThatCannotReachTheServerSaysSoRatherThanThatNobodyJoined) {
  // Set before the dialog opens, because opening it sends the request for the list of players.
  network->withheldPath = std::string(api::kSocialIdentities.path);
  SocialNetworkSdk::Instance().identityDialog = {};
  FacebookManager::Instance().LogInClicked();
  TickUntil([] { return TheWorld().Persistent().Find("IdentityDialog") != nullptr; }, "the dialog");
  // Failed only once the dialog is up, so the note has a place to appear.
  network->FailWithheld();
  TickUntil([] { return TheWorld().Persistent().Find("Unreachable") != nullptr; }, "the note");
  // "None" is the note for a server that answered with an empty list; here there was no answer.
  EXPECT_EQ(TheWorld().Persistent().Find("None"), nullptr);
}

}  // namespace
}  // namespace mv
