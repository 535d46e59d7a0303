/*
 * Owns the node trees and drives scene loads, component hooks and destruction. Requests are queued
 * and carried out by passes: FinishLoads builds scenes, RunStarts and RunHook call the enlisted
 * components, and DestroyDoomed frees what was marked. Hooks and builders may add to the queues
 * while a pass runs, so the lists of loads and components are walked by index. Index 0 of roots_
 * is the persistent root, and the scenes follow it.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/draw_revision.h"
#include "engine/scene/screen.h"

namespace mv {
namespace {

constexpr float kHeldProgress = 0.9f;

/// As `Guarded`, but names the node, which is worth the cost only once something has gone wrong.
void CallHook(Component& component, const char* name, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    LogError("{} of {} failed: {}", name, component.GetNode().Path(), error.what());
  }
}

}  // namespace

void World::RegisterScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string name, LoadMode mode) {
  auto state = std::make_shared<SceneLoad>();
  if (builders_.contains(name)) {
    loads_.push_back({std::move(name), mode, state, Time().tick});
  } else {
    LogError("There is no scene \"{}\"", name);
  }
  return state;
}

void World::UnloadScene(std::string_view name) {
  if (Node* scene = FindScene(name)) scene->Destroy();
}

Node& World::CreateScene(std::string name) {
  // Makes sure the persistent root holds index 0 before a scene is added, since the scene searches
  // start at 1.
  Persistent();
  return *roots_.emplace_back(new Node(std::move(name), nullptr));
}

Node* World::FindScene(std::string_view name) const {
  for (std::size_t i = 1; i < roots_.size(); ++i) {
    if (roots_[i]->name == name) return roots_[i].get();
  }
  return nullptr;
}

Node* World::ActiveScene() const { return roots_.size() > 1 ? roots_[1].get() : nullptr; }

Node& World::Persistent() {
  if (roots_.empty()) roots_.emplace_back(new Node("Persistent", nullptr));
  return *roots_.front();
}

void World::FinishLoads() {
  for (std::size_t i = 0; i < loads_.size(); ++i) {
    // Copied, because a builder that asks for another scene can grow loads_ and move its entries.
    // That new load carries the current tick, so it waits for a later one.
    const PendingLoad load = loads_[i];
    if (load.askedAtTick == Time().tick) continue;
    load.state->progress = load.state->allowActivation ? 1 : kHeldProgress;
    if (load.state->IsDone()) Activate(load);
  }
  std::erase_if(loads_, [](const PendingLoad& load) { return load.state->IsDone(); });
}

void World::Activate(const PendingLoad& load) {
  if (load.mode == LoadMode::Alone) {
    for (std::size_t i = 1; i < roots_.size(); ++i) roots_[i]->Destroy();
    // The old scenes' goodbyes run now, before the camera and screen are reset and the builder is
    // called, not at the end of the tick.
    DestroyDoomed();
    MainCamera().Reset();
    TheScreen().Pick(kPhoneScreen);
  }
  Node& root = CreateScene(load.name);
  root.SetActive(false);
  Guarded("Building " + load.name, [&] { builders_.at(load.name)(root); });
  root.SetActive(true);
}

Component* World::Listed::IfRunning() const {
  Component* found = component.Get();
  // A component switched off and on again is enlisted anew under another count. Without this check
  // its old entry would have it called twice in a pass.
  return found && found->runCount_ == runCount ? found : nullptr;
}

void World::Enlist(Component& component) {
  const Listed listed{component, component.runCount_};
  if (!component.started_) starting_.push_back(listed);
  if (component.updates_) updating_.push_back(listed);
  if (component.animates_) animating_.push_back(listed);
  if (component.lateUpdates_) lateUpdating_.push_back(listed);
}

void World::RunStarts() {
  // What a start enables is started in the same pass.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].IfRunning();
    if (!component) continue;
    // Set before the hook, so a component that switches itself off and on in OnStart is not
    // enlisted to start again, which would keep this loop going.
    component->started_ = true;
    CallHook(*component, "OnStart", &Component::OnStart);
  }
  starting_.clear();
}

void World::RunHook(std::vector<Listed>& list, const char* name, void (Component::*hook)()) {
  // What is enlisted during the pass waits for the next, or one that toggles itself never ends.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].IfRunning();
    if (component && component->started_) CallHook(*component, name, hook);
  }
  std::erase_if(list, [](const Listed& listed) { return !listed.IfRunning(); });
}

bool World::Finish(Component& component) {
  // A component can be doomed both by itself and through its node, or be met again on the next
  // round. The flag gives it one OnDestroy and tells the caller whether anything new ended.
  if (std::exchange(component.finished_, true)) return false;
  component.RefreshRunning();
  CallHook(component, "OnDestroy", &Component::OnDestroy);
  return true;
}

void World::DestroyDoomed() {
  // Say all the goodbyes before anything is freed. They may doom more, or add to what is doomed.
  for (bool more = true; more;) {
    more = false;
    // Gathered first, because a goodbye may add components or doom more, and so change the lists
    // being walked.
    std::vector<Component*> ending;
    for (const Ref<Component>& component : doomedComponents_) ending.push_back(&*component);
    for (const Ref<Node>& node : doomedNodes_) {
      node->Visit([&](Node& below) {
        for (const auto& component : below.components_) ending.push_back(component.get());
      });
    }
    for (Component* component : ending) more |= Finish(*component);
  }
  // Components go before nodes: once a node was freed, the Ref to a component on it would no
  // longer lead to its owner.
  for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
    auto& owned = component->node_->components_;
    owned.erase(std::ranges::find(owned, component.Get(), &std::unique_ptr<Component>::get));
    DrawRevision::Bump();
  }
  for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
    if (!node) continue;  // went with an ancestor
    if (node->parent_) {
      node->Detach();
    } else {
      roots_.erase(std::ranges::find(roots_, node.Get(), &std::unique_ptr<Node>::get));
    }
  }
}

void World::DestroyAll() {
  // Scenes go first: their goodbyes may still call on the managers.
  while (!roots_.empty()) {
    roots_.back()->Destroy();
    DestroyDoomed();
  }
}

}  // namespace mv
