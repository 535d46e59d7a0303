/*
 * Drives the game's reporting through its two outputs: JSON records appended to the "history_log"
 * preference, and event lines or recorded events meant for the analytics and attribution services.
 * The fixture splits the preference back into records and collects log lines starting with "event
 * :", so a test can compare what was stored with what was announced. Builder state carries over
 * between calls, which makes the order of setters and Create calls part of what is tested. The
 * cheat tests depend on order too, since the attribution switch keeps its last checked answer
 * until it is checked again.
 */
#include "backend/analytics/adjust_event_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "shell/main_menu/cheats_main_menu.h"
#include "support/game_fixture.h"
#include "support/json_keys.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Reporting : public GameTest {
 protected:
  static std::vector<std::string> Records() {
    std::vector<std::string> records;
    std::istringstream log(Prefs().GetString("history_log"));
    for (std::string record; std::getline(log, record, '&');) records.push_back(record);
    return records;
  }

  DataBalanceManager builder;
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  std::vector<std::string> lines;
  // Declared after lines, so it is destroyed first and cannot append to a vector that is already
  // gone.
  LogListener listener{[this](LogLevel, std::string_view line) {
    if (line.starts_with("event :")) lines.emplace_back(line);
  }};
};

TEST_F(Reporting, ALevelIsLoggedOnceAndOnlyIfItStarted) {
  // Nothing has started yet, so this call writes no record.
  builder.CreateGameLog();
  builder.SetGameStartedAt(100);
  builder.SetPowerUpExplodedCount(2 / 3.f);
  builder.SetStarCapacity({14, 20, 30});
  // Writes the first record and clears the start time, which is why the identical call after it
  // adds nothing.
  builder.CreateGameLog();
  builder.CreateGameLog();
  builder.SetGameResult("win");
  builder.SetGameEndedAt(200);
  // An end time is enough for a record even with no start: the second one carries -1 as its start,
  // yet still has the star capacity set before the first.
  builder.CreateGameLog();

  const std::vector<std::string> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_THAT(lines, ElementsAre("event :10")) << "one life was lost";
  EXPECT_THAT(records[0], HasSubstr(R"("result":"quit")"));
  // 2 / 3 is written with two decimals, and an end time that was never set is filled in by the log
  // itself.
  EXPECT_THAT(records[0], HasSubstr(R"(:0.67,"game_started_at":100,"game_ended_at":1767614400,)"));
  EXPECT_THAT(records[1], HasSubstr(R"("game_started_at":-1,"game_ended_at":200,)"));
  EXPECT_THAT(records[1], HasSubstr(R"("star_capacity":[14,20,30])"));
  EXPECT_EQ(KeysOf(records[1]),
            "cmdName result life level is_multiple random_level player_star earned_star hero "
            "hero_level little_stars_total extra_moves_used free_booster_id used_boosters "
            "shuffle_count rat_hp rat_hit_count board_total_hit_count powerup_exploded_count "
            "game_started_at game_ended_at quest_id quest_progress quest_current_amount "
            "star_capacity player_id gauge_capacity gauge_used gauge_particles level_difficulty "
            "try_count total_payment version device platform app_opened_at life_claimed_at "
            "infinite_life_ends_at");
}

TEST_F(Reporting, PurchasesAndChestsAreLoggedUnlessEmpty) {
  platform.appVersion = "1.2";
  // The diagonal is sqrt(250² + 600²) = 650 pixels, at 100 per inch.
  platform.device = {OperatingSystem::Android, 250, 600, 100};  // 6.5 inches
  Prefs().SetInt("app_opened_at", 7);
  PlayerDataManager::Instance().SetPlayerId("a&b");
  builder.CreateBuyBoosterDataLog(80, CardType::BoosterPaw, 12, 0, 3);
  builder.CreateBuyBoosterDataLog(81, CardType::None, 12, 0, 3);
  builder.CreateBuyExtraMovesDataLog(0, 12, 0, 1);
  builder.CreateBuyLifeDataLog(90, 5, 12, 0);
  // Without content a chest writes nothing. The content set next serves one log, so the last of
  // the three calls is silent again.
  builder.CreateChestLog("p");
  builder.SetContentForChestLog({{.amount = 2, .item_id = CardType::Gem100}});
  builder.CreateChestLog("p");
  builder.CreateChestLog("p");

  // Four events stand against three records: the two outputs are not paired one to one.
  EXPECT_THAT(lines, ElementsAre("event :2", "event :4", "event :3", "event :10"));
  EXPECT_THAT(
      Records(),
      ElementsAre(
          R"({"cmdName":"buy_booster","level":12,"cost":80,"total_payment":0.0,"game_version":"1.2",)"
          R"("device":"phone","platform":"android","game_started_at":7,"action_time":1767614400,)"
          R"("booster_id":19,"player_id":"a\u0026b","amount":3})",
          HasSubstr(R"("life_count":5,)"), HasSubstr(R"("content":[{"amount":2,"item_id":13,)")));
}

TEST_F(Reporting, AnUnsentLogDropsItsOldestRecordsWhole) {
  for (int level = 1; level <= 2000; ++level) builder.CreateBuyExtraMovesDataLog(90, level, 0, 1);
  const std::vector<std::string> records = Records();
  ASSERT_LT(records.size(), 2000u);
  // Levels rise by one per record, so if 500 were kept they would be 1501 to 2000, and the first
  // would be 2001 - 500 = 1501. Matching from the opening brace shows that the cut fell between
  // records.
  EXPECT_THAT(records.front(),
              testing::StartsWith(fmt::format(R"({{"cmdName":"buy_extra_moves","level":{},)",
                                              2001 - records.size())));
}

TEST_F(Reporting, CheatsSilenceTheServices) {
  AdjustEventManager& attribution = AdjustEventManager::Instance();
  const auto reported = [&] {
    // Takes up the current cheat flags before sending. Without it the flags changed between calls
    // would not reach the attribution events.
    attribution.CheckAdjustEventsBool();
    Events().clear();
    analytics.GameAnalyticsLevelSuccessEvent();
    // Level 10 has a milestone and level 11 has none, so the pair yields one event.
    for (const int level : {10, 11}) attribution.SendLevelCompleteEvent(level);
    return Events();
  };
  const RecordedEvents::Event progression{EventChannel::Analytics, "Level 1", "complete"};
  const RecordedEvents::Event milestone{EventChannel::Attribution,
                                        platform.settings.levelCompleteToken, ""};
  EXPECT_THAT(reported(), ElementsAre(progression, milestone));
  GeneralHelper::Instance().ActivateCheats();
  EXPECT_THAT(reported(), ElementsAre());
  attribution.canSendAdjustEventsWithCheat = true;
  // The override lifts the silence for attribution alone; the analytics progression stays unsent.
  EXPECT_THAT(reported(), ElementsAre(milestone));
}

TEST_F(Reporting, TheAttributionSwitchIsCheckedAsDeveloperModeComesOnAndAsItsToggleMoves) {
  AdjustEventManager& attribution = AdjustEventManager::Instance();
  const auto milestones = [&] {
    Events().clear();
    attribution.SendLevelCompleteEvent(10);
    return Events().size();
  };
  CheatsMainMenu& menu = CheatsMainMenu::Of(Scene());
  menu.ActiveCheats();
  EXPECT_TRUE(GeneralHelper::Instance().IsCheatsActive());
  EXPECT_EQ(milestones(), 1u) << "checked by the flag as it was before";
  // The second call finds the cheats already active, so its check now closes the switch.
  menu.ActiveCheats();
  EXPECT_EQ(milestones(), 0u);
  // Moving the toggle checks again at once, unlike assigning canSendAdjustEventsWithCheat
  // directly.
  attribution.AllowWhileCheatsOn(true);
  EXPECT_EQ(milestones(), 1u);
  attribution.AllowWhileCheatsOn(false);
  EXPECT_EQ(milestones(), 0u);
  menu.DisableCheats();
  attribution.CheckAdjustEventsBool();  // the next start's Play step
  EXPECT_EQ(milestones(), 1u);
}

TEST_F(Reporting, EventsAreLinesAndTheLevelsContextIsReset) {
  analytics.EventCannonFinished(2);
  analytics.SettingsProfileNameChanged("Ann");
  analytics.EventBoosterUsed(BoosterType::Paw);
  EXPECT_THAT(lines,
              ElementsAre("event :35.5", "event :86 name  Ann", "event :34 BoosterType : Paw"));

  // The total is 30 + 70 = 100, so 40 remaining means 60 damage.
  builder.SetRatHP({30, 70, 0, 0});
  analytics.RemainingRatHp(40);
  EXPECT_EQ(analytics.totalDamageToRats, 60);
  analytics.shopScene = "Casino";
  // Clears the level's damage but keeps shopScene, which outlives a level.
  analytics.ResetEventParamsM3();
  EXPECT_EQ(analytics.totalDamageToRats, 0);
  EXPECT_EQ(analytics.shopScene, "Casino");
}

}  // namespace
}  // namespace mv
