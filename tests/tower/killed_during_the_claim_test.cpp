// A claim of the tower killed at any of its commits: started again from the save that commit left,
// the player has the whole grant or none of it, and the server hears it once.

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "backend/online_game.h"
#include "engine/scene/world.h"
#include "foundation/player/lives_manager.h"
#include "foundation/screens/scene_names.h"
#include "platform/preferences.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_scene.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_controller.h"

namespace mv {
namespace {

/// A save that keeps what each commit leaves on disk.
class CommitsSeen : public PreferenceStorage {
 public:
  explicit CommitsSeen(PreferenceValues values) : values_(std::move(values)) {}
  StoredPreferences Load() override { return {.values = values_}; }
  void Store(const PreferenceChanges& changes) override {
    for (const auto& [key, value] : changes) {
      if (value) {
        values_.insert_or_assign(key, *value);
      } else {
        values_.erase(key);
      }
    }
    commits.push_back(values_);
  }

  std::vector<PreferenceValues> commits;

 private:
  PreferenceValues values_;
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
  /// Starts the game again on the save `values`, as a kill at that commit would leave it.
  void StartAgainOn(PreferenceValues values) {
    Restart([&] {
      platform.preferences = Preferences(std::make_unique<CommitsSeen>(std::move(values)));
      platform.settings.serverUrl = server.Url();
    });
  }
};

TEST_F(KilledDuringTheClaim, KeepsTheWholeGrantOrNoneOfItAndTheServerHearsItOnce) {
  // A player with an account, whose claim is made offline: what it owes the server waits in the
  // save, and each commit's save is all that a kill there would leave.
  Player().SetPlayerLevel(15, false);
  StartUp();
  CommitsSeen* save = nullptr;
  Restart([&] {
    auto seen = std::make_unique<CommitsSeen>(Prefs().All());
    save = seen.get();
    platform.preferences = Preferences(std::move(seen));
    platform.settings.serverUrl = "http://127.0.0.1:1";
  });
  Player().SetCardCount(CardType::Lives30Min, 5);
  Player().SetCardCount(CardType::BoosterDisco, 28);
  Prefs().Commit();
  TheWorld().RegisterScene(scenes::kFortuneTower, BuildFortuneTowerScene);
  TheWorld().LoadScene(scenes::kFortuneTower);
  RunFor(0.1f);
  FortunesTowerContoller& tower = *FortunesTowerContoller::Current();
  FortuneTowerRewardsController& strip = *tower.fortuneTowerRewardsController;
  for (const auto& [card, won] :
       {std::pair{CardType::Lives30Min, 30}, {CardType::Gem100, 40}, {CardType::BoosterDisco, 5}}) {
    strip.SlideContainerAndFlyCard(card);
    strip.SlotOf(card)->Earn(won);
    RunFor(2);
  }
  const Holding before = Held();
  save->commits.clear();
  const PreferenceValues unclaimed = Prefs().All();
  tower.ftwsRef->InitWin();
  RunFor(1);
  tower.ftwsRef->CompletelySkipPressed();
  RunFor(1);
  const Holding after = Held();
  ASSERT_EQ(after, (Holding{before.gems + 200, before.disco + 1, 3, 5, true}));
  ASSERT_FALSE(save->commits.empty());

  std::vector<PreferenceValues> saves{unclaimed};
  saves.insert(saves.end(), save->commits.begin(), save->commits.end());
  std::map<bool, int> granted;
  for (std::size_t k = 0; k < saves.size(); ++k) {
    SCOPED_TRACE(k == 0 ? "killed before the grant" : "killed after commit " + std::to_string(k));
    const int serverGems = ServerGems(), serverDisco = ServerBooster("Disco");
    StartAgainOn(saves[k]);
    const Holding found = Held();
    const bool given = found.discoStickers == 3;
    ++granted[given];
    EXPECT_EQ(found, given ? after : before) << "the whole grant or none of it";

    StartUp();
    Settle();
    EXPECT_EQ(ServerGems(), serverGems + (given ? 200 : 0)) << "the server hears it once";
    EXPECT_EQ(ServerBooster("Disco"), serverDisco + (given ? 1 : 0));
    EXPECT_EQ(Player().GetGemCount(), ServerGems());

    // Started once more, nothing that was owed is sent again.
    Restart();
    StartUp();
    Settle();
    EXPECT_EQ(ServerGems(), serverGems + (given ? 200 : 0));
    EXPECT_EQ(ServerBooster("Disco"), serverDisco + (given ? 1 : 0));
  }
  EXPECT_EQ(granted[false], 1) << "only the save before the claim lacks it";
}

}  // namespace
}  // namespace mv
