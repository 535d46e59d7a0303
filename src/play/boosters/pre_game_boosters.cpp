/*
 * Takes the boosters chosen or given before a level, charges for them, and later throws them onto
 * the board. HandlePreGameBoosters runs first: it turns stored choices and free items into flags
 * and spends them at once. ThrowPreGameBoosters then acts on those flags when the level's delay
 * has passed, and clears them. The throws are spaced by timers, with named animation locks held
 * meanwhile, so each lock taken needs its one release. Power-ups land on a tile named by the level
 * or on a random plain drop.
 */
#include "play/boosters/pre_game_boosters.h"

#include <array>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "battle/health_manager.h"
#include "battle/hero/hero_attacks.h"
#include "board/model/game_view_model.h"
#include "board/rules/game_manager.h"
#include "board_view/board_view.h"
#include "board_view/drop_view.h"
#include "engine/core/random.h"
#include "foundation/player/player_data_manager.h"
#include "hud/hud_controller.h"
#include "hud/throws/animate_pre_game_booster.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "obstacles/collectors/drop_collection.h"
#include "platform/platform.h"
#include "play/animation_locks.h"
#include "play/boosters/in_game_boosters.h"
#include "play/game_scene_controller.h"
#include "play/gravity/tile_locks.h"
#include "play/turn_end.h"

namespace mv::BasicMatch3 {
namespace {

constexpr std::string_view kDiscoKey = "BoosterDiscoEnabled";
constexpr std::string_view kTripleKey = "BoosterTripleEnabled";
constexpr std::string_view kDoubleKey = "BoosterDoubleEnabled";
constexpr std::string_view kMoreMovesKey = "BoosterMoreMovesEnabled";
constexpr std::string_view kTwoSingleKey = "BoosterTwoSingleEnabled";
constexpr std::string_view kFullGaugeKey = "BoosterFullGaugeEnabled";

constexpr const char* kThrowLock = "throwing pregame boosters";
constexpr const char* kStreakLock = "throwing streak boosters";
constexpr const char* kFullGaugeLock = "full gauge animation";

// The free boosters' ids in the play record.
constexpr int kTwoSingleId = 23;
constexpr int kFullEnergyId = 24;
constexpr int kExtraMovesId = 25;

/// The streak's rewards need room to be played.
constexpr int kStreakMinMoves = 7;
// With both kinds chosen, the power-ups wait this long after the two singles begin.
constexpr float kAfterTwoSingles = 0.74f;
// Used only when no power-up follows the two singles; otherwise the power-ups' landing releases
// the shared lock.
constexpr float kTwoSinglesLockSeconds = 1.2f;
constexpr float kFullGaugeAfterThrows = 1.2f;
/// A thrown power-up lands this long after its throw begins.
constexpr float kLandingSeconds = 0.75f;
constexpr float kAttackAfterFill = 1.3f;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

// A type without a record counts as none held.
bool HasFree(BoosterType type) {
  const BoosterItemData* item = Player().GetBoosterDataByType(type);
  return item && item->count > 0;
}

}  // namespace

// Only a stored value of exactly 1 counts as chosen. The flags outlive the stored keys, which are
// cleared below, and wait for ThrowPreGameBoosters.
void PreGameBoosters::HandlePreGameBoosters() {
  isDiscoEnabled = Prefs().GetInt(kDiscoKey) == 1;
  isTripleEnabled = Prefs().GetInt(kTripleKey) == 1;
  isDoubleEnabled = Prefs().GetInt(kDoubleKey) == 1;

  Match3SceneGameEventController& events = *gsc.gameEventController;
  // Reset before the events are set up, so that no streak from an earlier level is carried over
  // when there is no current event.
  events.startAcornStreak = 0;
  if (!Player().currentEvent.empty()) {
    events.InitAcornEvent();
    events.InitVictoryFeastOrFirework();
    events.InitKittyBankEvent();
    events.InitHiddenTreasure();
  }
  // The counts must be read before UseFreeBoosters is called below, as the flags record what was
  // held at the start of the level.
  isFullEnergyEnabled = HasFree(BoosterType::FullEnergy);
  isExtraMovesEnabled = HasFree(BoosterType::ExtraMoves);
  isTwoSingleEnabled = HasFree(BoosterType::TwoSingle);
  // Cleared at once, so that a restart of the level throws nothing that was not paid for again.
  for (const std::string_view key : {kTripleKey, kDoubleKey, kDiscoKey}) Prefs().SetInt(key, 0);

  SpendChosen(isDiscoEnabled, BoosterType::Disco, CardType::BoosterDisco);
  SpendChosen(isTripleEnabled, BoosterType::Triple, CardType::BoosterTriple);
  SpendChosen(isDoubleEnabled, BoosterType::Double, CardType::BoosterDouble);
  if (isFullEnergyEnabled || isExtraMovesEnabled || isTwoSingleEnabled) Player().UseFreeBoosters();

  BrontelEventManager& analytics = BrontelEventManager::Instance();
  if (isExtraMovesEnabled) {
    gsc.dbm.SetFreeBoosterId(kExtraMovesId);
    Prefs().SetInt(kMoreMovesKey, 0);
    analytics.isFreeBoosterUsed = true;
  }
  if (isFullEnergyEnabled) {
    gsc.dbm.SetFreeBoosterId(kFullEnergyId);
    analytics.isFreeBoosterUsed = true;
  }
  if (isTwoSingleEnabled) {
    gsc.dbm.SetFreeBoosterId(kTwoSingleId);
    analytics.isFreeBoosterUsed = true;
  }
}

// The charge falls here, at the start of the level, and not when the booster is thrown. As with
// the in-game boosters, a free one is logged as a purchase at cost 0 before it is used.
void PreGameBoosters::SpendChosen(bool isChosen, BoosterType type, CardType card) {
  if (!isChosen) return;
  if (Player().IsFreeBooster(type)) {
    gsc.dbm.CreateBuyBoosterDataLog(/*cost=*/0, card, Player().GetPlayerLevel(false),
                                    Player().GetTotalPaynemt(), 1);
  }
  gsc.boosters.boosterUsageList.push_back(static_cast<int>(card));
  Player().UseBooster(type);
  BrontelEventManager::Instance().isPreGameBoosterUsed = true;
}

// An acorn streak counts as well, so that ThrowPreGameBoosters runs its streak part even if no
// booster was chosen.
bool PreGameBoosters::HasAnyChoice() const {
  return isDiscoEnabled || isTripleEnabled || isDoubleEnabled || isFullEnergyEnabled ||
         isExtraMovesEnabled || isTwoSingleEnabled || gsc.gameEventController->isAcornEnabled;
}

// A delay of 0 or less throws at once. With a delay of 3 the throw is held back while moveCount is
// 0, 1 or 2 and is due from 3 on.
bool PreGameBoosters::IsThrowDue() const {
  const int delay = Model().levelData.delayCountPregameBoosters;
  return HasAnyChoice() && (delay < 1 || Player().moveCount >= delay);
}

void PreGameBoosters::ThrowPreGameBoosters() {
  if (!IsThrowDue()) return;
  Match3SceneGameEventController& events = *gsc.gameEventController;
  AnimatePreGameBooster& throws = *gsc.animatePreGameBoosters;
  const bool throwsPowerUps = isDiscoEnabled || isTripleEnabled || isDoubleEnabled;
  // Seven moves left are enough and six are not. The same answer decides below whether the streak
  // is played or put aside, so it is taken once.
  const bool hasRoomForStreak = Rules().hudData.movesCount >= kStreakMinMoves;
  // One count covers the two singles and the power-ups together, so exactly one of the two timers
  // below may release it.
  if (throwsPowerUps || isTwoSingleEnabled) gsc.locks.IncreaseAnimationCounter(kThrowLock);
  if (events.startAcornStreak > 0 && hasRoomForStreak) {
    gsc.locks.IncreaseAnimationCounter(kStreakLock);
  }

  float throwDelay = 0;
  if (isTwoSingleEnabled) {
    Prefs().SetInt(kTwoSingleKey, 0);
    throws.AnimateTwoSingleBooster();
    // With power-ups to follow, the release is left to their timer, or the count would be lowered
    // twice.
    if (!throwsPowerUps) {
      After(kTwoSinglesLockSeconds, [this] { gsc.locks.DecreaseAnimationCounter(kThrowLock); });
    }
    throwDelay = kAfterTwoSingles;
  }
  if (isFullEnergyEnabled) {
    // Held until PregameBoosterFullGauge has filled the gauge and its own wait is over.
    gsc.locks.IncreaseAnimationCounter(kFullGaugeLock);
    Prefs().SetInt(kFullGaugeKey, 0);
    if (throwsPowerUps || isTwoSingleEnabled) {
      // Capturing throws by reference refers to the animation object itself and not to the local
      // name, so it still holds after this function returns.
      After(kFullGaugeAfterThrows, [&throws] { throws.AnimateFullGaugeBooster(); });
    } else {
      throws.AnimateFullGaugeBooster();
    }
  }
  if (isExtraMovesEnabled) throws.AnimateMoreMovesBooster();
  if (throwsPowerUps) {
    // The choices are copied into the closure because the flags are cleared below, before the
    // timer runs. The delay is 0 without the two singles and 0.74 s with them.
    After(throwDelay,
          [this, chosen = std::array{isDiscoEnabled, isTripleEnabled, isDoubleEnabled}] {
            ThrowPowerUps(chosen, /*fromOutOfMoves=*/false);
          });
    // After two singles this comes at 0.74 + 0.75 = 1.49 s, when the power-ups have landed.
    After(throwDelay + kLandingSeconds, [this] { gsc.locks.DecreaseAnimationCounter(kThrowLock); });
  }
  // Cleared so that a later call does not throw the same boosters again.
  isDiscoEnabled = isTripleEnabled = isDoubleEnabled = false;
  isFullEnergyEnabled = isExtraMovesEnabled = isTwoSingleEnabled = false;

  if (hasRoomForStreak) {
    events.HandleAfterAcornThrowed(throwDelay);
  } else {
    // No rewards with so few moves, and the streak goes on from where it stood.
    events.tempAcornStreak = std::exchange(events.startAcornStreak, 0);
    events.isAcornEnabled = false;
  }
}

// chosen holds disco, triple and double, in that order. A double gives two power-ups, one vertical
// and one horizontal, so all three choices make four throws.
void PreGameBoosters::ThrowPowerUps(std::array<bool, 3> chosen, bool fromOutOfMoves) {
  const LevelData& level = Model().levelData;
  struct Entry {
    bool isChosen;
    DropType type;
    int fixedTile;
  };
  const std::array entries{
      Entry{chosen[0], DropType::DiscoBall, level.pregameBoosterDiscoTargetTile},
      Entry{chosen[1], DropType::TripleFirework, level.pregameBoosterTripleTargetTile},
      Entry{chosen[2], DropType::DoubleFireworkVertical,
            level.pregameBoosterDoubleVerticalTargetTile},
      Entry{chosen[2], DropType::DoubleFireworkHorizontal,
            level.pregameBoosterDoubleHorizontalTargetTile},
  };
  for (const Entry& entry : entries) {
    if (!entry.isChosen) continue;
    // The level's own tile is used only for a throw before play, and only if it can take a
    // power-up at this moment. Otherwise a random tile stands in.
    const bool isFixed = entry.fixedTile != kNoTile && !fromOutOfMoves && IsTarget(entry.fixedTile);
    const int tile = isFixed ? entry.fixedTile : GetRandomDropTileIndexForBoosters(fromOutOfMoves);
    // With no tile left to take it, the power-up is skipped; the lock goes all the same.
    gsc.animatePreGameBoosters->ThrowPowerUp(entry.type, tile, 0);
  }
}

// A target is a plain coloured drop, free of snow, ivy and resin, that stands still on an unlocked
// tile. Power-ups are no targets, so a throw does not replace one that already stands.
bool PreGameBoosters::IsTarget(int tile) const {
  const GameViewModel& model = Model();
  const DropView* view = Board().GetDropViewByTileIndex(tile);
  return model.IsNormalTile(tile) && !model.HasSnow(tile) && !model.HasIvy(tile) &&
         IsColor(model.tiles[tile].dropData.dropType) && !model.tiles[tile].dropData.hasResin &&
         view && !view->isMoving && !gsc.tileLocks.IsLocked(tile);
}

// The tiles where power-ups already stand, which the random choice uses to tell near tiles from
// far ones.
std::vector<int> PreGameBoosters::GetBoosterList() const {
  const GameViewModel& model = Model();
  std::vector<int> tiles;
  for (const int tile : model.currentValidIndexList) {
    if (model.IsNormalTile(tile) && !model.HasSnow(tile) && !model.HasIvy(tile) &&
        IsPowerUp(model.tiles[tile].dropData.dropType)) {
      tiles.push_back(tile);
    }
  }
  return tiles;
}

// Splits the targets by whether a power-up stands directly beside, above or below them, then draws
// from the preferred group and falls back on the other. Returns kNoTile if both are empty.
int PreGameBoosters::GetRandomDropTileIndexForBoosters(bool fromOutOfMoves) const {
  const GameViewModel& model = Model();
  const std::vector<int> powerUps = GetBoosterList();
  const int columns = model.columnCount;
  const auto isPowerUp = [&](int tile) { return std::ranges::count(powerUps, tile) > 0; };
  std::vector<int> near, far;
  for (const int tile : model.currentValidIndexList) {
    if (!IsTarget(tile)) continue;
    // The column tests stop a step from wrapping into the next row: with 9 columns, tile 9 must
    // not look at 8, nor 8 at 9. An index past the last row needs no test, since it is never in
    // powerUps.
    const bool isNear = (tile % columns > 0 && isPowerUp(tile - 1)) ||
                        (tile % columns < columns - 1 && isPowerUp(tile + 1)) ||
                        isPowerUp(tile + columns) || (tile >= columns && isPowerUp(tile - columns));
    (isNear ? near : far).push_back(tile);
  }
  // Out of moves, a tile next to another power-up is preferred; before play, one away from them.
  const std::vector<int>& first = fromOutOfMoves ? near : far;
  const std::vector<int>& second = fromOutOfMoves ? far : near;
  for (const std::vector<int>* list : {&first, &second}) {
    // An empty list is passed over, so the draw has at least one tile to choose from.
    if (!list->empty()) return (*list)[RulesRandom().Range(0, static_cast<int>(list->size()))];
  }
  return kNoTile;
}

// Fills the gauge to its full capacity, whatever it held, and leaves time for the filling before
// the hero may attack.
void PreGameBoosters::PregameBoosterFullGauge() {
  Hud().FillGaugeForPregame(Rules().hudData.gaugeCapacity);
  After(kAttackAfterFill, [this] {
    // Tested after the wait, not before it, because the rats and the tiles open to an attack may
    // have changed meanwhile.
    if (Hud().CanHeroAttack() && !gsc.hm.allRatsDead && gsc.hero.HasAvaliableTileForCatAttack()) {
      gsc.turnEnd.FocusOnHeroAttack(0);
    }
    // Released whether or not the hero attacks, and only after the attack has been started, so the
    // lock still holds at that moment.
    gsc.locks.DecreaseAnimationCounter(kFullGaugeLock);
  });
}

}  // namespace mv::BasicMatch3
