// "cheat-server ACTION ..." makes one of developer mode's changes of what the player holds, as the
// cheat panels do, and waits for the server's answer: "level N", "gems N", "add-gems N",
// "booster NAME N", "shop ROW" or "reset". It fails unless the change was made; with "refused"
// before the action, unless it was refused, which the log shows with its reason.

#include "backend/cheats/cheat_server.h"
#include "engine/core/log.h"
#include "playtest/script.h"

namespace mv::playtest {
namespace {

constexpr float kAnswerWaitSeconds = 30;

BoosterType BoosterNamed(const std::string& word) {
  for (int i = 1; i <= static_cast<int>(BoosterType::TwoSingle); ++i) {
    if (ToString(static_cast<BoosterType>(i)) == word) return static_cast<BoosterType>(i);
  }
  throw std::invalid_argument("no booster is called " + word);
}

void Cheat(Session& session, Arguments& arguments) {
  std::string action = arguments.Next();
  const bool refused = action == "refused";
  if (refused) action = arguments.Next();
  std::optional<CheatAnswer> answer;
  const CheatDone done = [&answer](const CheatAnswer& heard) { answer = heard; };
  CheatServer& cheats = CheatServer::Instance();
  if (action == "level") {
    cheats.SetLevel(arguments.Next<int>(), Detached(), done);
  } else if (action == "gems") {
    cheats.SetGems(arguments.Next<int>(), Detached(), done);
  } else if (action == "add-gems") {
    cheats.AddGems(arguments.Next<int>(), Detached(), done);
  } else if (action == "booster") {
    const BoosterType type = BoosterNamed(arguments.Next());
    cheats.SetBoosters({{type, arguments.Next<int>()}}, Detached(), done);
  } else if (action == "shop") {
    cheats.GrantShopRow(arguments.Next<int>(), Detached(), done);
  } else if (action == "reset") {
    cheats.ResetAccount(Detached(), done);
  } else {
    throw std::invalid_argument("expected level, gems, add-gems, booster, shop or reset");
  }
  if (!session.WaitUntil([&answer] { return answer.has_value(); }, kAnswerWaitSeconds))
    throw std::runtime_error("the server never answered the cheat");
  if (answer->done) {
    LogInfo("cheat {} done", action);
  } else {
    LogInfo("cheat {} refused: {}", action, answer->why);
  }
  if (answer->done == refused) {
    throw std::runtime_error(refused ? "the cheat was made"
                                     : "the cheat was refused: " + answer->why);
  }
}

}  // namespace

std::vector<Command> CheatServerCommands() {
  return {
      {"cheat-server [refused] level N|gems N|add-gems N|booster NAME N|shop ROW|reset", Cheat}};
}

}  // namespace mv::playtest
