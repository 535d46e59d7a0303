/*
 * Reads and checks the chest table, draws a chest's stickers from it and credits them to the
 * player. A draw fills `chestList` and `noDupes` with pointers into the loaded table; `Grant` then
 * walks `noDupes`, counts each card in `chestList` and writes the screen fields back into the same
 * rows. `Roll` serves chest kinds 1 to 3 and `GiveRandomChapter` the chapters, both through
 * `PickCards` and `DrawStickers`, while `AppendFixed` adds stickers that need no luck. A table
 * must be loaded before a draw, and `MoreRewardsDG` also needs the lists of the draw before it.
 */
#include "rewards/model/chest_rewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "board/extension_methods.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/records/booster.h"
#include "platform/platform.h"

namespace mv {
namespace {

using enum CardType;

constexpr std::string_view kTablePath = "tables/ChestReward.json";

/// The catalogue must name every card that the hero and sticker pages show.
constexpr int kLeastCatalogueRows = 22;
/// A chest's screen has four slots for heroes, lives and gems, and four for boosters.
constexpr int kSlotsPerRow = 4;
/// A card can fly at most this many stickers into its bar.
constexpr int kMostStickersOfACard = 100;
/// The card a chest gives when it has nothing else: the cross hammer, row 16 from 0.
constexpr int kFallbackRow = 16;
/// Star chests give fixed stickers the first time while the player is below this level.
constexpr int kFirstOpeningLevels = 20;
constexpr int kFeastLivesStickers = 10;

// A card and how many stickers of it to give. The default, no card and a count of 0, fills the
// unused places of the fixed arrays below, so loops over them must skip a count of 0.
struct Stickers {
  CardType card = None;
  int count = 0;
};

/// What a new player's first star chest of each kind holds.
constexpr std::array<std::array<Stickers, 2>, 3> kFirstOpenings{{
    {{{Lives30Min, 10}, {CatScottishFold, 5}}},
    {{{CatScottishFold, 5}}},
    {{{BoosterHammerLevel1, 30}, {Lives2Hour, 10}}},
}};

/// The heroes that a chapter's chest gives back, fixed before its roll.
struct ChapterHeroes {
  int chapter;
  std::array<Stickers, 2> stickers;
};
constexpr ChapterHeroes kChapterHeroes[] = {
    {2, {{{CatSphynx, 10}, {CatExoticShorthair, 5}}}},
    {5, {{{CatNorwegianForest, 10}}}},
    {7, {{{CatAsianLeopardCat, 5}}}},
    {8, {{{CatSiamese, 5}}}},
    {9, {{{CatGrumpyCat, 5}}}},
    {10, {{{CatVanCat, 5}}}},
};
/// The most hero cards a chapter's chest fixes.
constexpr int kMostChapterHeroes = 2;
/// The most stickers a chapter's chest fixes.
constexpr int kMostChapterStickers = 15;

// The span points into the constant table, so it stays valid after the return. It has two entries
// even for a chapter with one hero, the second then with a count of 0; a chapter without a row
// gives an empty span.
std::span<const Stickers> FixedHeroesOf(int chapter) {
  for (const ChapterHeroes& row : kChapterHeroes) {
    if (row.chapter == chapter) return row.stickers;
  }
  return {};
}

/// What a filled card other than a hero pays.
struct Payout {
  CardType card;
  int lifeMinutes = 0;
  std::string_view lifeLabel;
  int gems = 0;
};
// Unlimited lives run a minute over the card's face, so the last minute is not lost to the clock.
constexpr Payout kPayouts[] = {
    {Lives30Min, 31, "30m"}, {Lives1Hour, 61, "60m"}, {Lives2Hour, 121, "120m"},
    {Gem100, 0, {}, 100},    {Gem250, 0, {}, 250},    {Gem500, 0, {}, 500},
};

// Pays by looking the card up in `kPayouts` first and by its place in the booster range second. A
// card in neither, such as a hero, pays nothing.
void PayOut(CardType card) {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  for (const Payout& payout : kPayouts) {
    if (payout.card != card) continue;
    Transact({.source = TransactionSource::ChestCard,
              .goods = {.gems = payout.gems, .unlimitedMinutes = payout.lifeMinutes}});
    // The minutes tell the two kinds of payout apart: a lives row has minutes and no gems, a gem
    // row has gems and 0 minutes.
    if (payout.lifeMinutes > 0) {
      analytics.UnlimitedLifeWithSticker(payout.lifeLabel);
    } else {
      analytics.GemStickerFilled(payout.gems);
    }
    return;
  }
  // Relies on the booster cards being numbered without a gap from `BoosterHammerLevel1` to
  // `BoosterDouble`.
  if (card >= BoosterHammerLevel1 && card <= BoosterDouble) {
    PlayerDataManager& player = PlayerDataManager::Instance();
    // Card numbers start at 1, so a card is on the player's record when its number is at most the
    // record's size; a shorter record is left untouched.
    if (static_cast<int>(card) <= std::ssize(player.Data().cards))
      player.GetCard(card).isSeen = true;
    if (player.GetBoosterDataByType(BoosterOf(card))) {
      Transact(
          {.source = TransactionSource::ChestCard, .goods = {.boosters = {BoosterOf(card), 1}}});
    }
    analytics.BoosterEarnedWithSticker(card);
  }
}

void TellChestOpened(int sourceLevel) {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.sourceLevel = sourceLevel;
  analytics.EventChestOpened();
}

// The result points into `table` and lives no longer than it does. Null means that the kind has no
// recipe, and `Roll` then draws nothing.
const ChestRecipe* RecipeOf(const ChestRewardData& table, ChestType kind) {
  switch (kind) {
    case ChestType::Chest1:
      return &table.chest1;
    case ChestType::Chest2:
      return &table.chest2;
    case ChestType::Chest3:
      return &table.chest3;
    case ChestType::Chapter:
      return &table.chestChapter;
    default:
      return nullptr;
  }
}

CardType LivesCardOf(ChestType kind) {
  if (kind == ChestType::Chest2) return Lives1Hour;
  if (kind == ChestType::Chest3) return Lives2Hour;
  return Lives30Min;
}

// Compares the row pointers, not the card values, so it only finds repeats among rows of the same
// loaded table.
bool Contains(const CardRows& rows, const CardRow& row) {
  return std::ranges::any_of(rows, [&](const CardRow& r) { return r.get() == row.get(); });
}

void AppendDistinct(CardRows& into, const CardRows& rows) {
  for (const CardRow& row : rows) {
    if (!Contains(into, row)) into.push_back(row);
  }
}

/// Keeps the first of each row.
void RemoveRepeats(CardRows& rows) {
  CardRows distinct;
  AppendDistinct(distinct, rows);
  rows = std::move(distinct);
}

// `fixedCards` and `fixedStickers` are the most that a chest can add on top of its recipe, so the
// limits hold for the worst case. Chest 1 passes 1 and 10: its recipe may pick at most 3 hero,
// lives and gem cards and draw at most 90 stickers.
std::string RecipeFault(std::string_view name, const ChestRecipe& recipe, int fixedCards,
                        int fixedStickers) {
  if (recipe.totalCards < 0 || recipe.selectHeroCards < 0 || recipe.selectGemLiveCards < 0 ||
      recipe.selectBoosterCards < 0) {
    return fmt::format("chest {} has a negative count", name);
  }
  if (recipe.selectHeroCards + recipe.selectGemLiveCards + fixedCards > kSlotsPerRow) {
    return fmt::format("chest {} can hold more than {} hero, lives and gem cards", name,
                       kSlotsPerRow);
  }
  if (recipe.selectBoosterCards > kSlotsPerRow) {
    return fmt::format("chest {} can hold more than {} booster cards", name, kSlotsPerRow);
  }
  if (recipe.totalCards + fixedStickers > kMostStickersOfACard) {
    return fmt::format("chest {} can give more than {} stickers", name, kMostStickersOfACard);
  }
  // A card that the catalogue lacks is simply never drawn.
  return {};
}

}  // namespace

std::string ChestTableFault(const ChestRewardData& table) {
  const auto& rows = table.chestCardsDatas;
  const int count = static_cast<int>(rows.size());
  // This minimum also keeps `kFallbackRow` inside the catalogue, which `PickCards` and
  // `DrawStickers` index without a check.
  if (count < kLeastCatalogueRows) {
    return fmt::format("the catalogue has {} cards, fewer than {}", count, kLeastCatalogueRows);
  }
  if (count > static_cast<int>(BoosterExtraMoves)) {
    return fmt::format("the catalogue has {} cards, more than there are", count);
  }
  for (int i = 0; i < count; ++i) {
    const ChestCardsData& row = rows[i];
    // Row i must hold card i + 1. `GetCardsData` finds a card by its number alone, and the
    // fallback card by its fixed row, so a table out of order would hand out the wrong cards.
    if (static_cast<int>(row.card) != i + 1) {
      return fmt::format("catalogue row {} is card {}, not card {}", i, static_cast<int>(row.card),
                         i + 1);
    }
    if (row.level1Cap < 1 || row.level1Cap > kMostStickersOfACard) {
      return fmt::format("card {} has a cap of {}, outside 1 to {}", i + 1, row.level1Cap,
                         kMostStickersOfACard);
    }
    // Only heroes are held to the higher caps; `level1Cap` was checked for every card just above.
    if (row.isHero == 1 && (row.level2Cap < 1 || row.level3Cap < 1 || row.level4Cap < 1)) {
      return fmt::format("hero card {} has a level cap of 0", i + 1);
    }
    if (row.rewardValue < 0) return fmt::format("card {} has a negative weight", i + 1);
  }
  const struct {
    std::string_view name;
    const ChestRecipe& recipe;
    int fixedCards, fixedStickers;
  } chests[] = {
      {"1", table.chest1, 1, kFeastLivesStickers},
      {"2", table.chest2, 1, kFeastLivesStickers},
      {"3", table.chest3, 1, kFeastLivesStickers},
      {"Chapter", table.chestChapter, kMostChapterHeroes, kMostChapterStickers},
  };
  for (const auto& chest : chests) {
    std::string fault =
        RecipeFault(chest.name, chest.recipe, chest.fixedCards, chest.fixedStickers);
    if (!fault.empty()) return fault;
  }
  return {};
}

std::shared_ptr<ChestRewardData> ReadChestRewardTable(std::string_view json,
                                                      std::string_view source) {
  auto table = std::make_shared<ChestRewardData>();
  try {
    *table = FromJson<ChestRewardData>(json);
  } catch (const JsonError& error) {
    LogError("The chest table {} is unreadable, so chests give nothing: {}", source, error.what());
    return nullptr;
  }
  if (const std::string fault = ChestTableFault(*table); !fault.empty()) {
    LogError("The chest table {} is refused, so chests give nothing: {}", source, fault);
    return nullptr;
  }
  return table;
}

std::shared_ptr<ChestRewardData> LoadChestRewardTable() {
  const std::optional<std::string> text = TheContent().TryRead(kTablePath);
  if (!text) {
    LogError("The chest table {} is missing, so chests give nothing", kTablePath);
    return nullptr;
  }
  return ReadChestRewardTable(*text, kTablePath);
}

// Hands out a copy, so changes to the result do not reach the table. Card 1 is row 0; with no
// table or a number out of range the caller still gets a usable hero record.
ChestCardsData ChestDrawer::GetCardsData(int index) const {
  if (_data && index >= 1 && index <= static_cast<int>(_data->chestCardsDatas.size())) {
    return _data->chestCardsDatas[index - 1];
  }
  ChestCardsData fallback;
  fallback.card = CatEuropeanShortHair;
  fallback.cardRewardType = CardRewardType::Hero;
  fallback.isHero = 1;
  fallback.level1Cap = 10;
  return fallback;
}

// --- The draw -----------------------------------------------------------------------------------

CardRows ChestDrawer::PickCards(const ChestRecipe& recipe, bool withHeroes, bool fallback) const {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  CardRows heroes, gemsAndLives, boosters;
  for (const Chest123ContentData& content : recipe.contentDatas) {
    for (ChestCardsData& row : _data->chestCardsDatas) {
      if (_playerLevel < row.unlockLevel || row.card != content.card) continue;
      // Shares ownership of the whole table while pointing at one row. The catalogue must not grow
      // or shrink while such rows are held, or they would point at freed memory.
      const CardRow shared(_data, &row);
      if (content.cardRewardType == CardRewardType::Booster) boosters.push_back(shared);
      if (content.cardRewardType == CardRewardType::LivesGem) gemsAndLives.push_back(shared);
      // Only heroes still locked are candidates, since `Grant` credits no stickers to an unlocked
      // one.
      if (content.cardRewardType == CardRewardType::Hero && player.GetCardLevel(row.card) <= 0) {
        heroes.push_back(shared);
      }
    }
  }
  // Must come before the fallback test below: a chest without heroes whose recipe has only hero
  // candidates then counts as having none.
  if (!withHeroes) heroes.clear();

  CardRows picks;
  const auto pick = [&](const CardRows& candidates, int times) {
    if (candidates.empty()) return;
    for (int i = 0; i < times; ++i) {
      picks.push_back(candidates[RulesRandom().Range(0, static_cast<int>(candidates.size()))]);
    }
  };
  pick(gemsAndLives, recipe.selectGemLiveCards);
  pick(heroes, recipe.selectHeroCards);
  pick(boosters, recipe.selectBoosterCards);
  if (fallback && heroes.empty() && gemsAndLives.empty() && boosters.empty()) {
    picks.emplace_back(_data, &_data->chestCardsDatas[kFallbackRow]);
  }
  return picks;
}

// Does not look for the card in `noDupes` first, so a caller that may already have it there must
// remove the repeat. A card that the catalogue lacks adds nothing.
void ChestDrawer::AppendFixed(CardType card, int count) {
  for (ChestCardsData& row : _data->chestCardsDatas) {
    if (row.card != card) continue;
    const CardRow shared(_data, &row);
    chestList.insert(chestList.end(), count, shared);
    noDupes.push_back(shared);
  }
}

void ChestDrawer::DrawStickers(const CardRows& weighed, int total) {
  CardRows bag;
  // Each card goes into the bag as many times as its weight. With weights 3 and 1 the bag has four
  // entries, and each sticker is the first card three times in four.
  for (const CardRow& row : weighed) bag.insert(bag.end(), std::max(row->rewardValue, 0), row);
  if (bag.empty() && total > 0) {
    // Nothing was chosen, or nothing chosen weighs anything: the chest gives the fallback card
    // if that weighs something, else no sticker at all.
    const CardRow fallback(_data, &_data->chestCardsDatas[kFallbackRow]);
    if (fallback->rewardValue <= 0) return;
    bag.assign(fallback->rewardValue, fallback);
    // `Grant` walks `noDupes`, so stickers of a card missing from that list would never be
    // credited.
    if (!Contains(noDupes, fallback)) noDupes.push_back(fallback);
  }
  for (int i = 0; i < total; ++i) {
    // The bag is shuffled afresh for each sticker and nothing is taken out of it, so the odds stay
    // the same from the first sticker to the last.
    BasicMatch3::ExtensionMethods::Shuffle(bag);
    chestList.push_back(bag.front());
  }
}

// Clears the last draw, then either gives the fixed first opening or picks cards, adds the feast's
// lives and draws the rest, and ends in `GiveRewards`. The kind must be 1 to 3, because it also
// indexes `kFirstOpenings`; the public callers check this. With no table the opening is still
// reported, and the lists stay empty.
void ChestDrawer::Roll(ChestType kind, Variant variant) {
  const int number = static_cast<int>(kind);
  chestList.clear();
  noDupes.clear();
  TellChestOpened(number);
  PlayerDataManager& player = PlayerDataManager::Instance();
  _playerLevel = player.GetPlayerLevel(/*checkRandom=*/false);
  const ChestRecipe* recipe = _data ? RecipeOf(*_data, kind) : nullptr;
  if (!recipe) return;

  // Chest 1 has flag 0. The same number picks the chest's row in `kFirstOpenings` and its mark on
  // the player's record.
  const int flag = number - 1;
  if (variant.firstOpening && player.IsChestFirstTimeOpened(flag) &&
      _playerLevel < kFirstOpeningLevels) {
    // In catalogue order, so the lower card comes first.
    for (ChestCardsData& row : _data->chestCardsDatas) {
      for (const Stickers& fixed : kFirstOpenings[flag]) {
        if (fixed.count > 0 && row.card == fixed.card) AppendFixed(row.card, fixed.count);
      }
    }
    // A first opening replaces the recipe's roll altogether: chest 1 gives its 15 fixed stickers
    // and nothing random. The flag is set only after the grant.
    GiveRewards();
    player.SetChestFirstTimeOpened(flag);
    return;
  }

  AppendDistinct(noDupes, PickCards(*recipe, variant.withHeroes, variant.fallback));
  // The bag weighs the picked cards only: the feast's lives card joins it only if it was picked.
  const CardRows picked = noDupes;
  if (variant.extraLives) {
    TellChestOpened(number);
    // These ten come on top of the recipe: with `totalCards` at 20 the chest holds 30 stickers. If
    // the lives card was also picked, `noDupes` now has it twice and `Grant` would credit it
    // twice, hence the removal below.
    AppendFixed(LivesCardOf(kind), kFeastLivesStickers);
    RemoveRepeats(noDupes);
  }
  DrawStickers(picked, recipe->totalCards);
  GiveRewards();
}

// --- The grant ----------------------------------------------------------------------------------

void ChestDrawer::Grant() {
  // The backend's calls below commit the save as they leave; the grant must not be cut by them.
  const CommitHold whole(Prefs());
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (const CardRow& row : noDupes) {
    // A reference into the shared table, so what is written here shows in every list that holds
    // the row.
    ChestCardsData& r = *row;
    // Each chest counts from nothing, also one drawn again on the rows of the one before.
    r.level1Done = 0;
    r.heroRevealed = 0;
    r.collectedForAnim = static_cast<int>(
        std::ranges::count(chestList, r.card, [](const CardRow& x) { return x->card; }));
    // The count and level from before the grant must be read before the player's record changes
    // below; the chest screens and the chest log start from them.
    r.firstCardCountForAnim = player.GetCardCount(r.card);
    const int level = player.GetCardLevel(r.card);
    r.firstCardLevelForAnim = level;
    const bool isHero = r.isHero == 1;
    // A hero is revealed by its very first sticker: still locked, none held before and at least
    // one in this chest.
    if (isHero && level == 0 && r.collectedForAnim >= 1 && r.firstCardCountForAnim == 0) {
      r.heroRevealed = 1;
    }
    // A card may hold more than its cap, after a table with lower caps: it fills with nothing.
    const int need = std::max(r.level1Cap - r.firstCardCountForAnim, 0);
    if (isHero && level != 0) {
      // An unlocked hero takes no stickers; the screen still shows what the chest held.
    } else if (r.collectedForAnim < need) {
      player.IncreaseCardCount(r.card, r.collectedForAnim);
      if (isHero) r.firstLevelCountForAnim = 0;
    } else {
      // The stickers beyond the cap are dropped: a chest fills a card at most once.
      r.collectedForAnim = need;
      r.level1Done = 1;
      if (isHero) {
        r.firstLevelCountForAnim = 0;
        player.IncreaseCardLevel(r.card, 1);
      } else {
        PayOut(r.card);
      }
      player.ResetCardCount(r.card);
    }
    BrontelEventManager::Instance().EventStickerEarned(r.card, r.collectedForAnim,
                                                       r.firstCardCountForAnim);
  }
  PlayfabProfile& profile = PlayfabProfile::Instance();
  // Sent after the loop, so the string already has the new counts and levels.
  profile.PlayerOpensChest(player.GetCardsString());
  profile.SyncRemoteToLocal();
}

// --- The menu's star chests ---------------------------------------------------------------------

void ChestRewards::Load() { _data = LoadChestRewardTable(); }

namespace {

bool IsChestKind(ChestType kind) { return kind >= ChestType::Chest1 && kind <= ChestType::Chest3; }

}  // namespace

// Here `fallback` is false only for the picks: with no candidate, no card is picked, but
// `DrawStickers` still turns to the fallback card if that has a weight.
void ChestRewards::GetChestRewards(ChestType kind) {
  if (IsChestKind(kind)) Roll(kind, {.firstOpening = true, .fallback = false});
}
void ChestRewards::GetChest1Rewards() { GetChestRewards(ChestType::Chest1); }
void ChestRewards::GetChest2Rewards() { GetChestRewards(ChestType::Chest2); }
bool ChestRewards::GetChest3Rewards() {
  GetChestRewards(ChestType::Chest3);
  return false;
}

// Each round is a full `Roll` with its grant, so the player's record and the backend see all
// hundred chests.
void ChestRewards::ButtonClicked() {
  constexpr int kTimes = 100;
  for (int i = 0; i < kTimes; ++i) GetChest1Rewards();
}

void ChestRewards::GiveRewards() { Grant(); }

void ChestRewards::AddHeroPageCard(const Referable& owner, std::function<void(int index)> init) {
  heroPageCards_.emplace_back().Set(owner, std::move(init));
}

void ChestRewards::AddInventoryItem(const Referable& owner, Callback init) {
  inventoryItems_.emplace_back().Set(owner, std::move(init));
}

void ChestRewards::InitHeroPage() {
  // A card's number follows from the order in which the page handed the cards in, so that order
  // must match the catalogue's.
  for (std::size_t i = 0; i < heroPageCards_.size(); ++i)
    heroPageCards_[i](static_cast<int>(i) + 1);
}

void ChestRewards::InitInventoryPage() {
  // Reads the list when it runs, so the later redraw also covers items added after this call.
  const auto drawAll = [this] {
    for (const Delegate<>& item : inventoryItems_) item();
  };
  drawAll();
  // Each call has its own later redraw: a second call does not take away the first one's.
  MakeDelayedCall(GetHandle(), kInventoryRedrawSeconds, drawAll);
}

// --- The level's, the daily gift's and the chapters' chests -------------------------------------

void ChestRewardM3Scene::Init() {
  _data = LoadChestRewardTable();
  chestList.clear();
  noDupes.clear();
}

// Another kind returns before anything changes, so the lists and `_rewardChestType` of the last
// draw stay as they were.
void ChestRewardM3Scene::GetChestRewards(ChestType kind, bool giveHearth) {
  if (!IsChestKind(kind)) return;
  _rewardChestType = RewardChestType::QuestChest;
  Roll(kind, {.extraLives = giveHearth});
}
void ChestRewardM3Scene::GetChest1Rewards(bool giveHearth) {
  GetChestRewards(ChestType::Chest1, giveHearth);
}
void ChestRewardM3Scene::GetChest2Rewards(bool giveHearth) {
  GetChestRewards(ChestType::Chest2, giveHearth);
}
void ChestRewardM3Scene::GetChest3Rewards(bool giveHearth) {
  GetChestRewards(ChestType::Chest3, giveHearth);
}

void ChestRewardM3Scene::GetChestRewardsForDG(ChestType kind) {
  if (!IsChestKind(kind)) return;
  _rewardChestType = RewardChestType::DGChest;
  Roll(kind, {.withHeroes = false});
}
void ChestRewardM3Scene::GetChest1RewardsForDG() { GetChestRewardsForDG(ChestType::Chest1); }
void ChestRewardM3Scene::GetChest2RewardsForDG() { GetChestRewardsForDG(ChestType::Chest2); }
void ChestRewardM3Scene::GetChest3RewardsForDG() { GetChestRewardsForDG(ChestType::Chest3); }

// `Grant` gives stickers only to a locked hero, and `PickCards` offers only locked ones. This must
// therefore run before the chest is drawn, or a hero already unlocked would gain nothing from its
// fixed stickers.
void ChestRewardM3Scene::ResetChapterHeroes(int chapter) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (const Stickers& fixed : FixedHeroesOf(chapter)) {
    if (fixed.count == 0 || static_cast<int>(fixed.card) > std::ssize(player.Data().cards)) {
      continue;
    }
    CardData& card = player.GetCard(fixed.card);
    card.level = 0;
    card.count = 0;
  }
}

// Puts the fixed heroes in first and then merges the picks, so a hero that is both appears once in
// `noDupes`. For chapter 2 the list starts with 10 + 5 stickers, and the recipe's `totalCards`
// come on top. A chapter without fixed heroes gets the roll alone.
void ChestRewardM3Scene::GiveRandomChapter(int chapter) {
  _rewardChestType = RewardChestType::ChapterChest;
  _playerLevel = PlayerDataManager::Instance().GetPlayerLevel(/*checkRandom=*/false);
  chestList.clear();
  noDupes.clear();
  if (!_data) return;

  const ChestRecipe& recipe = _data->chestChapter;
  const CardRows picks = PickCards(recipe, /*withHeroes=*/true, /*fallback=*/true);
  const std::span<const Stickers> heroes = FixedHeroesOf(chapter);
  if (!heroes.empty()) {
    TellChestOpened(static_cast<int>(ChestType::Chest3));
    for (ChestCardsData& row : _data->chestCardsDatas) {
      for (const Stickers& fixed : heroes) {
        if (fixed.count > 0 && row.card == fixed.card) AppendFixed(row.card, fixed.count);
      }
    }
  }
  AppendDistinct(noDupes, picks);
  // The fixed heroes weigh in the roll too.
  DrawStickers(CardRows(noDupes), recipe.totalCards);
  GiveRewards();
}

// `openedFlag` is the mark to set after the grant, and a negative value sets none. Without a table
// the opening is reported but nothing is given or marked.
void ChestRewardM3Scene::GiveFixedChapter(int chapter, int openedFlag) {
  _rewardChestType = RewardChestType::ChapterChest;
  TellChestOpened(static_cast<int>(ChestType::Chest3));
  PlayerDataManager& player = PlayerDataManager::Instance();
  _playerLevel = player.GetPlayerLevel(/*checkRandom=*/false);
  chestList.clear();
  noDupes.clear();
  if (!_data) return;
  for (const Stickers& fixed : FixedHeroesOf(chapter)) {
    if (fixed.count > 0) AppendFixed(fixed.card, fixed.count);
  }
  GiveRewards();
  if (openedFlag >= 0) player.SetChestFirstTimeOpened(openedFlag);
}

// The number in these names is not the chapter: the first gives the heroes of chapter 2. Only the
// last two set a flag.
void ChestRewardM3Scene::GiveChapter1() { GiveFixedChapter(2, -1); }
void ChestRewardM3Scene::GiveChapter2() { GiveFixedChapter(5, -1); }
void ChestRewardM3Scene::GiveChapter3() { GiveFixedChapter(7, -1); }
void ChestRewardM3Scene::GiveChapter4() { GiveFixedChapter(8, 6); }
void ChestRewardM3Scene::GiveChapter5() { GiveFixedChapter(9, 7); }

// --- The daily gift's bonus ---------------------------------------------------------------------

namespace {

/// The bonus that completes a card the player has nearly filled, if the daily gift's chest did not
/// give it: the first rule that holds.
struct BonusRule {
  CardType card;
  /// The stickers the player must hold at least, or exactly when `exact`.
  int held;
  bool exact = false;
  int stickers;
};

}  // namespace

// First notes which cards the chest before it gave, then clears the lists and draws one bonus card
// that was not among them. It must run after that chest's grant, because it reads
// `collectedForAnim` from the rows in `noDupes`.
void ChestRewardM3Scene::MoreRewardsDG(ChestType chestType) {
  _rewardChestType = RewardChestType::DGChest;
  const CardType lives = chestType == ChestType::Chest2   ? Lives1Hour
                         : chestType == ChestType::Chest3 ? Lives2Hour
                                                          : Lives30Min;
  const CardType gems = chestType == ChestType::Chest2   ? Gem250
                        : chestType == ChestType::Chest3 ? Gem500
                                                         : Gem100;
  const auto rolled = [&](CardType from, CardType to) {
    return std::ranges::any_of(noDupes, [&](const CardRow& row) {
      return row->collectedForAnim > 0 && row->card >= from && row->card <= to;
    });
  };
  // Gems count as one group, and so do lives: one gem card of any size in the chest rules out the
  // gem bonus. Boosters are noted card by card.
  const bool gemsRolled = rolled(Gem100, Gem500);
  const bool livesRolled = rolled(Lives30Min, Lives2Hour);
  std::array<bool, 7> boosterRolled{};
  for (int i = 0; i < 7; ++i) {
    const CardType card{static_cast<int>(BoosterHammerLevel1) + i};
    boosterRolled[i] = rolled(card, card);
  }
  const auto isRolled = [&](CardType card) {
    if (card >= Gem100 && card <= Gem500) return gemsRolled;
    if (card >= Lives30Min && card <= Lives2Hour) return livesRolled;
    // Has no bounds check, so it may only be asked about gems, lives and the seven cards from
    // `BoosterHammerLevel1` on.
    return boosterRolled[static_cast<int>(card) - static_cast<int>(BoosterHammerLevel1)];
  };

  chestList.clear();
  noDupes.clear();
  if (!_data) return;

  // The order is the priority, and only the first rule that holds gives anything. Holding 27
  // `BoosterDisco` and 30 `BoosterTriple`, with neither in the chest and no earlier rule met, the
  // player gets 5 of `BoosterDisco`. The gem rule needs exactly 19 held; 18 or 20 does not meet
  // it.
  const BonusRule rules[] = {
      {gems, 19, true, 1},
      {lives, 8, false, 2},
      {BoosterHammerLevel1, 26, false, 5},
      {BoosterDisco, 26, false, 5},
      {BoosterTriple, 26, false, 5},
      {BoosterDouble, 26, false, 5},
      {BoosterHammerLevel2, 36, false, 5},
      {BoosterHammerLevel3, 36, false, 5},
      {BoosterPaw, 36, false, 5},
  };
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const auto bonus = std::ranges::find_if(rules, [&](const BonusRule& rule) {
    const int held = player.GetCardCount(rule.card);
    return !isRolled(rule.card) && (rule.exact ? held == rule.held : held >= rule.held);
  });
  if (bonus != std::end(rules)) {
    AppendFixed(bonus->card, bonus->stickers);
  } else {
    // Otherwise the first booster card from the hammer to the triple that the chest left out.
    constexpr int kLastStickers = 5;
    for (ChestCardsData& row : _data->chestCardsDatas) {
      // The range tests come first, so `isRolled` is never asked about a hero here. If the chest
      // gave all of these boosters, the loop ends without a card and the grant below has nothing
      // to credit.
      if (row.card < BoosterHammerLevel1 || row.card > BoosterTriple || isRolled(row.card)) {
        continue;
      }
      const CardRow shared(_data, &row);
      chestList.insert(chestList.end(), kLastStickers, shared);
      noDupes.push_back(shared);
      break;
    }
  }
  // The bonus card was not shown by the chest before it: it counts from nothing.
  for (const CardRow& row : noDupes) {
    row->collectedForAnim = 0;
    row->level1Done = 0;
    row->heroRevealed = 0;
    row->animCompleted = false;
  }
  GiveRewards();
}

void ChestRewardM3Scene::SortCards() {
  // The sort is stable, so cards of the same reward type keep the order in which they were drawn.
  std::ranges::stable_sort(noDupes, {}, [](const CardRow& row) { return row->cardRewardType; });
}

void ChestRewardM3Scene::GiveRewards() {
  // Sorting comes first because `Grant` credits the cards in the order of `noDupes`.
  SortCards();
  Grant();
}

}  // namespace mv
