// The chest table, the draw that turns a chest into stickers, and the grant that credits them.
//
// A draw keeps two lists: `chestList`, one entry per sticker, and `noDupes`, the distinct cards.
// Both hold rows of the loaded table itself, shared with it: the grant writes what the chest
// screens show (`collectedForAnim`, `heroRevealed`, ...) into the rows, and every list that holds a
// row sees it. A reload makes fresh rows; lists of an earlier draw keep their own alive.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/records/chest_reward.h"
#include "foundation/records/quest.h"

namespace mv {

/// What opened a chest screen; the screen closes by it.
enum class ChestRewardType {
  None = 0,
  Star = 1,
  DailyGift = 2,
  Chapter = 20,
  Quest = 30,
  VictoryFeast = 40
};

/// A row of the loaded table, kept alive by whoever holds it.
using CardRow = std::shared_ptr<ChestCardsData>;
using CardRows = std::vector<CardRow>;

/// The table as shipped, or null when it is missing or unreadable (which is logged).
std::shared_ptr<ChestRewardData> LoadChestRewardTable();

/// The draw and the grant that both drawers share.
class ChestDrawer : public Referable {
 public:
  /// The catalogue row of card `index` (from 1), or a default hero record with `level1Cap` 10.
  ChestCardsData GetCardsData(int index) const;

  /// The stickers of the last draw, one entry per sticker.
  CardRows chestList;
  /// The distinct cards of the last draw; the chest screens show these.
  CardRows noDupes;
  int _playerLevel = 0;

 protected:
  std::shared_ptr<ChestRewardData> _data;
};

/// The main menu's drawer of the star bar's chests; the menu loads its table once a visit.
class ChestRewards : public ChestDrawer {
 public:
  void Load();

  void GetChest1Rewards();
  void GetChest2Rewards();
  /// Answers false.
  bool GetChest3Rewards();
  /// For the developers: draws and grants a small chest a hundred times.
  void ButtonClicked();
  void GiveRewards();

  // TODO(menu_pages): the hero and sticker pages' refreshes, `InitHeroPage` and
  // `InitInventoryPage`.
};

/// The drawer of the level's chests (quests, the feast), and in the main menu of the daily gift's
/// and the chapters' chests. Its owner calls `Init` before every draw.
class ChestRewardM3Scene : public ChestDrawer {
 public:
  enum class RewardChestType { None = 0, QuestChest = 1, DGChest = 2, ChapterChest = 3 };

  /// Loads the table afresh.
  void Init();
  /// `giveHearth`: the feast's chests add ten stickers of their lives card.
  void GetChest1Rewards(bool giveHearth);
  void GetChest2Rewards(bool giveHearth);
  void GetChest3Rewards(bool giveHearth);
  /// The daily gift's chests, which hold no hero.
  void GetChest1RewardsForDG();
  void GetChest2RewardsForDG();
  void GetChest3RewardsForDG();
  /// A chapter's chest: its fixed heroes first, then the roll.
  void GiveRandomChapter(int chapter);
  /// The daily gift's bonus card, drawn on the table and lists of the daily gift's chest.
  void MoreRewardsDG(ChestType chestType);
  void SortCards();
  void GiveRewards();

  RewardChestType _rewardChestType = RewardChestType::None;
};

}  // namespace mv
