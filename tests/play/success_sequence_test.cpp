/*
 * Wins levels and checks what follows, from the winning move to the next level: the moves left
 * becoming fireworks, the stars filling, the skip, the summary and the crediting of stars, lives,
 * quests and events. Win() starts a level, notes the player's state in `start` and defeats the
 * rats; later checks compare the player with that state, so it has to run before `start`, Story()
 * or Summary() is used. Two tests go through the saves made during a win, recorded in memory or
 * left on disk by a killed process, and expect a win to be stored whole or not at all.
 */
#include "play/success_sequence.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "backend/transaction_log/data_balance_manager.h"
#include "battle/health_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/records/campaign_tables.h"
#include "foundation/stored_record.h"
#include "hud/boosters/hud_bottom_bar.h"
#include "hud/hud_controller.h"
#include "hud/top_bar/hud_moves_panel.h"
#include "hud/top_bar/hud_top_bar.h"
#include "level_flow/level_success_story.h"
#include "level_flow/level_summary.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "level_flow/summary/kitty_bank_level_summary.h"
#include "platform/save_file.h"
#include "play/animation_locks.h"
#include "play/level_scene.h"
#include "play/level_start.h"
#include "playtest/inspect.h"
#include "support/level_fixture.h"
#include "support/no_timed_events.h"
#include "support/recorded_saves.h"
#include "support/temp_folder.h"

namespace mv::BasicMatch3 {
namespace {

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

class SuccessSequenceTest : public LevelTest {
 protected:
  /// Tile 2 holds a firework, and `moves` are left after it has gone off.
  static LevelData Board(int moves = 6, LevelType type = LevelType::Normal) {
    LevelData level = BoardPicture({"..1.."});
    // The double tap in Win() costs a move, so one more is given: Board(6) starts with 7 moves and
    // leaves 6.
    level.movesCount = moves + 1;
    level.levelType = type;
    return level;
  }
  /// Plays the level as the player's `level`, and wins it with one move.
  /// `setUp` runs once the level has started.
  void Win(LevelData board, int level = 1, const std::function<void()>& setUp = {}) {
    session.Running();
    // Set before Play(), so that the rules that depend on the level's number, such as the topping
    // up of stars in the first ten levels, apply to this board.
    Player().SetPlayerLevel(level, false);
    Play(std::move(board));
    if (setUp) setUp();
    // Read after `setUp` and before the winning tap, so that changes made by `setUp` belong to the
    // baseline. The life spent on starting the level is already gone here, which is why a win is
    // expected to give `lives` + 1.
    start = {Player().GetPlayerLevel(false), Player().GetStarCount(),
             LivesManager::Instance().GetLifeCount()};
    DoubleTap(2);
    // Damage is dealt straight to the zones, which are numbered from 1, so the win does not depend
    // on what the firework happens to hit.
    for (int zone = 1; zone <= kRatCount; ++zone)
      Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
  }
  // Story() and Summary() look up the current level at each call. A reference kept from them
  // belongs to that level and must not be used after another one has been played.
  LevelSuccessStory& Story() const { return *Level().success.story; }
  LevelSummary& Summary() const { return *Level().success.summary; }
  void AwaitSummaryTap() {
    WaitUntil([this] { return Summary().AwaitsTap(); }, 40);
  }
  void TapAnywhere() { session.Tap(TheScreen().Size() / 2.f); }
  /// What of the HUD's two bars is drawn on the screen, in pixels of the screen, by path.
  std::vector<std::pair<std::string, Rect>> ShownHudParts() const {
    const Rect screen{{0, 0}, TheScreen().Size()};
    std::vector<std::pair<std::string, Rect>> parts;
    // Walks both bars from the top down. An inactive node ends the walk of its branch, since
    // nothing below it can be active in the hierarchy. The lambda is held in a std::function so
    // that it can call itself.
    std::function<void(const Node&)> visit = [&](const Node& node) {
      if (!node.IsActiveInHierarchy()) return;
      // Clipping to the screen drops a part that is still active but has slid out of view.
      const Rect rect = playtest::ScreenRectOf(node).Intersection(screen);
      if (!rect.IsEmpty()) parts.emplace_back(node.Path(), rect);
      for (const auto& child : node.Children()) visit(*child);
    };
    visit(Level().hudController->topBar->GetNode());
    visit(Level().hudController->bottomBar->GetNode());
    return parts;
  }

  struct Start {
    int level, stars, lives;
  } start{};
};

TEST(SkippedStars, FollowWhatTheStoryHoldsAndWhatTheBoardIsWorth) {
  struct Case {
    int filled, onBoard;
    bool topsUp;
    int stars;
    float lastFill;
  };
  // Capacities 10 and 20.
  const Case cases[] = {
      {3, 0, false, 3, 1},     {2, 20, false, 3, 1}, {2, 10, false, 2, 0.5f}, {1, 30, false, 3, 1},
      {1, 20, false, 2, 0.5f}, {1, 4, false, 1, 0},  {1, 0, true, 3, 1},
  };
  for (const Case& c : cases) {
    // For {1, 20}, ten of the 20 on the board fill the second star (capacity 10) and the other ten
    // fill half of the third (capacity 20): count 2, fill[2] 0.5. With `topsUp` all three come out
    // full even from an empty board.
    const StarResult result = SkippedStars(c.filled, c.onBoard, 10, 20, c.topsUp);
    EXPECT_EQ(result.count, c.stars) << c.filled << " " << c.onBoard;
    EXPECT_FLOAT_EQ(result.fill[2], c.lastFill) << c.filled << " " << c.onBoard;
  }
  // `fill` counts from zero, so this is the second star: 4 of its 10.
  EXPECT_FLOAT_EQ(SkippedStars(1, 4, 10, 20, false).fill[1], 0.4f);
}

TEST(SummaryLooks, ComeFromTheLevelTypeUnlessTheLevelIsAReplay) {
  EXPECT_EQ(LookOf(LevelType::Normal, false), SummaryLook::Normal);
  EXPECT_EQ(LookOf(LevelType::Hard, false), SummaryLook::Hard);
  EXPECT_EQ(LookOf(LevelType::SuperHard, false), SummaryLook::SuperHard);
  // The replay flag outweighs the level type, even the hardest one.
  EXPECT_EQ(LookOf(LevelType::SuperHard, true), SummaryLook::Random);
}

TEST_F(SuccessSequenceTest, TheMovesLeftFireAndTheWinIsCreditedOnceOnTheWayToTheNextLevel) {
  Win(Board(6), 3);
  // Waiting for a little star first shows that the fireworks of the moves left really paid out
  // before the summary came up.
  WaitUntil([this] { return Level().success.collectedLittleStarCount > 0; }, 20);
  AwaitSummaryTap();
  EXPECT_EQ(Player().GetPlayerLevel(false), start.level + 1);
  EXPECT_EQ(LivesManager::Instance().GetLifeCount(), start.lives + 1);
  // The first ten levels end with three stars, however few the fireworks.
  EXPECT_EQ(Summary().StarCount(), 3);
  EXPECT_EQ(Player().GetStarCount(), start.stars + 3);
  EXPECT_TRUE(std::ranges::count(sounds, "big_star_filled") >= 3);

  // The reference does not keep the level alive: it tests false once the controller is gone, which
  // is how the wait below knows that the old level has been put away.
  const Ref<GameSceneController> old = Level();
  TapAnywhere();
  // The level is put away behind the curtain, and the menu follows a fifth of a second later.
  session.Wait(1.15f);
  EXPECT_TRUE(old);
  WaitUntil([&] { return !old && CurrentLevel() && CurrentLevel()->IsLevelLoaded(); }, 10);
  // Leaving the summary must not add the three stars a second time.
  EXPECT_EQ(Player().GetStarCount(), start.stars + 3);
  EXPECT_EQ(Level().GetGameManager().currentLevel, start.level + 1);
}

TEST_F(SuccessSequenceTest, TheSkipIsOfferedHalfASecondAfterTheSparksHaveFilledTheFirstStar) {
  Win(Board(3), 12);
  // The moment the story's node becomes active is time zero for the sum below.
  WaitUntil([this] { return Story().GetNode().IsActiveSelf(); }, 20);
  // 1.54 s before the sparks fly, 1.2 s to the first landing, 0.1 s for each of the five others,
  // 0.1 s of fill, 0.35 s of pop and 1.2 s for the backdrop to go: then half a second more.
  const float skipAfter = 1.54f + 1.2f + 0.1f * (LevelSuccessStory::kSparkCount - 1) + 1.65f + 0.5f;
  const auto isSkipShown = [this] {
    return Level().canvas->Find("TapToSkip")->IsActiveInHierarchy();
  };
  // With six sparks the sum is 1.54 + 1.2 + 0.5 + 1.65 + 0.5 = 5.39 s. The two checks stand 0.15 s
  // on either side of it, at 5.24 s and 5.54 s.
  session.Wait(skipAfter - 0.15f);
  EXPECT_FALSE(isSkipShown());
  session.Wait(0.3f);
  EXPECT_TRUE(isSkipShown());
}

TEST_F(SuccessSequenceTest, TheTopBarStaysThroughTheCountDownOfTheMovesAndLeavesAfterIt) {
  // The moves left turn into fireworks while this is held.
  const auto isTransforming = [this] {
    // The phase is recognised by the reason text of its animation lock, so this string has to
    // match the one the lock is taken with, or the wait below would not end in success.
    return std::ranges::any_of(Level().locks.Entries(), [](const AnimationLocks::Entry& entry) {
      return entry.reason == "remaining moves to powerup";
    });
  };
  const struct {
    int moves;
    std::vector<std::string> countDown;
  } cases[] = {{0, {"0"}}, {3, {"3", "2", "1", "0"}}};
  for (const auto& c : cases) {
    Win(Board(c.moves), 12);
    // Each pass plays a new level, so the bar and its resting place are taken afresh, before the
    // show can move it.
    const HudTopBar& bar = *Level().hudController->topBar;
    // Where it stands in play.
    const Vec2 rest = bar.GetNode().Position();
    const auto isAtRest = [&] { return glm::distance(bar.GetNode().Position(), rest) < 1e-4f; };
    WaitUntil(isTransforming, 20);
    std::vector<std::string> shown;
    for (int tick = 0; isTransforming(); ++tick) {
      // The limit makes a lock that is not released fail the test instead of hanging it.
      ASSERT_LT(tick, 600) << c.moves << " moves left";
      ASSERT_TRUE(isAtRest()) << "tick " << tick << ", " << c.moves << " moves left";
      const std::string number = bar.movesPanel->movesText->GetText();
      // The text is sampled at each tick, but noted only when it changes, so the list holds the
      // steps of the count however long a number stays up.
      if (shown.empty() || shown.back() != number) shown.push_back(number);
      session.Tick();
    }
    EXPECT_EQ(shown, c.countDown) << c.moves << " moves left";
    // It starts 0.3 s after the moves have become fireworks, and takes 0.3 s.
    session.Wait(0.27f);
    EXPECT_TRUE(isAtRest()) << c.moves << " moves left";
    // The first check comes 0.27 s in, just before the bar starts to leave. This wait brings the
    // total to 0.63 s, just past the 0.6 s at which it should be gone.
    session.Wait(0.36f);
    const auto parts = ShownHudParts();
    // The message is built only when the expectation fails, which means that `parts` is not empty
    // and front() is valid.
    EXPECT_TRUE(parts.empty()) << parts.front().first << " stayed, " << c.moves << " moves left";
  }
}

TEST_F(SuccessSequenceTest, NothingOfTheHudStandsOverTheStarsAndOnceGoneItStaysAway) {
  const struct {
    const char* screen;
    int width, height;
    float topInset, bottomInset;
    int moves;
  } cases[] = {
      {"short", 1080, 1920, 0, 0, 0},
      {"short", 1080, 1920, 0, 0, 3},
      {"tall with a notch", 1080, 2400, 130, 60, 0},
      {"tall with a notch", 1080, 2400, 130, 60, 3},
      {"short with a notch", 1080, 1920, 100, 40, 3},
  };
  for (const auto& c : cases) {
    const std::string name = fmt::format("{}, {} moves left", c.screen, c.moves);
    // Size and insets are set before Win(), so that the level is started on the screen it is
    // tested with.
    session.SetWindowSize(c.width, c.height);
    session.SetSafeAreaInsets(c.topInset, c.bottomInset);
    Win(Board(c.moves), 12);
    WaitUntil([this] { return Story().GetNode().IsActiveSelf(); }, 20);
    const Node& stage = Story().GetNode();
    bool hasGone = false;
    // Every tick from the moment the story starts until the summary takes over.
    for (int tick = 0; !Level().success.hasEnded; ++tick) {
      ASSERT_LT(tick, 1800) << "the show never ended, " << name;
      const auto parts = ShownHudParts();
      ASSERT_TRUE(parts.empty() || !hasGone) << parts.front().first << " came back, " << name;
      // Once true this stays true, because the assertion above stops the test as soon as a part
      // shows up again.
      hasGone = parts.empty();
      for (int star = 0; star < LevelSuccessStory::kStarCount; ++star) {
        const Node& body = *stage.Find(fmt::format("Star{}", star));
        // A star that is not active yet covers nothing, so the HUD may still be where that star
        // will appear.
        if (!body.IsActiveInHierarchy()) continue;
        const Rect shape = playtest::ScreenRectOf(body);
        for (const auto& [path, rect] : parts) {
          ASSERT_TRUE(rect.Intersection(shape).IsEmpty())
              << path << " over star " << star << " at tick " << tick << ", " << name;
        }
      }
      session.Tick();
    }
    // Without this check, a bar that stayed on the screen but clear of the stars would pass.
    EXPECT_TRUE(hasGone) << "the HUD stayed, " << name;
  }
}

TEST_F(SuccessSequenceTest, ATapWhileTheStarsSettleDoesNotCreditThemAgain) {
  Win(Board(0), 2);
  WaitUntil([this] { return Level().success.hasEnded; }, 30);
  // These taps fall after the show has ended, spread over 1.2 s, less than the 2 s that the top-up
  // test below expects before the summary of a level 2 win with no moves left. They must count
  // neither as a skip nor as a second win.
  for (int i = 0; i < 4; ++i) {
    TapAnywhere();
    session.Wait(0.3f);
  }
  EXPECT_FALSE(Level().success.levelSuccessSkipped);
  AwaitSummaryTap();
  EXPECT_EQ(Summary().StarCount(), 3);
  EXPECT_EQ(Player().GetStarCount(), start.stars + 3);
  EXPECT_EQ(Player().GetPlayerLevel(false), start.level + 1);
}

TEST_F(SuccessSequenceTest, ASkipAtAnyMomentEndsTheShowAtOnceAndCreditsItsStarsOnce) {
  int skipped = 0;
  // Seconds between the offer of the skip and the tap, so that the skip cuts into the show at
  // different stages of the filling.
  for (const float later : {0.f, 0.4f, 0.9f, 1.5f, 2.5f}) {
    LevelData board = BoardPicture({"......", "......", "......", "..1..."});
    board.movesCount = 13;
    Win(std::move(board), 30);
    WaitUntil([this] { return Level().canvas->Find("TapToSkip")->IsActiveInHierarchy(); }, 20);
    session.Wait(later);
    // If the show has already ended by itself there is nothing left to skip. Since the delays
    // grow, the later ones would come too late as well.
    if (Level().success.hasEnded) break;
    TapAnywhere();
    session.Wait(0.2f);
    EXPECT_TRUE(Level().success.levelSuccessSkipped) << later;
    EXPECT_TRUE(Level().success.summary->GetNode().IsActiveSelf()) << later;
    // How many stars a skip yields depends on its moment, so the number is read from the summary
    // and the player's gain is held against it.
    const int stars = Summary().StarCount();
    EXPECT_GE(stars, 1) << later;
    EXPECT_EQ(Player().GetStarCount(), start.stars + stars) << later;
    // A second tap, while the summary may still be coming in, must not credit the win again.
    TapAnywhere();
    AwaitSummaryTap();
    EXPECT_EQ(Player().GetStarCount(), start.stars + stars) << later;
    EXPECT_EQ(Player().GetPlayerLevel(false), start.level + 1) << later;
    ++skipped;
  }
  // Guards against the early break: at least four of the five delays must really have led to a
  // skip.
  EXPECT_GE(skipped, 4);
}

TEST_F(SuccessSequenceTest, EachMoveLeftBecomesAFireworkWhileThereAreTilesForIt) {
  // Counts over the tiles in play, as the model has them and not as they are drawn.
  const auto count = [this](const std::function<bool(DropType)>& isCounted) {
    return std::ranges::count_if(Model().currentValidIndexList, [&](int tile) {
      return isCounted(Model().tiles[tile].dropData.dropType);
    });
  };
  const auto isFirework = [](DropType type) { return IsPowerUp(type); };
  // More moves than the 64 tiles of the board, on the second run.
  for (const int moves : {3, 70}) {
    Win(Board(moves), 12);
    // By the first tick on which a power-up is found, the model must already hold all of them: 3
    // for three moves. The board's own firework was used up by the winning tap and does not add to
    // the number.
    WaitUntil([&] { return count(isFirework) > 0; }, 20);
    if (moves < kWindowTileCount) {
      EXPECT_EQ(count(isFirework), moves);
    } else {
      // With 70 moves for at most 64 tiles the exact number is not the point. No coloured drop may
      // be left over that could still have been changed.
      EXPECT_EQ(count([](DropType type) { return IsColor(type); }), 0);
    }
    EXPECT_EQ(count([](DropType type) { return type == DropType::DiscoBall; }), 0) << moves;
    // Runs the show to its end, so that a surplus of moves is also shown not to block the summary.
    AwaitSummaryTap();
  }
}

TEST_F(SuccessSequenceTest, LittleStarsFillTheSecondStarThenTheThirdAndNeverOverfillIt) {
  LevelData board = Board(8);
  board.star2Capacity = 2;
  board.star3Capacity = 3;
  Win(std::move(board), 12);
  AwaitSummaryTap();
  // Eight little stars or more come in, while the two capacities take 2 + 3 = 5. The surplus must
  // not show up in the counts, whose indexes 1 and 2 are the second and the third star.
  EXPECT_GE(Level().success.collectedLittleStarCount, 8);
  EXPECT_EQ(Story().GetCollectedCountByIndex(1), 2);
  EXPECT_EQ(Story().GetCollectedCountByIndex(2), 3);
  EXPECT_EQ(Summary().StarCount(), 3);
}

TEST_F(SuccessSequenceTest, RecentResultsTuneTheStarsOfTheLevelJustWonNotOfTheNext) {
  session.Running();
  // A level past the first ten whose row and its successor's tell apart, and whose average
  // capacity the fireworks left at a skip can reach.
  const auto& rows = Table<StarOptimizationContainer>("StarOptimization").starOptimizationDatas;
  // Neighbouring rows must differ in the values compared below; with equal ones the test could not
  // tell whose row had been used.
  const auto differs = [](const StarOptimizationData& own, const StarOptimizationData& next) {
    return own.l >= 11 && next.l == own.l + 1 && own.av != next.av && own.mx != next.mx &&
           own.av <= 12;
  };
  // adjacent_find hands `differs` each row with its successor and returns the first row of the
  // pair that fits.
  const auto found = std::ranges::adjacent_find(rows, differs);
  ASSERT_NE(found, rows.end());
  const StarOptimizationData own = *found;
  const int level = own.l;

  struct Case {
    const char* lastStars;
    int capacity;
  };
  const Case cases[] = {{"22222", own.av}, {"33333", own.mx}};
  for (const Case& c : cases) {
    LevelData board = Board(2);
    // The capacities 40 and 50 are the untuned ones. They are expected to be replaced, so they
    // have to differ from what the table gives.
    board.star2Capacity = 40;
    board.star3Capacity = 50;
    // The results are written once the level has started, before the winning move.
    Win(std::move(board), level, [&] { Prefs().SetString("LastStars", c.lastStars); });
    // At this point the player's level has already moved on. A lookup by the current level would
    // now find the successor's row, which is the mix-up this test is there to catch.
    WaitUntil([this] { return Story().isCredited; }, 10);
    EXPECT_EQ(Player().GetPlayerLevel(false), level + 1);
    EXPECT_EQ(Story().GetCapacityByIndex(1), c.capacity) << c.lastStars;
    EXPECT_EQ(Story().GetCapacityByIndex(2), c.capacity) << c.lastStars;
  }

  // A skip weighs what is left on the board against the same tuned stars.
  LevelData board = BoardPicture({"......", "......", "......", "..1..."});
  board.movesCount = 14;
  board.star2Capacity = 40;
  board.star3Capacity = 50;
  Win(std::move(board), level, [&] { Prefs().SetString("LastStars", "22222"); });
  WaitUntil([this] { return Level().canvas->Find("TapToSkip")->IsActiveInHierarchy(); }, 20);
  // Read before the tap, as the skip works on from the stars that are filled at that moment.
  const int filled = Story().GetFilledStarCount();
  TapAnywhere();
  session.Wait(0.2f);
  ASSERT_TRUE(Level().success.levelSuccessSkipped);
  // Each power-up still on the board is worth two little stars.
  const int left = 2 * std::ranges::count_if(Model().currentValidIndexList, [this](int tile) {
                     return IsPowerUp(Model().tiles[tile].dropData.dropType);
                   });
  const int tuned = SkippedStars(filled, left, own.av, own.av, false).count;
  // Makes sure that the final check can fail. With one star filled and 24 left, capacities of 12
  // and 12 give three stars, while 40 and 50 give one; if both gave the same number, the summary
  // could not show which capacities were used.
  ASSERT_NE(tuned, SkippedStars(filled, left, 40, 50, false).count) << left;
  EXPECT_EQ(Summary().StarCount(), tuned) << left;
}

TEST_F(SuccessSequenceTest, TheFirstTenLevelsTopUpTheirStarsBeforeTheSummaryFollows) {
  struct Case {
    int level, moves, star3Capacity;
    float summaryAfter;
    int stars;
  };
  // Both stars to top up, only the third, and none on a later level, where the one firework left
  // earns the second star as it lands.
  const Case cases[] = {
      {2, 0, 20, 2.0f, 3}, {2, 1, 100, 1.3f, 3}, {12, 0, 20, 0, 1}, {12, 1, 100, 0, 2}};
  for (const Case& c : cases) {
    LevelData board = BoardPicture(
        {"........", "........", "........", "........", "........", "........", "..1....."});
    board.movesCount = c.moves + 1;
    board.star2Capacity = 1;
    board.star3Capacity = c.star3Capacity;
    Win(std::move(board), c.level);
    // The end of the show is time zero for `summaryAfter`.
    WaitUntil([this] { return Level().success.hasEnded; }, 30);
    const Node& summary = Summary().GetNode();
    // For 2.0 s the summary must be absent at 1.9 s and present at 2.05 s. For 0 there is no
    // earlier moment to check, and it must be there within 0.15 s.
    if (c.summaryAfter > 0) {
      session.Wait(c.summaryAfter - 0.1f);
      EXPECT_FALSE(summary.IsActiveSelf()) << c.level << " " << c.moves;
    }
    session.Wait(0.15f);
    EXPECT_TRUE(summary.IsActiveSelf()) << c.level << " " << c.moves;
    EXPECT_EQ(Summary().StarCount(), c.stars) << c.level << " " << c.moves;
  }
}

TEST_F(SuccessSequenceTest, AReplayLevelPastTheCampaignEarnsNoStarsButMovesOn) {
  Win(Board(4), 961);
  // The rest makes sense only if level 961 has put the player into the replay levels.
  ASSERT_TRUE(Player().isRandomLevelActive);
  const int replay = Player().GetPlayerRandomLevel();
  AwaitSummaryTap();
  EXPECT_EQ(Summary().StarCount(), 0);
  EXPECT_EQ(Summary().Look(), SummaryLook::Random);
  EXPECT_EQ(Player().GetStarCount(), start.stars);
  EXPECT_EQ(Player().GetPlayerLevel(false), 961);
  // A win here leaves the player's level number alone and changes the replay level, which is how
  // the player moves on.
  EXPECT_NE(Player().GetPlayerRandomLevel(), replay);
}

TEST_F(SuccessSequenceTest, TheSummaryWearsTheLevelsLookWithEachHero) {
  session.Running();
  constexpr LevelType kTypes[] = {LevelType::Normal, LevelType::Hard, LevelType::SuperHard};
  for (int cat = 1; cat <= 9; ++cat) {
    Player().SetSelectedCatEditor(CatType{cat}, 1);
    // Spreads the three types over the nine heroes: hero 1 gets Hard, 2 SuperHard, 3 Normal, and
    // so on, three heroes for each type.
    const LevelType type = kTypes[cat % 3];
    Win(Board(0, type), 12);
    AwaitSummaryTap();
    EXPECT_EQ(Summary().Look(), LookOf(type, false)) << cat;
    const Skeleton* hero = Summary().GetNode().GetInChildren<Skeleton>();
    ASSERT_NE(hero, nullptr);
    // The summary may wait for its tap while the hero is still entering, so entry clips are
    // accepted beside idle ones, in either of the two naming styles.
    EXPECT_THAT(hero->CurrentClip(), testing::AnyOf("summary_idle", "level summary idle",
                                                    "summary_entry", "level summary entry"))
        << cat;
  }
}

TEST_F(SuccessSequenceTest, AWinCommitsTheQuestsAndEventsWhichOutliveARestart) {
  session.Running();
  // Works on whichever level is current when it is called: by hand for the level that is left, and
  // as `setUp` for the one that is won.
  const auto runEvents = [this] {
    Player().currentEvent = {
        {.eventType = MVEventType::Streak, .currentProgress = 2, .progressCaps = {0}},
        {.eventType = MVEventType::KittyBank, .currentProgress = 1200},
        {.eventType = MVEventType::HiddenTreasure, .progressCaps = {50, 150, 300}}};
    Level().gameEventController->InitEvents();
    Level().gameEventController->ProgressHiddenTreasure(RatType::Water, {}, 1);
  };
  Player().GetQuestData().solo = {.questStatus = QuestStatus::Active,
                                  .quest = {.questType = QuestType::WinLevels, .amount = 5}};
  Player().SaveAcornStreakEvent(2);
  Player().Save();

  // A level that is left unwon changes nothing that is stored.
  Play(Board(2));
  // The events have made progress in this level, but Play() then replaces it before it is won, so
  // the stored values below must be the old ones.
  runEvents();
  DoubleTap(2);
  Settle();
  Play(Board(2));
  const MVGameEventLocalDatas before = MVGameEventLocalDatas::Load();
  EXPECT_EQ(before.acornStreak, 2);
  EXPECT_EQ(before.kittyBankCollectedGem, 0);
  EXPECT_EQ(before.hiddenTreasureProgress, 0);
  EXPECT_EQ(Player().GetQuestData().solo.progressCount, 0);

  Win(Board(2), 45, runEvents);
  AwaitSummaryTap();
  // The next level of the same run reads the events as it starts.
  const Ref<GameSceneController> won = Level();
  TapAnywhere();
  // The bank's screen shows what the win put in, and a tap on it goes on.
  const auto kittyScreenWaits = [this] {
    // The bank's screen may not exist yet, so a null result just means waiting on.
    const auto* screen = Summary().GetNode().GetInChildren<KittyBankLevelSummary>();
    return screen && screen->levelSummarySkipButton->IsActiveSelf();
  };
  WaitUntil(kittyScreenWaits, 10);
  TapAnywhere();
  WaitUntil([&] { return !won && CurrentLevel() && CurrentLevel()->IsLevelLoaded(); }, 10);
  EXPECT_TRUE(Level().gameEventController->isKittyBankEnabled);
  // The win puts 50 gems into the bank: 1200 + 50.
  EXPECT_EQ(Level().gameEventController->startKittyBankGemCount, 1250);
  // Quitting and running again drops what was held in memory, so the values below have to come
  // from storage.
  session.Quit();
  session.Running();
  const MVGameEventLocalDatas stored = MVGameEventLocalDatas::Load();
  // Without the boosters' throw the streak was not at stake, and the win starts it over.
  EXPECT_EQ(stored.acornStreak, 1);
  EXPECT_EQ(stored.kittyBankCollectedGem, 1250);
  EXPECT_GT(stored.hiddenTreasureProgress, 0);
  EXPECT_EQ(Player().GetQuestData().solo.progressCount, 1);
}

TEST_F(SuccessSequenceTest, AGameKilledAtAnyTickOfTheWinLeavesAWholeSaveThatItStartsFrom) {
  std::vector<PreferenceValues> saves;
  session.Quit();
  // The recorder appends a copy of the preferences to `saves` for each save. It is put in while no
  // game runs, so that the next one works with it from its start.
  session.platform.preferences = Preferences(std::make_unique<RecordedSaves>(saves));
  Win(Board(6), 12, [this] {
    Player().currentEvent = {{.eventType = MVEventType::KittyBank, .currentProgress = 100}};
    Level().gameEventController->InitEvents();
    // The win finishes a quest, whose chest is granted and logged with it.
    Player().GetQuestData().solo = {
        .questStatus = QuestStatus::Active,
        .quest = {.questType = QuestType::WinLevels, .amount = 1, .chestType = ChestType::Chest1}};
    Player().Save();
    Level().questManager->Init();
  });
  const std::size_t firstAfterTheHit = saves.size();
  AwaitSummaryTap();
  const int earned = Player().GetStarCount() - start.stars;
  // Fixed before the game quits, so that a save made by quitting is not taken for one made during
  // the win.
  const int lastSave = static_cast<int>(saves.size());
  session.Quit();

  const auto recordOf = [](const PreferenceValues& save) {
    return nlohmann::json::parse(std::get<std::string>(save.at("playerDataString")));
  };
  int restarts = 0;
  std::optional<int> lastLevel;
  std::vector<PreferenceValues> scratch;
  for (int i = static_cast<int>(firstAfterTheHit); i < lastSave; ++i) {
    const nlohmann::json record = recordOf(saves[i]);
    const int level = record["playerLevel"];
    const int stars = record["starCount"];
    const int rescue = std::get<int>(saves[i].at(std::string(kRescueCountKey)));
    const auto events = saves[i].find(MVGameEventLocalDatas::kPreferenceKey);
    const int kitty = events == saves[i].end()
                          ? 0
                          : nlohmann::json::parse(std::get<std::string>(events->second))
                                .value("kittyBankCollectedGem", 0);
    const auto log = saves[i].find(std::string(DataBalanceManager::kLogTypeHistory));
    const std::string history = log == saves[i].end() ? "" : std::get<std::string>(log->second);
    const int questStatus = record["playerQuestData"]["questStatusSolo"];
    // The level number decides which side of the win a save is on. Stars, rescue count, bank,
    // quest and chest log must then all be on that same side; a mixture would mean a win that is
    // half stored.
    if (level == start.level) {
      EXPECT_EQ(stars, start.stars) << "save " << i;
      EXPECT_EQ(rescue, 0) << "save " << i;
      EXPECT_EQ(kitty, 0) << "save " << i;
      EXPECT_EQ(questStatus, static_cast<int>(QuestStatus::Active)) << "save " << i;
      EXPECT_EQ(history.find("open_chest"), std::string::npos) << "save " << i;
    } else {
      ASSERT_EQ(level, start.level + 1) << "save " << i;
      // Two states are allowed after the win: the first star alone, or the full number that the
      // show ended with.
      EXPECT_TRUE(stars == start.stars + 1 || stars == start.stars + earned) << "save " << i;
      EXPECT_EQ(rescue, 1) << "save " << i;
      EXPECT_EQ(kitty, 150) << "save " << i;
      EXPECT_EQ(questStatus, static_cast<int>(QuestStatus::Done)) << "save " << i;
      const std::size_t entry = history.find("open_chest");
      EXPECT_NE(entry, std::string::npos) << "save " << i;
      // Searching on from just behind the first entry shows that the chest was logged once and not
      // twice.
      EXPECT_EQ(history.find("open_chest", entry + 1), std::string::npos) << "save " << i;
    }
    // Starting a game takes long, so it is done just for the first save of a level number and for
    // the last save of the win.
    if (lastLevel == level && i + 1 != lastSave) continue;
    lastLevel = level;
    // The game starts from this save, in the level that it holds.
    session.Quit();
    // The restarted game records into `scratch`, so that its own saves do not mix with the ones
    // being checked.
    session.platform.preferences = Preferences(std::make_unique<RecordedSaves>(scratch, saves[i]));
    driver.Load(Board(6));
    EXPECT_EQ(Level().GetGameManager().currentLevel, level) << "save " << i;
    ++restarts;
  }
  EXPECT_GE(restarts, 2);
  session.Quit();
  // The recorder refers to vectors that are local to this test, so it is replaced before they go
  // out of scope.
  session.platform.preferences = Preferences();
}

// The same, with a real save file and a process that is killed at random while it shows the win.
// The moment is counted in ticks, so that a slow build or a busy machine kills at the same points
// of the show, plus a random part of a tick, so that a kill can land in the middle of a save.
TEST(KilledWin, LeavesASaveOnDiskThatIsWholeAndNeverCreditsTwice) {
  constexpr int kLevel = 12;
  TempFolder folder;
  // Runs in the forked child and does not return: the loop goes on until the process is killed or
  // can no longer report a tick. _exit() ends the child without running the exit handlers it has
  // inherited from the test program.
  const auto playSlowly = [&folder](int tickPipe) {
    playtest::Session session(TestContent());
    session.platform.preferences = Preferences(OpenSaveFile(folder.path));
    playtest::LevelDriver driver(session);
    session.Running();
    Player().SetPlayerLevel(kLevel, false);
    LevelData board = BoardPicture({"......", "......", "..1..."});
    board.movesCount = 9;
    driver.Load(board);
    driver.DoubleTap(2);
    for (int zone = 1; zone <= kRatCount; ++zone)
      driver.Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    for (;;) {
      session.Tick();
      if (write(tickPipe, "t", 1) != 1) _exit(1);
      // Stretches the ticks, so that the parent can stop the game close to the one it has counted
      // to.
      usleep(1000);
    }
  };
  // The seed is fixed, so each run of the test draws the same kill points.
  Random random(3);
  int killedDuringTheWin = 0;
  for (int kill = 0; kill < 12; ++kill) {
    // Starts with an empty folder, so that a save found afterwards comes from this round.
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directory(folder.path);
    int ticks[2];
    ASSERT_EQ(pipe(ticks), 0);
    const pid_t game = fork();
    if (game == 0) {
      close(ticks[0]);
      playSlowly(ticks[1]);
    }
    // The parent must give up its copy of the writing end, or read() would wait forever if the
    // child ended early. With it closed, read() returns 0 and the counting loop stops.
    close(ticks[1]);
    const int killAt = random.Range(10, 1500);
    char tick = 0;
    for (int seen = 0; seen < killAt && read(ticks[0], &tick, 1) == 1; ++seen) {
    }
    usleep(random.Range(0, 1000));
    ::kill(game, SIGKILL);
    // Waits until the process is really gone, so that nothing writes to the folder while it is
    // read.
    waitpid(game, nullptr, 0);
    close(ticks[0]);

    const Preferences saved(OpenSaveFile(folder.path));
    // Killed before the first save of the player: there is nothing to compare.
    if (!saved.HasKey(PlayerDataManager::kPreferenceKey)) continue;
    const nlohmann::json record =
        nlohmann::json::parse(saved.GetString(PlayerDataManager::kPreferenceKey));
    const int level = record["playerLevel"];
    const int stars = record["starCount"];
    const int rescue = saved.GetInt(kRescueCountKey);
    const int lives = nlohmann::json::parse(saved.GetString("lifeData"))["lifeAmount"];
    if (level == kLevel) {
      EXPECT_EQ(rescue, 0) << kill;
      EXPECT_EQ(stars, 0) << kill;
      // Before the level has begun, the life has not been spent yet.
      EXPECT_THAT(lives, testing::AnyOf(4, 5)) << kill;
    } else {
      ASSERT_EQ(level, kLevel + 1) << kill;
      EXPECT_EQ(rescue, 1) << kill;
      EXPECT_THAT(stars, testing::AllOf(testing::Ge(1), testing::Le(3))) << kill;
      // The life spent on starting the level has come back with the win, in the same save as the
      // new level number.
      EXPECT_EQ(lives, 5) << kill;
      ++killedDuringTheWin;
    }
  }
  // At least one kill must have come after the win was stored, or the checks in the branch above
  // would not have run at all.
  EXPECT_GT(killedDuringTheWin, 0);

  // And the game starts from what the last one left.
  playtest::Session session(TestContent());
  session.platform.preferences = Preferences(OpenSaveFile(folder.path));
  playtest::LevelDriver driver(session);
  driver.Load(BoardPicture({"..1.."}));
  EXPECT_THAT(driver.Level().GetGameManager().currentLevel, testing::AnyOf(kLevel, kLevel + 1));
  session.Quit();
}

TEST_F(SuccessSequenceTest, TwentyLevelsInARowLeaveNoObjectsBehind) {
  std::vector<int> counts;
  session.Running();
  Player().SetPlayerLevel(20, false);
  Play(Board(3));
  // No event runs, so that none of its chests waits for taps between the rounds either.
  NoTimedEvents();
  // Today's quests are all done, so that no quest's chest waits for taps between the rounds.
  PlayerQuestData& quests = Player().GetQuestData();
  for (QuestSlot* slot : {&quests.solo, &quests.hero, &quests.clan}) {
    slot->questStatus = QuestStatus::Done;
  }
  for (int round = 0; round < 20; ++round) {
    // Taken at the same point of each round, with the level loaded and settled, so that the
    // numbers can be compared.
    counts.push_back(Referable::LiveCount());
    DoubleTap(2);
    for (int zone = 1; zone <= kRatCount; ++zone)
      Level().hm.DamageZone(99, zone, RatDamageType::DiscoBall);
    AwaitSummaryTap();
    const Ref<GameSceneController> old = Level();
    TapAnywhere();
    // The old level has to be gone before the next count, or its objects would look like a leak.
    WaitUntil([&] { return !old && CurrentLevel() && CurrentLevel()->IsLevelLoaded(); }, 10);
    Settle();
  }
  EXPECT_EQ(Player().GetPlayerLevel(false), 40);
  // Compared with the second count, since the first level was started by Play() and the later ones
  // by the tap on the summary. The message lists all twenty counts, which shows whether the number
  // grows steadily or jumps once.
  EXPECT_EQ(counts.back(), counts[1]) << fmt::format("{}", fmt::join(counts, " "));
}

}  // namespace
}  // namespace mv::BasicMatch3
