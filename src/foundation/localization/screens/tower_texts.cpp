/*
 * Writes the tower's texts in two ways. Nearly all go through `WriteTexts`, which sets the words
 * and keeps no tie to the key; the scene's "well done" text is bound instead, and rewrites itself
 * when the language changes. The scene's component writes at its own start, while the popups in
 * the main menu are written when `LanguageMainMenu::Translate` calls `Translate` here.
 */
#include "foundation/localization/screens/tower_texts.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_tmp_component.h"

namespace mv {

// Each key is spelt like its field, except that `tofPopupPlayFree` uses `freeEntry`.
void LanguageFortuneTower::Translate() const {
  WriteTexts({
      {tofPopupTitle, "tofPopupTitle"},
      {tofPopupMain3Rules, "tofPopupMain3Rules"},
      {tofPopupNextFreeEntryInHours, "tofPopupNextFreeEntryInHours"},
      {tofPopupSuperJackpotLevels, "tofPopupSuperJackpotLevels"},
      {tofPopupPlayNow, "tofPopupPlayNow"},
      {tofPopupPlayNow2, "tofPopupPlayNow2"},
      {tofPopupWatchAVideoAndPlayFree, "tofPopupWatchAVideoAndPlayFree"},
      {tofPopupPlayFree, "freeEntry"},
      {tofInfoPopupTitleStory, "tofInfoPopupTitleStory"},
      {tofInfoPopup1stPageParagh, "tofInfoPopup1stPageParagh"},
      {tofInfoPopupNextButton, "tofInfoPopupNextButton"},
      {tofInfoPopupTitleRules, "tofInfoPopupTitleRules"},
      {tofInfoPopupRule1, "tofInfoPopupRule1"},
      {tofInfoPopupRule2, "tofInfoPopupRule2"},
      {tofInfoPopupRule3, "tofInfoPopupRule3"},
      {tofInfoPopupRule4, "tofInfoPopupRule4"},
      {tofInfoPopupRule5, "tofInfoPopupRule5"},
      {tofInfoPopupRule6, "tofInfoPopupRule6"},
      {tofInfoPopupOkayButton, "tofInfoPopupOkayButton"},
  });
}

// `tofSceneExit` and `tofSceneRewardsExitButton` share one key, so they cannot be worded
// differently without a new one.
void LanguageFortuneTowerScene::OnStart() {
  WriteTexts({
      {tofSceneRewardsPopupTitle, "tofSceneRewardsPopupTitle"},
      {tofSceneRewardsExitButton, "tofSceneRewardsExitButton"},
      {tofSceneRewardsExitToClaim, "tofSceneRewardsExitToClaim"},
      {tofSceneRatCardText, "tofSceneRatCardText"},
      {tofSceneLoseGiveUpButton, "tofSceneLoseGiveUpButton"},
      {tofSceneLoseCatBubbleText, "tofSceneLoseCatBubbleText"},
      {tofSceneLosePlayOnButton, "tofSceneLosePlayOnButton"},
      {tofSceneExitAreYouSure, "tofSceneExitAreYouSure"},
      {tofSceneStay, "tofSceneStay"},
      {tofScenePlayForFree, "tofScenePlayForFree"},
      {tofSceneExit, "tofSceneRewardsExitButton"},
      {tofSceneTaptoCont, "Tap_To_Continue"},
      {tofSceneTaptoClaim, "tofSceneTaptoClaimWinScreen"},
      {tofSkip, "SkipWArrow"},
  });
  // `WriteTexts` skips null references, but `BindText` takes a `Text&`, so the check has to be
  // made here. Binding also gives a text with a `TextEffect` the font and material of the current
  // script, which `WriteTexts` does not.
  if (tofSceneWellDone) BindText(*tofSceneWellDone, "Match3_Summary_Well_Done");
}

}  // namespace mv
