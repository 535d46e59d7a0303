// Flies rewards in, and throws them onto the board: the boosters chosen before the level, the free
// ones, the acorn streak's and those of playing on. A power-up is in the board's model from the
// moment it is thrown, and its tile is held until it lands.
#pragma once

#include <optional>
#include <vector>

#include "board/records/board_types.h"
#include "hud/hud_part.h"

namespace mv {
class Image;
}

namespace mv::BasicMatch3 {

class DropView;
struct BadgeFlight;
struct PlayOnThrow;

class AnimatePreGameBooster : public HudPart {
 public:
  using HudPart::HudPart;

  /// Two single fireworks fly onto two tiles.
  void AnimateTwoSingleBooster();
  /// A badge flies into the move counter, and two moves are added.
  void AnimateMoreMovesBooster();
  /// A badge flies into the gauge, which fills; the hero may then attack.
  void AnimateFullGaugeBooster();
  /// A badge flies into the gauge and turns it green, with a livelier flame. It adds no energy.
  void AnimateFastGaugeBooster();
  /// A power-up chosen before the level flies onto `tile`. Returns false, and throws nothing,
  /// for a tile that is off the board.
  bool ThrowPowerUp(DropType type, int tile, float delay);

  /// The streak's acorn flies in and breaks: a disco ball, then a triple firework, then three
  /// moves.
  void AnimateAcorn(int acornStreak);
  /// The rewards of playing on, from their badges' places in the world. It adds four moves, and
  /// releases the hold that `TurnEnd::OnPlayOn` is about to take.
  void AnimateOutOfMoves(Vec2 moveStart, std::optional<Vec2> tripleStart,
                         std::optional<Vec2> discoStart);

  /// Where the throws start from, in the world: just above the booster bar.
  Vec2 Origin() const;

 private:
  struct Placement {
    int tile = kNoTile;
    Vec2 at{};
    Ref<DropView> oldView;
    Ref<DropView> newView;
  };

  /// Puts the power-up in the model and the registry at once; its view shows as it lands.
  std::optional<Placement> PlacePowerUp(int tile, DropType type);
  /// Flies `flyer` from where it stands onto the placement, then lands it.
  void Fly(Node& flyer, const Placement& placement, float midScale, float endScale,
           std::function<void()> landed = {});
  void Land(const Placement& placement, bool withEffect);
  void PlayLandingEffect(Vec2 at);
  /// A picture that flies, on the throws' layer.
  Node& AddFlyer(std::string_view picture, Vec2 at, float size);
  /// One that is drawn over the popups.
  Node& AddPlayOnFlyer(std::string_view picture, Vec2 at, float size);
  /// A burst where a badge lands in the HUD.
  void PlayBadgeHit(Vec2 at);
  /// One more move, with a pulse of the counter.
  void AddOneMove();
  /// Flies a badge from the origin to `to`, where it shrinks away but stays.
  Node& FlyBadge(const BadgeFlight& flight, Vec2 to, std::function<void(Vec2 at)> arrived);
  /// A burst where a badge strikes the gauge, with a glow that lasts (its second child).
  Node& AddGaugeHit(Vec2 at, std::string_view surge, bool surging);
  /// The flame at the foot of the gauge, and its picture.
  Node& GaugeLightning() const;
  Image& GaugeLightningImage() const;
  /// The flame swells and jolts.
  void StrikeLightning();
  void ThrowFromAcorn(Node& item, DropType type);
  /// The moves' badge of playing on flies into the counter, and the moves are counted in.
  void FlyPlayOnMoves(Vec2 start, Callback arrived);
  /// A power-up's badge of playing on: its light, then its picture.
  Node& AddPlayOnBadge(DropType type, Vec2 at);
  /// The badge flies to `target`, throws its power-up from there while its light burns away, and
  /// is gone. The burn acts on all `lights`.
  void ThrowFromPlayOnBadge(Node& badge, const PlayOnThrow& reward, Vec2 target,
                            const std::vector<Ref<Image>>& lights, Callback landed);
};

}  // namespace mv::BasicMatch3
