/*
 * Maintains the scene tree: who owns which child, what is active and where each node stands. World
 * matrices are cached: a setter marks the node and its descendants stale, and the next read
 * rebuilds what it needs, ancestors first. A change of activity settles the flags of the whole
 * subtree before components are told. Changes to the tree or a pose also bump the draw revision.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/draw_revision.h"

namespace mv {
namespace {

/// A scale this small cannot be divided by without losing the pose.
constexpr float kVanishingScale = 1e-6f;

// Each axis is treated on its own: {0, 2} becomes {1, 2}.
Vec2 WithoutZeros(Vec2 scale) {
  const auto usable = [](float s) { return std::abs(s) < kVanishingScale ? 1 : s; };
  return {usable(scale.x), usable(scale.y)};
}

/// Under a mirror, a child's turn goes the other way round.
float Handedness(const Node* parent) {
  return parent && parent->WorldScale().x * parent->WorldScale().y < 0 ? -1 : 1;
}

}  // namespace

Node::Node(std::string nodeName, Node* parent)
    : name(std::move(nodeName)),
      instanceId_(TheEngine().world.NextInstanceId()),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_) {
  DrawRevision::Bump();
}

Node::~Node() { DrawRevision::Bump(); }

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Node& Node::AddChild(std::string childName, Vec2 localPosition) {
  // The constructor is private, which rules out `std::make_unique` here.
  Node& child = *children_.emplace_back(new Node(std::move(childName), this));
  child.position_ = localPosition;
  ++childrenRevision_;
  DrawRevision::Bump();
  return child;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == parent_) return;
  // A root has no parent to be detached from, and moving a node below itself would make a cycle
  // cut off from the tree.
  if (!parent_ || parent.IsUnder(*this)) {
    throw std::logic_error(fmt::format("cannot move {} under {}", Path(), parent.Path()));
  }
  Node& oldParent = *parent_;
  // The world pose must be read before `parent_` changes, because it is computed through the old
  // parent.
  const Vec2 position = oldParent.ToWorldWithoutZeros().Point(position_);
  const Vec2 scale = oldParent.WorldScaleWithoutZeros() * scale_;
  const float rotation = Rotation();

  parent.children_.push_back(Detach());
  parent_ = &parent;
  ++parent.childrenRevision_;
  DrawRevision::Bump();
  // Needed for `Keep::LocalPose` too, where no setter runs but the world matrix changes with the
  // parent.
  MarkPoseStale();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // With an old parent scaled 2 and an own scale of 3, the world scale is 6; under a parent
    // scaled 4, the local scale becomes 1.5.
    SetLocalScale(scale / parent.WorldScaleWithoutZeros());
  }
  // Walks by index because a hook may add components, which can reallocate the vector.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Guarded("OnParentChanged",
            [&] { components_[i]->OnParentChanged(oldParent, keep == Keep::WorldPose); });
  }
  RefreshActivity();
}

// Leaves `parent_` as it was. The caller must put the returned pointer into a list of children, or
// the node is destroyed with it.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  ++parent_->childrenRevision_;
  DrawRevision::Bump();
  return self;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find_if(siblings, [this](auto& s) { return s.get() == this; }) -
         siblings.begin();
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The node is already out of the list, so the upper bound is the count without it: of three
  // siblings two remain, and index 3 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
  DrawRevision::Bump();
}

void Node::Destroy() {
  if (!std::exchange(doomed_, true)) TheEngine().world.DestroyAtTickEnd(*this);
  DrawRevision::Bump();
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) == active) return;
  if (parent_) ++parent_->childrenRevision_;
  DrawRevision::Bump();
  RefreshActivity();
}

void Node::RefreshActivity() {
  // Settle every flag first: a hook may look at any node, or switch it again.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->RefreshRunning();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this flag alone from above, so if it stands still, theirs do too and the
  // walk stops.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::SetLocalPosition(Vec2 position) {
  position_ = position;
  MarkPoseStale();
  DrawRevision::Bump();
}

void Node::SetLocalRotation(float degrees) {
  rotation_ = degrees;
  MarkPoseStale();
  DrawRevision::Bump();
}

void Node::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  MarkPoseStale();
  DrawRevision::Bump();
}

float Node::Rotation() const {
  return parent_ ? parent_->Rotation() + rotation_ * Handedness(parent_) : rotation_;
}

Vec2 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

// Undoes `Rotation()`: under a mirrored parent turned 30 degrees, a local 10 gives 30 - 10 = 20,
// and setting 20 gives (20 - 30) * -1 = 10.
void Node::SetRotation(float degrees) {
  SetLocalRotation(parent_ ? (degrees - parent_->Rotation()) * Handedness(parent_) : degrees);
}

Vec2 Node::WorldToLocal(Vec2 point) const {
  const Affine& toWorld = ToWorld();
  // A matrix flattened by a zero scale has no inverse, so the one with such scales taken as 1 is
  // used.
  const bool isUsable = std::abs(toWorld.Determinant()) > kVanishingScale;
  return (isUsable ? toWorld : ToWorldWithoutZeros()).Inverse().Point(point);
}

void Node::MarkPoseStale() {
  // Stopping here relies on a stale node having no fresh descendants. `RefreshPose` keeps that
  // true by refreshing the parent before the child.
  if (std::exchange(poseIsStale_, true)) return;
  for (const auto& child : children_) child->MarkPoseStale();
}

const Affine& Node::RefreshPose() const {
  const Affine local = Affine::From(position_, rotation_, scale_);
  toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  poseIsStale_ = false;
  return toWorld_;
}

Affine Node::ToWorldWithoutZeros() const {
  const Affine local = Affine::From(position_, rotation_, WithoutZeros(scale_));
  return parent_ ? parent_->ToWorldWithoutZeros() * local : local;
}

Vec2 Node::WorldScaleWithoutZeros() const {
  return WithoutZeros(scale_) * (parent_ ? parent_->WorldScaleWithoutZeros() : Vec2(1));
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  DrawRevision::Bump();
  // `node_` is set before `OnCreate` so that the hook can use its node. `created_` follows it, so
  // a hook that switches the component or node cannot trigger `OnEnable` early; `RefreshRunning`
  // then acts on the final state.
  added.node_ = this;
  Guarded("OnCreate", [&] { added.OnCreate(); });
  added.created_ = true;
  added.RefreshRunning();
}

}  // namespace mv
