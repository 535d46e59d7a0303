// The token that rises from a merge while the victory feast or the firework festival runs: the
// fish or the firework of the event's level, and the points just won. The pool lends it out; it
// hides itself when it is done, which makes it free again.
#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mv {

class Sprite;
class Text;

class VictoryFeastFishPrefab : public Component {
 public:
  /// Builds the token on a new, inactive node of the pool.
  static void Build(Node& token, std::string_view name);

  /// `streak` is the event's level, from 0.
  void InitVictoryFeast(int streak, int point);
  void InitFireworkFest(int streak, int point);

 private:
  void Play(float scale);

  Ref<Sprite> sprite_;
  Ref<Sprite> fireworkBadge_;
  Ref<Text> text_;
};

}  // namespace mv
