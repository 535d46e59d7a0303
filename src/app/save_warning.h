// A strip across the top of the screen for as long as the player's progress cannot be saved, which
// says why when the player can do something about it. And, once, a notice that the save was found
// damaged, and what became of it.
#pragma once

#include "engine/scene/component.h"
#include "platform/preferences.h"

namespace mv {

class SaveWarning : public Component {
 public:
  void OnStart() override;
  void Update() override;

 private:
  void ShowNotice(SaveRecovery recovery);

  Ref<Node> strip_;
  SaveFailure shownCause_ = SaveFailure::None;
};

}  // namespace mv
