#include "rewards/chest_reward_ex.h"

#include <span>

#include "engine/text/text.h"
#include "foundation/player/player_data_manager.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/model/chest_rewards.h"

namespace mv {
namespace {

struct ChapterChest {
  int chapter;
  std::array<ChapterHeroStickers, 2> heroes;
  int heroCount;
};

constexpr std::array kChapterChests{
    ChapterChest{2, {{{CardType::CatSphynx, 10}, {CardType::CatExoticShorthair, 5}}}, 2},
    ChapterChest{5, {{{CardType::CatNorwegianForest, 10}}}, 1},
    ChapterChest{7, {{{CardType::CatAsianLeopardCat, 5}}}, 1},
    ChapterChest{8, {{{CardType::CatSiamese, 5}}}, 1},
    ChapterChest{9, {{{CardType::CatGrumpyCat, 5}}}, 1},
    ChapterChest{10, {{{CardType::CatVanCat, 5}}}, 1},
};

/// The chests that the level reached opens, by the chapter whose fixed heroes they give.
struct ReachedChapter {
  int level;
  int chapter;
  /// The first-opening flag set after the grant; -1 for none.
  int firstOpeningFlag;
};
constexpr std::array kReachedChapters{
    ReachedChapter{21, 2, -1}, ReachedChapter{81, 5, -1}, ReachedChapter{201, 7, -1},
    ReachedChapter{351, 8, 6}, ReachedChapter{501, 9, 7},
};

constexpr float kReachedChestDelay = 0.2f;

/// The chest starts the heroes over, so that its stickers unlock them at their first cap.
void ResetFixedHeroes(int chapter) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const std::size_t cards = player.GetAllCards().cards.size();
  for (const ChapterHeroStickers& hero : ChapterFixedHeroes(chapter)) {
    if (static_cast<std::size_t>(hero.card) > cards) continue;
    CardData& card = player.GetCard(hero.card);
    card.level = 0;
    card.count = 0;
  }
}

}  // namespace

std::span<const ChapterHeroStickers> ChapterFixedHeroes(int chapter) {
  for (const ChapterChest& chest : kChapterChests)
    if (chest.chapter == chapter)
      return std::span(chest.heroes).first(static_cast<std::size_t>(chest.heroCount));
  return {};
}

ChestRewardAnim& ChestRewardEx::BuildClassicScreen(ChestType chestType) {
  if (objChestReward) objChestReward->Destroy();
  ChestRewardAnim& screen = ChestRewardAnim::Build(GetNode());
  objChestReward = screen.GetNode();
  refChestRewardAnim = screen;
  screen.chestType = chestType;
  screen.stage = stage;
  screen.showMainMenuHud.Set(*this, [this] { showMainMenuHud(); });
  screen.decideNextAnim.Set(*this, [this] { decideNextAnim(); });
  return screen;
}

void ChestRewardEx::InitDGChest(ChestType chestType) {
  if (!crRef) return;
  // TODO(events): the analytics label "dailyGift", before and after the table's reload.
  crRef->Init();
  switch (chestType) {
    case ChestType::Chest3:
      crRef->GetChest3RewardsForDG();
      break;
    case ChestType::Chest2:
      crRef->GetChest2RewardsForDG();
      break;
    case ChestType::Chest1:
      crRef->GetChest1RewardsForDG();
      break;
    default:
      break;
  }
  // TODO(rewards/new_chest): build the new chest screen with NewChestAnimController::Build under
  // this node, set its rewardType DailyGift, chestRewardsDataOther crRef and chestType, and Init.
  // TODO(rewards/model): the open-chest log (chestType, 0, 2, crRef->noDupes) when noDupes holds
  // any card.
}

void ChestRewardEx::InitChapterChest(const std::array<Vec2, 3>& chestPaths, int chapter) {
  if (!crRef) return;
  // TODO(events): the analytics label "chapterChest", before and after the table's reload.
  crRef->Init();
  ResetFixedHeroes(chapter);
  crRef->GiveRandomChapter(chapter);

  ChestRewardAnim& screen = BuildClassicScreen(ChestType::Chapter);
  screen.isChapterChest = true;
  // The opener's words; the screen puts the chapter's own title in their place before it shows.
  screen.textfxReward->SetText("Daily Gift");
  screen.refChest1Ref1->SetPosition(chestPaths[0]);
  screen.refChest1Ref2->SetPosition(chestPaths[1]);
  screen.refChest2Ref1->SetPosition(chestPaths[2]);
  screen.GetNode().SetActive(true);
  // TODO(rewards/model): the open-chest log (4, 0, 2, crRef->noDupes) when noDupes holds any card.
  screen.InitM3(*crRef, QuestCategory::Solo, true);
}

void ChestRewardEx::OpenReachedChapter(int which) {
  const auto [level, chapter, firstOpeningFlag] = kReachedChapters.at(which);
  if (isChestOpened || !crRef) return;
  if (PlayerDataManager::Instance().GetPlayerLevel(false) != level) return;
  isChestOpened = true;
  After(kReachedChestDelay, [this, chapter, firstOpeningFlag] {
    ResetFixedHeroes(chapter);
    // TODO(events): the analytics label "chapterChest".
    crRef->Init();
    // TODO(rewards/model): the fixed-stickers-only give of this chapter (GiveChapter1 to 5); the
    // chapter's roll stands in for it until then.
    crRef->GiveRandomChapter(chapter);
    if (firstOpeningFlag >= 0)
      PlayerDataManager::Instance().SetChestFirstTimeOpened(firstOpeningFlag);
    ChestRewardAnim& screen = BuildClassicScreen(ChestType::Chest3);
    screen.GetNode().SetActive(true);
    hideMainMenuHud(true);
    // TODO(rewards/model): the open-chest log (3, 0, 2, crRef->noDupes) when noDupes holds any
    // card.
    screen.InitM3(*crRef, QuestCategory::Solo, true);
  });
}

void ChestRewardEx::Init() { OpenReachedChapter(0); }
void ChestRewardEx::InitChapter2() { OpenReachedChapter(1); }
void ChestRewardEx::InitChapter3() { OpenReachedChapter(2); }
void ChestRewardEx::InitChapter4() { OpenReachedChapter(3); }
void ChestRewardEx::InitChapter5() { OpenReachedChapter(4); }

}  // namespace mv
