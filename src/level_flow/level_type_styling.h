// The looks that a level's type gives to the screens that show it: hard levels are purple, super
// hard ones red, and the replay levels past the campaign have a look of their own. Each component
// reads the stored type as it starts; the menus call the others again when the level changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/text_format.h"
#include "foundation/level_type.h"

namespace mv {

class Image;
class Text;

/// 0 for a normal level, 1 hard, 2 super hard, 3 a replay level.
using LookIndex = int;
inline constexpr LookIndex kRandomLook = 3;

/// The look of the level about to be played, or -1 for a type that has none. A component whose
/// `isRandomActive` is off styles a replay level by its type.
LookIndex CurrentLook(bool isRandomActive);

/// The main menu's play panel: its sign, level text and pictures.
class LevelTypeController : public Component {
 public:
  void OnStart() override;

  Ref<Text> textMMHardLevelSign, textLevel, textBoosterSign;
  Ref<Image> imgMMHardLevelLevelTextBG, imgMMPlayPanel, imgMMPlayPanelTop;
  std::array<std::string, 4> sprtMMHardLevelLevelTextBG, sprtMMPlayPanel, sprtMMPlayPanelTop;
  TextStyle purpleMat, redMat, randomMat;
  bool isRandomActive = true;
};

class ChangeImageByLevelType : public Component {
 public:
  void OnStart() override;
  /// The look of the selected tab.
  void SetSprts();
  /// The look of a tab that is not selected. A replay level keeps its look.
  void SetPassSprts();
  /// Gives each direct child's image the frame of the look.
  void SetBoosterFrames();

  Ref<Image> img;
  std::array<std::string, 4> sprts, passSprts;
  bool isRandomActive = true;
  std::vector<std::string> boosterFrames;
};

/// Colours its own text on hard and super hard levels.
class ChangeTextByLevelType : public Component {
 public:
  void OnStart() override;
  bool isRandomActive = true;
};

class ChangeTextColorByLevelType : public Component {
 public:
  void OnStart() override;

  Ref<Text> movesText, levelText, moveNumberText, levelNumberText;
  Color textRandomColor, textNormalColor, textHardColor, textSuperHardColor;
  bool isRandomActive = true;
};

class ChangeTextMaterialByLevelType : public Component {
 public:
  /// By the menu, once it has the next level's record. A replay level always takes `randomMat`.
  void Init();

  TextStyle normalMat, hardMat, superHardMat, randomMat;
  Ref<Text> text;
};

/// Shows the player's level on its own text, or the replay levels' name.
class LevelNumberDisplay : public Component {
 public:
  void OnStart() override;
};

}  // namespace mv
