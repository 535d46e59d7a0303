/*
 * Loads the clips of an animator through ClipReader, checks that the clips they refer to exist,
 * and finds them by name.
 */
#include "engine/anim/clip.h"

#include <ranges>

#include "engine/anim/clip_reader.h"
#include "engine/core/log.h"

namespace mv {

ClipSet ClipSet::Load(Content& content, std::string_view name) {
  // Kept outside the callback, which runs once per file, bases first, so that an extending file's
  // default wins.
  std::string defaultClip;
  ClipSet set = ClipReader(content, "clips", name, [&](JsonFields&, StrictFields& field) {
                  field("default", defaultClip);
                }).Finish();
  set.defaultClip = defaultClip;

  // Runs once all clips are there, so "next" may name one in any file read.
  const auto check = [&](const std::string& clipName) {
    if (clipName.empty() || set.Find(clipName)) return;
    throw std::runtime_error(fmt::format("there is no clip \"{}\"", clipName));
  };
  check(defaultClip);
  for (const Clip& clip : std::views::values(set.clips)) check(clip.next);
  return set;
}

const Clip* ClipSet::Find(std::string_view clipName) const {
  const auto found = clips.find(clipName);
  return found == clips.end() ? nullptr : &found->second;
}

const Clip* ClipSet::Require(std::string_view clipName) const {
  const Clip* clip = Find(clipName);
  if (!clip) LogError("\"{}\" has no clip \"{}\"", name, clipName);
  return clip;
}

}  // namespace mv
