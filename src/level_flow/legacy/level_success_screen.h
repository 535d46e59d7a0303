// An older, standalone success screen: a dark fade, a hero window, the animated success text with
// five trails flying off, three stars that fill in percent, and a tap anywhere that returns to the
// main menu. Nothing in the level opens it; its operations are there for a scene to call.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mv {

class Image;
class Node;
class Text;

class LevelSuccessScreen : public Component {
 public:
  /// The screen's tree, with the stars and the trail, inactive parts hidden, under `parent`.
  static LevelSuccessScreen& Build(Node& parent);

  void Update() override;

  void FadeInScreen();
  void FadeOutScreen();
  void ShowMiddleHeroWindow();
  void CloseMiddleHeroWindow();
  void ShowSuccessText();
  void ShowStars();
  void TotalStarFill(float amount);
  /// Fills star 2 by `amount` percent, and once it is full star 3.
  void FillOtherTwoStars(float amount);
  /// Where star 2 (index 1) or star 3 (index 2) fills, in world space; nothing for other indexes.
  std::optional<Vec2> GetNextEmptyStarPosition(int index) const;

  Ref<Node> textFxObject;
  Ref<Node> fadeImageObject;
  Ref<Image> blackFadeImg;
  Ref<Node> middleHeroWindowObject;
  Ref<Image> middleHeroWindowImg;
  Ref<Node> starPanelObject;
  std::array<Ref<Image>, 3> stars;
  std::array<Ref<Image>, 3> starFills;
  std::array<Ref<Node>, 3> starBumps;
  /// What a trail is made from: the screen copies it five times.
  Ref<Node> successTrail;

  float star2fill = 0;
  float star3fill = 0;
  float totalFill = 0;
  bool isStar2Bumped = false;
  bool isStar3Bumped = false;
  bool isScreenLoaded = false;
};

}  // namespace mv
