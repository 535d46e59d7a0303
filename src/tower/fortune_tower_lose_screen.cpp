/*
 * Builds and runs one overlay with two modes: the lose screen, opened by `Init`, and the claim
 * confirmation, opened by `InitExit`. Both share the canvas group, the dark fade and the cat with
 * his bubble, so each opening shows or hides these parts again instead of relying on what the last
 * one left. Taps on the bank, gem and video buttons go straight to the tower's controller; giving
 * up, staying and claiming are handled here. Switching the screen's node on and off also drives
 * the claim button outside it, through `OnEnable` and `OnDisable`. `InitExit` and the answers that
 * need the controller expect it to be set by then.
 */
#include "tower/fortune_tower_lose_screen.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_client.h"
#include "backend/tower_times.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/render/dissolve.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

// Lose mode, from the middle of the screen: the gems at the top, the rat card large where the
// picked card lies, its caption, the price and the three buttons below it.
constexpr Place kGemWell{Anchor::TopRight, {-20, -14}, {320, 100}, {1, 1}};
// The well's 320 units are nearly full: the icon ends at 14 + 96 = 110, the count runs from 112 to
// 222, and the plus button starts at 320 - 6 - 88 = 226. A wider count would run under the button.
constexpr Place kGemIcon{Anchor::Left, {14, 0}, {96, 90}, {0, 0.5f}};
constexpr Place kGemCount{Anchor::Left, {112, 0}, {110, 90}, {0, 0.5f}};
constexpr float kGemCountSize = 56;
constexpr Place kGemPlus{Anchor::Right, {-6, 0}, {88, 88}, {1, 0.5f}};
constexpr Place kRatCaption{Anchor::Center, {0, -125}, {700, 100}};
constexpr float kRatCaptionSize = 72;
constexpr Place kPlayOn{Anchor::Center, {0, -300}, {640, 160}};
// The caption ends short of the price's gem (which starts 226 from the button's right).
constexpr Vec2 kPlayOnLabelMin{30, 12}, kPlayOnLabelMax{-236, -12};
// Its left edge lies 36 + 190 = 226 from the button's right, and the caption stops at 236, which
// leaves a gap of 10. Widen the price and `kPlayOnLabelMax` has to move with it.
constexpr Place kPrice{Anchor::Right, {-36, 0}, {190, 100}, {1, 0.5f}};
constexpr Place kPriceIcon{Anchor::Left, {0, 0}, {84, 80}, {0, 0.5f}};
constexpr Place kPriceText{Anchor::Left, {88, 0}, {110, 90}, {0, 0.5f}};
constexpr float kPriceSize = 60;
constexpr Place kVideo{Anchor::Center, {0, -470}, {640, 140}};
constexpr Place kGiveUp{Anchor::Center, {0, -620}, {400, 110}};

// The host cat comes in from the left, below the buttons, with his bubble beside him.
constexpr Vec2 kCatSize{300, 370};
// Both places have the same height, so the cat slides in level, 510 units to the right.
constexpr Vec2 kCatPos{-390, -790}, kInitCatPos{-900, -790};
constexpr Vec2 kBubbleSize{600, 190};
constexpr Vec2 kBubbleGiveUp{140, -800}, kBubbleExit{190, -760};
constexpr Padding kBubbleMargins{34, 30, 22, 26};
constexpr float kBubbleTextSize = 42;
constexpr float kCatOffStage = 400;

// The claim confirmation, as the game's other questions are laid: the question on the ribbon, the
// floor's sentence under it and the two answers side by side, inside the cream, clear of the rim.
constexpr Vec2 kExitFrame{900, 740};
constexpr Place kExitMain{Anchor::Top, {0, -30}, {760, 270}, {0.5f, 1}};
constexpr float kExitMainSize = 54;
// The two answers stand 380 apart and are 340 wide, which leaves 40 between them.
constexpr Place kStay{Anchor::Bottom, {-190, 100}, {340, 150}};
constexpr Place kClaim{Anchor::Bottom, {190, 100}, {340, 150}};

constexpr float kLoseFadeAlpha = 0.8f;
constexpr float kScreenFadeSeconds = 0.7f;
constexpr float kRatCaptionDelay = 0.4f, kRatCaptionSeconds = 0.2f;
constexpr float kBubbleStartScale = 0.3f, kBubbleScale = 0.8f, kBubbleSeconds = 0.3f;
constexpr float kCatSeconds = 0.3f;
constexpr float kExitCatScale = 1.3f;
constexpr float kPopupStartShare = 0.3f, kPopupSeconds = 0.3f;
constexpr float kTapWorkDelay = 0.2f;
constexpr float kStayShrinkSeconds = 0.3f;
constexpr float kStayFadeAlpha = 217.f / 255.f, kStayFadeSeconds = 0.1f;
// The dimming has to end before the popup has shrunk (0.25 against 0.3 seconds), because the end
// of the shrinking starts another fade on the same image.
constexpr float kStayDimAlpha = 0.1f, kStayDimSeconds = 0.25f;
constexpr float kStayCatSeconds = 0.2f;
constexpr float kClaimShrinkSeconds = 0.2f;
constexpr float kWarningDelay = 0.05f;
constexpr float kClaimButtonFade = 0.25f;

/// The rat's burn, as its dissolve writes it: each float goes from one value to the next over a
/// span of the dissolve.
struct DissolveStep {
  // A pointer to the member that the step drives, so that one loop can animate three different
  // floats of the screen.
  float FortuneTowerLoseScreen::*value;
  float from, to, seconds, delay;
};
// `DissolveRatCard` takes its starting values from entries 0 and 2, so these must stay the first
// steps of the amount and of the power. Delays count from the start of the burn: the last power
// step runs from 0.613 to 0.827 seconds, and the last lerp step ends at the same moment (0.507 +
// 0.32).
constexpr std::array kDissolveSteps{
    DissolveStep{&FortuneTowerLoseScreen::dissolveAmount, -0.02f, 0.84f, 0.8f, 0},
    DissolveStep{&FortuneTowerLoseScreen::dissolveLerp, 0, 0, 0.4f, 0},
    DissolveStep{&FortuneTowerLoseScreen::dissolvePower, 1.34f, 2.91f, 0.4f, 0},
    DissolveStep{&FortuneTowerLoseScreen::dissolveLerp, 0, 1, 0.13333334f, 0.4f},
    DissolveStep{&FortuneTowerLoseScreen::dissolveLerp, 1, 2, 0.32f, 0.50666666f},
    DissolveStep{&FortuneTowerLoseScreen::dissolvePower, 2.91f, 5.27f, 0.21333335f, 0.4f},
    DissolveStep{&FortuneTowerLoseScreen::dissolvePower, 5.27f, 4.19f, 0.21333335f, 0.61333334f},
};
/// The edge takes the rat's green, from a deep shade through the burn's own colour to a pale
/// heat as `_Lerp` climbs, at its brightest at the burn's strongest power.
constexpr DissolveRamp kRatBurn{.edgeColors = {tower::kRatDissolveEdge * 0.55f,
                                               tower::kRatDissolveEdge, Color{0.9f, 1, 0.95f, 1}},
                                .fullPower = 5.27f};

// True while a tween with the shared button-click id is running, so a tap that lands during
// another button's press is dropped. The handlers are registered with `OnClickBeforeItsPress`; if
// a tap's own press were already running, this test would reject that tap too.
bool TapGuarded() { return IsTweening(Animations::kButtonClickedId); }

// A missing node is skipped, so callers need no check of their own.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// The same for a component, through the node it sits on. For a `Ref<Node>` both overloads match,
// and the plain function above wins over the template.
template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->GetNode().SetActive(shown);
}

// The styled button's own caption is narrowed to make room for the price. The amount is created
// empty and handed out as `textOfferPrice`; until that is filled, the button shows the gem without
// a number.
MVButton& AddPriceButton(Node& parent, FortuneTowerLoseScreen& screen) {
  MVButton& button =
      AddStyledButton(parent, "PlayOnWithGems", ButtonColor::Green, tower::kTextPlayOn, kPlayOn);
  if (Node* label = button.GetNode().Find("Label")) {
    label->Require<RectTransform>().SetOffsets(kPlayOnLabelMin, kPlayOnLabelMax);
  }
  RectTransform& price = AddRect(button, "Price", kPrice);
  AddImage(price, "Icon", "ui/gem", kPriceIcon);
  Text& amount =
      AddLabel(price, "TextOfferPrice", {}, kPriceText, kPriceSize, TextStyles::kOnGreen);
  amount.format.Edit().alignment = TextAlignment::Left;
  screen.textOfferPrice = amount;
  return button;
}

}  // namespace

// Builds the whole tree once and leaves it inactive with alpha 0, ready for `Init` or `InitExit`.
// The controller, the claim button's group and the rat card are not set here.
FortuneTowerLoseScreen& FortuneTowerLoseScreen::Build(Node& parent) {
  Node& node = AddStretch(parent, "FortuneTowerLoseScreen").GetNode();
  auto& screen = node.Add<FortuneTowerLoseScreen>();
  screen.canvasGroup = node.Add<CanvasGroup>(0.f);
  // The negative padding pushes the fade past the node's edges on every side. `OnStart` shrinks
  // the whole node on wide screens, which would otherwise draw the fade's border into view.
  screen.imgLoseFade = AddFill(node, "ImgLoseFade", kBlack.WithAlpha(kLoseFadeAlpha),
                               Place::Stretch(Padding::All(-tower::kFadeOverhang)));
  screen.imgLoseFade->blocksTaps = true;

  Node& lose = AddStretch(node, "LoseScreenOnly").GetNode();
  screen.loseScrenOnly = lose;
  Image& well = AddPanel(lose, "Gems", "ui/well_dark", kGemWell);
  AddImage(well, "Icon", "ui/gem", kGemIcon);
  Text& gems = AddLabel(well, "GemCount", {}, kGemCount, kGemCountSize, TextStyles::kOnDark);
  gems.format.Edit().alignment = TextAlignment::Left;
  screen.gemCount = gems;
  screen.textRatCard = AddLocalizedLabel(lose, "TextRatCard", tower::kTextRatCard, kRatCaption,
                                         kRatCaptionSize, TextStyles::kOnRed);
  // The buttons find the controller when they are tapped: it hands itself over at every deal.
  const Ref<FortuneTowerLoseScreen> self(screen);
  // Turns a controller method into a click handler. The controller is looked up at the tap, so a
  // handler made now reaches whichever one is set then, and a tap with none set does nothing.
  const auto controller = [self](void (FortunesTowerContoller::*operation)()) {
    return [self, operation] {
      if (self && self->fortunesTowerContoller) (self->fortunesTowerContoller.Get()->*operation)();
    };
  };
  OnClickBeforeItsPress(AddRoundButton(well, "GemButton", ButtonColor::Green, "ui/plus", kGemPlus),
                        screen, controller(&FortunesTowerContoller::OpenBank));
  OnClickBeforeItsPress(AddPriceButton(lose, screen), screen,
                        controller(&FortunesTowerContoller::LosePlayWithGemClicked));
  MVButton& video = AddStyledButton(lose, "PlayOnWithVideo", ButtonColor::Blue,
                                    tower::kTextPlayForFree, kVideo, {.picture = "menu_hud/video"});
  OnClickBeforeItsPress(video, screen, controller(&FortunesTowerContoller::LoseVideoWatchClicked));
  screen.adsButton = video;
  OnClickBeforeItsPress(
      AddStyledButton(lose, "GiveUp", ButtonColor::Red, tower::kTextGiveUp, kGiveUp), screen,
      [&screen] { screen.GiveUpClicked(); });

  // The cat (0), its bubble (1), where the cat goes (2) and where it comes from (3).
  Node& host = AddRect(node, "CatAndBubble").GetNode();
  // The order in which the four children are added is a contract with `FindCat`, which fetches
  // them by index. The last two are empty nodes that hold positions.
  screen.catAndBubble = host;
  Image& cat = AddImage(host, "Cat", tower::kHostPicture, {.size = kCatSize});
  Image& bubble = AddPanel(host, "Bubble", tower::kBubble, {.size = kBubbleSize});
  AddImage(bubble, "Tail", tower::kBubbleTailLeft, {Anchor::Left, {-40, -40}, {70, 70}});
  screen.textCatBubbleLose =
      AddLocalizedParagraph(bubble, "TextCatBubbleLose", tower::kTextLoseCatBubble,
                            Place::Stretch(kBubbleMargins), kBubbleTextSize);
  screen.textCatBubbleExit =
      AddParagraph(bubble, "TextCatBubbleExit", {}, Place::Stretch(kBubbleMargins), kBubbleTextSize,
                   TextStyles::kOnCream);
  host.AddChild("CatPos").SetLocalPosition(kCatPos);
  host.AddChild("InitCatPos").SetLocalPosition(kInitCatPos);
  cat.GetNode().SetLocalPosition(kInitCatPos);
  host.SetActive(false);
  screen.posBubbleGiveUp = kBubbleGiveUp;
  screen.posBubbleExit = kBubbleExit;
  // Overshoots before it settles: growing from 0.3 to 0.8, the bubble reaches 0.3 + 0.5 × 1.1 =
  // 0.85 at 70% of the time, then falls back to 0.8.
  screen.bubleScaleEase = Curve{{{0, 0}, {0.7f, 1.1f}, {1, 1}}};

  const PopupFrame exit = AddPopupFrame(node, "ExitPopup", kExitFrame, tower::kTextExitAreYouSure);
  // Only its two answers close it.
  exit.close.GetNode().SetActive(false);
  screen.textExitMain =
      AddParagraph(exit.body, "TextExitMain", {}, kExitMain, kExitMainSize, TextStyles::kOnCream);
  OnClickBeforeItsPress(
      AddStyledButton(exit.body, "Stay", ButtonColor::Green, tower::kTextStay, kStay), screen,
      [&screen] { screen.ExitStayed(); });
  OnClickBeforeItsPress(
      AddStyledButton(exit.body, "Claim", ButtonColor::Yellow, tower::kTextRewardsExit, kClaim),
      screen, [&screen] { screen.ExitClaimed(); });
  screen.exitPopup = exit.root;
  exit.root.SetActive(false);

  screen.trash = node.AddChild("Trash");
  // A child of `parent`, not of this screen, so neither the screen's alpha nor its deactivation
  // touches it.
  screen.imgFadeForBank = AddFill(parent, "ImgFadeForBank", kBlack.WithAlpha(kLoseFadeAlpha));
  screen.imgFadeForBank->GetNode().SetActive(false);
  node.SetActive(false);
  return screen;
}

// The shared fit already takes a screen wider than 9:16 down with the power 1.12.
Vec2 FortuneTowerLoseScreen::HandleScale() { return Vec2(ScreenFitScale()); }

void FortuneTowerLoseScreen::OnStart() { GetNode().SetLocalScale(HandleScale()); }

void FortuneTowerLoseScreen::OnEnable() {
  // Under a screen that fades in, the button fades out; under one shown at once, it goes at once.
  const bool atOnce = canvasGroup && canvasGroup->alpha >= 1;
  ShowClaimButton(false, atOnce ? 0 : kClaimButtonFade);
}

// Runs however the screen goes away, so `Close` and `ExitStayed` bring the claim button back
// merely by deactivating the node.
void FortuneTowerLoseScreen::OnDisable() { ShowClaimButton(true, kClaimButtonFade); }

// Stops a fade still running on the group first; otherwise a quick close after an opening would
// leave two tweens pulling the alpha in opposite directions. Does nothing while no group is set,
// as during `Build`.
void FortuneTowerLoseScreen::ShowClaimButton(bool shown, float seconds) {
  if (!claimButtonGroup) return;
  KillTweensOf(*claimButtonGroup);
  const float alpha = shown ? 1.f : 0.f;
  if (seconds <= 0) {
    claimButtonGroup->alpha = alpha;
  } else {
    Tween(*claimButtonGroup, &CanvasGroup::alpha, alpha, seconds);
  }
}

// Must run before anything moves the cat or the bubble: both openings call it first, and the
// give-up and stay animations rely on what it stored.
void FortuneTowerLoseScreen::FindCat() {
  if (!catAndBubble) return;
  const auto& parts = catAndBubble->Children();
  cat = *parts[0];
  bubble = *parts[1];
  catPos = parts[2]->LocalPosition();
  initCatPos = parts[3]->LocalPosition();
}

// Lose mode.

void FortuneTowerLoseScreen::Init() {
  // Makes any answer still on its way to `CheckAds` stale, so call `CheckAds` after `Init`; a
  // request sent before it would be ignored. The video button stays hidden until a valid answer
  // arrives.
  ++adsCheck_;
  Show(adsButton, false);
  Show(textCatBubbleExit, false);
  Show(textCatBubbleLose, true);
  giveUpCount = 0;
  Show(imgLoseFade, true);
  GetNode().SetActive(true);
  // Read once per opening. The number does not follow later changes of the player's gems unless
  // `gemCount` is set again.
  gemCount->SetText(std::to_string(PlayerDataManager::Instance().GetGemCount()));
  canvasGroup->alpha = 0;
  Tween(*canvasGroup, &CanvasGroup::alpha, 1, kScreenFadeSeconds);
  Show(textRatCard, true);
  textRatCard->color.Edit().a = 0;
  Tween(*textRatCard).Fade(1, kRatCaptionSeconds).Delay(kRatCaptionDelay);
  FindCat();
  cat->SetLocalPosition(initCatPos);
  cat->SetLocalScale(1);
  bubble->SetLocalPosition(posBubbleGiveUp);
  bubble->SetLocalScale(kBubbleStartScale);
  // The cat waits at his starting place, hidden, until the first tap on give up.
  Show(catAndBubble, false);
  Show(loseScrenOnly, true);
}

void FortuneTowerLoseScreen::CheckAds() {
  // Only the answer to this opening of lose mode counts.
  const int check = adsCheck_;
  BackendClient::Instance().CallFunction(
      kGetTowerTimes, kGetTowerTimesRevision, "{}", *this,
      [this, check](const std::string& result) {
        LogInfo("fortune tower screen player can watch ads");
        const std::optional<TowerTimes> times = ReadTowerTimes(result);
        // For example, a request sent at check 3 is dropped if the screen was opened again and the
        // count is now 4. An unreadable answer also leaves the button as it is.
        if (check != adsCheck_ || !times) return;
        Show(adsButton, times->IsPlayOnVideoDayOver());
      },
      [](const BackendError& error) {
        LogWarning("the tower's play-on video times did not come: {}", error.Report());
      });
}

// The first tap only warns: the cat slides in with his bubble and the run goes on. The next one
// leaves the scene. `giveUpCount` tells them apart, and `Init` resets it, so every new loss gives
// its own warning.
void FortuneTowerLoseScreen::GiveUpClicked() {
  if (TapGuarded()) return;
  After(kTapWorkDelay, [this] {
    FortunesTowerContoller& controller = *fortunesTowerContoller;
    const auto report = [&controller](std::string_view tap) {
      BrontelEventManager::Instance().CasinoGiveUp(
          controller.fortuneTowerCounter->floor, controller.playOnCounterForBrontel,
          controller.fortuneTowerRewardsController->GetTotalValue(),
          static_cast<float>(controller.totalGemSpent), tap);
    };
    if (giveUpCount != 0) {
      // Reported before `ExitScene`, while the floor, the rewards and the gems spent can still be
      // read from the controller.
      report("second");
      controller.ExitScene();  // nothing is granted
      return;
    }
    report("first");
    giveUpCount = 1;
    After(kWarningDelay, [this] {
      Show(textCatBubbleLose, true);
      Show(catAndBubble, true);
      Tween(*bubble).Scale(kBubbleScale, kBubbleSeconds).Ease(bubleScaleEase);
      Tween(*cat).MoveLocal(catPos, kCatSeconds);
      if (ratCard) ratCard->GetNode().SetParent(*trash);
      Show(textRatCard, false);
    });
  });
}

void FortuneTowerLoseScreen::DissolveRatCard() {
  if (!ratCard) return;
  Sounds().Play(tower::kSoundRatDefeated);
  // The delayed steps write nothing until their delay is over, so the three values are set to the
  // start of the burn here, clearing what an earlier burn left in them.
  dissolveAmount = kDissolveSteps[0].from;
  dissolveLerp = 0;
  dissolvePower = kDissolveSteps[2].from;
  const Ref<FortunesTowerCardPrefab> rat = ratCard;
  // The glow that rides the cut edge, over the card while it goes.
  rat->GetNode().AddChild("Dissolve").Add<ParticleSystem>(tower::kRatDissolveEffect, Units::Pixels);
  for (const DissolveStep& step : kDissolveSteps) {
    // Each tween writes its own float, then rebuilds the material from all three, so the card
    // shows their current mix whichever tween ticked last. The card is held by a `Ref` and checked
    // on every tick, because it may be gone before the burn ends.
    TweenValue(step.from, step.to, step.seconds, [this, rat, value = step.value](float now) {
      this->*value = now;
      if (!rat) return;
      const Material burn =
          DissolveMaterial({dissolveAmount, dissolveLerp, dissolvePower}, kRatBurn);
      // The face and all that is on it burn away together.
      for (Image* image : rat->GetNode().GetAllInChildren<Image>()) {
        image->material = burn;
      }
    }).Delay(step.delay);
  }
}

// The node is deactivated only once the fade has ended, so the claim button starts to return after
// these 0.7 seconds, not along with them.
void FortuneTowerLoseScreen::Close() {
  Tween(*canvasGroup, &CanvasGroup::alpha, 0, kScreenFadeSeconds).OnComplete([this] {
    GetNode().SetActive(false);
  });
}

// The claim confirmation.

void FortuneTowerLoseScreen::InitExit() {
  // Arms the two answers again. Whichever is taken first sets the flag, and both then ignore
  // further taps until the next opening.
  exitAnswered_ = false;
  Show(textCatBubbleLose, false);
  Show(loseScrenOnly, false);
  Show(textCatBubbleExit, true);
  Show(imgLoseFade, true);
  GetNode().SetActive(true);
  canvasGroup->alpha = 0;
  Tween(*canvasGroup, &CanvasGroup::alpha, 1, kScreenFadeSeconds);

  FindCat();
  cat->SetLocalPosition(initCatPos);
  cat->SetLocalScale(kExitCatScale);
  Show(catAndBubble, true);
  bubble->SetLocalScale(0);
  Tween(*bubble).Scale(kBubbleScale, kBubbleSeconds).Ease(bubleScaleEase);
  Tween(*cat).MoveLocal(catPos, kCatSeconds);
  bubble->SetLocalPosition(posBubbleExit);

  const float fit = HandleScale().x;
  exitPopup->SetActive(true);
  // Grows from 0.3 of the fit to the full fit; `OutBack` carries it slightly beyond before it
  // settles.
  exitPopup->SetLocalScale(kPopupStartShare * fit);
  Tween(*exitPopup).Scale(fit, kPopupSeconds).Ease(Ease::OutBack);

  const int floor = fortunesTowerContoller->fortuneTowerCounter->floor;
  textCatBubbleExit->SetText(ExitBubbleText(floor));
  textExitMain->SetText(ExitMainText(floor));
}

void FortuneTowerLoseScreen::ExitStayed() {
  if (TapGuarded() || exitAnswered_) return;
  // Set at the tap, not after the delay, so that a claim tapped during those 0.2 seconds cannot
  // open the win screen as well.
  exitAnswered_ = true;
  After(kTapWorkDelay, [this] {
    Tween(*exitPopup).Scale(0, kStayShrinkSeconds).Ease(Ease::OutCirc).OnComplete([this] {
      GetNode().SetActive(false);
      Show(imgLoseFade, false);
      // Brings the fade back from the 0.1 it was dimmed to below up to 217/255, about 0.85, while
      // it is hidden. Neither opening sets this alpha, so the next one would otherwise show almost
      // no fade.
      Tween(*imgLoseFade).Fade(kStayFadeAlpha, kStayFadeSeconds).OnComplete([this] {
        exitPopup->SetActive(false);
        // Cards can be picked again only at the end of the chain: 0.2 of delay, 0.3 of shrinking
        // and 0.1 of fading, about 0.6 seconds after the tap.
        if (fortunesTowerContoller) fortunesTowerContoller->canClickCard = true;
      });
    });
    Tween(*imgLoseFade).Fade(kStayDimAlpha, kStayDimSeconds);
    Tween(*canvasGroup, &CanvasGroup::alpha, 1, kStayShrinkSeconds);
    Tween(*bubble).Scale(0, kBubbleSeconds).Ease(Ease::OutCirc);
    Tween(*cat).MoveLocal(catPos + Vec2{kCatOffStage, 0}, kStayCatSeconds).Ease(Ease::InQuad);
  });
}

void FortuneTowerLoseScreen::ExitClaimed() {
  // A stay tapped just before would hand the cards back in the middle of the claim screen.
  if (exitAnswered_) return;
  exitAnswered_ = true;
  Tween(*exitPopup).Scale(0, kClaimShrinkSeconds).Ease(Ease::OutCirc);
  // `canClickCard` is left alone here, unlike after a stay: the run ends in the win screen.
  fortunesTowerContoller->ftwsRef->InitWin();
}

std::string FortuneTowerLoseScreen::ExitBubbleText(int floor) {
  // The kind of the next jackpot floor: 25 and 50 are the super ones.
  const bool super = floor > 45 || (floor >= 21 && floor <= 25);
  const std::string jackpot = Localized(super ? tower::kTextSuperJackpot : tower::kTextJackpot);
  if (floor % 5 == 0) {
    return ReplaceAll(Localized(tower::kTextExitOnJackpotFloor), "{JackPotType}", jackpot);
  }
  const std::string text =
      ReplaceAll(Localized(tower::kTextExitCatBubble), "{amount}", std::to_string(5 - floor % 5));
  return ReplaceAll(text, "{JackPotType}", jackpot);
}

std::string FortuneTowerLoseScreen::ExitMainText(int floor) {
  return ReplaceAll(Localized(tower::kTextExitMain), "{amount}", std::to_string(floor));
}

}  // namespace mv
