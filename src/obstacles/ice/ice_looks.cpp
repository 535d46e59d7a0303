/*
 * Translates between what a block of ice holds, the number of its look and the sprites that show
 * it. Numbers follow the order of the effect table, so one number serves both the block and its
 * break effect. Names are the link: a level and a captive are joined into a name to find the
 * number, and the name is taken apart again to draw the look.
 */
#include "obstacles/ice/ice_looks.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "pool/effect_table.h"
#include "pool/effect_templates.h"

namespace mv::BasicMatch3 {
namespace {

// The looks must lie in one unbroken run of the table from here, since a look is an offset from
// this entry.
constexpr EffectKind kFirstLook = "ice/break:1_blue";
constexpr int kLookCount = 30;
constexpr int kThickestClearLevel = 2;

struct Captive {
  /// As in the names of the effect table, which are "LEVEL_CAPTIVE" or a bare level.
  std::string_view name;
  DropType type;
  std::string_view picture;
  float scale = 0.8f;
};

constexpr Captive kButterfly{"butterfly", DropType::None, "insects/butterfly_whole", 0.74f};
// The empty entry has to come first. Thick ice takes it by position, and a search for None must
// find it before the butterfly, which has the same type.
constexpr Captive kCaptives[] = {
    {"empty", DropType::None, ""},
    kButterfly,
    {"red", DropType::Red, "drops/red"},
    {"yellow", DropType::Yellow, "drops/yellow"},
    {"purple", DropType::Purple, "drops/purple"},
    {"blue", DropType::Blue, "drops/blue"},
    {"turquoise", DropType::Turquoise, "drops/turquoise"},
    {"green", DropType::Green, "drops/green"},
    {"single", DropType::SingleFirework, "power_ups/single"},
    {"horizontal", DropType::DoubleFireworkHorizontal, "power_ups/double_horizontal"},
    {"vertical", DropType::DoubleFireworkVertical, "power_ups/double_vertical"},
    {"triple", DropType::TripleFirework, "power_ups/triple"},
    {"disco", DropType::DiscoBall, "power_ups/disco_ball", 0.74f},
};

std::string_view NameOf(int look) { return VariantOf((kFirstLook + look).Name()); }
// Reads a single digit, so "1_blue" gives 1. A level of 10 or more would not fit this scheme.
int LevelOf(int look) { return NameOf(look).front() - '0'; }

const Captive& CaptiveOf(int look) {
  // Thick looks have a bare level for a name, and cutting two characters off "3" would throw, so
  // they leave here. For thin ice the cut turns "1_blue" into "blue", which must be in the table,
  // as the result is used unchecked.
  if (LevelOf(look) > kThickestClearLevel) return kCaptives[0];
  return *std::ranges::find(kCaptives, NameOf(look).substr(2), &Captive::name);
}

std::optional<int> LookNamed(std::string_view name) {
  for (int look = 0; look < kLookCount; ++look) {
    if (NameOf(look) == name) return look;
  }
  return std::nullopt;
}

Node& ShowPart(Node& block, const char* name, std::string_view picture) {
  // Reuses a part that is already there, so a block can be redrawn after each hit without piling
  // up children.
  Node* part = block.Find(name);
  if (!part) part = &block.AddChild(name);
  Sprite& sprite = part->GetOrAdd<Sprite>();
  sprite.SetPicture(picture);
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  return *part;
}

}  // namespace

std::optional<int> FindIceLook(int level, bool containsButterfly, DropType held) {
  // Thick ice ignores the captive: level 3 asks for "3", while level 2 round a red drop asks for
  // "2_red".
  if (level > kThickestClearLevel) return LookNamed(std::to_string(level));
  const Captive* captive =
      containsButterfly ? &kButterfly : std::ranges::find(kCaptives, held, &Captive::type);
  if (captive == std::end(kCaptives)) return std::nullopt;
  return LookNamed(fmt::format("{}_{}", level, captive->name));
}

void ShowIceLook(Node& block, int look) {
  const Captive& captive = CaptiveOf(look);
  ShowPart(block, "Back", "ice/back");
  ShowPart(block, "Captive", captive.picture).SetLocalScale(captive.scale);
  ShowPart(block, "Front", fmt::format("ice/block_{}", LevelOf(look)));
}

void BuildIceBreak(Node& effect, std::string_view name) {
  // Throws if the effect's name is not among the looks.
  const int look = LookNamed(VariantOf(name)).value();
  const int level = LevelOf(look);
  Node& block = effect.AddChild("Block");
  // One step below the order of the effects, within the same layer.
  block.Add<SortingGroup>().sorting = {Layer::Animation, kEffectOrder - 1};
  ShowIceLook(block, look);
  // A freed drop is there at once. The butterfly has to wait for its own effect.
  if (level == 1) block.Find("Captive")->SetActive(CaptiveOf(look).name == kButterfly.name);
  effect.Add<Animator>(level == 1 ? "ice/shatter" : "ice/jolt");
  AddParticles(effect, fmt::format("ice/shards:{}", level));
}

}  // namespace mv::BasicMatch3
