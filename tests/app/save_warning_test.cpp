#include "app/save_warning.h"

#include "engine/text/text.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;

/// Loads what it is given, and fails each commit for the cause it is given.
class StandInSaves : public PreferenceStorage {
 public:
  StandInSaves(const SaveFailure& cause, StoredPreferences loaded)
      : cause_(cause), loaded_(std::move(loaded)) {}
  StoredPreferences Load() override { return loaded_; }
  void Store(const PreferenceChanges&) override {
    if (cause_ != SaveFailure::None) throw SaveError(cause_, "cannot write");
  }

 private:
  // A reference to the device's own field, so that a cause set after the storage was handed over
  // decides how the next Store ends.
  const SaveFailure& cause_;
  StoredPreferences loaded_;
};

/// The texts of those nodes that are there.
std::vector<std::string> TextsOf(const SaveWarning& warning, std::vector<const char*> names) {
  std::vector<std::string> texts;
  for (const char* name : names) {
    // A missing node is skipped, not given as an empty text, so a strip without a cause yields one
    // entry and no strip yields none.
    if (const Node* found = warning.GetNode().Find(name)) {
      texts.push_back(found->Get<Text>()->GetText());
    }
  }
  return texts;
}

/// A device whose saves load with that recovery, and fail each commit for `cause`.
struct StandInSavesDevice {
  explicit StandInSavesDevice(SaveRecovery recovery) {
    platform.preferences =
        Preferences(std::make_unique<StandInSaves>(cause, StoredPreferences{.recovery = recovery}));
  }

  SaveFailure cause = SaveFailure::None;
  Platform platform;
  PlatformBinding binding{platform};
};

// The device is the base, so its storage is in place before the engine member is built and can
// load from it.
struct WarnedGame : StandInSavesDevice {
  explicit WarnedGame(SaveRecovery recovery = SaveRecovery::None) : StandInSavesDevice(recovery) {}

  std::vector<std::string> StripAfterACommit(SaveFailure failure) {
    cause = failure;
    // Changes a value each time, so that every commit has something new to store.
    Prefs().SetInt("gems", Prefs().GetInt("gems") + 1);
    Prefs().Commit();
    Tick(2);
    return TextsOf(warning, {"Warning", "Cause"});
  }

  ErrorWatch errors;
  Engine engine{TestContent(), /*seed=*/1};
  SaveWarning& warning = engine.Service<SaveWarning>();
};

// One game goes through all four outcomes, so each step also checks that the cause shown before
// has gone.
TEST(SaveWarning, TheStripSaysWhyProgressCannotBeSavedAndGoesOnceItIs) {
  WarnedGame game;
  EXPECT_THAT(game.StripAfterACommit(SaveFailure::Other),
              ElementsAre("Your progress cannot be saved"));
  EXPECT_THAT(game.StripAfterACommit(SaveFailure::DiskFull),
              ElementsAre("Your progress cannot be saved", "The disk is full"));
  EXPECT_THAT(game.StripAfterACommit(SaveFailure::ReadOnly),
              ElementsAre("Your progress cannot be saved", "The save is read-only"));
  EXPECT_THAT(game.StripAfterACommit(SaveFailure::None), ElementsAre());
  game.errors.Take();
}

TEST(SaveWarning, ADamagedSaveIsToldOfForAWhile) {
  struct Case {
    SaveRecovery recovery;
    std::vector<std::string> notice;
  };
  const Case cases[] = {
      {SaveRecovery::None, {}},
      {SaveRecovery::Restored,
       {"Part of your save was damaged. It has been restored from a backup."}},
      {SaveRecovery::PartLost, {"Your save was damaged. Some progress may be lost."}},
  };
  for (const Case& c : cases) {
    // A new game for each case, as the recovery is fixed when the storage is made.
    const WarnedGame game(c.recovery);
    RunFor(3);
    EXPECT_EQ(TextsOf(game.warning, {"Notice"}), c.notice);
    RunFor(7);
    // By now 3 + 7 = 10 seconds have run, and the notice seen at 3 must be gone.
    EXPECT_EQ(game.warning.GetNode().Find("SaveNotice"), nullptr);
  }
}

}  // namespace
}  // namespace mv
