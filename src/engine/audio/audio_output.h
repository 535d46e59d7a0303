// Where the sound manager's decisions become audible. A headless game has none.
#pragma once

#include <memory>
#include <string>

namespace mv {

/// Files are full paths of baked sounds; volumes run from 0 to 1.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void PlaySound(const std::string& file, float volume) = 0;
  /// Fades out every voice that is playing `file`.
  virtual void StopSound(const std::string& file, float seconds) = 0;
  virtual void StopAllSounds() = 0;

  /// Loops `file` from its start, in place of any other music.
  virtual void PlayMusic(const std::string& file) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
};

/// The machine's sound card, for `Sounds().Attach(OpenAudioDevice())`. Where there is none this
/// logs one warning and gives null, and the game plays on in silence.
std::unique_ptr<AudioOutput> OpenAudioDevice();

}  // namespace mv
