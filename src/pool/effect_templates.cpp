/*
 * Builds the content of effects that have no builder of their own, going by which files exist:
 * clips give a sprite and an animator, a particle file gives particles, and a row may have both.
 */
#include "pool/effect_templates.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace mv::BasicMatch3 {
namespace {

/// The files of one content folder. As an asset, it is listed once and not for every level.
struct FileNames {
  static FileNames Load(Content& content, std::string_view folder) {
    return {content.List(folder, ".json")};
  }
  // `HasFile` does a binary search, so these have to be in ascending order.
  std::vector<std::string> sorted;
};

bool HasFile(std::string_view folder, std::string_view name) {
  const std::vector<std::string>& names = TheContent().Get<FileNames>(folder)->sorted;
  // Variants share one file, so "grass/break:2" is looked up as "grass/break".
  return std::binary_search(names.begin(), names.end(), FamilyOf(name));
}

}  // namespace

ParticleSystem& AddParticles(Node& node, std::string_view effect, SortingLayer layer, int order) {
  ParticleSystem& particles = node.Add<ParticleSystem>(effect);
  particles.sorting = {layer, order};
  return particles;
}

ParticleSystem& AddQuietParticles(Node& node, std::string_view effect) {
  auto& particles = node.Add<ParticleSystem>(effect, Units::World, ParticleSystem::Start::OnPlay);
  particles.sorting = {Layer::Animation, kEffectOrder};
  return particles;
}

bool HasEffectArt(std::string_view name) {
  return HasFile("effects", name) || HasFile("clips", name);
}

void BuildPlainEffect(Node& effect, std::string_view name) {
  if (HasFile("clips", name)) {
    // One below the particles' order, 9 against 10, to keep the two apart when a row has both.
    effect.AddChild("Picture").Add<Sprite>().sorting = {Layer::Animation, kEffectOrder - 1};
    effect.Add<Animator>(FamilyOf(name));
  }
  if (HasFile("effects", name)) AddParticles(effect, name);
}

}  // namespace mv::BasicMatch3
