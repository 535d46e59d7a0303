/*
 * Writes the texts of the login scene and the connection popup when their components start. The
 * login scene's can also be written again from outside, through `TranslatTexts`, after the
 * language has changed.
 */
#include "foundation/localization/screens/start_up_texts.h"

namespace mv {

void LanguageLoginScene::TranslatTexts() const {
  WriteTexts({
      {loading, "MAINMENU_loading"},
      {gdrpConfirm, "Confirm_Button"},
      {gdrpSign, "LoginScene_GDPR_Sign"},
      {gdrpDesc, "LoginScene_GDPR_Desc"},
      {gdrpTerms, "LoginScene_GDPR_ToS"},
      {gdrpPrivacy, "LoginScene_GDPR_PP"},
      {personalizedAds, "personalized_ads"},
      {playButton, "MM_Play_Button"},
      {facebookConnect, "life_Popup_FB_Connect"},
  });
}

// The description and button use keys named after other popups; look for their other uses before
// rewording them.
void LanguageConnectionErrorPopup::OnStart() {
  WriteTexts({
      {signText, "LoginScene_ConnectionError_Sign"},
      {descText, "NoWifi_Popup_Purchase"},
      {okButton, "Match3_Shop_Ok_Button"},
  });
}

}  // namespace mv
