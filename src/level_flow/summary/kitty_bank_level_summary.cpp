/*
 * Builds the kitty bank screen and plays it as a chain of timers and tweens. Create lays out the
 * nodes and leaves the root off. Init resets the parts, then after a short delay stores the
 * totals, draws the starting bar and opens the parts. StartGemAnimation schedules one
 * OneGemAnimation per ten gems, and each of those steps the bar through MoveBar. The last flight,
 * or the lack of one, calls TapToContinueState, which later enables the button that runs Close.
 * The flights and the bar read the totals and counters from shared fields, so these must be set
 * first.
 */
#include "level_flow/summary/kitty_bank_level_summary.h"

#include <string>

#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/widgets/kit.h"
#include "level_flow/level_summary.h"

namespace mv::BasicMatch3 {
namespace {

// Where things stand, from the screen's middle.
constexpr Place kHeadline{Anchor::Center, {0, 660}, {940, 160}};
constexpr float kHeadlineSize = 116;
constexpr Place kPlusGems{Anchor::Center, {-50, 480}, {280, 120}, {0.5f, 0.5f}};
constexpr float kPlusGemsSize = 96;
constexpr Place kGemIcon{Anchor::Center, {120, 480}, {120, 120}};
constexpr Place kKitty{Anchor::Center, {0, 70}, {580, 580}};
constexpr Place kEar{Anchor::Center, {0, 250}, {260, 260}};
constexpr Place kPath1{Anchor::Center, {300, 430}};
// The flight's end, just above the middle of the glow at kEar.
constexpr Place kPath2{Anchor::Center, {0, 270}};
constexpr std::array kSparkles{Vec2{-250, 200}, Vec2{260, 120}, Vec2{-210, -160}, Vec2{230, -190}};
constexpr Place kBar{Anchor::Center, {0, -330}, {790, 84}};
// The fill's left edge inside the bar. Milestone marks add it to their widths, so the third stands
// at 30 + 720 = 750 of the bar's 790.
constexpr float kFillStart = 30;
constexpr Vec2 kCountBox{220, 60};
constexpr float kCountSize = 46;
/// Each milestone's mark stands where the fill ends as the bank reaches it.
constexpr std::array kMilestoneWidths{320.f, 508.f, 720.f};
// Wider than the bar, so that the longest language's news stays on one line.
constexpr Place kOffer{Anchor::Center, {0, -570}, {960, 130}};
// Paired by index with kFireworkKinds; the loop in Create is bounded by this array, so both need
// the same length.
constexpr std::array kFireworkPlaces{Vec2{-300, 520}, Vec2{310, 360}, Vec2{0, 760}};
constexpr std::array kFireworkKinds{"success/firework:single", "success/firework:double",
                                    "success/firework:triple"};
constexpr Place kTapToContinue{Anchor::Center, {0, -780}, {900, 100}};

// The timeline.
constexpr float kInitAfter = 0.05f;
constexpr float kGemsAfterOpening = 1.2f;
constexpr float kStateFadeSeconds = 0.05f;
constexpr float kSmallScale = 0.6f;
constexpr float kDimAlpha = 0.4f;
constexpr float kOpenAfter = 0.2f;
constexpr float kOpenScaleSeconds = 0.3f;
constexpr float kOpenFadeSeconds = 0.15f;
// One delay for each entry of OpeningParts, in the same order; the eases in OpenAnimation follow
// that order too. The last part ends its scaling at 0.2 + 0.48 + 0.3 = 0.98 seconds, before the
// gems start at kGemsAfterOpening.
constexpr std::array kOpenDelays{0.12f, 0.24f, 0.36f, 0.48f};
constexpr float kCoinDropAfter = 0.3f;
constexpr float kCoinDropVolume = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightScale = 1.1f;
constexpr float kShrinkAfter = 0.01f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kShrinkTo = 0.8f;
// Counted from take-off and shorter than kFlightSeconds, so the bar begins to move while the gem
// is still on its path.
constexpr float kLandsAfter = 0.2f;
constexpr float kVanishAfter = 0.1f;
constexpr float kVanishSeconds = 1;
constexpr float kLandScale = 0.3f;
constexpr float kLandScaleSeconds = 0.2f;
// Equal to kFlightGap, so one flight's step of the bar ends about when the next one begins.
constexpr float kBarStepSeconds = 0.2f;
constexpr float kCountStep = 0.03f;
constexpr float kFireworksAfter = 0.04f;
constexpr float kFireworkGap = 0.4f;
constexpr float kFireworkVolume = 0.1f;
/// A reached tag turns gold with a little bounce.
constexpr float kTagPunch = 0.18f;
constexpr float kTagPunchSeconds = 0.35f;
constexpr float kGlowOffAfter = 0.7f;
constexpr float kTapAfter = 1.5f;
constexpr float kTapFadeSeconds = 1;
constexpr float kSparkleTurnSeconds = 6;
constexpr Color kSparkleColor{1, 0.93f, 0.6f, 1};

/// Past their size and back, each its own way, as the parts open.
Curve Overshoot(float peak, float at) { return Curve{{{0, 0}, {at, peak}, {1, 1}}}; }

// The node starts switched off and stays so until Burst turns it on.
Node& AddParticles(Node& parent, std::string name, Vec2 at, const char* effect,
                   ParticleSystem::Start start) {
  Node& node = parent.AddChild(std::move(name), at);
  node.Add<ParticleSystem>(effect, Units::Pixels, start);
  node.SetActive(false);
  return node;
}

/// Shows it, and plays it again if it was showing already.
void Burst(Node& node) {
  node.SetActive(true);
  node.Require<ParticleSystem>().Play();
}

}  // namespace

// Wires each part into the component's fields, but leaves levelSummary unset; without it Close
// only hides the screen.
KittyBankLevelSummary& KittyBankLevelSummary::Create(Node& parent) {
  Node& root = AddStretch(parent, std::string(kNodeName)).GetNode();
  root.SetActive(false);
  // The summary behind it fades away; this stays.
  root.Add<CanvasGroup>().ignoreParentGroups = true;
  auto& screen = root.Add<KittyBankLevelSummary>();
  screen.scaleEase1 = Overshoot(1.08f, 0.7f);
  screen.scaleEase2 = Overshoot(1.15f, 0.6f);
  screen.scaleEase3 = Overshoot(1.25f, 0.55f);

  screen.textReward = AddLocalizedLabel(root, "Headline", "kittyBankReward", kHeadline,
                                        kHeadlineSize, TextStyles::kShinyTitle);
  screen.textReward->GetNode().Add<TextEffect>(LetterMotion::PopIn);
  screen.plusGemText =
      AddLabel(root, "PlusGems", "+0", kPlusGems, kPlusGemsSize, TextStyles::kCounter);
  Node& gemParent = AddRect(root, "GemParent", kGemIcon).GetNode();
  screen.gemParent = gemParent.Add<CanvasGroup>();
  screen.imgGem = AddImage(gemParent, "Gem", "ui/gem", Place::Stretch());

  Node& kitty = AddRect(root, "Kitty", kKitty).GetNode();
  screen.kittyContainer = kitty.Add<CanvasGroup>();
  for (std::size_t i = 0; i < kSparkles.size(); ++i) {
    Image& star = AddImage(kitty, "Sparkle" + std::to_string(i), "fx/star",
                           {.position = kSparkles[i], .size = {90, 90}});
    star.color = kSparkleColor;
    Node& sparkle = star.GetNode();
    sparkle.SetActive(false);
    screen.kittyParticles.push_back(sparkle);
  }
  screen.imgKitty = AddImage(kitty, "Bank", "events/kitty_bank/whole", Place::Stretch());
  // A child of the root and not of the kitty, so the kitty's opening scale and fade do not touch
  // it.
  screen.kittyEar = AddImage(root, "Slot", "ui/glow", kEar).GetNode();
  screen.kittyEar->SetActive(false);
  screen.gemPath1Ref = AddRect(root, "GemPath1", kPath1).GetNode();
  screen.gemPath2Ref = AddRect(root, "GemPath2", kPath2).GetNode();
  screen.gemContainerWithText = AddStretch(root, "FlyingGems").GetNode();

  Node& barHolder = AddRect(root, "Bar", kBar).GetNode();
  screen.transformBar = barHolder.Add<CanvasGroup>();
  screen.progressBarGlow = AddImage(barHolder, "Glow", "ui/glow", {.size = {1000, 320}}).GetNode();
  screen.progressBarGlow->SetActive(false);
  Image& bar = AddPanel(barHolder, "Groove", "events/kitty_bank/bar", Place::Stretch());
  // Pivoted on its left edge, so a change of width grows the fill to the right only. It has no
  // width until InitBar or a bar step gives it one.
  screen.fillImg = AddPanel(bar, "Fill", "events/kitty_bank/bar_fill",
                            {Anchor::Left, {kFillStart, 0}, {0, kFillHeight}, {0, 0.5f}})
                       .GetNode()
                       .Require<RectTransform>();
  // Lets the loop fill three separate fields by index.
  std::array<Ref<Node>*, 3> bursts{&screen.milestoneParticle1, &screen.milestoneParticle2,
                                   &screen.milestoneParticle3};
  RectTransform& groove = bar.GetNode().Require<RectTransform>();
  for (std::size_t i = 0; i < screen.milestones.size(); ++i) {
    screen.milestones[i] =
        AddKittyBankMilestone(groove, static_cast<int>(i), kFillStart + kMilestoneWidths[i]);
    // The burst hangs on the mark's parent and not on the mark, because the mark goes once the
    // milestone is reached and would take the burst with it.
    Node& place = *screen.milestones[i].mark->Parent();
    *bursts[i] = AddParticles(place, "MilestoneBurst" + std::to_string(i + 1), {0, 0},
                              "success/star_burst", ParticleSystem::Start::OnPlay);
  }
  screen.milestone1 = screen.milestones[0].mark;
  screen.milestone2 = screen.milestones[1].mark;
  screen.milestone3 = screen.milestones[2].mark;
  screen.fillText =
      AddLabel(bar, "Count", "0", {Anchor::Left, {}, kCountBox}, kCountSize, TextStyles::kOnDark);
  screen.fullText = AddLocalizedLabel(bar, "Full", "Main_Menu_Life_Popup_Full", {.size = {300, 60}},
                                      kCountSize, TextStyles::kOnDark);
  screen.fullText->GetNode().SetActive(false);

  Node& offer = AddRect(root, "NewOffer", kOffer).GetNode();
  screen.textNewOffer = AddTitleRibbon(offer, "", Anchor::Center, {0, 0}, kOffer.size.x);
  offer.SetActive(false);
  for (std::size_t i = 0; i < kFireworkPlaces.size(); ++i) {
    screen.fireWorks.push_back(AddParticles(root, "Firework" + std::to_string(i),
                                            kFireworkPlaces[i], kFireworkKinds[i],
                                            ParticleSystem::Start::OnPlay));
  }
  screen.textTapToContinue =
      AddLabel(root, "TapToContinue", "", kTapToContinue, 64, TextStyles::kOnDark);
  screen.textTapToContinue->GetNode().SetActive(false);
  // Stretched over the whole screen, so a tap anywhere counts, and without a transition, so the
  // tap shows no button effect. It stays off until TapToContinueState's delay has passed.
  Button& skip = AddButton(root, "SkipButton", {}, Place::Stretch());
  skip.transition = ButtonTransition::None;
  screen.levelSummarySkipButton = skip.GetNode();
  screen.levelSummarySkipButton->SetActive(false);
  return screen;
}

void KittyBankLevelSummary::Init(int startGem, int collectedGem) {
  GetNode().SetActive(true);
  Sounds().Play("ChestCompleted", 1);
  Button& skip = levelSummarySkipButton->Require<Button>();
  // Cleared first, so that a second Init does not leave two handlers and run Close twice on one
  // tap.
  skip.onClick.Clear();
  skip.onClick.Add(*this, [this] { Close(); });
  InitState();
  Translation();
  // The wait matches kStateFadeSeconds, the length of InitState's fades. The totals are written
  // here before InitBar and the flights read them.
  After(kInitAfter, [this, startGem, collectedGem] {
    _startCollectedGem = startGem;
    _lastCollectedGem = startGem + collectedGem;
    InitBar();
    OpenAnimation();
    plusGemTextCounter = collectedGem;
    // Starts at the old total and gains ten with each step of the bar, while plusGemTextCounter
    // loses ten with each flight.
    _movingGemCounter = startGem;
    plusGemText->SetText("+" + std::to_string(collectedGem));
    After(kGemsAfterOpening, [this] { StartGemAnimation(); });
  });
}

// The order is that of the opening turns; kOpenDelays and the eases are matched to it by index.
std::array<Node*, 4> KittyBankLevelSummary::OpeningParts() const {
  return {&plusGemText->GetNode(), &gemParent->GetNode(), &kittyContainer->GetNode(),
          &transformBar->GetNode()};
}

void KittyBankLevelSummary::InitState() {
  for (const Ref<Node>& particle : kittyParticles) particle->SetActive(false);
  textReward->GetNode().SetLocalScale(1);
  // Small and dim is the state from which OpenAnimation scales and fades the parts up to 1.
  for (Node* part : OpeningParts()) part->SetLocalScale(kSmallScale);
  Tween(*textReward).Fade(1, kStateFadeSeconds);
  Tween(*plusGemText).Fade(kDimAlpha, kStateFadeSeconds);
  for (CanvasGroup* group : {gemParent.Get(), kittyContainer.Get(), transformBar.Get()}) {
    group->Fade(*this, kDimAlpha, kStateFadeSeconds);
  }
  textReward->GetNode().SetActive(false);
  for (Node* part : OpeningParts()) part->SetActive(false);
}

void KittyBankLevelSummary::Translation() {
  textTapToContinue->SetText(Localized("Tap_To_Continue"));
  fullText->SetText(Localized("Main_Menu_Life_Popup_Full"));
}

void KittyBankLevelSummary::InitBar() {
  const int gems = _startCollectedGem;
  fillImg->SetWidth(KittyBankEvent::SummaryBarWidth(gems));
  fillText->SetText(std::to_string(gems));
  // An empty bank shows no fill at all; the first step of the bar switches it on again.
  fillImg->GetNode().SetActive(gems != 0);
  // A bank already full never comes here, so only the first two can stand reached.
  for (std::size_t i = 0; i < 2; ++i) {
    // Set directly and not through Reach, so milestones reached before this level show as reached
    // without a bounce.
    if (gems >= KittyBankEvent::kMilestones[i]) milestones[i].SetReached(true);
  }
}

void KittyBankLevelSummary::OpenAnimation() {
  textReward->GetNode().SetActive(true);
  textReward->GetNode().Require<TextEffect>().Play();
  After(kOpenAfter, [this] {
    // The plus text and the gem overshoot most, to 1.25, the kitty to 1.15 and the bar to 1.08.
    const std::array<const Curve*, 4> eases{&scaleEase3, &scaleEase3, &scaleEase2, &scaleEase1};
    const std::array<Node*, 4> parts = OpeningParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      Ref<Node> part = *parts[i];
      Tween(*parts[i])
          .Scale(1, kOpenScaleSeconds)
          .Ease(*eases[i])
          .Delay(kOpenDelays[i])
          .OnStart([part] { part->SetActive(true); });
    }
    Tween(*textReward).Fade(1, kOpenFadeSeconds);
    Tween(*plusGemText).Fade(1, kOpenFadeSeconds).Delay(kOpenDelays[0]);
    gemParent->Fade(*this, 1, kOpenFadeSeconds).Delay(kOpenDelays[1]);
    kittyContainer->Fade(*this, 1, kOpenFadeSeconds).Delay(kOpenDelays[2]);
    // The bar is the last to fade in, so its completion is the cue for the sparkles.
    transformBar->Fade(*this, 1, kOpenFadeSeconds).Delay(kOpenDelays[3]).OnComplete([this] {
      for (const Ref<Node>& particle : kittyParticles) {
        particle->SetActive(true);
        // Linear, so that the endless turn keeps one speed across the loop's seam.
        Tween(*particle).Spin(360, kSparkleTurnSeconds).Ease(Ease::Linear).Loops(kForever);
      }
    });
  });
}

void KittyBankLevelSummary::StartGemAnimation() {
  // Whole tens only: 35 gems make three flights, taking off at 0, 0.2 and 0.4 seconds.
  const int flights = (_lastCollectedGem - _startCollectedGem) / kGemsPerFlight;
  kittyEar->SetActive(true);
  // Fewer than ten gems fly no gem at all; the player must still be able to go on.
  if (flights <= 0) {
    // With no flight there is no bar step to update the count, so it is set at once: 500 and 7
    // more shows 507.
    fillText->SetText(std::to_string(_lastCollectedGem));
    return TapToContinueState();
  }
  for (int i = 0; i < flights; ++i) {
    After(kFlightGap * static_cast<float>(i),
          [this, last = i == flights - 1] { OneGemAnimation(last); });
  }
}

// `disablePrefab` marks the last flight: the source gem and its plus text vanish as the final copy
// leaves.
void KittyBankLevelSummary::OneGemAnimation(bool disablePrefab) {
  plusGemTextCounter -= kGemsPerFlight;
  plusGemText->SetText("+" + std::to_string(plusGemTextCounter));
  // Each flight gets its own copy, since several are in the air at once: they leave 0.2 seconds
  // apart and fly for 0.5.
  Node& copy =
      AddRect(*gemContainerWithText, "FlyingGem", {.size = RectOf(*gemParent).Size()}).GetNode();
  auto& group = copy.Add<CanvasGroup>();
  AddImage(copy, "Gem", "ui/gem", Place::Stretch());
  if (disablePrefab) TapToContinueState();
  copy.SetPosition(gemParent->GetNode().Position());
  copy.SetLocalScale(kFlightScale);
  After(kCoinDropAfter, [] { Sounds().Play("kitty_CoinDrop", kCoinDropVolume); });
  Tween(copy).Path({gemPath1Ref->Position(), gemPath2Ref->Position()}, kFlightSeconds);
  Tween(copy).Scale(kShrinkTo, kShrinkSeconds).Delay(kShrinkAfter);
  After(kLandsAfter, [this, flying = Ref<Node>(copy), fade = Ref<CanvasGroup>(group)] {
    // Comes before the check on the flying gem, so the bar still takes its step if the copy is
    // already gone.
    MoveBar();
    if (!flying) return;
    fade->Fade(*this, 0, kVanishSeconds).Delay(kVanishAfter);
    Tween(*flying).Scale(kLandScale, kLandScaleSeconds);
  });
}

void KittyBankLevelSummary::MoveBar() {
  // Decided by the final total, so all flights of one run take the same branch.
  if (_lastCollectedGem <= kShortBarGems) return FakeBarMove();
  const Vec2 next = GetNextBardPosition();
  progressBarGlow->SetActive(true);
  const Ref<RectTransform> fill = fillImg;
  // Starts from the width the fill has now, not from the computed width of the previous step.
  const Vec2 from = fill->SizeDelta();
  TweenValue(0, 1, kBarStepSeconds, [fill, from, next](float t) {
    if (fill) fill->SetSizeDelta(from + (next - from) * t);
  });
}

// Has side effects besides its result: it advances the counter, schedules the count's text and
// sets off milestones, so it must run exactly once per step.
Vec2 KittyBankLevelSummary::GetNextBardPosition() {
  _movingGemCounter += kGemsPerFlight;
  const int c = _movingGemCounter;
  // Ten texts, 0.03 seconds apart: a single step from 200 to 210 writes 201 up to 210 within 0.3
  // seconds.
  for (int i = 1; i <= kGemsPerFlight; ++i) {
    After(kCountStep * static_cast<float>(i),
          [this, i] { fillText->SetText(std::to_string(_movingGemCounter - kGemsPerFlight + i)); });
  }
  const int firstMilestone = KittyBankEvent::kMilestones[0];
  const int secondMilestone = KittyBankEvent::kMilestones[1];
  if (c >= 1 && c < 1200) {
    fillImg->GetNode().SetActive(true);
  } else if (c >= firstMilestone && c < 1400) {
    After(kFireworksAfter, [this] {
      AnimateFireworks(1);
      Reach(0);
    });
    // The burst and its sound are kept for a bank that began the level below this milestone.
    if (_startCollectedGem < firstMilestone) {
      Burst(*milestoneParticle1);
      Sounds().Play("kitty_Milestone", 1);
    }
  } else if (c >= 1400 && c < secondMilestone) {
    // Between the celebrated stretches the step only makes sure the mark is in its reached state.
    // Repeating this is harmless, since Reach bounces the tag only the first time.
    Reach(0);
  } else if (c >= secondMilestone && c < 1950) {
    Reach(0);
    After(kFireworksAfter, [this] {
      AnimateFireworks(2);
      Reach(1);
    });
    if (_startCollectedGem < secondMilestone) {
      Burst(*milestoneParticle2);
      Sounds().Play("kitty_Milestone", 1);
    }
  } else if (c >= 1950 && c < KittyBankEvent::kCapacity) {
    Reach(0);
    Reach(1);
  } else if (c >= KittyBankEvent::kCapacity) {
    Burst(*milestoneParticle3);
    Sounds().Play("kitty_Milestone", 1);
    After(kFireworksAfter, [this] {
      AnimateFireworks(3);
      Reach(2);
    });
    // A full bank shows the word in place of the number.
    fillText->GetNode().SetActive(false);
    fullText->GetNode().SetActive(true);
  }
  // The height is passed through unchanged, so MoveBar's tween alters the width alone.
  return {KittyBankEvent::SummaryBarWidth(c), fillImg->SizeDelta().y};
}

// Runs the whole growth in one go. The first flight's call sets the flag, and the calls of later
// flights return at once.
void KittyBankLevelSummary::FakeBarMove() {
  if (std::exchange(fakeBarMoved, true)) return;
  fillImg->GetNode().SetActive(true);
  const int gained = _lastCollectedGem - _startCollectedGem;
  // As long as the flights take together: 40 gems give 4 * 0.2 = 0.8 seconds, so the count goes up
  // every 0.02 seconds. A call from a flight means at least ten gems, so the division by `gained`
  // below cannot meet zero.
  const float seconds = static_cast<float>(gained / kGemsPerFlight) * kBarStepSeconds;
  const bool fromNothing = _startCollectedGem <= 0;
  // The widths here are fixed and not taken from the gem count: 0 to 100 for a bank that was
  // empty, otherwise 100 to 150.
  fillImg->SetSizeDelta({fromNothing ? 0.f : 100.f, kFillHeight});
  After(0.01f, [this, seconds, fromNothing, gained] {
    const Ref<RectTransform> fill = fillImg;
    const float from = fill->SizeDelta().x;
    const float to = fromNothing ? 100.f : 150.f;
    TweenValue(from, to, seconds, [fill](float width) {
      if (fill) fill->SetSizeDelta({width, kFillHeight});
    });
    for (int i = 1; i <= gained; ++i) {
      After(seconds / static_cast<float>(gained) * static_cast<float>(i),
            [this, i] { fillText->SetText(std::to_string(_startCollectedGem + i)); });
    }
  });
}

void KittyBankLevelSummary::TapToContinueState() {
  plusGemText->GetNode().SetActive(false);
  gemParent->GetNode().SetActive(false);
  // Made transparent while the label is still off, so that the later fade starts from nothing.
  textTapToContinue->color = kWhite.WithAlpha(0);
  // Counted from the last take-off, whose bar step runs from 0.2 to 0.4 seconds, so the glow
  // outlasts it.
  After(kGlowOffAfter, [this] { progressBarGlow->SetActive(false); });
  After(kTapAfter, [this] {
    kittyEar->SetActive(false);
    textTapToContinue->GetNode().SetActive(true);
    // Until this moment no tap can close the screen.
    levelSummarySkipButton->SetActive(true);
    Tween(*textTapToContinue).Fade(1, kTapFadeSeconds);
  });
}

void KittyBankLevelSummary::AnimateFireworks(int mileStone) {
  // Climbs two levels from the label to reach the offer's node, which Create switched off; the
  // climb depends on how AddTitleRibbon nests its label.
  textNewOffer->GetNode().Parent()->Parent()->SetActive(true);
  // The first milestone announces an offer, the second and third a discount.
  textNewOffer->SetText(Localized(mileStone == 1 ? "newOfferAvailable" : "newDiscountAvailable"));
  for (std::size_t i = 0; i < fireWorks.size(); ++i) {
    // The three go off at 0, 0.4 and 0.8 seconds.
    After(kFireworkGap * static_cast<float>(i), [this, i] {
      Sounds().Play("chestFirework", kFireworkVolume);
      Burst(*fireWorks[i]);
    });
  }
}

void KittyBankLevelSummary::ArrangeScreenRatio() {
  constexpr float kPhone = 9.f / 16.f;
  const Vec2 size = TheScreen().Size();
  const float ratio = size.x / size.y;
  // A 3:4 window has ratio 0.75 and gets 0.5625 / 0.75 = 0.75; at 9:16 or narrower the scale stays
  // 1.
  GetNode().SetLocalScale(ratio > kPhone ? kPhone / ratio : 1);
}

void KittyBankLevelSummary::LateUpdate() {
  // Reads the fill's current width, so neither InitBar nor the two ways of growing the bar has to
  // place the count itself.
  CentreKittyBankCount(*fillText, kFillStart, fillImg->SizeDelta().x);
}

void KittyBankLevelSummary::Reach(int index) {
  KittyBankMilestone& milestone = milestones[static_cast<std::size_t>(index)];
  // Must be read before SetReached, which takes the mark away; an active mark means that the
  // milestone is new. One already set by InitBar therefore does not bounce.
  const bool first = milestone.mark->IsActiveSelf();
  milestone.SetReached(true);
  if (first) Tween(milestone.tag->GetNode()).PunchScale(Vec2(kTagPunch), kTagPunchSeconds, 6, 0.5f);
}

void KittyBankLevelSummary::Close() {
  // Switched off first, so a further tap cannot hand over twice.
  levelSummarySkipButton->SetActive(false);
  if (levelSummary) {
    // Set before the call, so that DecideNextQuest already finds the bank's turn done.
    levelSummary->kittyBankDone = true;
    levelSummary->DecideNextQuest();
  }
  GetNode().SetActive(false);
}

}  // namespace mv::BasicMatch3
