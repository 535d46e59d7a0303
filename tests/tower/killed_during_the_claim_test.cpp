// A claim of the tower killed just after each of its commits, online, and started again from the
// save that commit left: the player has the whole grant or none of it, and the server hears it
// once. Some of the claim's commits come in the middle of a tick, as its calls leave.

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "backend/online_game.h"
#include "engine/scene/world.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/scene_names.h"
#include "platform/preferences.h"
#include "support/recorded_saves.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

/// The device's network, until the game it serves is taken for dead.
class DyingNetwork : public Network {
 public:
  NetworkReachability Reachability() const override { return NetworkReachability::LocalArea; }
  std::shared_ptr<HttpCall> Send(HttpRequest request) override {
    if (dead) return std::make_shared<HttpCall>();  // never leaves, never answered
    return inner_->Send(std::move(request));
  }
  bool dead = false;

 private:
  std::unique_ptr<Network> inner_ = MakeDeviceNetwork();
};

/// What the player holds of what the claim grants.
struct Holding {
  int gems = 0;
  int disco = 0;
  int discoStickers = 0;
  int livesStickers = 0;
  bool unlimited = false;

  bool operator==(const Holding&) const = default;
};

void PrintTo(const Holding& h, std::ostream* out) {
  *out << h.gems << " gems, " << h.disco << " discos, stickers " << h.discoStickers << " disco and "
       << h.livesStickers << " lives, " << (h.unlimited ? "unlimited lives" : "counted lives");
}

class KilledDuringTheClaim : public OnlineGame {
 protected:
  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  static Holding Held() {
    return {Player().GetGemCount(), Player().GetBoosterDataByType(BoosterType::Disco)->count,
            Player().GetCardCount(CardType::BoosterDisco),
            Player().GetCardCount(CardType::Lives30Min),
            LivesManager::Instance().IsUnlimitedTimesActive()};
  }

  /// A new player on a new device, who climbs and claims; killed as the claim begins (0) or after
  /// its `killAfter`-th commit, if it has as many, or never (below 0). Gives the saves of the
  /// claim's commits.
  std::vector<PreferenceValues> ClaimOnANewDevice(int device, int killAfter) {
    auto dying = std::make_unique<DyingNetwork>();
    DyingNetwork& net = *dying;
    RecordedSaves* save = nullptr;
    Restart([&] {
      auto seen = std::make_unique<RecordedSaves>(PreferenceValues{}, /*isKept=*/false);
      save = seen.get();
      platform.preferences = Preferences(std::move(seen));
      platform.network = std::move(dying);
      platform.deviceId = "claims-in-the-tower-" + std::to_string(device);
    });
    Player().SetPlayerLevel(15, false);
    StartUp();
    Player().SetCardCount(CardType::Lives30Min, 5);
    Player().SetCardCount(CardType::BoosterDisco, 28);
    TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
    TheWorld().LoadScene(scenes::kFortuneTower);
    RunFor(0.1f);
    FortunesTowerContoller& tower = *FortunesTowerContoller::Current();
    FortuneTowerRewardsController& strip = *tower.fortuneTowerRewardsController;
    for (const auto& [card, won] : {std::pair{CardType::Lives30Min, 30},
                                    {CardType::Gem100, 40},
                                    {CardType::BoosterDisco, 5}}) {
      strip.SlideContainerAndFlyCard(card);
      strip.SlotOf(card)->Earn(won);
      RunFor(2);
    }
    Settle();
    unclaimed = Held();
    serverGems = ServerGemsOf(device);
    Prefs().Commit();
    const std::vector<PreferenceValues>& commits = save->Saves();
    const std::size_t base = commits.size();
    lastBeforeClaim = commits.back();
    if (killAfter > 0) {
      // Nothing sent after that commit leaves the device, as if the game had died there.
      save->afterStore = [&net, last = base + static_cast<std::size_t>(killAfter)](std::size_t n) {
        if (n == last) net.dead = true;
      };
    }
    net.dead = killAfter == 0;
    tower.ftwsRef->InitWin();
    RunFor(1);
    if (FortunesTowerContoller::Current()) tower.ftwsRef->CompletelySkipPressed();
    RunInRealTime(0.5f);  // the calls the claim makes reach the server, unless it was killed
    save->afterStore = nullptr;
    return {commits.begin() + static_cast<std::ptrdiff_t>(base), commits.end()};
  }

  /// Starts the game again from `values`, as a kill would leave it, with a network that works.
  void StartAgainOn(PreferenceValues values) {
    Restart([&] {
      platform.preferences =
          Preferences(std::make_unique<RecordedSaves>(std::move(values), /*isKept=*/false));
      platform.network = MakeDeviceNetwork();
    });
  }

  /// The server's gem count for the player of that device, read through a session of its own.
  int ServerGemsOf(int device) {
    const auto post = [&](std::string_view path, const api::Json& body, const std::string& ticket) {
      HttpRequest request{
          .method = "POST", .url = server.Url() + std::string(path), .body = body.dump()};
      if (!ticket.empty()) request.headers = {{"Authorization", "Bearer " + ticket}};
      const std::shared_ptr<HttpCall> call = reader_->Send(std::move(request));
      while (!call->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return api::Json::parse(call->Response().body, nullptr, false);
    };
    const api::Json login = post(
        "/v1/login/custom-id",
        {{"customId", "claims-in-the-tower-" + std::to_string(device)}, {"createAccount", false}},
        "");
    const std::string ticket = login.at("sessionTicket").get<std::string>();
    return post("/v1/inventory", api::Json::object(), ticket).at("currencies").at("GM").get<int>();
  }

  Holding unclaimed;
  int serverGems = 0;
  /// The save as the claim found it.
  PreferenceValues lastBeforeClaim;

 private:
  std::unique_ptr<Network> reader_ = MakeDeviceNetwork();
};

TEST_F(KilledDuringTheClaim, KeepsTheWholeGrantOrNoneOfItAndTheServerHearsItOnce) {
  // Once the whole way, to learn what the claim gives and how many commits it makes.
  const std::vector<PreferenceValues> whole = ClaimOnANewDevice(0, -1);
  const Holding claimed = Held();
  ASSERT_EQ(claimed, (Holding{unclaimed.gems + 200, unclaimed.disco + 1, 3, 5, true}))
      << "three lives items, two of gems and a disco; the bars keep 5 and 3";
  ASSERT_FALSE(whole.empty());
  const int wholeServerGems = serverGems;
  Restart();
  StartUp();  // the gems owed go with the next login's flush
  Settle();
  EXPECT_EQ(ServerGemsOf(0), wholeServerGems + 200);

  std::map<bool, int> granted;
  // 0 is a kill as the claim begins, before its first commit.
  for (int k = 0; k <= static_cast<int>(whole.size()); ++k) {
    SCOPED_TRACE("killed just after the claim's commit " + std::to_string(k));
    const std::vector<PreferenceValues> saves = ClaimOnANewDevice(k + 1, k);
    // The answers' commits come as the server's timing has them: this run may have fewer.
    if (saves.size() < static_cast<std::size_t>(k)) continue;
    const int serverBefore = serverGems;
    const Holding before = unclaimed;
    StartAgainOn(k == 0 ? lastBeforeClaim : saves[static_cast<std::size_t>(k - 1)]);
    const Holding found = Held();
    const bool given = found.discoStickers == 3;
    ++granted[given];
    EXPECT_EQ(found, given ? (Holding{before.gems + 200, before.disco + 1, 3, 5, true}) : before)
        << "the whole grant or none of it";

    StartUp();
    Settle();
    EXPECT_EQ(ServerGemsOf(k + 1), serverBefore + (given ? 200 : 0)) << "the server hears it once";
    EXPECT_EQ(Player().GetGemCount(), ServerGemsOf(k + 1));
    EXPECT_EQ(Held(), given ? (Holding{before.gems + 200, before.disco + 1, 3, 5, true}) : before)
        << "the login keeps what the save held";
    // Started once more, nothing that was owed is sent again.
    Restart();
    StartUp();
    Settle();
    EXPECT_EQ(ServerGemsOf(k + 1), serverBefore + (given ? 200 : 0));
    EXPECT_EQ(Held(), given ? (Holding{before.gems + 200, before.disco + 1, 3, 5, true}) : before);
  }
  EXPECT_EQ(granted.size(), 2u) << "the kills land on both sides of the grant: "
                                << ::testing::PrintToString(granted);
}

}  // namespace
}  // namespace mv
