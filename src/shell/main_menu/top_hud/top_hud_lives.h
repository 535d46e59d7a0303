// The main menu's lives counter, with the time to the next life, and the lives popup that it
// opens: full, some, none or unlimited, with a free life for a video and a refill for gems.
//
//   RegisterLivesPopup(popups, [&]() -> TopHudLives& { return lives; });
//   TopHudLives& lives = TopHudLives::Create(topBar, popups);
//   if (lives.CanShowZeroLifePopup()) host.Enqueue(*this, [&] { lives.ShowLivesPopup(0); });
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace mv {

class CanvasGroup;
class FriendGiftPanel;
class Image;
class MVButton;
class PageHost;
class PopupHost;
class Text;

class TopHudLives : public Component {
 public:
  /// The popup's states, by the life count.
  enum class Variant { Full, Some, None, Unlimited };

  /// The price of a refill to five lives. It takes more gems than that: the last gems stay.
  static constexpr int kRefillPrice = 90;
  static constexpr int kRefillLives = 5;
  /// Set on the day of the free life for a video, which comes once a local day.
  static constexpr const char* kVideoWatchedKey = "getLifeVideoWatchedToday";

  /// The counter in `bar`; its popup goes on `popups`' layer.
  static TopHudLives& Create(Node& bar, PopupHost& popups);

  /// `delay` has no effect. With lives left, the pages glide to the play page.
  void ShowLivesPopup(float delay);
  /// Also lets the start-up popup queue go on, however the popup was opened.
  void HideLivesPopup();
  /// From the call to show it until the call to hide it.
  bool IsPopupShown() const;
  Variant ShownVariant() const { return variant_; }
  /// True when no life is left and the lives record's first-time flag is not set. Clears that
  /// flag.
  bool CanShowZeroLifePopup();

  /// One life for a rewarded video, once a day.
  void VideoButtonClicked();
  /// Five lives for gems, or, with too few, the shop page.
  void PopupFillNowClicked();

  /// The counter's refresh, each second. Returns the time text.
  std::string UpdateLifeCounter();
  /// Follows the life count while the popup is shown.
  void UpdateLifePopup();
  const std::string& timer() const { return timer_; }

  void Update() override;

  /// The menu's pages. Looked up in the scene while it is not set.
  Ref<PageHost> hssRef;

  int interval = 1;
  float nextTime = 0;
  bool livesAreFull = false;
  bool hasHours = false;

  // The counter.
  Ref<Text> textLifeNumber;
  Ref<Text> textLifeTimer;
  Ref<Text> textLifeFull;
  Ref<Image> imgInfitite;

  // The popup.
  Ref<Node> popupCont;
  Ref<Node> livesPopup;
  Ref<Text> popupRemainingLives;
  Ref<Text> popupRemainingTime;
  Ref<Text> popupRemainingHours;
  Ref<Text> popupRemainingTimeTopExplanation;
  Ref<MVButton> popupButtonVideo;
  Ref<MVButton> popupButtonFillNow;
  Ref<Image> PopupImgInfitite;

 private:
  void BuildCounter();
  friend void RegisterLivesPopup(PopupHost& host, std::function<TopHudLives&()> counter);
  Node& BuildPopup(Node& layer);
  void ApplyVariant(Variant variant);
  void SelectPage(int page);
  bool IsVideoLifeOffered() const;
  void OnVideoWatched();
  void OnVideoSkipped();

  Ref<PopupHost> popups_;
  Ref<CanvasGroup> popupGroup_;
  Ref<FriendGiftPanel> giftPanel_;
  Ref<Image> heart_;
  Ref<Image> brokenHeart_;
  std::string timer_;
  Variant variant_ = Variant::Some;
};

/// Registers the lives popup with the menu's host, built by `counter` on its first showing.
void RegisterLivesPopup(PopupHost& host, std::function<TopHudLives&()> counter);

}  // namespace mv
