#include "tower/fortune_tower_win_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/kit.h"
#include "tower/fortune_tower_earned_card.h"
#include "tower/fortune_tower_lose_screen.h"
#include "tower/fortune_tower_rewards_controller.h"
#include "tower/fortunes_tower_card_prefab.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_pictures.h"
#include "tower/tower_rewards.h"

namespace mv {
namespace {

// The entrance after a claim, in world units and seconds.
constexpr Vec2 kCatExit{8, 0};
/// In pixels, for the way out.
constexpr float kCatWidth = 500;
constexpr float kCatExitSeconds = 0.4f;
constexpr float kMakeRoom = 6, kMakeRoomSeconds = 0.3f;
constexpr float kBubbleOut = 0.3f;
constexpr int kClaimFireworks = 10;
// The top floor's entrance.
constexpr float kFadeReset = 0.01f, kFadeIn = 0.3f, kFadeAlpha = 0.8f;
constexpr int kTopFloorFireworks = 20;
constexpr float kTopFloorCatScale = 1.5f;
constexpr float kBubbleRise = 100, kBubbleRiseSeconds = 0.01f, kBubbleIn = 0.3f, kCatIn = 0.3f;
constexpr float kTopFloorHold = 3.6f;
// The show.
constexpr float kTitleDrop = 3, kTitleLanding = 0.5f;
constexpr float kGoneSeconds = 0.3f;
constexpr float kTapTextOut = 0.1f;
constexpr int kSlotFireworks = 4;
constexpr float kSlotScale = 2, kSlotFrom = -8, kSlotInAfter = 0.2f, kSlotIn = 0.5f;
constexpr float kLeaveAfterLastTap = 0.3f;
constexpr Vec2 kSlotLightSize{1000, 1000};
constexpr float kSlotLightIn = 0.5f, kSlotLightTurn = 5;
// An item's flight.
constexpr float kItemScale = 2.4f, kItemPopScale = 2.6f;
constexpr float kItemFlight = 0.8f, kItemPop = 0.2f;
constexpr float kParticlesAt = 0.55f, kPlacementSoundAt = 0.6f;
/// Items beyond the markers stack on the last one, each a little higher.
constexpr float kStackStep = 14;
// Fireworks.
constexpr float kFireworkGap = 0.18f, kFireworkLife = 2, kFireworkLifeStep = 0.4f;
constexpr float kFireworkScale = 1.5f, kFireworkVolume = 0.3f;
constexpr int kFireworkMarginX = 100, kFireworkMarginY = 50, kFireworkTopMargin = 100;

/// The markers, in pixels from the middle of the screen: a row of four above the slot on show,
/// three down each side of it, and two beneath. 4 and 8 stand level with the slot's top and
/// bottom, so that it stands between them.
constexpr std::array<Vec2, FortuneTowerWinScreen::kMarkers> kMarkerPlaces{{
    {-390, 520},
    {-130, 520},
    {130, 520},
    {390, 520},
    {-400, 240},
    {400, 240},
    {-400, 0},
    {400, 0},
    {-400, -240},
    {400, -240},
    {-130, -520},
    {130, -520},
}};
constexpr Vec2 kMarkerSize{190, 190};
constexpr Place kRibbon{Anchor::Center, {0, 790}, {960, 220}};
constexpr Place kTitle{Anchor::Center, {0, 14}, {700, 120}};
constexpr Place kTapToContinue{Anchor::Center, {0, -790}, {900, 80}};
constexpr Place kClaimText{Anchor::Center, {0, -790}, {900, 80}};
/// Under the ribbon's right end, by the middle as the ribbon is, so that no screen's height puts it
/// over the title; wide enough for the longest word for it.
constexpr Place kSkip{Anchor::Center, {310, 595}, {400, 110}};
constexpr Place kBubbleTailBottom{Anchor::BottomLeft, {110, -40}, {70, 70}};

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

FortuneTowerWinScreen& FortuneTowerWinScreen::Build(Node& parent) {
  Node& node = AddStretch(parent, "FortuneTowerWinScreen").GetNode();
  auto& screen = node.Add<FortuneTowerWinScreen>();
  screen.fireworkPrefab = tower::kFirework;
  screen.rewardGlowPrefab = tower::kRewardGlow;
  screen.earnedShinePrefab = tower::kEarnedShine;

  // The fade is child 0, so that a flown item's glow, put at 1, lies over it and under the rest.
  screen.imgFade = AddImage(node, "Fade", "", Place::Stretch(Padding::All(-tower::kFadeOverhang)));
  screen.imgFade->color = Color{0, 0, 0, 0};
  screen.imgFade->GetNode().SetActive(false);
  // Over the fade and under everything the show brings: the slots come and go in its middle.
  screen.imgSlotLight = AddImage(node, "SlotLight", tower::kClaimGlow, {.size = kSlotLightSize});
  screen.imgSlotLight->color.Edit().a = 0;
  screen.imgSlotLight->GetNode().SetActive(false);

  for (int k = 0; k < kMarkers; ++k) {
    Image& marker =
        AddImage(node, "Marker" + std::to_string(k), tower::kItemMarker,
                 {Anchor::Center, kMarkerPlaces[static_cast<std::size_t>(k)], kMarkerSize});
    marker.GetNode().SetActive(false);
    screen.refPoints.emplace_back(marker.GetNode());
  }

  // The title lies on its ribbon, and the two come in together.
  Node& ribbon = AddImage(node, "Ribbon", tower::kClaimRibbon, kRibbon).GetNode();
  Text& title = AddLocalizedTitle(ribbon, "WellDone", tower::kTextWellDone, kTitle);
  // Its letters pop in as it lands, and again as each slot comes, not as it is shown.
  title.GetNode().Require<TextEffect>().playOnEnable = false;
  screen.textWellDone = title;
  ribbon.SetActive(false);
  screen.textTapToContinue =
      AddLocalizedLabel(node, "TapToContinue", "Tap_To_Continue", kTapToContinue, 56);
  screen.textTapToContinue->GetNode().SetActive(false);
  screen.textClaim = AddLocalizedLabel(node, "TapToClaim", tower::kTextTapToClaim, kClaimText, 56);
  screen.textClaim->GetNode().SetActive(false);

  // A tap anywhere moves the show on; the skip button lies over that.
  Button& tapArea = AddButton(node, "SkipTap", "", Place::Stretch());
  tapArea.onClick.Add(screen, [&screen] { screen.SkipTapped(); });
  tapArea.GetNode().SetActive(false);
  screen.skipBut = tapArea.GetNode();
  MVButton& skip = AddStyledButton(node, "SkipButton", ButtonColor::Blue, "SkipWArrow", kSkip);
  skip.onClick.Add(screen, [&screen] { screen.CompletelySkipPressed(); });
  skip.GetNode().SetActive(false);
  screen.bossSkipButton = skip.GetNode();
  return screen;
}

void FortuneTowerWinScreen::OnStart() {
  GetNode().SetLocalScale(FortuneTowerLoseScreen::HandleScale());
}

void FortuneTowerWinScreen::FindTheCat() {
  if (!catAndBubble && ftlsRef) catAndBubble = ftlsRef->catAndBubble;
  // Read from the host's own parts: the lose screen finds them only once it has shown the cat,
  // which a run that climbs to the top without a rat or a claim never does.
  if (catAndBubble && (!cat || !bubble)) {
    const auto& parts = catAndBubble->Children();
    if (parts.size() >= 4) {
      cat = *parts[0];
      bubble = *parts[1];
      catPos = parts[2]->LocalPosition();
      catInitPos = parts[3]->LocalPosition();
    }
  }
  if (bubble && !catBubleTailLeft) {
    if (Node* tail = bubble->Find("Tail")) catBubleTailLeft = *tail;
  }
  if (bubble && !catBubleTailBot) {
    // The lose screen's bubble points left only; the top floor's points down at the cat.
    Node& tail =
        AddImage(*bubble, "TailBottom", tower::kBubbleTailBottom, kBubbleTailBottom).GetNode();
    tail.SetActive(false);
    catBubleTailBot = tail;
  }
}

void FortuneTowerWinScreen::InitWin() {
  if (winInitted) return;
  winInitted = true;
  FindTheCat();
  Sounds().Play(tower::kSoundRewardsEntranceExit);
  if (ftcRef) {
    for (const auto& card : ftcRef->spawnedCards) {
      if (card) card->GetNode().SetActive(false);
    }
  }
  if (floorContainer) floorContainer->SetParent(GetNode());
  if (catAndBubble) catAndBubble->SetParent(GetNode());
  // The table and its claim button go dim behind the show, as the top floor's fade dims them.
  imgFade->GetNode().SetActive(true);
  Tween(*imgFade).Fade(kFadeAlpha, kFadeIn);
  PlayFireWorks(kClaimFireworks);
  Show(catAndBubble, true);
  ClearTheStage();
}

void FortuneTowerWinScreen::InitWin50Floors() {
  if (winInitted) return;
  winInitted = true;
  FindTheCat();
  Sounds().Play(tower::kSoundRewardsEntrance50Steps);
  if (floorContainer) floorContainer->SetParent(GetNode());
  if (ftlsRef) {
    FortuneTowerLoseScreen& lose = *ftlsRef;
    if (lose.textCatBubbleLose) lose.textCatBubbleLose->GetNode().SetActive(false);
    if (lose.textCatBubbleExit) {
      lose.textCatBubbleExit->GetNode().SetActive(true);
      lose.textCatBubbleExit->SetText(
          LocalizationManager::Instance().GetString(tower::kTextCatBubble50Win));
    }
  }
  if (catAndBubble) catAndBubble->SetParent(GetNode());

  Tween(*imgFade).Fade(0, kFadeReset).OnComplete([this] {
    imgFade->GetNode().SetActive(true);
    // The run is over: the claim button is not to show through the fade.
    if (ftlsRef) ftlsRef->ShowClaimButton(false, kFadeIn);
    Tween(*imgFade).Fade(kFadeAlpha, kFadeIn).OnComplete([this] {
      PlayFireWorks(kTopFloorFireworks);
      Show(catAndBubble, true);
      if (cat) cat->SetLocalPosition(catInitPos);
      Show(catBubleTailLeft, false);
      Show(catBubleTailBot, true);
      if (cat) cat->SetLocalScale(kTopFloorCatScale);
      if (bubble) {
        bubble->SetPosition(GetNode().Position());
        Tween(*bubble).MoveLocalY(kBubbleRise, kBubbleRiseSeconds).Relative();
        auto scale = Tween(*bubble).Scale(1, kBubbleIn);
        if (ftlsRef) scale.Ease(ftlsRef->bubleScaleEase);
      }
      if (cat) Tween(*cat).MoveLocal(catPos, kCatIn);
      After(kTopFloorHold, [this] { ClearTheStage(); });
    });
  });
}

void FortuneTowerWinScreen::ClearTheStage() {
  if (cat && catAndBubble) {
    // The resting place is the cat's own in its group; the way out is in world units.
    const Vec2 rest = catAndBubble->LocalToWorld(catPos);
    // Far enough to leave a screen of any width, the host's own width beyond its edge.
    const float edge = TheScreen().Size().x / 2 / GetNode().LocalScale().x + kCatWidth;
    const Vec2 out{std::max(rest.x + kCatExit.x, GetNode().LocalToWorld({edge, 0}).x), rest.y};
    Tween(*cat).Move(out, kCatExitSeconds).Ease(Ease::InQuad);
  }
  if (rewardsRef) Tween(rewardsRef->GetNode()).MoveY(-kMakeRoom, kMakeRoomSeconds).Relative();
  if (floorContainer) Tween(*floorContainer).MoveY(kMakeRoom, kMakeRoomSeconds).Relative();
  if (bubble) {
    Tween(*bubble).Scale(0, kBubbleOut).Ease(Ease::OutBack).OnComplete([this] { GiveItems(); });
  } else {
    After(kBubbleOut, [this] { GiveItems(); });
  }
}

void FortuneTowerWinScreen::GiveItems() {
  if (granted_) return;
  granted_ = true;
  if (ftcRef) ftcRef->GiveRewards();
  earnedItems.clear();
  particles.clear();

  Node& title = *textWellDone->GetNode().Parent();
  const Vec2 rest = title.Position();
  title.SetPosition(rest + Vec2{0, kTitleDrop});
  title.SetActive(true);
  Tween(title).Move(rest, kTitleLanding).Ease(Ease::OutBack).OnComplete([this] {
    PlayTitle();
    Show(bossSkipButton, true);
    ShowTheLight();
  });
  StartGiftAnim();
  Show(skipBut, true);
}

void FortuneTowerWinScreen::ShowTheLight() {
  if (!imgSlotLight) return;
  Node& light = imgSlotLight->GetNode();
  light.SetActive(true);
  Tween(*imgSlotLight).Fade(1, kSlotLightIn);
  // The rays repeat every thirty degrees: a turn of thirty loops without a seam.
  Tween(light).RotateLocal(-30, kSlotLightTurn).Ease(Ease::Linear).Loops(kForever);
}

void FortuneTowerWinScreen::PlayTitle() {
  if (auto* effect = textWellDone->GetNode().Get<TextEffect>()) effect->Play();
}

void FortuneTowerWinScreen::StartGiftAnim() {
  for (std::vector<Ref<Node>>* shown : {&earnedItems, &particles}) {
    for (const Ref<Node>& item : std::exchange(*shown, {})) {
      if (!item) continue;
      Tween(*item).Scale(0, kGoneSeconds).OnComplete([item] {
        if (item) item->Destroy();
      });
    }
  }
  // The lists let go of their items at once: each item still shrinks away on its own.

  std::vector<FortuneTowerEarnedCard*> waiting;
  if (rewardsRef) {
    for (const Ref<FortuneTowerEarnedCard>& slot : rewardsRef->earnedCardArr) {
      if (slot && slot->GetNode().IsActiveSelf() && !slot->isWinAnimDone) {
        waiting.push_back(slot.Get());
      }
    }
  }
  remainingEarnedItemsCount = static_cast<int>(waiting.size());
  if (remainingEarnedItemsCount == 1) {
    textTapToContinue->GetNode().SetActive(false);
    Tween(*textTapToContinue).Fade(0, kTapTextOut);
    const std::string claim = LocalizationManager::Instance().GetString(tower::kTextTapToClaim);
    textTapToContinue->SetText(claim);
    textClaim->SetText(claim);
    textClaim->GetNode().SetActive(true);
    Show(bossSkipButton, false);
  }
  earnedCount = 0;
  // With nothing left, no slot is on show: a tap then only leaves.
  currentCard = nullptr;
  if (waiting.empty()) return;

  FortuneTowerEarnedCard& slot = *waiting.front();
  currentCard = slot;
  PlayTitle();
  PlayFireWorks(kSlotFireworks);
  Node& node = slot.GetNode();
  node.SetParent(GetNode());
  node.SetLocalScale(kSlotScale);
  const float y = ShowY();
  node.SetPosition({GetNode().Position().x + kSlotFrom, y});
  slot.WinScreenAnimInit();
  for (const Ref<Node>& marker : refPoints) Show(marker, false);
  const int items = std::min(slot.GetItemCount(), static_cast<int>(refPoints.size()));
  for (int k = 0; k < items; ++k) Show(refPoints[static_cast<std::size_t>(k)], true);

  After(kSlotInAfter, [this, card = Ref<FortuneTowerEarnedCard>(slot), y] {
    if (!card) return;
    Tween(card->GetNode())
        .Move({GetNode().Position().x, y}, kSlotIn)
        .Ease(Ease::OutBack)
        .OnComplete([this, card] {
          if (!card) return;
          card->ftwsRef = *this;
          card->WinScreenAnim();
        });
  });
}

float FortuneTowerWinScreen::ShowY() const {
  if (refPoints.size() < 9 || !refPoints[4] || !refPoints[8]) return GetNode().Position().y;
  return (refPoints[4]->Position().y + refPoints[8]->Position().y) / 2;
}

void FortuneTowerWinScreen::ItemEarned() {
  if (!currentCard || refPoints.empty()) return;
  const int k = earnedCount;
  const int last = static_cast<int>(refPoints.size()) - 1;
  const Node& marker = *refPoints[static_cast<std::size_t>(std::min(k, last))];
  const Vec2 to =
      marker.Position() +
      Vec2{0, kStackStep * static_cast<float>(std::max(k - last, 0)) * GetNode().WorldScale().y};
  Sounds().Play(tower::kSoundCardAdding);

  const tower::RewardRow* row = tower::RewardRowOf(currentCard->cardType);
  const Image& picture = *currentCard->imgCard;
  Image& copy = AddImage(
      GetNode(), "EarnedItem",
      row ? tower::kStripPictures.at(static_cast<std::size_t>(row->picture)) : std::string_view{},
      {Anchor::Center, {0, 0}, RectOf(picture).SizeDelta()});
  copy.preserveAspect = true;
  Node& item = copy.GetNode();
  item.SetLocalScale(kItemScale);
  item.SetPosition(picture.GetNode().Position());
  PlayFireWorks(1);

  const Vec2 from = item.Position();
  const float bendX = DecorRandom().Range(std::min(from.x, to.x), std::max(from.x, to.x));
  const Ref<Node> flown = item;

  Node& glow = GetNode().AddChild("RewardGlow", GetNode().WorldToLocal(to));
  glow.Add<ParticleSystem>(rewardGlowPrefab, Units::Pixels);
  glow.SetActive(false);
  Node& shine = GetNode().AddChild("EarnedShine", GetNode().WorldToLocal(to));
  shine.Add<ParticleSystem>(earnedShinePrefab, Units::Pixels);
  shine.SetActive(false);
  const Ref<Node> glowRef = glow, shineRef = shine;

  Tween(item)
      .Path({{bendX, (from.y + to.y) / 2}, to}, kItemFlight, PathType::CatmullRom)
      .Ease(Ease::InOutQuart)
      .OnComplete([this, flown, glowRef, shineRef] {
        if (!flown) return;
        if (glowRef) glowRef->SetPosition(flown->Position());
        if (shineRef) shineRef->SetPosition(flown->Position());
        // The item settles into its marker with a small pop.
        Tween(*flown).Scale(kItemPopScale, kItemPop).OnComplete([this, flown] {
          if (flown) Tween(*flown).Scale(kItemScale, kItemPop);
        });
      });
  After(kParticlesAt, [this, glowRef, shineRef] {
    if (!glowRef || !shineRef) return;
    glowRef->SetSiblingIndex(1);
    particles.push_back(shineRef);
    particles.push_back(glowRef);
    glowRef->SetActive(true);
    shineRef->SetActive(true);
  });
  After(kPlacementSoundAt, [] { Sounds().Play(tower::kSoundCardPlacement); });
  earnedItems.push_back(flown);
  ++earnedCount;
}

void FortuneTowerWinScreen::PlayFireWorks(int count) {
  if (count < 1) return;
  const Vec2 size = TheScreen().Size();
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  Random& random = DecorRandom();
  std::vector<Vec2> places;
  for (int j = 0; j < count; ++j) {
    const int x = random.Range(kFireworkMarginX, width - kFireworkMarginX) - width / 2;
    const int y = random.Range(kFireworkMarginY, (height - kFireworkTopMargin) / 2);
    places.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  for (int j = 0; j < count; ++j) {
    After(kFireworkGap * static_cast<float>(j),
          [this, j, at = places[static_cast<std::size_t>(j)]] {
            Node& firework = GetNode().AddChild("Firework", at);
            firework.SetLocalScale(kFireworkScale);
            firework.Add<ParticleSystem>(fireworkPrefab, Units::Pixels);
            Sounds().Play(tower::kSoundFirework, kFireworkVolume);
            After(kFireworkLife + kFireworkLifeStep * static_cast<float>(j),
                  [made = Ref<Node>(firework)] {
                    if (made) made->Destroy();
                  });
          });
  }
}

void FortuneTowerWinScreen::SkipTapped() {
  if (leaving_ || !granted_) return;
  // The slot on show, if there is one: with nothing won, or after the last, there is none.
  if (currentCard && currentCard->canMoveLeft) currentCard->MoveLeftAfterAnim();
  if (remainingEarnedItemsCount == 0) Leave(kLeaveAfterLastTap);
}

void FortuneTowerWinScreen::CompletelySkipPressed() {
  if (!canCompletylySkip || leaving_) return;
  canCompletylySkip = false;
  Leave(0);
}

void FortuneTowerWinScreen::Leave(float after) {
  leaving_ = true;
  const auto exit = [this] {
    if (ftcRef) ftcRef->ExitScene();
  };
  if (after <= 0) {
    exit();
  } else {
    After(after, exit);
  }
}

}  // namespace mv
