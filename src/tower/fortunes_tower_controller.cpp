/*
 * Runs the tower floor by floor as a chain of delayed steps. `Init` deals four cards, the last one
 * to arrive opens the taps, a pick gathers and turns the cards, and then either the reward is
 * credited and `Init` deals again, or the rat is handed to the lose screen. `canClickCard` is the
 * gate for both picks and claims, and `clickedCardIndex` is what the later steps use to find the
 * picked card again. Reaching the top floor leads to the win screen instead of a deal. `ExitScene`
 * ends the run once, after which `Init` does nothing.
 */
#include "tower/fortunes_tower_controller.h"

#include <algorithm>
#include <string>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/general_helper.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/animations.h"
#include "rewards/model/chest_rewards.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortune_tower_deck_creator.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

constexpr float kEntranceSeconds = 0.7f;
constexpr float kEntranceFadeSeconds = 0.5f;
constexpr float kLoseFadeAlpha = 0.8f;
constexpr float kPlaylistVolume = 0.2f;
constexpr float kPlaylistFadeSeconds = 0.05f;
constexpr float kLowPlaylistVolume = 0.06f;
constexpr float kLowPlaylistFadeSeconds = 0.25f;

constexpr float kCardsComingSoundDelay = 0.3f;
constexpr float kSpitSeconds = 0.6f;
constexpr float kSpitStagger = 0.1f;
constexpr float kTappableAfterLastCard = 0.2f;

constexpr float kGatherSeconds = 0.15f;
constexpr float kSelectedScale = 1.4f;
constexpr float kNotSelectedScale = 0.85f;
/// Degrees, in the screen's plane.
constexpr float kTilt = 10;
/// The picked card is drawn over the others.
constexpr int kSelectedSiblingIndex = 5;
constexpr float kFlipAfterPick = 0.1f;

constexpr float kFlyToStripDelay = 0.5f;
constexpr float kCreditDelay = 1;
constexpr float kLoseScreenDelay = 0.15f;
constexpr float kRatSoundDelay = 0.13f;
/// The rat card's place among the lose screen's children.
constexpr int kRatSiblingIndex = 2;
constexpr float kClaimDelay = 0.2f;

// While a button's press animation is still running, another press is not taken.
bool TapGuarded() { return IsTweening(Animations::kButtonClickedId); }

}  // namespace

FortunesTowerContoller* FortunesTowerContoller::Current() {
  Node* scene = TheWorld().FindScene(scenes::kFortuneTower);
  return scene ? scene->GetInChildren<FortunesTowerContoller>() : nullptr;
}

float FortunesTowerContoller::HandleScale() const {
  return FortuneTowerLoseScreen::HandleScale().x;
}

// The price stops rising at the fourth offer: a counter of 5 still reads `playOnOffers[3]`.
int FortunesTowerContoller::CurrentPlayOnPrice() const {
  return playOnOffers[std::clamp(playOnOffersCounter, 0, 3)];
}

// Gives null for an index outside the table and for a card already destroyed. The delayed steps
// ask again through this instead of holding a pointer, because the cards may be gone by the time
// they run.
FortunesTowerCardPrefab* FortunesTowerContoller::ClickedCard() const {
  if (clickedCardIndex < 0 || clickedCardIndex >= kCards) return nullptr;
  return spawnedCards[clickedCardIndex].Get();
}

void FortunesTowerContoller::OnStart() {
  GeneralHelper& helper = GeneralHelper::Instance();
  // `ExitScene` takes back both of these flags, and `OnDestroy` the first one too.
  helper.isFortuneTowerScreenActive = true;
  helper.setMainMenuFpsMax = true;
  GetNode().SetLocalScale(HandleScale());
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.shopScene = "Casino";
  analytics.gemLifeStickerType = "Casino";

  // These are set up before the first deal, which reads the floor from the counter and the cards
  // from the deck creator.
  fortuneTowerCounter->Init();
  fortuneTowerDeckCreator->Init();
  fortuneTowerRewardsController->Init();
  Sounds().StartPlaylist(tower::kPlaylist);

  // The lose screen's fade covers the tower as it comes in. The screen itself is hidden, so the
  // fade stands on the canvas meanwhile, over everything, and goes home once it has lifted.
  Image& fade = *fortuneTowerLoseScreen->imgLoseFade;
  Node& fadeNode = fade.GetNode();
  Node& home = *fadeNode.Parent();
  // The index has to be read before the move to the canvas, as it is lost with the old parent and
  // is needed to put the fade back in the same drawing order.
  const int homeIndex = fadeNode.SiblingIndex();
  if (Node* canvas = TowerCanvas()) fadeNode.SetParent(*canvas, Keep::LocalPose);
  fadeNode.SetActive(true);
  fade.color.Edit().a = kLoseFadeAlpha;
  Tween(fade)
      .Fade(0, kEntranceFadeSeconds)
      .Delay(kEntranceSeconds)
      .OnComplete([this, faded = Ref<Image>(fade), home = Ref<Node>(home), homeIndex] {
        // The scene may have been unloaded while the fade was lifting, so both ends are checked
        // before the node is moved.
        if (!faded || !home) return;
        Node& node = faded->GetNode();
        node.SetActive(false);
        node.SetParent(*home, Keep::LocalPose);
        node.SetSiblingIndex(homeIndex);
        // The fade has just reached zero; this brings its alpha back to 0.8, the strength it had
        // at the start, while its node is switched off.
        Tween(*faded).Fade(kLoseFadeAlpha, kEntranceFadeSeconds);
      });
  // The deal begins at 0.7 s, the moment the fade starts to lift, and the fade is gone at 1.2 s.
  After(kEntranceSeconds, [this] { StartMusicAndDeal(); });
}

Node* FortunesTowerContoller::TowerCanvas() const {
  Node* scene = TheWorld().FindScene(scenes::kFortuneTower);
  return scene ? scene->Find(kCanvasName) : nullptr;
}

void FortunesTowerContoller::StartMusicAndDeal() {
  Sounds().StartPlaylist(tower::kPlaylist);
  Sounds().FadePlaylistsTo(kPlaylistVolume, kPlaylistFadeSeconds);
  Init();
}

void FortunesTowerContoller::OnDestroy() {
  // Leaving by any road, the application's end included, clears what the tower set.
  GeneralHelper* helper = GeneralHelper::TryInstance();
  // At the application's end the helper may already be gone, so a null is simply passed over.
  if (helper) helper->isFortuneTowerScreenActive = false;
}

void FortunesTowerContoller::Init() {
  // A credit or a deal that was already scheduled can arrive after the exit; it must not put new
  // cards on the table.
  if (exited_) return;
  if (fortuneTowerCounter->floor >= kFloors) {
    After(kEntranceSeconds, [this] { ftwsRef->InitWin50Floors(); });
    return;
  }
  CreateFourCards();
  SpitCards();
  // The counter moves only after the cards are made. `CreateFourCards` deals for `floor + 1` and
  // `InitCard` picks the back from the old number, so advancing first would shift both by a floor.
  fortuneTowerCounter->NextFloor();
  fortuneTowerLoseScreen->fortunesTowerContoller = this;
}

void FortunesTowerContoller::CreateFourCards() {
  const int floor = fortuneTowerCounter->floor + 1;
  fortuneTowerDeckCreator->CreateCardsForFloor(floor);
  const auto types = fortuneTowerDeckCreator->createdCardTypesForFloor;
  const auto counts = fortuneTowerDeckCreator->cardCountsForFloor;
  for (int i = 0; i < kCards; ++i) {
    // A set `cardPrefab` replaces the standard builder. Either way the card is created under
    // `spawnedCardsCont`.
    FortunesTowerCardPrefab& card =
        (cardPrefab ? cardPrefab : &FortunesTowerCardPrefab::Build)(*spawnedCardsCont);
    card.GetNode().name = "Card" + std::to_string(i);
    // This must precede `InitCard`, which reads the floor through it; without it the card would
    // take floor 0 and keep the ordinary back.
    card.ftcRef = this;
    card.InitCard(posCardSpawn[i], types[i], i, counts[i]);
    card.GetNode().SetActive(true);
    // Multiples of 25 are tested first because they are multiples of 5 too: floors 25 and 50 get
    // the super jackpot, floors 5 and 10 the plain one.
    if (floor % 25 == 0) {
      card.EnableJackPotEffects(2);
    } else if (floor % 5 == 0) {
      card.EnableJackPotEffects(1);
    }
    spawnedCards[i] = card;
  }
}

void FortunesTowerContoller::SpitCards() {
  for (int x = 0; x < kCards; ++x) {
    if (x == 0) After(kCardsComingSoundDelay, [] { Sounds().Play(tower::kSoundCardsComing); });
    FortunesTowerCardPrefab& card = *spawnedCards[x];
    const bool last = x == kCards - 1;
    Tween(card.GetNode())
        .MoveLocal(posCards[x], kSpitSeconds)
        .Delay(x * kSpitStagger)
        .Ease(Ease::InOutBack)
        .OnComplete([this, last, arrived = Ref<FortunesTowerCardPrefab>(card)] {
          if (arrived) arrived->StartIdle();
          // Taps open once for the whole floor. With four cards the last starts at 0.3 s, lands at
          // 0.9 s, and the cards can be picked at 1.1 s.
          if (last) After(kTappableAfterLastCard, [this] { canClickCard = true; });
        });
  }
}

void FortunesTowerContoller::CardSelected() {
  // Closing the gate comes first, so no other card and no claim can be taken while this pick plays
  // out.
  canClickCard = false;
  FortunesTowerCardPrefab* picked = ClickedCard();
  if (!picked) return;
  if (fortuneTowerCounter->floor <= 1) {
    // The first floor always wins: slot 3 repeats the reward of slot k, and whichever of the two
    // was not picked turns out to be the rat.
    const int k = fortuneTowerDeckCreator->floor12RatCard;
    // With k = 1, picking slot 1 turns slot 3 into the rat, and picking 0, 2 or 3 turns slot 1
    // into it. The picked card is spared as long as k is not 3.
    const int rat = clickedCardIndex == k ? 3 : k;
    if (spawnedCards[rat]) spawnedCards[rat]->DressAsRat();
  }
  // Read after the first floor's rule has been applied, so that it sees the types as they will be
  // shown.
  const bool good = picked->cardType != CardType::None;
  // Stopping one card's float stops them all, and their tilts: so before any card tilts.
  picked->StopIdle();
  // `j` walks the slots and `i` the three places for unpicked cards. If slot 1 is picked, slots 0,
  // 2 and 3 go to places 0, 1 and 2.
  int i = 0;
  for (int j = 0; j < kCards; ++j) {
    FortunesTowerCardPrefab* card = spawnedCards[j].Get();
    if (!card) continue;
    Node& node = card->GetNode();
    if (j == clickedCardIndex) {
      Tween(node).MoveLocal(posSelectedCard, kGatherSeconds).Ease(Ease::InQuart);
      Tween(node).Scale(kSelectedScale, kGatherSeconds);
      node.SetSiblingIndex(kSelectedSiblingIndex);
      continue;
    }
    Tween(node).MoveLocal(posNotSelectedCards[i], kGatherSeconds).Ease(Ease::InQuart);
    Tween(node).Scale(kNotSelectedScale, kGatherSeconds);
    // The outer two tilt in opposite directions and the middle one stays straight; a rat reverses
    // both tilts.
    if (i == 0) {
      Tween(node)
          .RotateLocal(good ? -kTilt : kTilt, kGatherSeconds)
          .Id(std::string(kRotationTweenId));
    } else if (i == 2) {
      Tween(node)
          .RotateLocal(good ? kTilt : -kTilt, kGatherSeconds)
          .Id(std::string(kRotationTweenId));
      // This is slot 3, or slot 2 when slot 3 was picked. `LoseOrContinue` turns that card the
      // other way from the rest.
      notSelectedLastCardIndex = j;
    }
    ++i;
  }
  // The turn starts at 0.1 s, before the gathering ends at 0.15 s. They do not clash, since
  // gathering moves the card's node and turning squeezes its `face`.
  After(kFlipAfterPick, [this] { LoseOrContinue(); });
}

// A reward turns all four cards and leads on to the next floor. A rat turns only itself and stops
// the chain here, with the other cards still face-down and taps still closed.
void FortunesTowerContoller::LoseOrContinue() {
  FortunesTowerCardPrefab* picked = ClickedCard();
  if (!picked) return;
  if (picked->cardType != CardType::None) {
    for (int j = 0; j < kCards; ++j) {
      if (spawnedCards[j]) {
        spawnedCards[j]->FlipCard(j != notSelectedLastCardIndex, j == clickedCardIndex);
      }
    }
    After(kFlyToStripDelay, [this] {
      FortunesTowerCardPrefab* card = ClickedCard();
      if (!card) return;
      FortuneTowerRewardsController& strip = *fortuneTowerRewardsController;
      strip.imgFlayingCard = card->imgCard;
      // Moving the icon out to the strip keeps it alive when the cards are destroyed half a second
      // later.
      card->imgCard->GetNode().SetParent(strip.GetNode());
      strip.SlideContainerAndFlyCard(card->cardType);
    });
    // The credit has to come after the icon has left at 0.5 s, because it destroys the cards and
    // deals the next floor.
    After(kCreditDelay, [this] { GetRewardsAndContinue(); });
    return;
  }

  // The counter is held at the last offer, so its value stays a valid index however often the
  // player has played on.
  playOnOffersCounter = std::min(playOnOffersCounter, 3);
  picked->FlipCard(false, false);
  // At 0.15 s the card has passed its half turn at 0.1 s, so the rat's face is already out when
  // the lose screen appears.
  After(kLoseScreenDelay, [this] {
    FortunesTowerCardPrefab* rat = ClickedCard();
    if (!rat) return;
    Sounds().FadePlaylistsTo(kLowPlaylistVolume, kLowPlaylistFadeSeconds);
    After(kRatSoundDelay, [] { Sounds().Play(tower::kSoundCardOpenedRat); });
    FortuneTowerLoseScreen& lose = *fortuneTowerLoseScreen;
    lose.GetNode().SetActive(true);
    lose.ratCard = rat;
    lose.Init();
    lose.CheckAds();
    lose.textOfferPrice->SetText(std::to_string(CurrentPlayOnPrice()));
    // The lose screen's fade must not dim the rat.
    rat->GetNode().GetOrAdd<CanvasGroup>().ignoreParentGroups = true;
    rat->GetNode().SetParent(lose.GetNode());
    // The index counts among the new parent's children, so it can only be set after the move. The
    // card also stays in `spawnedCards`, so `DestroyCards` still removes it from here.
    rat->GetNode().SetSiblingIndex(kRatSiblingIndex);
  });
}

void FortunesTowerContoller::GetRewardsAndContinue() {
  FortunesTowerCardPrefab* picked = ClickedCard();
  if (picked) {
    // The count goes to the earned slot of the same type, and must be read before `DestroyCards`
    // takes the card away. With no picked card nothing is credited, but the run still goes on.
    for (const auto& slot : fortuneTowerRewardsController->earnedCardArr) {
      if (slot && slot->cardType == picked->cardType) slot->Earn(picked->count);
    }
  }
  DestroyCards();
  Init();
}

void FortunesTowerContoller::DestroyCards() {
  for (auto& card : spawnedCards) {
    if (!card) continue;
    // Tweens are stopped before their node goes, so that none completes on a destroyed card.
    // Clearing the reference then makes `ClickedCard` answer null, and a second call finds nothing
    // to do.
    KillTweensOf(card->GetNode());
    card->GetNode().Destroy();
    card = nullptr;
  }
}

void FortunesTowerContoller::ClaimClicked() {
  // A claim is taken only while the player chooses: not during a pick, a deal or a popup, so it
  // can neither dodge a rat that is turning nor grant before the counts have settled.
  if (TapGuarded() || !canClickCard) return;
  // The cards read the same flag, so none can be picked during the short wait before the exit
  // screen, and a second claim is refused.
  canClickCard = false;
  After(kClaimDelay, [this] {
    canClickCard = false;
    fortuneTowerLoseScreen->InitExit();
  });
}

void FortunesTowerContoller::InitEarnedCards() { fortuneTowerRewardsController->Init(); }

void FortunesTowerContoller::ExitScene() {
  if (exited_) return;
  // Set before the teardown, so a second call returns at once and `Init` deals no more.
  exited_ = true;
  canClickCard = false;
  BrontelEventManager::Instance().shopScene = "shopTab";
  GeneralHelper::Instance().isFortuneTowerScreenActive = false;
  for (const auto& card : spawnedCards) {
    if (card) KillTweensOf(card->GetNode());
  }
  // Every tween of the tower stops at once, and the scene goes with the tick. The menu's own
  // tweens live on under it: its buttons' loops and the calls that wait on the server.
  if (Node* scene = TheWorld().FindScene(scenes::kFortuneTower)) {
    KillTweensOf(*this);
    StopRoutines();
    // Tweens are attached to nodes in some places and to components in others: the cards' slides
    // to their nodes, the entrance fade to its `Image`. Both have to be stopped for each node.
    scene->Visit([](Node& node) {
      KillTweensOf(node);
      for (const auto& component : node.Components()) KillTweensOf(*component);
    });
  }
  TheWorld().UnloadScene(scenes::kFortuneTower);
  // The menu may not be loaded, in which case only the frame-rate flags below are left to set.
  if (MainMenuSceneController* menu = MainMenuSceneController::Current()) {
    menu->PlayMusicOnSceneChange();
    if (menu->canvasGroup) menu->canvasGroup->GetNode().SetActive(true);
    if (menu->crRef) menu->crRef->InitInventoryPage();
    // A start-up popup that was waiting its turn when the player went up comes now.
    const PopupHost* host = PopupHost::ExistingOf(menu->GetNode());
    // The queue is woken only if something waits in it and no popup is open, so a new one does not
    // come up over another.
    if (host && host->HasQueuedEntries() && !host->HasOpenPopups()) {
      MainMenuAnimationController::DecideNextAnim();
    }
  }
  GeneralHelper::Instance().setMainMenuFpsMax = false;
  GeneralHelper::Instance().setMainMenuFpsBackToMin = true;
}

}  // namespace mv
