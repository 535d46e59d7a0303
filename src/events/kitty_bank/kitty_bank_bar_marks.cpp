#include "events/kitty_bank/kitty_bank_bar_marks.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/localization/text_styles.h"

namespace mv {
namespace {

constexpr std::array kMilestoneGems{"1250", "1450", "2000"};
constexpr Vec2 kMarkSize{70, 70};
/// The tag hangs from the bar's lower edge, its point a little over it, up to the mark.
constexpr Place kTag{Anchor::Bottom, {0, 6}, {150, 74}, {0.5f, 1}};
constexpr Place kTagGems{Anchor::Center, {0, -7}, {140, 58}};
constexpr float kTagGemsSize = 40;
constexpr std::string_view kTagAhead = "events/kitty_bank/milestone_tag_ahead";
constexpr std::string_view kTagReached = "events/kitty_bank/milestone_tag_reached";
/// The fill's least width, which both bars show for a bank of a few gems.
constexpr float kFillLeast = 100;

}  // namespace

void KittyBankMilestone::SetReached(bool reached) {
  mark->SetActive(!reached);
  tag->SetPicture(reached ? kTagReached : kTagAhead);
  gems->style = reached ? TextStyles::kOnWood : TextStyles::kOnDark;
}

KittyBankMilestone AddKittyBankMilestone(RectTransform& bar, int index, float at) {
  const std::string number = std::to_string(index + 1);
  Node& holder =
      AddRect(bar, "Milestone" + number + "Place", {Anchor::LeftEdge, {at, 0}, {kMarkSize.x, 0}})
          .GetNode();
  // The tag first, so that the mark's point stands over the tag's.
  Image& tag = AddImage(holder, "Tag", kTagAhead, kTag);
  Text& gems = AddLabel(tag, "Gems", kMilestoneGems[static_cast<std::size_t>(index)], kTagGems,
                        kTagGemsSize, TextStyles::kOnDark);
  Node& mark =
      AddImage(holder, "Milestone" + number, "events/kitty_bank/milestone", {.size = kMarkSize})
          .GetNode();
  return {mark, tag, gems};
}

void CentreKittyBankCount(Text& count, float fillStart, float fillWidth) {
  RectOf(count).SetAnchoredPosition({fillStart + std::max(fillWidth, kFillLeast) / 2, 0});
}

}  // namespace mv
