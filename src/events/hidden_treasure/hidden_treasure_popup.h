// The hidden treasure's popup: the chest filling with gems, its three chest bars and the time
// left, with two info pages; once the third chest is reached, an end window with a check or a
// cross for each chest, shown once.
//
// From a badge of the level-enter popup, made on the first tap and shown again on the next ones:
//
//   HiddenTreasurePopup::Show(*levelEnter.GetNode().Parent(), popupRef);
//
// From the menu's start-up queue, which brings the menu back when it closes:
//
//   HiddenTreasurePopup& popup = HiddenTreasurePopup::Create(layer, bringMenuBack);
//   popup.isShowedAtMainMenuStart = true;
//   popup.SetCloseButtonForStartPopup([this] { DecideNextAnim(); });
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "events/popup_chest_bar.h"
#include "foundation/records/game_event.h"
#include "foundation/time/date_time.h"

namespace mv {

class Image;
class MVButton;
class Text;

class HiddenTreasurePopup : public Component {
 public:
  /// Its node's name, which the start-up queue opens.
  static constexpr std::string_view kAddress = "HiddenTreasurePopup";
  /// Made switched on: it fills itself on its first frame. Given a `menuClose`, it is the main
  /// menu's, whose opener gives it the backdrop: both buttons close it and run `menuClose`, each
  /// time it is shown. Without one, it takes the backdrop itself and hands back to the level-enter
  /// popup.
  static HiddenTreasurePopup& Create(Node& parent, Callback menuClose = {});
  /// Opens `popup` again if it is still there; otherwise makes it under `parent` and keeps it
  /// there.
  static HiddenTreasurePopup& Show(Node& parent, Ref<HiddenTreasurePopup>& popup);

  /// "<mspace=.5em>05<mspace=.2em>:..." of the hours, minutes and seconds left; nothing left, or
  /// less than nothing, reads 00:00:00.
  static std::string Clock(TimeSpan left);

  /// Made with a `menuClose`: its closing brings the main menu back.
  bool IsMenus() const { return static_cast<bool>(closeAction_); }

  void Init();
  void InitForEnd();
  /// Closes the popup that the level-enter popup opened, and brings that one back.
  void CloseButtonHandler();
  /// Makes it the start-up popup: both buttons then close it and run `onClosed`.
  void SetCloseButtonForStartPopup(Callback onClosed);
  void CloseButtonHandlerForStartPopup();
  void InfoPanelButton(bool close);
  void InfoNextClicked();

  Ref<MVButton> closeButton, playButton, infoButton;
  Ref<Node> infoPanel, infoFirstPage, infoSecondPage;
  float pageOffset = 0;
  /// The chest picture at each stage: 2s while stage s fills, 2s + 1 once it is reached.
  std::array<Ref<Node>, 6> chestGems;
  std::array<Ref<VictoryFeastPopupChestBar>, VictoryFeastPopupChestBar::kBars> bars;
  std::array<Ref<Image>, 3> endWindowsCheck;
  Ref<Node> panel, normalPopup, endPopup;
  Ref<Text> titleText, buttonText;
  Ref<Text> timer, timerDays;
  DateTime _endTime{};
  TimeSpan _remainingTime{};
  bool _showDays = false;
  bool canPlayerMakeAction = true;
  bool isShowedAtMainMenuStart = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Update() override;

 private:
  void BindButtons(void (HiddenTreasurePopup::*handler)());
  void SetUpTimeLeft(const MVGameEvent& treasure);
  void ShowChestPicture(int level, int progress);
  void OpenBackdrop();
  void CloseBackdrop();

  void CloseByAction();
  /// The size the scene's popups stand at.
  float FitScale();

  Callback onStartPopupClosed_;
  Callback closeAction_;
  int backdrop_ = 0;
};

}  // namespace mv
