#include "app/save_warning.h"

#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr Sorting kOverEverything{Layer::Loading, 1000};
constexpr float kLineHeight = 70;
constexpr float kCauseHeight = 46;

/// What the player might do something about.
std::string_view CauseKey(SaveFailure cause) {
  switch (cause) {
    case SaveFailure::DiskFull:
      return "SAVE_cause_disk_full";
    case SaveFailure::ReadOnly:
      return "SAVE_cause_read_only";
    default:
      return {};
  }
}

Node& BuildStrip(Node& parent, SaveFailure cause) {
  const std::string_view causeKey = CauseKey(cause);
  const float height = kLineHeight + (causeKey.empty() ? 0 : kCauseHeight);
  Node& canvas = AddCanvas(parent, "SaveWarning", kOverEverything).GetNode();
  Image& strip = AddFill(canvas, "Strip", Color::Hex(0xc8283c),
                         {Anchor::Top, {0, -height / 2}, {1440, height}});
  AddLocalizedLabel(strip, "Warning", "SAVE_failing",
                    {Anchor::Top, {0, -kLineHeight / 2}, {1020, 60}}, 38, TextStyles::kOnRed);
  if (!causeKey.empty()) {
    AddLocalizedLabel(strip, "Cause", causeKey,
                      {Anchor::Bottom, {0, kCauseHeight / 2 + 6}, {1020, kCauseHeight}}, 30,
                      TextStyles::kOnRed);
  }
  return canvas;
}

}  // namespace

void SaveWarning::Update() {
  const SaveFailure cause = Prefs().SaveProblemCause();
  if (cause == shownCause_) return;
  if (strip_) strip_->Destroy();
  strip_ = nullptr;
  if (cause != SaveFailure::None) strip_ = BuildStrip(GetNode(), cause);
  shownCause_ = cause;
}

}  // namespace mv
