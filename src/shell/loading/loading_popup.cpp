/*
 * Builds the waiting panel from nodes and limits its life. `Show` hands the parts to the
 * component, `OnStart` starts the spin and the countdown, and `KillObj` ends it all by destroying
 * the root node, whether the timer, a caller or `OnDisable` asks.
 */
#include "shell/loading/loading_popup.h"

#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/sorting_layers.h"

namespace mv {
namespace {

constexpr Sorting kSorting{Layer::Tutorial, 20};
constexpr float kDarkness = 0.4f;
constexpr float kLifeSeconds = 13;
// Ten full turns over the 13 seconds of the popup's life, or one in 1.3 seconds.
constexpr float kSpinDegrees = -3600;
constexpr float kAppearSeconds = 0.2f;

}  // namespace

int FilesDone(float progress, int fileCount) {
  // The cast drops the fraction: 0.99 of 12 files is 11.88 and counts as 11, so an unfinished file
  // is not shown as done.
  return static_cast<int>(progress * static_cast<float>(fileCount));
}

std::string UpdatingCaption(int done, int total) {
  return fmt::format("{}{} / {}", Localized("MAINMENU_updating"), done, total);
}

LoadingPopup& LoadingPopup::Show(Node& canvas) {
  Image& backdrop = AddFill(canvas, "LoadingPopup", kBlack.WithAlpha(kDarkness));
  Node& root = backdrop.GetNode();
  root.Add<Canvas>(kSorting);
  Node& plate = AddImage(root, "Plate", "ui/panel_wood", {.size = {440, 500}}).GetNode();
  Image& well = AddImage(plate, "Well", "ui/well_dark", {Anchor::Top, {0, -200}, {364, 332}});
  Text& text = AddLocalizedLabel(plate, "LoadingText", "Match3_Loading",
                                 {Anchor::Bottom, {0, 82}, {360, 84}}, 56, TextStyles::kOnWood);

  auto& popup = root.Add<LoadingPopup>();
  popup.loadingText = text;
  popup.backdrop_ = backdrop;
  popup.plate_ = plate;
  popup.loadingImg_ = AddImage(well, "Spinner", "loading/spinner").GetNode();
  popup.Tween(plate).Scale(0, kAppearSeconds).From().Ease(Ease::OutBack);
  return popup;
}

void LoadingPopup::OnStart() {
  Tween(*loadingImg_).Spin(kSpinDegrees, kLifeSeconds);
  After(kLifeSeconds, [this] { KillObj(); });
}

// Hiding the plate is one way: a later call with `disableImg` false changes the alpha but does not
// bring the spinner back.
void LoadingPopup::SetBGDarkness(float alpha, bool disableImg) {
  backdrop_->color.Edit().a = alpha;
  if (!disableImg) return;
  KillTweensOf(*loadingImg_);
  plate_->SetActive(false);
}

void LoadingPopup::KillObj() { GetNode().Destroy(); }

}  // namespace mv
