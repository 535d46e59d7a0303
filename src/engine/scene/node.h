// A named place in the scene tree, with a pose, ordered children and components.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace mv {

/// What re-parenting leaves unchanged.
enum class Keep { WorldPose, LocalPose };

class Node final : public Object {
 public:
  ~Node() override;

  std::string name;

  /// Never reused within a run, and the same in every run of the same game.
  int InstanceId() const { return instanceId_; }
  /// "Scene/Parent/Name", for messages.
  std::string Path() const;

  // The tree.

  /// The new last child: active, at this node's origin.
  Node& AddChild(std::string childName, Vec2 localPosition = {});
  /// Null for the root of a scene.
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws if there is no such child.
  Node& Child(int index) const { return *children_.at(index); }
  /// A live view: do not add, move or reorder children while walking it.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  /// Changes whenever a child is added, removed, reordered or switched on or off.
  int ChildrenRevision() const { return childrenRevision_; }
  /// The first descendant of that name, depth first, active or not.
  Node* Find(std::string_view descendantName) const;
  /// True for `ancestor` itself too.
  bool IsUnder(const Node& ancestor) const;

  /// Becomes the last child of `parent`; nothing happens if it is its child already. An ancestor
  /// scaled to zero counts as unscaled, so what is kept is the pose it will have once that grows.
  void SetParent(Node& parent, Keep keep = Keep::WorldPose);
  int SiblingIndex() const;
  /// Clamped to the siblings there are.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->ChildCount() : 0); }

  /// Ends this node and all below it at the end of the tick. Until then nothing changes.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  // Activity.

  bool IsActiveSelf() const { return activeSelf_; }
  /// This node and all its ancestors are active.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Pose. "Local" is in the parent's space, the rest in world space.

  Vec2 LocalPosition() const { return position_; }
  float LocalRotation() const { return rotation_; }
  Vec2 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const { return ToWorld().origin; }
  float Rotation() const;
  /// The product of the scales down to this node.
  Vec2 WorldScale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);

  const Affine& ToWorld() const { return poseIsStale_ ? RefreshPose() : toWorld_; }
  Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
  /// Zero scales count as 1, as in `SetParent`.
  Vec2 WorldToLocal(Vec2 point) const;

  // Components.

  /// Constructs a component, then runs its `OnCreate` and, on an active node, its `OnEnable`.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // A hook that is not overridden still has the base's type, and costs nothing per tick.
    using Inherited = void (Component::*)();
    Component& base = added;
    base.updates_ = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    base.animates_ = !requires { requires std::same_as<decltype(&T::Animate), Inherited>; };
    base.lateUpdates_ = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    Attach(std::move(component));
    return added;
  }

  /// The first component of that kind that is not being removed, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get()); found && !component->doomed_) return found;
    }
    return nullptr;
  }

  /// Throws if there is none.
  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Looks at this node first, then depth first, inactive nodes included.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }

  /// In the order of `GetInChildren`.
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    Visit([&](Node& node) {
      for (const auto& component : node.components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Calls `visit` with this node and then with everything below it, depth first.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
  }

 private:
  friend class World;
  Node(std::string nodeName, Node* parent);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkPoseStale();
  const Affine& RefreshPose() const;
  Affine ToWorldWithoutZeros() const;
  Vec2 WorldScaleWithoutZeros() const;

  const int instanceId_;
  Node* parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_{0, 0};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  int childrenRevision_ = 0;
  mutable Affine toWorld_;
  mutable bool poseIsStale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_;
  bool doomed_ = false;
};

}  // namespace mv
