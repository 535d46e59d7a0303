// Buying a product through the stand-in store, against a real server: the server pays each
// receipt once, and the device ends up holding what the server holds.

#include "backend/purchases/purchases.h"

#include <mutex>
#include <random>
#include <ranges>

#include "backend/online_game.h"
#include "backend/purchases/product_lookup.h"
#include "backend/store/test_store.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "foundation/player/lives_manager.h"
#include "server/api/time_text.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

constexpr int kStartingGems = api::kNewAccountGems;
/// The boosters of a product's row, in its order.
constexpr std::array kRowBoosters{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                                  BoosterType::HammerLevel3, BoosterType::Paw,
                                  BoosterType::Disco,        BoosterType::Triple,
                                  BoosterType::Double};

struct Heard {
  bool waiting = false;
  std::optional<api::PurchaseGrant> grant;
  std::optional<PurchaseFailure> failure;
};

/// A signed-in player whose store sells at once.
class Purchasing : public OnlineGame {
 protected:
  // One account buys a thousand times in a row, far past the receipts a minute that a player
  // may ask for.
  Purchasing()
      : OnlineGame({"--limit-receipts-per-account", "0", "--limit-receipts-per-address", "0"}) {
    platform.store = std::make_unique<TestStore>();
    platform.settings.store = StoreSupply::Buys;
    PlayerDataManager::Instance().SetPlayerLevel(5, false);
    // The device and the server count unlimited lives on clocks that agree.
    ServerCall("/v1/test/clock", {{"time", api::IsoUtc(platform.clock->UnixMilliseconds())}});
    StartUp();
  }

  Heard& Buy(std::string_view product, api::MinutesTable table = api::MinutesTable::kBank) {
    Heard& heard = heard_.emplace_back();
    Purchases::Instance().Buy(
        *api::ProductNamed(product), table, Scene(),
        {.waitingForServer = [&heard] { heard.waiting = true; },
         .granted = [&heard](const api::PurchaseGrant& grant) { heard.grant = grant; },
         .failed = [&heard](PurchaseFailure why) { heard.failure = why; }});
    return heard;
  }

  /// The stand-in store's dialog, once it is up.
  Node& StoreDialog() {
    Node* dialog = nullptr;
    TickUntil([&] { return (dialog = TheWorld().Persistent().Find("TestStore")) != nullptr; },
              "the store's dialog");
    return *dialog;
  }
  /// Presses and releases the pointer on one of the dialog's buttons.
  void Press(Node& dialog, std::string_view button) {
    Node* pressed = dialog.Find(button);
    ASSERT_NE(pressed, nullptr) << button;
    const Vec2 at = ScreenRect(*pressed).Center();
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      TheEngine().input.Push({kind, at, {}});
      Tick();
    }
  }

  static int LocalGems() { return PlayerDataManager::Instance().GetGemCount(); }
  static int LocalBooster(BoosterType type) {
    return PlayerDataManager::Instance().GetBoosterDataByType(type)->count;
  }
  /// Minutes of unlimited lives left on the device and on the server.
  double LocalUnlimitedMinutes() {
    const std::int64_t end = LivesManager::Instance().UnlimitedEndUnixMs();
    return end == 0 ? 0 : (end - platform.clock->UnixMilliseconds()) / 60'000.0;
  }
  /// The server counts them on its own clock, which runs with the real time while the device's
  /// runs with the game's.
  double ServerUnlimitedMinutes() {
    const std::string end = ServerData("UnlimitedLifeEnd");
    const auto now = api::ParseIsoUtc(ServerCall("/v1/time").at("time").get<std::string>());
    return end.empty() ? 0 : (std::stoll(end) - now.value()) / 60'000.0;
  }

  /// The device holds what the server holds.
  void ExpectDeviceEqualsServer() {
    EXPECT_EQ(LocalGems(), ServerGems());
    for (const auto& [id, type] : {std::pair{"HammerLevel1", BoosterType::HammerLevel1},
                                   {"HammerLevel2", BoosterType::HammerLevel2},
                                   {"HammerLevel3", BoosterType::HammerLevel3},
                                   {"Paw", BoosterType::Paw},
                                   {"Disco", BoosterType::Disco},
                                   {"Triple", BoosterType::Triple},
                                   {"Double", BoosterType::Double}}) {
      EXPECT_EQ(LocalBooster(type), ServerBooster(id)) << id;
    }
    // The server counts from its own clock, a moment apart from the device's.
    EXPECT_NEAR(LocalUnlimitedMinutes(), ServerUnlimitedMinutes(), 1.5);
  }

  /// Killed and started again, as the game starts: the store's unacknowledged purchases are
  /// taken up before the login.
  void KillAndStart() {
    Restart();
    MainMenuPopupController::EndOffersOfUnclaimedPurchases();
    Purchases::Instance().ResumeUnacknowledged();
    StartUp();
  }

  /// Sends a request that the game sent once more, as a network that duplicates it would.
  void ServerRepeat(const HttpRequest& request) {
    const std::shared_ptr<HttpCall> call = repeats_->Send(request);
    while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  std::deque<Heard> heard_;
  std::unique_ptr<Network> repeats_ = MakeDeviceNetwork();
};

TEST_F(Purchasing, BundleOneGivesItsRowOnTheServerAndSurvivesARelogin) {
  const Heard& heard = Buy("bundlepack1");
  TickUntil([&] { return heard.grant.has_value(); }, "the grant");
  Settle();
  EXPECT_TRUE(heard.waiting);
  EXPECT_EQ(heard.grant->gems, 150);
  EXPECT_EQ(LocalGems(), kStartingGems + 150);
  EXPECT_EQ(ServerGems(), kStartingGems + 150);
  for (const BoosterType type : {BoosterType::HammerLevel1, BoosterType::Paw, BoosterType::Disco}) {
    EXPECT_EQ(LocalBooster(type), 1) << ToString(type);
  }
  EXPECT_NEAR(LocalUnlimitedMinutes(), 30, 1);
  EXPECT_TRUE(platform.store->Unacknowledged().empty());
  ExpectDeviceEqualsServer();

  KillAndStart();
  EXPECT_EQ(LocalGems(), kStartingGems + 150);
  EXPECT_EQ(LocalBooster(BoosterType::Disco), 1);
  EXPECT_NEAR(LocalUnlimitedMinutes(), 30, 1);
  ExpectDeviceEqualsServer();
}

TEST_F(Purchasing, UnlimitedLivesBoughtLastWhatWasBoughtWhereverTheServersClockStands) {
  // The server's days stand four days and a few hours ahead of the device's, as on a device
  // whose clock is wrong.
  constexpr std::int64_t kAheadMs = (4 * 24 + 3) * 3'600'000LL;
  ServerCall("/v1/test/clock",
             {{"time", api::IsoUtc(platform.clock->UnixMilliseconds() + kAheadMs)}});
  KillAndStart();
  const Heard& heard = Buy("bundlepack1");
  TickUntil([&] { return heard.grant.has_value(); }, "the grant");
  Settle();
  EXPECT_NEAR(LocalUnlimitedMinutes(), 30, 1);
  // The period read back from the server, and pushed to it again, is the one bought.
  KillAndStart();
  EXPECT_NEAR(LocalUnlimitedMinutes(), 30, 1);
  const std::string end = ServerData("UnlimitedLifeEnd");
  ASSERT_FALSE(end.empty());
  EXPECT_NEAR((std::stoll(end) - kAheadMs - platform.clock->UnixMilliseconds()) / 60'000.0, 30,
              1.5);
}

TEST_F(Purchasing, AStoreThatCancelsFailsOrStaysSilentGivesNothing) {
  const std::pair<StoreSupply, PurchaseFailure> cases[] = {
      {StoreSupply::Cancels, PurchaseFailure::Cancelled},
      {StoreSupply::Fails, PurchaseFailure::StoreFailed},
      {StoreSupply::Silent, PurchaseFailure::StoreSilent},
  };
  for (const auto& [supply, failure] : cases) {
    platform.settings.store = supply;
    const Heard& heard = Buy("bundlepack6");
    RunFor(Purchases::kStoreWaitSeconds + 1);
    Settle();
    ASSERT_TRUE(heard.failure.has_value()) << NameOf(supply);
    EXPECT_EQ(*heard.failure, failure) << NameOf(supply);
    EXPECT_FALSE(heard.grant.has_value()) << NameOf(supply);
    EXPECT_EQ(LocalGems(), kStartingGems) << NameOf(supply);
    EXPECT_EQ(ServerGems(), kStartingGems) << NameOf(supply);
  }
}

TEST_F(Purchasing, AGrantWhoseAnswerWasLostIsPaidOnceAfterAKill) {
  network->withheldPath = api::FunctionPath("GrantPurchase");
  const Heard& heard = Buy("gempack3");
  TickUntil([&] { return heard.waiting; }, "the store's sale");
  network->DropWithheldAnswers();
  network->withheldPath.clear();
  RunFor(1);
  EXPECT_EQ(LocalGems(), kStartingGems) << "nothing is credited before the server answers";
  KillAndStart();
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems + 1200);
  EXPECT_EQ(LocalGems(), kStartingGems + 1200);
  EXPECT_TRUE(platform.store->Unacknowledged().empty());
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
  EXPECT_NEAR(ServerUnlimitedMinutes(), 120, 1.5) << "paid once";
  EXPECT_NEAR(LocalUnlimitedMinutes(), 120, 1.5) << "paid once";
  ExpectDeviceEqualsServer();

  KillAndStart();
  EXPECT_EQ(LocalGems(), kStartingGems + 1200) << "paid once";
}

// The store's sale was made on the server, and the game killed before its receipt came back: the
// next start asks for the same receipt again, and pays it out once.
TEST_F(Purchasing, ASaleWhoseReceiptALossLeftOnTheWayIsPaidOnceAfterAKill) {
  network->withheldPath = api::kStoreReceipt.path;
  const Heard& heard = Buy("gempack3");
  RunFor(1);
  network->DropWithheldAnswers();
  network->withheldPath.clear();
  EXPECT_FALSE(heard.waiting) << "the store has not sold yet, as far as the game knows";
  KillAndStart();
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems + 1200);
  EXPECT_EQ(LocalGems(), kStartingGems + 1200);
  EXPECT_TRUE(platform.store->Unacknowledged().empty());
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
  ExpectDeviceEqualsServer();

  KillAndStart();
  Settle();
  EXPECT_EQ(LocalGems(), kStartingGems + 1200) << "paid once";
  EXPECT_EQ(ServerGems(), kStartingGems + 1200) << "paid once";
}

// The receipt's answer is lost and the player hears that the sale failed: a failed sale stays
// unpaid, in this run and after a restart.
TEST_F(Purchasing, ASaleThePlayerHeardFailIsNeverPaidAfterARestart) {
  network->withheldPath = api::kStoreReceipt.path;
  const Heard& heard = Buy("gempack3");
  RunFor(1);
  network->DropWithheldAnswers();
  network->withheldPath.clear();
  RunFor(1);
  ASSERT_TRUE(heard.failure.has_value());
  EXPECT_EQ(*heard.failure, PurchaseFailure::StoreFailed);
  KillAndStart();
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems);
  EXPECT_EQ(LocalGems(), kStartingGems);
  EXPECT_TRUE(platform.store->Unacknowledged().empty());
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
}

// An offer's popup is gone with the kill: the grant paid out after it still ends the offer.
TEST_F(Purchasing, AnOfferBoughtBeforeAKillEndsAsItsGrantComes) {
  const struct {
    const char* product;
    const char* key;
  } offers[] = {{"blackfriday", "blackFridayBought"},
                {"internationalcatdayoffer", "CatDayBought"},
                {"adventurerpack2", "specialOfferAdventurerPackPopupShown"}};
  for (const auto& offer : offers) {
    network->withheldPath = api::FunctionPath("GrantPurchase");
    const Heard& heard = Buy(offer.product);
    TickUntil([&] { return heard.waiting; }, "the store's sale");
    network->DropWithheldAnswers();
    network->withheldPath.clear();
    KillAndStart();
    Settle();
    EXPECT_TRUE(platform.store->Unacknowledged().empty()) << offer.product;
    EXPECT_EQ(Prefs().GetInt(offer.key, 0), 1) << offer.product;
  }
}

// After a kill the profile may read what the server paid before the grant's answer comes: the
// answer then adds nothing that the profile brought already.
TEST_F(Purchasing, AGrantAnsweredAfterTheProfileReadItIsPaidOnce) {
  const std::string grantPath = api::FunctionPath("GrantPurchase");
  network->withheldPath = grantPath;
  const Heard& heard = Buy("gempack3");
  TickUntil([&] { return heard.waiting; }, "the store's sale");
  network->DropWithheldAnswers();
  network->withheldPath.clear();
  // The resend after the kill finds the server without room, and goes again later.
  network->busyPath = grantPath;
  network->busyAnswers = 1;
  KillAndStart();
  EXPECT_EQ(network->busyAnswers, 0);
  EXPECT_NEAR(LocalUnlimitedMinutes(), 120, 1.5) << "the profile brings the bought lives";
  TickUntil([&] { return platform.store->Unacknowledged().empty(); }, "the grant's answer");
  Settle();
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
  EXPECT_EQ(ServerGems(), kStartingGems + 1200);
  EXPECT_EQ(LocalGems(), kStartingGems + 1200);
  EXPECT_NEAR(LocalUnlimitedMinutes(), 120, 1.5) << "paid once";
  EXPECT_NEAR(ServerUnlimitedMinutes(), 120, 1.5) << "paid once";
}

TEST_F(Purchasing, TheBankPopupsTablePaysWhatThePopupSellsAndNoOffer) {
  const Heard& pack = Buy("gempack3", api::MinutesTable::kBankPopup);
  TickUntil([&] { return pack.grant.has_value(); }, "the grant");
  Settle();
  EXPECT_EQ(pack.grant->unlimitedMinutes, 120);
  EXPECT_NEAR(LocalUnlimitedMinutes(), 120, 1);

  const Heard& offer = Buy("kitty1", api::MinutesTable::kBankPopup);
  TickUntil([&] { return offer.failure.has_value(); }, "the refusal");
  Settle();
  EXPECT_EQ(*offer.failure, PurchaseFailure::Refused);
  EXPECT_NEAR(LocalUnlimitedMinutes(), 120, 1.5) << "an offer's claim to the popup's 720 minutes";
  EXPECT_EQ(LocalGems(), kStartingGems + 1200);
  ExpectDeviceEqualsServer();
}

// The store's dialog is the player's to answer: no wait for the store runs out while it is up.
TEST_F(Purchasing, TheStoresDialogWaitsForThePlayerHoweverLongTheyTake) {
  platform.settings.store = StoreSupply::Dialog;
  const Heard& heard = Buy("gempack1");
  RunFor(Purchases::kStoreWaitSeconds + 5);
  EXPECT_FALSE(heard.failure.has_value()) << "the player was still deciding";
  Node* dialog = TheWorld().Persistent().Find("TestStore");
  ASSERT_NE(dialog, nullptr);
  Press(*dialog, "Buy");
  TickUntil([&] { return heard.grant || heard.failure; }, "the purchase's end");
  Settle();
  EXPECT_FALSE(heard.failure.has_value());
  EXPECT_EQ(ServerGems(), kStartingGems + 100);
  EXPECT_EQ(LocalGems(), kStartingGems + 100);
}

// The dialog says what is being bought, for the offers that the menu sells as much as for the
// bank's packs.
TEST_F(Purchasing, TheStoresDialogNamesEveryProduct) {
  platform.settings.store = StoreSupply::Dialog;
  for (const api::Product& row : api::kProducts) {
    const Heard& heard = Buy(row.suffix);
    Node* dialog = &StoreDialog();
    const Node* name = dialog->Find("Name");
    ASSERT_NE(name, nullptr);
    const std::string shown = name->Require<Text>().PlainText();
    EXPECT_FALSE(shown.empty()) << row.suffix;
    EXPECT_NE(shown, row.nameKey) << row.suffix << " shows its key untranslated";
    Press(*dialog, "Cancel");
    TickUntil([&] { return heard.failure.has_value(); }, "the cancel");
  }
}

// The note, the name and the price read as one block over the buttons, with no hole between.
TEST_F(Purchasing, TheStoresDialogHoldsItsLinesTogether) {
  platform.settings.store = StoreSupply::Dialog;
  const Heard& heard = Buy("gempack1");
  Node* dialog = &StoreDialog();
  RunFor(1);
  const auto letters = [&](std::string_view name) {
    const Text& text = dialog->Find(name)->Require<Text>();
    const Node& node = text.GetNode();
    const Rect bounds = text.Layout().bounds;
    const Vec2 a = node.LocalToWorld(bounds.min), b = node.LocalToWorld(bounds.max);
    return Rect{glm::min(a, b), glm::max(a, b)};
  };
  const Rect note = letters("Note"), name = letters("Name"), price = letters("Price");
  const Rect buy = ScreenRect(*dialog->Find("Buy"));
  const float line = name.Size().y;
  EXPECT_GT(note.min.y, name.max.y);
  EXPECT_LT(note.min.y - name.max.y, line * 0.35f) << "between the note and the name";
  EXPECT_GT(name.min.y, price.max.y);
  EXPECT_LT(name.min.y - price.max.y, line * 0.6f) << "between the name and the price";
  EXPECT_LT(price.min.y - std::max(buy.min.y, buy.max.y), line * 1.6f) << "over the buttons";
  Press(*dialog, "Cancel");
  TickUntil([&] { return heard.failure.has_value(); }, "the cancel");
}

// A server without room for the grant applied nothing: the purchase is not refused, and is paid
// out once the server has room.
TEST_F(Purchasing, AGrantTheServerHadNoRoomForIsPaidOnceItHas) {
  network->busyPath = api::FunctionPath("GrantPurchase");
  network->busyAnswers = 2;
  const Heard& heard = Buy("gempack2");
  TickUntil([&] { return heard.grant || heard.failure; }, "the purchase's end");
  Settle();
  EXPECT_FALSE(heard.failure.has_value()) << "a busy server refused nothing";
  ASSERT_TRUE(heard.grant.has_value());
  EXPECT_EQ(network->busyAnswers, 0);
  EXPECT_EQ(ServerGems(), kStartingGems + 550);
  EXPECT_EQ(LocalGems(), kStartingGems + 550);
  EXPECT_TRUE(platform.store->Unacknowledged().empty());
  ExpectDeviceEqualsServer();
}

// A receipt is as good as money: no log line gives one away, neither a paid one's nor a refused
// one's.
TEST_F(Purchasing, AReceiptTheServerNeverIssuedPaysNothingAndNoReceiptIsLogged) {
  std::vector<std::string> lines;
  std::mutex linesMutex;
  const LogListener listener([&](LogLevel, std::string_view line) {
    const std::scoped_lock lock(linesMutex);
    lines.emplace_back(line);
  });
  const Heard& heard = Buy("bundlepack2");
  TickUntil([&] { return heard.grant.has_value(); }, "the grant");
  Settle();
  const std::string bought = heard.grant->receipt;

  // A receipt written into the device's store by hand.
  const std::string forged = "r-0123456789abcdef";
  Prefs().SetString(TestStore::kUnacknowledgedKey,
                    R"({"purchases":[{"receipt":")" + forged + R"(","product":"gempack6"}]})");
  Purchases::Instance().ResumeUnacknowledged();
  Settle();
  EXPECT_EQ(ServerGems(), kStartingGems + 550);
  EXPECT_EQ(LocalGems(), kStartingGems + 550);
  EXPECT_TRUE(platform.store->Unacknowledged().empty());

  const std::scoped_lock lock(linesMutex);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(bought), std::string::npos) << line;
    EXPECT_EQ(line.find(forged), std::string::npos) << line;
  }
}

// Each product's row lands in the player's record whole, and none of it waits to be sent again:
// the server holds it already.
TEST_F(Purchasing, EveryProductCreditsItsRowOnTheDeviceAndNothingWaitsToBeSent) {
  int gems = LocalGems();
  for (const api::Product& product : api::kProducts) {
    std::array<int, kRowBoosters.size()> before{};
    for (std::size_t i = 0; i < before.size(); ++i) before[i] = LocalBooster(kRowBoosters[i]);
    const Heard& heard = Buy(product.suffix);
    TickUntil([&] { return heard.grant.has_value(); }, "the grant");
    Settle();
    gems += product.gems;
    EXPECT_EQ(LocalGems(), gems) << product.suffix;
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(LocalBooster(kRowBoosters[i]) - before[i], product.boosters[i])
          << product.suffix << " " << ToString(kRowBoosters[i]);
    }
    EXPECT_EQ(PlayfabProfile::Instance().cachedGem, 0) << product.suffix;
    for (const auto& entry : PlayfabProfile::Instance().cachedAllUsedBoosterData.usedBoosters) {
      EXPECT_EQ(entry.ct, 0) << product.suffix << " " << entry.id;
    }
  }
  ExpectDeviceEqualsServer();
}

/// Purchases whose answers are lost, held back or sent twice, with the game killed after some:
/// each is paid exactly once, and the device ends up holding what the server holds.
TEST_F(Purchasing, NoneIsLostOrDoubledWhateverBecomesOfTheAnswers) {
  constexpr int kRounds = 1000;
  std::mt19937 random(30);
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution(0, 99)(random) < percent;
  };
  const std::string grantPath = api::FunctionPath("GrantPurchase");
  int expectedGems = kStartingGems;
  std::int64_t expectedMinutes = 0;
  const std::int64_t startMs = platform.clock->UnixMilliseconds();
  for (int round = 0; round < kRounds; ++round) {
    const api::Product& product = api::kProducts[std::uniform_int_distribution<std::size_t>(
        0, api::kProducts.size() - 1)(random)];
    expectedGems += product.gems;
    expectedMinutes += product.unlimitedMinutes;
    const int fault = std::uniform_int_distribution(0, 3)(random);
    if (fault == 1) network->withheldPath = grantPath;
    const Heard& heard = Buy(product.suffix);
    TickUntil([&] { return heard.waiting; }, "the store's sale");
    switch (fault) {
      case 1:  // the server pays, and its answer is lost
        network->DropWithheldAnswers();
        network->withheldPath.clear();
        break;
      case 2:  // the answer comes late
        network->holding = true;
        RunFor(0.2f);
        network->Release();
        network->holding = false;
        break;
      case 3: {  // the same call reaches the server twice
        const auto last = std::ranges::find_if(
            network->sent | std::views::reverse,
            [&](const HttpRequest& each) { return each.url.ends_with(grantPath); });
        ASSERT_NE(last, (network->sent | std::views::reverse).end());
        ServerRepeat(*last);
        break;
      }
      default:
        break;
    }
    if (chance(30)) {
      KillAndStart();
    } else {
      Tick();
    }
  }
  KillAndStart();
  Settle();
  RunFor(Purchases::kResendSeconds + 1);
  Settle();
  EXPECT_EQ(ServerGems(), expectedGems);
  EXPECT_EQ(LocalGems(), expectedGems);
  EXPECT_TRUE(BackendClient::Instance().Waiting().empty());
  EXPECT_TRUE(platform.store->Unacknowledged().empty());
  // Bought one after another, the minutes run from the first grant on, end to end.
  const std::int64_t endMs = platform.clock->UnixMilliseconds();
  const std::string serverEnd = ServerData("UnlimitedLifeEnd");
  ASSERT_FALSE(serverEnd.empty());
  EXPECT_GE(std::stoll(serverEnd), startMs + expectedMinutes * 60'000);
  EXPECT_LE(std::stoll(serverEnd), endMs + expectedMinutes * 60'000);
  ExpectDeviceEqualsServer();
}

TEST(ProductTable, LooksUpTheGamesProducts) {
  using enum MVPurchaseProducts;
  EXPECT_EQ(GetProductFromProductID("com.tollvine.mistvale.kitty2"), KittyOffer2);
  EXPECT_EQ(GetProductFromProductID("unknown"), BundlePack1);
  EXPECT_EQ(GetBoosterCountFromProductType(BlackFriday), 50);
  EXPECT_EQ(GetBoosterCountFromProductType(GemPack3), 0);
  EXPECT_EQ(GetGemCountFromProductType(CatDayOffer), 1350);
  EXPECT_EQ(GetFreeLifeMinutesFromProductType(AdventurerPack3), 60);
}

}  // namespace
}  // namespace mv
