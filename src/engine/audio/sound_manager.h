// Sounds and music by name: `Sounds().Play("Popup")`. Without an output it still checks the names
// and tells its listeners, so a headless game can be asked what it would have sounded like.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace mv {

/// A name with no recipe under content/sounds/ is logged as an error. Fades run on real time, and
/// go on through a kill of all tweens or a change of scene.
class SoundManager : public Component {
 public:
  /// Null means silence.
  void Attach(std::unique_ptr<AudioOutput> output);

  /// Plays the sound once. Repeats that follow too closely to be told apart are heard as one.
  void Play(std::string_view name, float volume = 1);
  /// Ends every playing copy of the sound, just softly enough not to click.
  void Stop(std::string_view name);
  void FadeOut(std::string_view name, float seconds);

  /// Loops a playlist from its start, in place of the current one and at the current volume.
  void StartPlaylist(std::string_view name);
  void StopPlaylist();
  /// The volume outlasts the playlist: it also holds for those that are started later.
  void FadePlaylistsTo(float volume, float seconds);
  /// Silences the music for a while, as under a video, whatever the player's setting is.
  void MutePlaylist();
  void UnmutePlaylist();

  /// Every sound and the playlist.
  void StopEverything();

  /// The player's two settings, both on at first. Neither affects the other.
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  bool IsSoundOn() const { return soundOn_; }
  bool IsMusicOn() const { return musicOn_; }

  /// Empty while none is playing.
  const std::string& CurrentPlaylist() const { return playlist_; }
  /// As it is heard: 0 while the music is muted or switched off.
  float PlaylistVolume() const;
  /// Where the last fade leads, whether the music is heard or not.
  float PlaylistTargetVolume() const { return playlistFade_.to; }

  /// The name and volume of every `Play` of a sound that exists, whether it is heard or not.
  Signal<std::string_view, float> played;
  /// The name of every `Stop` and `FadeOut` of a sound that exists.
  Signal<std::string_view> stopped;

  void Update() override;

 private:
  struct Fade {
    float from = 1;
    float to = 1;
    Moment start = 0;
    Moment end = 0;

    float At(Moment now) const;
  };

  std::unique_ptr<AudioOutput> output_;
  std::map<std::string, Moment, std::less<>> lastHeard_;
  std::string playlist_;
  Fade playlistFade_;
  bool playlistMuted_ = false;
  bool soundOn_ = true;
  bool musicOn_ = true;
};

/// The running engine's sound manager.
SoundManager& Sounds();

}  // namespace mv
