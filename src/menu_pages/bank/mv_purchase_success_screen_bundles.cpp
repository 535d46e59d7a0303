#include "menu_pages/bank/mv_purchase_success_screen_bundles.h"

#include <algorithm>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/booster_pictures.h"
#include "menu_pages/bank/mv_purchase_success_screen.h"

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

// Each badge, from its turn: it grows past its size and settles, tipping over and back.
constexpr float kBadgeGap = 0.25f;
constexpr float kGrowAfter = 0.5f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kGrowTo = 1.4f;
constexpr float kSettleAfter = 0.7f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kTipAfter = 0.5f;
constexpr float kTipSeconds = 0.2f;
constexpr float kTipDegrees = 15;
constexpr float kTipBackAfter = 0.6f;
constexpr float kTipBackSeconds = 0.5f;

/// Where badge `index` of `count` stands: on as few lines as hold them, shared out evenly, the
/// longer lines first.
Vec2 BadgePlace(int index, int count) {
  const int lines = (count + kMostOnALine - 1) / kMostOnALine;
  const int perLine = (count + lines - 1) / lines;
  const int line = index / perLine;
  const int onLine = std::min(perLine, count - line * perLine);
  const int column = index - line * perLine;
  return {(static_cast<float>(column) - static_cast<float>(onLine - 1) / 2) * kBadgesApart,
          (static_cast<float>(lines - 1) / 2 - static_cast<float>(line)) * kLinesApart};
}

Text& AddBadge(Node& block, std::string name, std::string_view picture, Vec2 at) {
  Image& plate =
      AddPanel(block, std::move(name), "ui/panel_cream", {.position = at, .size = kBadgeSize});
  AddImage(plate, "Picture", picture, {.position = kPicturePlace, .size = kPictureSize})
      .preserveAspect = true;
  Text& count = AddLabel(plate, "Count", "", kCountPlace, kCountFont, TextStyles::kCounter);
  count.format.autoSize = FontSizeRange{36, kCountFont};
  return count;
}

}  // namespace

MVPurchaseSuccessScreenBundles& MVPurchaseSuccessScreenBundles::Build(
    Node& parent, std::string name, Vec2 at, std::span<const BoosterType> boosters) {
  Node& node = AddRect(parent, std::move(name), {.position = at}).GetNode();
  auto& block = node.Add<MVPurchaseSuccessScreenBundles>();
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

int MVPurchaseSuccessScreenBundles::AnimateBadges() {
  Node& node = GetNode();
  node.SetActive(true);
  const int count = node.ChildCount();
  for (int i = 0; i < count; ++i) {
    Node& badge = node.Child(i);
    badge.SetLocalScale(0);
    Ref<Node> shown = badge;
    After(kBadgeGap * static_cast<float>(i), [this, shown] { AnimateBadge(*shown); });
  }
  return count;
}

void MVPurchaseSuccessScreenBundles::AnimateBadge(Node& t) {
  Tween(t).Scale(kGrowTo, kGrowSeconds).Delay(kGrowAfter);
  Tween(t).Scale(1, kSettleSeconds).Delay(kSettleAfter).Ease(Ease::OutBack);
  Tween(t).RotateLocal(kTipDegrees, kTipSeconds).Delay(kTipAfter);
  Tween(t).RotateLocal(0, kTipBackSeconds).Delay(kTipBackAfter);
}

}  // namespace mv
