// What the kitty bank's bar carries, on the popup and on the level summary's screen alike: each
// milestone's mark where the fill ends as the bank reaches it, with the milestone's gems on a tag
// under the bar whose point reaches up to the mark, and the bank's count in the middle of the fill.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Image;
class RectTransform;
class Text;

/// One milestone on the bar. Its mark goes once the bank has reached it; the tag stays, plum while
/// the milestone is ahead and gold once it is reached.
struct KittyBankMilestone {
  Ref<Node> mark;
  Ref<Image> tag;
  Ref<Text> gems;

  void SetReached(bool reached);
};

/// Milestone `index` (0 to 2) on `bar`, its mark `at` from the bar's left in the bar's units. The
/// tags are narrower than the way between the two nearest marks, so that they stand apart.
KittyBankMilestone AddKittyBankMilestone(RectTransform& bar, int index, float at);

/// Stands `count` in the middle of a fill that starts `fillStart` from the bar's left and is
/// `fillWidth` long: it never reaches the mark ahead. A fill shorter than its least width (or none
/// yet) keeps the count over that least width, clear of the bar's rounded end.
void CentreKittyBankCount(Text& count, float fillStart, float fillWidth);

}  // namespace mv
