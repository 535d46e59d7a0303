/*
 * Signs the player in to the game server and makes the calls that go through that login. The timed
 * login, the silent ones and the one after a lost session share SendLogin, which picks the
 * identity, and SignedIn, which installs the session; they differ in who hears the outcome. Timed
 * and silent logins then read the account's links, and the login scene also reads the title data
 * for offers and the least version. Replies arrive later in callbacks, so what they need is
 * captured by copy or held by shared pointer.
 */
#include "backend/mv_playfab_api.h"

#include <charconv>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_client.h"
#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/playfab_profile.h"
#include "backend/social/facebook_manager.h"
#include "engine/content/json.h"
#include "foundation/notification_center.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/time/date_time.h"
#include "foundation/time/mv_time_manager.h"
#include "platform/platform.h"
#include "server/api/time_text.h"

namespace mv {
namespace {

// The payload of PlayfabLoginSuccess. It travels as an int inside a std::any, so a receiver has to
// cast to exactly int.
constexpr int kNewAccount = 1;
constexpr int kExistingAccount = 2;
/// Players below this level play offline, and no account is made for them.
constexpr int kLevelThatCreatesAccount = 3;
/// Shorter ids are left over from an old link, and are ignored.
constexpr std::size_t kShortestLinkedId = 4;

// Each flag starts at 0, so an offer that the JSON leaves out is read as off, unlike an end time,
// which then stays as it was.
struct LimitedOfferData {
  int catDay = 0;
  int halloween = 0;
  int blackFriday = 0;

  void Fields(JsonFields& field) {
    field("catDay", catDay);
    field("halloween", halloween);
    field("blackFriday", blackFriday);
  }
};

/// When the offers end, in the stored form of times, on the server's clock. A field left out
/// keeps its end.
struct LimitedOfferEnds {
  std::string catDay, seasonal;

  void Fields(JsonFields& field) {
    field("catDay", catDay);
    field("seasonal", seasonal);
  }
};

// Splits at the dots and reads each part as a number: "1.10.3" gives {1, 10, 3}. Leading zeros
// vanish, so "1.02" equals "1.2". One bad part makes the whole text no version.
std::optional<std::vector<int>> VersionParts(std::string_view text) {
  std::vector<int> parts;
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    int value = 0;
    const auto [end, problem] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars would take "-1", so the first character must be a digit; the empty test comes
    // first because part[0] needs a character. A trailing dot as in "1.2." leaves an empty last
    // part, and letters as in "1.2b" stop the parse before the end. A number too large for int is
    // refused as well.
    if (part.empty() || !std::isdigit(static_cast<unsigned char>(part[0])) ||
        problem != std::errc() || end != part.data() + part.size())
      return {};
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  // A bare "3" is refused, and so is "1.2.3.4.5".
  if (parts.size() < 2 || parts.size() > 4) return {};
  return parts;
}

void Post(NotificationType type, std::any data = {}) {
  NotificationCenter::Instance().PostNotification(nullptr, type, std::move(data));
}

}  // namespace

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
  // The vectors compare as numbers, not text: {1, 9} is below {1, 10}, though "1.9" sorts after
  // "1.10" as a string. An empty result means no answer and must not be taken for 0, which means
  // equal.
  const auto left = VersionParts(a);
  const auto right = VersionParts(b);
  if (!left || !right) return {};
  // Lexicographic order: at the first part that differs, or else the shorter is lower.
  if (*left < *right) return -1;
  if (*right < *left) return 1;
  return 0;
}

void MVPlayfabAPI::OnCreate() {
  BackendClient::Instance().sessionLost.Set(*this, [this] { LoginAgain(); });
}

bool MVPlayfabAPI::IsClientLoggedIn() const { return BackendClient::Instance().IsSignedIn(); }

// Every login here goes through this. A linked id replaces the device's own, so the player lands
// in the linked account; the caller alone decides whether a missing account may be made.
void MVPlayfabAPI::SendLogin(bool createAccount, LoginReplyCallback onSuccess,
                             std::function<void(const BackendError&)> onError) {
  BackendClient& client = BackendClient::Instance();
  const Platform& platform = ThePlatform();
  std::string id = platform.deviceId;
  OperatingSystem system = platform.device.system;
  if (const std::string linked = Prefs().GetString(kLinkedDeviceIdKey);
      linked.size() >= kShortestLinkedId) {
    const std::string linkedPlatform = Prefs().GetString(kLinkedDevicePlatformKey);
    id = linked;
    // The login call must match the platform where the linked account was made: an iOS device
    // linked to an "android" account uses the Android login. Any other stored text keeps this
    // device's own system.
    if (linkedPlatform == "android") system = OperatingSystem::Android;
    if (linkedPlatform == "ios") system = OperatingSystem::IOS;
  }
  // What this machine says of itself, whichever platform's login a linked account asks for.
  const std::string& os = platform.device.operatingSystem;
  const std::optional<std::string> model =
      platform.device.model.empty() ? std::nullopt : std::optional(platform.device.model);
  switch (system) {
    case OperatingSystem::IOS:
      return client.Send(api::kLoginWithIosDevice,
                         api::IosDeviceLogin{id, os, model, createAccount}, *this,
                         std::move(onSuccess), std::move(onError));
    case OperatingSystem::Android:
      return client.Send(api::kLoginWithAndroidDevice,
                         api::AndroidDeviceLogin{id, os, model, createAccount}, *this,
                         std::move(onSuccess), std::move(onError));
    case OperatingSystem::Desktop:
      // The id and `gg` together are the account's identity on a desktop, so a change to either
      // one asks for a different account.
      return client.Send(api::kLoginWithCustomId, api::CustomIdLogin{id + gg, createAccount}, *this,
                         std::move(onSuccess), std::move(onError));
  }
}

void MVPlayfabAPI::StartLogin(bool isLoginScene) {
  // Shared by the timer and the two replies; whichever acts first decides.
  auto attempt = std::make_shared<LoginAttempt>(LoginAttempt{.isLoginScene = isLoginScene});
  // RealTime counts unscaled seconds, so a paused or slowed game does not stretch the wait. The
  // message repeats the 11 of kPlayfabLoginTimeout in words, and the two must change together.
  After(kPlayfabLoginTimeout, [this, attempt] {
    StartLoginFailed(*attempt, {.message = "no answer within 11 s"});
    attempt->timeoutOrResponse = true;
  }).RealTime();
  // Level 2 asks only for an existing account, while level 3 lets the server make one.
  const bool create =
      PlayerDataManager::Instance().GetPlayerLevel(false) >= kLevelThatCreatesAccount;
  SendLogin(
      create,
      [this, attempt](const api::LoginReply& reply) { StartLoginSucceeded(*attempt, reply); },
      [this, attempt](const BackendError& error) { StartLoginFailed(*attempt, error); });
}

void MVPlayfabAPI::StartLoginFailed(LoginAttempt& attempt, const BackendError& error) {
  // The exchange marks the attempt and tells whether it was marked before. If an error comes after
  // 3 s, it is reported here; the timer at 11 s then finds true and leaves, so a failure is posted
  // once.
  if (std::exchange(attempt.timeoutOrResponse, true)) return;
  Post(NotificationType::PlayfabLoginError);
  LogWarning("PF : login failed: {}", error.Report());
  BrontelEventManager::Instance().PlayfabLoginError(error.Report());
}

void MVPlayfabAPI::StartLoginSucceeded(LoginAttempt& attempt, const api::LoginReply& reply) {
  // A reply after the timer is dropped whole, though the server has signed us in.
  if (std::exchange(attempt.timeoutOrResponse, true)) return;
  // The session has to be in place before the steps below, which send requests of their own.
  SignedIn(reply);
  MVTimeManager::Instance().Init();
  if (attempt.isLoginScene) {
    Post(NotificationType::PlayfabLoginSuccess,
         reply.newlyCreated ? kNewAccount : kExistingAccount);
    if (reply.newlyCreated) BrontelEventManager::Instance().FirstTimeGemGiven();
    CheckPlayfabContentData();
  } else {
    PlayfabProfile::Instance().LoggedInNonLoginScene();
  }
  GetPlayfabAccountInfo();
  ThePlatform().events->Record(EventChannel::CrashMetadata, "PlayerId", reply.playerId);
}

void MVPlayfabAPI::JustLogin(bool createAccountBool) {
  if (IsClientLoggedIn()) return;
  SendLogin(
      createAccountBool, [this](const api::LoginReply& reply) { JustLoginSucceeded(reply); },
      [](const BackendError& error) {
        Post(NotificationType::PlayfabJustLoginError);
        LogWarning("PF : silent login failed: {}", error.Report());
      });
}

void MVPlayfabAPI::JustLogin(bool createAccountBool, const Referable& owner,
                             std::function<void(bool)> onOutcome) {
  const Handle caller = owner.GetHandle();
  if (IsClientLoggedIn()) {
    // Put off to a later tick so that the callback never runs inside the caller's own call, just
    // as with a real login. The owner may be gone by then, hence the check.
    Later([caller, onOutcome] {
      if (caller.IsAlive()) onOutcome(true);
    });
    return;
  }
  SendLogin(
      createAccountBool,
      [this, caller, onOutcome](const api::LoginReply& reply) {
        // The session and the profile are set up before the owner hears true, so it can make
        // signed-in calls at once. The login belongs to this object, not to the owner: it
        // completes even if the owner is gone, and only the callback is skipped.
        JustLoginSucceeded(reply);
        if (caller.IsAlive()) onOutcome(true);
      },
      [caller, onOutcome](const BackendError& error) {
        Post(NotificationType::PlayfabJustLoginError);
        LogWarning("PF : silent login failed: {}", error.Report());
        if (caller.IsAlive()) onOutcome(false);
      });
}

void MVPlayfabAPI::JustLoginSucceeded(const api::LoginReply& reply) {
  SignedIn(reply);
  Post(NotificationType::PlayfabJustLoginSuccess);
  // A missing or unreadable time keeps the value of an earlier silent login, or nothing if there
  // was none.
  if (const auto millis = api::ParseIsoUtc(reply.lastLogin)) {
    lastLogin = DateTime{std::chrono::milliseconds(*millis)};
  }
  PlayfabProfile::Instance().LoggedInNonLoginScene();
  GetPlayfabAccountInfo();
}

void MVPlayfabAPI::SignedIn(const api::LoginReply& reply) {
  BackendClient& client = BackendClient::Instance();
  // The new ticket goes in first, because the waiting requests resent at the end need a session to
  // go out with.
  client.SignIn(reply.sessionTicket);
  Prefs().SetString(kUserIdKey, reply.playerId);
  LogInfo("PF : logged in as {}", reply.playerId);
  PlayfabProfile::Instance().playfabID = reply.playerId;
  // What a kill or a lost reply left unanswered goes again, with its own request id.
  client.ResendWaiting();
}

void MVPlayfabAPI::LoginAgain() {
  LogInfo("PF : the session ended; logging in again");
  // Only the session is renewed: nothing is posted, and neither lastLogin nor the account's links
  // are read again. No account is made, so a lost session cannot start the player on a new one. A
  // failure is only logged.
  SendLogin(
      /*createAccount=*/false, [this](const api::LoginReply& reply) { SignedIn(reply); },
      [](const BackendError& error) { LogWarning("PF : login failed: {}", error.Report()); });
}

// Asks the social network's or game services' own login on this device, not whether the account is
// linked to it; the links are the flags that GetPlayfabAccountInfo sets.
bool MVPlayfabAPI::IsLoggedIn(SocialConnectionType connectionType) const {
  switch (connectionType) {
    case SocialConnectionType::Fb:
      return FacebookManager::Instance().IsLoggedIn();
    // This game's services are of the Android kind on every platform.
    case SocialConnectionType::Gc:
    case SocialConnectionType::Gp:
      return GameServicesSdk::Instance().IsAuthenticated();
  }
  return true;
}

void MVPlayfabAPI::CheckPlayfabContentData() {
  BackendClient::Instance().Send(
      api::kTitleData, api::KeysRequest{}, *this, [this](const api::DataReply& reply) {
        const auto& data = reply.data;
        if (const auto offers = data.find("limitedOffers"); offers != data.end()) {
          try {
            // Parsing throws before the first flag is written, so unreadable data leaves all three
            // as they were. The same holds if the key is missing.
            const auto flags = FromJson<LimitedOfferData>(offers->second);
            PlayfabProfile& profile = PlayfabProfile::Instance();
            profile.isHalloweenOfferActive = flags.halloween;
            profile.isCatOfferActive = flags.catDay;
            profile.isBlackFridayOfferActive = flags.blackFriday;
          } catch (const JsonError& error) {
            LogWarning("PF : limitedOffers is unreadable: {}", error.what());
          }
        }
        if (const auto ends = data.find("limitedOfferEnds"); ends != data.end()) {
          try {
            const auto read = FromJson<LimitedOfferEnds>(ends->second);
            PlayfabProfile& profile = PlayfabProfile::Instance();
            // Each end is taken by itself: an empty or unreadable text keeps the former end, and
            // the other one is still read.
            const auto take = [](const std::string& text, DateTime& end) {
              if (text.empty()) return;
              if (const auto time = ParseDateTime(text))
                end = *time;
              else
                LogWarning("PF : limitedOfferEnds has an unreadable time {}", text);
            };
            take(read.catDay, profile.catDayOfferEnd);
            take(read.seasonal, profile.seasonalOfferEnd);
          } catch (const JsonError& error) {
            LogWarning("PF : limitedOfferEnds is unreadable: {}", error.what());
          }
        }
        const bool isAndroid = ThePlatform().device.system == OperatingSystem::Android;
        // Every system but Android, the desktop included, is held to the iOS entry. Without an
        // entry there is no least version, and no popup.
        const auto least = data.find(isAndroid ? "AndroidMinVer" : "iOSMinVer");
        if (least == data.end()) return;
        // With the app at "1.9" and the least at "1.10" the order is -1 and the popup comes. An
        // app at "1.2" is also below "1.2.0", so the title data should use as many parts as the
        // app's version.
        const std::optional<int> order = CompareVersions(ThePlatform().appVersion, least->second);
        if (!order) {
          // Asking a player to update over a typo in the title data would lock everyone out.
          LogWarning("PF : cannot compare the version {} with the least {}",
                     ThePlatform().appVersion, least->second);
        } else if (*order < 0) {
          SpawnUpdateRequiredPopup();
        }
      });
}

void MVPlayfabAPI::GetPlayfabAccountInfo() {
  BackendClient::Instance().Send(
      api::kAccountInfo, api::Empty{}, *this, [](const api::AccountInfo& info) {
        PlayerDataManager& player = PlayerDataManager::Instance();
        player.isFBLinked = info.socialNetworkLinked;
        player.isGpLinked = info.androidGameServicesLinked;
        player.isGcLinked = info.iosGameServicesLinked;
        // This may run well after the reply, so it reads the flags afresh when called instead of
        // keeping their values.
        const auto unlock = [] {
          const PlayerDataManager& linked = PlayerDataManager::Instance();
          if (linked.isGpLinked || linked.isGcLinked) {
            AchievementManager::UnlockAchievement(GPGSCount::achievement_welcome_to_mist_vale);
          }
          if (linked.isFBLinked) {
            AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new);
          }
        };
        // A kept sign-in is silent; the unlocks wait for the services to confirm it.
        if (player.isGpLinked || player.isGcLinked) {
          // With game services linked, the social network's achievement waits for this too, as one
          // callback unlocks both.
          AchievementManager::Authenticate(unlock);
        } else {
          unlock();
        }
      });
}

void MVPlayfabAPI::ExecuteCloudScript(std::string_view function, std::string_view jsonParameters) {
  // The view may point to text that is gone by the time the reply comes, so the handlers keep
  // their own copy of the name.
  const std::string name(function);
  BackendClient::Instance().CallFunction(
      function, std::nullopt, std::string(jsonParameters), *this,
      [name](const std::string&) { LogInfo("{} success", name); },
      [name](const BackendError& error) { LogWarning("{} failed: {}", name, error.Report()); });
}

void MVPlayfabAPI::AddUserVirtualCurrency(std::string_view currency, int amount) {
  const std::string name(currency);
  // The caller is not told the outcome: success has no handler, and a failure is only logged.
  BackendClient::Instance().AddCurrency(
      currency, amount, *this, {}, [name](const BackendError& error) {
        LogWarning("PF : adding to {} failed: {}", name, error.Report());
      });
}

void MVPlayfabAPI::GetTime(const Referable& owner, std::function<void(DateTime)> onTime) {
  const Handle caller = owner.GetHandle();
  BackendClient::Instance().Send(
      api::kTime, api::Empty{}, *this,
      [caller, onTime](const api::ServerTime& time) {
        const auto millis = api::ParseIsoUtc(time.time);
        // An unreadable time is dropped in silence and a failed request is only logged, so the
        // owner must not depend on being called.
        if (millis && caller.IsAlive()) onTime(DateTime{std::chrono::milliseconds(*millis)});
      },
      [](const BackendError& error) { LogWarning("PF : server time: {}", error.Report()); });
}

void MVPlayfabAPI::GetContentDownloadUrl(const std::string& key, std::optional<bool> throughCdn,
                                         const Referable& owner,
                                         std::function<void(const std::string&)> onSuccess,
                                         std::function<void(const BackendError&)> onError) {
  // The request is made in the owner's name, not this object's, so no handle check is needed in
  // the callback. `onSuccess` may be empty.
  BackendClient::Instance().Send(
      api::kContentLink, api::ContentLinkRequest{key, throughCdn}, owner,
      [onSuccess](const api::ContentLink& link) {
        if (onSuccess) onSuccess(link.url);
      },
      std::move(onError));
}

}  // namespace mv
