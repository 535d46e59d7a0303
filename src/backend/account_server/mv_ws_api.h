// The game's channel of JSON commands to its own account server: sign-in, the profile, social
// links, and the transaction log sent in batches. Each reply becomes a notification on the event
// bus.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/account.h"
#include "foundation/singleton.h"

namespace mv {

class NotificationCenter;
class MainThreadQueue;
class WebSocket;
struct SocketEvent;

/// A reply: `d` is URL-escaped JSON text, `e` an error code (empty on success), `r` the command
/// answered.
struct WSResponseData {
  std::string n, d, e, r;

  bool HasError() const { return !e.empty(); }
  /// `d`, unescaped, as a `T`. Throws `JsonError` when it is not one.
  template <class T>
  T ToModel() const;
  /// `d`, unescaped, as the value of "social_logins".
  template <class T>
  T ToArrayModel() const;

  void Fields(JsonFields& field);
};

struct WSLoginData {
  std::string uid;
  std::int64_t timestamp = 0;
  std::string sk;
  void Fields(JsonFields& field);
};

struct WSSocialAccountCredentialData {
  std::string uid, token;
  void Fields(JsonFields& field);
};

struct WSLinkedAccountData {
  int gem = 0;
  int level = 0;
  std::string uid;
  WSLinkedAccountData() = default;
  WSLinkedAccountData(int gem, int level, std::string uid)
      : gem(gem), level(level), uid(std::move(uid)) {}
  void Fields(JsonFields& field);
};

struct WSLinkedAccounts {
  std::vector<WSLinkedAccountData> accounts;
  void Fields(JsonFields& field);
};

class MVWSAPI : public Singleton<MVWSAPI> {
 public:
  MVWSAPI();
  ~MVWSAPI() override;

  /// Seconds added to the time fields of every log record sent.
  std::int64_t timestampDelta = 0;
  /// "ws://HOST:PORT/ws": the account server's own, else the game server's.
  std::string _WS_URL;
  /// Commands are sent and connections opened.
  bool isActive = true;
  /// Has no effect: a pause of the app leaves the channel as it is.
  bool canHandleAppPause = false;

  bool IsConnected() const { return isConnected_; }
  /// Whether a sync is on its way.
  bool IsSyncing() const { return isSyncing_; }
  /// A connection is being opened, or a command sent has no reply yet.
  bool IsAwaitingReply() const { return isConnecting_ || awaiting_ > 0; }
  /// The same of the client that lives, if any; from the main thread, with or without a game.
  static bool AnyAwaitingReply();

  void ConnectToSocket();
  void StartConnection();
  /// Closes without a notification.
  void CloseWS(bool isClosedByUser);
  /// Dropped without notice when not connected.
  void Send(const std::string& requestData);

  void Login();
  void GetProfile();
  void UpdateProfile();
  void LinkSocialAccount(const std::string& socialPlatformName, const std::string& pid,
                         const std::string& ptoken);
  void UnlinkSocialAccount(const std::string& socialPlatformName);
  void GetSocialAccountCredentials(const std::string& socialPlatformName, const std::string& pid,
                                   const std::string& ptoken, const std::string& uid);
  /// Sends at most 30 of the stored log records, unless a sync is on its way.
  void SyncLogs();
  /// The log gave up its `count` oldest records to its cap: those of them that the sync on its
  /// way carries are no longer there for its acknowledgement to remove.
  void OldestDropped(int count);
  /// The batch of the log stored under `logKey`, and its size.
  std::string SerializeLogs(std::string_view logKey, int* batchSize = nullptr) const;
  /// Reads one reply and posts its notification; on any thread.
  void ParseMessage(const std::string& message);

  static std::string LoginCommand();
  static std::string UpdateProfileCommand();

 protected:
  void OnDestroy() override;

 private:
  void OnSocketEvent(const SocketEvent& event);
  /// On the main thread: drops the acknowledged records and sends the rest.
  void AcknowledgeSync();

  std::unique_ptr<WebSocket> ws_;
  std::atomic<bool> isConnected_ = false;
  std::atomic<bool> isSyncing_ = false;
  std::atomic<int> pendingBatch_ = 0;
  std::atomic<bool> isConnecting_ = false;
  std::atomic<int> awaiting_ = 0;
  /// For the socket's thread, which may not reach the engine's managers otherwise.
  NotificationCenter* center_ = nullptr;
  MainThreadQueue* mainThread_ = nullptr;
};

}  // namespace mv
