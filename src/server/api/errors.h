// The errors that the server answers with: a code that the game can act on and a message for the
// log. Each code has one HTTP status, so a reply can be told apart before its body is read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mv::api {

enum class ErrorCode {
  kMalformedRequest,  // not JSON, or not an object, or nested too deeply
  kInvalidArgument,   // a field is missing, of the wrong type or outside its rule
  kNotSignedIn,       // no session ticket, or one that is unknown or expired
  kOtherAccount,      // the request names an account other than the session's own
  kAccountNotFound,   // a login without the create flag, for an identity that has no account
  kUnknownRoute,
  kMethodNotAllowed,
  kUnknownFunction,
  kUnknownRevision,
  kRequestTooLarge,
  kContentNotFound,
  kLinkExpired,
  kServerBusy,            // refused before it was read, for want of room; nothing was applied
  kLinkedToOtherAccount,  // an outside identity that another account holds already
  kSocialTokenNotLive,    // a social token that is unknown, ended or expired; the session stands
  kWrongPassword,         // an identity picked with a password that is not its own
  kTryAgainSoon,          // an identity's next try comes too soon after a wrong password
  // A game-services sign-in that is unknown or expired; the session stands.
  kGameServicesSignInNotLive,
  // A server auth code that is unknown, used or expired; the session stands.
  kAuthCodeNotLive,
  // Past what one address or account may make in a minute; Retry-After says when to come back.
  kTooManyRequests,
  kInternal,
};

struct ErrorKind {
  ErrorCode code;
  std::string_view name;
  int httpStatus;
};

inline constexpr std::array kErrorKinds{
    ErrorKind{ErrorCode::kMalformedRequest, "MalformedRequest", 400},
    ErrorKind{ErrorCode::kInvalidArgument, "InvalidArgument", 400},
    ErrorKind{ErrorCode::kNotSignedIn, "NotSignedIn", 401},
    ErrorKind{ErrorCode::kOtherAccount, "OtherAccount", 403},
    ErrorKind{ErrorCode::kAccountNotFound, "AccountNotFound", 404},
    ErrorKind{ErrorCode::kUnknownRoute, "UnknownRoute", 404},
    ErrorKind{ErrorCode::kMethodNotAllowed, "MethodNotAllowed", 405},
    ErrorKind{ErrorCode::kUnknownFunction, "UnknownFunction", 404},
    ErrorKind{ErrorCode::kUnknownRevision, "UnknownRevision", 404},
    ErrorKind{ErrorCode::kRequestTooLarge, "RequestTooLarge", 413},
    ErrorKind{ErrorCode::kContentNotFound, "ContentNotFound", 404},
    ErrorKind{ErrorCode::kLinkExpired, "LinkExpired", 410},
    ErrorKind{ErrorCode::kServerBusy, "ServerBusy", 503},
    ErrorKind{ErrorCode::kLinkedToOtherAccount, "LinkedToOtherAccount", 409},
    ErrorKind{ErrorCode::kSocialTokenNotLive, "SocialTokenNotLive", 401},
    ErrorKind{ErrorCode::kWrongPassword, "WrongPassword", 401},
    ErrorKind{ErrorCode::kTryAgainSoon, "TryAgainSoon", 429},
    ErrorKind{ErrorCode::kGameServicesSignInNotLive, "GameServicesSignInNotLive", 401},
    ErrorKind{ErrorCode::kAuthCodeNotLive, "AuthCodeNotLive", 401},
    ErrorKind{ErrorCode::kTooManyRequests, "TooManyRequests", 429},
    ErrorKind{ErrorCode::kInternal, "Internal", 500},
};

constexpr const ErrorKind& KindOf(ErrorCode code) {
  for (const ErrorKind& kind : kErrorKinds) {
    if (kind.code == code) return kind;
  }
  return kErrorKinds.back();
}

constexpr std::optional<ErrorCode> ErrorCodeNamed(std::string_view name) {
  for (const ErrorKind& kind : kErrorKinds) {
    if (kind.name == name) return kind.code;
  }
  return std::nullopt;
}

/// The body of every reply that is not a success: {"code": "InvalidArgument", "message": "..."}.
struct ErrorReply {
  std::string code;
  std::string message;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("code", self.code);
    visit("message", self.message);
  }
};

}  // namespace mv::api
