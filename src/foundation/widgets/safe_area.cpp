/*
 * Turns the screen's safe area into panel anchors, filler bar heights and a scale for artwork. A
 * fitter stores the height it applied in GeneralHelper, and ScreenFit reads it from there, so the
 * fitter that ran last sets the size for all artwork.
 */
#include "foundation/widgets/safe_area.h"

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"

namespace mv {
namespace {

constexpr float kReferenceTallness = kReferenceScreen.y / kReferenceScreen.x;

// An exponent of 0 makes the fit exactly 1, so on tall screens the forms other than TallScreen
// keep the full width.
float FitExponent(ScreenFitForm form, bool isWide) {
  if (isWide) return form == ScreenFitForm::Bank ? 1.3f : 1.12f;
  return form == ScreenFitForm::TallScreen ? 0.66f : 0;
}

}  // namespace

void SafeAreaMV::OnCreate() {
  panel_ = GetNode().Get<RectTransform>();
  if (!panel_) {
    LogError("Cannot apply safe area - no RectTransform found on {}", GetNode().name);
    GetNode().Destroy();
  }
  Refresh();
}

void SafeAreaMV::Refresh() {
  const Screen& screen = TheScreen();
  // Cheap enough for every frame: nothing is laid out until one of the two values differs. It also
  // stops OnCreate's call when there is no panel.
  if (!panel_ || (screen.SafeArea() == lastSafeArea_ && screen.Size() == lastScreenSize_)) return;
  lastScreenSize_ = screen.Size();
  ApplySafeArea(screen.SafeArea());
}

void SafeAreaMV::ApplySafeArea(Rect area) {
  lastSafeArea_ = area;
  const Vec2 screen = TheScreen().Size();
  const Vec2 follows{conform.x, conform.y};
  // An axis that does not conform gets 0 as its minimum and the screen's size as its maximum.
  area = {area.min * follows, glm::mix(screen, area.max, follows)};

  panel_->SetAnchor({area.min / screen, area.max / screen});
  GeneralHelper::Instance().safeAreaHeight = area.Size().y;
  safeAreaY = screen.y - area.Size().y;
  if (logging) {
    LogInfo("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
            GetNode().name, area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x,
            screen.y);
  }
}

RectTransform& AddSafeArea(Node& canvas, Conform conform) {
  RectTransform& panel = AddStretch(canvas, "SafeArea");
  panel.GetNode().Add<SafeAreaMV2>(conform);
  return panel;
}

void SafeAreaPrefab::OnStart() {
  const float unitsPerPixel = MainCamera().View().Size().y / TheScreen().Size().y;
  // Pixels per local unit of the parent: at 2, an inset of 90 becomes a bar 45 units high.
  const float scale = GetNode().Parent()->WorldScale().y / unitsPerPixel;
  const GeneralHelper& helper = GeneralHelper::Instance();
  bottomArea->SetSizeDelta({0, helper.GetSafeAreaBottomHeight() / scale});
  topArea->SetSizeDelta({0, helper.GetSafeAreaTopHeight() / scale});
}

float ScreenFit(ScreenFitForm form) {
  // Before any fitter has run the stored height is 0, which would shrink everything away.
  const float applied = GeneralHelper::Instance().safeAreaHeight;
  const float height = applied > 0 ? applied : TheScreen().SafeArea().Size().y;
  // With a 9:16 reference, 1440 over a width of 1080 gives 0.75: Standard then yields about 0.72
  // and Bank about 0.69.
  const float ratio = height / TheScreen().Size().x / kReferenceTallness;
  return std::pow(ratio, FitExponent(form, ratio < 1));
}

float ScreenFitScale(ScreenFitForm form) {
  return ScreenFit(form) * TheScreen().Size().x / kReferenceScreen.x;
}

}  // namespace mv
