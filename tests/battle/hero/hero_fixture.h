// The fixture for tests of the heroes: a resting level, entered with the hero of the test's choice.
#pragma once

#include "battle/battle_fixture.h"
#include "battle/hero/hero_attacks.h"
#include "foundation/player/player_data_manager.h"
#include "hud/top_bar/hud_hero_panel.h"
#include "hud/top_bar/hud_top_bar.h"

namespace mv::BasicMatch3 {

class HeroTest : public BattleTest {
 protected:
  /// The top row gets a move, so that the picture is not shuffled.
  void PlayAs(CatType cat, BoardPicture picture = BoardPicture(), int ratHealth = 500) {
    picture.Draw(56, {"RRbR"});
    for (RatData& rat : picture.level.rats) rat.health = ratHealth;
    Play(picture);
    PlayerDataManager::Instance().SetSelectedCatEditor(cat, 1);
    Panel().ShowHero(cat);
    Hud().SetGaugeCapacity(kCapacity);
  }
  void FillGauge() { Hud().FillGaugeForPregame(kCapacity); }

  HudHeroPanel& Panel() const { return *Hud().topBar->heroPanel; }
  HeroTargets& Targets() const { return Level().hero.targets; }
  TileValuation& Values() const { return Level().hero.values; }

  /// More than any cascade gathers.
  static constexpr int kCapacity = 10000;
};

}  // namespace mv::BasicMatch3
