/*
 * Drives the player data store through its public calls and checks what its getters, the stored
 * preference record and the cache of unsent changes then show. Data comes back in two ways: Load
 * writes a raw record under kKey and runs Init on it, while Restart closes and reopens the game,
 * so anything that must last has to pass through the preferences. The store is a single shared
 * instance, so steps within a test build on one another and their order matters. Gem and booster
 * changes are followed as counts, as notifications after a tick, and as amounts waiting for the
 * backend.
 */
#include "backend/playfab_profile.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/stored_record.h"
#include "support/game_fixture.h"
#include "support/json_keys.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class PlayerDataTest : public GameTest {
 protected:
  static constexpr std::string_view kKey = "playerDataString";

  static PlayerDataManager& Store() { return PlayerDataManager::Instance(); }
  static int Count(BoosterType type) { return Store().GetBoosterDataByType(type)->count; }
  /// The changes that wait for the backend: hammers, paw, double, disco, triple.
  static std::vector<int> Unsent() {
    std::vector<int> changes;
    for (const auto& entry : PlayfabProfile::Instance().cachedAllUsedBoosterData.usedBoosters) {
      changes.push_back(entry.ct);
    }
    return changes;
  }
  static void Load(std::string json) {
    // The record must be in the preferences before Init runs, because Init is what reads it.
    // Whatever was stored under the key is overwritten.
    Prefs().SetString(kKey, std::move(json));
    Store().Init();
  }
};

TEST_F(PlayerDataTest, ANewPlayerHasTheDefaultsAndNothingIsStoredYet) {
  EXPECT_EQ(Store().GetPlayerLevel(true), 1);
  EXPECT_EQ(Store().GetLastQuestTime(), MakeDateTime(2026, 1, 5, 1min));
  EXPECT_EQ(Store().GetCatName(), "EuropeanShortHair (Level 1)");
  EXPECT_EQ(Store().GetPreGameBoosterItems().size(), 7u);
  // The two groups make up the whole booster list: 7 before a game and 4 within it are the 11
  // entries checked below.
  EXPECT_EQ(Store().GetInGameBoosterItems().size(), 4u);
  const PlayerData& data = Store().Data();
  // Both lists follow their enum, whose values count from 1, so the entry for type 5 sits at index
  // 4. A reordered list would break lookups that rely on the position.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(data.cards.at(i).type, CardType{i + 1});
  for (int i = 0; i < 11; ++i) EXPECT_EQ(data.boosterItems.at(i).type, BoosterType{i + 1});
  // Nothing above asked for a save, so reading through the getters must leave the key absent.
  EXPECT_FALSE(Prefs().HasKey(kKey));
}

TEST_F(PlayerDataTest, TheStoredFormKeepsItsKeysAndTheirOrder) {
  // A new player has no record yet, so one has to be written before its text can be read back.
  Store().Save();
  const PlayerData& data = Store().Data();
  // Each row pairs the JSON of one structure with its keys in the order they are written. A nested
  // structure gets a row of its own, so a renamed or moved field shows up in the row of the
  // structure that holds it.
  const std::pair<std::string, const char*> records[] = {
      {Prefs().GetString(kKey),
       "playerId playerName playerLevel playerRandomLevel playerLastRandomLevels profilePicID "
       "didPlayerRate notificationOn showStarProgress starCount gemCount curLanguage "
       "isChestOpened playerQuestData cards boosterItems selectedCat profileData"},
      {ToJson(data.playerQuestData),
       "lastQuestIDSolo progressCountSolo questStatusSolo questSolo "
       "lastQuestIDHero progressCountHero questStatusHero questHero "
       "lastQuestIDClan progressCountClan questStatusClan questClan timeLastQuest"},
      {ToJson(data.playerQuestData.solo.quest),
       "questID questCategory questType catType questElement amount chestType unlockLevel desc "
       "thumbnailID"},
      {ToJson(data.cards[0]), "count type level isHero isSeen"},
      {ToJson(data.boosterItems[0]),
       "count type section unlockLevel endsAt isFree isActiveForThisLevel canGiveFree"},
      {ToJson(data.selectedCat), "catType catLevel"},
      {ToJson(data.profileData),
       "gem infinite_life_ends_at inventory level life life_claimed_at nickname star uid "
       "social_logins"},
      {ToJson(InventoryData{}), "item_id level count stickers"},
  };
  for (const auto& [json, keys] : records) EXPECT_EQ(KeysOf(json), keys);
}

TEST_F(PlayerDataTest, ProgressSurvivesARestartButTheRunsFlagsDoNot) {
  Store().SetPlayerLevel(42, true);
  Store().IncreaseCardCount(CardType::CatSiamese, 4);
  Store().SetPlayerName("Ann");
  Store().SetShowStarProgress(1);
  // This flag lives outside the player record and describes the current run only, so the restart
  // has to clear it.
  TheSceneHandOver().comesFromGameScene = true;
  // A copy by value, since a reference would follow the store's data through the restart and
  // compare it with itself.
  const PlayerData expected = Store().Data();
  Restart();
  EXPECT_EQ(ToJson(Store().Data()), ToJson(expected));
  EXPECT_FALSE(TheSceneHandOver().comesFromGameScene);
}

TEST_F(PlayerDataTest, WhatIsChangedWithoutASaveIsStoredAsTheGameCloses) {
  Store().SetShowStarProgress(1);
  Store().SetPlayerName("Ann");
  Store().SetGetNotification(0);
  Restart();
  EXPECT_EQ(Store().GetProfileName(), "Ann");
  // Passing -1 works as a query here: the call answers the stored 0 and not the -1 it was given.
  EXPECT_EQ(Store().SetGetNotification(-1), 0);
  EXPECT_EQ(Store().GetShowStarProgress(), 1) << "the stars still to fly in are kept";
}

TEST_F(PlayerDataTest, AnOldRecordIsRepaired) {
  const int startingGems = Store().GetGemCount();
  // The record lacks most fields, has a key the store does not know, and holds one card and one
  // booster where full lists are expected. Loading must cope with each of these without giving up
  // the fields that can be read.
  Load(R"({"playerLevel":90, "starCount":-5, "novelty":1, "isChestOpened":[1],
           "cards":[{"type":1,"count":7}], "boosterItems":[{"type":1,"count":9}]})");
  // The record names no gem count, so the count of a new player stays, whereas the negative star
  // count is taken over as it stands.
  EXPECT_EQ(Store().GetGemCount(), startingGems);
  EXPECT_EQ(Store().GetStarCount(), -5);
  EXPECT_FALSE(Store().IsChestFirstTimeOpened(0));
  // The stored list has a single entry, for chest 0. Chest 7 lies beyond its end and must read as
  // never opened.
  EXPECT_TRUE(Store().IsChestFirstTimeOpened(7));
  EXPECT_EQ(Count(BoosterType::HammerLevel1), 0);
  std::vector<int> levels;
  for (int cat = 1; cat <= kCatCount; ++cat) levels.push_back(Store().GetCatLevel(CatType{cat}));
  // At level 90 cats 1, 4 and 7 come out at level 1 and the others at 0, although the record held
  // a card for type 1 only.
  EXPECT_THAT(levels, ElementsAre(1, 0, 0, 1, 0, 0, 1, 0, 0));
}

TEST_F(PlayerDataTest, AnUnreadableRecordIsKeptAsideAsItWas) {
  // Five ways to be unreadable: text cut off in the middle, a field of the wrong type, an array
  // where an object belongs, and two preferences that are not strings at all.
  const PreferenceValue unreadable[] = {R"({"playerLevel":77,"gemC)",
                                        R"({"playerLevel":77,"cards":3})", "[]", 77, 7.5f};
  for (const PreferenceValue& stored : unreadable) {
    Prefs().Set(kKey, stored);
    Store().Init();
    // No part of a broken record is used: the readable level 77 at its start is dropped too, and
    // the player starts at 1.
    EXPECT_EQ(Store().GetPlayerLevel(false), 1) << stored.index();
    EXPECT_EQ(Prefs().Recovery(), SaveRecovery::PartLost) << stored.index();
    Restart();
    // The backup is compared as a preference value, so the number 77 must come back as a number
    // and not as text. It is read after a restart to prove that it was really stored.
    EXPECT_EQ(Prefs().All().at(BackupKey(kKey)), stored);
  }
}

TEST_F(PlayerDataTest, ALevelThatCannotBePlayedIsBroughtIntoTheCampaign) {
  struct Case {
    int level, replay;
    int expectedLevel;  // 0: a fresh replay level
  };
  // Levels below 1 become 1 and 42 is kept. From 961 on the campaign is over and the stored replay
  // level counts: 300 is used as it is, while 5000 is out of range and gives way to a newly drawn
  // one.
  const Case cases[] = {
      {0, 0, 1}, {-5, 300, 1}, {42, 0, 42}, {961, 5000, 0}, {961, 300, 300}, {5000, 300, 300},
  };
  for (const Case& c : cases) {
    // The doubled braces are how fmt writes a literal brace; the two single pairs take the
    // numbers.
    Load(fmt::format(R"({{"playerLevel":{},"playerRandomLevel":{}}})", c.level, c.replay));
    const int level = Store().GetPlayerLevel(true);
    if (c.expectedLevel != 0) {
      EXPECT_EQ(level, c.expectedLevel) << c.level << " " << c.replay;
    } else {
      // A drawn level is random, so only its range can be checked: 51 to 909, both included.
      EXPECT_TRUE(level >= 51 && level <= 909) << level;
    }
  }
}

TEST_F(PlayerDataTest, TheEditorsScratchRecordLeavesNoTrace) {
  Store().SetPlayerLevel(7, false);
  // Taken before the scratch record comes in, as the state the preferences must return to.
  const PreferenceValues before = Prefs().All();
  Store().DeleteInit();
  EXPECT_EQ(Store().GetGemCount(), 9999);
  EXPECT_EQ(Store().GetPlayerLevel(false), 33);
  Store().SetGemCount(-90, true);
  Store().GiveFreeBoosters(BoosterType::Paw);
  Store().SaveKittyBankEvent(50);
  // Gems, free boosters and the kitty bank were changed on the scratch record, yet nothing may be
  // queued, or the backend would book them to the real player.
  EXPECT_THAT(Unsent(), testing::Each(0));
  Restart();
  EXPECT_EQ(Prefs().All(), before);

  Store().DeleteInit();
  // Init ends the scratch run and brings the real record back. The level read next is therefore 7
  // and not 33, and 7 + 1 is the 8 found in the stored text.
  Store().Init();
  Store().SetPlayerLevel(Store().GetPlayerLevel(false) + 1, true);
  EXPECT_THAT(Prefs().GetString(kKey), HasSubstr(R"("playerLevel":8,)"));
}

TEST_F(PlayerDataTest, AProfileIsAppliedAndANewAccountStartsOver) {
  Store().SetStarCount(9);
  // An inventory entry reads item, level, count, stickers. Item 2 is a cat card, so its level 3
  // and 11 stickers become card level and card count; item 19 is the paw, whose count of 6 goes to
  // the booster.
  Store().SetProfileData({.gem = 70,
                          .inventory = {{2, 3, 0, 11}, {19, 1, 6, 0}},
                          .level = 1,
                          .social_logins = {{"gp", ""}, {"fb", "12"}}});
  EXPECT_EQ(Store().GetCatLevel(CatType::ScottishFold), 3);
  EXPECT_EQ(Store().GetCardCount(CardType::CatScottishFold), 11);
  EXPECT_EQ(Count(BoosterType::Paw), 6);
  EXPECT_EQ(Store().GetStarCount(), 9);
  EXPECT_FALSE(Store().HasGPLinkedToAccount());
  EXPECT_TRUE(Store().HasFBLinkedToAccount());
  Store().UnlinkFB();
  EXPECT_FALSE(Store().HasFBLinkedToAccount());

  // This profile brings a uid the store has not seen, so progress of the account before it is
  // dropped: the 9 stars and the 6 paws, neither of which it mentions, go to 0.
  Store().SetProfileData({.gem = 5, .inventory = {{1, 1, 0, 0}}, .level = 1, .uid = "u1"});
  EXPECT_EQ(Store().GetStarCount(), 0);
  EXPECT_EQ(Count(BoosterType::Paw), 0);
  EXPECT_EQ(Store().GetGemCount(), 5);
  EXPECT_EQ(Store().GetPlayerId(), "u1");
}

TEST_F(PlayerDataTest, ReplayLevelsFollowTheLastOneAndDoNotRepeatSoon) {
  Store().SetPlayerLevel(960, true);
  // Level 960 is still played as itself; replay levels begin with 961.
  EXPECT_EQ(Store().GetPlayerLevel(true), 960);
  Store().SetPlayerLevel(961, true);
  std::vector<int> played;
  for (int i = 0; i < 300; ++i) {
    const int level = Store().GetPlayerLevel(true);
    ASSERT_TRUE(level >= 51 && level <= 909) << level;
    // For these events a replay level is reported with its sign turned, so 300 becomes -300.
    ASSERT_EQ(Store().GetPlayerLevelForBrontelEvents(), -level);
    // Looks back over the last ten levels played. The min keeps the range inside the vector during
    // the first ten rounds, when fewer have been gathered.
    ASSERT_EQ(std::count(played.end() - std::min(i, 10), played.end(), level), 0);
    played.push_back(level);
    // Winning a replay asks for 962, which makes the store draw the next replay level while the
    // campaign level stays at 961, as checked after the loop.
    Store().SetPlayerLevel(962, true);
  }
  EXPECT_EQ(Store().GetPlayerLevel(false), 961);
  EXPECT_EQ(Store().Data().playerLastRandomLevels.size(), 10u);
}

TEST_F(PlayerDataTest, BoosterAndGemChangesWaitForTheBackendAcrossARestart) {
  using enum BoosterType;
  int announced = 0;
  NotificationCenter::Instance().AddObserver(
      Scene(), NotificationType::GemUpdated,
      [&](const Notification& n) { announced = n.Data<int>(); });
  // Sets the count outright, whereas SetGemCount below adds to it: 100 - 60 + 5 = 45.
  Store().SetGemCountForCheats(100);
  Store().SetGemCount(-60, true);
  Store().SetGemCount(5, false);
  Store().BuyBooster(Disco, 5, /*isPurchase=*/true);
  Store().BuyBooster(Disco, 2, /*isPurchase=*/false);
  Store().GiveFreeBoosters(HammerLevel1);
  // The gift is given once per type: the first call brings three hammers, the second none.
  Store().GiveFreeBoosters(HammerLevel1);
  Store().UseBooster(HammerLevel1);
  Store().UseBooster(Triple);
  Store().GiveBooster(Paw);
  // With the free mark set, using the paw does not take it from the count, so the one given above
  // remains.
  Store().GetBoosterDataByType(Paw)->isFree = true;
  Store().UseBooster(Paw);
  // The notification arrives with a tick, not within the calls that change the count.
  Tick();
  EXPECT_EQ(announced, 45);

  Restart();
  // Disco is 5 + 2 = 7 and the hammer 3 - 1 = 2. The triple stays at 0, as using one that is not
  // there must not lead to a negative count, and the paw keeps its 1.
  EXPECT_THAT((std::array{Count(Disco), Count(HammerLevel1), Count(Triple), Count(Paw)}),
              ElementsAre(7, 2, 0, 1));
  // Of the disco boosters only the 2 that were not purchased wait; the purchased 5 do not. The
  // hammer's gift and use are netted to 2, and the triple that could not be used leaves no change.
  EXPECT_THAT(Unsent(), ElementsAre(2, 0, 0, 1, 0, 2, 0));
  // Only the -60 waits. The grant of 5 was made with false and is not queued.
  EXPECT_EQ(PlayfabProfile::Instance().cachedGem, -60);
  EXPECT_TRUE(Store().GetCard(CardType::BoosterPaw).isSeen);
}

TEST_F(PlayerDataTest, EveryChangeOfTheGemCountReachesTheBusOnce) {
  // The same boosters are sent back in the sync cases, so the gem count is the only thing that can
  // differ.
  const std::vector<BoosterItemData> remoteBoosters = Store().Data().boosterItems;
  const struct {
    std::string_view change;
    std::function<void()> make;
    std::optional<int> gems;
  } cases[] = {
      {"a grant", [] { Store().SetGemCount(40, false); }, 140},
      {"the cheats' count", [] { Store().SetGemCountForCheats(7); }, 7},
      {"the backend's inventory", [&] { Store().SyncBoostersWithPlayfab(remoteBoosters, 70); }, 70},
      {"the account server's profile", [] { Store().SetProfileData({.gem = 80, .level = 3}); }, 80},
      {"the backend's count again, unchanged",
       [&] { Store().SyncBoostersWithPlayfab(remoteBoosters, 100); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Store().SetGemCountForCheats(100);
    // Lets the notice about the starting 100 go out before the observer is added, so that it is
    // not counted as part of the change.
    Tick();
    std::vector<int> posted;
    NotificationCenter::Instance().AddObserver(
        Scene(), NotificationType::GemUpdated,
        [&](const Notification& n) { posted.push_back(n.Data<int>()); });
    c.make();
    Tick();
    // The observer refers to this round's vector, so it must go before the round ends.
    NotificationCenter::Instance().RemoveObserver(Scene(), NotificationType::GemUpdated);
    EXPECT_EQ(posted, c.gems ? std::vector{*c.gems} : std::vector<int>{});
    EXPECT_EQ(Store().GetGemCount(), c.gems.value_or(100));
  }
}

TEST_F(PlayerDataTest, AVideoEarnsOneBoosterForOneLevel) {
  Store().EarnedBoosterFromVideo(BoosterType::ExtraMoves);
  // A second video for the same booster must not raise the count to 2.
  Store().EarnedBoosterFromVideo(BoosterType::ExtraMoves);
  EXPECT_EQ(Store().GetPreGameMoreMovesBooster().count, 1);
  EXPECT_EQ(Store().GetSelectedFreeBoosterType(), BoosterType::ExtraMoves);
  Store().UseFreeBoosters();
  EXPECT_EQ(Store().GetSelectedFreeBoosterType(), BoosterType::None);

  Clock().utcOffsetSeconds = 6 * 3600 + 1800;  // 18:30
  Store().SetFreeBoosterVideoAvailablity();
  // The next video is offered in the last second of the local day: 18:30 plus 19799 seconds, or
  // 5:29:59, is 23:59:59.
  EXPECT_EQ(Prefs().GetInt("free_booster_available_at_level_1"), UnixNow() + 19799);
}

TEST_F(PlayerDataTest, CardsAreBroughtInLineWithTheLevel) {
  using enum CardType;
  struct Case {
    int playerLevel;
    CardData before;
    int level, count;
    bool isSeen = false;
  };
  // The short-haired cat with 2 cards keeps them at level 20, is raised to 10 at 30 and to 15 at
  // 60, and at 61 turns into level 1 with none left over. With 6 cards at level 30 it is left
  // alone. The last cat goes down from level 2 to 1, and the paw's card becomes seen at 34, two
  // levels after its unlock.
  const Case cases[] = {
      {20, {2, CatExoticShorthair, 0}, 0, 2}, {30, {2, CatExoticShorthair, 0}, 0, 10},
      {30, {6, CatExoticShorthair, 0}, 0, 6}, {60, {2, CatExoticShorthair, 0}, 0, 15},
      {61, {2, CatExoticShorthair, 0}, 1, 0}, {90, {8, CatNorwegianForest, 2}, 1, 0},
      {33, {4, BoosterPaw, 0}, 0, 4, false},  {34, {4, BoosterPaw, 0}, 0, 4, true},
  };
  for (const Case& c : cases) {
    Store().SetPlayerLevel(c.playerLevel, false);
    // Overwrites the stored card and binds to it, not to a copy, so the repair on the next line
    // shows through this reference.
    CardData& card = Store().GetCard(c.before.type) = c.before;
    Store().RepairCards();
    EXPECT_EQ(std::tuple(card.level, card.count, card.isSeen),
              std::tuple(c.level, c.count, c.isSeen))
        << c.playerLevel;
  }
  Store().SetCardLevel(CardType{26}, 4);
  // For this type, which lies past the 25 cards in the list, a level of 4 reads back as 1.
  EXPECT_EQ(Store().GetCardLevel(CardType{26}), 1);
  EXPECT_EQ(Store().GetCardCount(None), 1);
}

// The lessons and the free gift of three come the level after a booster unlocks, and its card
// shows as new once that level is won.
TEST_F(PlayerDataTest, BoostersUnlockWhereTheLessonsExpectThem) {
  using enum BoosterType;
  // Each booster is tested on both sides of the step. Disco unlocks at 12, so its card is still
  // unseen at 13 and seen at 14.
  const std::pair<BoosterType, int> unlocks[] = {
      {HammerLevel1, 8},  {Disco, 12},        {Triple, 15}, {Double, 19},
      {HammerLevel2, 27}, {HammerLevel3, 29}, {Paw, 32}};
  for (const auto& [type, level] : unlocks) {
    EXPECT_EQ(Store().GetBoosterDataByType(type)->unlockLevel, level) << ToString(type);
    const CardData& card = Store().GetCard(CardOf(type));
    Store().SetPlayerLevel(level + 1, false);
    Store().RepairCards();
    EXPECT_FALSE(card.isSeen) << ToString(type);
    Store().SetPlayerLevel(level + 2, false);
    Store().RepairCards();
    EXPECT_TRUE(card.isSeen) << ToString(type);
  }
}

TEST_F(PlayerDataTest, TheServersGetTheCardsInTheirOwnForms) {
  Store().SetBoosterCount(BoosterType::Paw, 4);
  Store().SetBoosterCount(BoosterType::TwoSingle, 1);
  Store().SetCardCount(CardType::BoosterPaw, 2);
  const std::string cards = Store().GetCardsString();
  // The paw's two numbers travel in one entry: the 4 boosters and the 2 cards set above.
  EXPECT_THAT(cards, HasSubstr(R"({"ct":4,"id":19,"lvl":0,"st":2})"));
  EXPECT_THAT(cards, HasSubstr(R"({"ct":0,"id":23,"lvl":0,"st":0})"));
  EXPECT_THAT(cards, EndsWith(R"({"ct":0,"id":28,"lvl":-61,"st":0}]})"));
  const std::string inventory = Store().StringifyInventory();
  // The inventory comes as a bare comma-separated list, so brackets are put round it to parse it
  // as an array. It has an entry for each of the 25 cards and 10 more.
  EXPECT_EQ(FromJson<std::vector<InventoryData>>("[" + inventory + "]").size(), 25u + 10);
  EXPECT_THAT(inventory, EndsWith(R"({"item_id":23,"level":0,"count":1,"stickers":0})"));
}

TEST_F(PlayerDataTest, AQuestIsFittedToTheLevelAndRemembersTheOneBefore) {
  const OptimizedQuest row = Table<OptimizedQuestData>("quest_target").optimizedQuests.at(0);
  SingleQuest quest{.questID = row.id, .amount = 999};
  Store().SetPlayerLevel(900, false);
  // At level 900 this quest keeps the amount it came with.
  Store().SetHeroQuest(quest, 0);
  EXPECT_EQ(quest.amount, 999);
  Store().SetPlayerLevel(row.ul, false);
  // At the level named by the table row the amount is replaced by the row's own, and the progress
  // starts from the 2 given here.
  Store().SetHeroQuest(quest, 2);
  Store().SetHeroQuestProgress(quest, 3);
  Store().QuestDone(QuestCategory::Hero);
  const QuestSlot& hero = Store().GetQuestData().hero;
  // Finishing moves the quest's id to the last one and clears the current id, while the progress
  // of 2 + 3 = 5 and the fitted amount stay.
  EXPECT_EQ(std::tuple(hero.lastQuestID, hero.progressCount, hero.quest.amount, hero.quest.questID),
            std::tuple(row.id, 5, row.tr, 0));
  EXPECT_EQ(hero.questStatus, QuestStatus::Done);
}

TEST_F(PlayerDataTest, FinishedEventsLoseTheirBadgesAndProgressIsStored) {
  using enum MVEventType;
  Store().currentEvent = {{.eventType = Streak},
                          {.eventType = KittyBank},
                          {.eventType = RescueMission, .progressCaps = {2, 5, 9}, .index = 7}};
  EXPECT_EQ(Store().GetLevelEnterEventCount(), 2);
  Store().SetGameEvent(
      {.eventType = RescueMission, .currentProgress = 9, .progressCaps = {2, 5, 9}});
  // Progress 9 reaches the last cap, so the mission no longer counts. The update carries no index,
  // and the 7 it had before must survive.
  EXPECT_EQ(Store().GetLevelEnterEventCount(), 1);
  EXPECT_EQ(Store().GetGameEventByType(RescueMission).index, 7);

  Store().SaveRescueMissionEvent();
  Store().SaveVictoryFeastEvent(30, 2);
  // The events share one stored record. Saving two of them fills in their own fields, and the
  // others are written with their defaults, so the key order is fixed here as well.
  EXPECT_EQ(Prefs().GetString("mvGameEventLocalData"),
            R"({"acornStreakKey":100,"acornStreak":0,"kittyBankIndexKey":105,)"
            R"("kittyBankCollectedGem":0,"victoryFeastIndexKey":103,"victoryFeastLevel":2,)"
            R"("victoryFeastProgress":30,"rescueMissionIndexKey":107,"rescueMissionProgress":9,)"
            R"("hiddenTreasureIndexKey":108,"hiddenTreasureProgress":0,"hiddenTreasureLevel":0})");
}

}  // namespace
}  // namespace mv
