/*
 * Poses a tree of nodes from a clip at a given time. Show returns to rest what the clip before
 * moved and this one leaves alone, then writes a value for each track of the new clip. Bind looks
 * a target up on first use and keeps how the node stood then, so writes are measured from that
 * state and do not add up from frame to frame.
 */
#include "engine/anim/node_puppet.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace mv {
namespace {

Drawn<const Picture*>* PictureSlot(const Node& node) {
  if (Sprite* sprite = node.Get<Sprite>()) return &sprite->picture;
  if (Image* image = node.Get<Image>()) return &image->picture;
  return nullptr;
}

/// "Lid" is the first node of that name, and "Front/Lid" the first one below the first "Front".
Node* FindByPath(Node& root, std::string_view path) {
  // Each piece is searched for below the node that the piece before it found. A miss leaves null
  // for the pieces that follow, and a path without pieces gives the root.
  Node* node = &root;
  for (const std::string_view name : Pieces(path, '/')) {
    if (node) node = node->Find(name);
  }
  return node;
}

bool HasTrackLike(const Clip& clip, const ClipTrack& other) {
  return std::ranges::any_of(clip.tracks, [&](const ClipTrack& track) {
    return track.target == other.target && track.channel == other.channel;
  });
}

}  // namespace

NodePuppet::NodePuppet(const ClipSet& clips, Node& root)
    : clips_(clips), root_(root), targets_(clips.targets.size()) {}

void NodePuppet::Show(const Clip* clip, float time) {
  // With the same clip as last time nothing has to go back, for the loop at the end writes all its
  // tracks again.
  if (const Clip* before = std::exchange(shown_, clip); before && before != clip) {
    for (const ClipTrack& track : before->tracks) {
      if (clip && HasTrackLike(*clip, track)) continue;
      Target& target = Bind(track.target);
      Write(target, track.channel, target.rest[track.channel]);
    }
  }
  if (!clip) return;
  for (const ClipTrack& track : clip->tracks) {
    Target& target = Bind(track.target);
    Write(target, track.channel, track.timeline.At(time, clip->length, target.rest[track.channel]));
  }
}

NodePuppet::Target& NodePuppet::Bind(int index) {
  Target& target = targets_[index];
  // Marked before the search, so that a missing node is looked for and logged once. Its entry
  // keeps a null node, which makes Write do nothing.
  if (std::exchange(target.searched, true)) return target;
  Node* node = FindByPath(root_, clips_.targets[index]);
  if (!node) {
    LogError("\"{}\" moves a node \"{}\", and {} has none", clips_.name, clips_.targets[index],
             root_.Path());
    return target;
  }

  target.node = node;
  target.position = node->LocalPosition();
  target.rotation = node->LocalRotation();
  target.scale = node->LocalScale();
  target.rest[Channel::Show] = node->IsActiveSelf();
  if (Drawn<const Picture*>* slot = PictureSlot(*node)) target.picture = *slot;

  Renderer* own = node->Get<Renderer>();
  const auto renderers = own ? std::vector{own} : node->GetAllInChildren<Renderer>();
  target.renderers.assign(renderers.begin(), renderers.end());
  // Several renderers have no one colour to go back to, so white stands as their rest.
  const Color color = own ? own->color.Get() : kWhite;
  target.group = node->Get<AlphaGroup>();
  target.order = own ? own->sorting->order : 0;
  target.rest[Channel::Red] = color.r;
  target.rest[Channel::Green] = color.g;
  target.rest[Channel::Blue] = color.b;
  target.rest[Channel::Alpha] = target.group ? target.group->alpha.Get() : color.a;
  return target;
}

void NodePuppet::Write(Target& target, Channel channel, float value) const {
  Node* node = target.node.Get();
  if (!node) return;
  // X and Y are separate channels, as are the two scales, so each write keeps the other component
  // as it stands now.
  const Vec2 position = node->LocalPosition();
  const Vec2 scale = node->LocalScale();
  const auto paint = [&](float Color::*component) {
    for (const Ref<Renderer>& renderer : target.renderers) {
      // An ease that overshoots or a wave can carry the value out of 0 to 1.
      if (renderer) renderer->color.Edit().*component = Clamp01(value);
    }
  };

  switch (channel) {
    case Channel::X:
      // From a rest of 40, a value of -12 gives 28, however often it is written.
      return node->SetLocalPosition({target.position.x + value, position.y});
    case Channel::Y:
      return node->SetLocalPosition({position.x, target.position.y + value});
    case Channel::Rotation:
      return node->SetLocalRotation(target.rotation + value);
    case Channel::ScaleX:
      // A factor on the rest scale: a node mirrored at -2 goes to -1 for 0.5 and stays mirrored.
      return node->SetLocalScale({target.scale.x * value, scale.y});
    case Channel::ScaleY:
      return node->SetLocalScale({scale.x, target.scale.y * value});
    case Channel::Red:
      return paint(&Color::r);
    case Channel::Green:
      return paint(&Color::g);
    case Channel::Blue:
      return paint(&Color::b);
    case Channel::Alpha:
      if (!target.group) return paint(&Color::a);
      target.group->alpha = Clamp01(value);
      return;
    case Channel::Show:
      return node->SetActive(value != 0);
    case Channel::Order:
      if (auto* own = node->Get<Renderer>()) {
        own->sorting.Edit().order = target.order + static_cast<int>(value);
      }
      return;
    // A negative value stands for the picture at rest, and others index the clip set's pictures.
    case Channel::Picture:
      if (Drawn<const Picture*>* slot = PictureSlot(*node)) {
        *slot = value < 0 ? target.picture : clips_.pictures[static_cast<int>(value)];
      }
      return;
    case Channel::Bend:
    case Channel::Count:
      return;
  }
}

}  // namespace mv
