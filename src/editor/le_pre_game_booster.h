// The pre-game booster panel: which of the three pre-game boosters the level allows, each a button
// that flips it between available and locked, and after how many moves the chosen boosters come
// onto the board.
#pragma once

#include <string>

#include "editor/widgets/number_input.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
}  // namespace mv

namespace mv::editor {

class LE_PreGameBooster : public Component {
 public:
  /// 1 the booster is available, 0 it is locked.
  int boolDisco = 1, boolTriple = 1, boolDouble = 1;
  int preGameBoosterDelay = 0;
  /// The pictures of each booster available and locked.
  std::string discoA, tripleA, doubleA;
  std::string discoD, tripleD, doubleD;
  /// The three buttons' pictures.
  Ref<Image> disco, triple, doublee;
  Ref<NumberInput> delayIF;

  /// Flip 1 to 0 and 0 to 1, with the picture; another value changes nothing.
  void ToggleDisco();
  void ToggleTriple();
  void ToggleDouble();
  /// The delay from its input; empty text, as any text that is no number, changes nothing.
  void SaveDelay();
  /// Sets the delay and shows it.
  void LoadDelay(int delay);

  static LE_PreGameBooster& Build(NodeArg parent, const Place& place);
};

}  // namespace mv::editor
