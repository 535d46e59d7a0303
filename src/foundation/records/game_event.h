// The timed events of the week: their schedule, the running ones, and the progress that is stored.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "foundation/time/date_time.h"

namespace mv {

class JsonFields;

enum class MVEventType {
  None = -1,
  Streak,
  VictoryOrFireworkFest,
  KittyBank,
  RescueMission,
  HiddenTreasure,
};

/// Every kind but `None`. The lists that hold a row for each kind are checked against this one.
inline constexpr std::array kTimedEventTypes{
    MVEventType::Streak, MVEventType::VictoryOrFireworkFest, MVEventType::KittyBank,
    MVEventType::RescueMission, MVEventType::HiddenTreasure};

/// As the crash reports and the logs name it.
constexpr std::string_view NameOf(MVEventType type) {
  switch (type) {
    case MVEventType::Streak:
      return "Streak";
    case MVEventType::VictoryOrFireworkFest:
      return "VictoryOrFireworkFest";
    case MVEventType::KittyBank:
      return "KittyBank";
    case MVEventType::RescueMission:
      return "RescueMission";
    case MVEventType::HiddenTreasure:
      return "HiddenTreasure";
    case MVEventType::None:
      break;
  }
  return "None";
}

/// A running event. Its times are on the server clock.
struct MVGameEvent {
  MVEventType eventType = MVEventType::None;
  DateTime startTime = kMinDateTime;
  DateTime endTime = kMinDateTime;
  int currentProgress = 0;
  /// The progress at which each reward level is reached.
  std::vector<int> progressCaps;
  int currentLevel = 0;
  /// Its slot in the weekly schedule.
  int index = 0;
};

/// A row of the weekly schedule.
struct MVGameEventModel {
  MVEventType eventType = MVEventType::None;
  std::chrono::weekday startDay{};
  TimeSpan startTime{};
  std::chrono::weekday endDay{};
  TimeSpan endTime{};
  /// For the fest: 0 is the victory feast, 1 the firework fest.
  int eventKind = 0;
};

/// The stored progress. Each key tells which run of its event the progress belongs to: the slot
/// plus 100 times the week of the year.
struct MVGameEventLocalDatas {
  static constexpr std::string_view kPreferenceKey = "mvGameEventLocalData";

  int acornStreakKey = 100;
  int acornStreak = 0;
  int kittyBankIndexKey = 105;
  int kittyBankCollectedGem = 0;
  /// Not stored.
  DateTime kittyEndTime = LocalNow();
  int victoryFeastIndexKey = 103;
  int victoryFeastLevel = 0;
  int victoryFeastProgress = 0;
  int rescueMissionIndexKey = 107;
  int rescueMissionProgress = 0;
  int hiddenTreasureIndexKey = 108;
  int hiddenTreasureProgress = 0;
  int hiddenTreasureLevel = 0;

  /// A new record if none is stored.
  static MVGameEventLocalDatas Load();
  void Store() const;
  void Fields(JsonFields& field);
};

}  // namespace mv
