/*
 * Ties the main menu's popups to the popup host. Register hands the host a builder for each type
 * and connects those that need something from the menu, such as the lives display, the language
 * texts or the acorn popup's closing. SpawnPopup then asks the host for a popup by type. Register
 * has to come first, because SpawnPopup goes through the host stored there.
 */
#include "shell/main_menu/popup_spawner.h"

#include "events/acorn_streak/acorn_tree_start_popup.h"
#include "foundation/localization/language_popup.h"
#include "foundation/localization/screens/language_main_menu.h"
#include "foundation/screens/popup_host.h"
#include "menu_pages/heroes/cat_info_popup.h"
#include "menu_pages/profile/main_menu_edit_profile_popup.h"
#include "menu_pages/quests/daily_quest_popup.h"
#include "menu_pages/settings/about_popup_main_menu.h"
#include "menu_pages/settings/main_menu_settings_popup.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/popups/account_select_popup.h"
#include "shell/popups/bundle_error_popup.h"
#include "shell/popups/bundle_required_popup.h"
#include "shell/popups/coming_soon_popup.h"
#include "shell/popups/connection_error_popup.h"
#include "shell/popups/facebook_friends_popup.h"
#include "shell/popups/fortune_tower_popups.h"
#include "shell/popups/free_booster_popup.h"
#include "shell/popups/halloween_offer_popup.h"
#include "shell/popups/inf_life_gift_popup.h"
#include "shell/popups/offer_popups.h"
#include "shell/popups/quit_popup.h"
#include "shell/popups/rate_us_popups.h"
#include "shell/popups/social_link_result.h"
#include "shell/popups/support_popup.h"
#include "shell/popups/video_try_popup.h"

namespace mv::MVPopup {

void PopupSpawner::Register(PopupHost& host, MainMenuPopupController& controller) {
  host_ = host;
  menuPopupController = controller;
  // Every popup of the menu that the host builds, one line each.
  RegisterQuitPopup(host, controller);
  RegisterComingSoonPopup(host, controller);
  RegisterBundleRequiredPopup(host, controller);
  // Here a second show is refused for a moment after the first, as for the other popups of Play.
  RegisterBundleErrorPopup(host, /*showGuardSeconds=*/0.3f);
  RegisterRateUsPopups(host, controller);
  RegisterEditProfilePopup(host, controller);
  RegisterEnterYourNamePopup(host, controller);
  // The lives display is fetched through the controller when the popup asks for it, so
  // livesPopupRef may be set after this registration, but it must be set by the time the function
  // is called.
  RegisterLivesPopup(host, [owner = Ref<MainMenuPopupController>(controller)]() -> TopHudLives& {
    return *owner->livesPopupRef;
  });
  RegisterCatInfoPopup(host, controller);
  RegisterFacebookFriendsPopup(host);
  // The settings, and those that open over them and close back to them.
  RegisterSettingsPopup(host, controller);
  RegisterSupportPopup(host, controller);
  RegisterAboutPopup(host, controller);
  // After a language change the menu's fixed texts are written again, the tab bar's captions
  // with them.
  LanguageMainMenu& texts = controller.GetNode().GetOrAdd<LanguageMainMenu>();
  // The chain to the tab bar is followed anew at each language change and checked link by link:
  // with no controller, scene or tab bar, the captions are left alone. LanguageUpdated only reads
  // the captions again, so one on show changes at the next selection of a side tab.
  texts.translated.Add(texts, [owner = Ref<MainMenuPopupController>(controller)] {
    if (owner && owner->mmscRef && owner->mmscRef->tabBar)
      owner->mmscRef->tabBar->LanguageUpdated();
  });
  // Takes the texts component made above, so this registration has to follow it.
  RegisterLanguagePopup(host, {.clickBlocker = false}, texts);
  RegisterConnectionErrorPopup(host, controller);
  AccountSelectPopup::Register(host);
  SocialLinkResult::Register(host);
  RegisterDailyQuestPopup(host, controller);
  RegisterFreeBoosterPopup(host, controller);
  RegisterInfLifeGiftPopup(host, controller);
  RegisterOfferPopups(host, controller);
  RegisterFortuneTowerPopups(host, controller);
  RegisterVideoTryPopup(host, controller);
  RegisterHalloweenPopup(host, controller);
  RegisterKittyBankPopup(host, controller);
  // Closing goes through the controller's HideAcornPopup rather than straight to the host.
  RegisterAcornTreeStartPopup(
      host, [owner = Ref<MainMenuPopupController>(controller)] { owner->HideAcornPopup(); });
}

// The type is noted before the host is asked, so lastPopupType also names a request that came back
// null.
Node* PopupSpawner::SpawnPopup(PopupType type) {
  lastPopupType = type;
  return host_->Popup(type);
}

}  // namespace mv::MVPopup
