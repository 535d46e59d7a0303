#include "foundation/frame_counter.h"

#include "engine/engine.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/sorting_layers.h"

namespace mv {
namespace {

/// Over the menu's popups and under the loading curtain's own top.
constexpr Sorting kOverPopups{Layer::Loading, 900};
constexpr float kMargin = 12;
/// The letters are a fortieth of the screen's height.
constexpr int kLinesPerScreen = 40;
constexpr TextStyle kBoldWhite = TextStyle::Outlined(Color::Hex(0x000000), 0.12f);

float FontSize() {
  return static_cast<float>(static_cast<int>(TheScreen().Size().y) / kLinesPerScreen);
}

}  // namespace

FrameCounter& FrameCounter::Create(Node& parent) {
  RootCanvas& canvas = AddCanvas(parent, "FrameCounter", kOverPopups);
  FrameCounter& counter = canvas.GetNode().Add<FrameCounter>();
  Text& label = AddLabel(canvas, "Label", "", Place::Stretch(kMargin), FontSize(), kBoldWhite);
  label.format.Edit().alignment = TextAlignment::BottomLeft;
  counter.label_ = label;
  counter.LateUpdate();
  return counter;
}

std::string FrameCounter::Format(float frameSeconds) {
  return fmt::format("{:.0f}/{:.1f}", 1 / frameSeconds, frameSeconds * 1000);
}

void FrameCounter::LateUpdate() {
  const bool isShown = GeneralHelper::Instance().IsCheatsActive();
  label_->GetNode().SetActive(isShown);
  if (!isShown) return;
  // The window may have been resized since the last frame.
  if (const float size = FontSize(); label_->format->fontSize != size) {
    label_->format.Edit().fontSize = size;
  }
  label_->SetText(Format(TheEngine().frameSeconds));
}

}  // namespace mv
