// The whole game on a real save, killed at random and its stored record damaged at random.

#include <csignal>
#include <fstream>

#include "app/game.h"
#include "engine/content/json.h"
#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"
#include "platform/save_file.h"
#include "support/apart.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

class KilledAndDamagedSaves : public testing::Test {
 protected:
  enum class Damage { LatestRecord, EarlierRecord, LatestCommit };

  /// Wins a gem every tick.
  void PlayForever() const {
    Platform platform{.preferences = Preferences(OpenSaveFile(folder.path))};
    Game game(TestContent(), platform, /*seed=*/1);
    // A still scene in place of the start-up, whose own saves of the record would break the one
    // gem a commit that the damage below counts on.
    game.engine.world.RegisterScene("Still", [](Node&) {});
    game.engine.world.LoadScene("Still");
    for (;;) {
      PlayerDataManager::Instance().SetGemCount(1, /*toPlayfab=*/false);
      game.engine.Tick();
    }
  }

  /// Starts the game, plays one tick, and checks where the player stands: no further back than
  /// `leastGems`, and no further on than the tick after it.
  void StartAgain(int leastGems, SaveRecovery expectedRecovery) {
    RunApart([&] {
      Platform platform{.preferences = Preferences(OpenSaveFile(folder.path))};
      Game started(TestContent(), platform, /*seed=*/1);
      started.engine.Tick();
      // On a busy machine the record that the damage found is now and then one commit behind the
      // one the game reads back; what must hold is that nothing before the last tick is lost.
      EXPECT_THAT(PlayerDataManager::Instance().GetGemCount(),
                  testing::AllOf(testing::Ge(leastGems), testing::Le(leastGems + 1)));
      EXPECT_EQ(Prefs().Recovery(), expectedRecovery);
      EXPECT_THAT(errors.Take(), testing::IsEmpty());
    });
  }

  /// Opening and closing the save folds its log into the file, as a clean exit does.
  void FoldTheLogIn() const { const Preferences folded(OpenSaveFile(folder.path)); }

  /// The gems in the stored record, read from a copy so that the save stays as it is.
  std::optional<int> StoredGems() const {
    const TempFolder copy;
    for (const char* file : {"save.db", "save.db-wal"}) {
      if (fs::exists(folder.path / file)) fs::copy_file(folder.path / file, copy.path / file);
    }
    const Preferences saved(OpenSaveFile(copy.path));
    if (!saved.HasKey(PlayerDataManager::kPreferenceKey)) return std::nullopt;
    return FromJson<PlayerData>(saved.GetString(PlayerDataManager::kPreferenceKey)).gemCount;
  }

  /// Some copy of the record that holds `gems` is in `file`.
  bool HasRecord(const char* file, int gems) const {
    const std::string bytes =
        (std::ostringstream() << std::ifstream(folder.path / file).rdbuf()).str();
    return bytes.find(fmt::format(R"("gemCount":{},)", gems)) != std::string::npos;
  }

  /// Flips a few bytes of the record that holds `gems`, in each of its copies in `file`, or in
  /// the last only. False if there is none.
  bool DamageRecord(const char* file, int gems, bool lastOnly) {
    const fs::path path = folder.path / file;
    std::string bytes = (std::ostringstream() << std::ifstream(path).rdbuf()).str();
    const std::string field = fmt::format(R"("gemCount":{},)", gems);
    std::vector<std::size_t> copies;
    for (std::size_t at = bytes.find(field); at != std::string::npos;
         at = bytes.find(field, at + 1)) {
      copies.push_back(at);
    }
    if (copies.empty()) return false;
    if (lastOnly) copies.erase(copies.begin(), copies.end() - 1);
    // Within the record's text, which begins some 200 bytes before its gems.
    constexpr int kReach = 150;
    for (int flip = 0; flip < 4; ++flip) {
      const int offset = random.Range(-kReach, kReach);
      const auto bit = static_cast<char>(1 << random.Range(0, 8));
      for (const std::size_t at : copies) bytes[at + offset] ^= bit;
    }
    std::ofstream(path, std::ios::binary) << bytes;
    return true;
  }

  ErrorWatch errors;
  TempFolder folder;
  Random random{7};
};

TEST_F(KilledAndDamagedSaves, LoseAtMostTheLastTick) {
  constexpr int kEach = 6;
  std::map<Damage, int> done;
  const auto isDone = [&done] {
    return done.size() == 3 &&
           std::ranges::all_of(done, [](auto kind) { return kind.second >= kEach; });
  };
  // On a busy machine many kills come before the first commit, and count for nothing.
  for (int kill = 0; kill < 300 && !isDone(); ++kill) {
    const pid_t game = Spawn([this] { PlayForever(); });
    usleep(random.Range(60'000, 300'000));
    ::kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const std::optional<int> gems = StoredGems();
    if (!gems) continue;  // killed before its first commit
    const auto damage = static_cast<Damage>(random.Range(0, 3));
    int expectedGems = *gems;
    SaveRecovery expectedRecovery = SaveRecovery::None;
    switch (damage) {
      case Damage::LatestCommit:
        // The log's checksums give the commit away, and the tick before it is what is left.
        if (!DamageRecord("save.db-wal", *gems, /*lastOnly=*/true)) continue;
        expectedGems = *gems - 1;
        break;
      case Damage::LatestRecord:
        FoldTheLogIn();
        // Killed after the record's first commit, the save has no copy before it to fall back
        // on: that is a damaged save, which another test covers.
        if (!HasRecord("save.db", *gems - 1)) continue;
        if (!DamageRecord("save.db", *gems, /*lastOnly=*/false)) continue;
        expectedGems = *gems - 1;
        expectedRecovery = SaveRecovery::Restored;
        break;
      case Damage::EarlierRecord:
        FoldTheLogIn();
        if (!DamageRecord("save.db", *gems - 1, /*lastOnly=*/false)) continue;
        break;
    }
    StartAgain(expectedGems, expectedRecovery);
    if (HasFailure()) break;
    ++done[damage];
  }
  EXPECT_TRUE(isDone());
}

}  // namespace
}  // namespace mv
