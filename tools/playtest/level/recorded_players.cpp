/*
 * Records a player's acts as timed input and plays them back. Each call of the game loop for a
 * turn or a popup's answer makes one act, with its input, its last tick and how it ended. Playback
 * takes the acts in the same order and checks that the game asks for the same kind.
 */
#include "playtest/level/recorded_players.h"

namespace mv::playtest {

void RecordingPlayer::TakeTurn() {
  Record(false, [this] {
    player_->TakeTurn();
    return true;
  });
}

bool RecordingPlayer::AnswerPopup() {
  return Record(true, [this] { return player_->AnswerPopup(); });
}

bool RecordingPlayer::Record(bool answersPopup, const std::function<bool()>& act) {
  // Added before the act runs, because the input hook writes to the last entry.
  acts_.push_back({.answersPopup = answersPopup});
  session_.onInput = [this](std::int64_t tick, const InputEvent& event) {
    acts_.back().inputs.push_back({tick, event});
  };
  const auto close = [this] {
    session_.onInput = nullptr;
    acts_.back().endTick = session_.Running().time.tick;
  };
  try {
    acts_.back().givesUp = !act();
  } catch (const std::exception& error) {
    // Kept with the act, so that the replay fails at the same point with the same words.
    acts_.back().failure = error.what();
    close();
    throw;
  }
  close();
  return !acts_.back().givesUp;
}

bool ReplayPlayer::PlayBack(bool answersPopup) {
  constexpr std::string_view kActNames[] = {"a turn", "a popup's answer"};
  if (next_ == acts_->size()) throw std::runtime_error("the game went on past its recording");
  const PlayerAct& act = (*acts_)[next_++];
  if (act.answersPopup != answersPopup) {
    throw std::runtime_error(
        fmt::format("the game went another way: it asked for {} where {} was recorded",
                    kActNames[answersPopup], kActNames[act.answersPopup]));
  }
  for (const TimedInput& input : act.inputs) {
    TickUntil(input.tick);
    session_.Push(input.event);
  }
  // Quiet ticks after the last input are played too, or the next act would start early. An act
  // begun at tick 90 with input at 100 and its end at 150 ticks 10, then 50.
  TickUntil(act.endTick);
  if (!act.failure.empty()) throw std::runtime_error(act.failure);
  return !act.givesUp;
}

void ReplayPlayer::TickUntil(std::int64_t tick) {
  // An act takes seconds; one that asks for minutes comes from a spoilt recording.
  constexpr std::int64_t kLongestAct = 10 * 60 * kTicksPerSecond;
  const std::int64_t played = session_.Running().time.tick;
  // Time cannot run backwards, so a game that is already past the tick has left the recording.
  if (played > tick) {
    throw std::runtime_error(fmt::format(
        "the game went another way: input recorded at tick {} came at tick {}", tick, played));
  }
  if (tick - played > kLongestAct) throw std::runtime_error("the recording waits for ever");
  session_.Tick(static_cast<int>(tick - played));
}

}  // namespace mv::playtest
