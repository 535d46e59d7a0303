// Lives between friends as the game asks, sends and accepts them, against a real server whose
// other players are made and moved by the test itself.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "backend/online_game.h"
#include "backend/social/facebook_gift_manager.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/friends_asked_today.h"
#include "backend/social/friends_list.h"
#include "backend/social/identity_dialog.h"
#include "backend/social/social_network_sdk.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/scene_names.h"
#include "server/api/gifts.h"
#include "server/api/social.h"
#include "server/api/time_text.h"
#include "server/http/http_client.h"
#include "shell/main_menu/friends/friend_gift_panel.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/popups/facebook_friends_popup.h"
#include "support/menu_taps.h"
#include "support/no_timed_events.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

using api::Json;

/// A player of another copy of the game, moved by the test over the wire.
struct OtherPlayer {
  std::string id;
  std::string ticket;
};

class LifeGifts : public OnlineGame {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(server.Storage() / "avatars");
    std::ofstream(server.Storage() / "avatars" / "avatar_0.png", std::ios::binary) << "picture";
    platform.dataFolder = data.path.string();
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    StartUp();
    ASSERT_TRUE(MVPlayfabAPI::Instance().IsClientLoggedIn());
    SocialLogIn({.newName = "Me Myself", .password = "whiskers-at-noon"});
    LinkSocialLogin();
    me = Prefs().GetString(MVPlayfabAPI::kUserIdKey);
  }

  Json Post(const std::string& path, const Json& body, const std::string& ticket = "") {
    const std::string url = server.Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const server::HttpAnswer answer =
        server::HttpClient("127.0.0.1", port).Post(path, body.dump(), ticket);
    EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
    return Json::parse(answer.body, nullptr, false);
  }
  OtherPlayer Friend(const std::string& name) {
    const Json login =
        Post(std::string(api::kLoginWithCustomId.path),
             {{"customId", "friend-" + std::to_string(++made)}, {"createAccount", true}});
    const OtherPlayer other{login["playerId"], login["sessionTicket"]};
    const Json social = Post(std::string(api::kSocialLogin.path),
                             {{"name", name},
                              {"password", "whiskers-at-noon"},
                              {"permissions", {"public_profile", "user_friends"}}});
    Post(std::string(api::kLinkSocialAccount.path), {{"accessToken", social["accessToken"]}},
         other.ticket);
    return other;
  }
  void Acts(const OtherPlayer& other, const std::string& action) {
    const Json lists = {{"giftSenders", Json::array()},
                        {"giftAskers", Json::array()},
                        {"alreadySent", Json::array()},
                        {"alreadyRequested", Json::array()},
                        {"alreadyRedeemed", Json::array()}};
    Post(api::FunctionPath("DailyGiftAction"),
         {{"revision", 96},
          {"parameters", {{"DailyLists", lists}, {"action", action}, {"list", {me}}}}},
         other.ticket);
  }
  /// That many friends, "Sender 0" on, each of whom has sent the player a life.
  std::vector<std::string> FriendsWhoSent(int count) {
    std::vector<std::string> senders;
    for (int i = 0; i < count; ++i) {
      const OtherPlayer sender = Friend("Sender " + std::to_string(i));
      Acts(sender, "send");
      senders.push_back(sender.id);
    }
    return senders;
  }
  /// What the server holds, read through the game's own session.
  Json StoredLists() {
    std::optional<std::string> text;
    BackendClient::Instance().Send(
        api::kReadOnlyUserData,
        api::KeysRequest{.keys = std::vector<std::string>{"dailyGiftLists"}}, Scene(),
        [&](const api::DataReply& reply) {
          const auto found = reply.data.find("dailyGiftLists");
          text = found == reply.data.end() ? "{}" : found->second;
        });
    TickUntil([&] { return text.has_value(); }, "the stored lists");
    return Json::parse(*text);
  }
  /// The daily lists, as the lives popup loads them again.
  void LoadTheLists() {
    int panels = 0;
    FacebookGiftManager::Instance().panelChanged.Add(Scene(), [&] { ++panels; });
    FacebookGiftManager::Instance().PopulateLists(true);
    TickUntil([&] { return panels > 0; }, "the daily lists");
  }
  /// The friends list and the daily lists, as the lives popup loads them.
  void OpenThePanel() {
    FacebookFriendsList& list = FacebookFriendsList::Instance();
    int loads = 0;
    list.friendsLoaded.Add(Scene(), [&] { ++loads; });
    list.PopulateAllFriendsList();
    TickUntil([&] { return loads > 0; }, "the friends list");
    int panels = 0;
    FacebookGiftManager::Instance().panelChanged.Add(Scene(), [&] { ++panels; });
    FacebookGiftManager::Instance().PopulateLists(true);
    TickUntil([&] { return panels > 0; }, "the daily lists");
    Settle();
  }

  /// How many gift actions the game sent so far.
  int GiftActionsSent() const {
    return static_cast<int>(std::ranges::count_if(network->sent, [](const HttpRequest& request) {
      return request.url.ends_with(api::FunctionPath("DailyGiftAction"));
    }));
  }
  /// Holds the accept's answer back, or loses it as a kill before it left would, and keeps the
  /// accept waiting to be sent again.
  void AcceptAndHold(bool lose) {
    const int before = GiftActionsSent();
    network->withheldPath = api::FunctionPath("DailyGiftAction");
    FacebookGiftManager::Instance().AcceptLives();
    TickUntil([&] { return GiftActionsSent() > before; }, "the accept to leave");
    if (!lose) return;
    network->FailWithheld();
    network->withheldPath.clear();
    RunFor(0.5f);
  }

  TempFolder data;
  std::string me;
  int made = 0;
};

TEST_F(LifeGifts, SevenAskersShowFourPicturesTheLastCountingFour) {
  std::vector<std::string> askers;
  for (int i = 0; i < 7; ++i) {
    const OtherPlayer asker = Friend("Asker " + std::to_string(i));
    Acts(asker, "request");
    askers.push_back(asker.id);
  }
  OpenThePanel();
  const GiftRow row = FacebookGiftManager::Instance().AskersRow();
  EXPECT_EQ(row.friendIds, std::vector<std::string>(askers.begin(), askers.begin() + 4));
  EXPECT_EQ(row.badge, "+4");
  EXPECT_EQ(row.caption, "Asker " + LocalizationManager::Instance().GetString("FB_Gift_Request"))
      << "the first asker's first word";
}

TEST_F(LifeGifts, ThreeSendersAtFourLivesGiveOneLifeAndTheOthersWait) {
  const std::vector<std::string> senders = FriendsWhoSent(3);
  LivesManager::Instance().SetLifeCount(4, false);
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  ASSERT_TRUE(gifts.CanAccept());
  std::optional<bool> given;
  gifts.AcceptLives([&](bool was) { given = was; });
  TickUntil([&] { return given.has_value(); }, "the accept");
  EXPECT_TRUE(*given);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
  EXPECT_EQ(StoredLists()["giftSenders"], Json({senders[1], senders[2]}));
  EXPECT_FALSE(gifts.CanAccept()) << "at five lives";
}

TEST_F(LifeGifts, AFailedAcceptGivesNoLifeAndTheSameLifeIsTakenOnlyOnce) {
  const OtherPlayer sender = Friend("Sender");
  Acts(sender, "send");
  LivesManager::Instance().SetLifeCount(2, false);
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();

  network->busyPath = api::FunctionPath("DailyGiftAction");
  network->busyAnswers = 1;
  std::optional<bool> given;
  gifts.AcceptLives([&](bool was) { given = was; });
  TickUntil([&] { return given.has_value(); }, "the refused accept");
  EXPECT_FALSE(*given);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 2);
  Settle();
  ASSERT_EQ(gifts._dailyLists.giftSenders, std::vector<std::string>{sender.id})
      << "the refusal reloaded the server's lists";

  given.reset();
  gifts.AcceptLives([&](bool was) { given = was; });
  TickUntil([&] { return given.has_value(); }, "the accept");
  EXPECT_TRUE(*given);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 3);

  // A copy that still shows the sender accepts it once more: the server refuses, no life comes.
  gifts._dailyLists.giftSenders = {sender.id};
  given.reset();
  gifts.AcceptLives([&](bool was) { given = was; });
  TickUntil([&] { return given.has_value(); }, "the second accept");
  EXPECT_FALSE(*given);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 3);
}

// The accept reached the server, which took the senders, and its answer was lost: the lives come
// with the answer to the same call sent again, by the next flush or after a restart, and once.
TEST_F(LifeGifts, AnAcceptWhoseAnswerWasLostGivesItsLivesOnceWhenSentAgain) {
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts ? "after a restart" : "at the next flush");
    const OtherPlayer one = Friend("One " + std::to_string(restarts));
    const OtherPlayer two = Friend("Two " + std::to_string(restarts));
    Acts(one, "send");
    Acts(two, "send");
    LivesManager::Instance().SetLifeCount(2, false);
    OpenThePanel();
    const int serverLives = ServerLives();

    const std::string path = api::FunctionPath("DailyGiftAction");
    network->withheldPath = path;
    std::optional<bool> given;
    FacebookGiftManager::Instance().AcceptLives([&](bool was) { given = was; });
    TickUntil(
        [&] {
          return std::ranges::any_of(network->sent, [&](const HttpRequest& request) {
            return request.url.ends_with(path);
          });
        },
        "the accept to leave");
    network->DropWithheldAnswers();
    network->withheldPath.clear();
    TickUntil([&] { return given.has_value(); }, "the lost answer");
    EXPECT_FALSE(*given);
    EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 2) << "no answer, no lives yet";
    ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u);
    ASSERT_EQ(StoredLists()["giftSenders"], Json::array()) << "the server took both senders";

    if (restarts) {
      Restart();
      FacebookGiftManager::Instance();  // as the game makes it at start
      StartUp();
    } else {
      PlayfabProfile::Instance().CheckCacheAndSync(false);
    }
    Settle();
    EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
    EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 4);
    EXPECT_EQ(ServerLives(), serverLives + 2);

    PlayfabProfile::Instance().CheckCacheAndSync(false);
    BackendClient::Instance().ResendWaiting();
    Settle();
    EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 4) << "once";
    EXPECT_EQ(ServerLives(), serverLives + 2) << "once";
  }
}

// An accept kept through a restart reaches the server only after the lives refilled: the server
// takes none of its senders, no life is given for nothing, and they wait for a later accept.
TEST_F(LifeGifts, AnAcceptKeptThroughARestartAndAnsweredAfterTheRefillTakesNoSender) {
  const OtherPlayer one = Friend("One");
  const OtherPlayer two = Friend("Two");
  Acts(one, "send");
  Acts(two, "send");
  LivesManager::Instance().SetLifeCount(3, false);
  OpenThePanel();
  ASSERT_EQ(ServerLives(), 3);
  AcceptAndHold(/*lose=*/true);
  ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u);

  // An hour passes before the game runs again: the lives refill, here and on the server.
  const std::string serverNow = ServerCall(api::kTime.path).at("time").get<std::string>();
  ServerCall(api::kSetClock.path,
             {{"time", api::IsoUtc(*api::ParseIsoUtc(serverNow) + 3600 * 1000)}});
  Clock().Advance(3600);
  Restart();
  FacebookGiftManager::Instance();
  StartUp();
  Settle();
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty()) << "answered";
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
  EXPECT_EQ(ServerLives(), 5);
  const Json stored = StoredLists();
  EXPECT_EQ(stored["giftSenders"], Json({one.id, two.id})) << "their lives still wait";
  EXPECT_EQ(stored["alreadyRedeemed"], Json::array());

  // A life spent, a later accept takes the first sender's.
  LivesManager::Instance().SetLifeCount(4, false);
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  ASSERT_EQ(gifts._dailyLists.giftSenders, (std::vector<std::string>{one.id, two.id}));
  std::optional<bool> given;
  gifts.AcceptLives([&](bool was) { given = was; });
  TickUntil([&] { return given.has_value(); }, "the later accept");
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
  EXPECT_EQ(StoredLists()["giftSenders"], Json({two.id}));
  EXPECT_EQ(gifts._dailyLists.alreadyRedeemed, std::vector<std::string>{one.id});
}

// An accept's answer gives a life for each sender it names, and names only senders the accept
// named, each once: an answer that reads otherwise gives nothing, and the lists are read again.
TEST_F(LifeGifts, AnAcceptsAnswerThatNamesOtherSendersOrOneTwiceGivesNothing) {
  const std::vector<std::string> senders = FriendsWhoSent(1);
  const std::string& sender = senders[0];
  const std::vector<std::pair<const char*, Json>> answers{
      {"a sender not named", Json{{"redeemed", {sender, "F00D"}}}},
      {"the sender twice", Json{{"redeemed", {sender, sender}}}},
      {"no list", Json::object()},
      {"not a list", Json{{"redeemed", sender}}},
  };
  for (const auto& [what, result] : answers) {
    SCOPED_TRACE(what);
    LivesManager::Instance().SetLifeCount(3, false);
    OpenThePanel();
    ASSERT_EQ(FacebookGiftManager::Instance()._dailyLists.giftSenders, senders);
    AcceptAndHold(/*lose=*/false);
    network->AnswerWithheld({.status = 200, .body = Json{{"result", result}}.dump()});
    network->withheldPath.clear();
    Settle();
    EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 3);
    EXPECT_TRUE(BackendClient::Instance().Waiting().empty()) << "answered";
    EXPECT_EQ(FacebookGiftManager::Instance()._dailyLists.giftSenders, senders) << "read again";
  }
}

// The lives an accept on its way brings are missing no more: while it waits, another takes none,
// and once it is answered the senders it left wait for a later one.
TEST_F(LifeGifts, AnAcceptWhileAnotherWaitsTakesOnlyTheLivesStillMissing) {
  const std::vector<std::string> senders = FriendsWhoSent(4);
  LivesManager::Instance().SetLifeCount(3, false);
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  const int before = GiftActionsSent();
  AcceptAndHold(/*lose=*/false);
  EXPECT_FALSE(gifts.CanAccept());
  std::optional<bool> second;
  gifts.AcceptLives([&](bool was) { second = was; });
  EXPECT_EQ(second, false) << "nothing to take";
  LoadTheLists();  // the lives popup opened again meanwhile
  EXPECT_EQ(gifts.SendersRow().friendIds, (std::vector<std::string>{senders[2], senders[3]}));

  network->SendWithheld();
  network->withheldPath.clear();
  Settle();
  EXPECT_EQ(GiftActionsSent(), before + 1);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
  EXPECT_EQ(StoredLists()["giftSenders"], Json({senders[2], senders[3]}));
}

// A second tap on Accept while the first waits on the server does nothing: the lives popup is
// held under the spinner, and after 4 s a notice says that the lives come once the server
// answers. The answer closes the notice and the popup.
TEST_F(LifeGifts, TheLivesPopupHoldsAnAcceptUntilItsAnswerAndTellsOfALongWait) {
  const std::vector<std::string> senders = FriendsWhoSent(4);
  LivesManager::Instance().SetLifeCount(3, false);
  PlayerDataManager::Instance().isFBLinked = true;  // as the settings' link leaves it
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  NoTimedEvents();
  TheWorld().LoadScene(scenes::kMainMenu);
  RunInRealTime(3);
  menu_taps::Tap("LivesButton");
  RunInRealTime(2);
  TickUntil([] { return FacebookGiftManager::Instance()._dailyLists.giftSenders.size() == 4; },
            "the lists");
  ASSERT_NE(menu_taps::Shown("AskButton"), nullptr);
  ASSERT_EQ(FacebookGiftManager::Instance()._dailyLists.giftSenders.size(), 4u);

  network->withheldPath = api::FunctionPath("DailyGiftAction");
  const int before = GiftActionsSent();
  menu_taps::Tap("AskButton");
  RunFor(0.5f);
  EXPECT_NE(menu_taps::Shown("LoadingPopup"), nullptr);
  menu_taps::Tap("AskButton");
  RunFor(1);
  EXPECT_EQ(GiftActionsSent(), before + 1);
  EXPECT_EQ(menu_taps::Shown("ShopNoConnectionPopup"), nullptr);

  RunFor(3);
  EXPECT_EQ(menu_taps::Shown("LoadingPopup"), nullptr);
  ASSERT_NE(menu_taps::Shown("ShopNoConnectionPopup"), nullptr) << "after 4 s";
  EXPECT_EQ(menu_taps::Shown("ShopNoConnectionPopup")->Find("Text")->Require<Text>().GetText(),
            LocalizationManager::Instance().GetString("FB_Gift_Accept_Pending"));
  // A tap that reaches the button past the notice.
  TheWorld()
      .FindScene(scenes::kMainMenu)
      ->GetInChildren<FriendGiftPanel>()
      ->MainPanelAskButtonHandler();
  EXPECT_EQ(GiftActionsSent(), before + 1) << "still held";

  network->SendWithheld();
  network->withheldPath.clear();
  Settle();
  RunFor(1);
  EXPECT_EQ(menu_taps::Shown("ShopNoConnectionPopup"), nullptr);
  EXPECT_EQ(menu_taps::Shown("AskButton"), nullptr) << "the lives popup closed";
  EXPECT_EQ(GiftActionsSent(), before + 1);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 5);
  EXPECT_EQ(StoredLists()["giftSenders"], Json({senders[2], senders[3]}));
}

// A resent accept that the server refuses, as one whose senders another copy took meanwhile:
// no lives, and the lists are the server's again.
TEST_F(LifeGifts, AResentAcceptThatTheServerRefusesGivesNothingAndReloadsTheLists) {
  const OtherPlayer sender = Friend("Sender");
  Acts(sender, "send");
  LivesManager::Instance().SetLifeCount(2, false);
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();

  const std::string path = api::FunctionPath("DailyGiftAction");
  network->withheldPath = path;
  gifts.AcceptLives();
  TickUntil(
      [&] {
        return std::ranges::any_of(
            network->sent, [&](const HttpRequest& request) { return request.url.ends_with(path); });
      },
      "the accept to leave");
  network->FailWithheld();  // it never reached the server
  network->withheldPath.clear();
  RunFor(0.5f);
  // Another copy of the same account takes the life first, which the server gives the account.
  ServerCall(path, {{"revision", 96},
                    {"parameters",
                     {{"DailyLists", StoredLists()}, {"action", "none"}, {"list", {sender.id}}}}});

  Restart();
  FacebookGiftManager::Instance();
  network->sent.clear();
  StartUp();
  Settle();
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty()) << "a refusal is an answer";
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 3) << "the other copy's life, once";
  EXPECT_EQ(ServerLives(), 3);
  EXPECT_TRUE(std::ranges::any_of(network->sent, [](const HttpRequest& request) {
    return request.url.ends_with(api::kReadOnlyUserData.path) &&
           request.body.find("dailyGiftLists") != std::string::npos;
  })) << "the refusal reloaded the lists";
  EXPECT_EQ(FacebookGiftManager::Instance()._dailyLists.giftSenders, std::vector<std::string>{});
}

TEST_F(LifeGifts, TheDayListsEmptyOnceOnEachNewLocalDate) {
  const OtherPlayer one = Friend("One");
  const OtherPlayer two = Friend("Two");
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  EXPECT_EQ(gifts.AskCandidates(), (std::vector<std::string>{one.id, two.id}));
  bool asked = false;
  gifts.Ask({one.id}, [&] { asked = true; });
  TickUntil([&] { return asked; }, "the ask");

  OpenThePanel();  // the same day: one stays asked
  EXPECT_EQ(gifts.AskCandidates(), std::vector<std::string>{two.id});
  EXPECT_EQ(StoredLists()["alreadyRequested"], Json({one.id}));

  // The next day's reset that never reached the server is tried again at the next load.
  Clock().Advance(24 * 3600);
  network->withheldPath = "/v1/functions/DailyGiftAction";
  int panels = 0;
  gifts.panelChanged.Add(Scene(), [&] { ++panels; });
  gifts.PopulateLists(true);
  TickUntil([&] { return panels > 0; }, "the daily lists");
  network->FailWithheld();
  network->withheldPath.clear();
  Settle();
  EXPECT_EQ(StoredLists()["alreadyRequested"], Json({one.id}));
  OpenThePanel();
  EXPECT_EQ(gifts.AskCandidates(), (std::vector<std::string>{one.id, two.id}));
  EXPECT_EQ(StoredLists()["alreadyRequested"], Json::array());
}

TEST_F(LifeGifts, TheAskPanelOffersNoFriendAskedOrAcceptedToday) {
  const OtherPlayer asked = Friend("Asked");
  const OtherPlayer sender = Friend("Sender");
  const OtherPlayer other = Friend("Other");
  Acts(sender, "send");
  LivesManager::Instance().SetLifeCount(1, false);
  OpenThePanel();
  FacebookGiftManager& gifts = FacebookGiftManager::Instance();
  int done = 0;
  gifts.Ask({asked.id}, [&] { ++done; });
  gifts.AcceptLives([&](bool) { ++done; });
  TickUntil([&] { return done == 2; }, "the ask and the accept");
  EXPECT_EQ(gifts.AskCandidates(), std::vector<std::string>{other.id});
  EXPECT_EQ(gifts.SendCandidates(), (std::vector<std::string>{asked.id, other.id, sender.id}))
      << "in the friends list's order, by name";
}

TEST_F(LifeGifts, TheFriendsPopupAsksTheTickedFriendsOnceADayThroughOneTrade) {
  const OtherPlayer one = Friend("One");
  const OtherPlayer two = Friend("Two");
  OpenThePanel();
  FriendsAskedToday popup;
  popup.Load();
  ASSERT_EQ(popup.FriendsToOffer().size(), 2u);
  popup.Ask({one.id}, Scene());
  Settle();

  FriendsAskedToday reopened;
  reopened.Load();
  const std::vector<FacebookFriendMV> offered = reopened.FriendsToOffer();
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].playfabID, two.id);
  EXPECT_EQ(PlayfabProfile::Instance().fbFriends.size(), 2u)
      << "the gift panel still knows the friend asked";
  const Json trades = Post(std::string(api::kPlayerTrades.path), Json::object(), one.ticket);
  ASSERT_EQ(trades["offered"].size(), 1u);
  EXPECT_EQ(trades["offered"][0]["offeringPlayerId"], me);
  EXPECT_EQ(trades["offered"][0]["requestedItems"], Json({"Life"}));

  Clock().Advance(24 * 3600);
  FriendsAskedToday tomorrow;
  tomorrow.Load();
  EXPECT_EQ(tomorrow.FriendsToOffer().size(), 2u);
}

TEST_F(LifeGifts, TheMenusFriendsPopupListsEveryFriendTickedAndItsAskReachesThem) {
  const OtherPlayer one = Friend("One");
  const OtherPlayer two = Friend("Two");
  Acts(one, "request");
  // The menu loads the friends and the lists as it starts, before the lives popup ever opens.
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  NoTimedEvents();
  TheWorld().LoadScene(scenes::kMainMenu);
  RunInRealTime(3);
  TickUntil([] { return !FacebookGiftManager::Instance()._dailyLists.giftAskers.empty(); },
            "the lists");
  EXPECT_EQ(FacebookGiftManager::Instance()._dailyLists.giftAskers,
            std::vector<std::string>{one.id});
  MainMenuPopupController& popups = *MainMenuSceneController::Current()->mmpcRef;
  popups.ShowFacebookFriendsPopup();
  RunInRealTime(1);
  const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
  FacebookFriendsPopup* popup = scene->GetInChildren<FacebookFriendsPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->GetNode().IsActiveInHierarchy());
  ASSERT_EQ(popup->friendsListObject.size(), 2u);
  for (const Ref<Node>& row : popup->friendsListObject) {
    EXPECT_TRUE(row->Require<FacebookFriendListOneFriendPrefab>().isChecked);
  }
  popup->AskButtonPressed();
  Settle();
  for (const OtherPlayer& other : {one, two}) {
    const Json trades = Post(std::string(api::kPlayerTrades.path), Json::object(), other.ticket);
    EXPECT_EQ(trades["offered"].size(), 1u) << "one trade allows both";
  }
  EXPECT_EQ(popup->askedFriends().sentPlayfabIds, (std::vector<std::string>{one.id, two.id}));
  popups.HideFacebookFriendsPopup();
  RunInRealTime(1);
  EXPECT_FALSE(popup->GetNode().IsActiveInHierarchy());
}

TEST_F(LifeGifts, AFriendsListThatArrivesAfterTheSceneChangedIsDropped) {
  Friend("Pal");
  FacebookFriendsList& list = FacebookFriendsList::Instance();
  int loads = 0;
  list.friendsLoaded.Add(list, [&] { ++loads; });
  network->withheldPath = api::kFriendsList.path;
  list.PopulateAllFriendsList();
  RunFor(0.2f);
  TheWorld().RegisterScene("Elsewhere", [](Node&) {});
  TheWorld().LoadScene("Elsewhere");
  RunFor(0.2f);
  network->SendWithheld();
  network->withheldPath.clear();
  Settle();
  EXPECT_EQ(loads, 0);
  EXPECT_TRUE(PlayfabProfile::Instance().fbFriends.empty());

  list.PopulateAllFriendsList();  // asked for from this scene, it arrives
  TickUntil([&] { return loads == 1; }, "the friends list");
  EXPECT_EQ(PlayfabProfile::Instance().fbFriends.size(), 1u);
}

// The three day lists are the account's for the day: a copy of the game that keeps nothing of
// this one's preferences, as another or this one installed again, finds today begun.
TEST_F(LifeGifts, ACopyInstalledAgainFindsTheDayBegunAndOffersNoFriendAskedToday) {
  const OtherPlayer one = Friend("One");
  const OtherPlayer two = Friend("Two");
  OpenThePanel();
  bool asked = false;
  FacebookGiftManager::Instance().Ask({one.id}, [&] { asked = true; });
  TickUntil([&] { return asked; }, "the ask");

  Restart([] { Prefs().DeleteAll(); });
  StartUp();
  ASSERT_EQ(Prefs().GetString(MVPlayfabAPI::kUserIdKey), me);
  OpenThePanel();
  EXPECT_EQ(FacebookGiftManager::Instance().AskCandidates(), std::vector<std::string>{two.id});
  EXPECT_EQ(StoredLists()["alreadyRequested"], Json({one.id}));
}

// Yesterday's accept, stored with yesterday's lists, reaches the server only after today's
// reset: it takes its sender and gives the life, and today's lists stay empty.
TEST_F(LifeGifts, AnAcceptOfYesterdaySentAgainAfterTodaysResetLeavesTodaysListsAlone) {
  const OtherPlayer sender = Friend("Sender");
  Acts(sender, "send");
  LivesManager::Instance().SetLifeCount(2, false);
  OpenThePanel();
  const std::string path = api::FunctionPath("DailyGiftAction");
  network->withheldPath = path;
  FacebookGiftManager::Instance().AcceptLives();
  TickUntil(
      [&] {
        return std::ranges::any_of(
            network->sent, [&](const HttpRequest& request) { return request.url.ends_with(path); });
      },
      "the accept to leave");
  network->FailWithheld();
  network->withheldPath.clear();
  RunFor(0.5f);
  ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u);

  Clock().Advance(24 * 3600);
  OpenThePanel();
  ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u) << "the reset went first";
  BackendClient::Instance().ResendWaiting();
  Settle();
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), 3);
  const Json stored = StoredLists();
  EXPECT_EQ(stored["giftSenders"], Json::array());
  EXPECT_EQ(stored["alreadyRedeemed"], Json::array()) << "today's lists stay today's";
  OpenThePanel();
  EXPECT_EQ(FacebookGiftManager::Instance().AskCandidates(), std::vector<std::string>{sender.id});
}

// A send or an ask that reached the server and whose answer was lost is kept and sent again; the
// server does it once.
TEST_F(LifeGifts, ASendOrAnAskWhoseAnswerWasLostIsSentAgainAndReachesTheFriendOnce) {
  const std::string path = api::FunctionPath("DailyGiftAction");
  for (const std::string action : {"send", "request"}) {
    SCOPED_TRACE(action);
    const OtherPlayer pal = Friend("Pal " + action);
    OpenThePanel();
    network->withheldPath = path;
    FacebookGiftManager& gifts = FacebookGiftManager::Instance();
    bool done = false;
    if (action == "send") {
      gifts.Send({pal.id}, [&] { done = true; });
    } else {
      gifts.Ask({pal.id}, [&] { done = true; });
    }
    TickUntil(
        [&] {
          return std::ranges::any_of(network->sent, [&](const HttpRequest& request) {
            return request.url.ends_with(path);
          });
        },
        "the call to leave");
    network->DropWithheldAnswers();
    network->withheldPath.clear();
    TickUntil([&] { return done; }, "the lost answer");
    ASSERT_EQ(BackendClient::Instance().Waiting().size(), 1u) << "kept until answered";

    BackendClient::Instance().ResendWaiting();
    Settle();
    EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
    const Json data = Post(std::string(api::kReadOnlyUserData.path), {{"keys", {"dailyGiftLists"}}},
                           pal.ticket)["data"];
    const Json theirs = Json::parse(data["dailyGiftLists"].get<std::string>());
    EXPECT_EQ(theirs[action == "send" ? "giftSenders" : "giftAskers"], Json({me}));
    network->sent.clear();
  }
}

// The lives popup's panel may be gone, with the menu, before the server answers what it sent: the
// answer reaches the friends all the same and touches nothing of the panel.
TEST_F(LifeGifts, AGiftAnsweredAfterTheMenuWasLeftReachesTheFriendAndTouchesNoPanel) {
  const OtherPlayer asker = Friend("Asker");
  const OtherPlayer pal = Friend("Pal");
  Acts(asker, "request");
  PlayerDataManager::Instance().isFBLinked = true;  // as the settings' link leaves it
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  NoTimedEvents();
  const auto friendGets = [&](const OtherPlayer& other) {
    const Json data = Post(std::string(api::kReadOnlyUserData.path), {{"keys", {"dailyGiftLists"}}},
                           other.ticket)["data"];
    return Json::parse(data["dailyGiftLists"].get<std::string>());
  };
  struct Case {
    const char* what;
    std::function<void(FriendGiftPanel&)> act;
    const OtherPlayer& other;
    const char* list;
  };
  const Case cases[] = {
      {"the askers answered from the main panel",
       [](FriendGiftPanel& panel) { panel.MainPanelSendButtonHandler(); }, asker, "giftSenders"},
      {"a friend asked from the ask panel",
       [](FriendGiftPanel& panel) {
         panel.MainPanelAskButtonHandler();
         RunFor(0.5f);
         panel.PopupAskButtonHandler();
       },
       pal, "giftAskers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TheWorld().LoadScene(scenes::kMainMenu);
    RunInRealTime(3);
    menu_taps::Tap("LivesButton");
    RunInRealTime(2);
    FriendGiftPanel* panel =
        TheWorld().FindScene(scenes::kMainMenu)->GetInChildren<FriendGiftPanel>();
    ASSERT_NE(panel, nullptr);
    const int before = GiftActionsSent();
    network->withheldPath = api::FunctionPath("DailyGiftAction");
    c.act(*panel);
    TickUntil([&] { return GiftActionsSent() > before; }, "the gift action to leave");
    TheWorld().LoadScene(scenes::kLevel);
    RunFor(1);
    ASSERT_EQ(TheWorld().FindScene(scenes::kMainMenu), nullptr);
    network->SendWithheld();
    network->withheldPath.clear();
    Settle();
    RunFor(1);
    EXPECT_EQ(friendGets(c.other)[c.list], Json({me}));
  }
}

// The friends popup records whom it asks before the trade; a trade the server refuses asked
// nobody, and those friends are offered again the same day.
TEST_F(LifeGifts, AFriendsPopupAskThatTheServerRefusesLeavesItsFriendsToAskToday) {
  const OtherPlayer one = Friend("One");
  OpenThePanel();
  FriendsAskedToday popup;
  popup.Load();
  popup.Ask({one.id, "NOSUCHPLAYER"}, Scene());
  Settle();
  FriendsAskedToday reopened;
  reopened.Load();
  ASSERT_EQ(reopened.FriendsToOffer().size(), 1u);
  EXPECT_EQ(reopened.askedFriends.time, FriendsAskedToday::TodayText());
  const Json trades = Post(std::string(api::kPlayerTrades.path), Json::object(), one.ticket);
  EXPECT_EQ(trades["offered"].size(), 0u);
}

}  // namespace
}  // namespace mv
