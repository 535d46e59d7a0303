// GeneralHelper: fitting the star capacities to the player's last five results.

#include "foundation/general_helper.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/records/campaign_tables.h"
#include "foundation/stored_record.h"

namespace mv {
namespace {

/// A digit for the stars of each win, newest first; 0 where there has been none yet.
constexpr std::string_view kLastStarsKey = "LastStars";
constexpr std::string_view kNoResults = "00000";
constexpr int kFirstTunedLevel = 2;
constexpr int kAllThreeStars = 0;

// A text of another length, or with a character outside 0 to 3, is replaced in storage by five
// zeros, so callers can rely on five digits.
std::string LastStars() {
  const std::string stored = Prefs().GetString(kLastStarsKey);
  if (stored.size() == kNoResults.size() && stored.find_first_not_of("0123") == stored.npos) {
    return stored;
  }
  Prefs().SetString(kLastStarsKey, std::string(kNoResults));
  return std::string(kNoResults);
}

}  // namespace

// Expects digits from 1 to 3. In effect the four newest decide: a total of 9 or more gives `mx`, 8
// gives `av` (or `untuned` if the oldest is 3), and less gives 0. So "22221" gives `av`, "22223"
// `untuned` and "33211" `mx`.
int GeneralHelper::TuneStarCapacity(std::string_view lastStars, const StarOptimizationData& row,
                                    int untuned) {
  int sum = 0;
  for (const char digit : lastStars) sum += digit - '0';
  const int oldest = lastStars.back() - '0';

  if (sum >= 12) return row.mx;
  if (sum == 11) return oldest == 3 ? untuned : row.mx;
  if (sum == 10 && oldest == 1) return row.mx;
  if ((sum == 10 && oldest == 2) || (sum == 9 && oldest == 1)) return row.av;
  return kAllThreeStars;
}

int GeneralHelper::GetStarCapacities(int star1Cap) const {
  const std::string lastStars = LastStars();
  // Until five wins are recorded the level's own capacity stands.
  if (lastStars.find('0') != lastStars.npos) return star1Cap;
  const auto& rows = Table<StarOptimizationContainer>("StarOptimization").starOptimizationDatas;
  // Row 0 belongs to level 2; level 1 and levels past the table keep their own capacity.
  const int row = PlayerDataManager::Instance().GetPlayerLevel(false) - kFirstTunedLevel;
  if (row < 0 || row >= std::ssize(rows)) return star1Cap;
  return TuneStarCapacity(lastStars, rows[row], star1Cap);
}

void GeneralHelper::UpdateLastStars(int starCount) {
  std::string lastStars = LastStars();
  // The oldest digit drops off the end: "32211" and a new 3 make "33221".
  std::shift_right(lastStars.begin(), lastStars.end(), 1);
  if (starCount >= 1 && starCount <= 3) lastStars.front() = static_cast<char>('0' + starCount);
  Prefs().SetString(kLastStarsKey, lastStars);
}

}  // namespace mv
