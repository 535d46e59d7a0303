/*
 * Ties the quest page to the popup host and times its opening and closing against the menu's HUD.
 * Opening sends the HUD away first, then the host shows the backdrop, and its onShown hook readies
 * the page and starts the parts. Closing starts the parts' way out at once and brings the HUD back
 * while they leave.
 */
#include "menu_pages/quests/daily_quest_popup.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/quests/main_menu_quest_page.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

constexpr PopupType kType = PopupType::DailyQuestPopup;
constexpr const char* kSound = "Popup";
constexpr std::string_view kQuestTab = "9";

constexpr float kHudLeavesAfter = 0.15f;
constexpr float kBackdropAfterHud = 0.1f;
constexpr float kPartsAfterBackdrop = 0.1f;
// The page's frame begins its own fade at the same 0.3 seconds and ends it at 0.5, which is
// kGoneAfter. Change these together with the page's animation times.
constexpr float kHudReturnsAfter = 0.3f;
/// Once the HUD is on its way back, the page's last part has moved out.
constexpr float kGoneAfter = kHudReturnsAfter + 0.2f;
constexpr float kGuardSeconds = 0.3f;

// The sound comes with the HUD's going and coming, not with the host's call.
constexpr PopupStyle kStyle{
    .sound = nullptr,
    .showDelay = kHudLeavesAfter + kBackdropAfterHud,
    .grows = false,
    .leavesAfter = kGoneAfter,
    .showGuardSeconds = kGuardSeconds,
    .hideGuardSeconds = kGuardSeconds,
    .groupOpacity = false,
};

}  // namespace

MainMenuQuestPage& DailyQuestPage(PopupHost& host) {
  return *host.Popup(kType)->Get<MainMenuQuestPage>();
}

void RegisterDailyQuestPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(
      kType,
      [owner = Ref<PopupHost>(host),
       menu = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        MainMenuQuestPage& page = MainMenuQuestPage::Build(layer);
        // Closes through HideDailyQuestPopup, as the back action does, because the host's Hide
        // alone would neither play the parts out nor return the HUD.
        page.closeButton->onClick.Add(page, [owner, menu] { HideDailyQuestPopup(*owner, *menu); });
        return page.GetNode();
      },
      kStyle);
}

void ShowDailyQuestPopup(PopupHost& host, MainMenuPopupController& controller) {
  if (host.IsShown(kType)) return;
  MainMenuQuestPage& page = DailyQuestPage(host);
  const PopupHooks hooks{
      .onBack =
          [owner = Ref<PopupHost>(host), menu = Ref<MainMenuPopupController>(controller)] {
            HideDailyQuestPopup(*owner, *menu);
          },
      .onShown =
          [shown = Ref<MainMenuQuestPage>(page)] {
            shown->InitState();
            // The wait must outlast the 0.05 seconds after which InitState switches the parts off,
            // or they would vanish just after OpenPopup shows them.
            shown->After(kPartsAfterBackdrop, [shown] { shown->OpenPopup(); });
          },
  };
  // If the host refuses, the HUD stays and neither sound nor event goes out.
  if (!host.Show(kType, controller, {}, hooks)) return;
  controller.After(kHudLeavesAfter, [&controller] {
    controller.mmhhRef->Hide(false);
    Sounds().Play(kSound);
    BrontelEventManager::Instance().NavigationTabEvent(kQuestTab);
  });
}

void HideDailyQuestPopup(PopupHost& host, MainMenuPopupController& controller) {
  if (!host.IsShown(kType)) return;
  host.Hide(kType);
  // The guard refuses a close right after the open.
  if (host.IsShown(kType)) return;
  DailyQuestPage(host).ClosePopup();
  controller.After(kHudReturnsAfter, [&controller] {
    controller.mmhhRef->Show();
    Sounds().Play(kSound);
  });
}

}  // namespace mv
