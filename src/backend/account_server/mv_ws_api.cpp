/*
 * Turns the game's calls into JSON commands on one WebSocket, and the replies into notifications.
 * Commands leave through Send, which counts them until messages come back. Socket events reach
 * OnSocketEvent, which hands messages to ParseMessage, where the command named in `r` picks the
 * notification. The log is sent in a loop: SyncLogs sends the oldest records, a good sync reply
 * queues AcknowledgeSync on the main thread, and that trims the stored log and calls SyncLogs for
 * the rest. The socket must be open before a command is given, as Send keeps no queue.
 */
#include "backend/account_server/mv_ws_api.h"

#include "backend/account_server/mv_http_api.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "backend/transaction_log/log_records.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "foundation/notification_center.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "platform/platform.h"
#include "platform/web_socket.h"
#include "server/api/url_text.h"

namespace mv {
namespace {

// Tags the delayed connect of StartConnection, so that CloseWS can cancel one that has not fired
// yet.
constexpr char kConnectId[] = "wsConnect";

/// The client that lives, for those who may not make one by asking.
MVWSAPI* live = nullptr;
// A log of 70 records therefore leaves in three syncs, of 30, 30 and 10, each started by the
// acknowledgement of the one before.
constexpr std::size_t kMostPerBatch = 30;
// Stands between records in the stored log. Split cuts at each one, so a record must not contain
// it.
constexpr char kSeparator = '&';

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
        // there, pass for a control character and be escaped. As unsigned it is 195 and goes
        // through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

/// {"n":NAME,"d":{"KEY":"VALUE",...}} with every value a string.
std::string TextCommand(std::string_view name,
                        std::initializer_list<std::pair<std::string_view, std::string_view>> data) {
  std::string text = "{\"n\":" + Quoted(name) + ",\"d\":{";
  bool first = true;
  for (const auto& [key, value] : data) {
    if (!first) text += ',';
    first = false;
    text += Quoted(key) + ':' + Quoted(value);
  }
  return text + "}}";
}

// Gives at least one entry: "a&b" becomes "a" and "b", and an empty text becomes one empty entry.
// Callers must therefore check for a missing log beforehand.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(kSeparator, start);
    entries.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return entries;
    start = end + 1;
  }
}

// The inverse of Split from index `from` on: the entries a, b, c from 1 give "b&c", and a `from`
// at or past the end gives an empty text.
std::string Joined(const std::vector<std::string>& entries, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < entries.size(); ++i) {
    if (i > from) text += kSeparator;
    text += entries[i];
  }
  return text;
}

/// The low 32 bits, as a signed number, as the time fields are kept.
std::int64_t Delta(std::int64_t delta) { return static_cast<std::int32_t>(delta); }

/// The entry as its record, with the delta added to its times and the player's id; unchanged
/// when it cannot be read as one.
template <class Record, class Adjust>
std::string Rewritten(const std::string& entry, Adjust adjust) {
  // A failed read is caught per record, so one damaged entry neither stops the batch nor shifts
  // the count of records that the acknowledgement removes.
  try {
    Record record = FromJson<Record>(entry);
    adjust(record);
    return ToJson(record);
  } catch (const JsonError&) {
    return entry;
  }
}

// Searches the whole text of the entry and takes the first match in this order. The result is the
// command name sent to the server, which differs from the logged one for games: "play_game" goes
// out as "play".
std::string KindOf(const std::string& entry) {
  if (entry.find("open_chest") != std::string::npos) return "open_chest";
  if (entry.find("play_game") != std::string::npos) return "play";
  if (entry.find("buy_booster") != std::string::npos) return "buy_booster";
  if (entry.find("buy_life") != std::string::npos) return "buy_life";
  if (entry.find("buy_extra_moves") != std::string::npos) return "buy_extra_moves";
  return "empty";
}

void EraseAll(std::string& text, std::string_view part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

/// The social network's tokens go only to the server that issued them, the game server, and the
/// account server is one of its routes unless a setting moves it elsewhere.
bool SocialTokensMayGoToTheAccountServer() {
  const Settings& settings = ThePlatform().settings;
  // The addresses are compared as plain text, so the same host written with an extra slash counts
  // as another server and the token is withheld.
  if (settings.accountServerUrl.empty() || settings.accountServerUrl == settings.serverUrl) {
    return true;
  }
  LogWarning("the account server is not the game server, so no social token is sent to it");
  return false;
}

}  // namespace

// Defined in this source file, so another one can link only against a T that is instantiated
// explicitly, as WSLinkedAccounts is below. A new T needed elsewhere needs such a line too.
template <class T>
T WSResponseData::ToModel() const {
  return FromJson<T>(api::UrlUnescaped(d));
}

template <class T>
T WSResponseData::ToArrayModel() const {
  // Wraps the bare array in an object, since the record is read by field name: a `d` of [] is
  // parsed as {"social_logins":[]}.
  return FromJson<T>("{\"social_logins\":" + api::UrlUnescaped(d) + "}");
}

void WSResponseData::Fields(JsonFields& field) {
  field("n", n);
  field("d", d);
  field("e", e);
  field("r", r);
}

void WSLoginData::Fields(JsonFields& field) {
  field("uid", uid);
  field("timestamp", timestamp);
  field("sk", sk);
}

void WSSocialAccountCredentialData::Fields(JsonFields& field) {
  field("uid", uid);
  field("token", token);
}

void WSLinkedAccountData::Fields(JsonFields& field) {
  field("gem", gem);
  field("level", level);
  field("uid", uid);
}

void WSLinkedAccounts::Fields(JsonFields& field) { field("accounts", accounts); }

// Read by the start-up from a refused link, which names the accounts that hold the identity.
template WSLinkedAccounts WSResponseData::ToModel<WSLinkedAccounts>() const;

MVWSAPI::MVWSAPI()
    : center_(&NotificationCenter::Instance()), mainThread_(&TheEngine().mainThread) {
  const Settings& settings = ThePlatform().settings;
  std::string base =
      settings.accountServerUrl.empty() ? settings.serverUrl : settings.accountServerUrl;
  if (base.empty()) base = "http://127.0.0.1:7777";
  if (base.starts_with("http://")) base.replace(0, 4, "ws");
  _WS_URL = base + "/ws";
  live = this;
}

MVWSAPI::~MVWSAPI() {
  CloseWS(true);
  // Clears the pointer only if it still names this client, so that a newer one that has registered
  // itself stays reachable.
  if (live == this) live = nullptr;
}

bool MVWSAPI::AnyAwaitingReply() { return live && live->IsAwaitingReply(); }

void MVWSAPI::OnDestroy() { CloseWS(true); }

void MVWSAPI::ConnectToSocket() {
  // Leaves an open connection alone, but a call while one is still being opened starts the attempt
  // over.
  if (isActive && !IsConnected()) StartConnection();
}

void MVWSAPI::StartConnection() {
  if (!isActive) return;
  // Has to come before the flag is set, because CloseWS clears isConnecting_ along with any
  // earlier attempt.
  CloseWS(true);
  isConnecting_ = true;
  After(0.1f, [this] {
    ws_ = ConnectWebSocket(_WS_URL, [this](const SocketEvent& event) { OnSocketEvent(event); });
  }).Id(kConnectId);
}

void MVWSAPI::CloseWS(bool /*isClosedByUser*/) {
  KillTweens(kConnectId);
  // Cleared before the socket is closed, so that a Close event arising from it finds the channel
  // already down and posts no SocketClosed.
  isConnected_ = false;
  isConnecting_ = false;
  awaiting_ = 0;
  if (ws_) {
    ws_->Close();
    ws_.reset();
  }
}

void MVWSAPI::OnSocketEvent(const SocketEvent& event) {
  switch (event.kind) {
    case SocketEvent::Kind::Open:
      isConnecting_ = false;
      isConnected_ = true;
      // A sync sent on an earlier connection gets no reply on this one. Left set, the flag would
      // make SyncLogs return at once.
      isSyncing_ = false;
      center_->PostNotification({}, NotificationType::SocketConnected);
      break;
    case SocketEvent::Kind::Close:
      Log(LogLevel::Info, "WebSocket closed: " + event.text);
      isSyncing_ = false;
      awaiting_ = 0;
      // The exchange reads and clears in one step, so SocketClosed is posted once, and only for a
      // connection that had been open.
      if (isConnected_.exchange(false)) {
        center_->PostNotification({}, NotificationType::SocketClosed);
      }
      break;
    case SocketEvent::Kind::Error:
      isConnecting_ = false;
      awaiting_ = 0;
      center_->PostNotification({}, NotificationType::SocketConnectionError);
      break;
    case SocketEvent::Kind::Message:
      // A message that answers no counted command must not take the count to -1, which would hide
      // the next command from IsAwaitingReply.
      if (awaiting_ > 0) --awaiting_;
      ParseMessage(event.text);
      break;
  }
}

void MVWSAPI::Send(const std::string& requestData) {
  if (!IsConnected() || !ws_) return;
  // Counted before sending, because the reply may arrive on the socket's thread before the call
  // below returns.
  ++awaiting_;
  ws_->Send(requestData);
}

std::string MVWSAPI::LoginCommand() {
  const MVHTTPAPI& client = MVHTTPAPI::Instance();
  return TextCommand("login", {{"uid", client.uid},
                               {"token", client.token},
                               {"dev_id", client.deviceId},
                               {"idfa", client.idfa},
                               {"platform", LoggedPlatform()},
                               {"version", ThePlatform().appVersion}});
}

// Built by hand because TextCommand would quote the numbers. The life data is inserted as it is
// and must be JSON already, while the inventory comes as bare elements and gets its brackets here.
std::string MVWSAPI::UpdateProfileCommand() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // The blank after the name's comma is the server's format.
  return "{\"n\":\"update_profile\", \"d\":{\"level\":" +
         std::to_string(player.GetPlayerLevel(false)) +
         ",\"gem\":" + std::to_string(player.GetGemCount()) +
         ",\"life_data\":" + LivesManager::Instance().StringifyLifeData() + ",\"inventory\":[" +
         player.StringifyInventory() + "]}}";
}

void MVWSAPI::Login() { Send(LoginCommand()); }

void MVWSAPI::GetProfile() { Send(R"({"n":"my_profile","d":{}})"); }

void MVWSAPI::UpdateProfile() { Send(UpdateProfileCommand()); }

void MVWSAPI::LinkSocialAccount(const std::string& socialPlatformName, const std::string& pid,
                                const std::string& ptoken) {
  if (!SocialTokensMayGoToTheAccountServer()) {
    // Refused here with the notification a server error would give, so listeners handle both
    // alike: `e` is filled and `r` names the command.
    return center_->PostNotification(
        {}, NotificationType::SocialLinkError,
        WSResponseData{.e = "social_token_elsewhere", .r = "social_link"});
  }
  Send(TextCommand("social_link",
                   {{"s_platform", socialPlatformName}, {"pid", pid}, {"ptoken", ptoken}}));
}

void MVWSAPI::UnlinkSocialAccount(const std::string& socialPlatformName) {
  Send(TextCommand("social_unlink", {{"s_platform", socialPlatformName}}));
}

void MVWSAPI::GetSocialAccountCredentials(const std::string& socialPlatformName,
                                          const std::string& pid, const std::string& ptoken,
                                          const std::string& uid) {
  if (!SocialTokensMayGoToTheAccountServer()) {
    return center_->PostNotification(
        {}, NotificationType::SocialAccountCredentialsError,
        WSResponseData{.e = "social_token_elsewhere", .r = "get_social_account_credentials"});
  }
  // The platform's key is "social_platform" here, but "s_platform" in the link and unlink
  // commands.
  Send(TextCommand(
      "get_social_account_credentials",
      {{"social_platform", socialPlatformName}, {"pid", pid}, {"ptoken", ptoken}, {"uid", uid}}));
}

// Only reads the log; records leave it in AcknowledgeSync. Each command in the result ends with a
// comma, which SyncLogs strips from the last one.
std::string MVWSAPI::SerializeLogs(std::string_view logKey, int* batchSize) const {
  if (batchSize) *batchSize = 0;
  if (!Prefs().HasKey(logKey)) return "";
  const std::vector<std::string> entries = Split(Prefs().GetString(logKey));
  const std::int64_t delta = Delta(timestampDelta);
  const std::string& playerId = PlayerDataManager::Instance().GetPlayerId();
  std::string batch;
  const std::size_t count = std::min(entries.size(), kMostPerBatch);
  for (std::size_t i = 0; i < count; ++i) {
    std::string entry = entries[i];
    const std::string kind = KindOf(entry);
    if (kind == "play") {
      entry = Rewritten<WSPlayDataModel>(entry, [&](WSPlayDataModel& record) {
        record.game_started_at += delta;
        record.game_ended_at += delta;
        record.app_opened_at += delta;
        record.player_id = playerId;
      });
    } else if (kind == "open_chest") {
      entry = Rewritten<WSChestOpenModel>(entry, [&](WSChestOpenModel& record) {
        record.game_started_at += delta;
        record.action_time += delta;
        record.player_id = playerId;
      });
    } else if (kind != "empty") {
      // Purchases keep their times in a nested `purchase` but the player's id at the top. The
      // generic lambda serves the three record types, which share that shape.
      const auto purchase = [&](auto& record) {
        record.purchase.game_started_at += delta;
        record.purchase.action_time += delta;
        record.player_id = playerId;
      };
      if (kind == "buy_booster") entry = Rewritten<WSBuyBoosterModel>(entry, purchase);
      if (kind == "buy_life") entry = Rewritten<WSBuyLifeModel>(entry, purchase);
      if (kind == "buy_extra_moves") entry = Rewritten<WSBuyExtraMovesModel>(entry, purchase);
    }
    for (const std::string_view name :
         {R"("cmdName":"play_game",)", R"("cmdName":"open_chest",)", R"("cmdName":"buy_booster",)",
          R"("cmdName":"buy_life",)", R"("cmdName":"buy_extra_moves",)"}) {
      // The command's name already travels as "n", so it is taken out of the data.
      EraseAll(entry, name);
    }
    batch += "{\"n\":" + Quoted(kind) + ",\"d\":" + entry + "},";
  }
  if (batchSize) *batchSize = static_cast<int>(count);
  return batch;
}

void MVWSAPI::SyncLogs() {
  if (isSyncing_) return;
  int count = 0;
  std::string batch = SerializeLogs(DataBalanceManager::kLogTypeHistory, &count);
  if (batch.empty() || !IsConnected()) return;
  while (!batch.empty() && batch.back() == ',') batch.pop_back();
  // Flag and batch size are set before Send, since the reply may be handled on another thread
  // before Send returns.
  isSyncing_ = true;
  pendingBatch_ = count;
  Send(R"({"n":"sync","d":{"txns":[)" + batch + "]}}");
}

// If 30 records are on their way and the log drops its 5 oldest, the acknowledgement must remove
// only 25, or it would delete 5 that were not sent.
void MVWSAPI::OldestDropped(int count) { pendingBatch_ = std::max(0, pendingBatch_ - count); }

void MVWSAPI::AcknowledgeSync() {
  // Taking the count and leaving 0 keeps a repeated acknowledgement from removing records twice.
  // With 45 stored and 30 sent, the last 15 are written back and synced next.
  const int count = pendingBatch_.exchange(0);
  const std::string_view key = DataBalanceManager::kLogTypeHistory;
  if (Prefs().HasKey(key)) {
    const std::vector<std::string> entries = Split(Prefs().GetString(key));
    const auto sent = std::min<std::size_t>(static_cast<std::size_t>(count), entries.size());
    if (sent < entries.size()) {
      Prefs().SetString(key, Joined(entries, sent));
      SyncLogs();
      return;
    }
    // The key is deleted instead of set to an empty text, which Split would turn into one empty
    // entry and SyncLogs would send.
    Prefs().DeleteKey(key);
  }
  NotificationCenter::Instance().PostNotification({}, NotificationType::AllLogsSent);
}

void MVWSAPI::ParseMessage(const std::string& message) {
  // Declared outside the try, so that the warning can name the command when the reply was readable
  // but its `d` was not.
  std::string answered;
  try {
    const WSResponseData reply = FromJson<WSResponseData>(message);
    answered = reply.r;
    // Cleared for errors too, so that a refused sync can be tried again; its records are still in
    // the log.
    if (reply.r == "login" || reply.r == "sync") isSyncing_ = false;
    NotificationCenter& center = *center_;
    if (reply.r == "login") {
      if (reply.HasError()) return center.PostNotification({}, NotificationType::LoginError, reply);
      center.PostNotification({}, NotificationType::LoginSuccess, reply.ToModel<WSLoginData>());
    } else if (reply.r == "my_profile") {
      if (reply.HasError()) return center.PostNotification({}, NotificationType::ProfileError);
      center.PostNotification({}, NotificationType::ProfileSuccess, reply.ToModel<WSProfileData>());
    } else if (reply.r == "social_link") {
      if (reply.HasError()) {
        return center.PostNotification({}, NotificationType::SocialLinkError, reply);
      }
      center.PostNotification({}, NotificationType::SocialLinkSuccess,
                              reply.ToArrayModel<WSSocialAccounts>());
    } else if (reply.r == "social_unlink") {
      center.PostNotification({}, reply.HasError() ? NotificationType::SocialUnlinkError
                                                   : NotificationType::SocialUnlinkSuccess);
    } else if (reply.r == "get_social_account_credentials") {
      if (reply.HasError()) {
        return center.PostNotification({}, NotificationType::SocialAccountCredentialsError, reply);
      }
      center.PostNotification({}, NotificationType::SocialAccountCredentialsSuccess,
                              reply.ToModel<WSSocialAccountCredentialData>());
    } else if (reply.r == "sync") {
      if (reply.HasError()) return center.PostNotification({}, NotificationType::SyncError);
      // Parsed before the acknowledgement is queued: an unreadable profile throws here, and the
      // log keeps its records for another sync.
      WSProfileData profile = reply.ToModel<WSProfileData>();
      // Queued before the notification, so that the log is trimmed when it is delivered.
      mainThread_->Post([] {
        // The client may be gone by the time the queue runs, so it is looked up then instead of
        // captured.
        if (MVWSAPI* self = MVWSAPI::TryInstance()) self->AcknowledgeSync();
      });
      center.PostNotification({}, NotificationType::SyncSuccess, std::move(profile));
    }
  } catch (const JsonError&) {
    // The reader's message quotes the text it stopped at, which may be a token.
    LogWarning("an unreadable reply of the account server was dropped{}",
               answered.empty() ? "" : " (to \"" + answered + "\")");
  }
}

}  // namespace mv
