// The gift panel shows each friend's picture once it has arrived, also where the friend was drawn
// before it did, against a real server.

#include <filesystem>
#include <fstream>

#include "backend/online_game.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/friends_list.h"
#include "backend/social/social_network_sdk.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "server/api/social.h"
#include "shell/main_menu/friends/friend_gift_panel.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// A picture of one pixel.
constexpr char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63"
    "\xf8\xdf\xc0\xf0\x1f\x00\x06\x80\x02\x7f\x10\x4c\x1b\xe1\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82";

class FriendGiftPictures : public OnlineGame {
 protected:
  // The avatar, the data folder and the player's level are in place ahead of StartUp, so the
  // session begins with them. The client's login is checked before the social one is linked, and
  // the sample friend is added last, to an account that is linked by then.
  void SetUp() override {
    fs::create_directories(server.Storage() / "avatars");
    // The literal ends in a zero that is no part of the picture, so the write leaves out its last
    // byte. Binary mode keeps the 0x0a bytes inside from being rewritten where line ends are
    // translated.
    std::ofstream(server.Storage() / "avatars" / "avatar_0.png", std::ios::binary)
        .write(kPng, sizeof kPng - 1);
    platform.dataFolder = data.path.string();
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
    SocialLogIn({.newName = "Rowan", .password = "whiskers at noon"});
    LinkSocialLogin();
    PlayerDataManager::Instance().isFBLinked = true;
    // One friend only, which is why both tests expect exactly one row.
    ASSERT_EQ(server.Admin({"add-sample-friends", "1"}), 0);
  }

  // all_of holds for an empty list, so without the first check the wait could end before any
  // friend was read.
  static bool PicturesArrived() {
    const auto& friends = PlayfabProfile::Instance().fbFriends;
    return !friends.empty() &&
           std::ranges::all_of(friends, [](const auto& f) { return !f.profilePic.empty(); });
  }
  FriendGiftPanel& Build() {
    Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
    Node& over = AddStretch(canvas, "Over").GetNode();
    Node& rows = AddRect(over, "Rows", {.size = {900, 400}}).GetNode();
    return FriendGiftPanel::Build(rows, over, [] {});
  }

  TempFolder data;
};

TEST_F(FriendGiftPictures, TheAskPanelsRowsShowThePictureThatArrivedAfterTheyWereDrawn) {
  // Set before the panel opens; otherwise the picture could come ahead of the rows and the late
  // arrival would go untested.
  network->withheldPath = std::string(FacebookManager::kFriendPicturePath);
  FriendGiftPanel& panel = Build();
  panel.ShowMainPanel();
  TickUntil([] { return !FacebookFriendsList::Instance()._allFriends.empty(); }, "the friends");
  panel.MainPanelAskButtonHandler();
  RunFor(0.6f);
  const auto rows = panel.askFriendHolder->GetAllInChildren<FriendCartManager>();
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_FALSE(rows[0]->photo->GetNode().IsActiveSelf()) << "no picture yet";
  network->SendWithheld();
  TickUntil([] { return PicturesArrived(); }, "the friend's picture");
  // The wait ends as soon as the profile holds the picture; one more tick gives the drawn row a
  // frame to take it.
  Tick();
  // The pointers in rows were taken before the picture came, so this is the very row that was
  // drawn without one.
  EXPECT_TRUE(rows[0]->photo->GetNode().IsActiveSelf());
  EXPECT_NE(rows[0]->photo->picture, nullptr);
}

TEST_F(FriendGiftPictures, TheAskPanelOpenedAfterThePictureArrivedShowsIt) {
  FriendGiftPanel& panel = Build();
  panel.ShowMainPanel();
  TickUntil([] { return PicturesArrived(); }, "the friend's picture");
  panel.MainPanelAskButtonHandler();
  RunFor(0.6f);
  const auto rows = panel.askFriendHolder->GetAllInChildren<FriendCartManager>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0]->photo->picture, nullptr);
}

}  // namespace
}  // namespace mv
