// One of the three chest bars that the fest's and the treasure's popups line up: the item that the
// event gathers, the bar with its count, and the chest at its end, or a check mark once that chest
// is won. Each popup builds its bars in its own look and hands over their parts and pictures; the
// bar decides what they show.
#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace mv {

class Image;
class Text;

class VictoryFeastPopupChestBar : public Component {
 public:
  static constexpr int kBars = 3;

  /// A bar strictly between empty and a tenth shows a tenth, and one strictly between 0.93 and
  /// full shows 0.93, so that no bar looks empty or won when it is not.
  static float FillOf(int progress, int cap);

  /// `level` is the bar's index, from 0: it picks the item and the chest drawn.
  void Init(bool completed, int level, int progress, int cap);

  /// The fill in use: `barFillBlue` on a won bar, `barFillGreen` on an open one.
  Ref<Image> barFill, barFillBlue, barFillGreen, imgFish, imgChest;
  Ref<Text> textBar;
  /// By the bar's index.
  std::array<std::string, kBars> fishes, chests;
  std::string sprtCheckMark = "ui/check";

  bool IsCompleted() const { return completed_; }
  int Level() const { return level_; }
  int Progress() const { return progress_; }
  int Cap() const { return cap_; }

 private:
  bool completed_ = false;
  int level_ = 0, progress_ = 0, cap_ = 0;
};

}  // namespace mv
