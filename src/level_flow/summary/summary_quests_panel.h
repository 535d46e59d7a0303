// The summary's daily quests: a banner and one panel for each kind of quest, with its progress,
// or the level at which it unlocks. The panels slide in one after another.
#pragma once

#include <array>

#include "engine/scene/object.h"

namespace mv {
class PlayerDataManager;
}

namespace mv::BasicMatch3 {

class QuestManagerMatch3Scene;

class SummaryQuestsPanel {
 public:
  void Build(Node& stage);
  /// Off to the side, small, until they come in.
  void Park();
  /// Writes what each quest has come to. False where there is no quest to show at all.
  bool Fill(const QuestManagerMatch3Scene& quests, PlayerDataManager& player);
  /// `landed` runs once the last panel is in.
  void SlideIn(const Object& owner, Callback landed);
  /// The banner, which comes in before the hero.
  Node& Title() const { return *title_; }

 private:
  Ref<Node> title_;
  std::array<Ref<Node>, 3> panels_;
};

}  // namespace mv::BasicMatch3
