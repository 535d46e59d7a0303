#include "bake/sounds/sounds.h"

#include "bake/sounds/mastering.h"
#include "bake/sounds/performer.h"
#include "bake/sounds/recipe.h"

namespace mv::bake {
namespace {

/// The ear judges a short sound by its loudest moment, and music by its loudest phrase.
constexpr float kSoundWindowSeconds = 0.2f;
constexpr float kMusicWindowSeconds = 3;

void PutInRoom(Stereo& mix, const RecipeLine& heading) {
  AddEcho(mix, heading.Get("echo", 0), heading.Get("delay", 0.15f));
  AddReverb(mix, heading.Get("reverb", 0.15f), heading.Get("room", 0.9f));
  RemoveRumble(mix);
}

/// `loudness` is how loud it is heard. Music is played softer than full volume, by as much as its
/// `volume` says, and so is made that much louder.
void Level(Stereo& mix, const RecipeLine& heading, float windowSeconds) {
  const float played = 20 * std::log10(std::clamp(heading.Get("volume", 1), 0.01f, 1.0f));
  if (!SetLoudness(mix, heading.Get("loudness", -20) - played, windowSeconds)) {
    heading.Fail("this is silent, or too spiky to be so loud without clipping");
  }
}

Stereo MakeSound(const RecipeBook& book, const Recipe& sound) {
  sound.heading.Allow("loudness reverb room echo delay");
  Stereo mix = PerformSound(book, sound);
  PutInRoom(mix, sound.heading);
  TrimTail(mix);
  Level(mix, sound.heading, kSoundWindowSeconds);
  return mix;
}

Stereo MakeMusic(const RecipeBook& book, const Recipe& music) {
  music.heading.Allow("tempo beats bars loudness volume reverb room echo delay");
  Stereo mix = PerformMusic(book, music);
  PutInRoom(mix, music.heading);
  WrapTail(mix, LoopFrames(music));
  Level(mix, music.heading, kMusicWindowSeconds);
  return mix;
}

std::string TextOf(const RecipeBook::Chapter& chapter) {
  std::string text;
  for (const auto& [name, recipe] : chapter) text += recipe.text;
  return text;
}

}  // namespace

void BakeSounds(const Folders& folders) {
  RecipeBook book;
  for (const fs::path& file : FilesBelow(folders.source / "sounds", ".txt")) {
    book.Read(file.string(), ReadFile(file));
  }

  struct Job {
    const Recipe& recipe;
    Stereo (*make)(const RecipeBook&, const Recipe&);
    std::string inputs;
  };
  std::vector<Job> jobs;
  std::vector<fs::path> outputs;
  const std::string voices = TextOf(book.voices);
  // Music takes longest, so it goes first.
  for (const auto& [name, recipe] : book.music) {
    jobs.push_back({recipe, MakeMusic, recipe.text + voices + TextOf(book.phrases)});
    outputs.push_back(folders.baked / "music" / (name + ".wav"));
  }
  for (const auto& [name, recipe] : book.sounds) {
    jobs.push_back({recipe, MakeSound, recipe.text + voices});
    outputs.push_back(folders.baked / "sounds" / (name + ".wav"));
  }

  InParallel(jobs.size(), [&](std::size_t i) {
    BakeIfStale(folders, outputs[i], jobs[i].inputs,
                [&] { WriteFile(outputs[i], EncodeWav(jobs[i].make(book, jobs[i].recipe))); });
  });
  RemoveOthers(folders.baked / "music", outputs);
  RemoveOthers(folders.baked / "sounds", outputs);
}

}  // namespace mv::bake
