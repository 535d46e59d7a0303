// The device that the game runs on. As it is constructed, everything in it is a stand-in that
// touches nothing outside the process; the application swaps in the real things.
#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "platform/clock.h"
#include "platform/event_sink.h"
#include "platform/links.h"
#include "platform/network.h"
#include "platform/notifications/local_notifications.h"
#include "platform/preferences.h"
#include "platform/store.h"
#include "platform/video_supply.h"

namespace mv {

class Engine;
class JsonFields;

/// What may differ from one installation to the next. An empty address is not used.
struct Settings {
  /// Asked for its headers to learn whether the internet can be reached.
  std::string probeUrl;
  /// The game server, "http://HOST:PORT". Without one the game starts its own, inside itself.
  std::string serverUrl;
  /// The own account server, "http://HOST:PORT"; empty, the game server's address serves it.
  std::string accountServerUrl;
  /// The 16 ASCII letters whose bytes are the AES-128 key that the account server checks
  /// tokens with.
  std::string accountTokenKey = "MistvaleTokenKey";
  /// A developer's: after the backend login, the start-up also signs in to the own account
  /// server and sends it the transaction log. Off, as shipped.
  bool accountServerLogin = false;
  std::string privacyUrl;
  /// The game's page in the store, where a version too old to play is updated.
  std::string storeUrl;
  std::string termsUrl;
  /// The attribution service's name for the event of winning level 10.
  std::string levelCompleteToken = "mvlv10";
  /// The help desk's page, which opens with the player's language and version in its address.
  std::string supportUrl;
  /// The e-mail address that the settings' support mail is written to.
  std::string supportMail;
  /// The game's pages on a social network, a photo network, a video site and a short-message
  /// network, and its own web site, which the settings' community tab opens.
  std::string socialPageUrl;
  std::string photoPageUrl;
  std::string videoChannelUrl;
  std::string messagePageUrl;
  std::string websiteUrl;
  /// How the test videos that stand in for rewarded videos behave.
  VideoSupply rewardedVideo = VideoSupply::Ready;
  /// How the stand-in store behaves.
  StoreSupply store = StoreSupply::Dialog;
  /// A profile name that switches developer mode on. Empty, as shipped, no name does; and the
  /// word itself is never reported or sent to the server as a name.
  std::string cheatWord;
  /// A developer's: while developer mode is on, each tile of a level shows what it is worth to
  /// the selected hero as a target. Off, as shipped.
  bool tileValueOverlay = false;
  /// The overlay shows what the tiles are worth to an orangutan instead.
  bool tileValueOrangutan = false;
  /// The digits that the main menu's hot spots, tapped in order, switch developer mode on with:
  /// exactly 8 decimal digits. Empty, as shipped, or of any other shape, no taps do.
  std::string cheatCode;

  void Fields(JsonFields& field);
};

enum class OperatingSystem { Desktop, Android, IOS };

struct DeviceInfo {
  OperatingSystem system = OperatingSystem::Desktop;
  /// The display, in pixels. Known on phones and tablets only.
  float width = 0, height = 0, dpi = 0;
  /// As `DescribeDevice` gives them.
  std::string operatingSystem = "Stand-in OS 1";
  std::string model;
  /// The system's API level, on Android only.
  int androidApiLevel = 0;
};

struct Platform {
  Preferences preferences;
  std::unique_ptr<WallClock> clock = std::make_unique<ManualClock>();
  std::unique_ptr<Network> network = MakeOfflineNetwork();
  std::unique_ptr<LinkOpener> links = std::make_unique<RecordedLinks>();
  std::unique_ptr<EventSink> events = std::make_unique<RecordedEvents>();
  /// Reminders, checked against `clock` once a tick.
  std::unique_ptr<LocalNotificationScheduler> notifications =
      std::make_unique<LocalNotificationScheduler>(std::make_unique<RecordedNotifications>());
  /// The game installs its stand-in store as it starts; none until then.
  std::unique_ptr<Store> store;
  Settings settings;
  DeviceInfo device;
  /// The game's own version, such as "1.2.0".
  std::string appVersion = GameVersion();
  /// As `DeviceLanguage` gives it.
  std::string systemLanguage = "en";
  /// Made once for each data folder and kept beside the save, not in it: two copies of the game
  /// on one machine are two players.
  std::string deviceId = "stand-in-device";
  /// Where downloaded content is kept. Empty in tests and playtests, which read every level from
  /// the build and download nothing.
  std::string dataFolder;

  /// True as the game goes into the background, false as it comes back.
  Signal<bool> pauseChanged;
  Signal<> lowMemory;

  static std::string GameVersion();
};

/// Makes `platform` the one that the game in `engine` uses, for as long as this lives. It must
/// outlive the engine's destructor, where the last changes are made and saved.
class PlatformBinding : public Referable {
 public:
  explicit PlatformBinding(Platform& platform);
  ~PlatformBinding() override;

  /// Shows the reminders that are due as each of the engine's ticks begins, and moves the clock
  /// and commits the preferences as it ends.
  void Follow(Engine& engine);
};

Platform& ThePlatform();
inline Preferences& Prefs() { return ThePlatform().preferences; }

}  // namespace mv
