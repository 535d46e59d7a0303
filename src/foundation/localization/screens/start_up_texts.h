// The fixed texts of the first screen, and of the popup that says there is no connection.
#pragma once

#include "foundation/localization/screens/screen_texts.h"

namespace mv {

class LanguageLoginScene : public Component {
 public:
  void TranslatTexts() const;
  void OnStart() override { TranslatTexts(); }

  Ref<Text> loading, gdrpConfirm, gdrpSign, gdrpDesc, gdrpTerms, gdrpPrivacy, personalizedAds,
      playButton, facebookConnect;
};

class LanguageConnectionErrorPopup : public Component {
 public:
  void OnStart() override;

  Ref<Text> signText, descText, okButton;
};

}  // namespace mv
