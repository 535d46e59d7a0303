#include "app/save_warning.h"

#include "foundation/localization/labels.h"
#include "foundation/sorting_layers.h"
#include "platform/platform.h"

namespace mv {
namespace {

constexpr Sorting kOverEverything{Layer::Loading, 1000};

Node& BuildStrip(Node& parent) {
  Node& canvas = AddCanvas(parent, "SaveWarning", kOverEverything).GetNode();
  Image& strip =
      AddFill(canvas, "Strip", Color::Hex(0xc8283c), {Anchor::Top, {0, -35}, {1440, 70}});
  AddLocalizedLabel(strip, "Warning", "SAVE_failing", {.size = {1020, 60}}, 38, TextStyles::kOnRed);
  return canvas;
}

}  // namespace

void SaveWarning::Update() {
  const bool isFailing = !Prefs().SaveProblem().empty();
  if (isFailing && !strip_) strip_ = BuildStrip(GetNode());
  if (strip_) strip_->SetActive(isFailing);
}

}  // namespace mv
