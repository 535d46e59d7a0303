// All the nodes there are: the loaded scenes, and the managers that outlive them. It calls the
// components' hooks and carries out destruction.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mv {

enum class LoadMode { Alone, Additive };

/// A scene on its way in.
struct SceneLoad {
  /// While false, the load stops at a progress of 0.9.
  bool allowActivation = true;
  float progress = 0;
  bool IsDone() const { return progress >= 1; }
};

class World {
 public:
  /// Fills the root of a scene. The root is inactive meanwhile, so every component is created
  /// before the first is enabled.
  using SceneBuilder = std::function<void(Node& root)>;

  void RegisterScene(std::string name, SceneBuilder builder);
  /// Finishes on a later tick. Loading alone ends all other scenes first. An unknown name is
  /// logged as an error and changes nothing.
  std::shared_ptr<SceneLoad> LoadScene(std::string name, LoadMode mode = LoadMode::Alone);
  /// The scene ends with the tick.
  void UnloadScene(std::string_view name);
  /// An empty scene, at once.
  Node& CreateScene(std::string name);

  /// The root of a loaded scene, or null.
  Node* FindScene(std::string_view name) const;
  /// The scene that has been loaded longest, or null.
  Node* ActiveScene() const;
  /// The parent of what outlives every scene.
  Node& Persistent();
  /// The persistent root, then the scenes in the order they were loaded.
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  /// A component's place in a list, good until it stops running.
  struct Listed {
    Ref<Component> component;
    std::uint32_t runCount;
    Component* IfRunning() const;
  };
  struct PendingLoad {
    std::string name;
    LoadMode mode;
    std::shared_ptr<SceneLoad> state;
    std::int64_t askedAtTick;
  };

  int NextInstanceId() { return ++lastInstanceId_; }
  void Enlist(Component& component);
  void DestroyAtTickEnd(Node& node) { doomedNodes_.push_back(node); }
  void DestroyAtTickEnd(Component& component) { doomedComponents_.push_back(component); }

  void FinishLoads();
  void Activate(const PendingLoad& load);
  void RunStarts();
  static void RunHook(std::vector<Listed>& list, const char* name, void (Component::*hook)());
  void DestroyDoomed();
  void DestroyAll();
  static bool Finish(Component& component);

  std::vector<std::unique_ptr<Node>> roots_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<PendingLoad> loads_;
  std::vector<Listed> starting_, updating_, animating_, lateUpdating_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  int lastInstanceId_ = 0;
};

/// The running engine's world.
World& TheWorld();

}  // namespace mv
