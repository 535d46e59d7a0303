// Every tune is heard at one loudness, whichever screen plays it and at whatever volume that screen
// plays it: the loudness is measured as broadcasters do (K-weighted, gated, in LUFS).

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <sstream>

#include "support/engine_fixture.h"

namespace mv {
namespace {

constexpr double kRate = 44'100;

/// One second-order section, in direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

/// The ear's weighting: a shelf that lifts the highs, and a cut of the lowest bass.
std::array<Biquad, 2> KWeighting() {
  constexpr double kShelfHz = 1681.974450955533, kShelfDb = 3.999843853973347,
                   kShelfQ = 0.7071752369554196;
  constexpr double kCutHz = 38.13547087602444, kCutQ = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * kShelfHz / kRate);
  const double vh = std::pow(10, kShelfDb / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / kShelfQ + k * k;
  const Biquad shelf{(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0,
                     (vh - vb * k / kShelfQ + k * k) / a0, 2 * (k * k - 1) / a0,
                     (1 - k / kShelfQ + k * k) / a0};
  const double c = std::tan(std::numbers::pi * kCutHz / kRate);
  const double c0 = 1 + c / kCutQ + c * c;
  const Biquad cut{1, -2, 1, 2 * (c * c - 1) / c0, (1 - c / kCutQ + c * c) / c0};
  return {shelf, cut};
}

constexpr std::size_t kHeader = 44;

std::string ReadWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// One side's sample of a 16-bit stereo WAV as baked.
int SampleAt(const std::string& wav, std::size_t frame, int side) {
  std::int16_t sample = 0;
  std::memcpy(&sample, wav.data() + kHeader + 4 * frame + 2 * side, 2);
  return sample;
}

/// The integrated loudness of a 16-bit stereo WAV as baked.
double IntegratedLoudness(const std::string& path) {
  const std::string wav = ReadWav(path);
  const std::size_t frames = (wav.size() - kHeader) / 4;
  std::array<std::array<Biquad, 2>, 2> weights{KWeighting(), KWeighting()};
  std::vector<double> power(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    for (int side = 0; side < 2; ++side) {
      double x = SampleAt(wav, i, side) / 32768.0;
      for (Biquad& stage : weights[side]) x = stage.Step(x);
      power[i] += x * x;
    }
  }
  // Blocks of 400 ms, three quarters overlapping.
  const std::size_t block = static_cast<std::size_t>(0.4 * kRate), step = block / 4;
  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= frames; start += step) {
    double sum = 0;
    for (std::size_t i = start; i < start + block; ++i) sum += power[i];
    blocks.push_back(sum / static_cast<double>(block));
  }
  const auto loudness = [](double meanPower) { return -0.691 + 10 * std::log10(meanPower); };
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (const double z : blocks) {
      if (loudness(z) > gate) sum += z, ++count;
    }
    return count == 0 ? 0 : sum / count;
  };
  const double relativeGate = loudness(gatedMean(-70)) - 10;
  return loudness(gatedMean(relativeGate));
}

TEST(MusicLoudness, EveryTuneIsHeardWithinOneLoudnessUnitOfTheOthers) {
  // Each as loud as the screen that plays it fades the music to.
  const struct {
    std::string_view tune;
    double volume;
  } tunes[] = {
      {"menuPlaylist", 0.2},      // the title and the main menu
      {"gamePlaylist", 0.75},     // a level
      {"fortuneTowerList", 0.2},  // the fortune tower
  };
  // A tune that no row names would be heard at whatever level it happens to have.
  std::vector<std::string> listed;
  for (const auto& row : tunes) listed.emplace_back(row.tune);
  EXPECT_THAT(TestContent().List("music", ".wav"), testing::UnorderedElementsAreArray(listed));
  std::vector<double> heard;
  for (const auto& [tune, volume] : tunes) {
    const double file =
        IntegratedLoudness(TestContent().FullPath(fmt::format("music/{}.wav", tune)));
    heard.push_back(file + 20 * std::log10(volume));
    EXPECT_NEAR(heard.back(), -30, 1.5) << tune << ": under the sounds, and never lost";
    RecordProperty(std::string(tune), fmt::format("{:.1f} LUFS, heard {:.1f}", file, heard.back()));
  }
  const auto [quietest, loudest] = std::ranges::minmax(heard);
  EXPECT_LE(loudest - quietest, 1.0)
      << "menu " << heard[0] << " LUFS, level " << heard[1] << " LUFS, tower " << heard[2];
}

// A tune loops from its last sample to its first: that step is no larger than the tune's own
// steps, or the loop would click once a round.
TEST(MusicLoudness, EveryTuneLoopsWithoutAClick) {
  for (const std::string& tune : TestContent().List("music", ".wav")) {
    const std::string wav = ReadWav(TestContent().FullPath("music/" + tune + ".wav"));
    ASSERT_GT(wav.size(), kHeader + 4000) << tune;
    const std::size_t frames = (wav.size() - kHeader) / 4;
    for (int side = 0; side < 2; ++side) {
      std::vector<int> steps;
      for (std::size_t i = 0; i + 1 < frames; ++i) {
        steps.push_back(std::abs(SampleAt(wav, i + 1, side) - SampleAt(wav, i, side)));
      }
      std::ranges::nth_element(
          steps, steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100));
      const int usual = steps[steps.size() * 99 / 100];
      const int seam = std::abs(SampleAt(wav, 0, side) - SampleAt(wav, frames - 1, side));
      EXPECT_LE(seam, usual) << tune << ", side " << side
                             << ": the loop's step against the tune's 99th percentile";
    }
  }
}

}  // namespace
}  // namespace mv
