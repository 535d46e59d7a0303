/*
 * A hit takes one layer off the stone and plays an effect chosen by the level that is left. At
 * level 0 the stone also leaves the board and the model, while its view lingers behind a tile
 * lock. The effects come from a pool, whose template is registered by the constructor.
 */
#include "obstacles/stone/stone_rules.h"

#include "board/model/game_view_model.h"
#include "board_view/board_view.h"
#include "engine/anim/animator.h"
#include "obstacles/stone/stone_prefab.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "pool/pool_manager.h"

namespace mv::BasicMatch3 {
namespace {

constexpr float kBreakSeconds = 0.5f;

struct StoneEffect {
  /// Also the name of the child that it shows.
  const char* state;
  const char* particles;
  const char* sound;
  float seconds;
};
constexpr StoneEffect kBlast{"Blast", "stone/blast", "stone_cracking", 1.5f};
constexpr StoneEffect kCrack{"Crack", "stone/crack", "stone_breaking", 0.41666666f};

void BuildBreak(Node& effect, std::string_view name) {
  // One pooled object carries both variants. Each child starts hidden, and playing the state of
  // the same name shows it.
  for (const StoneEffect& each : {kBlast, kCrack}) {
    Node& child = effect.AddChild(each.state);
    child.SetActive(false);
    AddParticles(child, each.particles);
  }
  effect.Add<Animator>(name);
}
constexpr EffectTemplate kTemplates[] = {{"stone/break", BuildBreak}};

}  // namespace

StoneRules::StoneRules(GameSceneController& controller) : ObstacleRules(controller) {
  Pool().UseTemplates(kTemplates);
}

void StoneRules::CheckStone(int tileIndex) {
  StonePrefab* stone = Hittable(Board().createdStones, ObstacleType::Stone, tileIndex);
  if (!stone) return;
  stone->HandleHit(/*isDart=*/false);
  // HandleHit has already lowered the level, so this passes what is left. A stone at 2 drops to 1
  // and plays the crack, and the next hit drops it to 0 and plays the blast.
  PlayStoneExplosion(tileIndex, stone->level);
  if (stone->level > 0) return;

  // The tile is held for as long as the stone's view remains, half a second.
  gsc.tileLocks.HoldFor(kBreakSeconds, tileIndex);
  Uncover(Board().createdStones, ObstacleType::Stone, tileIndex);
  Model().RemoveStoneByTileIndex(tileIndex);
  stone->DestroyAfter(kBreakSeconds);
}

void StoneRules::PlayStoneExplosion(int tileIndex, int stoneLevel) const {
  const StoneEffect& shown = stoneLevel == 0 ? kBlast : kCrack;
  Node& effect = Pool().GetStoneDestroyObject();
  PlayEffect(effect, CenterOf(tileIndex), shown.seconds, shown.sound);
  effect.Require<Animator>().Play(shown.state);
}

}  // namespace mv::BasicMatch3
