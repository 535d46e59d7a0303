// The menu's lessons at the level-enter popup as the player meets them, on the tallest and the
// widest screens the game takes up, in a Latin and a Japanese text: the bubble and the arrow leave
// what the popup says and offers in sight; a booster's lesson comes once a visit, at every visit on
// its level.

#include <fmt/format.h>

#include <sstream>

#include "engine/core/math.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "playtest/inspect.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "support/engine_fixture.h"

namespace mv {
namespace {

void Tap(playtest::Session& session, std::string_view name) {
  session.Tap(playtest::ScreenRectOf(playtest::VisibleNode(name)).Center());
}

/// A player of `level`, signed in once, on that screen and in that language, enters the menu.
void EnterTheMenu(playtest::Session& session, int level, int width, int height,
                  std::string_view language) {
  std::istringstream setUp(
      fmt::format("seed 7\nclock 2026-03-02T10:00:00Z\nscreen {} {}\npref cur_language {}\n"
                  "player playerLevel {}\npref playfab_user_id \"0123456789ABCDEF\"\n",
                  width, height, language, level));
  playtest::RunScript(session, setUp, "set-up");
  session.Wait(5);
  Tap(session, "PlayButton");
  session.Wait(4);
}

/// As a level left for the menu does.
void EnterTheMenuAgain(playtest::Session& session) {
  session.Running().world.LoadScene(scenes::kMainMenu);
  session.Wait(5);
}

void OpenTheLevel(playtest::Session& session) {
  Tap(session, "Tabs/Play");
  session.Wait(3);
}

Rect On(std::string_view name) { return playtest::ScreenRectOf(playtest::VisibleNode(name)); }

bool Meet(Rect a, Rect b) { return !a.Intersection(b).IsEmpty(); }

bool LessonShows() { return playtest::FindVisibleNode("MainMenuTutorial/Bg") != nullptr; }

TEST(LevelEnterLessons, LeaveTheTitleThePanelsTheHerosWordsAndPlayInSight) {
  const struct {
    const char* name;
    int level;
  } lessons[] = {{"Play", 2}, {"the disco ball", 12}};
  const struct { int width, height; } screens[] = {{540, 1260}, {720, 960}};
  // What the bubble leaves whole, and the words that the arrow leaves too.
  constexpr std::array kPanels{"BoosterPanel", "BoosterPanel/Ribbon", "HeroSelectionPanel"};
  constexpr std::array kWords{"BoosterPanel/Ribbon", "BoostersSign", "CatName", "CatDesc",
                              "HeroSelectionPanel/Play"};
  for (const auto& lesson : lessons) {
    for (const auto& screen : screens) {
      for (const char* language : {"en", "jp"}) {
        const std::string where = fmt::format("the lesson of {} at {}x{} in {}", lesson.name,
                                              screen.width, screen.height, language);
        playtest::Session session{TestContent()};
        EnterTheMenu(session, lesson.level, screen.width, screen.height, language);
        if (lesson.level == 2) {
          // The Play lesson follows a won level, which the menu is entered from.
          PlayerDataManager::Instance().hasWonLastGame = true;
          EnterTheMenuAgain(session);
        }
        OpenTheLevel(session);
        ASSERT_TRUE(LessonShows()) << where;
        // Over a whole bob of the arrow.
        for (int moment = 0; moment < 10; ++moment) {
          const Rect brief = On("MainMenuTutorial/Guide/Brief");
          const Rect arrow = On("MainMenuTutorial/Guide/Arrow/Image");
          for (const char* panel : kPanels) {
            EXPECT_FALSE(Meet(brief, On(panel))) << where << ": the bubble covers " << panel;
          }
          for (const char* words : kWords) {
            EXPECT_FALSE(Meet(arrow, On(words))) << where << ": the arrow covers " << words;
          }
          EXPECT_FALSE(Meet(brief, arrow)) << where;
          session.Wait(0.1f);
        }
        EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()) << where;
      }
    }
  }
}

TEST(LevelEnterLessons, ABoosterIsExplainedOnceAVisitAtEveryVisitOnItsLevel) {
  const struct {
    const char* name;
    bool takesIt;
    bool restarts;
  } cases[] = {
      {"closed without it, next visit", false, false},
      {"taken, next visit", true, false},
      {"taken, after a restart", true, true},
  };
  for (const auto& c : cases) {
    playtest::Session session{TestContent()};
    EnterTheMenu(session, 12, 540, 960, "en");
    OpenTheLevel(session);
    ASSERT_TRUE(LessonShows()) << c.name;
    if (c.takesIt) {
      Tap(session, "DiscoBooster");
      session.Wait(1);
      EXPECT_FALSE(LessonShows()) << c.name;
    }
    session.PressKey("Escape");
    session.Wait(1);
    // Not twice in one visit.
    OpenTheLevel(session);
    EXPECT_FALSE(LessonShows()) << c.name << ": again in the same visit";
    session.PressKey("Escape");
    session.Wait(1);
    if (c.restarts) {
      session.Quit();
      session.Wait(5);
      Tap(session, "PlayButton");
      session.Wait(4);
    } else {
      EnterTheMenuAgain(session);
    }
    OpenTheLevel(session);
    EXPECT_TRUE(LessonShows()) << c.name << ": nothing is stored";
    EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()) << c.name;
  }
}

}  // namespace
}  // namespace mv
