// The well-done screen that closes a won level: the stars, the hero, the level's own colours, the
// daily quests and the events. One tap after it has all come in, it shows what is due (the kitty
// bank, the chests) one at a time, and then goes on through the curtain to the next level.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "foundation/level_type.h"
#include "foundation/records/quest.h"
#include "level_flow/summary/summary_quests_panel.h"
#include "level_flow/summary/summary_stars_panel.h"

namespace mv {
class ChestRewardM3Scene;
class Image;
class NewChestAnimController;
class Skeleton;
class Text;
}  // namespace mv

namespace mv::BasicMatch3 {

class GameSceneController;
class KittyBankLevelSummary;
struct QuestTally;
struct StarResult;

/// How the summary looks: a level's type, or the replay levels past the campaign.
enum class SummaryLook { Normal, Hard, SuperHard, Random };

SummaryLook LookOf(LevelType type, bool isRandomLevel);

class LevelSummary : public Component {
 public:
  static constexpr int kStarCount = SummaryStarsPanel::kStarCount;

  /// Switched off, over the whole of `canvas`.
  static LevelSummary& Create(Node& canvas);

  /// Hands over the stars and shows the screen. Only the first call counts.
  void Open(GameSceneController& controller, const StarResult& stars);

  /// Credits the stars beyond the first, which the story has credited already.
  void SetStarCount(int amount);
  void SetStarFill(float star0, float star1, float star2) { starFill_ = {star0, star1, star2}; }
  void SetStarScale(float star0, float star1, float star2) { starScale_ = {star0, star1, star2}; }

  /// Runs the next step that is due. The kitty-bank and chest screens call it as they close.
  void DecideNextQuest();

  int StarCount() const { return starCount_; }
  SummaryLook Look() const { return look_; }
  /// The player may tap to go on.
  bool AwaitsTap() const { return isAwaitingTap_; }
  const SummaryQuestsPanel& Quests() const { return quests_; }

  Ref<GameSceneController> gsc;

  // The steps, in the order in which they come.
  bool questSoloAnimFillDone = false, questHeroAnimFillDone = false, questClanAnimFillDone = false;
  bool questClicktoContinue = false;
  bool kittyBankDone = false;
  bool feastAnimChestDone = false;
  bool questSoloAnimChestDone = false, questHeroAnimChestDone = false,
       questClanAnimChestDone = false;
  bool canPassToMainMenu = false;
  /// The quest panels have all come in.
  int gotomenu = 0;

  void OnCreate() override;
  void Update() override;

 private:
  void Build();
  void ApplyLook();
  void FillQuestPanels();
  void FadeScreen();
  void FadeEmptyStars();
  void StateController();
  void AnimateCatAndBanner();
  void AnimateEvents();
  void AnimateChestPanel();
  /// Runs the category's bar; the sequencer goes on at once, not after it.
  void LoadProgressBarFirstLoc(QuestCategory category);
  void WaitForClick();
  /// Before a chest: the summary fades away over the backdrop.
  void FadeSummaryWithCat();
  /// The level put gems into a running kitty bank that was not full.
  bool ShowsKittyBank() const;
  void PlayKittyBankAnim();
  void OpenChestAnimFeast();
  struct QuestChest {
    bool& done;
    const QuestTally& tally;
  };
  QuestChest QuestChestOf(QuestCategory category);
  void OpenChestAnimQuest(QuestCategory category);
  NewChestAnimController& MakeChestScreen();
  void Exit();

  int starCount_ = 0;
  bool isStarCountSet_ = false;
  std::array<float, kStarCount> starFill_{1, 1, 1};
  std::array<float, kStarCount> starScale_{1, 1, 1};
  SummaryLook look_ = SummaryLook::Normal;
  bool canRun_ = true;
  bool isOpen_ = false;
  bool isAwaitingTap_ = false;

  Ref<Image> fadeImg_;
  Ref<Image> scenery_;
  Ref<Node> stage_;
  SummaryStarsPanel stars_;
  Ref<Node> wellDoneText_;
  Ref<Image> ribbon_;
  Ref<Text> levelSign_;
  Ref<Node> catHolder_;
  float catScale_ = 1;
  Ref<Skeleton> cat_;
  SummaryQuestsPanel quests_;
  Ref<Node> tapToContinue_;
  Ref<Node> tapCatcher_;
  Ref<KittyBankLevelSummary> kittyBankScreen_;
  /// The event chest that the level won, drawn and granted with the win.
  std::shared_ptr<ChestRewardM3Scene> crRefFeast_;
};

}  // namespace mv::BasicMatch3
