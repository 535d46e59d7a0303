// The chest table, the draw that turns a chest into stickers, and the grant that credits them.
//
// A draw keeps two lists: `chestList`, one entry per sticker, and `noDupes`, the distinct cards.
// Both hold rows of the loaded table itself, shared with it: the grant writes what the chest
// screens show (`collectedForAnim`, `heroRevealed`, ...) into the rows, and every list that holds a
// row sees it. A reload makes fresh rows; lists of an earlier draw keep their own alive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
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

/// The table as shipped, or null when it is missing, unreadable or unfit (which is logged). Every
/// call reads it afresh, so its rows start with the scratch fields at their table value.
std::shared_ptr<ChestRewardData> LoadChestRewardTable();
/// The table in `json`, or null when it does not parse or is unfit; `source` names it in the log.
std::shared_ptr<ChestRewardData> ReadChestRewardTable(std::string_view json,
                                                      std::string_view source);
/// What makes a table unfit for the chests and their screens, or empty when it is fit: the
/// catalogue out of card order, a cap outside 1 to 100, a chest that can hold more distinct
/// cards than a screen row has slots, or more stickers than a card can show.
std::string ChestTableFault(const ChestRewardData& table);

/// The draw and the grant that both drawers share.
class ChestDrawer : public Referable {
 public:
  /// The catalogue row of card `index` (from 1), or a default hero record with `level1Cap` 10.
  ChestCardsData GetCardsData(int index) const;
  /// Draws on `table` from now on, as a load would; for a table that does not come from the
  /// content, and that `ChestTableFault` finds fit.
  void UseTable(std::shared_ptr<ChestRewardData> table) { _data = std::move(table); }
  bool HasTable() const { return _data != nullptr; }
  /// Credits the last draw to the player.
  virtual void GiveRewards() = 0;

  /// The stickers of the last draw, one entry per sticker.
  CardRows chestList;
  /// The distinct cards of the last draw; the chest screens show these.
  CardRows noDupes;
  int _playerLevel = 0;

 protected:
  /// How a draw differs from the plain one.
  struct Variant {
    bool firstOpening = false;
    bool withHeroes = true;
    /// With no candidate at all, the chest holds the fallback card.
    bool fallback = true;
    /// The feast's chests give ten stickers of their lives card on top.
    bool extraLives = false;
  };

  /// Draws a chest of kind 1 to 3 and grants it; with no table, nothing is drawn.
  void Roll(ChestType kind, Variant variant);
  /// The card picks of `recipe`, in the order gem-and-lives, heroes, boosters.
  CardRows PickCards(const ChestRecipe& recipe, bool withHeroes, bool fallback) const;
  /// Appends `count` stickers of `card` to `chestList` and the card to `noDupes`.
  void AppendFixed(CardType card, int count);
  /// `total` stickers, each an independent draw from the bag in which every card of `weighed`
  /// has its weight. With nothing in the bag the chest falls back to the cross hammer.
  void DrawStickers(const CardRows& weighed, int total);
  /// Credits `chestList` to the player, card by card in the order of `noDupes`, and tells the
  /// backend.
  void Grant();

  std::shared_ptr<ChestRewardData> _data;
};

/// The main menu's drawer of the star bar's chests; the menu loads its table once a visit.
class ChestRewards : public ChestDrawer {
 public:
  void Load();

  /// Chest kinds 1 to 3; any other draws nothing.
  void GetChestRewards(ChestType kind);
  void GetChest1Rewards();
  void GetChest2Rewards();
  /// Answers false.
  bool GetChest3Rewards();
  /// For the developers: draws and grants a small chest a hundred times.
  void ButtonClicked();
  void GiveRewards() override;

  /// The menu's hero page and inventory page hand in their cards and items as they are built:
  /// a hero card in its place on the page, told its card number from 1 as it is drawn, and an
  /// item of the inventory page. Each is skipped once `owner` has gone.
  void AddHeroPageCard(const Referable& owner, std::function<void(int index)> init);
  void AddInventoryItem(const Referable& owner, Callback init);

  /// Draws every hero card from the player's record.
  void InitHeroPage();
  /// Draws every item of the inventory page from the player's record, now and again a few
  /// seconds after each call, for what has changed meanwhile; whether or not the page is in view.
  void InitInventoryPage();
  static constexpr float kInventoryRedrawSeconds = 6;

 private:
  std::vector<Delegate<int>> heroPageCards_;
  std::vector<Delegate<>> inventoryItems_;
};

/// The drawer of the level's chests (quests, the feast), and in the main menu of the daily gift's
/// and the chapters' chests. Its owner calls `Init` before every draw.
class ChestRewardM3Scene : public ChestDrawer {
 public:
  enum class RewardChestType { None = 0, QuestChest = 1, DGChest = 2, ChapterChest = 3 };

  /// Loads the table afresh.
  void Init();
  /// `giveHearth`: the feast's chests add ten stickers of their lives card. Chest kinds 1 to 3;
  /// any other draws nothing.
  void GetChestRewards(ChestType kind, bool giveHearth);
  void GetChest1Rewards(bool giveHearth);
  void GetChest2Rewards(bool giveHearth);
  void GetChest3Rewards(bool giveHearth);
  /// The daily gift's chests, which hold no hero.
  void GetChestRewardsForDG(ChestType kind);
  void GetChest1RewardsForDG();
  void GetChest2RewardsForDG();
  void GetChest3RewardsForDG();
  /// A chapter's chest: its fixed heroes first, then the roll. The opener resets the chapter's
  /// heroes first (`ResetChapterHeroes`).
  void GiveRandomChapter(int chapter);
  /// Sets the heroes that the chest of `chapter` gives back to locked and empty, without saving:
  /// the grant that follows saves. Other chapters touch no card.
  static void ResetChapterHeroes(int chapter);
  // The chapter chests that the level reached opened by themselves: the fixed heroes of chapters
  // 2, 5, 7, 8 and 9 with no roll. Nothing in the game calls them.
  void GiveChapter1();
  void GiveChapter2();
  void GiveChapter3();
  void GiveChapter4();
  void GiveChapter5();
  /// The daily gift's bonus card, drawn on the table and lists of the daily gift's chest.
  void MoreRewardsDG(ChestType chestType);
  void SortCards();
  void GiveRewards() override;

  RewardChestType _rewardChestType = RewardChestType::None;

 private:
  void GiveFixedChapter(int chapter, int openedFlag);
};

}  // namespace mv
