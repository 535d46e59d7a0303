/*
 * Builds a block of reward badges, writes the counts into it and starts it moving. `Build` lays
 * out a gem badge followed by the booster badges and leaves the block hidden, `Init` fills in the
 * texts, and `AnimateBadges` passes the block to the shared badge animation. `Init` has to come
 * before `AnimateBadges`, because the count labels are built empty.
 */
#include "menu_pages/bank/mv_purchase_success_screen_bundles.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/booster_pictures.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"
#include "menu_pages/bank/reward_badges.h"

namespace mv {
namespace {

constexpr Vec2 kBadgeSize{210, 210};
constexpr Vec2 kPictureSize{150, 150};
constexpr Vec2 kPicturePlace{0, 22};
constexpr Place kCountPlace{Anchor::Bottom, {0, 6}, {200, 78}};
constexpr float kCountFont = 62;
/// Centre to centre.
constexpr float kBadgesApart = 240;
constexpr float kLinesApart = 262;
constexpr int kMostOnALine = 4;

/// Where badge `index` of `count` stands: on as few lines as hold them, shared out evenly, the
/// longer lines first.
Vec2 BadgePlace(int index, int count) {
  // Both divisions round up. Seven badges make lines of 4 and 3, and five make 3 and 2, not 4 and
  // 1. `count` must be at least 1, or `lines` is 0 and the next division fails.
  const int lines = (count + kMostOnALine - 1) / kMostOnALine;
  const int perLine = (count + lines - 1) / lines;
  const int line = index / perLine;
  const int onLine = std::min(perLine, count - line * perLine);
  const int column = index - line * perLine;
  // Each line is centred by itself: three badges stand at -240, 0 and 240, two at -120 and 120.
  // With two lines, the first lies at 131 and the second at -131.
  return {(static_cast<float>(column) - static_cast<float>(onLine - 1) / 2) * kBadgesApart,
          (static_cast<float>(lines - 1) / 2 - static_cast<float>(line)) * kLinesApart};
}

Text& AddBadge(Node& block, std::string name, std::string_view picture, Vec2 at) {
  Image& plate =
      AddPanel(block, std::move(name), "ui/panel_cream", {.position = at, .size = kBadgeSize});
  AddImage(plate, "Picture", picture, {.position = kPicturePlace, .size = kPictureSize})
      .preserveAspect = true;
  Text& count = AddLabel(plate, "Count", "", kCountPlace, kCountFont, TextStyles::kCounter);
  count.format.Edit().autoSize = FontSizeRange{36, kCountFont};
  return count;
}

}  // namespace

MVPurchaseSuccessScreenBundles& MVPurchaseSuccessScreenBundles::Build(
    Node& parent, std::string name, Vec2 at, std::span<const BoosterType> boosters) {
  Node& node = AddRect(parent, std::move(name), {.position = at}).GetNode();
  auto& block = node.Add<MVPurchaseSuccessScreenBundles>();
  // The gem badge is counted even when there are no boosters, which keeps `count` valid for
  // `BadgePlace`. It takes place 0, so booster `i` takes place `i + 1`.
  const int count = 1 + static_cast<int>(boosters.size());
  block.textGemCount = AddBadge(node, "Gems", "ui/gem", BadgePlace(0, count));
  for (int i = 0; i < static_cast<int>(boosters.size()); ++i) {
    const BoosterType type = boosters[i];
    block.textBoostersCount.emplace_back(AddBadge(node, std::string(ToString(type)),
                                                  BoosterPicture(type), BadgePlace(i + 1, count)));
  }
  node.SetActive(false);
  return block;
}

void MVPurchaseSuccessScreenBundles::Init(int gemCount, int boosterCount,
                                          MVPurchaseSuccessScreen& successScreen) {
  mvPurchaseSuccessScreen_ = successScreen;
  if (textGemCount) textGemCount->SetText("x" + std::to_string(gemCount));
  for (const Ref<Text>& text : textBoostersCount) {
    if (text) text->SetText("x" + std::to_string(boosterCount));
  }
}

int MVPurchaseSuccessScreenBundles::AnimateBadges() { return AnimateBadgeBlock(*this, GetNode()); }

// The `mv::` is needed, since inside the class the plain name finds this method and not the free
// function.
void MVPurchaseSuccessScreenBundles::AnimateBadge(Node& t) { mv::AnimateBadge(*this, t); }

}  // namespace mv
