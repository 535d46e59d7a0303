// The sound card, through SDL2_mixer. Sounds are loaded when first played; music is streamed.

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"
#include "engine/core/log.h"

namespace mv {
namespace {

constexpr int kFramesPerSecond = 44'100;
constexpr int kFramesPerBlock = 512;
constexpr int kChannels = 32;
/// One more copy of a sound than this makes its oldest fade out.
constexpr int kVoicesPerSound = 3;
constexpr int kQuickFadeMs = 60;
constexpr int kMusicFadeMs = 200;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool IsSounding(int channel) {
  return Mix_Playing(channel) && Mix_FadingChannel(channel) != MIX_FADING_OUT;
}

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(&Limit, &limiter_);
  }

  ~MixerOutput() override {
    Mix_SetPostMix(nullptr, nullptr);
    DropMusic();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlaySound(const std::string& file, float volume) override {
    Mix_Chunk* chunk = Load(file);
    if (!chunk) return;
    MakeRoomFor(chunk);
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    voices_[channel] = {chunk, ++voicesStarted_};
  }

  void StopSound(const std::string& file, float seconds) override {
    const auto loaded = chunks_.find(file);
    if (loaded == chunks_.end()) return;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (voices_[channel].chunk == loaded->second.get()) {
        Mix_FadeOutChannel(channel, static_cast<int>(seconds * 1000));
      }
    }
  }

  void StopAllSounds() override { Mix_FadeOutChannel(-1, kQuickFadeMs); }

  void PlayMusic(const std::string& file) override {
    DropMusic();
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_ || Mix_FadeInMusic(music_.get(), -1, kMusicFadeMs) != 0) {
      LogError("Cannot play {}: {}", file, Mix_GetError());
    }
  }

  void SetMusicVolume(float volume) override {
    // Setting it waits for the mixing thread, which a frame should not do for nothing.
    if (MixerVolume(volume) == musicVolume_) return;
    musicVolume_ = MixerVolume(volume);
    Mix_VolumeMusic(musicVolume_);
  }

  void StopMusic() override { Mix_FadeOutMusic(kMusicFadeMs); }

 private:
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  struct Voice {
    const Mix_Chunk* chunk = nullptr;
    std::uint64_t order = 0;
  };

  static void Limit(void* limiter, Uint8* block, int bytes) {
    static_cast<Limiter*>(limiter)->Process(
        {reinterpret_cast<float*>(block), static_cast<std::size_t>(bytes) / sizeof(float)});
  }

  void DropMusic() {
    Mix_HaltMusic();  // or freeing it would wait for a fade to end
    music_.reset();
  }

  /// Null for a damaged file, which is reported once.
  Mix_Chunk* Load(const std::string& file) {
    const auto [entry, isNew] = chunks_.try_emplace(file);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(file.c_str()));
      if (!entry->second) LogError("Cannot play {}: {}", file, Mix_GetError());
    }
    return entry->second.get();
  }

  void MakeRoomFor(const Mix_Chunk* chunk) {
    int copies = 0;
    int oldest = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (voices_[channel].chunk != chunk || !IsSounding(channel)) continue;
      if (++copies == 1 || voices_[channel].order < voices_[oldest].order) oldest = channel;
    }
    if (copies >= kVoicesPerSound) Mix_FadeOutChannel(oldest, kQuickFadeMs);
  }

  Limiter limiter_{kFramesPerSecond};
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> chunks_;
  std::array<Voice, kChannels> voices_;
  std::uint64_t voicesStarted_ = 0;
  std::unique_ptr<Mix_Music, Free> music_;
  int musicVolume_ = -1;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a paragraph of its own when there is no sound card, beside the one line that the
/// game says about it. SDL loads the library by itself, so its handler is looked up there.
void QuietenAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!alsa) return;
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(IgnoreAlsaError);
  }
  dlclose(alsa);
}

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  QuietenAlsa();
  // Mixed as floats, a sum past full scale reaches the limiter whole.
  if (hasDriver && Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_F32SYS, 2, kFramesPerBlock, nullptr,
                                       /*allowed_changes=*/0) == 0) {
    return std::make_unique<MixerOutput>();
  }
  LogWarning("No sound device, so the game stays silent: {}", SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace mv
