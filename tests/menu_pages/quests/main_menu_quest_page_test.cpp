/*
 * Runs the quest page on a bare canvas, with a plain node in place of the menu's quest button. A
 * test first sets the player's quests or renewal time, then calls Show(), which sets the level,
 * initialises the page and waits for the countdown's first step. The checks read the page's texts,
 * panels and button directly. Show() may be called again within a test to move the same page to
 * another level.
 */
#include "menu_pages/quests/main_menu_quest_page.h"

#include <gmock/gmock.h>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class QuestPage : public GameTest {
 protected:
  // The members below are initialised before this body runs, so the page and the symbol already
  // exist.
  QuestPage() { page.questSymbol = symbol; }

  void Show(int level) {
    Player().SetPlayerLevel(level, false);
    page.Init();
    // The counter's first step comes two seconds into the game.
    RunFor(2.5f);
  }
  std::string Counter() const { return page.textRemainingCounter->GetText(); }

  // Declared first because both the page and the symbol are built inside it.
  Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
  MainMenuQuestPage& page = MainMenuQuestPage::Build(canvas);
  Node& symbol = AddRect(canvas, "DailyQuestButton").GetNode();
};

TEST_F(QuestPage, BelowLevelElevenItAsksToBeatLevelsAndCountsNothing) {
  Show(10);
  EXPECT_EQ(page.textRemainingTime->GetText(), Localized("Main_Menu_Quest_Page_Beat_Levels_Text"));
  EXPECT_EQ(Counter(), "");
  RunFor(2);
  EXPECT_EQ(Counter(), "");
  // Eleven is the first level with a countdown; the same page switches over when initialised
  // again.
  Show(11);
  EXPECT_EQ(page.textRemainingTime->GetText(), Localized("Main_Menu_Quest_Page_Quest_Reset"));
  EXPECT_THAT(Counter(), testing::MatchesRegex(".*[0-9][0-9].*:.*[0-9][0-9].*:.*[0-9][0-9]"));
}

TEST_F(QuestPage, EachPanelShowsItsQuestsStateAndAFullBarReadsTheAmountTwice) {
  PlayerQuestData& quests = Player().GetQuestData();
  quests.solo = {.progressCount = 12,
                 .questStatus = QuestStatus::Active,
                 .quest = {.questType = QuestType::DefeatRats,
                           .amount = 12,
                           .chestType = ChestType::Chest3,
                           .desc = "Quest_Defeat_Gray_Rats"}};
  // The third slot, clan, is left as it was, so the three panels cover three different states.
  quests.hero = {.questStatus = QuestStatus::Done};
  Show(25);
  const QuestPanel& solo = page.panels[0];
  EXPECT_EQ(RectOf(*solo.fill).Size().x, 568) << "the whole bar";
  EXPECT_EQ(solo.bar->GetText(), "12/12");
  EXPECT_EQ(solo.description->GetText(), "Defeat 12 grey rats");
  EXPECT_EQ(solo.chest->picture, FindPicture("star_bar/chest_3"));
  // Every panel has one child for each state, and exactly one of them should be active.
  const auto shown = [](const QuestPanel& panel) {
    std::vector<bool> children;
    for (const Ref<Node>& child : panel.children) children.push_back(child->IsActiveSelf());
    return children;
  };
  EXPECT_THAT(shown(page.panels[0]), testing::ElementsAre(true, false, false));
  EXPECT_THAT(shown(page.panels[1]), testing::ElementsAre(false, true, false));
  EXPECT_THAT(shown(page.panels[2]), testing::ElementsAre(false, false, true));
  EXPECT_FALSE(page.panels[1].panelImage->IsEnabled()) << "a done quest stands without its panel";
  EXPECT_EQ(page.panels[1].doneText->GetText(), Localized("Level_Summary_Quest_Completed") + "!");
}

TEST_F(QuestPage, TheCountdownStopsAtZeroOnceTheRenewalIsDue) {
  // The 900 ms are dropped, not rounded up: 5.9 seconds read 05.
  EXPECT_THAT(MainMenuQuestPage::CounterText(3h + 4min + 5s + 900ms),
              testing::MatchesRegex(".*03.*:.*04.*:.*05"));
  EXPECT_EQ(MainMenuQuestPage::CounterText(-5min), MainMenuQuestPage::CounterText(0s));
  // Two days before today's midnight, so the renewal is overdue at whatever hour the test runs.
  Player().SetLastQuestTime(StartOfDay(LocalNow()) - 48h);
  Show(15);
  EXPECT_EQ(Counter(), MainMenuQuestPage::CounterText(0s));
  EXPECT_THAT(Counter(), testing::Not(testing::HasSubstr("-")));
}

TEST_F(QuestPage, EveryQuestDoneForGoodHidesTheButtonAndStopsTheCountdown) {
  PlayerQuestData& quests = Player().GetQuestData();
  for (QuestSlot* slot : {&quests.solo, &quests.hero, &quests.clan}) {
    slot->questStatus = QuestStatus::Done;
  }
  // The quests are done at both levels; only the step from 31 to 32 hides the button.
  Show(31);
  EXPECT_TRUE(symbol.IsActiveSelf()) << "at level 31 a quest may still come";
  Show(32);
  EXPECT_FALSE(symbol.IsActiveSelf());
  // Compared after three seconds, long enough for a running countdown to change its text.
  const std::string stopped = Counter();
  RunFor(3);
  EXPECT_EQ(Counter(), stopped);
  // The menu shows its quest button for the whole visit all the same, and then the time runs.
  symbol.SetActive(true);
  RunFor(2);
  EXPECT_NE(Counter(), stopped);
}

}  // namespace
}  // namespace mv
