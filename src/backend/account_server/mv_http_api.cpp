/*
 * Posts the three account requests and keeps the watch on the network. A request first passes its
 * try counter, then has its form made up, and is handed through After to the coroutine
 * DoPostRequest, which sends it and waits frame by frame for the reply. The body comes back as
 * text, is parsed into the reply's struct and goes to onSuccess; refusals and unreadable replies
 * go to onError. The credentials are plain fields shared by the requests, so uid, token, deviceId
 * and idfa must be set before CheckDevice or Register is called.
 */
#include "backend/account_server/mv_http_api.h"

#include "backend/account_server/mv_ws_api.h"
#include "engine/content/json.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "platform/cipher.h"
#include "platform/platform.h"
#include "server/api/url_text.h"

namespace mv {
namespace {

// For ASCII text this is 16 bytes, one AES block.
constexpr std::size_t kTokenCharacters = 16;
constexpr char kWatchId[] = "StartCheckingConnection";

using Form = std::vector<std::pair<std::string, std::string>>;

// Names and values are escaped one by one, before the joining, so that an & or = inside a value
// cannot split the field. An empty form, as PreRegister sends, gives an empty body.
std::string Encoded(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body += '&';
    body += api::UrlEscaped(name) + '=' + api::UrlEscaped(value);
  }
  return body;
}

/// The UTF-8 bytes of the first `count` UTF-16 units of `text`.
std::string_view FirstUnits(std::string_view text, std::size_t count) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < text.size() && units < count) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character beyond the basic plane takes two units; a cut through it keeps it whole.
    units += length == 4 ? 2 : 1;
    at = std::min(at + length, text.size());
  }
  // Sixteen ASCII characters give 16 bytes. Fifteen followed by a four-byte character count 15 + 2
  // = 17 units and give 19 bytes, which is no whole block.
  return text.substr(0, at);
}

template <class T>
std::optional<T> Parsed(const std::string& body) {
  // Turns a JSON error into an empty result, so that the reply handlers can report it through
  // onError instead of throwing out of the coroutine.
  try {
    return FromJson<T>(body);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

std::string RedactTokens(std::string_view text) {
  std::string out(text);
  std::size_t at = 0;
  // Matching the end of the key catches enc_token as well as token. The search goes on from just
  // behind the key; a value that is not a quoted string is left as it stands.
  while ((at = out.find("token\"", at)) != std::string::npos) {
    at += 6;
    std::size_t value = out.find_first_not_of(" \t\r\n", at);
    if (value == std::string::npos || out[value] != ':') continue;
    value = out.find_first_not_of(" \t\r\n", value + 1);
    if (value == std::string::npos || out[value] != '"') continue;
    // A backslash takes the next character with it, so an escaped quote does not end the value.
    // That step can pass the end of the text, hence the min below; a value without a closing quote
    // is hidden to the end.
    std::size_t end = value + 1;
    while (end < out.size() && out[end] != '"') end += out[end] == '\\' ? 2 : 1;
    out.replace(value + 1, std::min(end, out.size()) - value - 1, "(hidden)");
  }
  return out;
}

// The quoted names are the keys of the server's JSON, so they must keep to what it sends even if a
// member is renamed.
void CredentialData::Fields(JsonFields& field) {
  field("uid", uid);
  field("token", token);
  field("name", name);
}

void RegisterResponse::Fields(JsonFields& field) {
  field("data", data);
  field("error", error);
}

void CheckDeviceResponse::Fields(JsonFields& field) {
  field("status", status);
  field("error", error);
  field("data", data);
}

MVHTTPAPI::MVHTTPAPI() {
  const Settings& settings = ThePlatform().settings;
  const std::string& base =
      settings.accountServerUrl.empty() ? settings.serverUrl : settings.accountServerUrl;
  // The slash is added here, so the addresses in the settings are written without one at the end.
  // With neither address set, the requests go to this machine.
  _HTTP_PORT = base.empty() ? "http://127.0.0.1:7777/account/" : base + "/account/";
}

bool MVHTTPAPI::MayTry(int& counter, const Failure& onError) {
  // The counter goes up even when the try is refused: the first call finds 0 and passes, the next
  // finds 1 and is turned away until ResetTry.
  if (counter++ >= 1) {
    if (onError) onError(std::string(NO_CONNECTION_AT_FIRST_INSTALL_ERROR));
    return false;
  }
  return true;
}

void MVHTTPAPI::ResetTry() {
  _registerTryCount = 0;
  _checkDeviceTryCount = 0;
  _preRegisterTryCount = 0;
}

std::optional<std::vector<std::uint8_t>> MVHTTPAPI::AesEncryptToken(std::string_view token,
                                                                    std::string_view key) {
  return Aes128EcbEncrypt(FirstUnits(token, kTokenCharacters), key);
}

std::string MVHTTPAPI::JoinBytes(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    // The bytes 7, 255 and 0 become 7,255,0.
    if (!text.empty()) text += ',';
    text += std::to_string(byte);
  }
  return text;
}

std::optional<Form> MVHTTPAPI::CredentialForm() const {
  const auto cipher = AesEncryptToken(token, ThePlatform().settings.accountTokenKey);
  if (!cipher) return std::nullopt;
  return Form{{"id", uid},
              {"token", token},
              {"enc_token", JoinBytes(*cipher)},
              {"device_id", deviceId},
              {"idfa", idfa}};
}

void MVHTTPAPI::PreRegister(Success<CredentialData> onSuccess, Failure onError) {
  if (!MayTry(_preRegisterTryCount, onError)) return;
  LogDebug("[PREREGISTER OUTGOING]");
  // A first try leaves the counter at 1, which makes the wait 2 * (1 - 1) = 0 seconds.
  After(2.0f * static_cast<float>(_preRegisterTryCount - 1), [this, onSuccess, onError] {
    Run(DoPostRequest(
        "pre_register", {},
        [onSuccess, onError](const std::string& body) {
          const std::optional<CredentialData> data = Parsed<CredentialData>(body);
          if (!data) return onError("unreadable reply");
          if (onSuccess) onSuccess(*data);
        },
        onError));
  });
}

void MVHTTPAPI::CheckDevice(Success<CheckDeviceResponse> onSuccess, Failure onError) {
  if (!MayTry(_checkDeviceTryCount, onError)) return;
  // The form is made up now and carried into the delayed call, so later changes to the credentials
  // do not reach this request. The try is already spent if the token cannot be enciphered.
  std::optional<Form> form = CredentialForm();
  // The token is no whole cipher block: the server could not check it either.
  if (!form) return onError("the token cannot be enciphered");
  LogDebug("[CHECK_DEVICE OUTGOING PARAMS]\nid: {}\ndevice_id: {}\nidfa: {}", uid, deviceId, idfa);
  After(2.0f * static_cast<float>(_checkDeviceTryCount - 1),
        [this, form = std::move(*form), onSuccess, onError] {
          Run(DoPostRequest(
              "check_device", form,
              [onSuccess, onError](const std::string& body) {
                const std::optional<CheckDeviceResponse> reply = Parsed<CheckDeviceResponse>(body);
                if (!reply) return onError("unreadable reply");
                if (onSuccess) onSuccess(*reply);
              },
              onError));
        });
}

void MVHTTPAPI::Register(Success<RegisterResponse> onSuccess, Failure onError, bool resetTry) {
  if (resetTry) {
    // Counts as the first try whatever went before, so the request passes without asking MayTry
    // and its wait is zero.
    _registerTryCount = 1;
  } else if (!MayTry(_registerTryCount, onError)) {
    return;
  }
  std::optional<Form> form = CredentialForm();
  if (!form) return onError("the token cannot be enciphered");
  const std::string locale = ThePlatform().systemLanguage;
  // These follow the five credential fields, since the form is sent in its order; country goes out
  // empty.
  form->insert(form->end(), {{"name", userName}, {"country", ""}, {"locale", locale}});
  LogDebug(
      "[REGISTER OUTGOING PARAMS]\nid: {}\ndevice_id: {}\nidfa: {}\nname: {}\ncountry: \nlocale: "
      "{}",
      uid, deviceId, idfa, userName, locale);
  After(2.0f * static_cast<float>(_registerTryCount - 1),
        [this, form = std::move(*form), onSuccess, onError] {
          Run(DoPostRequest(
              "register", form,
              [onSuccess, onError](const std::string& body) {
                const std::optional<RegisterResponse> reply = Parsed<RegisterResponse>(body);
                if (!reply) return onError("unreadable reply");
                if (onSuccess) onSuccess(*reply);
              },
              onError));
        });
}

// Path, form and callbacks are taken by value because the coroutine outlives the call that started
// it, and its frame must own them across each wait.
Routine MVHTTPAPI::DoPostRequest(std::string path, Form form,
                                 std::function<void(const std::string&)> onSuccess,
                                 Failure onError) {
  if (!isActive) co_await NextTick();
  HttpRequest request{.method = "POST", .url = _HTTP_PORT + path, .body = Encoded(form)};
  request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  const std::shared_ptr<HttpCall> call = ThePlatform().network->Send(std::move(request));
  while (!call->IsDone()) co_await NextTick();
  // A reference into the call, which the shared pointer above keeps alive through the waits below.
  const HttpResponse& response = call->Response();
  // Status 0 means that no HTTP answer came, and the error text is then the network's own.
  // Statuses below 400 count as success.
  if (response.status == 0 || response.status >= 400) {
    // The server names its refusal in the body, such as "bad_credentials".
    const std::string error = response.status == 0    ? response.error
                              : response.body.empty() ? "HTTP " + std::to_string(response.status)
                                                      : response.body;
    if (!isActive) co_await NextTick();
    if (_verbose) LogDebug("HTTP INCOMING ERROR [{}] -> {}", path, RedactTokens(error));
    if (onError) onError(error);
    co_return;
  }
  if (_verbose) LogDebug("HTTP INCOMING SUCCESS [{}] -> {}", path, RedactTokens(response.body));
  if (!isActive) co_await NextTick();
  if (onSuccess) onSuccess(response.body);
}

bool MVHTTPAPI::CheckInternetConnection() const {
  return ThePlatform().network->Reachability() != NetworkReachability::NotReachable;
}

void MVHTTPAPI::StartCheckingConnection() {
  // Drops a check that is still pending, so that repeated calls leave one watch running and not
  // several.
  KillTweens(kWatchId);
  After(1.0f, [this] {
    if (CheckInternetConnection()) {
      // The watch ends once the network is reachable; following a later loss takes a new call.
      KillTweens(kWatchId);
      MVWSAPI::Instance().ConnectToSocket();
    } else {
      // The channel is closed on each failed check, and the next check is then set for a second
      // later.
      MVWSAPI::Instance().CloseWS(true);
      StartCheckingConnection();
    }
  }).Id(kWatchId);
}

}  // namespace mv
