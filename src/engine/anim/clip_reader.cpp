/*
 * Reads clips from JSON files that can extend one another, and resolves them into a ClipSet. The
 * constructor reads the bases before the file itself and stores each clip as a draft, still
 * unmerged, while it collects target names, picture names and picture folders. Finish then
 * flattens each draft with the clips it builds on, fits the timelines to the final length and
 * looks up the pictures. Because merging waits until then, a clip may build on one that is read
 * later. Tracks hold indices into the name lists, which only grow, so those indices stay good.
 */
#include "engine/anim/clip_reader.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/content/content.h"
#include "engine/render/picture.h"

namespace mv {
namespace {

/// Deeper than this, files or clips build on each other in a circle.
constexpr int kMaxDepth = 16;

// One number serves both axes: "2" gives 2 for each, while "3,5" gives 3 for x and 5 for y.
template <int Axis>
float ParseAxis(std::string_view text) {
  const std::vector<std::string_view> numbers = Pieces(text, ',');
  if (numbers.empty() || numbers.size() > 2) throw std::invalid_argument("expected x,y");
  return ParseNumber(Axis == 0 ? numbers.front() : numbers.back());
}

template <float Color::*Component>
float ParseComponent(std::string_view text) {
  return ParseColor(text).*Component;
}

struct ChannelSpelling {
  std::string_view name;
  Channel channel;
  /// Null for the name of a picture.
  float (*parse)(std::string_view) = ParseNumber;
};

// A name may have several rows, and each makes its own track: "color" fills three channels. A
// later "x" therefore replaces only the x half of a "pos".
constexpr ChannelSpelling kSpellings[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"pos", Channel::X, ParseAxis<0>},
    {"pos", Channel::Y, ParseAxis<1>},
    {"rot", Channel::Rotation},
    {"sx", Channel::ScaleX},
    {"sy", Channel::ScaleY},
    {"scale", Channel::ScaleX, ParseAxis<0>},
    {"scale", Channel::ScaleY, ParseAxis<1>},
    {"bend", Channel::Bend},
    {"color", Channel::Red, ParseComponent<&Color::r>},
    {"color", Channel::Green, ParseComponent<&Color::g>},
    {"color", Channel::Blue, ParseComponent<&Color::b>},
    {"alpha", Channel::Alpha},
    {"show", Channel::Show},
    {"order", Channel::Order},
    {"picture", Channel::Picture, nullptr},
};

int IndexOfAdding(std::vector<std::string>& names, std::string_view name) {
  // For a missing name this equals the size, which is just the index that the added name gets.
  const auto index = std::ranges::find(names, name) - names.begin();
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(index);
}

// A newer track replaces the whole older one for the same target and channel; their keys are not
// mixed. This keeps one track at most for each such pair.
void Overlay(std::vector<ClipTrack>& tracks, const std::vector<ClipTrack>& newer) {
  for (const ClipTrack& track : newer) {
    std::erase_if(tracks, [&](const ClipTrack& old) {
      return old.target == track.target && old.channel == track.channel;
    });
    tracks.push_back(track);
  }
}

}  // namespace

ClipReader::ClipReader(Content& content, std::string_view folder, std::string_view name,
                       const OwnFields& ownFields)
    : content_(content), folder_(folder), name_(name) {
  ReadFile(name, ownFields, 0);
}

void ClipReader::ReadFile(std::string_view name, const OwnFields& ownFields, int depth) {
  const std::string path = fmt::format("{}/{}.json", folder_, name);
  // The first file is at depth 0, so a circle of "extends" ends here instead of recursing without
  // end.
  if (depth > kMaxDepth) throw std::runtime_error(path + " extends itself");
  try {
    ReadJson(content_.Read(path), [&](JsonFields& json) {
      StrictFields field(json);
      OneOrMore<std::string> bases;
      field("extends", bases);
      // Bases come first, so that this file's clips and own fields are read over theirs.
      for (const std::string& base : bases) ReadFile(base, ownFields, depth + 1);

      OneOrMore<std::string> folders;
      field("pictures", folders);
      // Put in front of the bases' folders, so that an extending file's pictures are found before
      // theirs.
      pictureFolders_.insert(pictureFolders_.begin(), folders.begin(), folders.end());

      ownFields(json, field);
      field.Allow("clips");
      ReadEntries(json, "clips", [&](const std::string& clipName) { ReadClip(json, clipName); });
      field.RejectOthers();
    });
  } catch (const JsonError& error) {
    // Rethrown as another type, so the files that extend this one don't add their paths: the
    // message names the file that holds the error.
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
}

void ClipReader::ReadClip(JsonFields& json, const std::string& clipName) {
  Draft draft;
  // A bare string is short for a clip with only "from".
  if (json.Peek() == JsonFields::Kind::String) {
    Transfer(json, draft.bases);
  } else {
    StrictFields field(json);
    field("from", draft.bases);
    field("length", draft.length);
    field("loop", draft.loops);
    field("next", draft.next);
    field("speed", draft.speed);
    // Flatten divides the length by the speed, so 0 can't be let through.
    if (draft.speed <= 0 || draft.length.value_or(0) < 0) {
      json.Fail("speed and length must be positive");
    }
    // The keys left over are the tracks, such as "arm.rot".
    for (const std::string& key : field.Others()) {
      if (!json.EnterKey(key)) continue;
      ReadTracks(json, key, draft);
      json.Leave();
    }
  }

  // A clip that builds on its own name means the one that it replaces.
  const auto own = std::ranges::find(draft.bases, clipName);
  // The earlier draft moves to a hidden name and the new one builds on that: with three drafts,
  // "Idle" from "Idle" keeps the old one as "_Idle 3". The count grows with each such copy, so the
  // names don't clash. Without an earlier clip the name stays, and Flatten reports the circle.
  if (own != draft.bases.end() && drafts_.contains(clipName)) {
    *own = fmt::format("_{} {}", clipName, drafts_.size());
    drafts_[*own] = drafts_[clipName];
  }
  drafts_[clipName] = std::move(draft);
}

void ClipReader::ReadTracks(JsonFields& json, std::string_view key, Draft& draft) {
  // Split at the last dot: "arm,leg.rot" is the rotation of both arm and leg, and "rot" alone is
  // the root's, whose name is empty.
  const std::size_t dot = key.rfind('.');
  const bool isForRoot = dot == std::string_view::npos;
  const std::string_view channelName = isForRoot ? key : key.substr(dot + 1);
  const auto targets =
      isForRoot ? std::vector{std::string_view()} : Pieces(key.substr(0, dot), ',');
  // Timelines hold floats, so a picture is kept as the index of its name; Finish looks the names
  // up in the same order.
  const Timeline::ValueParser pictureIndex = [this](std::string_view pictureName) {
    return static_cast<float>(IndexOfAdding(pictureNames_, pictureName));
  };

  std::vector<ClipTrack> tracks;
  for (const ChannelSpelling& spelling : kSpellings) {
    if (spelling.name != channelName) continue;
    // Stepped channels get no default ease, the others glide with InOutSine.
    const Timeline timeline = Timeline::Read(
        json, IsStepped(spelling.channel) ? std::nullopt : std::optional(Ease::InOutSine),
        spelling.parse ? spelling.parse : pictureIndex);
    const bool glides = std::ranges::any_of(
        timeline.keys, [](const Timeline::Key& k) { return k.ease.has_value(); });
    // A value between two keys means nothing here: halfway between two picture indices may lie an
    // unrelated picture.
    if (IsStepped(spelling.channel) && (glides || !timeline.waves.empty())) {
      json.Fail("this channel takes no ease and no wave");
    }
    for (const std::string_view target : targets) {
      tracks.push_back({IndexOfAdding(targets_, target), spelling.channel, timeline});
    }
  }
  if (tracks.empty()) json.Fail(fmt::format("there is no channel \"{}\"", channelName));
  Overlay(draft.tracks, tracks);
}

// Keys that are shares stay so, to stretch with the clip that ends up holding them.
Clip ClipReader::Flatten(const std::string& clipName, int depth) const {
  const auto found = drafts_.find(clipName);
  if (found == drafts_.end()) throw std::runtime_error("there is no clip \"" + clipName + "\"");
  // Ends a circle such as A from B and B from A, which can only be seen now that all drafts are
  // in.
  if (depth > kMaxDepth) throw std::runtime_error("clips." + clipName + " builds on itself");
  const Draft& draft = found->second;

  Clip clip{.name = clipName};
  // Later bases win over earlier ones for tracks and "next". The length is that of the longest,
  // and one looping base is enough to loop.
  for (const std::string& baseName : draft.bases) {
    const Clip base = Flatten(baseName, depth + 1);
    clip.length = std::max(clip.length, base.length);
    clip.loops |= base.loops;
    if (!base.next.empty()) clip.next = base.next;
    Overlay(clip.tracks, base.tracks);
  }
  Overlay(clip.tracks, draft.tracks);
  for (const ClipTrack& track : draft.tracks)
    clip.length = std::max(clip.length, track.timeline.End());

  // A given length counts before the speed, and wins even if tracks run longer: a length of 3 at
  // speed 2 lasts 1.5.
  clip.length = draft.length.value_or(clip.length) / draft.speed;
  clip.loops = draft.loops.value_or(clip.loops);
  clip.next = draft.next.value_or(clip.next);
  // Inherited tracks speed up as well, so speeds multiply: a clip of speed 3 on a base of speed 2
  // plays the base's tracks six times as fast.
  for (ClipTrack& track : clip.tracks) track.timeline.SpeedUp(draft.speed);
  return clip;
}

ClipSet ClipReader::Finish() const {
  ClipSet set{.name = name_, .targets = targets_};
  for (const std::string& clipName : std::views::keys(drafts_)) {
    // Names with a leading underscore serve only as bases; ReadClip gives them to replaced clips.
    if (clipName.starts_with('_')) continue;
    Clip clip = Flatten(clipName, 0);
    for (ClipTrack& track : clip.tracks) track.timeline.Fit(clip.length);
    set.clips.emplace(clipName, std::move(clip));
  }
  for (const std::string& name : pictureNames_) set.pictures.push_back(RequirePicture(name));
  return set;
}

const Picture* ClipReader::RequirePicture(std::string_view pictureName) const {
  // The first folder that has the picture wins, and the bare name comes last: with folders "a" and
  // "b", "arm" is tried as "a/arm", "b/arm" and "arm".
  for (const std::string& folder : pictureFolders_) {
    const std::string name = fmt::format("{}/{}", folder, pictureName);
    if (HasPicture(name)) return FindPicture(name);
  }
  if (HasPicture(pictureName)) return FindPicture(pictureName);
  throw std::runtime_error(fmt::format("there is no picture \"{}\"", pictureName));
}

}  // namespace mv
