/*
 * Shows a trail of small bubbles leading to a big one with a picture, a text and a tick, then
 * takes them away and hides itself. Create adds the component, whose OnCreate builds all the parts
 * once and leaves them hidden. Either Init method chooses the picture and text and passes them to
 * Show, which resets the parts, starts PopUp and sets the timers for PopAway and for hiding. The
 * same nodes serve each showing.
 */
#include "level_flow/victory_feast_match3_cat_bubble_info.h"

#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "events/event_pictures.h"
#include "foundation/localization/labels.h"
#include "hud/hud_layout.h"

namespace mv::BasicMatch3 {
namespace {

/// From the hero's cheek to the big bubble.
constexpr Place kSmallBubbles[] = {{.position = {92, -52}, .size = Vec2(26)},
                                   {.position = {122, -72}, .size = Vec2(38)},
                                   {.position = {164, -88}, .size = Vec2(52)}};
constexpr Place kBigBubble{.position = {352, -6}, .size = {243, 216}};
// Scales the bubble's children too: the 120 wide tick, at its own 0.5, ends up 90 wide.
constexpr float kBigScale = 1.5f;
constexpr float kTickScale = 0.5f;

constexpr float kPopSeconds = 0.2f;
constexpr float kSmallStep = 0.076f;
// The small bubbles start at 0, 0.076 and 0.152 seconds, so the big one begins just before the
// last of them is full at 0.352.
constexpr float kBigDelay = 0.32f;
constexpr float kTickSeconds = 0.6f;
constexpr float kLeaveAt = 3;
// The small bubbles leave after 0.52, 0.444 and 0.368 seconds, so the one nearest the big bubble
// goes first and the trail shrinks back towards the hero.
constexpr float kFirstSmallLeavesAfter = 0.52f;
// Counted from the start, like kLeaveAt. The last bubble is gone by 3 + 0.52 + 0.2 = 3.72 seconds,
// well before this.
constexpr float kHideAt = 6;

}  // namespace

VictoryFeastMatch3CatBubbleInfo& VictoryFeastMatch3CatBubbleInfo::Create(Node& parent) {
  return AddRect(parent, "FestBubble").GetNode().Add<VictoryFeastMatch3CatBubbleInfo>();
}

void VictoryFeastMatch3CatBubbleInfo::OnCreate() {
  GetNode().SetActive(false);
  GetNode().Add<Canvas>(HudLayout::kGaugeFireSorting);
  for (const Place& place : kSmallBubbles) {
    smallBubbles_.emplace_back(
        AddImage(*this, "SmallBubble", "popups/little_bubble", place).GetNode());
  }
  Node& big = AddImage(*this, "BigBubble", "popups/bubble", kBigBubble).GetNode();
  bigBubble_ = big;
  const Vec2 goalPosition{0, 24};
  fireworkBadge_ = AddImage(big, "FireworkBadge", "events/firework_badge",
                            {.position = goalPosition, .size = Vec2(128)})
                       .GetNode();
  // Chest 0 only fills the slot until Show sets the real picture.
  goal_ =
      AddImage(big, "Goal", EventPictures::Chest(0), {.position = goalPosition, .size = Vec2(112)});
  collectText_ = AddParagraph(big, "CollectText", {}, {.position = {0, -58}, .size = {184, 52}}, 24,
                              TextStyles::kOnCream);
  tick_ = AddImage(big, "Tick", "collectors/check", {.position = {62, -6}, .size = Vec2(120)})
              .GetNode();
  // A child of the component's node, not of the big bubble, so it shares the bubble's place but
  // not its changing scale.
  confetti_ = AddRect(*this, "Confetti", {.position = kBigBubble.position}).GetNode();
  confetti_->Add<ParticleSystem>("events/goal_confetti", Units::Pixels);
}

void VictoryFeastMatch3CatBubbleInfo::InitVictoryFeast(int level, bool isFish) {
  Show(isFish ? EventPictures::Fish(level) : EventPictures::Chest(level),
       isFish ? "collectedAll" : "goalReached", /*hasFireworkBadge=*/false);
}

void VictoryFeastMatch3CatBubbleInfo::InitFireworkFest(int level, bool isFirework) {
  Show(isFirework ? EventPictures::Firework(level) : EventPictures::Chest(level),
       isFirework ? "collectedAll" : "goalReached", /*hasFireworkBadge=*/isFirework);
}

// The reset is needed on each showing, as the last one leaves the tick at its full scale and the
// confetti active.
void VictoryFeastMatch3CatBubbleInfo::Show(std::string_view picture, std::string_view textKey,
                                           bool hasFireworkBadge) {
  for (const Ref<Node>& small : smallBubbles_) small->SetLocalScale(0);
  bigBubble_->SetLocalScale(0);
  tick_->SetLocalScale(0);
  confetti_->SetActive(false);
  fireworkBadge_->SetActive(hasFireworkBadge);
  goal_->SetPicture(picture);
  BindText(*collectText_, textKey);

  GetNode().SetActive(true);
  PopUp();
  After(kLeaveAt, [this] { PopAway(); });
  After(kHideAt, [this] { GetNode().SetActive(false); });
}

void VictoryFeastMatch3CatBubbleInfo::PopUp() {
  // Multiplies the tick's target of 0.5: it swells to 0.8, dips to 0.44 and settles at 0.5.
  const Curve checkCurve{{{0, 0}, {0.45f, 1.6f}, {0.75f, 0.88f}, {1, 1}}};
  Sounds().Play("event_goal");
  for (int i = 0; i < std::ssize(smallBubbles_); ++i) {
    Tween(*smallBubbles_[i]).Scale(1, kPopSeconds).Ease(Ease::OutBack).Delay(i * kSmallStep);
  }
  // The steps run one after another, so the confetti starts about 0.32 + 0.2 + 0.6 = 1.12 seconds
  // in.
  Sequence()
      .AppendInterval(kBigDelay)
      .Append(Tween(*bigBubble_).Scale(kBigScale, kPopSeconds).Ease(Ease::OutBack))
      .Append(Tween(*tick_).Scale(kTickScale, kTickSeconds).Ease(checkCurve))
      .AppendCallback([this] { confetti_->SetActive(true); });
}

void VictoryFeastMatch3CatBubbleInfo::PopAway() {
  Tween(*bigBubble_).Scale(0, kPopSeconds).Ease(Ease::InBack);
  for (int i = 0; i < std::ssize(smallBubbles_); ++i) {
    const float delay = kFirstSmallLeavesAfter - i * kSmallStep;
    Tween(*smallBubbles_[i]).Scale(0, kPopSeconds).Ease(Ease::OutBack).Delay(delay);
  }
}

}  // namespace mv::BasicMatch3
