/*
 * A stored text above the size limit loads as no value and moves unchanged from its own key to the
 * backup key.
 */
#include "foundation/stored_record.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

struct Levels {
  std::vector<int> levels;
  void Fields(JsonFields& field) { field("levels", levels); }
};

TEST(StoredRecord, OneFarLongerThanPlayMakesIsKeptAsideUnread) {
  Platform platform;
  const PlatformBinding binding(platform);
  std::string text = R"({"levels":[51)";
  while (text.size() <= kMaxStoredRecordBytes) text += ",51";
  text += "]}";
  Prefs().SetString("levels", text);
  EXPECT_EQ(LoadStored<Levels>("levels"), std::nullopt);
  EXPECT_FALSE(Prefs().HasKey("levels"));
  EXPECT_EQ(Prefs().GetString(BackupKey("levels")), text);
}

}  // namespace
}  // namespace mv
