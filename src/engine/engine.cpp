/*
 * Holds the one running engine, which the free functions below reach, and runs each tick's steps
 * in a fixed order. Input and queued work come first, then starts, triggers and the hooks with
 * routines and tweens between them, and destruction last.
 */
#include "engine/engine.h"

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/scene/trigger.h"
#include "engine/tween/tween_runner.h"

namespace mv {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Content& content, std::uint64_t seed)
    : content(content),
      tweens(std::make_unique<TweenRunner>()),
      triggers(std::make_unique<TriggerSweeper>()) {
  // Thrown before current is set, so a failed second engine leaves the running one in place.
  if (current) throw std::logic_error("an engine is already running");
  current = this;
  SeedRandom(seed);
  services_ = world.Persistent().AddChild("Services");
  camera = world.Persistent().AddChild("Camera").Add<Camera>();
}

Engine::~Engine() {
  quitting_ = true;
  world.DestroyAll();
  tickEnded.Emit();
  // Cleared last, since what is destroyed above and the listeners of tickEnded may still call
  // TheEngine.
  current = nullptr;
}

void Engine::Tick() {
  time.Advance();
  input.BeginTick();
  inputRead.Emit();
  mainThread.RunQueued();
  world.FinishLoads();
  world.RunStarts();
  triggers->Sweep();
  World::RunHook(world.updating_, "Update", &Component::Update);
  routines.Tick();
  tweens->Tick();
  World::RunHook(world.animating_, "Animate", &Component::Animate);
  World::RunHook(world.lateUpdating_, "LateUpdate", &Component::LateUpdate);
  world.DestroyDoomed();
  tickEnded.Emit();
}

Engine& TheEngine() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

GameTime& Time() { return TheEngine().time; }
Screen& TheScreen() { return TheEngine().screen; }
Camera& MainCamera() { return *TheEngine().camera; }
Input& TheInput() { return TheEngine().input; }
World& TheWorld() { return TheEngine().world; }
Content& TheContent() { return TheEngine().content; }

}  // namespace mv
