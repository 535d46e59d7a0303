// A server call of the menu's event buttons, made while the loading popup holds the menu, against
// the real server: an answer in time is handed on, and one that comes after the time-out is not.

#include <gmock/gmock.h>

#include "backend/online_game.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/screens/popup_host.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

class GuardedCall : public OnlineGame {
 protected:
  GuardedCall() {
    Node& canvas = AddCanvas(Scene(), "Canvas").GetNode();
    Node& layer = AddStretch(canvas, "Popups").GetNode();
    PopupHost::Of(layer).SetLayer(layer);
    events = MainMenuEventController::Create(canvas, AddRect(canvas, "Column").GetNode());
  }

  void Call() {
    events->CallGuarded({.function = "GetDailyGiftTime",
                         .revision = 66,
                         .failureText = "No connection",
                         .onSuccess = [this](const std::string& result) { answer = result; },
                         .onError = [this](const BackendError&) { ++errorsHeard; }});
  }

  static Node* Find(std::string_view name) {
    Node* node = Scene().Find(name);
    return node && node->IsActiveInHierarchy() ? node : nullptr;
  }

  Ref<MainMenuEventController> events;
  std::string answer;
  int errorsHeard = 0;
};

TEST_F(GuardedCall, AnAnswerInTimeTakesTheSpinnerAwayAndIsHandedOn) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);  // a player with an account
  StartUp();
  network->holding = true;  // so that the answer cannot come before the spinner is looked for
  Call();
  Tick();
  EXPECT_NE(Find("LoadingPopup"), nullptr);
  network->holding = false;
  network->Release();
  TickUntil([this] { return !answer.empty(); }, "the answer");
  EXPECT_THAT(answer, ::testing::HasSubstr("serverTime"));
  RunFor(MainMenuEventController::kBackendTimeoutSeconds + 0.5f);
  EXPECT_EQ(Find("LoadingPopup"), nullptr);
  EXPECT_EQ(Find("ShopNoConnectionPopup"), nullptr);
  EXPECT_EQ(errorsHeard, 0);
}

TEST_F(GuardedCall, AnAnswerAfterTheTimeOutIsIgnored) {
  PlayerDataManager::Instance().SetPlayerLevel(12, false);  // a player with an account
  StartUp();
  network->holding = true;
  Call();
  RunFor(MainMenuEventController::kBackendTimeoutSeconds - 0.1f);
  EXPECT_NE(Find("LoadingPopup"), nullptr) << "the spinner holds the menu meanwhile";
  EXPECT_EQ(Find("ShopNoConnectionPopup"), nullptr);
  RunFor(0.2f);
  EXPECT_EQ(Find("LoadingPopup"), nullptr);
  Node* notice = Find("ShopNoConnectionPopup");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Find("Text")->Require<Text>().GetText(), "No connection");

  network->holding = false;
  network->Release();
  Settle();
  EXPECT_EQ(answer, "") << "the answer came too late to count";
  EXPECT_EQ(errorsHeard, 0);
}

}  // namespace
}  // namespace mv
