/*
 * Sets a chest bar's pictures, count and fill for a won or an open stage. The image and text parts
 * must be assigned before Init; only imgFish may be left out.
 */
#include "events/popup_chest_bar.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace mv {
namespace {

constexpr float kLeastFill = 0.1f;
constexpr float kMostOpenFill = 0.93f;

}  // namespace

// 1 of 20 is raised to 0.1 and 19 of 20 lowered to 0.93. A cap of 0 or less gives an empty bar and
// avoids dividing by zero.
float VictoryFeastPopupChestBar::FillOf(int progress, int cap) {
  if (cap <= 0) return 0;
  const float fill = std::clamp(static_cast<float>(progress) / static_cast<float>(cap), 0.f, 1.f);
  if (fill > 0 && fill < kLeastFill) return kLeastFill;
  if (fill > kMostOpenFill && fill < 1) return kMostOpenFill;
  return fill;
}

void VictoryFeastPopupChestBar::Init(bool completed, int level, int progress, int cap) {
  completed_ = completed;
  level_ = level;
  progress_ = progress;
  cap_ = cap;
  // Limits the picture index only; Level() still returns the value passed in.
  const std::size_t index = std::clamp(level, 0, kBars - 1);
  if (imgFish) imgFish->SetPicture(fishes.at(index));
  barFillBlue->GetNode().SetActive(completed);
  barFillGreen->GetNode().SetActive(!completed);
  if (completed) {
    textBar->SetText("");
    barFill = barFillBlue;
    barFill->fillAmount = 1;
    imgChest->SetPicture(sprtCheckMark);
    return;
  }
  textBar->SetText(std::to_string(progress) + "/" + std::to_string(cap));
  barFill = barFillGreen;
  barFill->fillAmount = FillOf(progress, cap);
  imgChest->SetPicture(chests.at(index));
}

}  // namespace mv
