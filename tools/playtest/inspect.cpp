/*
 * Reads the running game and reports it as JSON or plain text, for script commands that print,
 * check or aim at what is on the screen. A recursive walk over the visible nodes underlies the
 * tree, the collected texts, the search for texts that do not fit and the lookup by name. The
 * state report joins that walk with the level, the editor, the player's events, the reminders, the
 * game services and the preferences. Nothing is cached here, so a result describes the moment of
 * the call, and the world must already be running.
 */
#include "playtest/inspect.h"

#include <nlohmann/json.hpp>

#include "backend/game_services/achievement_manager.h"
#include "backend/game_services/game_services_sdk.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "events/model/timed_events.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/button_setup.h"
#include "platform/platform.h"
#include "playtest/editor/editor_session.h"
#include "playtest/level/level_state.h"

namespace mv::playtest {
namespace {

// Judges the node by itself, not by its parents; the walk below covers those by never entering a
// hidden node. A scale of zero on an axis leaves a matrix that cannot be inverted, so a node
// shrunk to nothing counts as hidden. An alpha of 0.01 still counts as visible.
bool IsVisible(const Node& node) {
  const AlphaGroup* group = node.Get<AlphaGroup>();
  return node.IsActiveSelf() && node.ToWorld().IsInvertible() && (!group || group->alpha > 0);
}

// Visits a parent before its children, and a hidden node cuts off everything below it.
void VisitVisible(Node& node, int depth, const std::function<void(Node&, int)>& visit) {
  if (!IsVisible(node)) return;
  visit(node, depth);
  for (const auto& child : node.Children()) VisitVisible(*child, depth + 1, visit);
}

void VisitVisible(const std::function<void(Node&, int)>& visit) {
  for (const auto& root : TheWorld().Roots()) VisitVisible(*root, 0, visit);
}

// A text that holds a JSON object or array is nested as such, so that a JSON pointer can reach
// inside it. Any other text stays as it is: "12" parses as a number, but is still reported as the
// string "12".
Json Described(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    Json record = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (record.is_structured()) return record;
  }
  return std::visit([](const auto& held) { return Json(held); }, value);
}

/// The running events by kind, and the popups that wait for the menu.
Json RunningEvents() {
  Json events = Json::object();
  for (const MVGameEvent& event : PlayerDataManager::Instance().currentEvent) {
    // Keyed by kind, so of two events of one kind the later in the list is the one reported.
    events[std::string(NameOf(event.eventType))] = {{"start", FormatDateTime(event.startTime)},
                                                    {"end", FormatDateTime(event.endTime)},
                                                    {"progress", event.currentProgress},
                                                    {"level", event.currentLevel},
                                                    {"caps", event.progressCaps},
                                                    {"index", event.index}};
  }
  const TimedEvents& run = TimedEvents::Instance();
  events["popups"] = {{"acorn", run.acornStreak.canShowAcornEvent},
                      {"fest", run.victoryFeast.canShowVictoryFeastEvent},
                      {"festEnd", run.victoryFeast.canShowVictoryFeastEndPopup},
                      {"kittyBank", run.kittyBank.canShowKittyBank},
                      {"rescue", run.rescueMission.canShowRescueMission},
                      {"treasure", run.hiddenTreasure.canShowHiddenTreasure}};
  events["feastOrFireworkKind"] = run.victoryFeast.feastOrFireworkKind;
  return events;
}

std::string UtcText(std::int64_t unixMilliseconds) {
  // The division drops the milliseconds: 1999 gives 1970-01-01T00:00:01Z.
  const std::time_t seconds = unixMilliseconds / 1000;
  std::tm time{};
  gmtime_r(&seconds, &time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", time.tm_year + 1900, time.tm_mon + 1,
                     time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

/// What is pending in the device's scheduler, and what its stand-in service has shown.
Json Reminders() {
  LocalNotificationScheduler& scheduler = *ThePlatform().notifications;
  Json reminders{{"pending", Json::array()}, {"shown", Json::array()}};
  for (const LocalNotification& each : scheduler.Pending()) {
    reminders["pending"].push_back(
        {{"id", each.id}, {"title", each.title}, {"at", UtcText(each.deliverAt)}});
  }
  // With any other service "shown" stays an empty array, so the key is there either way.
  if (const auto* record = dynamic_cast<RecordedNotifications*>(&scheduler.Service())) {
    for (const LocalNotification& each : record->shown) {
      reminders["shown"].push_back({{"id", each.id}, {"title", each.title}, {"body", each.body}});
    }
  }
  return reminders;
}

/// The game services as the player meets them: the sign-in, the link with the settings' button
/// that shows it, and the achievements that this run knows unlocked and has reported.
Json GameServices() {
  // Indexed by the number of the button's colour, so the order here must follow that enum: 3 gives
  // "Grey".
  static constexpr std::string_view kColors[] = {"Green",  "Blue", "Yellow",   "Grey",
                                                 "Purple", "Red",  "Turquoise"};
  const PlayerDataManager& player = PlayerDataManager::Instance();
  GameServicesSdk& sdk = GameServicesSdk::Instance();
  Json services{{"signedIn", sdk.IsAuthenticated()},
                {"gpLinked", player.isGpLinked},
                {"gcLinked", player.isGcLinked},
                {"unlocked", Json::array()},
                {"reported", sdk.reported}};
  for (const auto& [id, unlocked] : AchievementManager::MyAchievements()) {
    if (unlocked) services["unlocked"].push_back(id);
  }
  // With the button hidden there is no "button" key, and an `expect` on it finds null.
  if (const Node* button = FindVisibleNode("GameServicesConnect")) {
    const Text* label = button->GetInChildren<Text>();
    const MvButtonSetup* setup = button->Get<MvButtonSetup>();
    services["button"] = {{"text", label ? label->PlainText() : ""},
                          {"color", setup ? kColors[static_cast<int>(setup->buttonColor)] : ""}};
  }
  return services;
}

}  // namespace

Json GameState() {
  const Node* scene = TheWorld().ActiveScene();
  Json state{{"tick", Time().tick},
             {"scene", scene ? scene->name : ""},
             {"objects", Referable::LiveCount()},
             {"texts", Json::object()},
             {"preferences", Json::object()}};
  // Merged into the top level rather than nested, so a key that is already there would be
  // replaced.
  state.update(LevelState());
  state.update(EditorState());
  state["events"] = RunningEvents();
  state["reminders"] = Reminders();
  state["gameServices"] = GameServices();
  state["tower"] = TowerState();
  VisitVisible([&](Node& node, int) {
    // Keyed by the bare name: where visible nodes share one, the last visited wins.
    if (const Text* text = node.Get<Text>()) state["texts"][node.name] = text->PlainText();
  });
  for (const auto& [key, value] : Prefs().All()) state["preferences"][key] = Described(value);
  return state;
}

std::string VisibleTree() {
  std::string tree;
  VisitVisible([&](Node& node, int depth) {
    const Rect rect = ScreenRectOf(node);
    // The empty string is padded to twice the depth, so a node at depth 3 starts after six spaces.
    tree += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", 2 * depth, node.name,
                        rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    // Dumping as JSON escapes line breaks, which keeps each node on one line.
    if (const Text* text = node.Get<Text>()) tree += " " + Json(text->PlainText()).dump();
    tree += '\n';
  });
  return tree;
}

// Returns an empty string when everything fits. Disabled and empty texts are passed over before
// the layout is asked for.
std::string UnfitTexts() {
  std::string unfit;
  VisitVisible([&](Node& node, int) {
    const Text* text = node.Get<Text>();
    if (!text || !text->IsEnabled() || text->PlainText().empty() || text->Layout().fits) {
      return;
    }
    const Rect rect = ScreenRectOf(node);
    unfit += fmt::format("{} {} [{:.0f}x{:.0f}]\n", node.Path(), Json(text->PlainText()).dump(),
                         rect.Size().x, rect.Size().y);
  });
  return unfit;
}

// Matches the end of the path, so "Panel/Close" can tell one "Close" from another, and the leading
// slash keeps "Play" from matching "AutoPlay". The walk does not stop at a match: the last one
// visited is returned, or null if there is none.
Node* FindVisibleNode(std::string_view name) {
  Node* found = nullptr;
  const std::string ending = fmt::format("/{}", name);
  VisitVisible([&](Node& node, int) {
    if (node.Path().ends_with(ending)) found = &node;
  });
  return found;
}

Node& VisibleNode(std::string_view name) {
  Node* found = FindVisibleNode(name);
  if (!found) throw std::runtime_error(fmt::format("no node \"{}\" is visible", name));
  return *found;
}

Rect ScreenRectOf(const Node& node) {
  // A node with neither a rect nor a sprite keeps this empty rectangle at its position, which
  // `tap` then refuses as too small for a finger.
  Rect world = Rect::Around(node.Position(), {});
  if (const auto* rect = node.Get<RectTransform>()) {
    world = rect->WorldRect();
  } else if (const auto* sprite = node.Get<Sprite>()) {
    // A mirrored node has a negative scale; without the absolute value its size would be negative
    // too.
    world = Rect::Around(node.Position(), sprite->Size() * glm::abs(node.WorldScale()));
  }
  return {MainCamera().WorldToScreen(world.min), MainCamera().WorldToScreen(world.max)};
}

}  // namespace mv::playtest
