/*
 * Checks which calls the sound manager passes to its output and what volume it sets. An output
 * that writes each call down as text takes the place of a real device, so order and volumes can be
 * compared directly. Tests attach it when they need it, since the manager also works without one.
 * Fades and repeated sounds depend on time, which the tests move with ticks.
 */
#include "engine/audio/sound_manager.h"

#include <filesystem>
#include <utility>

#include "support/engine_fixture.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Music volume is kept apart from the list of calls, and its start of -1 shows that none was set
// yet. Names lose their folder and extension.
struct RecordingOutput : AudioOutput {
  void PlaySound(const std::string& file, float volume) override {
    calls.push_back(fmt::format("play {} {}", NameOf(file), volume));
  }
  void StopSound(const std::string& file, float) override {
    calls.push_back("stop " + NameOf(file));
  }
  void StopAllSounds() override { calls.push_back("stop sounds"); }
  void PlayMusic(const std::string& file) override { calls.push_back("loop " + NameOf(file)); }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void StopMusic() override { calls.push_back("stop music"); }

  static std::string NameOf(const std::string& file) { return std::filesystem::path(file).stem(); }

  std::vector<std::string> calls;
  float musicVolume = -1;
};

class SoundManagerTest : public EngineTest {
 protected:
  RecordingOutput& Attach() {
    auto output = std::make_unique<RecordingOutput>();
    // The reference is taken before the pointer is moved away. The manager owns the output from
    // then on, so the reference lasts no longer than the output it holds.
    RecordingOutput& attached = *output;
    Sounds().Attach(std::move(output));
    return attached;
  }
};

TEST_F(SoundManagerTest, WithoutAnOutputListenersHearAndMissingNamesAreErrors) {
  std::vector<std::pair<std::string, float>> heard;
  Sounds().played.Add(scene, [&](std::string_view name, float v) { heard.emplace_back(name, v); });
  Sounds().Play("match1", 0.3f);
  Sounds().Play("kazoo");
  Sounds().Stop("tuba");
  // "swap" names a sound, not music, so it fails as a playlist and the current one stays empty.
  Sounds().StartPlaylist("swap");

  EXPECT_THAT(heard, ElementsAre(testing::Pair("match1", 0.3f)));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("kazoo"), HasSubstr("tuba"), HasSubstr("swap")));
  EXPECT_EQ(Sounds().CurrentPlaylist(), "");
}

TEST_F(SoundManagerTest, ABurstOfOneSoundIsHeardOnceUnlessItWasStoppedBetween) {
  RecordingOutput& output = Attach();
  // The second round comes one tick after the first and is swallowed. Each name is held back
  // separately, so match2 still plays beside match1.
  for (int i = 0; i < 2; ++i, Tick()) {
    Sounds().Play("match1", 0.5f);
    Sounds().Play("match2");
  }
  RunFor(0.1f);
  Sounds().Play("match1");
  // The stop lifts the hold on match1, so the play right after it is heard although no time has
  // passed.
  Sounds().Stop("match1");
  Sounds().Play("match1");
  EXPECT_THAT(output.calls, ElementsAre("play match1 0.5", "play match2 1", "play match1 1",
                                        "stop match1", "play match1 1"));
}

TEST_F(SoundManagerTest, FadesRunOnRealTimeFromWhereTheLastOneHadGot) {
  RecordingOutput& output = Attach();
  engine.time.scale = 0;
  Sounds().StartPlaylist("gamePlaylist");
  Sounds().FadePlaylistsTo(0, 1);
  Tick(30);
  EXPECT_FLOAT_EQ(output.musicVolume, 0.5f);
  // The new fade starts at the 0.5 reached so far, so half of its second leads to 0.6. Game time
  // stands still throughout.
  Sounds().FadePlaylistsTo(0.7f, 1);
  Tick(30);
  EXPECT_FLOAT_EQ(output.musicVolume, 0.6f);

  Sounds().StopEverything();
  // A fade over zero seconds sets the volume at once, and starting a playlist afterwards keeps it.
  Sounds().FadePlaylistsTo(0.2f, 0);
  Sounds().StartPlaylist("gamePlaylist");
  EXPECT_FLOAT_EQ(output.musicVolume, 0.2f);
  EXPECT_THAT(output.calls,
              ElementsAre("loop gamePlaylist", "stop music", "stop sounds", "loop gamePlaylist"));
}

TEST_F(SoundManagerTest, ThePlayersSettingsAreSeparateAndOutlastAnUnmute) {
  Sounds().StartPlaylist("gamePlaylist");
  // The playlist began before there was an output, so attaching one has to start the music there.
  RecordingOutput& output = Attach();
  Sounds().SetSoundOn(false);
  Sounds().Play("swap");
  Tick();
  EXPECT_THAT(output.calls, ElementsAre("loop gamePlaylist", "stop sounds"));
  EXPECT_EQ(output.musicVolume, 1);

  Sounds().MutePlaylist();
  EXPECT_EQ(Sounds().PlaylistVolume(), 0);
  Sounds().SetMusicOn(false);
  // Unmuting restores the playlist's volume, but the player's music setting is still off and keeps
  // the output at 0 until it is turned on.
  Sounds().UnmutePlaylist();
  Tick();
  EXPECT_EQ(output.musicVolume, 0);
  Sounds().SetMusicOn(true);
  Tick();
  EXPECT_EQ(output.musicVolume, 1);
}

}  // namespace
}  // namespace mv
