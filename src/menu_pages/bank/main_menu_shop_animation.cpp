#include "menu_pages/bank/main_menu_shop_animation.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace mv {
namespace {

constexpr float kShrinkSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kRowsDelay = 0.2f;
constexpr float kRowSeconds = 0.4f;
constexpr float kRowStagger = 0.1f;
/// As it closes the list drifts down this far, in world units: ten pixels, so that it opens
/// again where the player can see it.
constexpr float kCloseDrift = -10 / kPixelsPerUnit;
constexpr float kCloseDriftSeconds = 1;
constexpr float kFadeInSeconds = 0.05f;

}  // namespace

void MainMenuShopAnimation::FadeShopMain(float to, float seconds, bool asOpening) {
  for (Image* image : shopMain->GetAllInChildren<Image>()) {
    TweenHandle fade = Tween(*image).Fade(to, seconds);
    if (asOpening) fade.Id(kOpenTweenId);
  }
  for (Text* text : shopMain->GetAllInChildren<Text>()) {
    TweenHandle fade = Tween(*text).Fade(to, seconds);
    if (asOpening) fade.Id(kOpenTweenId);
  }
}

void MainMenuShopAnimation::MoreOffersClicked() {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.shopOfferScene = "moreOffers";
  analytics.EventShopMoreOffersClicked();

  if (scrollRect) scrollRect->SetEnabled(true);
  shopExtended->SetActive(true);
  const int rows = std::min(kExtendedRows, shopExtended->ChildCount());
  for (int i = 0; i < rows; ++i) {
    Node& row = shopExtended->Child(i);
    row.SetPosition({moreOfferFirstX, row.Position().y});
  }
  Tween(*shopMain).Scale(0, kShrinkSeconds);
  FadeShopMain(0, kFadeOutSeconds, true);

  After(kRowsDelay, [this, rows] {
    const float targetX = shopMain->Position().x;
    for (int i = 0; i < rows; ++i) {
      TweenHandle slide = Tween(shopExtended->Child(i))
                              .MoveX(targetX, kRowSeconds)
                              .Delay(kRowStagger * static_cast<float>(i))
                              .Ease(easeExtendedShopMove)
                              .Id(kOpenTweenId);
      if (i == rows - 1) slide.OnComplete([this] { shopMain->SetActive(false); });
    }
  }).Id(kOpenTweenId);
}

void MainMenuShopAnimation::CloseMoreOffers() {
  BrontelEventManager::Instance().shopOfferScene = "firstOffers";
  if (scrollRect) scrollRect->SetEnabled(false);
  KillTweens(kOpenTweenId);

  if (std::exchange(firstTimeMoreOffers, false)) {
    if (auto* rect = shopExtended->Get<RectTransform>()) rect->SetPivot({0.5f, 1});
    if (shopExtended->ChildCount() > 0) moreOfferFirstX = shopExtended->Child(0).Position().x;
    shopExtendedFirstPos = shopExtended->Position();
    // The shop around the first offers carries the screen's fit; they keep the scale they were
    // built with, or the fit would count twice and grow them past the frame on a tall screen.
    firstScaleMoreOffers = shopMain->LocalScale().x;
  }
  shopExtended->SetPosition(shopExtendedFirstPos);
  Tween(*shopExtended).MoveY(kCloseDrift, kCloseDriftSeconds).Relative();

  shopMain->SetLocalScale(firstScaleMoreOffers);
  shopExtended->SetActive(false);
  shopMain->SetActive(true);
  FadeShopMain(1, kFadeInSeconds, false);
}

}  // namespace mv
