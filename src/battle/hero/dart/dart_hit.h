// What the Siamese cat's dart does as it arrives: it clears its tile of every layer at once, and
// frees the creatures that were kept there. A drop frozen in ice is lost with the ice.
#pragma once

#include "obstacles/obstacle_rules.h"

namespace mv::BasicMatch3 {

class BirdCagePrefab;
class CoconutTree;
class GrassPrefab;
class IcePrefab;
class IvyPrefab;
class LeafPrefab;
class OrangeBasket;
class StonePrefab;

class DartHit : public ObstacleRules {
 public:
  using ObstacleRules::ObstacleRules;

  /// Does nothing outside the zone that is being played, or under snow.
  void ExplodeTileByDart(int tileIndex);

 private:
  struct Contents;

  Contents Read(int tile) const;
  void ClearModel(int tile, const Contents& found);
  /// Returns the seconds for which the tile stays locked, as do the steps below.
  float Strike(int tile, const Contents& found);

  float StrikeDrop(int tile, DropView& drop);
  float MeltResin(DropView& drop);
  float PopColorDrop(int tile, DropView& drop);
  float CrumbleCheese(int tile, DropView& cheese);
  float PluckFlower(int tile, DropView& flower);
  float FreeFireflies(int tile, DropView& bubble);
  /// Takes all its layers and stops it on its tile. False for a drop that never had any.
  bool StripLayers(int tile, DropView& drop);
  void SendToPoolAfter(float seconds, DropView& drop);

  void EmptyBasket(OrangeBasket& basket);
  float ShakeTree(CoconutTree& tree);
  float ScatterLeaf(LeafPrefab& leaf);
  float ShatterIce(IcePrefab& ice);
  float MowGrass(GrassPrefab& grass, const Contents& found);
  void CutIvy(IvyPrefab& ivy);
  float BreakCage(BirdCagePrefab& cage, bool isOnGrass);
  void SplitStone(StonePrefab& stone);
};

}  // namespace mv::BasicMatch3
