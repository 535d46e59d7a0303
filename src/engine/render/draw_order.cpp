/*
 * Finds the drawing order in two steps: a walk down the tree files renderers and sorting groups
 * into nested lists of members, then a recursive reading sorts each list and flattens it. Group,
 * alpha, clip and mask scope are handed down by value, so a node changes them for itself and its
 * subtree but not for its siblings. Members are filed in the order of the walk and sorted stably,
 * so equal ranks keep the order of the tree.
 */
#include "engine/render/draw_order.h"

#include <typeinfo>

#include "engine/scene/world.h"

namespace mv {
namespace {

constexpr Rect kUnclipped{{-1e9f, -1e9f}, {1e9f, 1e9f}};
constexpr int kWholeWorld = 0;
constexpr int kNone = -1;

enum class Role { Nothing, Renderer, SortingGroup, AlphaGroup, ClipRect, MaskScope };

// A cast also matches derived classes, so they get the role of their base. The first match wins.
Role FindRole(const Component& component) {
  if (dynamic_cast<const Renderer*>(&component)) return Role::Renderer;
  if (dynamic_cast<const SortingGroup*>(&component)) return Role::SortingGroup;
  if (dynamic_cast<const AlphaGroup*>(&component)) return Role::AlphaGroup;
  if (dynamic_cast<const ClipRect*>(&component)) return Role::ClipRect;
  if (dynamic_cast<const MaskScope*>(&component)) return Role::MaskScope;
  return Role::Nothing;
}

/// One number that sorts as the pair does.
std::int64_t Rank(Sorting sorting) {
  // A negative order borrows from the layer without upsetting the sort: layer 1 with order -1
  // gives 4294967295, still above layer 0 with order 5.
  return (static_cast<std::int64_t>(sorting.layer) << 32) + sorting.order;
}

// The upright box around the area once it is placed in the world. An area of 4 by 2 turned by 90
// degrees gives 2 by 4; at a slant the box is larger than the area itself.
Rect WorldBounds(const ClipRect& clip) {
  const Rect area = clip.ClipArea();
  const Affine& toWorld = clip.GetNode().ToWorld();
  const Vec2 size =
      glm::abs(toWorld.xAxis) * area.Size().x + glm::abs(toWorld.yAxis) * area.Size().y;
  return Rect::Around(toWorld.Point(area.Center()), size);
}

/// Walks the tree into nested groups, then reads them out in order.
class Sorter {
 public:
  /// What a node hands down to its children.
  struct Inherited {
    int sortedGroup = kWholeWorld;
    // Takes the members that follow tree order, if there is such a group; the rest go to
    // `sortedGroup`.
    int treeOrderGroup = kNone;
    float alpha = 1;
    Rect clip = kUnclipped;
    const MaskScope* maskScope = nullptr;
  };

  void Walk(const Node& node, Inherited inherited) {
    // An inactive node ends the walk here, and its children are left out with it.
    if (!node.IsActiveSelf()) return;
    if (!node.Components().empty()) Collect(node, inherited);
    for (const auto& child : node.Children()) Walk(*child, inherited);
  }

  std::size_t RendererCount() const { return renderers_.size(); }

  // A group's members come out in one run, so nothing from outside can be drawn between them.
  void ReadOut(int group, std::vector<PlacedRenderer>& order) {
    std::ranges::stable_sort(groups_[group], {}, &Member::rank);
    for (const Member& member : groups_[group]) {
      if (member.isGroup) {
        ReadOut(member.index, order);
      } else {
        order.push_back(renderers_[member.index]);
      }
    }
  }

 private:
  struct Member {
    std::int64_t rank;
    int index;
    bool isGroup;
  };

  void Collect(const Node& node, Inherited& inherited) {
    // Whatever order they were added in, a node's groups act on its own renderers.
    onNode_.clear();
    const SortingGroup* group = nullptr;
    const ClipRect* clip = nullptr;
    for (const auto& component : node.Components()) {
      if (!component->IsRunning()) continue;
      switch (RoleOf(*component)) {
        case Role::Nothing:
          break;
        case Role::Renderer:
          onNode_.push_back(static_cast<Renderer*>(component.get()));
          break;
        case Role::SortingGroup:
          group = static_cast<const SortingGroup*>(component.get());
          break;
        case Role::AlphaGroup:
          Fade(static_cast<const AlphaGroup&>(*component), inherited);
          break;
        case Role::ClipRect:
          clip = static_cast<const ClipRect*>(component.get());
          break;
        case Role::MaskScope:
          inherited.maskScope = static_cast<const MaskScope*>(component.get());
          break;
      }
    }
    // The group is opened before the clip is applied: one that breaks out resets the inherited
    // clip, and would otherwise discard this node's own as well.
    if (group) Open(*group, inherited);
    if (clip) inherited.clip = inherited.clip.Intersection(WorldBounds(*clip));
    for (Renderer* renderer : onNode_) {
      // The index is the place the renderer gets in the push below, so it must be read before
      // that.
      const Member member{Rank(renderer->sorting), static_cast<int>(renderers_.size()), false};
      Join(member, renderer->followsTreeOrder, inherited);
      renderers_.push_back({renderer, inherited.alpha, inherited.clip, inherited.maskScope});
    }
  }

  // Under a parent at 0.5, a group at 0.4 hands down 0.2, or 0.4 if it ignores the groups above.
  static void Fade(const AlphaGroup& group, Inherited& inherited) {
    inherited.alpha = Clamp01(group.alpha) * (group.ignoreParentGroups ? 1 : inherited.alpha);
  }

  void Open(const SortingGroup& group, Inherited& inherited) {
    // Back to the whole world's group, without tree order or clip; only alpha and mask scope are
    // kept.
    if (group.breaksOut) inherited = {.alpha = inherited.alpha, .maskScope = inherited.maskScope};
    const int index = static_cast<int>(groups_.size());
    groups_.emplace_back();
    // Joined while `inherited` still names the outer groups, so the new group becomes a member of
    // its parent and not of itself.
    Join({Rank(group.sorting), index, true}, group.followsTreeOrder, inherited);
    inherited.treeOrderGroup = group.inTreeOrder ? index : kNone;
    if (!group.inTreeOrder) inherited.sortedGroup = index;
  }

  void Join(Member member, bool followsTreeOrder, const Inherited& inherited) {
    const bool inTreeOrder = followsTreeOrder && inherited.treeOrderGroup != kNone;
    // With all ranks equal, the stable sort leaves these members in the order of the walk.
    if (inTreeOrder) member.rank = 0;
    groups_[inTreeOrder ? inherited.treeOrderGroup : inherited.sortedGroup].push_back(member);
  }

  /// Casting every component five times would cost more than all the rest of the walk.
  Role RoleOf(const Component& component) {
    // Keyed by the component's concrete type, so the casts run once for each type met.
    const auto [known, isNew] = roles_.try_emplace(&typeid(component));
    if (isNew) known->second = FindRole(component);
    return known->second;
  }

  // Starts with one empty list, the whole world's, at index `kWholeWorld`.
  std::vector<std::vector<Member>> groups_{1};
  std::vector<PlacedRenderer> renderers_;
  std::vector<Renderer*> onNode_;
  std::unordered_map<const std::type_info*, Role> roles_;
};

}  // namespace

std::vector<PlacedRenderer> DrawOrder(const World& world) {
  Sorter sorter;
  for (const auto& root : world.Roots()) sorter.Walk(*root, {});
  std::vector<PlacedRenderer> order;
  order.reserve(sorter.RendererCount());
  sorter.ReadOut(kWholeWorld, order);
  return order;
}

}  // namespace mv
