/*
 * Opens a chest in one go: it grants the stickers through crRef, logs them, then builds the screen
 * that plays the result. The daily gift uses the new screen, the chapter chests the classic one
 * from BuildClassicScreen. The grant has to come before the screen starts, because the screen is
 * handed the finished rewards in crRef. Without crRef the opening methods return and do nothing.
 */
#include "rewards/chest_reward_ex.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/text/text.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/menu_chrome.h"
#include "platform/platform.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/model/chest_rewards.h"
#include "rewards/model/open_chest_log.h"
#include "rewards/new_chest/new_chest_anim_controller.h"

namespace mv {
namespace {

/// The chests that the level reached opens, by the chapter whose fixed heroes they give.
struct ReachedChapter {
  // Compared for equality: at level 22 the entry for 21 no longer opens.
  int level;
  // Goes to ResetChapterHeroes alone. The stickers come from `give`, whose digit follows the
  // entry's place in the table: the first entry pairs chapter 2 with GiveChapter1.
  int chapter;
  /// Gives the fixed stickers alone, with no roll, and marks the chest's first opening.
  void (ChestRewardM3Scene::*give)();
};
constexpr std::array kReachedChapters{
    ReachedChapter{21, 2, &ChestRewardM3Scene::GiveChapter1},
    ReachedChapter{81, 5, &ChestRewardM3Scene::GiveChapter2},
    ReachedChapter{201, 7, &ChestRewardM3Scene::GiveChapter3},
    ReachedChapter{351, 8, &ChestRewardM3Scene::GiveChapter4},
    ReachedChapter{501, 9, &ChestRewardM3Scene::GiveChapter5},
};

constexpr float kReachedChestDelay = 0.2f;

/// What the analytics of the stickers about to be granted say they came from.
void SetStickerSource(std::string_view source) {
  BrontelEventManager::Instance().gemLifeStickerType = source;
}

}  // namespace

// Destroys the classic screen made before, so at most one hangs under this node. It copies `stage`
// as it is now, so the story page has to set that first. Activating and starting the screen is
// left to the caller.
ChestRewardAnim& ChestRewardEx::BuildClassicScreen(ChestType chestType) {
  if (objChestReward) objChestReward->Destroy();
  ChestRewardAnim& screen = ChestRewardAnim::Build(GetNode());
  objChestReward = screen.GetNode();
  refChestRewardAnim = screen;
  screen.chestType = chestType;
  screen.stage = stage;
  return screen;
}

void ChestRewardEx::InitDGChest(ChestType chestType) {
  if (!crRef) return;
  // The grant and its log entry reach the save together.
  const CommitHold whole(Prefs());
  SetStickerSource("dailyGift");
  crRef->Init();
  SetStickerSource("dailyGift");
  crRef->GetChestRewardsForDG(chestType);
  if (objNewChestReward) objNewChestReward->Destroy();
  NewChestAnimController& screen = NewChestAnimController::Build(GetNode());
  objNewChestReward = screen.GetNode();
  refNewChestRewardAnim = screen;
  screen.GetNode().SetLocalPosition({0, 0});
  screen.GetNode().SetActive(true);
  screen.rewardType = ChestRewardType::DailyGift;
  // Reads dailyGiftChestFinished when the screen closes, not now, so a listener set in the
  // meantime is still called.
  screen.closed.Set(*this, [this] { dailyGiftChestFinished(); });
  screen.chestRewardsDataOther = crRef;
  screen.chestType = chestType;
  screen.GetNode().SetActive(true);
  // An opening that granted nothing to list leaves no log entry, yet its screen still plays.
  if (!crRef->noDupes.empty())
    CreateOpenChestLog(static_cast<int>(chestType), kChestLogNoQuest, kChestLogMenuChest,
                       crRef->noDupes);
  screen.Init();
}

void ChestRewardEx::InitChapterChest(const std::array<Vec2, 3>& chestPaths, int chapter) {
  if (!crRef) return;
  const CommitHold whole(Prefs());
  SetStickerSource("chapterChest");
  crRef->Init();
  SetStickerSource("chapterChest");
  // The chapter's heroes are reset before the draw that gives them.
  ChestRewardM3Scene::ResetChapterHeroes(chapter);
  crRef->GiveRandomChapter(chapter);

  ChestRewardAnim& screen = BuildClassicScreen(ChestType::Chapter);
  screen.isChapterChest = true;
  // The opener's words; the screen puts the chapter's own title in their place before it shows.
  screen.textfxReward->SetText("Daily Gift");
  screen.refChest1Ref1->SetPosition(chestPaths[0]);
  screen.refChest1Ref2->SetPosition(chestPaths[1]);
  screen.refChest2Ref1->SetPosition(chestPaths[2]);
  screen.GetNode().SetActive(true);
  if (!crRef->noDupes.empty())
    CreateOpenChestLog(static_cast<int>(ChestType::Chapter), kChestLogNoQuest, kChestLogMenuChest,
                       crRef->noDupes);
  screen.InitM3(*crRef, QuestCategory::Solo, true);
}

void ChestRewardEx::OpenReachedChapter(int which) {
  // `at` checks the index and throws when it is outside the table. Index 1, for example, is level
  // 81 with chapter 5.
  const auto [level, chapter, give] = kReachedChapters.at(which);
  if (isChestOpened || !crRef) return;
  if (PlayerDataManager::Instance().GetPlayerLevel(false) != level) return;
  // Set before the delay, so a second call within those 0.2 seconds does nothing. The five
  // chapters share the flag: once one has opened, this component opens no other unless the flag is
  // cleared.
  isChestOpened = true;
  After(kReachedChestDelay, [this, chapter, give] {
    // Taken inside the delayed call, as a hold in the outer method would end when that returns,
    // before anything is granted.
    const CommitHold whole(Prefs());
    ChestRewardM3Scene::ResetChapterHeroes(chapter);
    SetStickerSource("chapterChest");
    crRef->Init();
    (crRef.Get()->*give)();
    ChestRewardAnim& screen = BuildClassicScreen(ChestType::Chest3);
    screen.GetNode().SetActive(true);
    MenuChrome::Of(GetNode()).HideBars(/*darken=*/true);
    if (!crRef->noDupes.empty())
      CreateOpenChestLog(static_cast<int>(ChestType::Chest3), kChestLogNoQuest, kChestLogMenuChest,
                         crRef->noDupes);
    screen.InitM3(*crRef, QuestCategory::Solo, true);
  });
}

void ChestRewardEx::Init() { OpenReachedChapter(0); }
void ChestRewardEx::InitChapter2() { OpenReachedChapter(1); }
void ChestRewardEx::InitChapter3() { OpenReachedChapter(2); }
void ChestRewardEx::InitChapter4() { OpenReachedChapter(3); }
void ChestRewardEx::InitChapter5() { OpenReachedChapter(4); }

}  // namespace mv
