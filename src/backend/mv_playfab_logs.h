// One played level, written to the server as a player event.
#pragma once

namespace mv {

struct WSPlayDataModel;

namespace MVPlayfabUtilities {

class PlayfabUtilities {};

class MVPlayfabLogs {
 public:
  /// Sends the level as the event "levelLog", or nothing while not logged in. Not retried.
  static void CreateGameLog(const WSPlayDataModel& data);
};

}  // namespace MVPlayfabUtilities
}  // namespace mv
