// The summary's daily quests: a banner and one panel for each kind of quest. A quest that the level
// moved on shows its picture, its bar running from where it stood to where it stands now and the
// chest it gives; one finished earlier says when the next comes; an empty slot says where its
// kind unlocks. The panels slide in one after another.
#pragma once

#include <array>
#include <string>

#include "engine/scene/object.h"
#include "foundation/records/quest.h"
#include "foundation/time/date_time.h"

namespace mv {
class Animator;
class DailyQuestThumbnail;
class DataBalanceManager;
class Image;
class PlayerDataManager;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class QuestManagerMatch3Scene;
struct QuestTally;

/// The time until the quests renew, as hours and minutes: "7h 5m". Once that moment has passed,
/// both are negative: "-2h -5m".
std::string RemainingTimeText(DateTime lastQuestTime, DateTime now);

class SummaryQuestsPanel {
 public:
  static constexpr int kCategoryCount = 3;
  /// The bar waits this long before it runs, and runs this long.
  static constexpr float kBarDelay = 0.3f;
  static constexpr float kBarSeconds = 1;
  /// After the bar, a completed quest says so.
  static constexpr float kCompletedDelay = 0.1f;

  /// One category's panel, and what it shows.
  struct Panel {
    Ref<Node> root;
    /// The active view, the done view and the empty view.
    std::array<Ref<Node>, 3> children;
    Ref<Text> textQuest;
    Ref<DailyQuestThumbnail> tn;
    Ref<Image> progressBarFill;
    Ref<Text> textProgress;
    Ref<Node> locSmallChest;
    /// Made for the quest's chest, if it gives one.
    Ref<Node> objSmallChest;
    Ref<Animator> smallChestAnimator;
    Ref<Node> objChestGlow;
    Ref<Node> fillParticle;
    Ref<Text> doneText;
    Ref<Text> emptyText;
    /// The number on the bar while it counts.
    int animInteger = 0;

    QuestStatus status = QuestStatus::Unassigned;
    SingleQuest quest;
    /// The quest is Active, or this level completed it.
    bool isShown = false;
    bool isCompletedNow = false;
    /// Where the quest stood before the level, where it stands now, and what the level added.
    int before = 0, total = 0, level = 0;
  };

  void Build(Node& stage);
  /// Off to the side, small, until they come in.
  void Park();
  /// Fills the three panels from the stored quests and the level's tally, and hands their ids and
  /// progress to the play record and to analytics. False if the player has no quests at all.
  bool FillLocations(const QuestManagerMatch3Scene& quests, PlayerDataManager& player,
                     DataBalanceManager& log);
  void InitQuestStatus(PlayerDataManager& player);
  /// 0, 1 or 2; anything else changes nothing.
  void SetQuestStatus(int index, QuestStatus questStatus);
  void UpdateTimers();
  void SmallChestAnim();

  /// Runs the category's bar from before to now, if the level moved it.
  void LoadProgressBarFirstLoc(QuestCategory category, const Object& owner);
  void UpdateProgressText(QuestCategory category);

  /// `landed` runs once the last panel is in.
  void SlideIn(const Object& owner, Callback landed);
  /// The banner, which comes in before the hero.
  Node& Title() const { return *title_; }

  const Panel& PanelOf(QuestCategory category) const;
  /// Formatted once, as the panels are filled.
  const std::string& RemainingTime() const { return remainingTime_; }

 private:
  Panel* Find(QuestCategory category);
  void BuildPanel(Node& stage, int index);
  void ShowProgress(Panel& panel, int count);

  Ref<Node> title_;
  std::array<Panel, kCategoryCount> panels_;
  std::string remainingTime_;
};

}  // namespace mv::BasicMatch3
