// A disco ball swapped with a firework: it turns every drop of one colour into such a firework, and
// then sets them off one by one.
#pragma once

#include <memory>

#include "board_view/animations/disco/disco_steps.h"

namespace mv::BasicMatch3 {

class FireworkDiscoCombo : public DiscoSteps {
 public:
  explicit FireworkDiscoCombo(GameSceneController& controller);

  /// Each of `blastedDrops` has its firework at the same place in `newDrops`, registered already
  /// and scaled to zero; a drop under resin or ivy stands there itself. `first` is the touched one
  /// of the two swapped views. Returns the seconds that its caller waits.
  float PlayFireworkDiscoCombo(const DropViews& newDrops, const DropViews& blastedDrops,
                               DropView& first, DropView& second, const TileViews& tileViews);

 private:
  struct Target;
  struct Show;
  using SharedShow = std::shared_ptr<Show>;

  void Merge(const SharedShow& show);
  void Fizzle(const Show& show);
  void Charge(const SharedShow& show);
  void Shine(const SharedShow& show);
  void LightUpCovered(Target& target, float delay);
  void Transform(const SharedShow& show, Target& target, float delay);
  void GrowFirework(Target& target, float delay);
  void Tremble(DropView& drop, float delay);
  void FireAll(const SharedShow& show);
  void Fire(Show& show, Target& target);
  /// An earlier firework may have broken the cover of a drop, and the next one the drop itself.
  bool StillStands(const Target& target) const;
};

}  // namespace mv::BasicMatch3
