/*
 * Takes the player from the network's start through login to a filled profile. A kept login found
 * by `InitCallback` and a fresh one reported to `AuthCallback` both send a profile query, and its
 * reply goes to `ReadProfile`, which stores the id, mail and name, asks for the picture and hands
 * the first page of friends to `ReadFriends`. The `interactive` flag travels along that path and
 * is true just for a fresh login, so a kept login does not set `dataRetrieved` here. `loginBool`
 * turns true later than the `FacebookLoggedIn` notification, since it waits for the picture.
 */
#include "backend/social/facebook_manager.h"

#include <nlohmann/json.hpp>

#include "backend/social/social_network_sdk.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/notification_center.h"
#include "platform/platform.h"

namespace mv {
namespace {

void PostLoggedIn(bool loggedIn) {
  NotificationCenter::Instance().PostNotification(nullptr, NotificationType::FacebookLoggedIn,
                                                  loggedIn);
}

// A missing key, a value that is not a string and an `object` that is no JSON object all give an
// empty text, so a reply with gaps does not throw here.
std::string TextAt(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

/// A page of friends, and the pages after it.
void ReadFriends(FacebookManager& manager, const nlohmann::json& page, bool interactive) {
  // A page that did not parse arrives as a discarded value, and a profile without friends as null.
  // Neither is an object, so both fall through to the last line and end the load.
  if (page.is_object() && page.contains("data") && page["data"].is_array()) {
    for (const nlohmann::json& entry : page["data"]) {
      const std::string id = TextAt(entry, "id");
      // This is a path without a host, such as "/42/picture?type=square&height=128&width=128" for
      // the id "42". The records that `FacebookFriendsList` builds carry the host as well.
      const std::string path = "/" + id + std::string(FacebookManager::kFriendPicturePath);
      // The three lists and `fbFriends` each gain one entry per friend, so these pushes belong
      // together: one index names the same friend in all of them.
      manager.idList.push_back(id);
      manager.nameList.push_back(TextAt(entry, "name"));
      manager.photoUrlList.push_back(path);
      manager.fbFriends.push_back({.name = TextAt(entry, "name"), .fbID = id, .photoUrl = path});
    }
    // The friends come a page at a time; a page that is not the last names the next.
    const auto paging = page.find("paging");
    const std::string next =
        paging != page.end() && paging->is_object() ? TextAt(*paging, "next") : "";
    // An empty page ends the chain even if it names a next one. When another page is asked for,
    // the return below leaves `dataRetrieved` to the call that handles the last page.
    if (!next.empty() && !page["data"].empty()) {
      SocialNetworkSdk::Instance().Graph(
          next, manager, [&manager, interactive](const GraphResult& reply) {
            // A failed later page also ends the load: the friends read so far stay, and the flag
            // is set so that nobody waits for pages that will not come.
            if (!reply.isSuccess) {
              LogWarning("social network: a page of friends failed: {}", reply.error);
              if (interactive) manager.dataRetrieved = true;
              return;
            }
            ReadFriends(manager, nlohmann::json::parse(reply.json, nullptr, false), interactive);
          });
      return;
    }
  }
  if (interactive) manager.dataRetrieved = true;
}

}  // namespace

bool FacebookManager::FbAvailable() {
  const DeviceInfo& device = ThePlatform().device;
  if (device.system != OperatingSystem::Android) return true;
  LogDebug("social network: Android API level {}", device.androidApiLevel);
  return device.androidApiLevel > 23;
}

void FacebookManager::OnCreate() {
  // The identity dialog emits `false` on this signal when it closes, so `Resumed` runs after a
  // login dialog as well as after a real return to the app.
  ThePlatform().pauseChanged.Add(*this, [this](bool paused) {
    if (!paused) Resumed();
  });
}

void FacebookManager::Init() {
  if (!FbAvailable()) return;
  SocialNetworkSdk& sdk = SocialNetworkSdk::Instance();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init([this] { InitCallback(); }, [this](bool shown) { OnHideUnity(shown); });
}

void FacebookManager::InitCallback() {
  SocialNetworkSdk& sdk = SocialNetworkSdk::Instance();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    LogDebug("social network: failed to initialise");
  }
  // Posted after a failed start too, and before the kept login has been queried, so a listener
  // learns that the start is over, not that anyone is logged in.
  NotificationCenter::Instance().PostNotification(nullptr, NotificationType::FBInitialized);
  if (!sdk.IsLoggedIn()) {
    loginBool = false;
    return;
  }
  sdk.Graph(std::string(kKeptLoginQuery), *this,
            [this](const GraphResult& reply) { ReadProfile(reply, /*interactive=*/false); });
}

void FacebookManager::LogInClicked() {
  if (!FbAvailable()) return;
  SocialNetworkSdk& sdk = SocialNetworkSdk::Instance();
  // The click handler passes itself as the completion callback: its second run finds the network
  // initialised, skips this branch and goes on to the login.
  if (!sdk.IsInitialized()) {
    // Logs in as soon as the network is up, without announcing the start.
    sdk.Init([this] { LogInClicked(); }, [this](bool shown) { OnHideUnity(shown); });
    return;
  }
  sdk.LogInWithReadPermissions(perms, [this](bool loggedIn) { AuthCallback(loggedIn); });
}

void FacebookManager::LogoutClicked() {
  // The network's login is dropped before the notification goes out, so a listener that asks for
  // the state already sees the player logged out.
  SocialNetworkSdk::Instance().LogOut();
  loginBool = false;
  PostLoggedIn(false);
}

void FacebookManager::OnHideUnity(bool isGameShown) { Time().scale = isGameShown ? 1.0f : 0.0f; }

// The argument is ignored and the network itself is asked. It stores the token before it reports a
// success, and closing the dialog leaves an earlier login standing, which then counts as logged
// in.
void FacebookManager::AuthCallback(bool /*loggedIn*/) {
  SocialNetworkSdk& sdk = SocialNetworkSdk::Instance();
  PostLoggedIn(sdk.IsLoggedIn());
  if (!sdk.IsLoggedIn()) {
    loginBool = false;
    return;
  }
  sdk.Graph(std::string(kProfileQuery), *this,
            [this](const GraphResult& reply) { ReadProfile(reply, /*interactive=*/true); });
}

void FacebookManager::ReadProfile(const GraphResult& reply, bool interactive) {
  if (!reply.isSuccess) {
    LogWarning("social network: the profile query failed: {}", reply.error);
    return;
  }
  const nlohmann::json profile = nlohmann::json::parse(reply.json, nullptr, false);
  if (!profile.is_object()) {
    LogWarning("social network: the profile reply is not a dictionary");
    return;
  }
  user_id = TextAt(profile, "id");
  user_mail = TextAt(profile, "email");
  user_name = TextAt(profile, "name");
  // The picture and the friends load side by side. `loginBool` depends on the picture alone, so it
  // can turn true while later pages of friends are still on their way, and a failed picture leaves
  // it as it was.
  SocialNetworkSdk::Instance().Graph(
      std::string(kPictureQuery), *this, [this](const GraphResult& picture) {
        if (!picture.isSuccess) {
          LogWarning("social network: no picture: {}", picture.error);
          return;
        }
        user_sprite = picture.picture;
        loginBool = true;
      });
  const auto friends = profile.find("friends");
  ReadFriends(*this, friends != profile.end() ? *friends : nlohmann::json(), interactive);
}

void FacebookManager::Resumed() {
  SocialNetworkSdk& sdk = SocialNetworkSdk::Instance();
  // A return to the app before the network is up starts it; `Init` checks for itself whether the
  // network is offered on this device.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    Init();
  }
}

}  // namespace mv
