// The game's client of its own account server: the credentials it signs in with, the three form
// requests that hand them out, and the watch that opens the channel of commands once the device
// is online.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "foundation/singleton.h"

namespace mv {

class JsonFields;

struct CredentialData {
  std::string uid, token, name;
  void Fields(JsonFields& field);
};

struct RegisterResponse {
  CredentialData data;
  /// Empty on success; "already_have_acoount" when the account exists, whose credentials `data`
  /// holds all the same.
  std::string error;
  void Fields(JsonFields& field);
};

struct CheckDeviceResponse {
  /// "new_device" or "existing_device".
  std::string status;
  std::string error;
  CredentialData data;
  void Fields(JsonFields& field);
};

/// `text` with the value of every key that ends in "token" hidden, for the log.
std::string RedactTokens(std::string_view text);

class MVHTTPAPI : public Singleton<MVHTTPAPI> {
 public:
  static constexpr std::string_view NO_CONNECTION_AT_FIRST_INSTALL_ERROR =
      "no_connection_at_first_install";

  template <class T>
  using Success = std::function<void(const T&)>;
  using Failure = std::function<void(const std::string&)>;

  /// The server's base address, ending in "/"; the request's name follows it.
  std::string _HTTP_PORT;
  /// The server's time stamp of the last sign-in.
  std::int64_t timestamp = 0;
  /// The key that the last sign-in handed out.
  std::string sk;
  std::string idfa, deviceId;
  std::string uid, userName, token;
  /// The user id is known.
  bool hasCredentials = false;
  /// Every reply is written to the debug log, its tokens hidden.
  bool _verbose = false;
  /// While false, each step of a request waits a frame before it goes on.
  bool isActive = true;
  int _registerTryCount = 0, _checkDeviceTryCount = 0, _preRegisterTryCount = 0;

  /// The base address from the settings: the account server's own, else the game server's.
  MVHTTPAPI();

  void PreRegister(Success<CredentialData> onSuccess, Failure onError);
  void CheckDevice(Success<CheckDeviceResponse> onSuccess, Failure onError);
  void Register(Success<RegisterResponse> onSuccess, Failure onError, bool resetTry);
  /// Every request may be sent once more.
  void ResetTry();

  /// The token's first 16 characters under AES-128-ECB with the key's bytes; nothing when they
  /// are not a whole block, such as a token of fewer than 16 ASCII characters.
  static std::optional<std::vector<std::uint8_t>> AesEncryptToken(std::string_view token,
                                                                  std::string_view key);
  /// The cipher's bytes as the form sends them: decimal, joined by ",".
  static std::string JoinBytes(const std::vector<std::uint8_t>& bytes);

  bool CheckInternetConnection() const;
  /// Polls the reachability once a second and opens the channel of commands once it is there.
  void StartCheckingConnection();

 private:
  /// One request: `form` is URL-encoded as it stands, in its order.
  Routine DoPostRequest(std::string path, std::vector<std::pair<std::string, std::string>> form,
                        std::function<void(const std::string&)> onSuccess, Failure onError);
  /// Applies the try rule to `counter`: false, and `onError` told, when the request may not go.
  bool MayTry(int& counter, const Failure& onError);
  /// The credential fields of the two forms that carry them, or nothing when the token cannot
  /// be enciphered.
  std::optional<std::vector<std::pair<std::string, std::string>>> CredentialForm() const;
};

}  // namespace mv
