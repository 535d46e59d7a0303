/*
 * Adds an offset to the system clock: the database row's when the clock is shared, or `offsetMs_`
 * when it is not or the row is missing.
 */
#include "server/clock.h"

#include <chrono>

#include "server/storage/database.h"

namespace mv::server {

std::int64_t ServerClock::RealNow() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t ServerClock::Now() const { return RealNow() + offsetMs_.load(); }

std::int64_t ServerClock::Now(Transaction& tx) const {
  if (!shared_) return Now();
  const std::optional<Row> row = tx.One("SELECT offset_ms FROM server_clock WHERE id = 1");
  return RealNow() + (row ? row->Int(0) : offsetMs_.load());
}

void ServerClock::Set(Transaction& tx, std::int64_t ms) const {
  // Storing the difference lets time run on: `ms` 600 at real time 500 stores 100, so at 520 the
  // clock reads 620.
  tx.Run(
      "INSERT INTO server_clock (id, offset_ms) VALUES (1, ?1)"
      " ON CONFLICT (id) DO UPDATE SET offset_ms = excluded.offset_ms",
      {ms - RealNow()});
}

}  // namespace mv::server
