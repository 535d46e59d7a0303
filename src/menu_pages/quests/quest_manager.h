// The menu's hand in the daily quests. As the menu's scene starts it renews them on a new day of
// the device's clock and gives those that the player's level has opened; it also serves the
// developer tools' quest cheats. The quest page shows each change.
#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "foundation/records/quest.h"

namespace mv {

class MainMenuEventController;
class MainMenuQuestPage;

class QuestManager : public Component {
 public:
  void OnStart() override;

  /// The daily renewal and the first quests, then the page.
  void CheckActiveQuest();
  /// The new-day test; when true it also stores the new renewal time.
  static bool CanGetNewQuest();
  void AssignSoloQuest();
  void AssignHeroQuest();
  void AssignClanQuest();
  /// The solo draw that never gives back the quest the last one replaced.
  void AssignQuestIfMissing();

  void CheatNewQuest();
  void SetQuestForCheat(int id, QuestCategory questCategory, int amount);

  Ref<MainMenuQuestPage> mmqp;
  /// Its daily buttons ask for attention again on a new day.
  Ref<MainMenuEventController> mmecRef;

 private:
  void RefreshPage();

  QuestsData _data;
  /// Seeded for the day as the scene starts.
  Random random_;
  /// The player's quests as they stood at the last check.
  PlayerQuestData previousQuest;
};

}  // namespace mv
