// The daily gift's screen over the main menu: the five days of the streak with today's chest
// shaking, the watch button, the note shown when the video was not watched to the end, the
// completed screen at the end of a streak with its fireworks, and the bonus panel that offers one
// more video for more stickers. It owns no rules: every step the player takes goes back to the
// menu's event controller, which talks to the server, plays the videos and opens the chest.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/records/quest.h"

namespace mv {

class Animator;
class CanvasGroup;
class Image;
class MainMenuEventController;
class MVButton;
class Node;
class Text;

class DailyGiftScreen : public Component {
 public:
  static constexpr int kDays = 5;
  /// The timing units of the screen's motion.
  static constexpr float kTotalDelay = 0.1f;
  static constexpr float kAnimDur = 0.35f;
  /// The watch button's looping pulse.
  static constexpr std::string_view kAdsButtonTweenId = "DailyGiftAdsButtonDT";
  static constexpr int kFireworks = 15;

  /// Built switched off under `parent`, filling it.
  static DailyGiftScreen& Build(Node& parent, MainMenuEventController& owner);

  /// The chest of day 1 to 5 of the streak; none outside.
  static ChestType ChestOfDay(int streakDay);

  /// A day screen at `state`, the day's index 0 to 4.
  void InitState(int state);
  void Show();
  /// The video was watched: only today's card stays, and its chest goes to the controller.
  void GiveRewards();
  void ShowVideoFailed();
  /// `destroyObj`: the controller closes the daily gift once the screen has gone.
  void Close(bool destroyObj);
  void InitCompletedState();
  void ShowCompletedState();
  void ShowBonusScene();
  void ShowBonusScene2() { ShowBonusScene(); }
  /// Fades the bonus panel out, then `then`.
  void HideBonusScene(Callback then);

  void ClaimClicked();
  void VideoFailedTryAgainClicked();
  void VideoFailedClosed();
  void CloseCompleteScene();
  void BonusSceneAdsClicked();
  void CloseBonusSceneWithExit();

  int streakDay = 0;
  bool canPlayerMakeAction = true;
  bool isCompleted = false;
  /// The back key does nothing for a moment after the screen opens.
  bool backKeyRests = false;
  Ref<MainMenuEventController> mmecRef;

  // The parts; their nodes are named as these fields, for the tests and the playtests.
  Ref<Node> content;
  /// The frame's own picture, which goes while only today's card stands on it.
  Ref<Image> frame;
  Ref<Text> dailyGift;
  /// The title's ribbon, which comes and goes with its text.
  Ref<Node> titleRibbon;
  std::array<Ref<Node>, kDays> dayObjects;
  std::array<Ref<Node>, kDays> imgChests;
  /// Today's chest shakes here, in place of its still picture.
  std::array<Ref<Animator>, kDays> chestAnimators;
  /// Two per day.
  std::array<Ref<Node>, 2 * kDays> chestGlows;
  Ref<Node> chest5Glows;
  Ref<MVButton> closeButton, adsButton, continueBut;
  Ref<Node> adsButtonShine;
  Ref<Text> explainText, completedExplainText, completedTopText;
  Ref<Node> videoFailedPopup;
  Ref<Node> imgVideoFailedChest;
  Ref<Node> bonusScene;
  Ref<Node> fireworkLayer;

 private:
  /// Passes the guard, and closes it for `rearmSeconds`: a second tap meanwhile does nothing.
  /// `waitForPress`: nor does a tap while a button's press still plays.
  bool Guard(float rearmSeconds, bool waitForPress = false);
  /// The controller is waiting for the server's answer to a claim.
  bool ClaimOnItsWay() const;
  void PrepareCards(bool allClaimed);
  void FadeIn(Node& node, float delay);
  void FadeOut(Node& node, float delay);
  void FadeFrame(float alpha, float seconds, float delay = 0);
  void CloseWithAnim();
  void PlayFireWorks(int count);
  void StopShaking();
  /// Stops the motion of the screen's parts; `completedParts` those of the completed screen too.
  void StopTweens(bool completedParts);
  void SetChestPicture(Node& image, int day);
};

}  // namespace mv
