// The requests and replies of the server's routes. Each record lists its fields once, by their
// JSON names; `record_json.h` reads and writes every record from that list. A field that is not
// optional must be present and of its type, or the request is refused.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mv::api {

/// A JSON value of any kind, kept as its text: function parameters and results, event bodies.
struct JsonText {
  std::string text = "null";
};

struct Empty {
  template <class Self, class Visit>
  static void Fields(Self&, Visit&&) {}
};

struct CustomIdLogin {
  std::string customId;
  bool createAccount = false;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("customId", self.customId);
    visit("createAccount", self.createAccount);
  }
};

struct IosDeviceLogin {
  std::string deviceId;
  std::optional<std::string> os;
  std::optional<std::string> deviceModel;
  bool createAccount = false;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("deviceId", self.deviceId);
    visit("os", self.os);
    visit("deviceModel", self.deviceModel);
    visit("createAccount", self.createAccount);
  }
};

struct AndroidDeviceLogin {
  std::string androidDeviceId;
  std::optional<std::string> os;
  std::optional<std::string> androidDevice;
  bool createAccount = false;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("androidDeviceId", self.androidDeviceId);
    visit("os", self.os);
    visit("androidDevice", self.androidDevice);
    visit("createAccount", self.createAccount);
  }
};

struct LoginReply {
  std::string playerId;
  /// Sent back in the `Authorization` header as "Bearer TICKET".
  std::string sessionTicket;
  bool newlyCreated = false;
  /// The login before this one, ISO 8601 in UTC; the creation time for a new account.
  std::string lastLogin;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("playerId", self.playerId);
    visit("sessionTicket", self.sessionTicket);
    visit("newlyCreated", self.newlyCreated);
    visit("lastLogin", self.lastLogin);
  }
};

/// Which keys to read; all of them when `keys` is absent.
struct KeysRequest {
  std::optional<std::vector<std::string>> keys;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("keys", self.keys);
  }
};

/// Keys with their text values; a key that holds nothing is left out.
struct DataReply {
  std::map<std::string, std::string> data;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("data", self.data);
  }
};

struct AccountInfo {
  std::string playerId;
  std::string created;
  bool socialNetworkLinked = false;
  bool iosGameServicesLinked = false;
  bool androidGameServicesLinked = false;
  /// The ids that the three device logins reach this account by, as they were sent; absent for
  /// a login the account has not got.
  std::optional<std::string> customId;
  std::optional<std::string> iosDeviceId;
  std::optional<std::string> androidDeviceId;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("playerId", self.playerId);
    visit("created", self.created);
    visit("socialNetworkLinked", self.socialNetworkLinked);
    visit("iosGameServicesLinked", self.iosGameServicesLinked);
    visit("androidGameServicesLinked", self.androidGameServicesLinked);
    visit("customId", self.customId);
    visit("iosDeviceId", self.iosDeviceId);
    visit("androidDeviceId", self.androidDeviceId);
  }
};

struct InventoryItem {
  std::string itemId;
  std::string itemClass;
  int remainingUses = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("itemId", self.itemId);
    visit("itemClass", self.itemClass);
    visit("remainingUses", self.remainingUses);
  }
};

struct Recharge {
  int max = 0;
  /// Until the next unit; a whole period while the balance is full or unlimited.
  int secondsToRecharge = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("max", self.max);
    visit("secondsToRecharge", self.secondsToRecharge);
  }
};

struct Inventory {
  std::vector<InventoryItem> items;
  std::map<std::string, int> currencies;
  std::map<std::string, Recharge> recharges;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("items", self.items);
    visit("currencies", self.currencies);
    visit("recharges", self.recharges);
  }
};

struct AddCurrency {
  std::string currency;
  int amount = 0;
  std::string requestId;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("currency", self.currency);
    visit("amount", self.amount);
    visit("requestId", self.requestId);
  }
};

struct CurrencyBalance {
  std::string currency;
  int balance = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("currency", self.currency);
    visit("balance", self.balance);
  }
};

struct Statistic {
  std::string name;
  int value = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("name", self.name);
    visit("value", self.value);
  }
};

struct StatisticsUpdate {
  std::vector<Statistic> statistics;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("statistics", self.statistics);
  }
};

struct StatisticsReply {
  std::vector<Statistic> statistics;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("statistics", self.statistics);
  }
};

struct PlayerEvent {
  std::string eventName;
  JsonText body;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("eventName", self.eventName);
    visit("body", self.body);
  }
};

struct EventReply {
  std::string eventId;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("eventId", self.eventId);
  }
};

/// ISO 8601 in UTC, such as "2026-03-01T18:30:00.000Z".
struct ServerTime {
  std::string time;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("time", self.time);
  }
};

/// A file of the content storage, by its key: a relative path of plain names.
struct ContentLinkRequest {
  std::string key;
  std::optional<bool> throughCdn;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("key", self.key);
    visit("throughCdn", self.throughCdn);
  }
};

/// A link that serves the file without a session, for a short while.
struct ContentLink {
  std::string url;
  int secondsValid = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("url", self.url);
    visit("secondsValid", self.secondsValid);
  }
};

/// A server-side function, by the route's name. Without `revision` the latest one runs. Calls
/// that grant or spend carry a `requestId`: a repeat of one already applied gets its first
/// answer and changes nothing.
/// Where a snapshot stands among those that one copy of the game has pushed: `device` names the
/// copy, and `push` counts its snapshots, from 1 up.
struct PushOrder {
  std::string device;
  std::int64_t push = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("device", self.device);
    visit("push", self.push);
  }
};

struct FunctionCall {
  std::optional<int> revision;
  std::optional<JsonText> parameters;
  std::optional<std::string> requestId;
  /// Also keeps the call as a player event named after the function.
  std::optional<bool> recordEvent;
  /// Carried by the snapshots, which a game older than it sent without one.
  std::optional<PushOrder> pushOrder;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("revision", self.revision);
    visit("parameters", self.parameters);
    visit("requestId", self.requestId);
    visit("recordEvent", self.recordEvent);
    visit("pushOrder", self.pushOrder);
  }
};

struct FunctionResult {
  JsonText result;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("result", self.result);
  }
};

// Test operations, which exist only on a server started with them.

struct ClockSetting {
  std::string time;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("time", self.time);
  }
};

struct AvatarUrl {
  std::string url;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("url", self.url);
  }
};

struct GenericId {
  std::string serviceName;
  std::string userId;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("serviceName", self.serviceName);
    visit("userId", self.userId);
  }
};

/// User data that the player may write; "public" or "private" (the default).
struct UserDataUpdate {
  std::map<std::string, std::string> data;
  std::optional<std::string> permission;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("data", self.data);
    visit("permission", self.permission);
  }
};

/// A purchase that the stand-in store made: the product's suffix, and a request id so that a
/// resend is answered with the same receipt.
struct StoreReceiptRequest {
  std::string product;
  std::optional<std::string> requestId;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("product", self.product);
    visit("requestId", self.requestId);
  }
};

/// Good for one grant of that product to this account.
struct StoreReceipt {
  std::string receipt;
  std::string product;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("receipt", self.receipt);
    visit("product", self.product);
  }
};

}  // namespace mv::api
