/*
 * Shows a heap of leaves with one lasting node for the heap at rest and a short-lived one for the
 * copy that creeps to a neighbour. SetData, Spread and DestroyLeaf each begin by removing a copy
 * that is still there, so two never overlap. The scatter particles hang below the leaf's own node,
 * which therefore has to outlive them.
 */
#include "obstacles/leaves/leaf_prefab.h"

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

/// In the order of `GravityDirection`.
constexpr const char* kGrowthStates[] = {"Left", "Right", "Down", "Up"};
/// Over the drop that it swallows.
constexpr Sorting kGrowthSorting{Layer::Drops, 7000};

Node& AddHeap(Node& parent, std::string name, Sorting sorting) {
  Sprite& sprite = parent.AddChild(std::move(name)).Add<Sprite>("leaves/heap");
  sprite.sorting = sorting;
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  return sprite.GetNode();
}

}  // namespace

void LeafPrefab::OnCreate() { idle = AddHeap(GetNode(), "Idle", {Layer::Drops}); }

void LeafPrefab::SetData() {
  HideAllAnimations();
  spreadable = true;
  idle->SetActive(true);
  idle->Require<Sprite>().sorting.Edit().order = tileIndex;
}

void LeafPrefab::Spread(GravityDirection direction) {
  HideAllAnimations();
  growth_ = GetNode().AddChild("Growth");
  AddParticles(AddHeap(*growth_, "Sprout", kGrowthSorting), "leaves/rustle");
  // The direction's value is the index, so a new direction needs its own state or this reads past
  // the array.
  growth_->Add<Animator>("leaves/growth").Play(kGrowthStates[static_cast<int>(direction)]);
  Tween(*idle).PunchScale({0.14f, -0.14f}, kGrowthSeconds, 6);
  After(kGrowthSeconds, [this] { HideAllAnimations(); });
}

// Despite its name it leaves the resting heap visible; DestroyLeaf hides that one itself.
void LeafPrefab::HideAllAnimations() {
  if (growth_) growth_->Destroy();
}

void LeafPrefab::DestroyLeaf() {
  HideAllAnimations();
  idle->SetActive(false);
  AddParticles(GetNode().AddChild("LeafDestroy"), "leaves/scatter");
}

}  // namespace mv::BasicMatch3
