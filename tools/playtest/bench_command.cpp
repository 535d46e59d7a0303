#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <random>
#include <sstream>

#include "app/frame_loop.h"
#include "backend/mv_playfab_api.h"
#include "board/records/level_loader.h"
#include "editor/le_controller.h"
#include "engine/anim/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/localization/language_table.h"
#include "foundation/localization/languages.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "playtest/commands.h"
#include "playtest/editor/editor_session.h"
#include "playtest/inspect.h"
#include "playtest/level/level_driver.h"
#include "playtest/level/level_run.h"
#include "playtest/script.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/startup/login_scene_controller.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"

namespace mv::playtest {
namespace {

using namespace BasicMatch3;
using enum DropType;

constexpr int kSampledLevels = 40;
constexpr int kComboTicks = 5 * kTicksPerSecond;
constexpr int kComboTile = 27;
constexpr std::pair<DropType, DropType> kHeaviestCombos[] = {
    {DiscoBall, DiscoBall},
    {DiscoBall, TripleFirework},
    {DiscoBall, DoubleFireworkVertical},
    {TripleFirework, TripleFirework},
};

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The processor time of this thread alone: the wall clock of a busy machine would also count
/// the turns of other processes.
double ThreadMillisecondsOf(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

double Percentile99(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() * 99 / 100];
}

/// Spread evenly over the campaign.
std::vector<int> SampledLevels(const Content& content) {
  int count = 0;
  while (content.TryRead(fmt::format("levels/level{}.json", count + 1))) ++count;
  std::vector<int> levels;
  for (int i = 0; i < kSampledLevels; ++i) levels.push_back(1 + i * count / kSampledLevels);
  return levels;
}

/// From nothing loaded to the first picture of a board.
double MeasureStart(Content& content) {
  return MillisecondsOf([&] {
    Session session(content);
    LevelDriver(session).AwaitBoard();
    session.Screenshot();
  });
}

double MeasureRealtimeFactor(Content& content) {
  double playedMs = 0, cpuMs = 0;
  std::uint64_t seed = 0;
  for (const int level : SampledLevels(content)) {
    const RunReport report = PlayLevel(content, {.level = level, .seed = ++seed, .hashes = false});
    if (!report.IsSound()) throw std::runtime_error(report.ToLine());
    playedMs += report.ticks * 1000.0 / kTicksPerSecond;
    cpuMs += report.cpuMs;
  }
  return playedMs / cpuMs;
}

/// The slowest.
double MeasureLevelLoad(Content& content) {
  double slowest = 0;
  for (const int level : SampledLevels(content)) {
    Session session(content);
    slowest = std::max(slowest, MillisecondsOf([&] { LevelDriver(session).Load(level); }));
  }
  return slowest;
}

/// A full board with the two power-ups in its middle, and rats that outlast them.
LevelData ComboLevel(const Content& content, DropType first, DropType second) {
  LevelData level = ParseLevel(content.Read("levels/level1.json"));
  level.tutorialSteps.clear();
  level.spawnerPatterns.clear();
  for (int i = 0; TileData & tile : level.tiles) {
    tile = {.tileType = TileType::Normal,
            .dropData = {DropType::Random},
            .isSpawner = i >= kWindowTileCount - kWindowSize,
            .index = i};
    ++i;
  }
  level.tiles[kComboTile].dropData.dropType = first;
  level.tiles[kComboTile + 1].dropData.dropType = second;
  for (RatData& rat : level.rats) rat.health = 500;
  return level;
}

/// The time of each call of `step` while the heaviest combos play, as `measure` gives it.
std::vector<double> MeasureCombos(Content& content, const std::function<void(Session&)>& step,
                                  double (*measure)(const std::function<void()>&)) {
  std::vector<double> samples;
  for (const auto& [first, second] : kHeaviestCombos) {
    Session session(content);
    LevelDriver driver(session);
    driver.Load(ComboLevel(content, first, second));
    driver.Settle();
    step(session);
    driver.Swap(kComboTile, kComboTile + 1);
    for (int tick = 0; tick < kComboTicks; ++tick) {
      samples.push_back(measure([&] { step(session); }));
    }
  }
  return samples;
}

/// Frame by frame, the lesser of two plays' times.
std::vector<double> LesserOfEach(const std::vector<double>& first,
                                 const std::vector<double>& second) {
  std::vector<double> lesser(std::min(first.size(), second.size()));
  for (std::size_t i = 0; i < lesser.size(); ++i) lesser[i] = std::min(first[i], second[i]);
  return lesser;
}

/// The work of the ticks from now until `done`, a tick's own processor time each, so that the
/// waits of a screen count for nothing. Throws if it takes longer than `seconds` of game time.
double WorkUntil(Session& session, const std::function<bool()>& done, float seconds,
                 const char* what) {
  double work = 0;
  for (int tick = 0; !done(); ++tick) {
    if (tick > seconds * kTicksPerSecond) {
      throw std::runtime_error(fmt::format("the bench never saw {}", what));
    }
    work += ThreadMillisecondsOf([&] { session.Tick(); });
  }
  return work;
}

/// The start-up's bar has filled and its Play button has come up.
bool PlayIsUp() {
  const Node* login = TheWorld().FindScene(scenes::kLogin);
  const Node* controller = login ? login->Find("SceneController") : nullptr;
  const auto* startup = controller ? controller->Get<LoginSceneController>() : nullptr;
  return startup && startup->CanClickPlay();
}

bool MenuStands() {
  return TheWorld().FindScene(scenes::kMainMenu) && !TheWorld().FindScene(scenes::kLogin);
}

struct MenuFigures {
  double startupWorkMs = 0;
  double menuBuildWorkMs = 0;
  double menuEntryWorkMs = 0;
  double menuFrameMaxMs = 0;
};

/// A player past the first level starts offline, comes to the menu, goes into a level and back,
/// and swipes across the menu's pages.
MenuFigures MeasureMenu(Content& content) {
  constexpr int kPlayerLevel = 12;
  constexpr float kLongestStart = 60;
  constexpr float kSettleSeconds = 3;
  Session session(content);
  session.Running();
  PlayerDataManager::Instance().SetPlayerLevel(kPlayerLevel, false);
  PlayerDataManager::Instance().Save();
  // A player who has signed in before may play on offline.
  session.platform.preferences.SetString(MVPlayfabAPI::kUserIdKey, "a returning player");
  session.Quit();

  MenuFigures figures;
  session.Running();
  figures.startupWorkMs = WorkUntil(session, PlayIsUp, kLongestStart, "the Play button");
  session.Tap(ScreenRectOf(VisibleNode("PlayButton")).Center());
  figures.startupWorkMs += WorkUntil(session, MenuStands, kLongestStart, "the menu");
  // The menu builds itself over its first ticks alone.
  for (int tick = 0; tick < kSettleSeconds * kTicksPerSecond; ++tick) {
    figures.menuBuildWorkMs += ThreadMillisecondsOf([&] { session.Tick(); });
  }

  TheWorld().LoadScene(scenes::kLevel);
  session.WaitUntil([] { return TheWorld().FindScene(scenes::kLevel) != nullptr; }, kLongestStart);
  session.Wait(kSettleSeconds);
  TheWorld().LoadScene(scenes::kMainMenu);
  figures.menuEntryWorkMs = WorkUntil(
      session, [] { return TheWorld().FindScene(scenes::kMainMenu) != nullptr; }, kLongestStart,
      "the menu again");
  // The menu builds itself over its first ticks.
  for (int tick = 0; tick < kSettleSeconds * kTicksPerSecond; ++tick) {
    figures.menuEntryWorkMs += ThreadMillisecondsOf([&] { session.Tick(); });
  }

  // Right to left across every page, and back: once to bring every picture in, then measured.
  const Vec2 right{460, 600}, left{80, 600};
  for (int swipe = 0; swipe < 8; ++swipe) {
    session.Drag(swipe < 4 ? right : left, swipe < 4 ? left : right);
    session.Wait(1);
    session.Draw();
  }
  for (int swipe = 0; swipe < 8; ++swipe) {
    const bool forth = swipe < 4;
    figures.menuFrameMaxMs = std::max(figures.menuFrameMaxMs, MillisecondsOf([&] {
                                        session.Drag(forth ? right : left, forth ? left : right);
                                        session.Draw();
                                      }));
    for (int tick = 0; tick < kTicksPerSecond; ++tick) {
      figures.menuFrameMaxMs = std::max(figures.menuFrameMaxMs, MillisecondsOf([&] {
                                          session.Tick();
                                          session.Draw();
                                        }));
    }
  }
  return figures;
}

/// The heaviest frame of the fortune tower, drawn and waited for: its deals, the picks up to the
/// jackpot of floor 5 with the jackpot's effects, and the claim screen's show of what was won.
/// The climb runs twice, and only the second, with every picture in, is measured.
double MeasureTowerFrames(Content& content) {
  constexpr int kPlayerLevel = 40;
  constexpr float kLongestStart = 60;
  constexpr float kSettleSeconds = 3;
  constexpr int kJackpotFloor = 5;
  constexpr float kPickSeconds = 2.4f;
  constexpr float kClaimShowSeconds = 14;
  Session session(content);
  session.quietWeek = true;
  session.Running();
  PlayerDataManager::Instance().SetPlayerLevel(kPlayerLevel, false);
  PlayerDataManager::Instance().Save();
  session.platform.preferences.SetString(MVPlayfabAPI::kUserIdKey, "a returning player");
  session.Quit();
  session.Running();
  WorkUntil(session, PlayIsUp, kLongestStart, "the Play button");
  session.Tap(ScreenRectOf(VisibleNode("PlayButton")).Center());
  WorkUntil(session, MenuStands, kLongestStart, "the menu");
  session.Wait(kSettleSeconds);

  double heaviest = 0;
  const auto frames = [&](float seconds, bool measured) {
    for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick) {
      const double ms = MillisecondsOf([&] {
        session.Tick();
        session.Draw();
      });
      if (measured) heaviest = std::max(heaviest, ms);
    }
  };
  for (const bool measured : {false, true}) {
    MainMenuSceneController::Current()->LoadFortuneTowerScene();
    if (!session.WaitUntil([] { return FortunesTowerContoller::Current() != nullptr; },
                           kLongestStart)) {
      throw std::runtime_error("the bench never saw the tower");
    }
    FortunesTowerContoller& tower = *FortunesTowerContoller::Current();
    frames(kPickSeconds, measured);
    while (tower.fortuneTowerCounter->floor <= kJackpotFloor) {
      const auto good = std::ranges::find_if(tower.spawnedCards, [](const auto& card) {
        return card && card->cardType != CardType::None;
      });
      session.Tap(ScreenRectOf((*good)->cardBack->GetNode()).Center());
      frames(kPickSeconds, measured);
    }
    session.Tap(ScreenRectOf(VisibleNode("ClaimButton")).Center());
    frames(1, measured);
    session.Tap(ScreenRectOf(*tower.fortuneTowerLoseScreen->exitPopup->Find("Claim")).Center());
    if (!session.WaitUntil([&tower] { return tower.ftwsRef->winInitted; }, 1)) {
      throw std::runtime_error("the bench never saw the tower's claim screen");
    }
    for (float shown = 0; FortunesTowerContoller::Current() && shown < kClaimShowSeconds;
         shown += 1.5f) {
      frames(1.5f, measured);
      if (const Node* skip = FindVisibleNode("SkipTap")) {
        const Rect area = ScreenRectOf(*skip);
        session.Tap({area.Center().x, area.min.y + area.Size().y * 0.12f});
      }
    }
    if (FortunesTowerContoller* open = FortunesTowerContoller::Current()) open->ExitScene();
    session.Wait(1);
  }
  return heaviest;
}

/// The processor time of laying out each language's longest texts as a lesson's bubble does, in
/// the language's own line breaking, against that of breaking them all at blanks and between
/// ideographs alone, as the game once did.
double MeasureTextLayoutRatio(Content& content) {
  constexpr int kLongestTexts = 12;
  constexpr int kRounds = 20;
  const TextFormat bubble{.autoSize = FontSizeRange{30, 60}, .wordWrap = true};
  const Rect box{{0, 0}, {820, 300}};
  Session session(content);
  session.Running();
  std::vector<std::pair<std::string, std::string_view>> texts;
  for (const Language& language : kLanguages) {
    const LanguageTable table = LanguageTable::Load(content, language.code);
    std::vector<std::string> longest;
    for (const auto& [key, text] : table.stringDic) longest.push_back(text);
    std::ranges::stable_sort(longest, std::ranges::greater{},
                             [](const std::string& text) { return DecodeUtf8(text).size(); });
    longest.resize(std::min<std::size_t>(longest.size(), kLongestTexts));
    for (std::string& text : longest) texts.emplace_back(std::move(text), language.isoCode);
  }
  const auto layOut = [&](bool byLanguage) {
    return ThreadMillisecondsOf([&] {
      for (const auto& [text, language] : texts) {
        LayOutText(text, bubble, box, {}, byLanguage ? language : std::string_view{});
      }
    });
  };
  // Once each to load the fonts and the breaking rules, then taking turns, so that a busy moment
  // of the machine falls on both.
  layOut(false);
  layOut(true);
  double atBlanks = 0, byLanguage = 0;
  for (int round = 0; round < kRounds; ++round) {
    atBlanks += layOut(false);
    byLanguage += layOut(true);
  }
  return byLanguage / atBlanks;
}

/// The heaviest frame, a tick drawn and waited for, while a designer's session of about 300 strokes
/// and boxes plays on the multiboard. The session plays twice on a new board, and each frame counts
/// the lesser of its two times: the first play brings the pictures in, and a moment in which the
/// machine was busy elsewhere seldom falls on the same frame twice.
double MeasureEditorFrameMax(Content& content) {
  const std::vector<TimedInput> inputs =
      ReadEditorInput(std::string(MISTVALE_TOOLS_DIR) + "/playtest/editor/strokes.input");
  Session session(content);
  const auto play = [&] {
    OpenEditorBoard(session, editor::kMultiboardSize);
    session.Draw();
    std::vector<double> frames;
    ReplayEditorInput(session, inputs, [&] {
      frames.push_back(MillisecondsOf([&] {
        session.Tick();
        session.Draw();
      }));
    });
    return frames;
  };
  const std::vector<double> first = play();
  return std::ranges::max(LesserOfEach(first, play()));
}

/// Each frame of one play of an action: a tick drawn and waited for.
using Frames = std::vector<double>;

/// The heaviest frame of an action played alike several times, each frame counting the least of
/// its times: a moment in which the machine was busy elsewhere seldom falls on the same frame of
/// every play.
double HeaviestFrame(const std::vector<Frames>& plays) {
  const std::size_t frames = std::ranges::min(plays, {}, &Frames::size).size();
  double heaviest = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    heaviest = std::max(
        heaviest, std::ranges::min(plays, {}, [i](const Frames& play) { return play[i]; })[i]);
  }
  return heaviest;
}

/// Each action is played once to bring its pictures in, then this many times measured.
constexpr int kMeasuredPlays = 2;

void DrawFrames(Session& session, float seconds, Frames& frames) {
  for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick) {
    frames.push_back(MillisecondsOf([&] {
      session.Tick();
      session.Draw();
    }));
  }
}

/// A tap that lands with the next tick, which is drawn.
void PushTap(Session& session, std::string_view nodeName) {
  const Vec2 at = ScreenRectOf(VisibleNode(nodeName)).Center();
  session.Push({InputEvent::Kind::PointerDown, at});
  session.Push({InputEvent::Kind::PointerUp, at});
}

/// The frame that every other figure of the run is held against: a bare loop that draws 1,000
/// blended sprites of 64 x 64 pixels of one picture at 540 x 960, one draw call, moving a little
/// each frame, a few screens of blending as a busy moment of the game has.
double MeasureFloor(Content& content) {
  constexpr int kSprites = 1000;
  constexpr Vec2 kWindow{540, 960};
  constexpr float kSidePixels = 64;
  constexpr float kFrames = 2 * kTicksPerSecond;
  Engine engine(content, /*seed=*/1);
  engine.screen.FitToWindow(kWindow);
  Window& window = SharedWindow(kWindow.x, kWindow.y);
  const float side = kSidePixels / window.PixelSize().y * TheScreen().Size().y / kPixelsPerUnit;
  const Vec2 room = TheScreen().Size() / kPixelsPerUnit / 2.f - side / 2;
  Node& scene = engine.world.CreateScene("Floor");
  std::mt19937 random(1);
  std::uniform_real_distribution<float> across(-1, 1);
  std::vector<Node*> nodes;
  for (int i = 0; i < kSprites; ++i) {
    Node& node = scene.AddChild("Sprite", Vec2(across(random), across(random)) * room);
    Sprite& sprite = node.Add<Sprite>("drops/red");
    sprite.slicedSize = Vec2(side);
    nodes.push_back(&node);
  }
  std::vector<Frames> plays;
  for (int play = 0; play <= kMeasuredPlays; ++play) {
    Frames frames;
    for (int frame = 0; frame < kFrames; ++frame) {
      for (int i = 0; Node * node : nodes) {
        node->SetLocalPosition(node->LocalPosition() + Direction(frame * 6.f + i++) * 0.02f);
      }
      DrawStats stats;
      frames.push_back(MillisecondsOf([&] {
        stats = window.Draw(engine);
        window.Present();
      }));
      if (stats.drawCalls != 1 || stats.quads != kSprites) {
        throw std::runtime_error(
            fmt::format("the floor drew {} quads in {} calls", stats.quads, stats.drawCalls));
      }
    }
    if (play > 0) plays.push_back(std::move(frames));
  }
  return HeaviestFrame(plays);
}

/// A returning player at `level` starts offline and comes to the menu.
void StartInTheMenu(Session& session, int level) {
  constexpr float kLongestStart = 60;
  session.Running();
  PlayerDataManager::Instance().SetPlayerLevel(level, false);
  PlayerDataManager::Instance().Save();
  session.platform.preferences.SetString(MVPlayfabAPI::kUserIdKey, "a returning player");
  session.Quit();
  session.Running();
  WorkUntil(session, PlayIsUp, kLongestStart, "the Play button");
  session.Tap(ScreenRectOf(VisibleNode("PlayButton")).Center());
  WorkUntil(session, MenuStands, kLongestStart, "the menu");
}

struct MenuFrames {
  double standMs = 0;
  double swipeMs = 0;
  double popupOpenMs = 0;
  double atRestMsPerSecond = 0;
  int atRestFrames = 0;
};

/// Stops every tween and delayed call, every animator and every effect, as a menu whose
/// animations have all played out would be.
void StopTheMenusAnimations() {
  Node& menu = *TheWorld().FindScene(scenes::kMainMenu);
  KillAllTweens();
  for (Animator* animator : menu.GetAllInChildren<Animator>()) animator->SetEnabled(false);
  StopEffects(menu);
}

/// The heaviest frames of the menu standing on its play page, of its pages swiped across and
/// back, and of its popups opening (the settings, the lives and the level's start); then the
/// game's own frame loop over the menu with its animations stopped.
MenuFrames MeasureMenuFrames(Content& content) {
  constexpr float kStandSeconds = 3;
  constexpr float kPopupSeconds = 1.5f;
  constexpr float kRestSeconds = 3;
  constexpr const char* kPopups[] = {"SettingsButton", "LivesButton", "Tabs/Play"};
  Session session(content);
  session.quietWeek = true;
  StartInTheMenu(session, 40);
  session.Wait(3);
  const Vec2 right{460, 600}, left{80, 600};
  std::vector<Frames> stands, swipes, popups;
  for (int play = 0; play <= kMeasuredPlays; ++play) {
    Frames stand, swipe, popup;
    DrawFrames(session, kStandSeconds, stand);
    for (int i = 0; i < 8; ++i) {
      session.Drag(i < 4 ? right : left, i < 4 ? left : right);
      DrawFrames(session, 1, swipe);
    }
    session.Tap(ScreenRectOf(VisibleNode("Tabs/Play")).Center());
    session.Wait(kPopupSeconds);
    for (const char* opener : kPopups) {
      PushTap(session, opener);
      DrawFrames(session, kPopupSeconds, popup);
      session.PressKey("Escape");
      session.Wait(kPopupSeconds);
    }
    if (play > 0) {
      stands.push_back(std::move(stand));
      swipes.push_back(std::move(swipe));
      popups.push_back(std::move(popup));
    }
  }
  MenuFrames figures{.standMs = HeaviestFrame(stands),
                     .swipeMs = HeaviestFrame(swipes),
                     .popupOpenMs = HeaviestFrame(popups)};

  StopTheMenusAnimations();
  session.Wait(1);
  FrameLoop loop(session.Running(), session.TheWindow());
  loop.Step();
  const int drawnBefore = loop.FramesDrawn();
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<int>(kRestSeconds * 1000));
  figures.atRestMsPerSecond = ThreadMillisecondsOf([&] {
                                while (std::chrono::steady_clock::now() < until) loop.Step();
                              }) /
                              kRestSeconds;
  figures.atRestFrames = loop.FramesDrawn() - drawnBefore;
  return figures;
}

/// One line of a playtest script. The script's own runner quits the game at its end.
void RunBenchLine(Session& session, const std::string& line) {
  static const std::vector<Command> commands = [] {
    std::vector<Command> all = GeneralCommands();
    std::ranges::move(LevelCommands(), std::back_inserter(all));
    return all;
  }();
  Arguments arguments(line);
  const std::string name = arguments.Next();
  const auto command = std::ranges::find_if(commands, [&name](const Command& command) {
    return command.usage == name || command.usage.starts_with(name + " ");
  });
  if (command == commands.end()) throw std::logic_error("the bench has no command " + name);
  command->run(session, arguments);
  if (const std::vector<std::string> errors = session.TakeErrors(); !errors.empty()) {
    throw std::runtime_error(fmt::format("{}: {}", line, errors.front()));
  }
}

/// The heaviest frame of the star bar's third chest opening on the new chest screen and dealing
/// its cards, after a won level has filled the bar.
double MeasureChestOpen(Content& content) {
  constexpr float kOpenSeconds = 10;
  constexpr const char* kToTheChest =
      "seed 5\n"
      "clock 2026-03-02T10:00:00Z\n"
      "player starCount 27\n"
      "level 6\n"
      "auto 60\n"
      "wait 25\n"
      "tap TapToContinue\n"
      "wait 9\n";
  std::vector<Frames> plays;
  for (int play = 0; play <= kMeasuredPlays; ++play) {
    Session session(content);
    std::istringstream script(kToTheChest);
    for (std::string line; std::getline(script, line);) RunBenchLine(session, line);
    Frames frames;
    PushTap(session, "TapButton");
    DrawFrames(session, kOpenSeconds, frames);
    if (play > 0) plays.push_back(std::move(frames));
  }
  return HeaviestFrame(plays);
}

}  // namespace

void Bench() {
  Content content(Content::DefaultFolder());
  const double startMs = MeasureStart(content);
  const double textLayoutRatio = MeasureTextLayoutRatio(content);

  Atlas atlas;
  DrawList list;
  int mostDrawCalls = 0;
  const std::vector<double> ticks = MeasureCombos(
      content,
      [&](Session& session) {
        session.Tick();
        list = BuildDrawList(TheWorld(), MainCamera().View(), TheScreen().Viewport().Size().y,
                             atlas, std::move(list));
        mostDrawCalls = std::max(mostDrawCalls, list.DrawCalls());
      },
      ThreadMillisecondsOf);
  // The drawing runs on the driver's threads too, and is waited for. As the floor is: played once
  // to bring the pictures in, then twice, each frame counting the lesser of its two times.
  const auto drawnCombos = [&content] {
    return MeasureCombos(
        content,
        [](Session& session) {
          session.Tick();
          session.Draw();
        },
        MillisecondsOf);
  };
  drawnCombos();
  const std::vector<double> played = drawnCombos();
  const std::vector<double> frames = LesserOfEach(played, drawnCombos());

  const MenuFigures menu = MeasureMenu(content);
  const double floorMs = MeasureFloor(content);
  const MenuFrames menuFrames = MeasureMenuFrames(content);
  const double chestOpenMs = MeasureChestOpen(content);
  const double editorFrameMaxMs = MeasureEditorFrameMax(content);
  const double towerFrameMaxMs = MeasureTowerFrames(content);
  const double realtimeFactor = MeasureRealtimeFactor(content);
  const double levelLoadMs = MeasureLevelLoad(content);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The menu's and the tower's heaviest frames are one play's, once every picture is in, and are
  // held against one play of the combos.
  const double comboFrameMaxMs = std::ranges::max(played);
  const double frameP99Ms = Percentile99(frames);
  fmt::print(R"({{"realtime_factor":{:.0f},"tick_p99_ms":{:.2f},"draw_calls_max":{},)"
             R"("frame_p99_ms":{:.1f},"level_load_ms":{:.1f},"start_ms":{:.0f},)"
             R"("startup_work_ms":{:.0f},"menu_build_work_ms":{:.0f},"menu_entry_work_ms":{:.0f},)"
             R"("menu_frame_ratio":{:.2f},"editor_frame_ratio":{:.2f},"tower_frame_ratio":{:.2f},)"
             R"("text_layout_ratio":{:.2f},)"
             R"("floor_ms":{:.1f},"menu_frame_ms":{:.1f},"swipe_ms":{:.1f},)"
             R"("popup_open_ms":{:.1f},"chest_open_ms":{:.1f},)"
             R"("frame_p99_floor_ratio":{:.2f},"menu_frame_floor_ratio":{:.2f},)"
             R"("swipe_floor_ratio":{:.2f},"popup_open_floor_ratio":{:.2f},)"
             R"("chest_open_floor_ratio":{:.2f},)"
             R"("rest_frames":{},"rest_main_ms_per_s":{:.1f},)"
             R"("peak_rss_mb":{}}})"
             "\n",
             realtimeFactor, Percentile99(ticks), mostDrawCalls, frameP99Ms, levelLoadMs, startMs,
             menu.startupWorkMs, menu.menuBuildWorkMs, menu.menuEntryWorkMs,
             menu.menuFrameMaxMs / comboFrameMaxMs, editorFrameMaxMs / comboFrameMaxMs,
             towerFrameMaxMs / comboFrameMaxMs, textLayoutRatio, floorMs, menuFrames.standMs,
             menuFrames.swipeMs, menuFrames.popupOpenMs, chestOpenMs, frameP99Ms / floorMs,
             menuFrames.standMs / floorMs, menuFrames.swipeMs / floorMs,
             menuFrames.popupOpenMs / floorMs, chestOpenMs / floorMs, menuFrames.atRestFrames,
             menuFrames.atRestMsPerSecond, usage.ru_maxrss / 1024);
}

}  // namespace mv::playtest
