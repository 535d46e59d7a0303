// Measures what the baker made of content/sounds/.

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include "support/build_paths.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

constexpr std::size_t kRate = 44'100;
using Samples = std::vector<float>;
using Stretch = std::span<const float>;

/// The left channel, or the right.
Samples Load(std::string_view folder, std::string_view name, int channel = 0) {
  constexpr std::size_t kHeaderBytes = 44;
  const std::string bytes = TestContent().Read(fmt::format("{}/{}.wav", folder, name));
  Samples samples;
  for (std::size_t at = kHeaderBytes + 2 * channel; at < bytes.size(); at += 4) {
    std::int16_t sample = 0;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    samples.push_back(sample / 32768.0f);
  }
  return samples;
}

float Peak(Stretch samples) {
  return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

double Energy(Stretch samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample * sample;
  return sum;
}

double Decibels(Stretch samples) { return 10 * std::log10(Energy(samples) / samples.size()); }

double Mean(Stretch samples) {
  double sum = 0;
  for (const float sample : samples) sum += sample;
  return sum / samples.size();
}

/// The most samples in a row that hold one loud value, as where a wave was cut flat at a ceiling.
int LongestFlatTop(Stretch samples) {
  constexpr float kLoud = 0.25f;
  int longest = 0;
  int run = 1;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    run = samples[i] == samples[i - 1] && std::abs(samples[i]) > kLoud ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

double LoudestDecibels(Samples samples) {
  constexpr std::size_t kWindow = kRate / 5;
  samples.resize(samples.size() + kWindow);
  double loudest = -200;
  for (std::size_t at = 0; at + kWindow < samples.size(); at += kWindow / 4) {
    loudest = std::max(loudest, Decibels(Stretch(samples).subspan(at, kWindow)));
  }
  return loudest;
}

/// In semitones above G3.
int StrongestNote(Stretch samples) {
  std::vector<double> strengths;
  for (int note = 0; note < 48; ++note) {
    const double turn = 2 * std::numbers::pi * 196 * std::exp2(note / 12.0) / kRate;
    std::complex<double> sum;
    for (std::size_t i = 0; i < kRate / 10; ++i)
      sum += std::polar(1.0, turn * i) * double{samples[i]};
    strengths.push_back(std::abs(sum));
  }
  return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin());
}

TEST(BakedSounds, EachIsEvenlyLoudUnclippedAndFreeOfClicksAtItsEnds) {
  const std::vector<std::string> names = TestContent().List("sounds", ".wav");
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    for (const int channel : {0, 1}) {
      SCOPED_TRACE(name);
      const Samples sound = Load("sounds", name, channel);
      EXPECT_THAT(LoudestDecibels(sound), testing::AllOf(testing::Gt(-31), testing::Lt(-10)));
      EXPECT_LT(Peak(sound), 0.9f);
      EXPECT_LT(LongestFlatTop(sound), 4);
      EXPECT_LT(std::abs(Mean(sound)), 0.002);
      EXPECT_LT(Peak(Stretch(sound).first(8)), 0.02f);
      EXPECT_LT(Peak(Stretch(sound).last(64)), 0.001f);
    }
  }
}

/// The folder and name of every sound and music that the code names outright, where it plays one or
/// keeps one's name in a constant.
std::set<std::pair<std::string, std::string>> NamesInTheCode() {
  const std::regex call(R"re(Sounds\(\)\.(Play|Stop|FadeOut|StartPlaylist)\((.*))re");
  const std::regex constant(R"re([sS]ound(\[\])? = "([^"]+)")re");
  // A name joined to more, as "match" + a number, is only a part of one.
  const std::regex literal(R"re("([^"]+)"(?!\s*\+))re");
  std::set<std::pair<std::string, std::string>> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.find("ound") == std::string::npos) continue;  // regular expressions are slow
      std::smatch found;
      if (std::regex_search(line, found, constant)) names.emplace("sounds", found[2]);
      if (!std::regex_search(line, found, call)) continue;
      const std::string folder = found[1] == "StartPlaylist" ? "music" : "sounds";
      const std::string arguments = found[2];
      for (std::sregex_iterator it(arguments.begin(), arguments.end(), literal), end; it != end;
           ++it) {
        names.emplace(folder, (*it)[1]);
      }
    }
  }
  return names;
}

TEST(BakedSounds, EveryNameTheCodePlaysIsBaked) {
  const auto names = NamesInTheCode();
  ASSERT_GT(names.size(), 80u);  // the search still finds what it looks for
  EXPECT_TRUE(names.contains({"music", "gamePlaylist"}));
  EXPECT_TRUE(names.contains({"sounds", "Level Start"}));
  for (const auto& [folder, name] : names) {
    EXPECT_TRUE(
        std::filesystem::exists(TestContent().FullPath(fmt::format("{}/{}.wav", folder, name))))
        << folder << "/" << name << " is played but never baked, so it would be silent";
  }
}

TEST(BakedSounds, MatchesClimbTheFiveNoteScaleOfG) {
  int previous = -1;
  for (int i = 1; i <= 8; ++i) {
    const int note = StrongestNote(Load("sounds", fmt::format("match{}", i)));
    EXPECT_GT(note, previous) << i;
    EXPECT_THAT(note % 12, testing::AnyOf(0, 2, 4, 7, 9)) << i;
    previous = note;
  }
}

TEST(BakedSounds, BiggerPowerUpsSoundBigger) {
  double previous = 0;
  for (const char* name : {"single_firework_departing2", "double_fireworks", "triple_firework",
                           "double_double_combo", "triple_combo", "disco_disco_combo"}) {
    const double energy = Energy(Load("sounds", name));
    EXPECT_GT(energy, previous) << name;
    previous = energy;
  }
}

TEST(BakedSounds, MusicIsLongNeverDropsOutAndLoopsWithoutASeam) {
  const std::vector<std::string> names = TestContent().List("music", ".wav");
  ASSERT_THAT(names, testing::IsSupersetOf({"gamePlaylist", "menuPlaylist"}));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Samples samples = Load("music", name);
    const Stretch music(samples);
    ASSERT_GE(music.size(), 30 * kRate);
    EXPECT_LT(Peak(music), 0.9f);
    // Each is as loud as the volume it is played at asks (see MusicLoudness), and no stretch of
    // it strays far from that.
    for (std::size_t at = 0; at + 2 * kRate < music.size(); at += 2 * kRate) {
      EXPECT_NEAR(Decibels(music.subspan(at, 2 * kRate)), Decibels(music), 7) << at / kRate << " s";
    }

    // The wave bends no more sharply across the seam than it does just before it.
    Samples seam(music.end() - 1000, music.end());
    seam.insert(seam.end(), music.begin(), music.begin() + 2);
    Samples bends;
    for (std::size_t i = 2; i < seam.size(); ++i) {
      bends.push_back(seam[i] - 2 * seam[i - 1] + seam[i - 2]);
    }
    EXPECT_LE(Peak(Stretch(bends).last(2)), 1.5f * Peak(Stretch(bends).first(bends.size() - 2)));

    // Nor does its level: the last bars lead into the first about as loud as they are, and no
    // quarter of a second sinks to a hush that would sound like the music stopping.
    EXPECT_NEAR(Decibels(music.last(2 * kRate)), Decibels(music.first(2 * kRate)), 4);
    const double level = Decibels(music);
    for (std::size_t at = 0; at + kRate / 4 <= music.size(); at += kRate / 4) {
      EXPECT_GT(Decibels(music.subspan(at, kRate / 4)), level - 10)
          << static_cast<double>(at) / kRate << " s";
    }
  }
}

}  // namespace
}  // namespace mv
