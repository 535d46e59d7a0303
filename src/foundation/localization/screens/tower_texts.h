// The fixed texts of the Tower of Fortune: its popups in the main menu, and its own scene.
#pragma once

#include "foundation/localization/screens/screen_texts.h"

namespace mv {

// Has no `OnStart`: the main menu reaches it through `lftRef` and calls `Translate` along with its
// own. If that reference is null, the menu leaves these texts unwritten.
class LanguageFortuneTower : public Component {
 public:
  // Can be called again at any time; it changes the texts referred to, not the component.
  void Translate() const;

  Ref<Text> tofPopupTitle, tofPopupMain3Rules, tofPopupNextFreeEntryInHours,
      tofPopupSuperJackpotLevels, tofPopupPlayNow, tofPopupPlayNow2, tofPopupWatchAVideoAndPlayFree,
      tofPopupPlayFree, tofInfoPopupTitleStory, tofInfoPopup1stPageParagh, tofInfoPopupNextButton,
      tofInfoPopupTitleRules, tofInfoPopupRule1, tofInfoPopupRule2, tofInfoPopupRule3,
      tofInfoPopupRule4, tofInfoPopupRule5, tofInfoPopupRule6, tofInfoPopupOkayButton;
};

class LanguageFortuneTowerScene : public Component {
 public:
  void OnStart() override;

  Ref<Text> tofSceneRewardsPopupTitle, tofSceneRewardsExitButton, tofSceneRewardsExitToClaim,
      tofSceneRatCardText, tofSceneLoseGiveUpButton, tofSceneLoseCatBubbleText,
      tofSceneLosePlayOnButton, tofSceneExitAreYouSure, tofSceneStay, tofScenePlayForFree,
      tofSceneExit, tofSceneTaptoCont, tofSceneTaptoClaim, tofSkip;
  // Stands apart because it is bound to its key rather than written once. Binding adds a
  // `LocalizationTMPComponent` to its node if there is none yet.
  Ref<Text> tofSceneWellDone;
};

}  // namespace mv
