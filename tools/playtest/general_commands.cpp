#include <nlohmann/json.hpp>

#include <ctime>
#include <sstream>

#include "engine/render/draw_order.h"
#include "engine/scene/screen.h"
#include "foundation/player/player_data_manager.h"
#include "playtest/contact_sheet.h"
#include "playtest/inspect.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

/// Quotes may be left off a text.
Json ValueFrom(const std::string& text) {
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  return value.is_discarded() ? Json(text) : value;
}

/// Any scene the game registers, such as a preview of one screen.
void OpenScene(Session& session, Arguments& arguments) {
  const std::string name = arguments.Next();
  session.Running().world.LoadScene(name);
  if (!session.WaitUntil([&] { return session.Running().world.FindScene(name) != nullptr; }, 5))
    throw std::runtime_error("the scene " + name + " did not load");
}

void SetSeed(Session& session, Arguments& arguments) {
  session.Quit();
  session.seed = arguments.Next<std::uint64_t>();
  session.touches.seed(session.seed);
}

void SetClock(Session& session, Arguments& arguments) {
  const std::string text = arguments.Next();
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  if (!end || (*end && std::string_view(end) != "Z")) {
    throw std::invalid_argument("expected a time such as 2026-01-05T12:00:00");
  }
  session.Clock().Set(timegm(&time));
  // The game's own server keeps the same time, as the backend's clock would on the set day.
  if (session.gameServer) session.gameServer->SetClock(session.Clock().UnixMilliseconds());
}

void SetScreen(Session& session, Arguments& arguments) {
  const int width = arguments.Next<int>(), height = arguments.Next<int>();
  if (width < 1 || height < 1) throw std::invalid_argument("expected a size in pixels");
  session.SetWindowSize(width, height);
}

void SetInsets(Session& session, Arguments& arguments) {
  const float top = arguments.Next<float>(), bottom = arguments.Next<float>();
  if (top < 0 || bottom < 0) throw std::invalid_argument("expected two heights in pixels");
  session.SetSafeAreaInsets(top, bottom);
}

void SetPreference(Session& session, Arguments& arguments) {
  const std::string key = arguments.Next(), text = arguments.Rest();
  const Json value = ValueFrom(text);
  Preferences& preferences = session.platform.preferences;
  if (value.is_number_integer()) {
    preferences.SetInt(key, value);
  } else if (value.is_number()) {
    preferences.SetFloat(key, value);
  } else {
    preferences.SetString(key, value.is_string() ? value.get<std::string>() : text);
  }
}

void SetPlayerField(Session& session, Arguments& arguments) {
  const std::string field = arguments.Next();
  EditPlayerRecord(session, field, arguments.Rest());
}

/// What a fingertip covers: a node that shows less than this across, either way, cannot be
/// aimed at.
constexpr float kFingerPixels = 40;

/// On the screen, where the clips above `node` let touches through: those that cut off what it
/// draws, or else what the first of the nodes below it draws.
Rect TouchableArea(const Node& node) {
  const auto isUnder = [&](const Node* drawn) {
    while (drawn && drawn != &node) drawn = drawn->Parent();
    return drawn != nullptr;
  };
  std::optional<Rect> clip;
  for (const PlacedRenderer& placed : DrawOrder(TheWorld())) {
    const Node& drawn = placed.renderer->GetNode();
    if (&drawn == &node) {
      clip = placed.clip;
      break;
    }
    if (!clip && isUnder(&drawn)) clip = placed.clip;
  }
  const Rect screen{{0, 0}, TheScreen().Size()};
  if (!clip) return screen;
  const Vec2 a = MainCamera().WorldToScreen(clip->min), b = MainCamera().WorldToScreen(clip->max);
  return screen.Intersection({glm::min(a, b), glm::max(a, b)});
}

// Anywhere on the part of the node that the screen shows, as a player would tap it.
void TapNode(Session& session, Arguments& arguments) {
  session.Running();
  const std::string name = arguments.Rest();
  const Node& node = VisibleNode(name);
  const Rect shown = ScreenRectOf(node).Intersection(TouchableArea(node));
  if (shown.IsEmpty() || shown.Size().x < kFingerPixels || shown.Size().y < kFingerPixels) {
    throw std::runtime_error(
        fmt::format("\"{}\" shows {:.0f}x{:.0f} pixels, too small for a finger", name,
                    std::max(shown.Size().x, 0.f), std::max(shown.Size().y, 0.f)));
  }
  session.Tap(session.PointIn(shown));
}

// A finger pressed on the middle of the node, drawn by DX DY screen pixels (y up) and let go.
void DragNode(Session& session, Arguments& arguments) {
  session.Running();
  const std::string name = arguments.Next();
  const float dx = arguments.Next<float>(), dy = arguments.Next<float>();
  const Vec2 from = ScreenRectOf(VisibleNode(name)).Center();
  session.Drag(from, from + Vec2{dx, dy});
}

/// "chord Left Ctrl+C": the keys go down in their order and come up the other way round.
void PressChord(Session& session, Arguments& arguments) {
  std::vector<std::string> keys;
  std::istringstream names(arguments.Rest());
  for (std::string key; std::getline(names, key, '+');) keys.push_back(key);
  if (keys.size() < 2) throw std::invalid_argument("a chord is two keys or more, joined by +");
  for (const std::string& key : keys) {
    session.Push({.kind = InputEvent::Kind::KeyDown, .key = key});
    session.Tick();
  }
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    session.Push({.kind = InputEvent::Kind::KeyUp, .key = *key});
    session.Tick();
  }
}

void Film(Session& session, Arguments& arguments) {
  const std::string file = arguments.Next();
  const float seconds = arguments.Next<float>();
  const int frames = arguments.Next<int>();
  if (frames < 2 || seconds <= 0) throw std::invalid_argument("a film needs time and two frames");

  ContactSheet sheet;
  const GameTime& time = session.Running().time;
  const Moment start = time.real;
  for (int frame = 0; frame < frames; ++frame) {
    while (time.real - start < ToMoments(seconds * frame / (frames - 1))) session.Tick();
    sheet.Add(fmt::format("{:.2f}", ToSeconds(time.real - start)), session.Screenshot().Halved());
  }
  sheet.SavePng(file);
}

// Side by side with nothing between them, as one picture of the game.
void SavePanes(Session& session, Arguments& arguments) {
  const std::string file = arguments.Next();
  std::vector<Bitmap> panes = std::exchange(session.panes, {});
  if (panes.empty()) throw std::invalid_argument("no pane has been kept");
  int width = 0, height = 0;
  for (const Bitmap& pane : panes) {
    width += pane.Width();
    height = std::max(height, pane.Height());
  }
  Bitmap strip(width, height);
  int x = 0;
  for (const Bitmap& pane : panes) {
    strip.Paste(pane, x, 0);
    x += pane.Width();
  }
  strip.SavePng(file);
}

void Expect(Session& session, Arguments& arguments) {
  session.Running();
  const Json::json_pointer where(arguments.Next());
  const Json expected = ValueFrom(arguments.Rest());
  const Json state = GameState();
  const Json found = state.contains(where) ? state[where] : Json();
  if (found != expected) throw std::runtime_error("found " + found.dump());
}

}  // namespace

void EditPlayerRecord(Session& session, const std::string& field, const std::string& value) {
  session.Running();
  PlayerDataManager::Instance().Save();
  session.Quit();

  Preferences& preferences = session.platform.preferences;
  Json record = Json::parse(preferences.GetString(PlayerDataManager::kPreferenceKey));
  const Json::json_pointer where("/" + field);
  if (!record.contains(where)) throw std::runtime_error("the player has no field " + field);
  record[where] = ValueFrom(value);
  preferences.SetString(PlayerDataManager::kPreferenceKey, record.dump());
}

std::vector<Command> GeneralCommands() {
  const auto print = [](Session& session, const std::function<std::string()>& text) {
    session.Running();
    fmt::print("{}", text());
  };
  return {
      {"seed N", SetSeed},
      {"clock ISO-TIME", SetClock},
      {"screen W H", SetScreen},
      {"inset TOP BOTTOM", SetInsets},
      {"pref KEY VALUE", SetPreference},
      {"player FIELD JSON", SetPlayerField},
      {"restart", [](Session& s, Arguments&) { s.Quit(); }},
      // As `mistvale --editor` starts: the start-up leads into the level editor, which keeps its
      // levels in the data folder (a throw-away one unless the script was given a save).
      {"editor",
       [](Session& s, Arguments&) {
         s.Quit();
         s.start.levelEditor = true;
         s.platform.dataFolder = s.DataFolder();
       }},
      {"scene NAME", OpenScene},
      {"tap NODE-NAME", TapNode},
      {"drag NODE-NAME DX DY", DragNode},
      {"key NAME", [](Session& s, Arguments& a) { s.PressKey(a.Rest()); }},
      {"chord NAME+NAME...", PressChord},
      {"wait SECONDS", [](Session& s, Arguments& a) { s.Wait(a.Next<float>()); }},
      {"shot FILE.png", [](Session& s, Arguments& a) { s.Screenshot().SavePng(a.Next()); }},
      {"film FILE.png SECONDS FRAMES", Film},
      {"pane", [](Session& s, Arguments&) { s.panes.push_back(s.Screenshot().Halved()); }},
      {"panes FILE.png", SavePanes},
      {"tree", [=](Session& s, Arguments&) { print(s, VisibleTree); }},
      {"unfit", [=](Session& s, Arguments&) { print(s, UnfitTexts); }},
      {"state",
       [=](Session& s, Arguments&) { print(s, [] { return GameState().dump() + "\n"; }); }},
      {"expect JSON-POINTER VALUE", Expect},
  };
}

}  // namespace mv::playtest
