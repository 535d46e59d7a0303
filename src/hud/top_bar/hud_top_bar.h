// The top of the HUD: the moves, the hero in the ring of the energy gauge, and the settings button.
#pragma once

#include "hud/hud_part.h"

namespace mv {
class Button;
}

namespace mv::BasicMatch3 {

class HudGaugePanel;
class HudHeroPanel;
class HudMovesPanel;

class HudTopBar : public HudPart {
 public:
  using HudPart::HudPart;

  /// Adds it to the HUD, inside a holder that keeps its height as the screen changes shape.
  static HudTopBar& Build(Node& hud, GameSceneController& gsc);

  void SetMovesCount(int movesCount, bool animate);

  /// Flies a flame from `pos`, in the world, into the gauge. `index` numbers those of one burst.
  void FillGauge(int gaugeFactor, Vec2 pos, int index);
  void FillGaugeForPregame(int gaugeFactor);
  void ResetGauge();
  /// The hero has finished gaping at two disco balls.
  void HandleAfterDiscoDisco();
  /// The lowest world height at which the bar draws anything, for what must stand clear of it.
  float LowestEdge() const;

  void OnCreate() override;
  void LateUpdate() override;

  Ref<HudMovesPanel> movesPanel;
  Ref<HudHeroPanel> heroPanel;
  Ref<HudGaugePanel> gaugePanel;
  Ref<Button> settingsButton;
  /// Where the counter stood in the world before the bar first slid away.
  Vec2 DefaultMoveCountPosition{0, 0};

 private:
  void FitToScreen();
  void AddEnergy(int gaugeFactor, float readyShare);

  Vec2 fittedScreen_{0, 0};
  int totalGaugeFactor_ = 0;
};

}  // namespace mv::BasicMatch3
