// The game's entry point, and the only place that picks real devices.

#include <CLI/CLI.hpp>

#include <random>

#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/game.h"
#include "app/game_server.h"
#include "app/settings.h"
#include "backend/bundles/bundled_levels.h"
#include "board/records/level_loader.h"
#include "engine/audio/sound_manager.h"
#include "engine/content/content.h"
#include "engine/render/atlas.h"
#include "engine/render/window.h"
#include "platform/crash_report.h"
#include "platform/device_description.h"
#include "platform/device_id.h"
#include "platform/device_language.h"
#include "platform/save_file.h"

namespace mv {
namespace {

constexpr int kSmallestWindow = 100;
constexpr int kLargestWindow = 8192;

struct Options {
  std::string dataFolder;
  std::pair<int, int> windowSize;
  bool levelEditor = false;
  std::string levelFile;
};

// Reminders carry the game's own icon, large and small alike.
void GiveRemindersTheIcon(Platform& platform) {
  const Picture* icon = FindPicture("app/icon");
  if (!icon) return;
  try {
    const Bitmap picture = LoadStraightTexture(TheEngine().content, *icon->texture);
    for (const char* name : {"noti_small", "noti_large"}) {
      platform.notifications->Service().SetIcon(name, picture);
    }
  } catch (const std::exception& error) {
    LogWarning("Reminders go without the icon: {}", error.what());
  }
}

void Play(const Options& options) {
  Content content(Content::DefaultFolder());
  GameStart start{.levelEditor = options.levelEditor};
  // Before anything opens, so that a file that is no level says only that.
  if (!options.levelFile.empty()) {
    start.level = std::make_shared<const BasicMatch3::LevelData>(
        BasicMatch3::ReadLevelFromFile(options.levelFile));
  }
  const std::string folder = DataFolderFor(start, options.dataFolder);
  // Before the save is opened and its folder locked, so that a bad file changes nothing.
  Settings settings = LoadSettings(folder);
  // Before the game, which it outlives: the game's last requests go out as it closes.
  const GameServer server(folder, Content::DefaultFolder(), settings);
  CrashReporter crashes(folder);
  Platform platform{
      .preferences = Preferences(OpenSaveFile(folder)),
      .clock = std::make_unique<SystemClock>(),
      .network = MakeDeviceNetwork(),
      .links = std::make_unique<DesktopLinks>(),
      .events = ReportingCrashes(MakeEventLog(folder + "/events.log"), crashes),
      .settings = std::move(settings),
  };
  platform.systemLanguage = DeviceLanguage();
  platform.deviceId = LoadOrMakeDeviceId(folder);
  DeviceDescription description = DescribeDevice();
  platform.device.operatingSystem = std::move(description.operatingSystem);
  platform.device.model = std::move(description.model);
  platform.dataFolder = folder;
  const auto [width, height] = options.windowSize;
  Window window({.title = "Mistvale", .width = width, .height = height});
  // Once there is a window: a game that cannot open one says only that.
  platform.notifications =
      std::make_unique<LocalNotificationScheduler>(MakeDesktopNotifications("Mistvale"));

  // The tools and the tests read every level from the build; the game, its packs from downloads.
  BasicMatch3::SetLevelSource(ReadBundledLevel);
  crashes.Install();
  try {
    Game game(content, platform, std::random_device()(), start);
    window.SetIcon("app/icon");
    GiveRemindersTheIcon(platform);
    Sounds().Attach(OpenAudioDevice());
    RunFrames(game.engine, window);
  } catch (const std::exception& error) {
    crashes.Report(error.what());
    throw;
  }
}

}  // namespace
}  // namespace mv

int main(int argc, char** argv) {
  mv::Options options;
  CLI::App app("Mistvale: a hero cat, four rats and a board of drops to match.", "mistvale");
  app.set_version_flag("--version", "Mistvale " + mv::Platform::GameVersion());
  mv::AddFolder(app, "--data-dir", options.dataFolder,
                "Where the save and the settings live (default: ~/.local/share/mistvale, or "
                "~/.local/share/mistvale-editor with --editor)");
  app.add_flag("--editor", options.levelEditor,
               "Starts in the level editor, on a save of its own unless --data-dir names one");
  mv::AddSize(app, "--window", options.windowSize, "The window's size", mv::kSmallestWindow,
              mv::kLargestWindow, "540x960");
  mv::AddFile(app, "--level-file", options.levelFile,
              "Plays this level, a file as the game ships and the editor saves them, at every "
              "start of a level in place of the player's own");
  CLI11_PARSE(app, argc, argv);

  try {
    mv::Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "mistvale: {}\n", error.what());
    return 1;
  }
}
