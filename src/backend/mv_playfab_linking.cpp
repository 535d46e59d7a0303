// The links of this account to the social network and the game services, and the choice between
// this device's account and another that holds the identity already.

#include <charconv>

#include "backend/client/backend_client.h"
#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "backend/social/facebook_manager.h"
#include "backend/social/social_network_sdk.h"
#include "engine/content/json.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "platform/platform.h"
#include "server/api/economy.h"
#include "server/api/game_services.h"
#include "server/api/record_json.h"
#include "server/api/social.h"

namespace mv {
namespace {

/// The revision of `UpdateLinkedDevice` that every link calls.
constexpr int kLinkedDeviceRevision = 50;

// MoveToRemote compares the other account's platform with these same three words, so a change here
// has to be made there too. The last return covers a value outside the listed cases, for which the
// function would otherwise end without a result.
std::string DevicePlatform() {
  switch (ThePlatform().device.system) {
    case OperatingSystem::Android:
      return "android";
    case OperatingSystem::IOS:
      return "ios";
    case OperatingSystem::Desktop:
      return "other";
  }
  return "other";
}

// Takes the text only if all of it is one number that fits an int. "12" gives 12; "12a" stops the
// parse before its end and gives nothing, as do an empty text, a leading space and a number too
// large.
std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || problem != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

// The link comes first and the platform update second, and they report separately: onLinked runs
// once the link stands, onDeviceUpdated once the update succeeds too. The owner is held by handle
// because its screen may be gone when a reply arrives; the account's own work goes on without it.
void MVPlayfabAPI::LinkFacebook(const Referable& owner, std::function<void()> onLinked,
                                ErrorCallback onError, std::function<void()> onDeviceUpdated) {
  const Handle caller = owner.GetHandle();
  BackendClient::Instance().Send(
      api::kLinkSocialAccount, api::SocialToken{SocialNetworkSdk::Instance().AccessToken()}, *this,
      [this, caller, onLinked, onDeviceUpdated](const api::Empty&) {
        AchievementManager::UnlockAchievement(GPGSCount::achievement_youre_new);
        if (caller.IsAlive() && onLinked) onLinked();
        // onError belongs to the link alone. If this update fails, the failure is logged and
        // isFBLinked keeps its old value, since UpdateLinkedDevice sets it on success.
        UpdateLinkedDevice(
            /*socialLink=*/true,
            [caller, onDeviceUpdated] {
              if (caller.IsAlive() && onDeviceUpdated) onDeviceUpdated();
            },
            [](const BackendError& error) {
              LogWarning("PF : UpdateLinkedDevice failed: {}", error.Report());
            });
      },
      [caller, onError](const BackendError& error) {
        if (caller.IsAlive() && onError) onError(error);
      });
}

// The flag is cleared when the server agrees, whether or not the owner still lives. After a
// refusal it stays as it was and onUnlinked does not run, so a caller must not wait on that
// callback to learn of a failure.
void MVPlayfabAPI::UnlinkFacebook(const Referable& owner, std::function<void()> onUnlinked) {
  const Handle caller = owner.GetHandle();
  BackendClient::Instance().Send(
      api::kUnlinkSocialAccount, api::Empty{}, *this,
      [caller, onUnlinked](const api::Empty&) {
        PlayerDataManager::Instance().isFBLinked = false;
        if (caller.IsAlive() && onUnlinked) onUnlinked();
      },
      [](const BackendError& error) {
        LogInfo("PF : the social unlink was refused: {}", error.Report());
      });
}

// Sends this device's platform after a link of either kind. With socialLink false the reply leaves
// isFBLinked alone. The callbacks run unguarded, so a caller whose screen may vanish has to check
// its handle inside them, as LinkFacebook does.
void MVPlayfabAPI::UpdateLinkedDevice(bool socialLink, std::function<void()> onDone,
                                      ErrorCallback onError) {
  const std::string parameters =
      api::WriteRecord(api::LinkedDeviceParameters{DevicePlatform()}).dump();
  BackendClient::Instance().CallFunction(
      "UpdateLinkedDevice", kLinkedDeviceRevision, parameters, *this,
      [socialLink, onDone](const std::string&) {
        LogInfo("PF : updated linked platform");
        // Set before onDone, so that a callback reading the flag finds the new value.
        if (socialLink) PlayerDataManager::Instance().isFBLinked = true;
        if (onDone) onDone();
      },
      std::move(onError));
}

// Three requests follow one another: the login to the other account, its inventory and its user
// data. The login is passed in, so that both kinds of identity share the rest. onRead gets the
// figures of both accounts and returns whether the choice could be offered; if it returns true,
// the conflict stays open for the player's answer.
void MVPlayfabAPI::ReadLinkConflict(SocialConnectionType connection, OtherAccountLogin login,
                                    const Referable& owner, ConflictRead onRead,
                                    std::function<void(ConflictEnd)> onEnded) {
  // A choice still open is gone once another starts: its screen hears so, and its late replies
  // are dropped.
  EndConflict(ConflictEnd::Failed);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The nested replies share this record and fill in the other account's half as they arrive, so
  // it has to outlive this call.
  auto conflict = std::make_shared<LinkConflict>(
      LinkConflict{.localGems = player.GetGemCount(), .localLevel = player.GetPlayerLevel(false)});
  const int serial = ++lastConflictSerial_;
  conflict_ = OpenConflict{.connection = connection,
                           .owner = owner.GetHandle(),
                           .onEnded = std::move(onEnded),
                           .serial = serial};
  const Handle caller = owner.GetHandle();
  // Makes the error handler of one step, with the step's name for the log. The view is kept until
  // the reply, so it must point at text that lives that long, as the literals passed below do.
  const auto failed = [this, serial](std::string_view what) {
    return [this, serial, what](const BackendError& error) {
      if (!IsConflictOpen(serial)) return;
      LogWarning("PF : the other account's {} failed: {}", what, error.Report());
      EndConflict(ConflictEnd::Failed);
    };
  };
  login(
      [this, serial, conflict, caller, onRead, failed](const api::LoginReply& reply) {
        if (!IsConflictOpen(serial)) return;
        // Requests sent with this ticket act on the other account. Storing it also opens the way
        // for the player's answer, which IsConflictOf rejects while the ticket is empty.
        conflict_->ticket = reply.sessionTicket;
        BackendClient& client = BackendClient::Instance();
        client.SendAs(
            conflict_->ticket, api::kInventory, api::Empty{}, *this,
            [this, serial, conflict, caller, onRead, failed](const api::Inventory& inventory) {
              if (!IsConflictOpen(serial)) return;
              const auto gems = inventory.currencies.find(std::string(api::kGems));
              // A currency the inventory does not list counts as zero gems, not as a failed read.
              conflict->otherGems = gems == inventory.currencies.end() ? 0 : gems->second;
              BackendClient::Instance().SendAs(
                  conflict_->ticket, api::kReadOnlyUserData,
                  api::KeysRequest{std::vector<std::string>{"playerLevel", "platform"}}, *this,
                  [this, serial, conflict, caller, onRead](const api::DataReply& data) {
                    if (!IsConflictOpen(serial)) return;
                    if (const auto level = data.data.find("playerLevel");
                        level != data.data.end()) {
                      // A missing or unreadable level does not end the conflict: the choice is
                      // still offered, with no level for the other account.
                      conflict->otherLevel = WholeNumber(level->second);
                    }
                    if (const auto platform = data.data.find("platform");
                        platform != data.data.end()) {
                      // Kept with the open conflict rather than in the figures for the screen,
                      // because MoveToRemote needs it to pick the login id.
                      conflict_->platform = platform->second;
                    }
                    // A choice that nobody can make leaves this device's account as it was.
                    if (!caller.IsAlive() || !onRead || !onRead(*conflict)) {
                      LogWarning("PF : the account choice could not be offered");
                      EndConflict(ConflictEnd::Failed);
                    }
                  },
                  failed("user data"));
            },
            failed("inventory"));
      },
      failed("login"));
}

// The access token is read as the login is sent. Of the reply, ReadLinkConflict uses the session
// ticket and does not hand it to SignedIn.
void MVPlayfabAPI::ReadFacebookLinkConflict(const Referable& owner, ConflictRead onRead,
                                            std::function<void(ConflictEnd)> onEnded) {
  ReadLinkConflict(
      SocialConnectionType::Fb,
      [this](LoginReplyCallback onLogin, ErrorCallback onError) {
        BackendClient::Instance().Send(api::kLoginWithSocial,
                                       api::SocialToken{SocialNetworkSdk::Instance().AccessToken()},
                                       *this, std::move(onLogin), std::move(onError));
      },
      owner, std::move(onRead), std::move(onEnded));
}

// Differs from the social network's read in the login and in the kind recorded, which decides the
// set of answers that will accept this conflict.
void MVPlayfabAPI::ReadGooglePlayLinkConflict(const std::string& authCode, const Referable& owner,
                                              ConflictRead onRead,
                                              std::function<void(ConflictEnd)> onEnded) {
  ReadLinkConflict(
      SocialConnectionType::Gp,
      [this, authCode](LoginReplyCallback onLogin, ErrorCallback onError) {
        BackendClient::Instance().Send(api::kLoginWithGameServices, api::AuthCodeUse{authCode},
                                       *this, std::move(onLogin), std::move(onError));
      },
      owner, std::move(onRead), std::move(onEnded));
}

// Reports a conflict from the moment its reading starts, so a value here does not mean that the
// choice is on screen yet.
std::optional<MVPlayfabAPI::SocialConnectionType> MVPlayfabAPI::PendingConflict() const {
  if (!conflict_) return std::nullopt;
  return conflict_->connection;
}

// Replies carry the serial of the conflict that sent them. If conflict 1 is replaced by conflict
// 2, a late reply with 1 finds a conflict open but not its own, and is dropped.
bool MVPlayfabAPI::IsConflictOpen(int serial) const {
  return conflict_ && conflict_->serial == serial;
}

// Every kind other than Fb counts as game services here, so Gp and Gc conflicts pass the same
// test.
bool MVPlayfabAPI::IsConflictOf(bool socialNetwork) const {
  return conflict_ && !conflict_->ticket.empty() &&
         (conflict_->connection == SocialConnectionType::Fb) == socialNetwork;
}

// Does nothing when no conflict is open, so the owner hears one end per conflict. An owner that is
// gone is not told.
void MVPlayfabAPI::EndConflict(ConflictEnd end) {
  if (!conflict_) return;
  // Taken out and reset before the callback runs, so that onEnded may start another conflict
  // without having it wiped on return.
  const OpenConflict ended = std::move(*conflict_);
  conflict_.reset();
  if (ended.owner.IsAlive() && ended.onEnded) ended.onEnded(end);
}

// Staying runs in a fixed order: the other account gives up the identity under its own ticket,
// this device logs in to its own account, and the link is made again. The unlink has to come
// first, as the identity is still held elsewhere until then.
void MVPlayfabAPI::AskLocalOrFacebookLocalSelected() {
  if (!IsConflictOf(/*socialNetwork=*/true)) return EndConflict(ConflictEnd::Failed);
  BackendClient::Instance().SendAs(
      conflict_->ticket, api::kUnlinkSocialAccount, api::Empty{}, *this,
      [this](const api::Empty&) { StartLoginAfterLocalSelected(); },
      [this](const BackendError& error) {
        LogWarning("PF : the social unlink of the other account failed: {}", error.Report());
        EndConflict(ConflictEnd::Failed);
      });
}

void MVPlayfabAPI::StartLoginAfterLocalSelected() {
  LoginBackToLocal([this](const api::LoginReply& reply) {
    LogInfo("PF : logged in again as {}", reply.playerId);
    BackendClient::Instance().Send(
        api::kLinkSocialAccount, api::SocialToken{SocialNetworkSdk::Instance().AccessToken()},
        *this, [this](const api::Empty&) { FacebookLinkSuccessPlayfab(); },
        [this](const BackendError& error) {
          LogWarning("PF : the social link after staying failed: {}", error.Report());
          EndConflict(ConflictEnd::Failed);
        });
  });
}

// Ends the conflict as Stayed on both outcomes, while isFBLinked is raised by the successful
// update alone.
void MVPlayfabAPI::FacebookLinkSuccessPlayfab() {
  LogInfo("PF : the social network is linked again");
  // The link stands whatever the platform's update says.
  UpdateLinkedDevice(
      /*socialLink=*/true, [this] { EndConflict(ConflictEnd::Stayed); },
      [this](const BackendError& error) {
        LogWarning("PF : UpdateLinkedDevice failed: {}", error.Report());
        EndConflict(ConflictEnd::Stayed);
      });
}

// Handles its own failure by ending the conflict, so a callback is needed for success alone.
void MVPlayfabAPI::LoginBackToLocal(LoginReplyCallback callback) {
  // "Own" is the account this device played before the conflict: a move's stored id, else its
  // own. The other account's platform is not stored unless the player moves.
  SendLogin(
      /*createAccount=*/true,
      [this, callback](const api::LoginReply& reply) {
        // Runs before the callback, which sends the next link request.
        SignedIn(reply);
        callback(reply);
      },
      [this](const BackendError& error) {
        LogWarning("PF : the login back to this device's account failed: {}", error.Report());
        EndConflict(ConflictEnd::Failed);
      });
}

// Sends nothing to unlink: the identity stays with the other account and this device goes over to
// it. Both the backend login and the social network's login must still hold.
void MVPlayfabAPI::AskLocalOrFacebookFacebookSelected() {
  if (!IsConflictOf(/*socialNetwork=*/true)) return EndConflict(ConflictEnd::Failed);
  if (!IsClientLoggedIn() || !IsLoggedIn(SocialConnectionType::Fb)) {
    LogInfo("3");
    return EndConflict(ConflictEnd::Failed);
  }
  MoveToRemote();
}

// The move needs a live Gp login; staying does not ask for one here, because GPRelog requests a
// fresh code later and ends the conflict if none comes.
void MVPlayfabAPI::GooglePlayChangeLinkedAccount(bool localSelected) {
  if (!IsConflictOf(/*socialNetwork=*/false)) return EndConflict(ConflictEnd::Failed);
  if (!localSelected) {
    if (!IsLoggedIn(SocialConnectionType::Gp)) return EndConflict(ConflictEnd::Failed);
    return MoveToRemote();
  }
  BackendClient::Instance().SendAs(
      conflict_->ticket, api::kUnlinkGameServices, api::Empty{}, *this,
      [this](const api::Empty&) { RelinkGooglePlay(); },
      [this](const BackendError& error) {
        LogWarning("PF : the game services' unlink of the other account failed: {}",
                   error.Report());
        EndConflict(ConflictEnd::Failed);
      });
}

void MVPlayfabAPI::RelinkGooglePlay() {
  LoginBackToLocal([this](const api::LoginReply&) { GPRelog(); });
}

void MVPlayfabAPI::GPRelog() {
  // The code of the refused link is spent: the link again takes a fresh one.
  GameServicesSdk& services = GameServicesSdk::Instance();
  services.RequestServerAuthCode(*this, [this](std::optional<std::string> code) {
    if (!code) {
      LogWarning("PF : no auth code to link the game services again");
      return EndConflict(ConflictEnd::Failed);
    }
    GameServicesSdk::Instance().LinkAccount(
        *code, *this, [this] { GooglePlaySuccessPlayfab(); },
        [this](const BackendError& error) {
          LogWarning("PF : the game services' link after staying failed: {}", error.Report());
          EndConflict(ConflictEnd::Failed);
        });
  });
}

void MVPlayfabAPI::GooglePlaySuccessPlayfab() {
  // Set here because the update below passes socialLink as false and so touches no flag.
  PlayerDataManager::Instance().isGpLinked = true;
  LogInfo("PF : the game services are linked again");
  // The link stands whatever the platform's update says; the social network's flag is not this
  // link's to set.
  UpdateLinkedDevice(
      /*socialLink=*/false, [this] { EndConflict(ConflictEnd::Stayed); },
      [this](const BackendError& error) {
        LogWarning("PF : UpdateLinkedDevice failed: {}", error.Report());
        EndConflict(ConflictEnd::Stayed);
      });
}

// Moving checks the Gc login instead of the Gp one, which is why that branch is not left to the
// shared method.
void MVPlayfabAPI::GameCenterChangeLinkedAccount(bool localSelected) {
  if (!IsConflictOf(/*socialNetwork=*/false)) return EndConflict(ConflictEnd::Failed);
  if (!localSelected) {
    if (!IsLoggedIn(SocialConnectionType::Gc)) return EndConflict(ConflictEnd::Failed);
    return MoveToRemote();
  }
  // This game's services are of the Android kind on every platform, so staying after their
  // conflict is the Android kind's.
  GooglePlayChangeLinkedAccount(/*localSelected=*/true);
}

// Finds the id by which the other account logs in, stores it for the next login, clears what this
// device kept for its old account and reloads the login scene. Until the id is found nothing
// stored is changed.
void MVPlayfabAPI::MoveToRemote() {
  if (!conflict_ || conflict_->ticket.empty()) return EndConflict(ConflictEnd::Failed);
  const int serial = conflict_->serial;
  BackendClient::Instance().SendAs(
      conflict_->ticket, api::kAccountInfo, api::Empty{}, *this,
      [this, serial](const api::AccountInfo& info) {
        if (!IsConflictOpen(serial)) return;
        // A reference into the open conflict, so its last use has to come before EndConflict
        // resets it.
        const std::string& platform = conflict_->platform;
        std::optional<std::string> id;
        if (platform == "android") {
          id = info.androidDeviceId;
        } else if (platform == "ios") {
          id = info.iosDeviceId;
        } else if (platform == "other" || conflict_->connection != SocialConnectionType::Fb) {
          // A game services conflict falls back to the custom id even when the platform is missing
          // or unknown; a social one accepts it for "other" alone and otherwise ends as Failed.
          id = info.customId;
          // The login joins `gg` again.
          if (id && !gg.empty() && id->ends_with(gg)) id->resize(id->size() - gg.size());
        }
        if (!id || id->empty()) {
          LogWarning("PF : the other account has no login for the platform {}", platform);
          return EndConflict(ConflictEnd::Failed);
        }
        Prefs().SetString(kLinkedDeviceIdKey, *id);
        Prefs().SetString(kLinkedDevicePlatformKey, platform);

        PlayfabProfile& profile = PlayfabProfile::Instance();
        // Both the stored cache and its copy in memory are emptied, since the next flush would
        // send either to the other account: 30 gems left in cachedGem would be added there.
        Prefs().DeleteKey(PlayfabProfile::kBoostersKey);
        Prefs().DeleteKey(PlayfabProfile::kGemKey);
        Prefs().DeleteKey(PlayfabProfile::kLevelKey);
        // InitOfflineCaching fills a missing level key from the player's level, so that has to
        // drop as well. Otherwise an old level of 20 would be sent by LevelSync to an account at
        // 12.
        PlayerDataManager::Instance().SetPlayerLevel(1, /*checkRandom=*/false);
        profile.cachedLevel = 1;
        profile.cachedGem = 0;
        for (SingleUsedBoosterData& booster : profile.cachedAllUsedBoosterData.usedBoosters) {
          // The entries stay and just their counts go to zero, because deltas of a refused sync
          // are put back by matching ids.
          booster.ct = 0;
        }
        // With no plays of its own the next login takes the other account's record, and what
        // waits to be sent again was made for the account this device leaves.
        Prefs().SetInt(LivesManager::kPlayCountKey, 0);
        BackendClient::Instance().DropWaiting();
        // Until the other account's record is pulled, nothing of this device is pushed.
        profile.firstSyncCompleted = false;
        // At 0 plays on both sides the tie goes to the server unless a push is owed. This mark
        // keeps OwePush from recording one before the pull.
        profile.OweNothingUntilPulled();
        PlayerDataManager::Instance().isFBLinked = false;
        // The owner hears of the move before the pools and tweens of its scene are cleared.
        EndConflict(ConflictEnd::Moved);
        // Nothing of the scenes left behind outlives the move.
        releaseAllPools();
        KillAllTweens();
        Prefs().CommitThen([] { TheWorld().LoadScene(scenes::kLogin); });
      },
      [this, serial](const BackendError& error) {
        if (!IsConflictOpen(serial)) return;
        LogWarning("PF : the other account's info failed: {}", error.Report());
        EndConflict(ConflictEnd::Failed);
      });
}

}  // namespace mv
