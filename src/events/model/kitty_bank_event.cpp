#include "events/model/kitty_bank_event.h"

#include <algorithm>

namespace mv {
namespace {

/// One linear stretch of the bar, from `gems` on.
struct Band {
  int gems;
  float width;
  int span;
  float grows;
};

/// The 50 gems before each milestone take a stretch of their own, so that a bank about to reach
/// one shows it coming.
constexpr std::array kBands{
    Band{0, 100, 1200, 141}, Band{1200, 241, 50, 79},   Band{1250, 320, 150, 110},
    Band{1400, 430, 50, 78}, Band{1450, 508, 500, 107}, Band{1950, 615, 50, 113},
};
constexpr float kPopupFull = 728;
constexpr float kSummaryFull = 720;

float WidthOf(int gems, float lastBandGrows, float full) {
  if (gems >= KittyBankEvent::kCapacity) return full;
  // A taken bank (below nothing) keeps to the first band's line.
  const auto band = std::ranges::find_if(kBands.rbegin(), kBands.rend(),
                                         [gems](const Band& b) { return gems >= b.gems; });
  const Band& b = band == kBands.rend() ? kBands.front() : *band;
  const float grows = &b == &kBands.back() ? lastBandGrows : b.grows;
  return b.width + static_cast<float>(gems - b.gems) / static_cast<float>(b.span) * grows;
}

}  // namespace

int KittyBankEvent::GemsForWin(LevelType type, bool isRandomLevel) {
  if (isRandomLevel || type == LevelType::Normal) return 50;
  return type == LevelType::Hard ? 100 : 150;
}

bool KittyBankEvent::PassesMilestone(int before, int after) {
  return std::ranges::any_of(
      kMilestones, [&](int milestone) { return before < milestone && after >= milestone; });
}

KittyBankTier KittyBankEvent::TierOf(int gems) {
  KittyBankTier tier{.fillWidth = WidthOf(gems, kBands.back().grows, kPopupFull)};
  tier.fillShown = gems != 0;
  if (gems >= kCapacity) {
    return {tier.fillWidth, true, "2000", "50%", 3, "kitty3", true};
  }
  if (gems >= kMilestones[1]) {
    tier.offer = "1450", tier.discount = "30%", tier.milestonesPassed = 2, tier.product = "kitty2";
  } else if (gems >= kMilestones[0]) {
    tier.offer = "1250", tier.discount = "20%", tier.milestonesPassed = 1, tier.product = "kitty1";
  }
  return tier;
}

float KittyBankEvent::SummaryBarWidth(int gems) {
  // The summary's last stretch reaches 720 rather than the popup's 728.
  return WidthOf(gems, kSummaryFull - kBands.back().width, kSummaryFull);
}

}  // namespace mv
