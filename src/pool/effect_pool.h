// The effects' half of the pool: a list for each row of the effect table, and a getter for each
// use. An effect is free whenever it is not active in the hierarchy. Taking one resets nothing on
// it.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "board/records/board_types.h"
#include "engine/scene/node.h"
#include "pool/effect_table.h"
#include "pool/effect_templates.h"

namespace mv {
class Line;
}

namespace mv::BasicMatch3 {

class EffectPool {
 public:
  /// For all that are made from now on.
  void UseTemplates(std::span<const EffectTemplate> templates);

  /// The first free one, or else a new one. It is still hidden, and so still free: switch it on
  /// before taking the next. A row that has neither builder nor art logs an error.
  Node& Take(EffectKind kind, bool (*isComplete)(const Node&) = nullptr);
  /// Takes one and switches it on.
  Node& Show(EffectKind kind);
  Node& Show(EffectKind kind, Vec2 at);
  /// The level's only one of its kind, in use or not.
  Node& Single(EffectKind kind);

  /// The row's name for each effect that is showing. None should be once everything has settled,
  /// apart from the idle plays of creatures, which are left out.
  std::vector<std::string> EffectsInUse() const;
  /// Free or not.
  int EffectCount(EffectKind kind) const { return std::ssize(lists_[kind.index].effects); }

  // Matches.

  /// Still hidden. Null for what is no colour.
  Node* GetBlastParticlesFor(DropType color, bool isDisco);
  Node& GetGaugeParticle() { return Show("hud/gauge_fire"); }

  // Fireworks.

  Node& GetFireworkLaunchFor() { return Show("fireworks/single_launch"); }
  Node& GetExplosionAreaFor() { return Show("fireworks/single_area"); }
  Node& GetDoubleFireworkHorizontalLaunchFor() {
    return Show("fireworks/double_launch:horizontal");
  }
  Node& GetDoubleFireworkVerticalLaunchFor() { return Show("fireworks/double_launch:vertical"); }
  Node& GetTripleFireworkLaunchFor() { return Show("fireworks/triple_launch"); }
  Node& GetTripleExplosionAreaFor() { return Show("fireworks/triple_area"); }
  Node& GetFireworkExplosionFor() { return Show("fireworks/missile_hit"); }
  /// A missile. It lends out its second child, and is not handed out again until that is back.
  Node& GetFireworkTrailFor();
  /// A rocket, not marked as vertical. Its first child has two children, and lends out one.
  Node& GetDoubleFireworkTrailFor();
  Node& GetSingleSingleComboFusionFor(Vec2 at) { return Show("combos/fusion:single_single", at); }
  Node& GetSingleDoubleComboFusionFor(Vec2 at) { return Show("combos/fusion:single_double", at); }
  Node& GetSingleTripleComboFusionFor(Vec2 at) { return Show("combos/fusion:single_triple", at); }
  Node& GetSingleSingleComboExplosionFor(Vec2 at) { return Show("combos/single_single", at); }
  Node& GetSingleDoubleComboExplosionFor(Vec2 at) { return Show("combos/single_double", at); }
  Node& GetSingleTripleComboExplosionFor(Vec2 at) { return Show("combos/single_triple", at); }
  Node& GetDoubleDoubleComboExplosionFor(Vec2 at) { return Show("combos/double_double", at); }
  Node& GetDoubleTripleComboExplosionFor(Vec2 at) { return Show("combos/double_triple", at); }
  Node& GetTripleTripleComboExplosionFor(Vec2 at) { return Show("combos/triple_triple", at); }

  // Disco balls.

  /// For a colour, or else the light that turns drops into power-ups.
  Node& GetDiscoLightFor(DropType blasted, Vec2 at);
  /// Placed, but still hidden. Throws for what is no colour.
  Node& GetDiscoGlowFor(DropType color, Vec2 at);
  /// Throws for what is no firework.
  Node& GetDiscoFWGlowFor(DropType firework, Vec2 at);
  Node& GetDiscoFireworkTransformFor(Vec2 at) { return Show("disco/firework_transform", at); }
  Node& GetDiscoBallEndParticleFor(Vec2 at) { return Show("disco/end", at); }
  Node& GetDiscoDiscoParticleFor(Vec2 at) { return Show("disco/disco_disco", at); }

  // Covers.

  Node& GetGrassExplosionFor(int level) { return Show(Nth("grass/break:1", level - 1, 3)); }
  Node& GetIceExplosionFor(int sprite) { return Show(Nth("ice/break:1_blue", sprite, 30)); }
  Node& GetIvyTrailPrefab() { return Show("ivy/trail"); }
  Node& GetIvySingleCreationPrefab() { return Show("ivy/grow:single"); }
  Node& GetIvyDoubleCreationPrefab() { return Show("ivy/grow:double"); }
  Node& GetIvySingleDestroyPrefab() { return Show("ivy/break:single"); }
  Node& GetIvyDoubleDestroyPrefab() { return Show("ivy/break:double"); }
  Node& GetIvyDoubleForSiameseDestroyPrefab() { return Show("ivy/break:double_by_dart"); }
  Node& GetResinThrowPrefab() { return Show("resin/throw"); }
  Node& GetResinSplashPrefab() { return Show("resin/splash"); }
  Node& GetResinBlast() { return Show("resin/blast"); }
  Node& GetStoneDestroyObject() { return Show("stone/break"); }

  // Creatures and special drops.

  Node& GetBirdCageIdlePrefab() { return Show("bird_cage/idle"); }
  Node& GetKamikazeBirdFor() { return Show("bird_cage/bird"); }
  Node& GetKamikazeBirdExplosionFor() { return Show("bird_cage/bird_hit"); }
  Node& GetBirdCageExplosionFor(int level) { return Show(Nth("bird_cage/break:1", level - 1, 4)); }
  Node& GetSpawnedButterflyFor() { return Show("butterfly/spawn"); }
  Node& GetButterflyFor() { return Show("butterfly/flight"); }
  Node& GetButterflyExplosionFor() { return Show("butterfly/hit"); }
  Node& GetFireflyIdle(int fireflyCount);
  /// The loss of a layer; null for the last.
  Node* GetFireflyExplosion(int fireflyCount, int level);
  Node& GetFireflyExplosionFor(int level) { return Show(Nth("firefly/explosion:1", level - 1, 3)); }
  /// Handed out again only while it has exactly two children.
  Node& GetSingleFireFlyFor();
  Node& GetSingleFireflyExplosionFor() { return Show("firefly/hit"); }
  Node& GetDiscoFlowerExplosion(int level, bool hasDisco);
  Node& GetCheeseRightHitPrefab() { return Take("cheese/hit:right"); }
  Node& GetCheeseLeftHitPrefab() { return Take("cheese/hit:left"); }
  Node& GetCheeseUpHitPrefab() { return Take("cheese/hit:up"); }
  Node& GetCheeseDownHitPrefab() { return Take("cheese/hit:down"); }
  Node& GetCheeseDestroyPrefab() { return Take("cheese/destroy:yellow"); }
  Node& GetCheeseDestroyWithLightPrefab() { return Take("cheese/destroy:yellow_light"); }
  Node& GetCheeseRedDestroyPrefab() { return Take("cheese/destroy:red"); }
  Node& GetCheeseRedDestroyWithLightPrefab() { return Take("cheese/destroy:red_light"); }
  Node& GetOwlEggCrackingPrefab(bool isEmpty);
  Node& GetOwlHitParticle() { return Show("owl_egg/hit"); }
  Node& GetCoconutFromTreePrefab() { return Take("coconut_tree/coconut"); }
  Node& GetCoconutFromTreeExplosionPrefab() { return Take("coconut_tree/hit"); }
  /// From 1 to 8. Handed out again only while it has exactly two children.
  Node& GetPackFirework(int index);
  Node& GetChineseFireworkFlyParticle() { return Show("chinese_firework/flight"); }
  Node& GetChineseFireworkRatParticle() { return Show("chinese_firework/hit"); }
  Node& GetMoleRatDamageObject() { return Show("mole/hit"); }
  /// The one that is playing there, or null.
  Node* GetMoleRatDamageByPosition(Vec2 position) const;

  // The heroes' and the rats' attacks.

  Node& GetTransformPrefabForCatAttack() { return Take("heroes/transform"); }
  Node& GetScottishAttackPrefab() { return Take("heroes/scottish"); }
  Node& GetVanAttackPrefab() { return Take("heroes/van"); }
  Node& GetEuropeanShorthairAttackPrefab() { return Take("heroes/european"); }
  /// Still hidden.
  Node& GetSphynxDoubleFirework(bool isHorizontal);
  Node& GetNorwegianForestAttackPrefab() { return Take("heroes/norwegian"); }
  Node& GetNorwegianForestExplosionPrefab() { return Take("heroes/norwegian_explosion"); }
  Node& GetExoticShorthairCloudPrefab() { return Take("heroes/exotic_cloud"); }
  Node& GetExoticShorthairCloudThrowingPrefab() { return Take("heroes/exotic_throw"); }
  /// A line of two points, behind the other animations.
  Line& GetAsianLinePrefab();
  Node& GetAsianSelectedDropParticle() { return Show("heroes/asian_selected"); }
  Node& GetAsianDropExplosionPrefab() { return Show("heroes/asian_explosion"); }
  Node& GetDartGrassExplodePrefab() { return Show("dart/grass"); }
  Node& GetDartGrassExplodeforBirdCagePrefab() { return Show("dart/grass_under_cage"); }
  Node& GetDartIceExplosionPrefab() { return Show("dart/ice"); }
  Node& GetDartFireflyExplosionPrefab() { return Show("dart/firefly"); }
  Node& GetDartDFDiscoExplodePrefab() { return Show("dart/flower"); }
  Node& GetDartDFNoDiscoExplodePrefab() { return Show("dart/empty_flower"); }
  Node& GetDartCoconutTreeHitPrefab() { return Show("dart/coconut_tree"); }
  Node& GetDartCheeseExplodePrefab() { return Show("dart/cheese"); }
  Node& GetDartBirdCageExplosionV2Prefab() { return Show("dart/bird_cage"); }
  Node& GetDartLeafDestroyPrefab() { return Show("dart/leaf"); }
  Node& GetWaterBalloon() { return Show("rats/water_balloon"); }
  Node& GetExplosionPrefabForWaterRatAttack() { return Take("rats/water_splash"); }
  Node& GetLeafBall() { return Show("rats/leaf_ball"); }

  // Boosters.

  Node& GetCrossHammerEffectArea() { return Show("boosters/target_area"); }
  Node& HammerTargetPS() { return Single("boosters/hammer_target"); }
  Node& HammerDestroyPS() { return Single("boosters/hammer_hit"); }
  Node& CrossHammerUpPS() { return Single("boosters/cross_hammer:up"); }
  Node& CrossHammerDownPS() { return Single("boosters/cross_hammer:down"); }
  Node& CrossHammerLeftPS() { return Single("boosters/cross_hammer:left"); }
  Node& CrossHammerRightPS() { return Single("boosters/cross_hammer:right"); }
  Node& HeavyHammerExplode() { return Single("boosters/heavy_hammer"); }

  // The win.

  Node& GetMovesToPowerUpParticle(Vec2 at) { return Show("success/move_to_power_up", at); }
  /// Throws for what is no power-up.
  Node& GetLevelSuccessFireworkExplosionFor(DropType powerUp, Vec2 at);
  Node& GetLevelSuccessStar1() { return Take("success/star"); }
  Node& GetVictoryFeastFishPrefab() { return Take("success/feast_fish"); }

 protected:
  /// Makes the rows' first effects. Rows that have neither builder nor art are passed over.
  void PrewarmEffects();
  /// Hidden, and back under `home_`.
  void Park(Node& effect);
  void ParkEffects();
  /// Empties the lists, and leaves the nodes to the caller.
  void ForgetEffects();

  Ref<Node> home_;

 private:
  struct List {
    EffectBuilder build = nullptr;
    std::vector<Ref<Node>> effects;
  };

  /// Throws unless `offset` is within the family's `count` rows.
  static EffectKind Nth(EffectKind first, int offset, int count);
  Node& TakeAt(EffectKind kind, Vec2 at);
  Node& SwitchOn(Node& effect);
  bool CanMake(int row) const;
  Node& Create(int row);

  std::array<List, kEffectKindCount> lists_;
};

}  // namespace mv::BasicMatch3
