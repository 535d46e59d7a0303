// The fortune tower, played as a player would: "tower enter gem|video" goes in from the menu,
// "tower pick SLOT" taps one of the floor's four cards (or the first good one, or the rat), "tower
// play-on gem|video" buys the floor back after a rat, "tower give-up" taps give-up twice and "tower
// claim" claims and sits through the claim screen. Each waits until the tower rests again and
// prints the floor, the cards on the table, the earned strip and the player's counts.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/bank/mv_bank.h"
#include "playtest/inspect.h"
#include "playtest/script.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"

namespace mv::playtest {
namespace {

// In game seconds. WaitUntil also gives up after ten times as much of the engine's real time, here
// 300 seconds, in case the game clock is slowed or stopped.
constexpr float kWaitSeconds = 30;

// NameOf finds a name by its distance from Lives30Min, so the order here must be that of CardType
// from there on.
constexpr std::string_view kTypeNames[] = {
    "Lives30Min", "Lives1Hour", "Lives2Hour", "Gem100", "Gem250", "Gem500", "Hammer1",
    "Hammer2",    "Hammer3",    "Paw",        "Disco",  "Triple", "Double"};

std::string NameOf(CardType type) {
  // Lives30Min itself gives 0, and the type one above it gives 1, "Lives1Hour". A type outside the
  // table is printed as its number instead of reading past the end.
  const int at = static_cast<int>(type) - static_cast<int>(CardType::Lives30Min);
  if (type == CardType::None) return "Rat";
  if (at < 0 || at >= static_cast<int>(std::size(kTypeNames)))
    return std::to_string(static_cast<int>(type));
  return std::string(kTypeNames[at]);
}

// For commands that need an open tower: a closed one ends the command with an error, so callers
// need no null check.
FortunesTowerContoller& Tower() {
  FortunesTowerContoller* tower = FortunesTowerContoller::Current();
  if (!tower) throw std::runtime_error("the fortune tower is not open");
  return *tower;
}

bool BankOpen() { return MVBank::SpawnedBank() != nullptr; }

// An active screen is not enough: it counts as up only once it also has its rat card.
bool LoseScreenUp(const FortunesTowerContoller& tower) {
  const FortuneTowerLoseScreen* lose = tower.fortuneTowerLoseScreen.Get();
  return lose && lose->GetNode().IsActiveInHierarchy() && lose->ratCard;
}

bool ClaimScreenUp(const FortunesTowerContoller& tower) {
  return tower.ftwsRef && tower.ftwsRef->winInitted;
}

/// The player chooses, the lose screen waits, or the run has ended on the claim screen.
bool Resting() {
  // A closed tower counts as at rest, so a wait does not run to its limit when there is nothing to
  // wait for. Tower() then reports that it is closed.
  const FortunesTowerContoller* tower = FortunesTowerContoller::Current();
  if (!tower) return true;
  return tower->canClickCard || LoseScreenUp(*tower) || ClaimScreenUp(*tower) || BankOpen();
}

// If the tower already rests, this returns without a tick, because WaitUntil tests its condition
// first.
void WaitUntilResting(Session& session, std::string_view after) {
  if (!session.WaitUntil(Resting, kWaitSeconds)) {
    throw std::runtime_error(fmt::format("the tower did not come to rest after {}", after));
  }
}

// Several of these can hold at once and the first match is the answer, so the order matters. With
// the claim popup open over the lose screen the state is "claim popup", not "rat".
const char* StateOf(const FortunesTowerContoller& tower) {
  if (ClaimScreenUp(tower)) return "claim screen";
  if (BankOpen()) return "bank";
  if (tower.fortuneTowerLoseScreen->exitPopup->IsActiveInHierarchy()) return "claim popup";
  if (LoseScreenUp(tower)) return "rat";
  return tower.canClickCard ? "choosing" : "moving";
}

// An empty slot is "-" and a rat has no count. Another card has its type and count, so Gem100 with
// a count of 2 reads "Gem100+2".
std::string CardText(const FortunesTowerCardPrefab* card) {
  if (!card) return "-";
  if (card->cardType == CardType::None) return "Rat";
  return NameOf(card->cardType) + "+" + std::to_string(card->count);
}

void Print() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const LivesManager& lives = LivesManager::Instance();
  // Made before the tower is looked up, since the counts are printed for a closed tower too.
  const std::string counts =
      fmt::format("gems {} lives {} unlimited {}m", player.GetGemCount(), lives.GetLifeCount(),
                  lives.GetInfiniteLifeObject().unlimitedMinutes);
  const FortunesTowerContoller* tower = FortunesTowerContoller::Current();
  if (!tower) {
    fmt::print("tower: closed | {}\n", counts);
    return;
  }
  // Every slot adds a word, even an empty one, so the place of a word counted from 0 is the SLOT
  // that "tower pick" takes.
  std::string cards;
  for (const auto& card : tower->spawnedCards)
    cards += (cards.empty() ? "" : " ") + CardText(card.Get());
  std::string strip;
  for (const auto& slot : tower->fortuneTowerRewardsController->earnedCardArr) {
    // Only the slot's own switch is asked, so an earned card is still listed while something above
    // it in the tree is hidden.
    if (!slot || !slot->GetNode().IsActiveSelf()) continue;
    if (!strip.empty()) strip += ", ";
    strip +=
        fmt::format("{} won {} bar {}/{} items {}", NameOf(slot->cardType), slot->earnedCardCount,
                    slot->initCardCount, slot->levelCap, slot->earnedBoosterCount);
  }
  fmt::print("tower: floor {} {} | cards {} | strip {} | price {} | {}\n",
             tower->fortuneTowerCounter->floor, StateOf(*tower), cards,
             strip.empty() ? "empty" : strip, tower->CurrentPlayOnPrice(), counts);
}

/// Taps the middle of `node`, which must be shown.
void TapOn(Session& session, const Node& node) {
  // A tap is only a position on the screen. Without this check a hidden node's place would be
  // tapped, and whatever is shown there could take it.
  if (!node.IsActiveInHierarchy()) throw std::runtime_error(node.name + " is not shown");
  session.Tap(ScreenRectOf(node).Center());
}

/// Waits for a node of that name to be shown, and taps it.
void TapWhenShown(Session& session, std::string_view name, float seconds = kWaitSeconds) {
  if (!session.WaitUntil([name] { return FindVisibleNode(name) != nullptr; }, seconds)) {
    throw std::runtime_error(fmt::format("no \"{}\" came to tap", name));
  }
  // No tick passes between the condition holding and this lookup, so the node that was found is
  // still shown.
  TapOn(session, VisibleNode(name));
}

void Enter(Session& session, Arguments& arguments) {
  const std::string how = arguments.Next();
  // Checked before Running(), so that a mistyped argument does not start the game.
  if (how != "gem" && how != "video") throw std::invalid_argument("expected gem or video");
  session.Running();
  if (FortunesTowerContoller::Current()) throw std::runtime_error("the tower is open already");
  // The menu's button, then the entry popup's gem or video entry.
  TapWhenShown(session, "FortuneTowerButton");
  TapWhenShown(session, how == "gem" ? "PlayWithGems" : "PlayWithAds");
  if (!session.WaitUntil([] { return FortunesTowerContoller::Current() != nullptr; },
                         kWaitSeconds)) {
    throw std::runtime_error("the fortune tower did not open");
  }
  // The controller exists before the tower takes input, so its presence alone does not mean that
  // the entry is over.
  WaitUntilResting(session, "entering");
  Print();
}

void Pick(Session& session, Arguments& arguments) {
  const std::string which = arguments.Next();
  // The command before may have left something moving, and a tap then would come too early.
  WaitUntilResting(session, "the last command");
  FortunesTowerContoller& tower = Tower();
  // Resting also holds on the lose screen, on the claim screen and with the bank open, so the
  // right to pick is asked for by itself.
  if (!tower.canClickCard) throw std::runtime_error("the tower takes no pick now");
  // "good" and "rat" are the first slot that holds one, for a script that climbs.
  int slot = -1;
  if (which == "good" || which == "rat") {
    for (int i = 0; i < FortunesTowerContoller::kCards && slot < 0; ++i) {
      const FortunesTowerCardPrefab* card = tower.spawnedCards[i].Get();
      // Both sides say whether it is a rat: the card's and the wanted one's. For "good" a rat
      // gives true == false and is passed over, while a gem card gives false == false and is
      // taken. Empty slots are skipped, and the loop stops at the first match.
      if (card && (card->cardType == CardType::None) == (which == "rat")) slot = i;
    }
    if (slot < 0) throw std::runtime_error("no card on the table is " + which);
  } else {
    // A word that is no number makes stoi throw. A number such as 4 or -1 gets through here and is
    // refused by the range check, which must come before the slot is used as an index.
    slot = std::stoi(which);
  }
  if (slot < 0 || slot >= FortunesTowerContoller::kCards) {
    throw std::invalid_argument("a slot is 0 to 3, good or rat");
  }
  FortunesTowerCardPrefab* card = tower.spawnedCards[slot].Get();
  if (!card) throw std::runtime_error("there is no card in that slot");
  // Kept from before the tap, to tell the next floor from this one.
  const int floor = tower.fortuneTowerCounter->floor;
  TapOn(session, card->cardBack->GetNode());
  // The tower stops taking picks once a card is chosen. Waiting for that, for one game second,
  // tells a tap that missed from a pick that began and did not end.
  if (!session.WaitUntil([&tower] { return !tower.canClickCard; }, 1)) {
    throw std::runtime_error("the card did not take the tap");
  }
  // Rests on the next floor, on the lose screen, or at the top on the claim screen.
  if (!session.WaitUntil(
          [floor] {
            // Asked for afresh on each tick, because the tower may close meanwhile. A pick on
            // floor 3 ends when cards can be chosen on floor 4 or above; being able to choose on
            // floor 3 is not enough.
            const FortunesTowerContoller* now = FortunesTowerContoller::Current();
            return !now || LoseScreenUp(*now) || ClaimScreenUp(*now) ||
                   (now->canClickCard && now->fortuneTowerCounter->floor > floor);
          },
          kWaitSeconds)) {
    throw std::runtime_error("the pick did not end");
  }
  Print();
}

void PlayOn(Session& session, Arguments& arguments) {
  const std::string how = arguments.Next();
  if (how != "gem" && how != "video") throw std::invalid_argument("expected gem or video");
  WaitUntilResting(session, "the last command");
  FortunesTowerContoller& tower = Tower();
  if (!LoseScreenUp(tower)) throw std::runtime_error("no rat is on show");
  const Node& lose = tower.fortuneTowerLoseScreen->GetNode();
  // Looked for under the lose screen alone, so a node of the same name elsewhere is not taken for
  // it.
  const Node* button = lose.Find(how == "gem" ? "PlayOnWithGems" : "PlayOnWithVideo");
  if (!button || !button->IsActiveInHierarchy()) {
    throw std::runtime_error("the lose screen offers no play-on by " + how);
  }
  TapOn(session, *button);
  // Ends with the three cards back on the table, or with the bank open for want of gems.
  if (!session.WaitUntil(
          [] {
            // Cards that can be clicked do not end the wait while the lose screen is still up. An
            // open bank does, and the printed state then says "bank".
            const FortunesTowerContoller* now = FortunesTowerContoller::Current();
            return !now || (now->canClickCard && !LoseScreenUp(*now)) || BankOpen();
          },
          kWaitSeconds)) {
    throw std::runtime_error("the play-on did not end");
  }
  Print();
}

// Needs the lose screen. Prints twice: after the first tap with the tower still open, and again
// once it has closed.
void GiveUp(Session& session, Arguments&) {
  WaitUntilResting(session, "the last command");
  FortunesTowerContoller& tower = Tower();
  if (!LoseScreenUp(tower)) throw std::runtime_error("no rat is on show");
  // The first tap warns, the second leaves.
  const Ref<Node> button = tower.fortuneTowerLoseScreen->GetNode().Find("GiveUp");
  TapOn(session, *button);
  // Gives the first tap a second to show its effect. If the tower is gone by then, the warning did
  // not hold the player back, and that is reported as an error.
  session.Wait(1);
  if (!FortunesTowerContoller::Current()) throw std::runtime_error("one give-up tap left");
  Print();
  TapOn(session, *button);
  // The tower having no current controller is the sign that the run is over.
  if (!session.WaitUntil([] { return FortunesTowerContoller::Current() == nullptr; },
                         kWaitSeconds)) {
    throw std::runtime_error("giving up did not leave the tower");
  }
  session.Wait(1);
  Print();
}

void Claim(Session& session, Arguments&) {
  WaitUntilResting(session, "the last command");
  FortunesTowerContoller& tower = Tower();
  // A run that reached the top is on the claim screen already. From any other state the claim
  // button and its popup come first.
  if (!ClaimScreenUp(tower)) {
    TapOn(session, VisibleNode("ClaimButton"));
    const Ref<Node> popup = tower.fortuneTowerLoseScreen->exitPopup;
    // The reference is tested as well as the node's state, so a popup that goes away during the
    // wait counts as not shown.
    if (!session.WaitUntil([popup] { return popup && popup->IsActiveInHierarchy(); }, 2)) {
      throw std::runtime_error("the claim button opened no popup");
    }
    // Half a second passes between the popup's appearing and the tap on its button; the line
    // printed here shows the tower before the claim is confirmed.
    session.Wait(0.5f);
    Print();
    TapOn(session, *popup->Find("Claim"));
  }
  // Tapped through the claim screen, slot by slot, until the tower closes.
  for (int taps = 0; FortunesTowerContoller::Current() && taps < 60; ++taps) {
    // Sixty rounds of 1.5 seconds give the claim screen about 90 game seconds. A round in which
    // "SkipTap" is not shown counts too, so the loop ends even if it never appears.
    session.Wait(1.5f);
    // Low on the screen, by "Tap to continue", clear of the slot on show.
    if (const Node* skip = FindVisibleNode("SkipTap")) {
      const Rect area = ScreenRectOf(*skip);
      // 12% of the area's height above its lower edge: with an edge at 0 and a height of 960, that
      // is about 115.
      session.Tap({area.Center().x, area.min.y + area.Size().y * 0.12f});
    }
  }
  // The loop ends either with the tower closed or with its rounds used up; only the second is an
  // error.
  if (FortunesTowerContoller::Current()) throw std::runtime_error("the claim screen never ended");
  session.Wait(1);
  Print();
}

// Takes the first word and leaves the rest in `arguments` for the chosen action to read.
void TowerCommand(Session& session, Arguments& arguments) {
  const std::string what = arguments.Next();
  if (what == "enter") return Enter(session, arguments);
  if (what == "pick") return Pick(session, arguments);
  if (what == "play-on") return PlayOn(session, arguments);
  if (what == "give-up") return GiveUp(session, arguments);
  if (what == "claim") return Claim(session, arguments);
  throw std::invalid_argument("expected enter, pick, play-on, give-up or claim");
}

}  // namespace

// The same state that Print writes, as JSON for comparing, with the floor counter's looks added
// and the player's counts left out. It only reads and plays no tick. A closed tower is JSON null.
Json TowerState() {
  const FortunesTowerContoller* tower = FortunesTowerContoller::Current();
  if (!tower) return nullptr;
  // Both lists get one entry for each slot, so the same index means the same card in each. An
  // empty slot is "-" in `cards` and has no picture name in `backs`.
  Json cards = Json::array(), backs = Json::array();
  for (const auto& card : tower->spawnedCards) {
    cards.push_back(CardText(card.Get()));
    const Picture* back = card ? card->cardBack->picture : nullptr;
    backs.push_back(back ? back->name : "");
  }
  Json strip = Json::object();
  for (const auto& slot : tower->fortuneTowerRewardsController->earnedCardArr) {
    if (!slot || !slot->GetNode().IsActiveSelf()) continue;
    // Keyed by card type, so if two shown slots had the same type, the later would replace the
    // earlier.
    strip[NameOf(slot->cardType)] = {{"won", slot->earnedCardCount},
                                     {"bar", slot->initCardCount},
                                     {"items", slot->earnedBoosterCount}};
  }
  const FortuneTowerCounter& counter = *tower->fortuneTowerCounter;
  Json squares = Json::array();
  std::string stars, lamps;
  int marker = 0;
  float nearest = 1e9f;
  for (int i = 0; i < FortuneTowerCounter::kSquares; ++i) {
    squares.push_back(counter.texts[i]->GetText());
    // One character for each square, in order: "**." means that the first two of three stars
    // shine.
    stars += counter.shiningStars[i]->IsActiveSelf() ? '*' : '.';
    const float away = glm::distance(counter.squares[i]->Position(), counter.indicator->Position());
    // The marker is the square whose centre lies nearest to the indicator, which need not stand
    // exactly on one. Distances of 3, 1 and 2 give marker 1; on a tie the lower index stays.
    if (away < nearest) nearest = away, marker = i;
  }
  for (int i = 0; i < counter.lambsContainer->ChildCount(); ++i) {
    // Whether a lamp is lit is read from its first child, so each lamp needs to have one. Lit,
    // dark, lit reads "101".
    lamps += counter.lambsContainer->Child(i).Child(0).IsActiveSelf() ? '1' : '0';
  }
  const Picture* lastSquare = counter.squares[4]->Require<Image>().picture;
  return {{"floor", counter.floor},
          {"state", StateOf(*tower)},
          {"cards", cards},
          {"backs", backs},
          {"strip", strip},
          {"price", tower->CurrentPlayOnPrice()},
          {"counter",
           {{"squares", squares},
            {"stars", stars},
            {"marker", marker},
            {"lamps", lamps},
            {"lastSquare", lastSquare ? lastSquare->name : ""}}}};
}

// All the tower's actions are one command, so a new one needs its branch in TowerCommand and its
// words in this usage text.
std::vector<Command> TowerCommands() {
  return {
      {"tower enter gem|video|pick SLOT|good|rat|play-on gem|video|give-up|claim", TowerCommand}};
}

}  // namespace mv::playtest
