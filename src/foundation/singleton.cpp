/*
 * Gives `Singleton` the parts that need the world: a search for a component already placed on an
 * active node, and, failing that, a new child of the persistent node to hold one. The persistent
 * node's handle also marks the present run.
 */
#include "foundation/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/engine.h"

namespace mv {
namespace {

std::string NameOf(const std::type_info& type) {
  // `__cxa_demangle` allocates with malloc, so `free` has to release it; on failure it gives null
  // and the raw name serves.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kOurNamespace = "mv::";
  if (name.starts_with(kOurNamespace)) name.remove_prefix(kOurNamespace.size());
  return std::string(name);
}

}  // namespace

Component* SingletonBase::FindPlaced(bool (*matches)(Component&)) {
  Component* found = nullptr;
  for (const auto& root : TheWorld().Roots()) {
    root->Visit([&](Node& node) {
      // The visit runs on after a match, so `found` keeps later ones from replacing the first.
      if (found || !node.IsActiveInHierarchy()) return;
      for (const auto& component : node.Components()) {
        if (!found && matches(*component)) found = component.get();
      }
    });
  }
  return found;
}

Node& SingletonBase::MakeHome(const std::type_info& type, bool isShutDown) {
  World& world = TheWorld();
  if (isShutDown || world.Roots().empty() || world.Persistent().IsDoomed()) {
    throw std::logic_error(NameOf(type) + " has been shut down");
  }
  return world.Persistent().AddChild(NameOf(type) + " (Singleton)");
}

bool SingletonBase::IsQuitting() { return TheEngine().IsQuitting(); }

Handle SingletonBase::ThisRun() { return TheWorld().Persistent().GetHandle(); }

}  // namespace mv
