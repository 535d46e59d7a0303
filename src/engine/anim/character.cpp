/*
 * Loads a character from its file and works out how its parts stand at a given moment. Load
 * gathers the parts as a flat list of drafts, in drawing order, while ClipReader reads the file
 * and those it extends; AddBranch then walks that list from the root, so that parents land before
 * children. Sample lays a clip's tracks over the rest values, and Pose combines the resulting
 * channels down the hierarchy. Both rely on one entry per part, in the order of `parts`, and on
 * the indices that Load has checked.
 */
#include "engine/anim/character.h"

#include <fmt/core.h>

#include "engine/anim/clip_reader.h"
#include "engine/render/picture.h"

namespace mv {
namespace {

/// Written as one number or as [x, y].
struct Scale {
  Vec2 value{1, 1};
};

void Transfer(JsonFields& json, Scale& scale) {
  // A list goes to the overload for Vec2; a single number such as 2 becomes {2, 2}.
  if (json.Peek() == JsonFields::Kind::List) return Transfer(json, scale.value);
  json.Scalar(scale.value.x);
  scale.value.y = scale.value.x;
}

/// A part as the files give it. A file that extends another reads over it, field by field.
struct PartDraft {
  std::string name;
  std::string parent;
  std::string picture;
  /// In the character's space.
  std::optional<Vec2> at;
  // Shifts the joint, and with it everything that hangs on the part; `offset` shifts only the
  // part's own picture.
  Vec2 move{0, 0};
  Vec2 offset{0, 0};
  float rotation = 0;
  Scale scale;
  float bend = 0;
  Color color;
  float alpha = 1;
  bool flip = false;
  bool show = true;
  bool additive = false;
};

using Drafts = std::vector<PartDraft>;

void ReadPart(JsonFields& json, const std::string& name, Drafts& drafts) {
  auto found = std::ranges::find(drafts, name, &PartDraft::name);
  // A new part goes last, so it is drawn on top, and shows the picture of its own name unless
  // "picture" says otherwise. An empty "picture" makes it a bare bone.
  if (found == drafts.end()) found = drafts.insert(found, {.name = name, .picture = name});

  StrictFields field(json);
  field("parent", found->parent);
  field("picture", found->picture);
  field("at", found->at);
  field("move", found->move);
  field("offset", found->offset);
  field("rot", found->rotation);
  field("scale", found->scale);
  field("bend", found->bend);
  field("color", found->color);
  field("alpha", found->alpha);
  field("flip", found->flip);
  field("show", found->show);
  field("additive", found->additive);
  std::string behind;
  field("behind", behind);
  field.RejectOthers();
  if (behind.empty()) return;

  // Copied because erasing invalidates `found`. The search comes after the erasure, so a part
  // placed behind itself is not found and fails.
  const PartDraft part = *found;
  drafts.erase(found);
  const auto place = std::ranges::find(drafts, behind, &PartDraft::name);
  if (place == drafts.end()) json.Fail(fmt::format("there is no part \"{}\"", behind));
  drafts.insert(place, part);
}

// Position, rotation and scale stay at their defaults here, since Part holds their rest values and
// the channels count from those. The two alphas multiply: 0.5 in the colour and 0.5 in "alpha"
// rest at 0.25.
ChannelValues RestOf(const PartDraft& draft) {
  ChannelValues rest;
  rest[Channel::Bend] = draft.bend;
  rest[Channel::Red] = draft.color.r;
  rest[Channel::Green] = draft.color.g;
  rest[Channel::Blue] = draft.color.b;
  rest[Channel::Alpha] = draft.color.a * draft.alpha;
  rest[Channel::Show] = draft.show;
  return rest;
}

/// Adds `draft` and, after it, everything that hangs on it.
void AddBranch(const Drafts& drafts, const PartDraft& draft, int parent, Vec2 parentAt,
               const ClipReader& reader, std::vector<Part>& parts) {
  const Picture* picture = draft.picture.empty() ? nullptr : reader.RequirePicture(draft.picture);
  const Vec2 mirror{draft.flip ? -1 : 1, 1};
  // An explicit "at" wins, then the joint that the picture brings, mirrored if the part is
  // flipped, then the parent's joint.
  const Vec2 at =
      draft.at.value_or(picture && picture->joint ? *picture->joint * mirror : parentAt);
  const int index = static_cast<int>(parts.size());
  // With "at" {10, 50}, a parent at {10, 30} and a move of {0, 5}, the position is {0, 25}. The
  // order is the draft's index, taken from its address, so `draft` must be an element of `drafts`
  // and not a copy.
  parts.push_back({
      .name = draft.name,
      .parent = parent,
      .position = at - parentAt + draft.move,
      .rotation = draft.rotation,
      .scale = draft.scale.value,
      .order = static_cast<float>(&draft - drafts.data()),
      .picture = picture,
      .picturePlacement = Affine::From(draft.offset, 0, mirror),
      .additive = draft.additive,
      .rest = RestOf(draft),
  });
  // Skips the root, so that it can't become its own child. Parts without a parent hang on it.
  // Parts whose parents form a circle are never reached from here, so the recursion ends.
  for (const PartDraft& child : std::span(drafts).subspan(1)) {
    if (child.parent == draft.name || (child.parent.empty() && index == 0)) {
      AddBranch(drafts, child, index, at, reader, parts);
    }
  }
}

}  // namespace

Character Character::Load(Content& content, std::string_view name) {
  // The root has no picture unless a file gives it one under the name "root".
  Drafts drafts{{.name = "root"}};
  const ClipReader reader(content, "characters", name, [&](JsonFields& json, StrictFields& field) {
    field.Allow("parts");
    ReadEntries(json, "parts", [&](const std::string& part) { ReadPart(json, part, drafts); });
  });
  // AddBranch starts from the first draft and takes it for the root.
  if (drafts.front().name != "root") throw std::runtime_error("nothing can lie behind the root");

  Character character{.clips = reader.Finish()};
  AddBranch(drafts, drafts.front(), -1, {0, 0}, reader, character.parts);
  // What AddBranch did not reach has an unknown parent or hangs in a circle.
  for (const PartDraft& draft : drafts) {
    if (character.IndexOf(draft.name) >= 0) continue;
    throw std::runtime_error(
        fmt::format("parts.{}.parent: \"{}\" does not lead to the root", draft.name, draft.parent));
  }
  // Resolved once here, so that Sample goes from a track's target to its part without comparing
  // names.
  for (const std::string& target : character.clips.targets) {
    const int part = character.IndexOf(target);
    if (part < 0) throw std::runtime_error(fmt::format("clips: there is no part \"{}\"", target));
    character.partOfTarget.push_back(part);
  }
  return character;
}

int Character::IndexOf(std::string_view partName) const {
  if (partName.empty()) return 0;
  const auto found = std::ranges::find(parts, partName, &Part::name);
  return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

std::vector<ChannelValues> Character::Sample(const Clip* clip, float time) const {
  std::vector<ChannelValues> channels;
  channels.reserve(parts.size());
  // Channels without a track keep these rest values.
  for (const Part& part : parts) channels.push_back(part.rest);
  if (!clip) return channels;

  for (const ClipTrack& track : clip->tracks) {
    float& value = channels[partOfTarget[track.target]][track.channel];
    // The value passed in is still the rest value, as a clip holds at most one track for each
    // target and channel.
    value = track.timeline.At(time, clip->length, value);
  }
  return channels;
}

std::vector<PartPose> Character::Pose(std::span<const ChannelValues> channels) const {
  using enum Channel;
  std::vector<PartPose> poses;
  poses.reserve(parts.size());
  for (const Part& part : parts) {
    const ChannelValues& now = channels[poses.size()];
    // Already posed, since parents come first; `poses.size()` is the index of the present part.
    const PartPose parent = part.parent < 0 ? PartPose{} : poses[part.parent];
    // How far the parent stands from its rest order, so that children move along: a parent raised
    // from 2 to 12 takes a child from 3 to 13.
    const float parentLift = part.parent < 0 ? 0 : parent.order - parts[part.parent].order;
    // Colours multiply down the hierarchy, so hiding a part hides its children too.
    const Color color =
        parent.color * Color{now[Red], now[Green], now[Blue], now[Show] ? Clamp01(now[Alpha]) : 0};
    // `mv::` is needed because `using enum` makes a bare Picture the channel.
    const mv::Picture* picture =
        now[Picture] < 0 ? part.picture : clips.pictures[static_cast<int>(now[Picture])];
    poses.push_back({
        .joint = parent.joint * Affine::From(part.position + Vec2{now[X], now[Y]},
                                             part.rotation + now[Rotation],
                                             part.scale * Vec2{now[ScaleX], now[ScaleY]}),
        .color = color,
        .picture = color.a > 0 ? picture : nullptr,
        .order = part.order + parentLift + now[Order],
        .bend = now[Bend],
    });
  }
  return poses;
}

}  // namespace mv
