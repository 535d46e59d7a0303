// A hero cat's profile, opened from its card on the heroes page: its name, age, sign, likes,
// dislikes and motto beside a picture of it standing, then its power and its story. The frame, the
// colour washes and the name's lettering are those of the cat's clan.
#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_format.h"
#include "menu_pages/heroes/cat_info_so.h"

namespace mv {

class Image;
class MainMenuPopupController;
class MVButton;
class PopupHost;
class Text;

class CatInfoPopup : public Component {
 public:
  /// The three looks: the Protectors', the Elders' and everyone else's.
  static constexpr int kVariants = 3;
  static int VariantOf(CatGroup group);
  /// One label line: the label in the cat's colour, the value in white.
  static std::string LabelLine(std::string_view colourHex, std::string_view label,
                               std::string_view value);

  /// As the last child of `layer`, showing cat 0 until `Init` says otherwise.
  static CatInfoPopup& Build(Node& layer, MainMenuPopupController& controller);

  /// Shows cat `index` of `catInfoSos`; an index out of range shows nothing new.
  void Init(int index);

  Ref<Text> catNameText, ageInfoText, zodiacInfoText, likesInfoText, disLikesInfoText,
      mottoInfoText, powerTitleText, aboutTitleText, powerInfoText, aboutInfoText;
  Ref<Image> catStandPoseImage;
  Ref<Image> popupTopImage, popupMidImage, popupLeftImage, popupRightImage, popupBotImage;
  Ref<Image> fade1Image, fade2Image, fade3Image;
  Ref<MVButton> closeButton;

  std::array<CatInfoSO, kCatCount> catInfoSos;
  CatInfoSO catInfoSo;
  int catIndex = 0;
  /// The variant now shown.
  int variant = 0;
};

/// Registers it with the menu's host, under the host's own type for it.
void RegisterCatInfoPopup(PopupHost& host, MainMenuPopupController& controller);

}  // namespace mv
