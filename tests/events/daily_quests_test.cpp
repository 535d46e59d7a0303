/*
 * Checks the daily quests in two ways: the shipped quest table is read as data, and the drawing
 * and renewal rules are run on small tables built by hand. In the second part a test fills the
 * fixture's table and, where the draw matters, its seed, then calls the rules, which write into
 * the quest slots of the global player data. The expectations read those slots back. The clan draw
 * depends on the hero slot, so the hero quest has to be drawn before the clan quest.
 */
#include "events/model/daily_quests.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/random.h"
#include "events/quests/daily_quest_thumbnail.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/stored_record.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// --- The shipped table --------------------------------------------------------------------------

/// The first level at which every player surely has the cat: the first from the start, the
/// second from the first star chests, the Sphynx once chapter 2's chest has come after the draw of
/// level 41's visit, the Norwegian once chapter 5's has after level 141's.
const std::map<CatType, int> kSurelyOwnedFrom{{CatType::EuropeanShortHair, 1},
                                              {CatType::ScottishFold, 21},
                                              {CatType::Sphynx, 42},
                                              {CatType::NorwegianForest, 142}};

// A cat missing from the map counts as owned at no level, so a shipped hero or clan quest for one
// fails the table test. The bound is inclusive: the Sphynx is not owned at 41 and is owned at 42.
bool IsOwnedAt(CatType cat, int level) {
  const auto found = kSurelyOwnedFrom.find(cat);
  return found != kSurelyOwnedFrom.end() && level >= found->second;
}

// Powerup quests count only for the four listed elements, and drop quests only for elements from
// Red to Green in enum order, so reordering that enum changes the answer. A kind without a case
// here is taken as uncounted, which makes a hero or clan quest of that kind fail.
bool CountsAsHero(const SingleQuest& quest) {
  switch (quest.questType) {
    case QuestType::BlastPowerups:
      return std::set<int>{9, 10, 12, 13}.contains(static_cast<int>(quest.questElement));
    case QuestType::CollectDrops:
      return quest.questElement >= QuestElements::Red && quest.questElement <= QuestElements::Green;
    case QuestType::WinLevels:
      return true;
    default:
      return false;
  }
}

class ShippedTable : public GameTest {};

// Entry 0 of each list is the fall-back and goes through the general checks only; the checks on
// level, cat and kind start at entry 1.
TEST_F(ShippedTable, EveryQuestCanBeDrawnAndCountedWhereItOpens) {
  const QuestsData& table = ShippedQuests();
  const struct {
    QuestCategory category;
    // A reference, so the lists are walked in place without copying the table.
    const std::vector<SingleQuest>& entries;
    // The bound is strict: a drawable quest whose unlockLevel equals this value fails.
    int opensAbove;
  } lists[] = {{QuestCategory::Solo, table.questsSolo, kSoloQuestsAbove},
               {QuestCategory::Hero, table.questsHero, kHeroQuestsAbove},
               {QuestCategory::Clan, table.questsClan, kClanQuestsAbove}};
  // One set serves all three lists, because the target rows further down find their quest by id
  // alone, without a category.
  std::set<int> ids;
  for (const auto& list : lists) {
    // Stops the whole test on failure, since the partner search below starts at begin() + 1, which
    // would lie past the end of an empty list.
    ASSERT_GE(list.entries.size(), 2u) << "a fall-back and at least one quest";
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
      const SingleQuest& quest = list.entries[i];
      const std::string name = fmt::format("quest {}", quest.questID);
      EXPECT_TRUE(ids.insert(quest.questID).second) << name << " twice";
      EXPECT_EQ(quest.questCategory, list.category) << name;
      EXPECT_GE(quest.amount, 1) << name;
      EXPECT_GE(static_cast<int>(quest.chestType), 1) << name;
      EXPECT_LE(static_cast<int>(quest.chestType), 3) << name;
      for (const QuestType uncounted :
           {QuestType::MergePowerups, QuestType::MakeCombos, QuestType::TriggerAbility}) {
        EXPECT_NE(quest.questType, uncounted) << name << " is never counted";
      }
      // A key that comes back unchanged is taken as having no text.
      EXPECT_NE(Localized(quest.desc), quest.desc) << name << " has no text";
      const QuestPictures pictures = PicturesOf(quest.catType, quest.questType, quest.questElement);
      EXPECT_FALSE(pictures.main.empty()) << name << " has no picture";
      if (quest.catType != CatType::None) {
        EXPECT_FALSE(pictures.child.empty()) << name << " shows no deed beside its hero";
      }
      EXPECT_THAT(Localized(quest.desc), testing::HasSubstr("{amount}")) << name;
      if (i == 0) continue;  // the fall-back is only ever held as done
      EXPECT_GT(quest.unlockLevel, list.opensAbove) << name;
      // Solo quests must avoid the two kinds tied to heroes, while hero and clan quests must pass
      // both helpers above. A hero or clan quest with CatType::None fails too, as None is not in
      // the ownership map.
      if (list.category == QuestCategory::Solo) {
        EXPECT_NE(quest.questType, QuestType::BlastPowerups) << name << " counts only for heroes";
        EXPECT_NE(quest.questType, QuestType::CollectDrops) << name << " counts only for heroes";
      } else {
        // Testing the unlock level alone is enough, because IsOwnedAt stays true at every higher
        // level.
        EXPECT_TRUE(IsOwnedAt(quest.catType, quest.unlockLevel))
            << name << " asks for a cat that not every player has by level " << quest.unlockLevel;
        EXPECT_TRUE(CountsAsHero(quest)) << name << " is not counted for a hero";
      }
    }
  }

  // The clan draw refuses the hero quest's cat and kind, so each hero quest needs a clan quest
  // that differs in both, open where both are.
  for (std::size_t h = 1; h < table.questsHero.size(); ++h) {
    const SingleQuest& hero = table.questsHero[h];
    // The first level at which this hero quest and a clan quest can be held together. A partner
    // found here also holds for later levels, since a higher level neither locks a quest again nor
    // takes away a cat.
    const int level = std::max(hero.unlockLevel, kClanQuestsAbove + 1);
    const bool hasPartner = std::any_of(
        table.questsClan.begin() + 1, table.questsClan.end(), [&](const SingleQuest& clan) {
          return clan.catType != hero.catType && clan.questType != hero.questType &&
                 clan.unlockLevel <= level && IsOwnedAt(clan.catType, level);
        });
    EXPECT_TRUE(hasPartner) << "hero quest " << hero.questID << " leaves no clan quest";
  }

  for (const OptimizedQuest& row : Table<OptimizedQuestData>("quest_target").optimizedQuests) {
    // A lambda called on the spot, so that one return leaves both loops. Both returns have the
    // type optional<SingleQuest>, as the deduced return type requires; an empty result means that
    // no list has the id.
    const auto quest = [&] {
      for (const auto& list : lists) {
        for (const SingleQuest& entry : list.entries) {
          if (entry.questID == row.id) return std::optional(entry);
        }
      }
      return std::optional<SingleQuest>();
    }();
    // Has to end the test on failure, because the quest is dereferenced two lines below.
    ASSERT_TRUE(quest) << "a target for the unknown quest " << row.id;
    EXPECT_GE(row.tr, 1) << row.id;
    // A target may equal the amount but not exceed it: for an amount of 5, targets 1 to 5 pass and
    // 6 fails.
    EXPECT_LE(row.tr, quest->amount) << row.id << " is made harder, not gentler";
  }
}

// --- The draws and the renewal ------------------------------------------------------------------

SingleQuest Quest(int id, QuestCategory category, QuestType type, CatType cat = CatType::None,
                  int unlockLevel = 1) {
  // Amount, chest and text are the same for every quest built here, so tests differ only in the
  // fields a draw looks at. With the defaults, no cat and unlock level 1, a quest fits the
  // fixture's player.
  return {.questID = id,
          .questCategory = category,
          .questType = type,
          .catType = cat,
          .amount = 5,
          .chestType = ChestType::Chest1,
          .unlockLevel = unlockLevel,
          .desc = "Quest_Win_Levels"};
}

class DailyQuestsTest : public GameTest {
 protected:
  // Level 35 opens all three categories and puts a quest with unlock level 36 just out of reach,
  // which the tests below use as their unfit case.
  DailyQuestsTest() { SetLevel(35); }

  static void SetLevel(int level) { Player().SetPlayerLevel(level, false); }
  // Raising the cat's card to level 1 is what makes the player own it in these tests.
  static void Own(CatType cat) { Player().GetCard(CardOf(cat)).level = 1; }
  // Returns a reference into the live player data, so it shows later changes too. The lookup
  // result is dereferenced unchecked: ask only for a category that has a slot.
  static const QuestSlot& Slot(QuestCategory category) {
    return *Player().GetQuestData().Slot(category);
  }
  // Builds a new rules object for each call from the current table and generator, so a test can
  // change either between calls. What lasts from one call to the next is therefore found in the
  // player data.
  DailyQuests Rules() { return DailyQuests(table, random); }

  QuestsData table;
  Random random{1};
};

// Each case leaves nothing to draw: no second entry, level 36 against the player's 35, a cat not
// owned, or a hero quest in the solo list. The slot then shows id 0, not the fall-back's 100,
// which tells it apart from a drawn quest.
TEST_F(DailyQuestsTest, WhenNothingFitsTheFallBackIsHeldAsDone) {
  const SingleQuest fallBack = Quest(100, QuestCategory::Solo, QuestType::WinLevels);
  const struct {
    const char* name;
    std::vector<SingleQuest> solo;
  } cases[] = {
      {"only the fall-back", {fallBack}},
      {"a quest above the player's level",
       {fallBack, Quest(101, QuestCategory::Solo, QuestType::SaveBirds, CatType::None, 36)}},
      {"a quest for a cat the player lacks",
       {fallBack, Quest(102, QuestCategory::Solo, QuestType::SaveBirds, CatType::Siamese)}},
      {"a quest of another category",
       {fallBack, Quest(103, QuestCategory::Hero, QuestType::WinLevels)}},
  };
  for (const auto& c : cases) {
    table.questsSolo = c.solo;
    Rules().AssignSoloQuest();
    EXPECT_EQ(Slot(QuestCategory::Solo).questStatus, QuestStatus::Done) << c.name;
    EXPECT_EQ(Slot(QuestCategory::Solo).quest.questID, 0) << c.name;
    EXPECT_EQ(Slot(QuestCategory::Solo).quest.questType, QuestType::WinLevels) << c.name;
  }
}

// Only 101 and 104 fit: 100 is the fall-back, 102 needs a cat the player lacks and 103 needs level
// 36. Forty fixed seeds give both a chance to come up while the result stays the same on each run.
TEST_F(DailyQuestsTest, EveryFittingQuestCanComeFirstButNeverTheFallBack) {
  table.questsSolo = {Quest(100, QuestCategory::Solo, QuestType::WinLevels),
                      Quest(101, QuestCategory::Solo, QuestType::SaveBirds),
                      Quest(102, QuestCategory::Solo, QuestType::DestroyCheese, CatType::Siamese),
                      Quest(103, QuestCategory::Solo, QuestType::SaveOwls, CatType::None, 36),
                      Quest(104, QuestCategory::Solo, QuestType::ClearLeaves)};
  std::set<int> drawn;
  for (int seed = 0; seed < 40; ++seed) {
    random = Random(seed);
    Rules().AssignSoloQuest();
    EXPECT_EQ(Slot(QuestCategory::Solo).questStatus, QuestStatus::Active);
    drawn.insert(Slot(QuestCategory::Solo).quest.questID);
  }
  EXPECT_EQ(drawn, (std::set<int>{101, 104}));
}

// Entries 200 and 300 are fall-backs. Hero quest 201 collects drops with the European Short Hair,
// so 303 shares its cat, 301 its kind, and 302 remains. Hero quest 202 wins levels with the
// Scottish Fold, so 301 and 302 share its cat and 303 remains.
TEST_F(DailyQuestsTest, AClanQuestNeverSharesTheHeroQuestsCatOrKind) {
  // Without this cat 202, 301 and 302 could not be drawn. The European Short Hair is not given
  // here, as a new player already has it.
  Own(CatType::ScottishFold);
  using enum QuestType;
  table.questsHero = {Quest(200, QuestCategory::Hero, WinLevels, CatType::EuropeanShortHair),
                      Quest(201, QuestCategory::Hero, CollectDrops, CatType::EuropeanShortHair),
                      Quest(202, QuestCategory::Hero, WinLevels, CatType::ScottishFold)};
  table.questsClan = {Quest(300, QuestCategory::Clan, WinLevels, CatType::EuropeanShortHair),
                      Quest(301, QuestCategory::Clan, CollectDrops, CatType::ScottishFold),
                      Quest(302, QuestCategory::Clan, WinLevels, CatType::ScottishFold),
                      Quest(303, QuestCategory::Clan, BlastPowerups, CatType::EuropeanShortHair)};
  std::set<std::pair<int, int>> pairs;
  for (int seed = 0; seed < 40; ++seed) {
    random = Random(seed);
    Rules().AssignHeroQuest();
    // Has to follow the hero draw of the same round; otherwise it would be matched against the
    // previous round's hero quest.
    Rules().AssignClanQuest();
    const SingleQuest& hero = Slot(QuestCategory::Hero).quest;
    const SingleQuest& clan = Slot(QuestCategory::Clan).quest;
    pairs.insert({hero.questID, clan.questID});
    EXPECT_NE(clan.catType, hero.catType);
    EXPECT_NE(clan.questType, hero.questType);
  }
  // The Scottish Fold's win quest leaves only the other cat's blasts; the other two, the drops.
  EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{201, 302}, {202, 303}}));
}

TEST_F(DailyQuestsTest, TheDrawForAMissingQuestNeverGivesBackTheOneReplaced) {
  table.questsSolo = {Quest(100, QuestCategory::Solo, QuestType::WinLevels),
                      Quest(101, QuestCategory::Solo, QuestType::SaveBirds),
                      Quest(102, QuestCategory::Solo, QuestType::ClearLeaves)};
  for (int seed = 0; seed < 20; ++seed) {
    random = Random(seed);
    // Copied before the call, so the comparison uses the id the draw started from even if the slot
    // changes.
    const int replaced = Slot(QuestCategory::Solo).lastQuestID;
    Rules().AssignQuestIfMissing();
    EXPECT_NE(Slot(QuestCategory::Solo).quest.questID, replaced);
  }
  // Leaves the fall-back and 101. Setting 101 twice makes it both the current quest and the one
  // replaced, so the draw has to refuse the only entry that fits and ends on the fall-back.
  table.questsSolo.pop_back();
  Rules().SetQuestForCheat(101, QuestCategory::Solo, 0);
  Rules().SetQuestForCheat(101, QuestCategory::Solo, 0);
  Rules().AssignQuestIfMissing();
  EXPECT_EQ(Slot(QuestCategory::Solo).questStatus, QuestStatus::Done) << "only the replaced fits";
}

// The day turns at 00:01, not at midnight: with the last time on 5 January, 00:00 on the 6th is
// still too early and 00:01 is enough.
TEST_F(DailyQuestsTest, QuestsRenewOnceALocalDayFromOneMinutePastMidnight) {
  const DateTime last = MakeDateTime(2026, 1, 5, 1min);
  const struct {
    DateTime now;
    bool renews;
  } cases[] = {
      {MakeDateTime(2026, 1, 5, 23h + 59min), false},
      {MakeDateTime(2026, 1, 6, 0min), false},
      {MakeDateTime(2026, 1, 6, 1min), true},
      {MakeDateTime(2026, 1, 9, 15h), true},
  };
  for (const auto& c : cases) {
    // Set again for each case, because a call that answers true also moves the stored time.
    Player().SetLastQuestTime(last);
    EXPECT_EQ(DailyQuests::CanGetNewQuest(c.now), c.renews) << FormatDateTime(c.now);
    // The stored time becomes 00:01 of the current day, not the moment of the call. A renewal on
    // the 9th at 15:00 stores the 9th at 00:01, so the next falls due on the 10th at 00:01 rather
    // than at 15:00.
    EXPECT_EQ(Player().GetLastQuestTime(), c.renews ? StartOfDay(c.now) + 1min : last);
  }
  // Written straight into the field to get past the setter. The time asked about is the same last
  // that would otherwise be too early, so a true answer can only come from the unreadable text.
  Player().GetQuestData().timeLastQuest = "not a time";
  EXPECT_TRUE(DailyQuests::CanGetNewQuest(last)) << "an unreadable time is long past";
}

TEST_F(DailyQuestsTest, ANewDayReplacesWhatWasGivenAndOffersTheDailyVideosAgain) {
  table.questsSolo = {Quest(100, QuestCategory::Solo, QuestType::WinLevels),
                      Quest(101, QuestCategory::Solo, QuestType::SaveBirds)};
  table.questsHero = {Quest(200, QuestCategory::Hero, QuestType::WinLevels),
                      Quest(201, QuestCategory::Hero, QuestType::WinLevels)};
  table.questsClan = {Quest(300, QuestCategory::Clan, QuestType::WinLevels),
                      Quest(301, QuestCategory::Clan, QuestType::CollectDrops)};
  // A reference into the player data, so the expectations after the renewal see what it wrote.
  PlayerQuestData& quests = Player().GetQuestData();
  // The three slots cover the three states: solo is active with progress, hero is done, and clan
  // is left unassigned. Only the first two may be renewed.
  quests.solo = {
      .progressCount = 3, .questStatus = QuestStatus::Active, .quest = table.questsSolo[1]};
  quests.hero = {.progressCount = 5, .questStatus = QuestStatus::Done};
  for (const char* key :
       {"getLifeVideoWatchedToday", "fortuneTowerVideoWatchedToday", "freeVideoWatchedToday"}) {
    Prefs().SetInt(key, 1);
  }
  DailyQuests::ResetDailyVideos();
  // Solo can draw nothing but 101, the quest it already holds, so the same quest comes back with
  // its count at 0. An Active status also shows that the fall-back was not used, as that would be
  // Done.
  Rules().RenewQuests();
  EXPECT_EQ(quests.solo.questStatus, QuestStatus::Active);
  EXPECT_EQ(quests.solo.progressCount, 0) << "the progress of a replaced quest is lost";
  EXPECT_EQ(quests.hero.questStatus, QuestStatus::Active);
  EXPECT_EQ(quests.hero.quest.questID, 201);
  EXPECT_EQ(quests.clan.questStatus, QuestStatus::Unassigned) << "never given, not renewed";
  for (const char* key :
       {"getLifeVideoWatchedToday", "fortuneTowerVideoWatchedToday", "freeVideoWatchedToday"}) {
    EXPECT_EQ(Prefs().GetInt(key), 0) << key;
  }
}

// Each opening level is the first one above its category's bound: solo is still closed at 10 and
// open at 11, hero is open at 21 and clan at 31.
TEST_F(DailyQuestsTest, EachCategoryGetsItsFirstQuestOnceTheLevelIsPassed) {
  table = ShippedQuests();
  const struct {
    int level;
    QuestStatus solo, hero, clan;
  } cases[] = {
      {10, QuestStatus::Unassigned, QuestStatus::Unassigned, QuestStatus::Unassigned},
      {11, QuestStatus::Active, QuestStatus::Unassigned, QuestStatus::Unassigned},
      {21, QuestStatus::Active, QuestStatus::Active, QuestStatus::Unassigned},
      {31, QuestStatus::Active, QuestStatus::Active, QuestStatus::Active},
  };
  Own(CatType::ScottishFold);
  for (const auto& c : cases) {
    // Clears the slots, so a quest given at a lower level in an earlier case cannot pass for one
    // given now.
    Player().GetQuestData() = {};
    SetLevel(c.level);
    Rules().AssignFirstQuests();
    const PlayerQuestData& quests = Player().GetQuestData();
    EXPECT_EQ(quests.solo.questStatus, c.solo) << c.level;
    EXPECT_EQ(quests.hero.questStatus, c.hero) << c.level;
    EXPECT_EQ(quests.clan.questStatus, c.clan) << c.level;
  }
}

// The third argument of the cheat ends up as the slot's progress count. The hero quest's id finds
// no entry in the clan list, and None has no list, so the clan slot stays unassigned after both
// calls.
TEST_F(DailyQuestsTest, TheCheatPutsEveryEntryOfThatIdInItsCategoryOnly) {
  table = ShippedQuests();
  // Entry 1 is the first that can be drawn; entry 0 is the fall-back.
  const SingleQuest& wanted = table.questsHero.at(1);
  Own(CatType::ScottishFold);
  Rules().SetQuestForCheat(wanted.questID, QuestCategory::Hero, 1);
  EXPECT_EQ(Slot(QuestCategory::Hero).questStatus, QuestStatus::Active);
  EXPECT_EQ(Slot(QuestCategory::Hero).quest.questID, wanted.questID);
  EXPECT_EQ(Slot(QuestCategory::Hero).progressCount, 1);
  Rules().SetQuestForCheat(wanted.questID, QuestCategory::Clan, 1);
  Rules().SetQuestForCheat(wanted.questID, QuestCategory::None, 1);
  EXPECT_EQ(Slot(QuestCategory::Clan).questStatus, QuestStatus::Unassigned);

  // Fills all three slots at once, even the clan slot that has held no quest so far.
  Rules().CheatNewQuest();
  for (const QuestCategory category :
       {QuestCategory::Solo, QuestCategory::Hero, QuestCategory::Clan}) {
    EXPECT_EQ(Slot(category).questStatus, QuestStatus::Active) << static_cast<int>(category);
  }
}

}  // namespace
}  // namespace mv
