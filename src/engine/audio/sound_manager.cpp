/*
 * Turns names of sounds and playlists into paths of baked .wav files, found through the content's
 * asset cache, and hands them to the attached output. Sound requests are signalled before the
 * output and the sound setting are looked at. `Update` has to keep running, since a fade, a mute
 * or the music setting changes playing music only when it next passes the volume on.
 */
#include "engine/audio/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/engine.h"

namespace mv {
namespace {

constexpr float kStopSeconds = 0.06f;
/// Copies of a sound closer than this only add up to a louder, harsher one.
constexpr Moment kRepeatGap = 3 * kMomentsPerTick;

// The throw is caught in `Content::GetOrLoad`, so the callers below see a null asset and return
// early.
std::string ExistingFile(Content& content, std::string_view folder, std::string_view name) {
  std::string path = content.FullPath(fmt::format("{}/{}.wav", folder, name));
  if (!std::filesystem::exists(path)) throw std::runtime_error("nothing baked in " + path);
  return path;
}

struct SoundFile {
  static SoundFile Load(Content& content, std::string_view name) {
    return {ExistingFile(content, "sounds", name)};
  }
  std::string path;
};

struct MusicFile {
  static MusicFile Load(Content& content, std::string_view name) {
    return {ExistingFile(content, "music", name)};
  }
  std::string path;
};

}  // namespace

float SoundManager::Fade::At(Moment now) const {
  // Also covers a fade of no length, where the division below would be by zero. Halfway from 1 to
  // 0.5 the result is 0.75.
  if (now >= end) return to;
  return std::lerp(from, to, ToSeconds(now - start) / ToSeconds(end - start));
}

void SoundManager::Attach(std::unique_ptr<AudioOutput> output) {
  output_ = std::move(output);
  // A copy, since `StartPlaylist` assigns to `playlist_` while its argument is still a view.
  if (!playlist_.empty()) StartPlaylist(std::string(playlist_));
}

void SoundManager::Play(std::string_view name, float volume) {
  const SoundFile* file = TheContent().Get<SoundFile>(name);
  if (!file) return;
  played.Emit(name, volume);
  if (!output_ || !soundOn_) return;

  const auto [last, first] = lastHeard_.try_emplace(std::string(name));
  // Only a copy that is heard moves the time on, so requests one tick apart are heard at ticks 0,
  // 3 and 6, not just once.
  if (!first && Time().real - last->second < kRepeatGap) return;
  last->second = Time().real;
  output_->PlaySound(file->path, std::clamp(volume, 0.0f, 1.0f));
}

void SoundManager::Stop(std::string_view name) { FadeOut(name, kStopSeconds); }

void SoundManager::FadeOut(std::string_view name, float seconds) {
  const SoundFile* file = TheContent().Get<SoundFile>(name);
  if (!file) return;
  stopped.Emit(name);
  if (!output_) return;
  lastHeard_.erase(std::string(name));  // a sound may be stopped and begun again at once
  output_->StopSound(file->path, std::max(seconds, kStopSeconds));
}

void SoundManager::StartPlaylist(std::string_view name) {
  const MusicFile* file = TheContent().Get<MusicFile>(name);
  if (!file) return;
  playlist_ = name;
  if (!output_) return;
  output_->SetMusicVolume(PlaylistVolume());
  output_->PlayMusic(file->path);
}

void SoundManager::StopPlaylist() {
  playlist_.clear();
  if (output_) output_->StopMusic();
}

void SoundManager::FadePlaylistsTo(float volume, float seconds) {
  const Moment now = Time().real;
  // The old fade is read before it is replaced, so one that is cut short carries on from the
  // volume it had reached.
  playlistFade_ = {.from = playlistFade_.At(now),
                   .to = std::clamp(volume, 0.0f, 1.0f),
                   .start = now,
                   .end = now + ToMoments(seconds)};
}

void SoundManager::MutePlaylist() { playlistMuted_ = true; }
void SoundManager::UnmutePlaylist() { playlistMuted_ = false; }

void SoundManager::StopEverything() {
  StopPlaylist();
  lastHeard_.clear();
  if (output_) output_->StopAllSounds();
}

void SoundManager::SetSoundOn(bool on) {
  soundOn_ = on;
  if (output_ && !on) output_->StopAllSounds();
}

void SoundManager::SetMusicOn(bool on) { musicOn_ = on; }

float SoundManager::PlaylistVolume() const {
  // The fade's clock runs on while this gives 0, so unmuting joins it where it has got to.
  return musicOn_ && !playlistMuted_ ? playlistFade_.At(Time().real) : 0;
}

void SoundManager::Update() {
  if (output_ && !playlist_.empty()) output_->SetMusicVolume(PlaylistVolume());
}

SoundManager& Sounds() { return TheEngine().Service<SoundManager>(); }

}  // namespace mv
