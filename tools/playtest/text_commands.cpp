// Commands that type, as the device's keyboard and input methods do, into the field that has the
// typing, and that set what settings.json would.

#include <nlohmann/json.hpp>

#include "engine/content/json.h"
#include "engine/text/utf8.h"
#include "playtest/inspect.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

/// The device sends typed text only while the game asks for it.
void RequireTyping(Session& session) {
  if (!session.Running().input.TextInputArea()) {
    throw std::runtime_error("no text field has the typing");
  }
}

void Type(Session& session, Arguments& arguments) {
  RequireTyping(session);
  session.Push({.kind = InputEvent::Kind::TextInput, .key = arguments.Rest()});
  session.Tick();
}

/// With nothing after it, the composition ends without being typed.
void Compose(Session& session, Arguments& arguments) {
  RequireTyping(session);
  const std::string text = arguments.IsUsedUp() ? std::string() : arguments.Rest();
  const auto caret = static_cast<float>(DecodeUtf8(text).size());
  session.Push({.kind = InputEvent::Kind::TextEditing, .position = {caret, 0}, .key = text});
  session.Tick();
}

/// A key of settings.json, for the running game and the next.
void SetSetting(Session& session, Arguments& arguments) {
  const std::string key = arguments.Next(), value = arguments.Rest();
  Json settings = Json::parse(ToJson(session.platform.settings));
  if (!settings.contains(key)) throw std::invalid_argument("settings.json has no key " + key);
  const Json parsed = Json::parse(value, nullptr, /*allow_exceptions=*/false);
  settings[key] = parsed.is_discarded() ? Json(value) : parsed;
  session.platform.settings = FromJson<Settings>(settings.dump());
}

}  // namespace

std::vector<Command> TextCommands() {
  return {
      {"type TEXT", Type},
      {"compose [TEXT]", Compose},
      {"setting KEY VALUE", SetSetting},
  };
}

}  // namespace mv::playtest
