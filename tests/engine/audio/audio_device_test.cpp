// The real mixer, with SDL's driver that writes to a file in place of a sound card.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

// Both channels count, since their samples alternate: 88,200 floats make one second.
constexpr std::size_t kSamplesPerSecond = 2 * 44'100;

// Looks at both signs and returns 0 for an empty stretch.
float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

class AudioDeviceTest : public testing::Test {
 protected:
  // The driver setting belongs to the whole process, so it is removed before other tests run.
  ~AudioDeviceTest() override {
    unsetenv("SDL_AUDIODRIVER");
    fs::remove(tape);
  }

  void Open(const char* driver = "disk") {
    // SDL reads these variables when audio is opened, so they have to be set before
    // OpenAudioDevice.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
    device = OpenAudioDevice();
  }

  static std::string Sound(std::string_view name) {
    return TestContent().FullPath(fmt::format("sounds/{}.wav", name));
  }

  /// The next stretch of what the mixer puts out.
  std::vector<float> Listen(float seconds) {
    // For 0.1 s this is 8,820 floats, or 35,280 bytes. Reading starts at the present end of the
    // file, so sound written earlier is skipped, and the loop waits until the mixer has written
    // enough. It needs a device that Open managed to open.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
    const std::size_t bytes = samples.size() * sizeof(float);
    const std::size_t start = fs::file_size(tape);
    while (fs::file_size(tape) < start + bytes) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ifstream(tape, std::ios::binary)
        .seekg(start)
        .read(reinterpret_cast<char*>(samples.data()), bytes);
    return samples;
  }

  ErrorWatch errors;
  // The process id keeps test processes that run side by side from sharing a tape.
  const fs::path tape = fs::temp_directory_path() / fmt::format("mistvale-tape-{}", getpid());
  std::unique_ptr<AudioOutput> device;
};

TEST_F(AudioDeviceTest, NoDeviceIsOneWarning) {
  int warnings = 0;
  const LogListener listener(
      [&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  Open("none-such");
  EXPECT_EQ(device, nullptr);
  EXPECT_EQ(warnings, 1);
}

TEST_F(AudioDeviceTest, APileOfBlastsIsTurnedDownRatherThanClipped) {
  Open();
  ASSERT_NE(device, nullptr);
  for (int i = 0; i < 20; ++i) {
    device->PlaySound(Sound("triple_combo"), 1);
    device->PlaySound(Sound("double_double_combo"), 1);
  }
  const std::vector<float> mix = Listen(0.7f);
  EXPECT_NEAR(Peak(mix), Limiter::kCeiling, 0.001f);
  const auto atCeiling = [](float sample) { return std::abs(sample) > Limiter::kCeiling - 0.001f; };
  // The 0.7 s hold 61,740 samples. Plain clipping would leave long runs at the ceiling, while a
  // limiter touches it briefly at the peaks.
  EXPECT_LT(std::ranges::count_if(mix, atCeiling), 200);
}

TEST_F(AudioDeviceTest, StoppedSoundsAndMusicFallSilent) {
  Open();
  ASSERT_NE(device, nullptr);
  device->PlaySound(Sound("disco_ball_releasing_light"), 1);
  // Stopping a different sound must leave the playing one audible.
  device->StopSound(Sound("swap"), 0.05f);
  Listen(0.2f);
  EXPECT_GT(Peak(Listen(0.2f)), 0.05f);
  device->StopSound(Sound("disco_ball_releasing_light"), 0.05f);
  // This stretch is thrown away: it covers the fade of 0.05 s and sound that was already on its
  // way. After it the output has to be exactly zero.
  Listen(0.3f);
  EXPECT_EQ(Peak(Listen(0.1f)), 0);

  device->SetMusicVolume(1);
  device->PlayMusic(TestContent().FullPath("music/gamePlaylist.wav"));
  EXPECT_GT(Peak(Listen(0.5f)), 0.03f);
  device->StopMusic();
  Listen(0.4f);
  EXPECT_EQ(Peak(Listen(0.1f)), 0);
}

}  // namespace
}  // namespace mv
