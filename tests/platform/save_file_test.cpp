/*
 * Puts the save file through restarts, kills, full disks, read-only files, damage and a second
 * copy of the game, and checks what can still be read. Most tests follow one path: write through
 * `Preferences` and commit, close or end the process, do something to the files, then open the
 * folder again and compare. A save can be open only once at a time, so each `Preferences` has to
 * be gone before the next is opened. Tests that change limits or rights, or that must end without
 * closing, do so in a process of their own.
 */
#include "platform/save_file.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "platform/platform.h"
#include "support/apart.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives each test an empty folder and a watch on the errors logged. The helpers open the save
// afresh on each call, so a value read back has come from disk and not from memory.
class SaveFileTest : public testing::Test {
 protected:
  Preferences Open() const { return Preferences(OpenSaveFile(folder.path)); }

  void SaveGems(int gems) const {
    Preferences preferences = Open();
    preferences.SetInt("gems", gems);
    preferences.Commit();
  }

  static std::string BytesOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  }

  /// Changes every stored copy of `text`, where SQLite does not look.
  void Damage(const std::string& text) const {
    const fs::path file = folder.path / "save.db";
    std::string bytes = BytesOf(file);
    for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at)) {
      // Flipping bits keeps the length, so the file's structure stays valid and only the text is
      // wrong: "new" becomes "ODV". The inner loop also moves `at` past the copy, where the search
      // goes on.
      for (const std::size_t end = at + text.size(); at < end; ++at) bytes[at] ^= 0x21;
    }
    std::ofstream(file, std::ios::binary) << bytes;
  }

  // Writes through SQLite directly, so the file stays a valid database but nothing the game keeps
  // beside its values is brought up to date.
  void ChangeBehindTheGamesBack(const char* sql) const {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path / "save.db").c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  ErrorWatch errors;
  TempFolder folder;
};

TEST_F(SaveFileTest, ValuesKeepTheirKindAcrossARestart) {
  // The length is passed because the text holds a zero byte, where a plain C string would end: 32
  // bytes of ASCII and three for the last character. The quote and the SQL after it would do harm
  // if keys or values were pasted into a statement.
  const std::string awkward("a\0'; DROP TABLE preferences; -- 猫", 35);
  {
    Preferences preferences = Open();
    preferences.SetInt("gone", 1);
    preferences.Commit();
    // The key is already on disk, so the next commit has to remove it there and not merely leave
    // it out.
    preferences.DeleteKey("gone");
    preferences.SetInt("int", -7);
    preferences.SetFloat("float", 2);
    preferences.SetString("digits", "12");
    preferences.SetString(awkward, awkward);
    preferences.Commit();
    // Set after the last commit, so closing must not store it. It is missing from the expected
    // values below.
    preferences.SetInt("uncommitted", 1);
  }
  const PreferenceValues expected{
      {"int", -7}, {"float", 2.0f}, {"digits", "12"}, {awkward, awkward}};
  EXPECT_EQ(Open().All(), expected);
  // A string of digits is not converted: asking for a number gives the default.
  EXPECT_EQ(Open().GetInt("digits", 5), 5);
}

TEST_F(SaveFileTest, AGameKilledAtAnyMomentLeavesAWholeTick) {
  // Never returns; the process that runs it is ended from outside. Each turn writes three values
  // that belong together, one at once and two through deferred work, so they agree on disk only if
  // a tick's changes are stored together after that work has run.
  const auto playForever = [this] {
    Platform platform{Open()};
    PlatformBinding binding(platform);
    Engine engine(TestContent(), 1);
    binding.Follow(engine);
    // Goes on from the stored turn, so the number keeps growing over all the kills.
    for (int turn = Prefs().GetInt("turn") + 1;; ++turn) {
      Prefs().SetInt("turn", turn);
      Detached().Later([turn] { Prefs().SetString("record", std::string(8000, 'a' + turn % 26)); });
      Detached().After(0, [turn] { Prefs().SetInt("gems", -turn); });
      engine.Tick();
    }
  };
  Random random(1);
  int lastTurn = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t game = Spawn(playForever);
    // Up to 30 milliseconds, so that kills can land in the start-up as well as in the middle of
    // play. The seed is fixed, so the delays are the same in each run.
    usleep(random.Range(0, 30'000));
    ::kill(game, SIGKILL);
    // Waits until the process is really gone; until then it could still hold the save, and opening
    // it would be refused.
    waitpid(game, nullptr, 0);

    const Preferences saved = Open();
    const int turn = saved.GetInt("turn");
    ASSERT_GE(turn, lastTurn);
    ASSERT_EQ(saved.GetInt("gems"), -turn);
    // Turn 27 stores 8000 times 'b', as 27 % 26 is 1. Turn 0 means that no tick was ever stored,
    // so there is no record either.
    ASSERT_EQ(saved.GetString("record"), std::string(turn ? 8000 : 0, 'a' + turn % 26));
    lastTurn = turn;
  }
  // Without this the test would pass even if each game had died before its first commit.
  EXPECT_GT(lastTurn, 0);
}

// A grant that calls out to the backend in its middle, which commits before its call leaves: the
// hold keeps the grant whole on disk, and the call leaves only once all of it is stored.
TEST_F(SaveFileTest, CommitsAskedForWhileHeldAreMadeAsOneAsTheHoldEnds) {
  Preferences preferences = Open();
  std::vector<std::pair<int, int>> storedWhenCalled;
  // Read from a copy, as the game holds the save itself.
  const auto stored = [this] {
    const TempFolder copy;
    // A commit may still be in the log and not yet in the main file, so a copy of the latter alone
    // could miss it.
    for (const char* file : {"save.db", "save.db-wal"}) {
      if (fs::exists(folder.path / file)) fs::copy_file(folder.path / file, copy.path / file);
    }
    const Preferences saved(OpenSaveFile(copy.path));
    return std::pair{saved.GetInt("cards"), saved.GetInt("mark")};
  };
  {
    const CommitHold outer(preferences);
    preferences.SetInt("cards", 3);
    preferences.CommitThen([&] { storedWhenCalled.push_back(stored()); });
    {
      const CommitHold inner(preferences);
      // Asked for with two holds alive. The end of the inner one must not let it through, as the
      // outer one still lives.
      preferences.Commit();
    }
    EXPECT_EQ(stored(), (std::pair{0, 0})) << "nothing is stored while a hold lives";
    preferences.SetInt("mark", 1);
  }
  EXPECT_EQ(stored(), (std::pair{3, 1}));
  // The callback was handed over before `mark` was set, yet finds it stored: it ran after the
  // outer hold's single commit.
  EXPECT_THAT(storedWhenCalled, ElementsAre(std::pair{3, 1}));
  preferences.CommitThen([&] { storedWhenCalled.push_back(stored()); });
  EXPECT_EQ(storedWhenCalled.size(), 2u) << "with no hold, at once";
}

TEST_F(SaveFileTest, AFullDiskKeepsWhatWasSavedSaysSoOnceAndCatchesUpLater) {
  const auto playOnAFullDisk = [this](bool makeRoom, const std::string& said) {
    // Writing past the size limit raises this signal, which would end the process. Ignored, it
    // turns into a failed write, which stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    SetConsoleLogLevel(LogLevel::Error);
    const auto limitFilesTo = [](rlim_t bytes) {
      // Only the soft limit is lowered. An ordinary user may raise that again up to the hard one,
      // but could not raise a lowered hard limit.
      const rlimit limit{bytes, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
    };
    limitFilesTo(20'000);
    Preferences preferences = Open();
    preferences.SetInt("gems", 11);
    preferences.SetString("record", std::string(100'000, 'x'));
    preferences.Commit();
    // Fails like the first, yet just one error is expected below.
    preferences.Commit();
    limitFilesTo(RLIM_INFINITY);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("not being saved, and " + said)));
    EXPECT_EQ(preferences.SaveProblemCause(), SaveFailure::DiskFull);
    // Returning here ends the run with its values unsaved, so the caller can check that the disk
    // still has the old ones.
    if (!makeRoom) return;
    // Nothing is set again: the values that failed to be stored must still be waiting for this
    // commit.
    preferences.Commit();
    EXPECT_EQ(preferences.SaveProblem(), "");
  };
  struct Case {
    std::optional<int> savedGems;
    const char* said;
  };
  for (const Case& c : {Case{10, "the last save is kept"}, Case{{}, "there is no save yet"}}) {
    // Each case begins without a save, since the second is about there being none yet.
    fs::remove_all(folder.path);
    if (c.savedGems) SaveGems(*c.savedGems);
    // Run apart, so that the ignored signal and the limit do not stay with the other tests.
    RunApart([&] { playOnAFullDisk(false, c.said); });
    // Where there was no save, the failed attempt must not leave a file behind either.
    EXPECT_EQ(fs::exists(folder.path / "save.db"), c.savedGems.has_value()) << c.said;
    const PreferenceValues kept = c.savedGems ? PreferenceValues{{"gems", 10}} : PreferenceValues{};
    EXPECT_EQ(Open().All(), kept);
    RunApart([&] { playOnAFullDisk(true, c.said); });
    EXPECT_EQ(Open().GetInt("gems"), 11) << c.said;
  }
}

TEST_F(SaveFileTest, AFirstSaveThatFailsLeavesWhatStoodInItsPlace) {
  // A link to a save on a disk that is away.
  const TempFolder away;
  // The folder "unplugged" is never made, so the link leads nowhere and SQLite cannot create the
  // file through it.
  fs::create_symlink(away.path / "unplugged" / "save.db", folder.path / "save.db");
  {
    Preferences preferences = Open();
    preferences.SetInt("gems", 11);
    preferences.Commit();
    EXPECT_NE(preferences.SaveProblem(), "");
  }
  errors.Take();
  // `symlink_status` looks at the link itself, where `status` would follow it and find nothing.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path / "save.db")));
}

TEST_F(SaveFileTest, AReadOnlySaveIsPlayedFromButNeverChanged) {
  struct Case {
    const char* readOnly;  // in the folder, or the folder itself
    fs::perms folderMode, fileMode, logMode;
  };
  // For anyone, as the game runs as nobody.
  constexpr fs::perms kWritableFolder{0777}, kReadOnlyFolder{0555}, kWritable{0666},
      kReadOnly{0444};
  const Case cases[] = {
      {"", kReadOnlyFolder, kWritable, kWritable},
      {"save.db", kWritableFolder, kReadOnly, kWritable},
      {"save.db-wal", kWritableFolder, kWritable, kReadOnly},
  };
  for (const Case& c : cases) {
    // Ending without closing leaves the commit in the log, as a crash would.
    RunApart([this] {
      // Deliberately never deleted, as the destructor would close the database and could fold the
      // log into the main file.
      auto* preferences = new Preferences(Open());
      preferences->SetInt("gems", 10);
      preferences->Commit();
    });
    fs::permissions(folder.path / "save.db-wal", c.logMode);
    fs::permissions(folder.path / "save.db", c.fileMode);
    fs::permissions(folder.path, c.folderMode);
    // The error has to name the very thing that is read-only: the file, or the folder where the
    // case names none.
    const std::string cause = (*c.readOnly ? folder.path / c.readOnly : folder.path).string();
    RunApart([this, &cause] {
      constexpr uid_t kNobody = 65534;  // root may write anywhere
      // Rights are given up in the separate process only, so this one can still restore the modes
      // afterwards.
      ASSERT_TRUE(geteuid() != 0 || setuid(kNobody) == 0);
      Preferences preferences = Open();
      // The value is in the log alone, so it must be read from there even when nothing may be
      // written.
      EXPECT_EQ(preferences.GetInt("gems"), 10) << cause;
      preferences.SetInt("gems", 11);
      preferences.Commit();
      EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(cause + " is read-only")));
      EXPECT_EQ(preferences.SaveProblemCause(), SaveFailure::ReadOnly);
    });
    // The folder comes first: its files are changed next, and the following case has to write in
    // it.
    fs::permissions(folder.path, fs::perms::owner_all);
    for (const char* file : {"save.db", "save.db-wal"})
      fs::permissions(folder.path / file, kWritable);
    EXPECT_EQ(Open().GetInt("gems"), 10) << cause;
  }
}

TEST_F(SaveFileTest, ADamagedSaveIsMovedAsideUntouchedAndWhatCanBeReadIsKept) {
  struct Case {
    int damagedFrom;
    int gems;  // 0 for none
  };
  // The file's pages: the list of tables, the latest values and their index, then the earlier ones.
  constexpr int kPage = 4096;
  // Offset 0 hits the file's header and 100 the list of tables just after it, so nothing is found.
  // The second page holds the latest values, so the earlier 9 comes back; the fourth holds the
  // earlier ones, so 10 stays.
  const Case cases[] = {{0, 0}, {100, 0}, {kPage, 9}, {3 * kPage, 10}};
  int number = 0;
  for (const Case& c : cases) {
    SaveGems(9);
    // The second save makes 10 the latest value and leaves 9 as the earlier one.
    SaveGems(10);
    // A stream open for reading and writing does not cut the file short. The 2000 bytes stay
    // within one page of 4096 for each offset used.
    std::fstream(folder.path / "save.db").seekp(c.damagedFrom) << std::string(2000, '\x7f');
    const std::string damaged = BytesOf(folder.path / "save.db");

    const Preferences preferences = Open();
    EXPECT_EQ(preferences.GetInt("gems"), c.gems) << c.damagedFrom;
    EXPECT_EQ(preferences.Recovery(), SaveRecovery::PartLost);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("damaged")));
    // The folder is not emptied between cases, so the numbers run on from 1 to 4, and no earlier
    // copy may be overwritten.
    EXPECT_EQ(BytesOf(folder.path / fmt::format("save.db.damaged-{}", ++number)), damaged);
  }
}

TEST_F(SaveFileTest, AValueDamagedInPlaceGivesWayToTheOneItReplaced) {
  struct Case {
    std::vector<std::string> damaged;
    const char* record;
    SaveRecovery recovery;
    /// Once the latest value is damaged as well, after a restart.
    const char* fallback;
  };
  // The words before the colons occur in one value each, so `Damage` can strike either without
  // touching the other.
  const std::string first = "first:" + std::string(300, 'a'),
                    second = "second:" + std::string(300, 'b');
  const Case cases[] = {
      {{}, second.c_str(), SaveRecovery::None, first.c_str()},
      {{"second"}, first.c_str(), SaveRecovery::Restored, first.c_str()},
      {{"first"}, second.c_str(), SaveRecovery::None, second.c_str()},
      {{"first", "second"}, nullptr, SaveRecovery::PartLost, nullptr},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder.path);
    {
      Preferences preferences = Open();
      preferences.SetInt("gems", 10);
      // Two commits, so that `second` is the latest value and `first` the one it replaced.
      for (const std::string& record : {first, second}) {
        preferences.SetString("record", record);
        preferences.Commit();
      }
    }
    for (const std::string& marker : c.damaged) Damage(marker + ":");
    {
      Preferences preferences = Open();
      EXPECT_EQ(preferences.Recovery(), c.recovery) << c.damaged.size();
      EXPECT_EQ(preferences.GetInt("gems"), 10);
      EXPECT_EQ(preferences.GetString("record", "none"), c.record ? c.record : "none");
      // Commits without setting anything, which must be enough to store a sound copy in place of a
      // damaged one.
      preferences.Commit();
    }
    // What was damaged is stored again, so that there is a sound value to fall back on.
    {
      const Preferences restarted = Open();
      EXPECT_EQ(restarted.Recovery(), SaveRecovery::None);
      EXPECT_EQ(restarted.GetString("record", "none"), c.record ? c.record : "none");
    }
    // The file is set aside only if both copies are lost; a value restored from its earlier copy
    // logs no error.
    const bool isSetAside = c.recovery == SaveRecovery::PartLost;
    EXPECT_EQ(errors.Take().size(), isSetAside ? 1u : 0u);
    EXPECT_EQ(fs::exists(folder.path / "save.db.damaged-1"), isSetAside);
    // Spoils the latest value only, by making it differ from its checksum. What is read next is
    // the earlier copy: with the first value damaged before, that is `second`, because the last
    // commit replaced it.
    ChangeBehindTheGamesBack("UPDATE preferences SET value = value || '!' WHERE key = 'record'");
    EXPECT_EQ(Open().GetString("record", "none"), c.fallback ? c.fallback : "none");
  }
}

TEST_F(SaveFileTest, ASaveFromBeforeTheChecksumsIsTakenAsItIs) {
  // Makes the old kind of save by hand: the one table, with nothing to check its values against.
  ChangeBehindTheGamesBack(
      "CREATE TABLE preferences (key TEXT PRIMARY KEY, value);"
      "INSERT INTO preferences VALUES ('gems', 10), ('record', 'old')");
  {
    Preferences preferences = Open();
    EXPECT_EQ(preferences.All(), (PreferenceValues{{"gems", 10}, {"record", "old"}}));
    EXPECT_EQ(preferences.Recovery(), SaveRecovery::None);
    preferences.SetString("record", "new");
    preferences.Commit();
  }
  // Spoils the new value, so the one it replaced has to serve, although it came in without a
  // checksum.
  Damage("new");
  EXPECT_EQ(Open().All(), (PreferenceValues{{"gems", 10}, {"record", "old"}}));
}

TEST_F(SaveFileTest, ASecondGameOnTheSameFolderIsRefused) {
  const Preferences first = Open();
  // `first` is still open here, so the refusal holds even within one process.
  EXPECT_THAT([this] { Open(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
}

}  // namespace
}  // namespace mv
