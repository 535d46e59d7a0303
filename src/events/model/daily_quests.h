// The daily quests: which quest the player holds in each category, and when they are replaced.
// A solo quest comes at player level 11, a hero quest at 21 and a clan quest at 31; each new day of
// the device's clock replaces them all with fresh ones from the shipped table "Quests".
#pragma once

#include "foundation/records/quest.h"
#include "foundation/time/date_time.h"

namespace mv {

class Random;

/// The levels above which each category is given its first quest.
inline constexpr int kSoloQuestsAbove = 10;
inline constexpr int kHeroQuestsAbove = 20;
inline constexpr int kClanQuestsAbove = 30;

/// The table that ships with the game. Entry 0 of each array is given, done, when nothing fits.
const QuestsData& ShippedQuests();

/// The rules over the player's quest record, drawing from `table`.
class DailyQuests {
 public:
  explicit DailyQuests(const QuestsData& table, Random& random) : data_(table), random_(random) {}

  /// True at most once a local day: at the first ask at or after 00:01 of a day after the last
  /// renewal, or at any time when that lies a whole day back. It then stores today 00:01 as the
  /// renewal.
  static bool CanGetNewQuest(DateTime now);
  /// The lives popup's, the tower's and the daily gift's once-a-day videos are offered again.
  static void ResetDailyVideos();

  /// Replaces every quest that has been given, in progress or done: solo, hero, then clan.
  void RenewQuests();
  /// Gives each category whose level the player has passed its first quest, solo first.
  void AssignFirstQuests();

  void AssignSoloQuest();
  void AssignHeroQuest();
  /// Never the cat or the kind of the hero quest held at that moment.
  void AssignClanQuest();
  /// The solo draw, but never the quest that the last one replaced.
  void AssignQuestIfMissing();

  /// New quests in all three categories at once.
  void CheatNewQuest();
  /// Puts the entries with that id into the category's slot, active, with `amount` done. Any
  /// other category changes nothing.
  void SetQuestForCheat(int id, QuestCategory category, int amount);

 private:
  template <class Fits>
  void Draw(QuestCategory category, Fits fits);

  const QuestsData& data_;
  Random& random_;
};

}  // namespace mv
