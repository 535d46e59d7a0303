// Players that keep what another player does as input, and that play such input back in place of
// any choice of their own.
#pragma once

#include <memory>

#include "playtest/level/input_record.h"
#include "playtest/level/players.h"

namespace mv::playtest {

/// Acts as `player` does, and notes each event that it pushes, with its tick, in `acts`.
class RecordingPlayer : public Player {
 public:
  RecordingPlayer(Session& session, LevelDriver& driver, std::unique_ptr<Player> player,
                  std::vector<PlayerAct>& acts)
      : Player(session, driver, 0), player_(std::move(player)), acts_(acts) {}

  void TakeTurn() override;
  bool AnswerPopup() override;

 private:
  /// `act` returns the answer.
  bool Record(bool answersPopup, const std::function<bool()>& act);

  std::unique_ptr<Player> player_;
  std::vector<PlayerAct>& acts_;
};

/// Pushes the recorded events at their ticks, the way the device would, and thinks nothing. Throws
/// as soon as the game no longer asks for what was recorded.
class ReplayPlayer : public Player {
 public:
  ReplayPlayer(Session& session, LevelDriver& driver,
               std::shared_ptr<const std::vector<PlayerAct>> acts)
      : Player(session, driver, 0), acts_(std::move(acts)) {}

  void TakeTurn() override { PlayBack(false); }
  bool AnswerPopup() override { return PlayBack(true); }

 private:
  /// False if the act gave the level up.
  bool PlayBack(bool answersPopup);
  void TickUntil(std::int64_t tick);

  std::shared_ptr<const std::vector<PlayerAct>> acts_;
  std::size_t next_ = 0;
};

}  // namespace mv::playtest
