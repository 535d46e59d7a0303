/*
 * Builds the daily gift's parts once and then runs them by switching nodes on and off and starting
 * delayed tweens. InitState or InitCompletedState puts the parts in their starting pose, and Show
 * or ShowCompletedState, called after it, brings them in. Taps pass Guard, which shares one flag
 * among the buttons, and then go on to the controller in mmecRef. Close and CloseCompleteScene
 * both leave through CloseWithAnim, stop the loops and switch the root off. The order of these
 * steps rests on delays alone, so a changed time has to be checked against the others.
 */
#include "shell/main_menu/events/daily_gift_screen.h"

#include <string>
#include <vector>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/animations.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "platform/platform.h"
#include "shell/loading/loading_popup.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

constexpr float T = DailyGiftScreen::kTotalDelay;
constexpr float D = DailyGiftScreen::kAnimDur;
// About 0.164 s, so a part is fully opaque before half of its 0.35 s scaling has run.
constexpr float kFadeSeconds = D * 15 / 32;
constexpr float kTextFadeSeconds = D * 15 / 23;
// Has to stay below the 0.2 s that Show and ShowCompletedState wait, or the fade to the starting
// alpha would still run when the fade to 1 begins on the same group.
constexpr float kPrepareSeconds = 0.05f;

constexpr Vec2 kFrameSize{980, 1480};
/// Days 1 to 3 in a row, and the two bigger chests of days 4 and 5 below them.
constexpr std::array<Place, DailyGiftScreen::kDays> kCards{
    Place{Anchor::Center, {-300, 390}, {280, 340}}, Place{Anchor::Center, {0, 390}, {280, 340}},
    Place{Anchor::Center, {300, 390}, {280, 340}},  Place{Anchor::Center, {-215, -5}, {410, 390}},
    Place{Anchor::Center, {215, -5}, {410, 390}},
};
constexpr Vec2 kGivenCardAt{0, 250};
/// Today's card, alone on the screen while its chest goes to the chest screen.
constexpr float kGivenCardScale = 1.4f;
constexpr Place kCardDay{Anchor::Top, {0, -18}, {250, 64}, {0.5f, 1}};
constexpr float kCardDaySize = 44;
constexpr Place kCardChest{Anchor::Center, {0, -26}, {200, 170}};
constexpr Place kBigCardChest{Anchor::Center, {0, -30}, {300, 250}};
constexpr Place kCardGlow{Anchor::Center, {0, -26}, {330, 330}};
constexpr Place kBigCardGlow{Anchor::Center, {0, -30}, {470, 470}};
constexpr Place kExplain{Anchor::Center, {0, -320}, {820, 150}};
constexpr float kExplainSize = 46;
constexpr Place kWatch{Anchor::Center, {0, -520}, {580, 170}};
/// The shine's sweep over the watch button, from side to side.
constexpr Place kShine{Anchor::Center, {-200, 4}, {90, 130}};
// The sweep is centred on the button, from -200 to 200, so kShine's x must stay at minus half of
// it.
constexpr float kShineSweep = 400, kShineSeconds = 0.7f, kShineRest = 1.8f;
constexpr Place kCompletedTop{Anchor::Center, {0, 630}, {820, 90}};
constexpr float kCompletedTopSize = 50;

constexpr Vec2 kFailedSize{860, 900};
constexpr Place kFailedText{Anchor::Top, {0, -40}, {720, 200}, {0.5f, 1}};
constexpr Place kFailedChest{Anchor::Center, {0, 0}, {320, 270}};
constexpr Place kTryAgain{Anchor::Bottom, {0, 80}, {520, 160}};

// The bonus panel fills the frame, from the top down: its offer, the stickers with the promise
// of more written across their foot, the watch button and the way out.
constexpr Place kBonusText{Anchor::Top, {0, -40}, {760, 200}, {0.5f, 1}};
constexpr Place kBonusStickers{Anchor::Top, {0, -250}, {520, 520}, {0.5f, 1}};
// Its top edge at 690 lies 80 above the stickers' foot, which is at 250 + 520 = 770.
constexpr Place kBonusMore{Anchor::Top, {0, -690}, {600, 130}, {0.5f, 1}};
constexpr float kBonusMoreSize = 96;
constexpr Place kBonusWatch{Anchor::Bottom, {0, 250}, {600, 170}};
constexpr Place kBonusExit{Anchor::Bottom, {0, 75}, {400, 130}};
constexpr float kBonusFadeSeconds = 0.2f;

constexpr Vec2 kStageSize{1080, 1920};
constexpr float kFireworkGap = 0.18f, kFireworkLife = 2, kFireworkLifeStep = 0.4f;
constexpr float kFireworkScale = 1.5f, kFireworkVolume = 0.3f;
constexpr std::array<std::string_view, 4> kFireworkKinds{
    "success/firework:single", "success/firework:double", "success/firework:triple",
    "success/firework:disco"};

// Indexed by the ChestType value less one, as kShakeStates is, so both must keep the enum's order:
// day 4 gives Chest2, index 1, the middle entry of each.
constexpr std::array<std::string_view, 3> kChestPictures{"star_bar/chest_1", "star_bar/chest_2",
                                                         "star_bar/chest_3"};
constexpr std::string_view kChestClips = "star_bar/progress_chest";
constexpr std::array<std::string_view, 3> kShakeStates{"ProgressChest1Shake", "ProgressChest2Shake",
                                                       "ProgressChest3Shake"};

CanvasGroup& GroupOf(Node& node) { return node.Require<CanvasGroup>(); }

/// Shown at once at `alpha` and `scale`, ready to come in.
void Prepare(const Object& owner, Node& node, float alpha, float scale) {
  // Switched off first, so that neither the short fade nor the jump in scale is seen.
  node.SetActive(false);
  GroupOf(node).Fade(owner, alpha, kPrepareSeconds);
  node.SetLocalScale(scale);
}

}  // namespace

// None has no entry in the picture and state tables, so a caller has to rule it out, or clamp the
// day, before indexing with the result.
ChestType DailyGiftScreen::ChestOfDay(int day) {
  if (day >= 1 && day <= 3) return ChestType::Chest1;
  if (day == 4) return ChestType::Chest2;
  if (day == 5) return ChestType::Chest3;
  return ChestType::None;
}

DailyGiftScreen& DailyGiftScreen::Build(Node& parent, MainMenuEventController& owner) {
  Node& root = AddStretch(parent, "DailyGiftScreen").GetNode();
  auto& screen = root.Add<DailyGiftScreen>();
  screen.mmecRef = owner;
  Node& content = AddRect(root, "Content", {.size = kStageSize}).GetNode();
  content.SetLocalScale(ScreenFitScale());
  screen.content = content;

  const PopupFrame frame = AddPopupFrame(content, "Frame", kFrameSize, "DailyGift");
  screen.frame = frame.root.Require<Image>();
  screen.dailyGift = frame.title;
  frame.title.GetNode().Add<TextEffect>();
  // The title's parent is the ribbon it lies on. Fading or scaling the ribbon takes the text
  // along, which is why the group goes here and not on the text.
  Node& ribbon = *frame.title.GetNode().Parent();
  ribbon.Add<CanvasGroup>();
  screen.titleRibbon = ribbon;
  screen.closeButton = frame.close;
  frame.close.GetNode().Add<CanvasGroup>();
  frame.close.onClick.Add(screen, [&screen] { screen.Close(true); });
  Node& body = frame.body.GetNode();

  for (int day = 1; day <= kDays; ++day) {
    const bool big = day > 3;
    // The order in which a card's children are added is a rule: PrepareCards and
    // ShowCompletedState know ChestAnimator and Claimed only as the last two. A new child has to
    // go in before them.
    Node& card =
        AddImage(body, "Day" + std::to_string(day), "events/daily_gift/card", kCards[day - 1])
            .GetNode();
    card.Add<CanvasGroup>();
    for (int half = 0; half < 2; ++half) {
      Node& glow =
          AddImage(card, "Glow" + std::to_string(half + 1),
                   half == 0 ? "star_bar/rays" : "new_chest/glow", big ? kBigCardGlow : kCardGlow)
              .GetNode();
      // A day owns two neighbouring entries, the rays at the even index and the glow at the odd
      // one: day 4 has 2 * 3 = 6 and 7.
      screen.chestGlows[2 * (day - 1) + half] = glow;
    }
    if (day == kDays) {
      Node& glows = AddRect(card, "Chest5Glows", big ? kBigCardGlow : kCardGlow).GetNode();
      AddImage(glows, "Sparkles", "star_bar/sparkles", Place::Stretch());
      screen.chest5Glows = glows;
    }
    Node& chest = AddImage(card, "Chest", "", big ? kBigCardChest : kCardChest).GetNode();
    screen.SetChestPicture(chest, day);
    screen.imgChests[day - 1] = chest;
    Text& label = AddLabel(card, "DayLabel", "", kCardDay, kCardDaySize, TextStyles::kOnWood);
    BindText(label, "DailyGiftDays", TextReplacement::Amount(day));
    // Second to last, so that a card turned over to a new streak leaves it away.
    Node& shaking = AddRect(card, "ChestAnimator", big ? kBigCardChest : kCardChest).GetNode();
    Node& shakingChest = AddImage(shaking, "Chest", "", Place::Stretch()).GetNode();
    screen.SetChestPicture(shakingChest, day);
    screen.chestAnimators[day - 1] = shaking.Add<Animator>(kChestClips);
    shaking.SetActive(false);
    // The claimed look goes last: a card before today shows it alone.
    AddImage(card, "Claimed", "events/daily_gift/claimed", Place::Stretch());
    screen.dayObjects[day - 1] = card;
  }

  screen.explainText = AddLocalizedParagraph(body, "Explain", "DailyGiftComeBackEveryDayRetain",
                                             kExplain, kExplainSize);
  screen.explainText->GetNode().Add<CanvasGroup>();
  screen.completedExplainText = AddLocalizedParagraph(
      body, "CompletedExplain", "DailyGiftComeBackTomorrow", kExplain, kExplainSize);
  screen.completedExplainText->GetNode().Add<CanvasGroup>();
  screen.completedTopText = AddLocalizedParagraph(body, "CompletedTop", "DailyGiftCompletedTopText",
                                                  kCompletedTop, kCompletedTopSize);
  screen.completedTopText->GetNode().Add<CanvasGroup>();

  MVButton& watch = AddStyledButton(body, "Watch", ButtonColor::Green, "freeGift", kWatch,
                                    {.picture = "menu_hud/video"});
  watch.GetNode().Add<CanvasGroup>();
  // These four refuse a tap while a press plays, their own included: each goes ahead of it.
  OnClickBeforeItsPress(watch, screen, [&screen] { screen.ClaimClicked(); });
  screen.adsButton = watch;
  screen.adsButtonShine = AddImage(watch, "Shine", "ui/shine", kShine).GetNode();
  screen.adsButtonShine->SetActive(false);
  // Stands in the same place as the watch button, so only one of the two may be on at a time.
  MVButton& proceed = AddStyledButton(body, "Continue", ButtonColor::Green,
                                      "Match3_Settings_Popup_Continue", kWatch);
  proceed.GetNode().Add<CanvasGroup>();
  OnClickBeforeItsPress(proceed, screen, [&screen] { screen.CloseCompleteScene(); });
  screen.continueBut = proceed;
  for (Node* part : {&screen.completedExplainText->GetNode(), &screen.completedTopText->GetNode(),
                     &proceed.GetNode()}) {
    part->SetActive(false);
  }

  Node& bonus = AddStretch(body, "BonusScene").GetNode();
  // Starts transparent, so that the first ShowBonusScene has a fade from 0 to run.
  bonus.Add<CanvasGroup>(0);
  AddLocalizedParagraph(bonus, "EarnBonus", "DailyGiftWatchOneMore", kBonusText, kExplainSize);
  AddImage(bonus, "Stickers", "events/daily_gift/stickers", kBonusStickers);
  AddLabel(bonus, "More", Localized("more") + "!", kBonusMore, kBonusMoreSize, TextStyles::kTitle);
  MVButton& bonusWatch = AddStyledButton(bonus, "BonusWatch", ButtonColor::Green, "freeGift",
                                         kBonusWatch, {.picture = "menu_hud/video"});
  OnClickBeforeItsPress(bonusWatch, screen, [&screen] { screen.BonusSceneAdsClicked(); });
  MVButton& exit = AddStyledButton(bonus, "BonusExit", ButtonColor::Red,
                                   "tofSceneRewardsExitButton", kBonusExit);
  OnClickBeforeItsPress(exit, screen, [&screen] { screen.CloseBonusSceneWithExit(); });
  bonus.SetActive(false);
  screen.bonusScene = bonus;

  screen.fireworkLayer = AddRect(content, "Fireworks", {.size = kStageSize}).GetNode();

  // Last of the content, so that it alone stays when everything else hides.
  const PopupFrame failed =
      AddPopupFrame(content, "VideoFailedPopup", kFailedSize, "video_Failed_Sign");
  AddLocalizedParagraph(failed.body, "Text", "you_Need_TO_Watch_All", kFailedText, kExplainSize);
  screen.imgVideoFailedChest = AddImage(failed.body, "Chest", "", kFailedChest).GetNode();
  MVButton& tryAgain = AddStyledButton(failed.body, "TryAgain", ButtonColor::Green,
                                       "video_Try_Again", kTryAgain, {.picture = "menu_hud/video"});
  tryAgain.onClick.Add(screen, [&screen] { screen.VideoFailedTryAgainClicked(); });
  failed.close.onClick.Add(screen, [&screen] { screen.VideoFailedClosed(); });
  failed.root.SetActive(false);
  screen.videoFailedPopup = failed.root;

  root.SetActive(false);
  return screen;
}

void DailyGiftScreen::SetChestPicture(Node& image, int day) {
  const ChestType kind = ChestOfDay(day);
  if (kind == ChestType::None) return;
  image.Require<Image>().SetPicture(kChestPictures[static_cast<int>(kind) - 1]);
}

bool DailyGiftScreen::Guard(float rearmSeconds, bool waitForPress) {
  // A refused tap changes nothing, neither the flag nor the time at which it opens again, so
  // tapping on doesn't lengthen the wait.
  if (!canPlayerMakeAction) return false;
  if (waitForPress && IsTweening(TweenId(Animations::kButtonClickedId))) return false;
  canPlayerMakeAction = false;
  After(rearmSeconds, [this] { canPlayerMakeAction = true; });
  return true;
}

// Puts the close button, the cards, the explanation and the watch button in their starting pose. A
// claimed card keeps only its last child. Another card loses only that one, and its glows stay as
// the caller set them, so the caller has to set them first.
void DailyGiftScreen::PrepareCards(bool allClaimed) {
  Prepare(*this, closeButton->GetNode(), 0.4f, 0.6f);
  for (int i = 0; i < kDays; ++i) {
    Node& card = *dayObjects[i];
    Prepare(*this, card, 0.4f, 0.6f);
    // With streakDay 3 the cards at 0 and 1 count as claimed, while 2, today's, and the later ones
    // do not.
    const bool claimed = allClaimed || i < streakDay - 1;
    const auto& children = card.Children();
    for (std::size_t c = 0; c < children.size(); ++c) {
      const bool last = c + 1 == children.size();
      if (claimed)
        children[c]->SetActive(last);
      else if (last)
        children[c]->SetActive(false);
    }
  }
  Prepare(*this, explainText->GetNode(), 0.5f, 1);
  Prepare(*this, adsButton->GetNode(), 0.4f, 0.4f);
}

void DailyGiftScreen::InitState(int state) {
  // The state counts from 0 and streakDay from 1: state 2 is day 3, whose glows are at 4 and 5.
  streakDay = state + 1;
  isCompleted = false;
  titleRibbon->SetActive(false);
  for (const Ref<Node>& glow : chestGlows) glow->SetActive(false);
  if (state >= 0 && state < kDays) {
    chestGlows[2 * state]->SetActive(true);
    chestGlows[2 * state + 1]->SetActive(true);
  }
  chest5Glows->SetActive(true);
  for (const auto& child : chest5Glows->Children()) child->SetActive(true);
  PrepareCards(false);
  // The clamp keeps the index in the table when the state is outside 0 to 4: state 5 makes
  // streakDay 6, which is taken as day 5 and gives index 2. Without it None would give -1.
  imgVideoFailedChest->Require<Image>().SetPicture(
      kChestPictures[static_cast<int>(ChestOfDay(std::clamp(streakDay, 1, kDays))) - 1]);
}

// The node is switched on only after the delay, and the held reference is tested then, as the node
// may be gone by that time. OutBack carries the scale a little past 1 before it settles.
void DailyGiftScreen::FadeIn(Node& node, float delay) {
  After(delay, [this, shown = Ref<Node>(node)] {
    if (!shown) return;
    shown->SetActive(true);
    GroupOf(*shown).Fade(*this, 1, kFadeSeconds);
    Tween(*shown).Scale(1, D).Ease(Ease::OutBack);
  });
}

// Leaves the node switched on, only transparent and at 0.4 of its size; the closing methods switch
// the whole screen off later.
void DailyGiftScreen::FadeOut(Node& node, float delay) {
  After(delay, [this, shown = Ref<Node>(node)] {
    if (!shown) return;
    GroupOf(*shown).Fade(*this, 0, kFadeSeconds);
    Tween(*shown).Scale(0.4f, D).Ease(Ease::InOutBack);
  });
}

void DailyGiftScreen::Show() {
  // The root is still off during this wait, which also gives the fades started by Prepare the time
  // to end. All delays below count from its end.
  After(0.2f, [this] {
    GetNode().SetActive(true);
    Node& title = *titleRibbon;
    title.SetActive(true);
    title.SetLocalScale(1);
    GroupOf(title).Fade(*this, 1, D);
    dailyGift->GetNode().Require<TextEffect>().Play();
    // The cards follow each other 0.025 s apart, the first at 0 and the last at 0.1 s.
    for (int i = 0; i < kDays; ++i) FadeIn(*dayObjects[i], T * static_cast<float>(i) / 4);
    After(T, [this] {
      Node& shine = *adsButtonShine;
      shine.SetActive(true);
      // One round is a sweep of 0.7 s and a rest of 1.8 s, 2.5 s in all. It never ends by itself,
      // so it carries an id by which StopTweens can kill it.
      Sequence()
          .Append(Tween(shine).MoveLocalX(kShineSweep / 2, kShineSeconds).Ease(Ease::InOutSine))
          .AppendInterval(kShineRest)
          .AppendCallback([held = Ref<Node>(shine)] {
            // Back to the left side after the rest, so that the next round sweeps the same way
            // again.
            if (held) held->SetLocalPosition({-kShineSweep / 2, held->LocalPosition().y});
          })
          .Loops(kForever)
          .Id("DailyGiftShine");
    });
    FadeIn(adsButton->GetNode(), 1.5f * T);
    After(1.5f * T, [this] {
      explainText->GetNode().SetActive(true);
      GroupOf(explainText->GetNode()).Fade(*this, 1, kTextFadeSeconds);
    });
    // Swaps today's still chest for the shaking one in the same place. With a streakDay outside 1
    // to 5 there is no chest to swap, and the indices below would leave their arrays.
    After(1.75f * T, [this] {
      if (streakDay < 1 || streakDay > kDays) return;
      imgChests[streakDay - 1]->SetActive(false);
      Animator& shaking = *chestAnimators[streakDay - 1];
      shaking.GetNode().SetActive(true);
      shaking.Play(kShakeStates[static_cast<int>(ChestOfDay(streakDay)) - 1]);
    });
    FadeIn(closeButton->GetNode(), 2.5f * T);
    // Begins at 1.1 s, well after the button's own entrance, which runs from 0.15 to 0.5 s.
    // Started earlier, the two would both be setting its scale.
    After(T + 1, [this] {
      Node& button = adsButton->GetNode();
      Sequence()
          .Append(Tween(button).Scale(1.06f, 0.45f).Ease(Ease::InOutSine))
          .Append(Tween(button).Scale(1, 0.45f).Ease(Ease::InOutSine))
          .Loops(kForever)
          .Id(std::string(kAdsButtonTweenId));
    });
  });
}

void DailyGiftScreen::ClaimClicked() {
  // The guard stays shut for 0.3 s and the controller is called after 0.2 s, so no second tap gets
  // in before the claim is handed over.
  if (!Guard(0.3f, true)) return;
  BrontelEventManager::Instance().DailyGiftClaimClicked(streakDay - 1);
  After(0.2f, [this] {
    if (mmecRef) mmecRef->DailyGiftClaimClicked();
  });
}

void DailyGiftScreen::GiveRewards() {
  for (int i = 0; i < kDays; ++i) {
    Node& card = *dayObjects[i];
    // Today's card flies to the middle and grows while the others vanish at once. With a streakDay
    // outside 1 to 5 no card stays.
    if (i == streakDay - 1) {
      Tween(card).MoveLocal(kGivenCardAt, D).Ease(Ease::OutBack);
      Tween(card).Scale(kGivenCardScale, D).Ease(Ease::OutBack);
    } else {
      card.SetActive(false);
    }
  }
  // Only today's card stays, under the title: no empty frame around it.
  FadeFrame(0, kFadeSeconds);
  // These go off without a fade. The failed popup is among them because the claim may have come
  // from its try again button.
  for (Node* part : {videoFailedPopup.Get(), &adsButton->GetNode(), &closeButton->GetNode(),
                     &explainText->GetNode()}) {
    part->SetActive(false);
  }
  if (streakDay == kDays) chest5Glows->SetActive(false);
  const ChestType kind = ChestOfDay(streakDay);
  // The card's flight takes 0.35 s of this, which leaves it standing for 0.7 s before the
  // controller takes over. Without a chest kind the controller is not called.
  After(1.05f, [this, kind] {
    if (kind != ChestType::None && mmecRef) mmecRef->GiveRewardsDG(kind);
  });
}

void DailyGiftScreen::ShowVideoFailed() {
  // The spinner hangs under the root and not under the content, so the loop below, which hides the
  // content's other children, leaves it alone. It goes after 4 s unless it is already gone.
  LoadingPopup& spinner = LoadingPopup::Show(GetNode());
  spinner.SetBGDarkness(0.4f, false);
  spinner.GetNode().SetAsLastSibling();
  After(4, [held = Ref<LoadingPopup>(spinner)] {
    if (held) held->KillObj();
  });
  BrontelEventManager::Instance().DailyGiftAdsSkipped(streakDay - 1);
  // Leaves the picture from InitState in place when streakDay has no chest.
  SetChestPicture(*imgVideoFailedChest, streakDay);
  for (const auto& child : content->Children()) {
    if (child.get() != videoFailedPopup.Get()) child->SetActive(false);
  }
  videoFailedPopup->SetActive(true);
  videoFailedPopup->SetLocalScale(1);
}

void DailyGiftScreen::VideoFailedTryAgainClicked() {
  // Unlike ClaimClicked, this neither waits for a press to end nor delays the call to the
  // controller.
  if (!Guard(0.3f)) return;
  BrontelEventManager::Instance().DailyGiftTryAgainClicked(streakDay - 1);
  if (mmecRef) mmecRef->DailyGiftClaimClicked();
}

bool DailyGiftScreen::ClaimOnItsWay() const { return mmecRef && mmecRef->IsWaitingForServer(); }

void DailyGiftScreen::VideoFailedClosed() {
  // Only looks at the flag and leaves it open, because Close below has to pass Guard itself and
  // would refuse if it were shut here. The claim is tested here too, so that the gift isn't marked
  // as given up when Close would then refuse.
  if (!canPlayerMakeAction || ClaimOnItsWay()) return;
  // Today's gift is given up: the button stays away for the rest of the day.
  Prefs().SetInt(MainMenuEventController::kGiftClaimedKey, 1);
  videoFailedPopup->SetActive(false);
  BrontelEventManager::Instance().DailyGiftTryAgainClose(streakDay - 1);
  Close(true);
}

void DailyGiftScreen::StopShaking() {
  for (const Ref<Animator>& shaking : chestAnimators) shaking->GetNode().SetActive(false);
}

void DailyGiftScreen::StopTweens(bool completedParts) {
  // The two endless loops are killed by id, and the remaining motion by target, part by part.
  KillTweens(std::string(kAdsButtonTweenId));
  KillTweens("DailyGiftShine");
  std::vector<Node*> parts{titleRibbon.Get(), &closeButton->GetNode(), &explainText->GetNode(),
                           &adsButton->GetNode(), adsButtonShine.Get()};
  for (const Ref<Node>& card : dayObjects) parts.push_back(card.Get());
  if (completedParts) {
    for (Node* part : {&continueBut->GetNode(), &completedExplainText->GetNode(),
                       &completedTopText->GetNode()}) {
      parts.push_back(part);
    }
  }
  // Scaling runs on the node and fading on its CanvasGroup, so each is a target of its own. The
  // shine has no group, hence the test.
  for (Node* part : parts) {
    KillTweensOf(*part);
    if (CanvasGroup* group = part->Get<CanvasGroup>()) KillTweensOf(*group);
  }
  StopShaking();
  adsButtonShine->SetActive(false);
}

void DailyGiftScreen::Close(bool destroyObj) {
  // The back key reaches the close buttons under the loading popup; a claim on its way plays its
  // video when it lands, and the video's chest needs the screen.
  if (destroyObj && ClaimOnItsWay()) return;
  // Comes after the test for a claim, so that a refused close doesn't shut the guard.
  if (!Guard(0.7f)) return;
  // With destroyObj the times from the tap are: motion from 0.1 s, shaking off at 0.55, tweens
  // stopped at 0.7, the controller told at 0.8 and the root off at 0.9. The last card is done at
  // 0.1 + 0.15 + 0.35 = 0.6 s, just before the tweens are stopped.
  After(0.1f, [this, destroyObj] {
    CloseWithAnim();
    if (destroyObj) {
      After(0.7f, [this] {
        if (mmecRef) mmecRef->CloseDailyGift();
      });
      After(0.45f, [this] { StopShaking(); });
    } else {
      StopShaking();
    }
  });
  After(0.7f, [this] { StopTweens(false); });
  After(0.9f, [this] { GetNode().SetActive(false); });
}

// Fades the frame's picture alone; the cards and panels on it keep their own alpha.
void DailyGiftScreen::FadeFrame(float alpha, float seconds, float delay) {
  Tween(*frame).Fade(alpha, seconds).Delay(delay);
}

void DailyGiftScreen::CloseWithAnim() {
  // The pulse has to end first, or it would go on setting the scale that FadeOut shrinks.
  KillTweens(std::string(kAdsButtonTweenId));
  const float d = 1.5f * T;
  FadeFrame(0, kFadeSeconds, d);
  FadeOut(*dayObjects[0], d);
  // The cards leave in the opposite order to their entrance: day 5 at 0.05 s, day 2 at 0.125 and
  // day 1, above, last at 0.15.
  for (int i = 1; i < kDays; ++i) FadeOut(*dayObjects[i], d - T * static_cast<float>(i) / 4);
  if (completedTopText->GetNode().IsActiveSelf()) {
    After(d, [this] { GroupOf(completedTopText->GetNode()).Fade(*this, 0, kFadeSeconds); });
  }
  // Only the button on show is faded, the watch button on a day screen or the continue button on
  // the completed one.
  for (Node* button : {&adsButton->GetNode(), &continueBut->GetNode()}) {
    if (button->IsActiveSelf()) FadeOut(*button, 0);
  }
  GroupOf(explainText->GetNode()).Fade(*this, 0, kTextFadeSeconds);
  GroupOf(completedExplainText->GetNode()).Fade(*this, 0, kFadeSeconds);
  FadeOut(closeButton->GetNode(), 0);
  Node& title = *titleRibbon;
  Tween(title).Scale(0.4f, 0.15f).Delay(0.15f).Ease(Ease::InBack);
  // The title's shrinking waits 0.15 s and lasts 0.15 s, so it is switched off just as that ends.
  After(0.3f, [shown = Ref<Node>(title)] {
    if (shown) shown->SetActive(false);
  });
}

void DailyGiftScreen::InitCompletedState() {
  isCompleted = true;
  // Day 5 stands for the finished streak, and PrepareCards is told outright that all five are
  // claimed, since streakDay alone would leave the fifth open.
  streakDay = kDays;
  Node& title = *titleRibbon;
  title.SetActive(false);
  dailyGift->SetText(LocalizationManager::Instance().IsLatin()
                         ? Localized("Match3_Summary_Well_Done")
                         : std::string("Well Done!"));
  for (const Ref<Node>& glow : chestGlows) glow->SetActive(false);
  chest5Glows->SetActive(false);
  // The children go off as well as their parent, because the turning of the cards switches the
  // parent on again; this keeps the sparkles away then.
  for (const auto& child : chest5Glows->Children()) child->SetActive(false);
  PrepareCards(true);
  for (Node* text : {&completedExplainText->GetNode(), &completedTopText->GetNode()}) {
    Prepare(*this, *text, 0.5f, 1);
  }
  Prepare(*this, continueBut->GetNode(), 0.4f, 0.4f);
}

void DailyGiftScreen::ShowCompletedState() {
  After(0.2f, [this] {
    PlayFireWorks(kFireworks);
    GetNode().SetActive(true);
    Node& top = completedTopText->GetNode();
    top.SetActive(true);
    GroupOf(top).Fade(*this, 1, kTextFadeSeconds);
    for (int i = 0; i < kDays; ++i) FadeIn(*dayObjects[i], T * static_cast<float>(i) / 4);
    // The watch button and the explanation share their places with the continue button and the
    // completed text, so they must be off here.
    adsButton->GetNode().SetActive(false);
    explainText->GetNode().SetActive(false);
    Node& title = *titleRibbon;
    title.SetActive(true);
    title.SetLocalScale(1);
    GroupOf(title).Fade(*this, 1, D);
    dailyGift->GetNode().Require<TextEffect>().Play();
    After(1.5f * T, [this] {
      Node& text = completedExplainText->GetNode();
      text.SetActive(true);
      GroupOf(text).Fade(*this, 1, kTextFadeSeconds);
    });
    // The cards turn over to the fresh look of a new streak.
    After(2.5f, [this] {
      for (int i = 0; i < kDays; ++i) {
        Node& card = *dayObjects[i];
        // Each card narrows to nothing in 0.25 s, changes its children while it can't be seen, and
        // widens again. The starts are 0.21 s apart, so day 5 begins at 0.84 s and is done at
        // 1.34.
        Tween(card)
            .ScaleX(0, 0.25f)
            .Delay(0.21f * static_cast<float>(i))
            .OnComplete([this, turned = Ref<Node>(card)] {
              if (!turned) return;
              const auto& children = turned->Children();
              for (std::size_t c = 0; c < children.size(); ++c) {
                // Switches on all but the last two children, the shaking chest and the claimed
                // look. On a card of six that is 0 to 3: both glows, the chest and the day's
                // label.
                children[c]->SetActive(c + 2 < children.size());
              }
              // The line above has just lit this card's rays too, so the even entries go off again
              // and only the soft glow stays. Doing it for all the days at each turn does no harm.
              for (int g = 0; g < 2 * kDays; g += 2) chestGlows[g]->SetActive(false);
              Tween(*turned).ScaleX(1, 0.25f);
            });
      }
    });
    // The turning ends at about 2.5 + 1.34 = 3.84 s, so the button comes in only when the cards
    // are at rest.
    FadeIn(continueBut->GetNode(), 4);
  });
}

void DailyGiftScreen::PlayFireWorks(int count) {
  if (count < 1) return;
  // Places are measured from the middle of the stage: x runs from -440 to about 440, and y from 50
  // to about 910, which keeps the fireworks in the upper half.
  const int width = static_cast<int>(kStageSize.x), height = static_cast<int>(kStageSize.y);
  Random& random = DecorRandom();
  std::vector<Vec2> places;
  for (int j = 0; j < count; ++j) {
    const int x = random.Range(100, width - 100) - width / 2;
    const int y = random.Range(50, (height - 100) / 2);
    places.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  for (int j = 0; j < count; ++j) {
    // One rocket every 0.18 s, with the four kinds in turn. Of 15 the last starts at 14 * 0.18 =
    // 2.52 s.
    After(kFireworkGap * static_cast<float>(j), [this, j, at = places[j]] {
      Node& firework = fireworkLayer->AddChild("Firework", at);
      firework.SetLocalScale(kFireworkScale);
      firework.Add<ParticleSystem>(kFireworkKinds[j % kFireworkKinds.size()], Units::Pixels);
      Sounds().Play("chestFirework", kFireworkVolume);
      // Later rockets are kept longer: the first for 2 s, the fifteenth for 2 + 14 * 0.4 = 7.6 s.
      After(kFireworkLife + kFireworkLifeStep * static_cast<float>(j),
            [made = Ref<Node>(firework)] {
              if (made) made->Destroy();
            });
    });
  }
}

void DailyGiftScreen::CloseCompleteScene() {
  if (!Guard(0.3f, true)) return;
  // Counted from the tap, the motion starts at 0.2 s, the controller is told at 0.7, the tweens
  // stop at 0.8 and the root goes off at 1.0. The completed parts are stopped too, as they are the
  // ones on show.
  After(0.2f, [this] {
    CloseWithAnim();
    After(0.5f, [this] {
      if (mmecRef) mmecRef->CloseDailyGift();
    });
    StopShaking();
    After(0.6f, [this] {
      StopTweens(true);
      After(0.2f, [this] { GetNode().SetActive(false); });
    });
  });
}

// Puts back what GiveRewards and CloseWithAnim take away, the frame's picture and the title at
// full size and alpha, before the panel fades in on them.
void DailyGiftScreen::ShowBonusScene() {
  Node& title = *titleRibbon;
  title.SetLocalScale(1);
  title.SetActive(true);
  GroupOf(title).Fade(*this, 1, 0);
  FadeFrame(1, kBonusFadeSeconds);
  bonusScene->SetActive(true);
  GroupOf(*bonusScene).Fade(*this, 1, kBonusFadeSeconds);
}

void DailyGiftScreen::HideBonusScene(Callback then) {
  // The frame and its title go with the panel, which stood alone on them.
  FadeFrame(0, kBonusFadeSeconds);
  GroupOf(*titleRibbon).Fade(*this, 0, kBonusFadeSeconds);
  // The end of the panel's fade drives the rest: the panel and the root are off before `then`
  // runs, so it finds the screen already gone. An empty callback is allowed.
  GroupOf(*bonusScene).Fade(*this, 0, kBonusFadeSeconds).OnComplete([this, then = std::move(then)] {
    bonusScene->SetActive(false);
    GetNode().SetActive(false);
    if (then) then();
  });
}

void DailyGiftScreen::BonusSceneAdsClicked() {
  if (!Guard(0.3f, true)) return;
  // The wait is shorter than the 0.3 s guard that both bonus buttons share, so the exit can't be
  // tapped before this choice reaches the controller, nor the other way round.
  After(0.2f, [this] {
    BrontelEventManager::Instance().DailyGiftBonusSceneAdsClicked(streakDay - 2);
    if (mmecRef) mmecRef->BonusSceneAdsClicked();
  });
}

void DailyGiftScreen::CloseBonusSceneWithExit() {
  if (!Guard(0.3f, true)) return;
  After(0.2f, [this] {
    if (mmecRef) mmecRef->BonusSceneExitClickedDG();
    BrontelEventManager::Instance().DailyGiftBonusSceneExitClicked(streakDay - 2);
  });
}

}  // namespace mv
