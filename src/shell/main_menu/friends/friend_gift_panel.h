// The lives popup's gift panel: a row of the friends who asked for lives, with a send button, and
// a row of those who sent lives, with an accept button that asks when nobody sent any. Its two
// choose-friends panels pick friends to ask or to send to; what it shows and does comes from
// `FacebookGiftManager`.
//
//   FriendGiftPanel::Build(popupBody, livesPopupContainer, [&] { HideLivesPopup(); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/records/account.h"

namespace mv {

class Image;
class LoadingPopup;
class MVButton;
class ShopNoConnectionPopup;
class Text;
class Toggle;

/// One friend of a choose-friends panel: a picture, a name and a tick.
class FriendCartManager : public Component {
 public:
  FacebookFriendMV info;
  Ref<Text> name;
  Ref<Image> photo;
  Ref<Toggle> _toggle;

  /// Fills the row from `info`; the panel hears its tick.
  void SetValues(std::function<void(bool)> checkToggles);
};

/// Loads the friends and the daily lists once the menu's backend session is up, so that the
/// friends popup and the lives popup have them before either opens.
class FriendGiftStart : public Component {
 public:
  void OnStart() override;
};

class FriendGiftPanel : public Component {
 public:
  static constexpr float sendAnimationDuration = 0.4f;
  /// How long an accept waits for the server under the spinner before the player is told that
  /// its lives come once the server answers.
  static constexpr float kServerWaitSeconds = 4;
  /// How far the panel reaches below the bottom of the popup it hangs from.
  static constexpr float kHangsBelow = 430;

  /// `rows` is where the panel sits, `over` what its sub-panels cover; `closeAll` closes the
  /// lives popup. `mainFade` gives the darkness behind the lives popup while it is up: a
  /// sub-panel takes that darkness in front of the popup as it opens, and gives it back as it
  /// closes, so that the menu is never darkened twice over.
  static FriendGiftPanel& Build(Node& rows, Node& over, std::function<void()> closeAll,
                                std::function<Image*()> mainFade = {});

  /// Chooses the bottom part and, when connected, reloads the lists; each time the popup opens.
  void ShowMainPanel();
  /// Fills the two rows from the lists as they stand.
  void SetupLifePanel();
  /// An accept holds the panel until the server answers it: a second tap meanwhile does nothing.
  void MainPanelAskButtonHandler();
  void MainPanelSendButtonHandler();
  void PopupAskButtonHandler();
  void PopupSendButtonHandler();
  void AnimatePanel(Node& panel, bool animateIn);
  /// Keeps the confirm button and the select-all tick true to the rows of the open panel.
  void CheckToggles(bool val);

  Ref<Node> connectedBottomPanel, notConnectedBottomPanel, noInternetBottomPanel;
  Ref<Node> askProfileHolder, sendProfileHolder;
  Ref<Text> askText, sendText, askButtonText;
  Ref<MVButton> askButton, sendButton;
  Ref<Node> askGiftPanel, askGiftFailPanel, sendGiftPanel, sendGiftFailPanel;
  Ref<Node> askFriendHolder, sendFriendHolder;
  Ref<MVButton> askFriendButton, sendFriendButton;
  Ref<Toggle> askFriendAllToggle, sendFriendAllToggle;
  Ref<Node> askFriendNoFriendPanel, sendFriendNoFriendPanel;
  Ref<Image> secondaryFadePanel;
  /// The notice of an accept that waits on the server, while it is up.
  Ref<ShopNoConnectionPopup> notice;

 private:
  /// Shows the friends' pictures that arrived after their rows were drawn.
  void ShowPictures();
  void FillPictures(Node& holder, const std::vector<std::string>& ids, const std::string& badge);
  /// In the middle of its row beside the sign, or over the pictures when there are some.
  static void LayCaption(Text& caption, bool overPictures);
  void FillRows(Node& holder, const std::vector<std::string>& ids);
  std::vector<std::string> Ticked(Node& holder) const;
  /// The choose-friends panel lists friends: no note, and a green confirm button.
  void ShowFriends(Node& noFriends, MVButton& confirm, Toggle& all);
  void OpenLater(Node& panel);
  void Accept();
  void EndWaiting();

  std::function<void()> closeAll_;
  std::function<Image*()> mainFade_;
  Ref<Node> over_;
  bool accepting_ = false;
  Ref<LoadingPopup> spinner_;
  TweenHandle waitingTooLong_;
};

}  // namespace mv
