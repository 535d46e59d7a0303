/*
 * Lends out effect nodes and reuses them without being told when they are done: a node is free
 * once it is inactive in the hierarchy. Each row of the effect table has its own list of nodes and
 * its own builder. Take searches the list and falls back on Create; Show also switches the node
 * on. Many getters add an offset to the first row of a group, so the rows must follow the order of
 * the DropType values. Templates have to be given before the nodes that should use them are made.
 */
#include "pool/effect_pool.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/effects/ribbon.h"
#include "pool/effect_components.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kColorCount = std::size(kColors);

// Gives 0 for the first of kColors. Other drops yield an offset outside the colours, so callers
// test IsColor first or let Nth refuse it.
int ColorOffset(DropType color) { return static_cast<int>(color) - static_cast<int>(kColors[0]); }

int PowerUpOffset(DropType powerUp) {
  return static_cast<int>(powerUp) - static_cast<int>(DropType::SingleFirework);
}

bool HasTwoChildren(const Node& node) { return node.ChildCount() == 2; }

}  // namespace

void EffectPool::UseTemplates(std::span<const EffectTemplate> templates) {
  for (const EffectTemplate& given : templates) {
    bool isKnown = false;
    for (int row = 0; row < kEffectKindCount; ++row) {
      const std::string_view name = kEffectTable[row].name;
      // A template may name one row or a whole family: "firefly/idle" serves both
      // "firefly/idle:single" and "firefly/idle:four". If two templates fit a row, the later one
      // stays.
      if (name != given.name && FamilyOf(name) != given.name) continue;
      lists_[row].build = given.build;
      isKnown = true;
    }
    if (!isKnown) LogError("The effect table has no \"{}\"", given.name);
  }
}

// The node comes back switched off and still counts as free, so a second Take before it is
// activated can return the same one. Nodes that fail isComplete are passed over but stay in the
// list.
Node& EffectPool::Take(EffectKind kind, bool (*isComplete)(const Node&)) {
  for (const Ref<Node>& effect : lists_[kind.index].effects) {
    // One that was lent to a node of the scene may have ended with it.
    if (!effect || effect->IsActiveInHierarchy()) continue;
    if (!isComplete || isComplete(*effect)) return *effect;
  }
  // Only logged: Create still runs, so the caller gets a node in any case.
  if (!CanMake(kind.index)) LogError("The effect \"{}\" has no art", kind.Name());
  return Create(kind.index);
}

Node& EffectPool::Show(EffectKind kind) { return SwitchOn(Take(kind)); }

Node& EffectPool::Show(EffectKind kind, Vec2 at) { return SwitchOn(TakeAt(kind, at)); }

// Returns the row's first node even if it is showing, so that its users share one.
Node& EffectPool::Single(EffectKind kind) {
  const std::vector<Ref<Node>>& effects = lists_[kind.index].effects;
  return effects.empty() ? Take(kind) : *effects.front();
}

std::vector<std::string> EffectPool::EffectsInUse() const {
  std::vector<std::string> names;
  for (int row = 0; row < kEffectKindCount; ++row) {
    const std::string_view name = kEffectTable[row].name;
    if (FamilyOf(name).ends_with("/idle")) continue;
    for (const Ref<Node>& effect : lists_[row].effects) {
      if (effect && effect->IsActiveInHierarchy()) names.emplace_back(name);
    }
  }
  return names;
}

Node* EffectPool::GetBlastParticlesFor(DropType color, bool isDisco) {
  if (!IsColor(color)) return nullptr;
  const EffectKind red = isDisco ? EffectKind("drops/disco_blast:red") : "drops/blast:red";
  // Not switched on, unlike the result of Show; the caller has to do that.
  return &Take(red + ColorOffset(color));
}

Node& EffectPool::GetFireworkTrailFor() {
  // A missile with fewer than two children is passed over, and a new one is made if no other is
  // free.
  const auto hasTrail = [](const Node& missile) { return missile.ChildCount() >= 2; };
  return SwitchOn(Take("fireworks/missile", hasTrail));
}

Node& EffectPool::GetDoubleFireworkTrailFor() {
  const auto hasTrail = [](const Node& rocket) { return HasTwoChildren(rocket.Child(0)); };
  Node& rocket = Take("fireworks/rocket", hasTrail);
  // The rocket may have served in a vertical double firework before, and would still be marked as
  // one.
  if (auto* marker = rocket.Get<VerticalFireworkIndicator>()) marker->Destroy();
  return SwitchOn(rocket);
}

Node& EffectPool::GetDiscoLightFor(DropType blasted, Vec2 at) {
  if (!IsColor(blasted)) return Show("disco/light:power_up", at);
  return Show(Nth("disco/light:red", ColorOffset(blasted), kColorCount), at);
}

Node& EffectPool::GetDiscoGlowFor(DropType color, Vec2 at) {
  // Placed but left switched off, unlike the light above. A drop that is no colour makes Nth
  // throw.
  return TakeAt(Nth("disco/glow:red", ColorOffset(color), kColorCount), at);
}

Node& EffectPool::GetDiscoFWGlowFor(DropType firework, Vec2 at) {
  return Show(Nth("disco/firework_glow:single", PowerUpOffset(firework), 4), at);
}

Node& EffectPool::GetFireflyIdle(int fireflyCount) {
  return fireflyCount == 1 ? Show("firefly/idle:single") : Show("firefly/idle:four");
}

Node* EffectPool::GetFireflyExplosion(int fireflyCount, int level) {
  // Level 3 has one effect for both counts, level 2 has one for each, and other levels have none.
  if (level == 3) return &Show("firefly/destroy:3");
  if (level != 2) return nullptr;
  return fireflyCount == 1 ? &Show("firefly/destroy:2_single") : &Show("firefly/destroy:2_four");
}

Node& EffectPool::GetSingleFireFlyFor() { return SwitchOn(Take("firefly/flight", HasTwoChildren)); }

Node& EffectPool::GetDiscoFlowerExplosion(int level, bool hasDisco) {
  // A closed flower does not show whether it is empty.
  if (hasDisco || level > 2) return Show(Nth("disco_flower/break:1", level - 1, 4));
  return Show(Nth("disco_flower/break:1_empty", level - 1, 2));
}

Node& EffectPool::GetOwlEggCrackingPrefab(bool isEmpty) {
  return isEmpty ? Show("owl_egg/crack:empty") : Show("owl_egg/crack:owl");
}

Node& EffectPool::GetPackFirework(int index) {
  // The index counts from 1 to 8; 0 and 9 make Nth throw.
  return SwitchOn(Take(Nth("sealed_pack/firework:1", index - 1, 8), HasTwoChildren));
}

Node* EffectPool::GetMoleRatDamageByPosition(Vec2 position) const {
  // The square of 0.00001, compared with a squared distance to spare the root.
  constexpr float kSamePlaceSquared = 1e-10f;
  for (const Ref<Node>& effect : lists_[EffectKind("mole/hit").index].effects) {
    if (!effect || !effect->IsActiveInHierarchy()) continue;
    const Vec2 apart = effect->Position() - position;
    if (glm::dot(apart, apart) < kSamePlaceSquared) return effect.Get();
  }
  return nullptr;
}

Node& EffectPool::GetSphynxDoubleFirework(bool isHorizontal) {
  return isHorizontal ? Take("heroes/sphynx:horizontal") : Take("heroes/sphynx:vertical");
}

Line& EffectPool::GetAsianLinePrefab() {
  // A reused node already has its line, with the points of its last use, so the caller must set
  // both.
  Line& line = Show("heroes/asian_line", {0, 0}).GetOrAdd<Line>();
  line.points.Edit().resize(2);
  line.sorting = {Layer::Animation, -1};
  return line;
}

// From DoubleFireworkVertical on, offsets drop by one to skip the shared row, so a raw 3 there
// becomes 2.
Node& EffectPool::GetLevelSuccessFireworkExplosionFor(DropType powerUp, Vec2 at) {
  // The two double fireworks share a row.
  const int offset = PowerUpOffset(powerUp) - (powerUp >= DropType::DoubleFireworkVertical ? 1 : 0);
  return Show(Nth("success/firework:single", offset, 4), at);
}

// Counts the nodes that a row already has, so a second call adds none.
void EffectPool::PrewarmEffects() {
  for (int row = 0; row < kEffectKindCount; ++row) {
    if (!CanMake(row)) continue;
    while (std::ssize(lists_[row].effects) < kEffectTable[row].prewarm) Create(row);
  }
}

// Also brings home the nodes lent to the scene. Those still under a scene node when it ends would
// be lost with it.
void EffectPool::ParkEffects() {
  for (const List& list : lists_) {
    for (const Ref<Node>& effect : list.effects) {
      if (effect) Park(*effect);
    }
  }
}

void EffectPool::Park(Node& effect) {
  effect.SetActive(false);
  effect.SetParent(*home_);
}

void EffectPool::ForgetEffects() {
  // Drops only the references; the builders stay, and the next Take makes new nodes.
  for (List& list : lists_) list.effects.clear();
}

EffectKind EffectPool::Nth(EffectKind first, int offset, int count) {
  // Without this test, an offset too large would silently pick a row of the next group.
  if (offset < 0 || offset >= count) {
    throw std::out_of_range(fmt::format("No effect lies {} rows from {}", offset, first.Name()));
  }
  return first + offset;
}

Node& EffectPool::TakeAt(EffectKind kind, Vec2 at) {
  Node& effect = Take(kind);
  // Set while the node is still off, so it does not flash up at its old place.
  effect.SetPosition(at);
  return effect;
}

Node& EffectPool::SwitchOn(Node& effect) {
  // Under the hidden node that it was left on, it would neither show nor stop counting as free.
  if (!effect.Parent()->IsActiveInHierarchy()) Park(effect);
  effect.SetActive(true);
  return effect;
}

bool EffectPool::CanMake(int row) const {
  return lists_[row].build || HasEffectArt(kEffectTable[row].name);
}

Node& EffectPool::Create(int row) {
  List& list = lists_[row];
  const std::string_view name = kEffectTable[row].name;
  Node& effect = home_->AddChild(std::string(name));
  // Switched off before the builder runs, so that a new node counts as free, like a reused one.
  effect.SetActive(false);
  list.effects.emplace_back(effect);
  (list.build ? list.build : BuildPlainEffect)(effect, name);
  return effect;
}

}  // namespace mv::BasicMatch3
