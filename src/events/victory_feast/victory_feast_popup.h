// The fest's popup, in its two kinds: the victory feast, where fish are gathered, and the
// firework festival, where fireworks go off. It shows the fest's stage as a picture, a bar for
// each of its three chests, the time left and Play; two info pages tell its story and its rules.
// Once the fest is over, the same popup turns into its end window, a check or a cross per chest.
//
//   VictoryFeastPopup& popup = VictoryFeastPopup::Build(layer, Player().feastOrFireworkKind);
//   popup.Init();
//   popup.closeButton->onClick.Add(*this, [this] { Close(); });
//
// The opener shows and hides it with its own motion, and keeps it for later openings: `Init` runs
// once, and `InitEndWindow` for good.
#pragma once

#include <array>
#include <chrono>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "events/popup_chest_bar.h"
#include "foundation/time/date_time.h"

namespace mv {

class Image;
class MVButton;
class Text;

class VictoryFeastPopup : public Component {
 public:
  static constexpr int kVictoryFeast = 0;
  static constexpr int kFireworkFestival = 1;

  /// Builds it, switched off, as the last child of `parent`. Without a clock it is the popup that
  /// `FireworkFestivalPopup` wraps, which never tells the time left.
  static VictoryFeastPopup& Build(Node& parent, int festKind, bool withClock = true);

  /// The time left, the kind's texts, and the picture and bars of the running fest. Without a
  /// running fest the picture and bars stay as built.
  void Init();
  /// For good: `level` chests are checked, the others crossed.
  void InitEndWindow(int level);

  void InfoButPressed();
  void InfoNextClicked();
  void InfoClose();

  void Update() override;

  int festKind = kVictoryFeast;
  Ref<MVButton> closeButton, playButton, greenButton, infoButton;
  std::array<Ref<VictoryFeastPopupChestBar>, 3> bars;
  Ref<Node> infoPopup, infoFirstPage, infoSecondPage;
  Ref<Node> victoryFeastNormalWindow, victoryFeastEndWindow, goBG;
  std::array<Ref<Image>, 3> endWindowsChecks;
  /// The feast's picture, and the festival's six pictures of filled and won stages.
  Ref<Image> imgFeed;
  std::array<Ref<Node>, 6> fireworks;
  /// The festival's rockets waiting on the rack, by stage, where no box stands yet.
  std::array<Ref<Node>, 3> waitingRockets;
  Ref<Text> timer, timerDays;
  Ref<Text> textCreateBlasters, textHeaderVictoryFeast, textPlayNow, textHelpExotic;
  Ref<Text> infoStoryHeader, infoFirstPageStory, infoButtonNext, infoTextRules;
  std::array<Ref<Text>, 3> textRules;
  Ref<Text> textOkayBut, winOkay, winText;

  /// The end window's button: the opener closes the popup and moves on.
  Delegate<> onEndWindowOkay;

  bool firstTimeInfoOpened = true;
  bool canPlayerMakeAction = true;
  float infoPagesDistance = 0;

  bool IsShowingDays() const { return showDays_; }
  bool IsEndWindow() const { return endWindow_; }

 private:
  friend class FireworkFestivalPopup;

  void ComputeTimeLeft();
  void SetTexts();
  void SetContent();
  void ShowPicture(int level, int progress);

  bool withClock_ = true;
  bool showDays_ = false;
  bool endWindow_ = false;
  DateTime endTime_ = kMinDateTime;
  std::string_view infoEvent_;
};

/// A second popup of the same look, which nothing in the game opens: the feast's popup without the
/// time left and with an info button of its own, and the festival's name in its analytics.
class FireworkFestivalPopup : public Component {
 public:
  static FireworkFestivalPopup& Build(Node& parent);

  void Init();
  void InitEndWindows(int level);

  Ref<VictoryFeastPopup> popup;
  Ref<MVButton> infoButton;
};

}  // namespace mv
