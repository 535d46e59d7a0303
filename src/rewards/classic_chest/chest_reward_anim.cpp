/*
 * Runs the reward chest from its arrival on screen to the closing tap. Init or InitM3 sets the
 * scene, draws the path and, except for a chapter chest, starts the flight; the tap then opens the
 * chest and SpitCards hands the rows to the spitter. A chapter chest turns this round: its tap
 * breaks the chains first, and flight and opening follow by themselves. The steps are linked by
 * After timers and tween callbacks over shared members, chiefly chestAnim, path, cardDurations and
 * the can-pass flags, so the chest type and the chest flags must be set before either entry call.
 */
#include "rewards/classic_chest/chest_reward_anim.h"

#include "backend/analytics/brontel_event_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/screens/click_block.h"
#include "foundation/screens/menu_chrome.h"
#include "foundation/widgets/safe_area.h"
#include "platform/platform.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/classic_chest/chest_reward_card_settlement.h"
#include "rewards/classic_chest/spit_one_card_anim.h"

namespace mv {
namespace {

constexpr float kTitleAfter = 1.2f;
constexpr float kChapterTextsAfter = 0.2f;
/// Below this screen fit (a screen as wide as a tablet's) the chest comes down lower and smaller.
constexpr float kTabletFit = 0.9f;
constexpr float kArrivalSeconds = 1.0166667f;
constexpr float kChapterArrivalSeconds = 1.0f;
// The paths drawn here have four points; PlayHitPs reacts to this waypoint number alone, so a path
// of another length needs another number.
constexpr int kLandingWaypoint = 3;
constexpr float kLandingAfter = 0.06f;
constexpr float kLandingShown = 1.2f;
constexpr float kChapterLandingDrop = 50;
constexpr float kPromptAfter = 0.6f;
constexpr float kBobSeconds = 2.6666667f;
constexpr float kOpenPromptHidden = 0.5833333f;
constexpr float kDropToBottom = 0.1f;
// The chained chest, from the open tap.
constexpr float kChainDropAfter = 1.4f;
// Counted from the same tap as kChainDropAfter, so the drop state has 0.2 s before the flight
// starts. It must stay the later of the two.
constexpr float kChainPathAfter = 1.6f;
constexpr float kChapterSpitAfter = 0.5f;
constexpr float kChapterOpenAfter = 0.1f;
// The spit and the summary, from the chest's opening.
constexpr float kSpitLoopAfter = 0.25f;
constexpr float kBonusSpitLoopAfter = 0.7f;
constexpr float kDailyGiftSummaryExtra = 1;
constexpr float kBonusSummaryExtra = 0.5f;
// Must be longer than the loop delay of the normal spit (0.25 s), because the pass timer reads
// cardDurations when this runs out and the cards must have been handed over by then.
constexpr float kPassAfter = 1;
constexpr float kPromptFade = 0.5f;
constexpr int kSummaryFireworks = 16;
constexpr float kFireworkFirst = 0.15f;
constexpr float kFireworkGap = 0.2f;
constexpr float kFireworkVolume = 0.3f;
/// Outside the menu the fireworks are shown larger, as the level's screens are.
constexpr float kM3FireworkScale = 1.6f;
constexpr float kDimAlpha = 0.6f;
constexpr float kDimFade = 0.4f;
constexpr int kStreakBigGift = 5;

// Turns an offset in the node's own units into a world offset. Subtracting the mapped origin
// cancels the node's position, so that only its scale and rotation count.
Vec2 WorldOffset(const Node& space, Vec2 pixels) {
  return space.LocalToWorld(pixels) - space.LocalToWorld({0, 0});
}

}  // namespace

// Gives the animator state names for a chest. A chapter chest has no daily gift arrival, which
// InitM3 never asks for since it leaves its chapter branch first; None gives empty names.
ChestStates ChestStatesOf(ChestType chestType) {
  // The second and third chests play each other's states.
  const auto named = [](int n) {
    const std::string c = "Chest" + std::to_string(n);
    return ChestStates{c + "ProgresstoMainPos", c + "DailyGiftProgresstoMainPos", c + "TaptoOpen",
                       c + "Open", c + "OpenSequence"};
  };
  switch (chestType) {
    case ChestType::Chest1:
      return named(1);
    case ChestType::Chest2:
      return named(3);
    case ChestType::Chest3:
      return named(2);
    case ChestType::Chapter:
      return {"ChestChainIdle", "", "ChestChainExplode", "ChestChainedOpen",
              "ChestChainedOpenSequence"};
    case ChestType::None:
      break;
  }
  return {};
}

Vec2 ChestRewardAnim::HandleScale() const { return Vec2(ScreenFitScale()); }

Animator& ChestRewardAnim::ChestAnimator() const { return chestAnim->Require<Animator>(); }

// The node that flies along the path. For a chapter chest that is the parent of the animated node,
// so KillChestTweens, which works on chestAnim itself, does not stop a chapter flight.
Node& ChestRewardAnim::ChestMover() const {
  return isChapterChest ? *chestAnimChapter->Parent() : *chestAnim;
}

// The in-level or menu scene wins over the star chest's screen when both are set. With neither, a
// shared empty list keeps the returned reference valid.
const CardRows& ChestRewardAnim::Cards() const {
  static const CardRows kNone;
  if (crRefM3) return crRefM3->noDupes;
  if (crRef) return crRef->noDupes;
  return kNone;
}

void ChestRewardAnim::DressChest() {
  if (isChapterChest) return;
  // Each kind of chest has its own wood and metal; the states are shared.
  const std::string kind = "classic_chest/chest_" + std::to_string(static_cast<int>(chestType));
  chestAnim->Find("Body")->Require<Image>().SetPicture(kind + "_body");
  chestAnim->Find("Lid")->Require<Image>().SetPicture(kind + "_lid");
}

// Does nothing when the chest is shown outside the menu without the star chest's screen. Init
// bypasses this test and blocks clicks directly.
void ChestRewardAnim::SetClickBlocker(bool on) {
  if (_isMainMenu || crRef) BlockClicks(*clickBlocker, ClickBlockReason::ChestReward, on);
}

void ChestRewardAnim::KillChestTweens() { KillTweensOf(*chestAnim); }

// Moves the path's reference nodes, so it has to run before DrawPathM3 reads their positions.
// refBottom moves as well, since OpenTapped drops the chest there.
void ChestRewardAnim::FitToScreen() {
  const float s = HandleScale().x;
  if (ScreenFit() >= kTabletFit) return;
  chestParentTransform->SetLocalScale(s);
  refChest3Ref1->SetPosition(chestBottomForIpad1->Position());
  refChest2Ref2->SetPosition(chestBottomForIpad2->Position());
  refBottom->SetPosition(chestBottomForIpad2->Position());
}

void ChestRewardAnim::SpreadOverTallScreen() {
  // The spitter grows by this on a screen taller than 9:16, from the screen's middle. The summary
  // grows with it, so that its slots keep their cards apart; the title over the cards and the
  // prompts under them move out by as much, so that they stay clear of the cards.
  const float grown = ScreenFitScale(ScreenFitForm::TallScreen);
  // The steps below multiply what is already there, so this may run only once per screen: with a
  // growth of 1.1, a prompt at -400 goes to -440, and a second run would take it to -484.
  if (grown <= 1) return;
  Node& summary = *crcsRef->GetNode().Parent();
  summary.SetLocalPosition(summary.LocalPosition() * grown);
  summary.SetLocalScale(summary.LocalScale() * grown);
  for (const Ref<Text>& text : {textfxReward, textfxTaptoOpen, textTapToContinue}) {
    RectTransform& place = text->GetNode().Require<RectTransform>();
    place.SetAnchoredPosition(place.AnchoredPosition() * grown);
  }
}

void ChestRewardAnim::InitM3ChapterComplete(ChestRewardM3Scene& chestRewardM3Scene,
                                            QuestCategory qc, bool isMainMenu) {
  InitM3(chestRewardM3Scene, qc, isMainMenu);
}

void ChestRewardAnim::InitM3(ChestRewardM3Scene& chestRewardM3Scene, QuestCategory qc,
                             bool isMainMenu) {
  GeneralHelper::Instance().setMainMenuFpsMax = true;
  FitToScreen();
  SpreadOverTallScreen();
  _isMainMenu = isMainMenu;
  crRefM3 = chestRewardM3Scene;
  questCategory = qc;
  // Without a chest the node is only switched off: no timer is started and closed() is not called
  // from here.
  if (chestType == ChestType::None) {
    GetNode().SetActive(false);
    return;
  }
  After(kTitleAfter, [this] {
    textfxReward->GetNode().SetActive(true);
    textfxReward->GetNode().Require<TextEffect>().Play();
    if (isDGChest) BindText(*textfxReward, "DailyGift");
  });
  // From here on chestAnim and the reference nodes stand for the chapter chest, so that the shared
  // methods work on it unchanged. The swap must come before ChestAnimator and DrawPathM3 are used
  // below.
  if (isChapterChest) {
    chestAnim->SetActive(false);
    chestAnim = chestAnimChapter;
    chestAnimChapter->Parent()->SetLocalScale(HandleScale());
    chestAnim->SetActive(true);
    refHitPS = chapterRefHitPs;
    refChestOpened = chapterRefChestOpened;
    socaRef->refSpawn = chapterRefSpawn;
    socaRef->refSpawnToFill = chapterRefSpawnToFill;
    After(kChapterTextsAfter, [this] {
      BindText(*textfxReward, "chestAnimChapterReward");
      BindText(*textfxTaptoOpen, "TapToUnlock");
      textfxTaptoOpen->GetNode().SetActive(true);
      // Pulses without end until ChapterTapped kills the tween on this node.
      Tween(textfxTaptoOpen->GetNode())
          .Scale(1.08f, 0.6f)
          .Ease(Ease::InOutSine)
          .Loops(kForever, LoopType::Yoyo);
    });
  }
  if (isMainMenu) SetClickBlocker(true);
  DressChest();
  const ChestStates states = ChestStatesOf(chestType);
  // The chapter chest stays chained at the start of its path. The path is only stored here, and
  // ChapterTapped sets off the flight, so the blocker is lifted and the button shown at once.
  if (isChapterChest) {
    chestAnim->SetActive(true);
    chainState = 1;
    ChestAnimator().Play(states.arrival);
    DrawPathM3();
    crcsRef->InitM3(chestRewardM3Scene);
    SetClickBlocker(false);
    buttonTap->GetNode().SetActive(true);
    return;
  }
  chestAnim->SetActive(true);
  ChestAnimator().Play(isDGChest ? states.dailyGiftArrival : states.arrival);
  DrawPathM3();
  // The tween is given path here, so DrawPathM3 has to come first.
  MoveChest(false);
  crcsRef->InitM3(chestRewardM3Scene);
}

void ChestRewardAnim::Init() {
  GeneralHelper::Instance().setMainMenuFpsMax = true;
  SpreadOverTallScreen();
  if (chestType == ChestType::None) {
    GetNode().SetActive(false);
    return;
  }
  MenuChrome::Of(GetNode()).HideBars(/*darken=*/true);
  After(kTitleAfter, [this] {
    if (chestType == ChestType::Chest3) resetStarBar();
    BindText(*textfxReward, "reward");
    textfxReward->GetNode().SetActive(true);
    textfxReward->GetNode().Require<TextEffect>().Play();
  });
  // Stays on through the flight; TapToOpen lifts it when the chest can be tapped.
  BlockClicks(*clickBlocker, ClickBlockReason::ChestReward, true);
  hideStarBarChest(chestType);
  DressChest();
  chestAnim->SetActive(true);
  ChestAnimator().Play(ChestStatesOf(chestType).arrival);
  DrawPath();
  MoveChest(true);
  // The summary lays out the cards that the screen deals.
  crcsRef->crRef = crRef;
  crcsRef->Init();
}

// Puts the star chest at its type's start position, shifted by (5, 30) in this node's units, and
// leads it through two points of its own and two shared ones. Other chest types leave the path
// empty.
void ChestRewardAnim::DrawPath() {
  path.clear();
  const Node& space = GetNode();
  Ref<Node> first, second;
  Vec2 start;
  switch (chestType) {
    case ChestType::Chest1:
      start = mmChest1StartPos, first = refChest1Ref1, second = refChest1Ref2;
      break;
    case ChestType::Chest2:
      start = mmChest2StartPos, first = refChest2Ref1, second = refChest2Ref2;
      break;
    case ChestType::Chest3:
      start = mmChest3StartPos, first = refChest3Ref1, second = refChest3Ref2;
      break;
    default:
      return;
  }
  chestAnim->SetPosition(space.LocalToWorld(start + Vec2{5, 30}));
  path = PathThrough({first, second, refBottomest, refBottom});
}

// The same path serves every chest type of this mode, and the chest is set on the first reference
// node before it. The node that is moved depends on ChestMover, so a chapter chest must have been
// swapped in already.
void ChestRewardAnim::DrawPathM3() {
  path.clear();
  ChestMover().SetPosition(refChest1Ref1->Position());
  path = PathThrough({refChest1Ref2, refChest2Ref1, refChest3Ref1, refChest2Ref2});
}

// The screen may move between the path's making and the chest's flight: a chapter's chest is made
// on the story page while the menu still shows the play page, and flies once the pages have slid
// over. The path is kept where the chest's own position is, so that it goes along.
std::vector<Vec2> ChestRewardAnim::PathThrough(std::initializer_list<Ref<Node>> points) const {
  // The parent's space is the one in which PathLocal moves the node; points in any other space
  // would send the chest astray.
  const Node& space = *ChestMover().Parent();
  std::vector<Vec2> through;
  for (const Ref<Node>& point : points) through.push_back(space.WorldToLocal(point->Position()));
  return through;
}

void ChestRewardAnim::MoveChest(bool starMode) {
  const float seconds = isChapterChest ? kChapterArrivalSeconds : kArrivalSeconds;
  if (starMode) Sounds().Play("chestFlying");
  Tween(ChestMover())
      .PathLocal(path, seconds)
      .Ease(easePath)
      .OnWaypoint([this](int waypoint) { PlayHitPs(waypoint); })
      .OnComplete([this, starMode] {
        // A chapter chest had its tap before the flight and goes on to open by itself; the others
        // now wait for theirs.
        if (isChapterChest) {
          if (stage) stage->FadeAllStories();
          After(kChapterSpitAfter, [this] { ChapterSpitCards(); });
        } else {
          TapToOpen(starMode);
        }
      });
}

void ChestRewardAnim::PlayHitPs(int waypoint) {
  // Waypoints before the landing pass without dust or sound.
  if (waypoint != kLandingWaypoint) return;
  After(kLandingAfter, [this] {
    chestHitPS->SetActive(true);
    Sounds().Play("chestLanding");
    // The chapter chest's landing effect sits 50 of this node's units lower, converted because the
    // position set below is a world position.
    const Vec2 drop = isChapterChest ? WorldOffset(GetNode(), {0, -kChapterLandingDrop}) : Vec2{};
    for (const auto& child : chestHitPS->Children()) {
      chestHitPS->SetPosition(refHitPS->Position() + drop);
      if (auto* system = child->Get<ParticleSystem>()) system->Play();
    }
    After(kLandingShown, [this] { chestHitPS->SetActive(false); });
  });
}

void ChestRewardAnim::TapToOpen(bool starMode) {
  KillChestTweens();
  After(kPromptAfter, [this, starMode] {
    if (starMode) BindText(*textfxTaptoOpen, "tap_To_Open");
    textfxTaptoOpen->GetNode().SetActive(true);
  });
  ChestAnimator().Play(ChestStatesOf(chestType).waiting);
  SetClickBlocker(false);
  // The curve runs from 0 to 1 at half time and back to 0, so each round ends where it began and
  // Restart shows no jump. The move has no end of its own; OpenTapped kills it before the drop.
  Tween(*chestAnim)
      .MoveLocalY(taptoOpenMoveY, kBobSeconds)
      .Relative()
      .Ease(Curve{{{0, 0}, {0.5f, 1}, {1, 0}}})
      .Loops(kForever, LoopType::Restart);
  buttonTap->GetNode().SetActive(true);
}

void ChestRewardAnim::ButtonTapped() {
  // The flag makes the opening run once, since PlayFireWorks shows the same button again for the
  // summary.
  if (!firstTimeButtonTapped) return;
  firstTimeButtonTapped = false;
  OpenTapped(true);
}

void ChestRewardAnim::ButtonTappedM3() {
  if (isChapterChest) {
    ChapterTapped();
    return;
  }
  if (!firstTimeButtonTappedM3) return;
  firstTimeButtonTappedM3 = false;
  OpenTapped(false);
}

void ChestRewardAnim::OpenTapped(bool starMode) {
  buttonTap->GetNode().SetActive(false);
  SetClickBlocker(true);
  After(kOpenPromptHidden, [this] {
    textfxTaptoOpen->GetNode().SetActive(false);
    chestOpenedPS->SetPosition(refChestOpened->Position());
  });
  KillChestTweens();
  // The bob was killed just above, as both tweens move chestAnim. The opening state and the spit
  // wait for the drop to end, so that the chest opens at the bottom.
  Tween(*chestAnim).Move(refBottom->Position(), kDropToBottom).OnComplete([this, starMode] {
    Sounds().Play("ChestOpening");
    KillChestTweens();
    ChestAnimator().Play(ChestStatesOf(chestType).opening);
    const bool dailyGift = !starMode && isDGChest;
    SpitCards(kSpitLoopAfter, dailyGift ? kDailyGiftSummaryExtra : 0, dailyGift, false);
  });
}

void ChestRewardAnim::ChapterTapped() {
  // Once the chest is open the chains are gone, and a tap leaves it be.
  if (ChestAnimator().CurrentState() == "ChestChainedOpen" ||
      ChestAnimator().CurrentState() == "ChestChainedOpenSequence")
    return;
  chainState = 2;
  ChestAnimator().Play("ChestChainExplode");
  // Taps before the opening may get this far again, but only the first one starts the timers; a
  // second flight would spit the cards twice.
  if (!firstTimeButtonTappedM3) return;
  firstTimeButtonTappedM3 = false;
  SetClickBlocker(true);
  buttonTap->GetNode().SetActive(false);
  if (stage) stage->ChestDropped();
  After(kChainDropAfter, [this] {
    KillTweensOf(textfxTaptoOpen->GetNode());
    textfxTaptoOpen->GetNode().SetActive(false);
    ChestAnimator().Play("ChestChainDrop2");
  });
  // The flight starts 1.6 s after the tap and takes 1 s; with the 0.5 s and 0.1 s that follow, the
  // chest opens after about 3.2 s and the cards come 0.25 s later.
  After(kChainPathAfter, [this] { MoveChest(false); });
}

void ChestRewardAnim::ChapterSpitCards() {
  After(kChapterOpenAfter, [this] {
    KillChestTweens();
    Sounds().Play("ChestOpening");
    ChestAnimator().Play("ChestChainedOpen");
    SpitCards(kSpitLoopAfter, 0, false, false);
  });
}

// Deals the cards and times what follows them. Both timers rest on cardDurations, which is read
// only after the loop has run, never at the time of this call. The normal spit unlocks the pass
// tap by a timer of its own; a daily gift or bonus spit unlocks it in FinishSpitCardsForDailyGift.
void ChestRewardAnim::SpitCards(float loopDelay, float summaryExtra, bool dailyGift, bool bonus) {
  const bool starMode = !crRefM3;
  KillChestTweens();
  chestOpenedPS->SetActive(false);
  Node& dim = *GetNode().Find("Dim");
  Tween(dim.Require<Image>()).Fade(kDimAlpha, kDimFade);
  After(loopDelay, [this, summaryExtra, dailyGift, bonus, starMode] {
    for (const CardRow& row : Cards()) {
      // Empty rows and rows with nothing collected get no card.
      if (!row || row->collectedForAnim == 0) continue;
      socaRef->SpitOneCard(row, durCardChesttoMid, durPSChesttoMid, durCardMidtoMainPos,
                           durNonCatLevelUp);
    }
    const float total = cardDurations;
    After(total + summaryExtra, [this, dailyGift, bonus, starMode] {
      if (!dailyGift && !bonus) {
        ShowSummary(starMode);
        return;
      }
      if (dailyGift) BrontelEventManager::Instance().DailyGiftBonusSceneAdsNotLoaded();
      FinishSpitCardsForDailyGift();
    });
  });
  if (dailyGift || bonus) return;
  After(kPassAfter, [this, starMode] {
    // Nested so that cardDurations is read one second in, after the cards were dealt. If it is 4
    // s, the summary comes at 4.25 s and the tap is let through at 5 s.
    After(cardDurations, [this, starMode] {
      (starMode ? canPassRewardScreen : canPassRewardScreenM3) = true;
      SetClickBlocker(false);
    });
  });
}

void ChestRewardAnim::ShowSummary(bool starMode) {
  PlayFireWorks(!starMode);
  if (!starMode) KillChestTweens();
  ShowTapToContinue();
}

void ChestRewardAnim::ShowTapToContinue() {
  Text& prompt = *textTapToContinue;
  BindText(prompt, "Tap_To_Continue");
  prompt.GetNode().SetActive(true);
  Tween(prompt).Color(kWhite, kPromptFade);
  Sounds().Play("ChestCompleted");
}

// Sets the M3 flag alone, as both ways here need that mode: a daily gift spit comes from the
// non-star tap, and a bonus spit requires crRefM3.
void ChestRewardAnim::FinishSpitCardsForDailyGift() {
  PlayFireWorks(true);
  chestOpenedGlowPS->SetActive(true);
  ShowTapToContinue();
  canPassRewardScreenM3 = true;
  SetClickBlocker(false);
}

void ChestRewardAnim::SpitCardsDailyForGiftMore() {
  if (!crRefM3) return;
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.gemLifeStickerType = "dailyChestBonus";
  analytics.sourceLevel = static_cast<int>(chestType);
  crRefM3->MoreRewardsDG(chestType);
  chestOpenedGlowPS->SetActive(true);
  // The second round's timers must not count the time of the first round's cards, so this is
  // cleared before SpitCards.
  cardDurations = 0;
  crcsRef->isBonusDGCard = true;
  SpitCards(kBonusSpitLoopAfter, kBonusSummaryExtra, false, true);
}

void ChestRewardAnim::PlayFireWorks(bool m3) {
  // The opening tap hid the button; it has to be back for the summary.
  buttonTap->GetNode().SetActive(true);
  LaunchFireworks(kSummaryFireworks, m3);
}

void ChestRewardAnim::PlayFireWorkForUpgrade(int count) { LaunchFireworks(count, false); }

void ChestRewardAnim::PlayFireWorkForUpgradeM3(int count) { LaunchFireworks(count, true); }

// Launches the fireworks one after another, of random kinds but taking the places in turn. For the
// summary's 16 the first goes off at 0.15 s and the last at 0.15 + 15 * 0.2 = 3.15 s. A count of
// zero or less, or an empty list, launches nothing, which also keeps the modulo below from
// dividing by zero.
void ChestRewardAnim::LaunchFireworks(int count, bool m3) {
  if (count <= 0 || fireworks.empty() || fireworkPoses.empty()) return;
  Node& layer = *GetNode().Find("Fireworks");
  for (int i = 0; i < count; ++i) {
    const std::string& kind = fireworks[DecorRandom().Range(0, static_cast<int>(fireworks.size()))];
    Node& firework = layer.AddChild("Firework");
    firework.Add<ParticleSystem>(kind, Units::Pixels, ParticleSystem::Start::OnPlay);
    firework.SetActive(false);
    if (m3 && !_isMainMenu) firework.SetLocalScale(kM3FireworkScale);
    Ref<Node> place = fireworkPoses[i % fireworkPoses.size()];
    Ref<Node> shot = firework;
    // The references are captured by value because the loop is long over when this runs. The place
    // is read at the shot, so a spot that has moved meanwhile is followed.
    After(kFireworkFirst + kFireworkGap * static_cast<float>(i), [shot, place] {
      shot->SetPosition(place->Position());
      shot->SetActive(true);
      shot->Require<ParticleSystem>().Play();
      Sounds().Play("chestFirework", kFireworkVolume);
    });
  }
}

void ChestRewardAnim::PassRewardScreenClicked() {
  if (!canPassRewardScreen) return;
  // Cleared first, so that a second tap cannot report the chest done twice.
  canPassRewardScreen = false;
  MenuChrome::Of(GetNode()).ShowBars();
  BlockClicks(*clickBlocker, ClickBlockReason::ChestReward, false);
  GetNode().SetActive(false);
  starChestDone();
  closed();
}

void ChestRewardAnim::PassRewardScreenClickedM3() {
  if (!canPassRewardScreenM3) return;
  canPassRewardScreenM3 = false;
  if (!_isMainMenu) {
    summaryChestDone(questCategory);
    GetNode().SetActive(false);
  } else if (isDGChest) {
    SetClickBlocker(false);
    GetNode().SetActive(false);
    // On each fifth streak day the bars stay hidden: day 5 leaves 0 and skips this, day 6 leaves 1
    // and shows them.
    if (Prefs().GetInt("dailyGiftStreakDay") % kStreakBigGift != 0) {
      MenuChrome::Of(GetNode()).ShowBars();
    }
    dailyGiftChestFinished();
  } else if (isChapterChest) {
    CloseChapter();
  } else {
    GetNode().SetActive(false);
    MenuChrome::Of(GetNode()).ShowBars();
    MenuChrome::Of(GetNode()).MoveQueueOn();
    SetClickBlocker(false);
  }
  // Every way of closing in this mode gives back the frame rate that InitM3 raised, before
  // closed() is told.
  GeneralHelper& helper = GeneralHelper::Instance();
  helper.setMainMenuFpsMax = false;
  helper.setMainMenuFpsBackToMin = true;
  closed();
}

void ChestRewardAnim::CloseChapter() {
  GetNode().SetActive(false);
  if (!stage) return;
  // Undoes the fading of the stories that MoveChest asked for when the chest landed.
  stage->RevealAllStories();
  // The stage brings the menu's bars back, goes to the play page and, a moment later, on with the
  // start-up queue.
  stage->ChapterChestClosed();
}

}  // namespace mv
