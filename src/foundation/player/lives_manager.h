// The lives: a level costs one, and they come back one at a time, also while the game is closed.
// They follow the device's clock, so that they refill offline too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/singleton.h"
#include "foundation/time/date_time.h"

namespace mv {

class JsonFields;

struct LivesData {
  int maxLifeAmount = 5;
  /// Negative while lives are unlimited.
  int lifeAmount = 0;
  int minutesForNewHeart = 30;
  /// The mark: the local time from which the running refill or unlimited period is counted.
  std::string lastTimeCounterTicked;
  int unlimitedMinutes = 0;
  /// Set at each start, and cleared by the main menu's lives counter.
  bool firstTime = false;

  void Fields(JsonFields& field);
};

/// The unlimited period, as the backend keeps it.
struct InfLifeMetadata {
  std::string lastTick;
  int unlimitedMinutes = 0;

  void Fields(JsonFields& field);
};

class LivesManager : public Singleton<LivesManager> {
 public:
  static constexpr std::string_view kPreferenceKey = "lifeData";
  /// Counts level starts, from 1. The side that has played more wins when the backend's lives and
  /// ours differ.
  static constexpr std::string_view kPlayCountKey = "PlayCount";

  /// Loads the lives and grants what fell due while the game was closed. The manager does so
  /// itself when it is made.
  void Initialize();

  /// Grants what has fallen due, then gives the minutes until the next life or until unlimited
  /// lives end. Negative when there is nothing to wait for.
  double RemaningTimeToNextLife();
  // These three are transactions of the purse, but for the timer's lives.

  /// At the start of each level.
  void UseLife();
  /// `scheduledGive` is for the timer's lives, which the backend grants by itself.
  void GiveLife(int lifeCount, bool scheduledGive);
  /// Starts or extends unlimited lives. Less than 25 minutes is ignored.
  void InfiteLives(int minutes);

  /// The count after a change that the purse or the timer made; negative while lives are
  /// unlimited.
  Signal<int> lifeCountChanged;

  /// Negative while lives are unlimited.
  int GetLifeCount() const { return data_.lifeAmount; }
  int GetMaxLife() const { return data_.maxLifeAmount; }
  bool IsUnlimitedTimesActive() const { return data_.unlimitedMinutes > 0; }
  InfLifeMetadata GetInfiniteLifeObject() const;
  /// When unlimited lives end, in UTC milliseconds by the device's clock; 0 when they do not run.
  std::int64_t UnlimitedEndUnixMs();
  /// When the next life falls due, in UTC milliseconds by the device's clock; none while lives
  /// are full or unlimited. Grants what has fallen due first.
  std::optional<std::int64_t> NextLifeUnixMs();
  bool GetFirstTime() const { return data_.firstTime; }
  std::string StringifyLifeData() const;

  // These do not save.

  /// `syncSet` is for a value that came from the backend, which then need not be told.
  void SetLifeCount(int value, bool syncSet);
  void SetMaxLives(int max) { data_.maxLifeAmount = max; }
  /// Makes the next life fall due after `seconds`.
  void SetLifeRecharge(int seconds);
  /// A period's mark comes with it; without minutes, or once it is over, the refill keeps its own.
  void SetInfiniteLife(const InfLifeMetadata& period);
  void SetFirstTime(bool value) { data_.firstTime = value; }

  void ResetPrefs();
  void Save() const;

  void OnCreate() override { Initialize(); }
  void OnDestroy() override { Save(); }

 private:
  friend class Purse;
  void TakeLives(int lifeCount);
  void AddLives(int lifeCount, bool tellsServer);
  void AddUnlimitedMinutes(int minutes, bool tellsServer);
  void SetMark(DateTime time) { data_.lastTimeCounterTicked = FormatDateTime(time); }
  TimeSpan SinceMark();
  void EndUnlimitedIfOver();
  double Refill();

  LivesData data_;
};

}  // namespace mv
