// The developers' preview scenes show screens with made-up goods, and must leave the player's own
// where they were, on the device and on the server.

#include "app/scenes.h"
#include "engine/scene/world.h"
#include "foundation/backend_link.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_names.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

/// Counts whatever would reach the server.
class ServerWatch : public BackendLink {
 public:
  // Each override only notes a short word for its call and passes nothing on, so a failed IsEmpty
  // check prints which kinds of call a preview made, such as "add GM" for a currency GM.
  void ExecuteCloudScript(std::string_view function, std::string_view) override {
    told.emplace_back(function);
  }
  void AddUserVirtualCurrency(std::string_view currency, int) override {
    told.push_back(fmt::format("add {}", currency));
  }
  void SyncRemoteToLocal() override { told.emplace_back("push"); }
  void CacheGemChange(int) override { told.emplace_back("gems"); }
  void CacheBoosterChange(BoosterType, int) override { told.emplace_back("booster"); }
  void Record(const Transaction&) override { told.emplace_back("transaction"); }

  std::vector<std::string> told;
};

class PreviewScenes : public GameTest {
 protected:
  PreviewScenes() {
    RegisterScenes(TheWorld());
    // A scene that builds nothing, so the test can leave a preview without another screen's work
    // mixing into the counts.
    TheWorld().RegisterScene(kAway, [](Node&) {});
  }
  static constexpr char kAway[] = "Away";
  // Declared before the install, which is handed a reference to it: the watch exists before it is
  // installed and outlives the install, as members are destroyed in reverse order.
  ServerWatch server;
  BackendLinkInstall install{server};
};

TEST_F(PreviewScenes, ShowMadeUpGoodsWithoutTellingTheServerAndGiveThePlayersBack) {
  LivesManager::Instance().Initialize();
  const int lives = LivesManager::Instance().GetLifeCount();
  const int gems = PlayerDataManager::Instance().GetGemCount();
  for (const char* preview :
       {scenes::kFriendGiftsPreview, scenes::kChestPreview, scenes::kGaugePanelPreview,
        scenes::kQuestPreview, scenes::kEventNotePreview, scenes::kSettingsPanelPreview,
        scenes::kPurchaseSuccessPreview, scenes::kBankPopupPreview, scenes::kDailyGiftPreview,
        scenes::kRescueMissionPreview, scenes::kFestivalPopupPreview}) {
    SCOPED_TRACE(preview);
    TheWorld().LoadScene(preview);
    RunFor(3);
    TheWorld().LoadScene(kAway);
    Tick(2);
    // Checked only after the preview has been left, since made-up counts may stand while it is up.
    // These checks don't end the test, so the remaining previews still run.
    EXPECT_THAT(server.told, testing::IsEmpty());
    EXPECT_EQ(LivesManager::Instance().GetLifeCount(), lives);
    EXPECT_EQ(PlayerDataManager::Instance().GetGemCount(), gems);
    // Keeps one preview's calls from failing the next round too. The lives and gems are not put
    // back, so a preview that changes them can also fail the rounds after it.
    server.told.clear();
  }
}

}  // namespace
}  // namespace mv
