/*
 * Builds one tower card and carries it from the deal to the reveal. The face is dressed with its
 * final pictures and texts while those nodes are still switched off, and the turn only decides
 * what becomes visible, so the reward is fixed before the player taps. A tap goes out through
 * `ftcRef`, which also supplies the floor number that picks the back; it has to be set before
 * `InitCard`. Between arrival and pick the card floats in laps that restart themselves, and the
 * controller stops them before it moves the cards again.
 */
#include "tower/fortunes_tower_card_prefab.h"

#include <string>

#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/builders.h"
#include "foundation/localization/localization_manager.h"
#include "tower/fortune_tower_counter.h"
#include "tower/fortunes_tower_controller.h"
#include "tower/tower_pictures.h"

namespace mv {
namespace {

constexpr Vec2 kIconSize{150, 150};
constexpr Vec2 kIconPlace{0, 8};
/// On the frame's tab above the window, and on its ribbon below it.
constexpr Place kLiveGemPlace{Anchor::Top, {0, -30}, {150, 44}};
constexpr Place kCountPlace{Anchor::Bottom, {0, 34}, {170, 52}};
constexpr float kLiveGemFont = 34;
constexpr float kCountFont = 44;
/// The idle points lie on a ring this wide around the card's place; the last is the place itself.
constexpr float kIdleRadius = 9;
constexpr Color kHeartOutline = Color::Hex(0xa3203a);
constexpr Color kGemOutline = Color::Hex(0x1d5a9e);
constexpr Color kBoosterOutline = Color::Hex(0x6b3b12);

// These tests compare enum positions, so the values of a family must stay next to each other in
// `CardType`, with the named ones first and last.
bool IsLives(CardType type) { return type >= CardType::Lives30Min && type <= CardType::Lives2Hour; }
bool IsGems(CardType type) { return type >= CardType::Gem100 && type <= CardType::Gem500; }
bool IsBooster(CardType type) {
  return type >= CardType::BoosterHammerLevel1 && type <= CardType::BoosterDouble;
}

// The effect is created switched off; `FlipCard` and `EnableJackPotEffects` light it later by
// activating its node.
Node& AddEffect(Node& parent, std::string name, std::string_view effect) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ParticleSystem>(effect, Units::Pixels);
  node.SetActive(false);
  return node;
}

}  // namespace

FortunesTowerCardPrefab& FortunesTowerCardPrefab::Build(Node& parent) {
  Node& node = AddRect(parent, "FortunesTowerCard", {.size = kSize}).GetNode();
  auto& card = node.Add<FortunesTowerCardPrefab>();
  // Each of these loops runs to the length of the tower's table, not of the card's array, so a
  // table must not grow longer than the array it fills.
  for (std::size_t i = 0; i < tower::kIcons.size(); ++i) card.sprtArr[i] = tower::kIcons[i];
  for (std::size_t i = 0; i < tower::kFrames.size(); ++i) card.frameSprt[i] = tower::kFrames[i];
  for (std::size_t i = 0; i < tower::kFaces.size(); ++i) card.sprtTurnedCards[i] = tower::kFaces[i];
  for (std::size_t i = 0; i < tower::kCardBacks.size(); ++i) {
    card.sprtCardBacks[i] = tower::kCardBacks[i];
  }
  card.matHeart = TextStyle::Outlined(kHeartOutline, 0.12f);
  card.matGem = TextStyle::Outlined(kGemOutline, 0.12f);

  // The shines glow behind the card, the jackpot's sparkle over it.
  for (std::size_t i = 0; i < tower::kShines.size(); ++i) {
    card.selectedShineAnims[i] = AddEffect(node, "Shine" + std::to_string(i), tower::kShines[i]);
  }
  // Everything that turns hangs under `face`, while the effects and idle points hang on the card's
  // node. Squeezing the face to nothing therefore leaves them at full width.
  Node& face = AddStretch(node, "Face").GetNode();
  card.face = face;
  card.cardBack = AddImage(face, "CardBack", tower::kCardBack, Place::Stretch());
  card.cardBack->blocksTaps = true;
  card.imgFrame = AddImage(face, "ImgFrame", tower::kFrames[0], Place::Stretch());
  card.imgFrame->GetNode().SetActive(false);
  card.imgCard =
      AddImage(face, "ImgCard", tower::kIcons[0], {.position = kIconPlace, .size = kIconSize});
  card.imgCard->GetNode().SetActive(false);
  card.textLiveGem = AddLabel(face, "TextLiveGem", "", kLiveGemPlace, kLiveGemFont,
                              TextStyle::Outlined(kBoosterOutline, 0.12f));
  card.textLiveGem->GetNode().SetActive(false);
  card.textCount = AddLabel(face, "TextCount", "", kCountPlace, kCountFont,
                            TextStyle::Outlined(kBoosterOutline, 0.12f));
  card.textCount->GetNode().SetActive(false);
  card.jackpotParticles.push_back(AddEffect(node, "Jackpot", tower::kJackpotEffect));
  card.superJackpotParticles.push_back(AddEffect(node, "SuperJackpot", tower::kSuperJackpotEffect));

  // Nine points share the ring, 40 degrees apart: point 0 lies at (9, 0), point 1 at about (6.9,
  // 5.8). The tenth, added after the loop, has no offset and marks the centre.
  for (int i = 0; i < kIdlePoints - 1; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / (kIdlePoints - 1);
    card.idlePoints[i] = node.AddChild("IdlePoint" + std::to_string(i),
                                       kIdleRadius * Vec2(std::cos(angle), std::sin(angle)));
  }
  card.idlePoints[kIdlePoints - 1] = node.AddChild("IdlePoint" + std::to_string(kIdlePoints - 1));

  node.Add<Button>().onClick.Add(card, [&card] { card.CardSelected(); });
  // The card stays off until its creator has placed and dressed it, so the template's bare state
  // is not seen.
  node.SetActive(false);
  return card;
}

int FortunesTowerCardPrefab::Family() const {
  if (IsGems(cardType)) return 0;
  if (IsLives(cardType)) return 1;
  if (IsBooster(cardType)) return 2;
  return -1;
}

// The card starts 400 pixels further out on its own side: a place at x = -150 starts at -550, one
// at x = 150 at 550, and x = 0 counts as right. The controller then slides it in to its place.
void FortunesTowerCardPrefab::InitCard(Vec2 pos, CardType type, int slot, int stickers) {
  GetNode().SetLocalPosition({pos.x < 0 ? pos.x - kSpawnOffset : pos.x + kSpawnOffset, pos.y});
  const int previous =
      ftcRef && ftcRef->fortuneTowerCounter ? ftcRef->fortuneTowerCounter->floor : 0;
  // The counter still holds the floor before the one being dealt, so 24 and 49 mean floors 25 and
  // 50, and 4 means floor 5. The first test has to come first, because 25 and 50 also pass the
  // test for fives.
  if (previous == 24 || previous == 49) {
    cardBack->SetPicture(sprtCardBacks[2]);
  } else if ((previous + 1) % 5 == 0) {
    cardBack->SetPicture(sprtCardBacks[1]);
  }
  // Type and count must be stored before `DressFace`, which reads both.
  index = slot;
  cardType = type;
  count = stickers;
  DressFace();
}

// Sets pictures, texts and styles but switches nothing on; `FlipCard` does that at the half turn.
// It can run again on a dealt card, which is how `DressAsRat` replaces a reward.
void FortunesTowerCardPrefab::DressFace() {
  const LocalizationManager& texts = LocalizationManager::Instance();
  const std::string plusCount = "+" + std::to_string(count);
  switch (cardType) {
    case CardType::None:
      imgCard->GetNode().SetActive(false);
      textLiveGem->GetNode().SetActive(false);
      textCount->GetNode().SetActive(false);
      imgFrame->SetPicture(sprtArr[11]);
      return;
    case CardType::Lives30Min:
    case CardType::Lives1Hour:
    case CardType::Lives2Hour: {
      imgFrame->SetPicture(frameSprt[1]);
      imgCard->SetPicture(sprtArr[3]);
      const bool minutes = cardType == CardType::Lives30Min;
      const char* amount = minutes ? "30" : cardType == CardType::Lives1Hour ? "1" : "2";
      textLiveGem->SetText(
          amount + texts.GetString(minutes ? tower::kTextMinutesShort : tower::kTextHoursShort));
      textLiveGem->style = matHeart;
      textCount->SetText(plusCount);
      textCount->style = matHeart;
      return;
    }
    case CardType::Gem100:
    case CardType::Gem250:
    case CardType::Gem500: {
      // The offset from Gem100 serves as icon index and as amount: Gem250 gives 1, so icon 1 and
      // the text "250". The three gem values must stay consecutive and in this order.
      const int at = static_cast<int>(cardType) - static_cast<int>(CardType::Gem100);
      imgFrame->SetPicture(frameSprt[0]);
      imgCard->SetPicture(sprtArr[at]);
      textLiveGem->SetText(at == 0 ? "100" : at == 1 ? "250" : "500");
      textLiveGem->style = matGem;
      textCount->SetText(plusCount);
      textCount->style = matGem;
      return;
    }
    default:
      if (!IsBooster(cardType)) return;
      imgFrame->SetPicture(frameSprt[2]);
      // Booster icons start at 4, after three gem icons and the shared lives icon. The first
      // booster takes 4 + 0 = 4 and the seventh 10, just before the rat at 11.
      imgCard->SetPicture(sprtArr[4 + static_cast<int>(cardType) -
                                  static_cast<int>(CardType::BoosterHammerLevel1)]);
      textLiveGem->GetNode().SetActive(false);
      textCount->SetText(plusCount);
      return;
  }
}

// Changing `cardType` itself, not just the picture, matters: the controller and the flip both
// recognise a rat by `None`. It has to happen before the card turns.
void FortunesTowerCardPrefab::DressAsRat() {
  cardType = CardType::None;
  count = 1;
  DressFace();
}

void FortunesTowerCardPrefab::CardSelected() {
  // The controller lowers `canClickCard` as soon as it accepts a pick, so a second tap, on this
  // card or another, ends here.
  if (!ftcRef || !ftcRef->canClickCard) return;
  // The index must be stored before the controller's `CardSelected` runs, since that finds the
  // picked card through it.
  ftcRef->clickedCardIndex = index;
  BrontelEventManager::Instance().CasinoCardClick(
      ftcRef->fortuneTowerCounter ? ftcRef->fortuneTowerCounter->floor : 0, index);
  ftcRef->CardSelected();
  Sounds().Play(tower::kSoundCardTurning);
}

void FortunesTowerCardPrefab::FlipCard(bool turnInverse, bool isSelectedCard) {
  // Half a turn squeezes the card to an edge, the other half opens it again with its face showing:
  // a plain squeeze never mirrors what it shows. Swaying towards the edge it turns on tells the
  // two ways apart.
  const float half = kFlipSeconds / 2;
  const float sway = turnInverse ? -kTurnSway : kTurnSway;
  Node& turning = *face;
  // A turn still under way would fight this one over the same scale and position, so it is stopped
  // and the sideways offset it may have left is cleared.
  KillTweensOf(turning);
  turning.SetLocalPosition({0, 0});
  Tween(turning).ScaleX(0, half).Ease(Ease::InSine).OnComplete([this, half] {
    Tween(*face).ScaleX(1, half).Ease(Ease::OutSine);
  });
  Tween(turning).MoveLocalX(sway, half).Ease(Ease::InSine).OnComplete([this, half] {
    Tween(*face).MoveLocalX(0, half).Ease(Ease::OutSine);
  });
  After(half, [this, isSelectedCard] {
    // The frame goes on before the sprite is chosen, because `SetTurnedCardSprite` switches it off
    // again for the rat; the other way round the rat would keep a frame.
    imgFrame->GetNode().SetActive(true);
    SetTurnedCardSprite();
    if (cardType != CardType::None) {
      imgCard->GetNode().SetActive(true);
      textCount->GetNode().SetActive(true);
      // The amount sits on the frame's tab, which only lives and gems have.
      textLiveGem->GetNode().SetActive(IsLives(cardType) || IsGems(cardType));
    }
    // Only a card turned as the selected one keeps its jackpot glow. A picked rat is turned with
    // false here, so it loses the glow and gets neither sound nor shine.
    if (!isSelectedCard) {
      for (const auto& effect : jackpotParticles) {
        if (effect) effect->SetActive(false);
      }
      for (const auto& effect : superJackpotParticles) {
        if (effect) effect->SetActive(false);
      }
    }
  });
  if (!isSelectedCard) return;
  // The delay of 0.14 s falls just after the half turn at 0.1 s, so sound and shine come once the
  // face is showing. A gem card lights shines 4 to 7, a lives card 8 to 11, a booster 0 to 3.
  After(kOpenedSoundDelay, [this] {
    Sounds().Play(IsGems(cardType) ? tower::kSoundCardOpenedGem : tower::kSoundCardOpened);
    const int first = IsGems(cardType) ? 4 : IsLives(cardType) ? 8 : 0;
    for (int i = first; i < first + 4; ++i) {
      if (selectedShineAnims[i]) selectedShineAnims[i]->SetActive(true);
    }
  });
}

void FortunesTowerCardPrefab::SetTurnedCardSprite() {
  if (cardType == CardType::None) {
    cardBack->SetPicture(sprtTurnedCards[3]);
    imgFrame->GetNode().SetActive(false);
    return;
  }
  const int family = Family();
  if (family == 0) cardBack->SetPicture(sprtTurnedCards[0]);
  if (family == 1) cardBack->SetPicture(sprtTurnedCards[1]);
  if (family == 2) cardBack->SetPicture(sprtTurnedCards[2]);
}

void FortunesTowerCardPrefab::StartIdle() {
  // The points are children of the card and move with it, so their places are converted to the
  // parent's space once, when the card has arrived. Measuring them again in mid-float would let
  // the ring wander.
  if (!isCardPointsSet) {
    Node& parent = *GetNode().Parent();
    for (int i = 0; i < kIdlePoints; ++i) {
      idlePointVectors[i] = parent.WorldToLocal(idlePoints[i]->Position());
    }
    isCardPointsSet = true;
  }
  if (!canIdle) return;
  // How long a player waits must never change a deal, so the float draws from the decoration's
  // numbers.
  const int a = DecorRandom().Range(0, 7);
  // The lap ends where it began, so laps do not add up to a drift. With a = 3 the path runs
  // through points 3, 4 and 5, then the centre point 9, then back to the start, and completion
  // begins another lap.
  const Vec2 start = GetNode().LocalPosition();
  std::vector<Vec2> path{idlePointVectors[a], idlePointVectors[a + 1], idlePointVectors[a + 2],
                         idlePointVectors[kIdlePoints - 1], start};
  Tween(GetNode())
      .PathLocal(std::move(path), kIdleSpeed, PathType::CatmullRom)
      .SpeedBased()
      .Ease(Ease::Linear)
      .Id(std::string(FortunesTowerContoller::kIdleTweenId))
      .OnComplete([this] { StartIdle(); });
}

void FortunesTowerCardPrefab::StopIdle() {
  KillTweens(std::string(FortunesTowerContoller::kIdleTweenId));
  KillTweens(std::string(FortunesTowerContoller::kRotationTweenId));
}

void FortunesTowerCardPrefab::EnableJackPotEffects(int x) {
  After(kJackpotSoundDelay, [] { Sounds().Play(tower::kSoundJackpotFloorEntrance); });
  // Values other than 1 and 2 light nothing. What is lit here stays lit until `FlipCard` turns it
  // off on a card that was not selected.
  const auto& effects = x == 2 ? superJackpotParticles : jackpotParticles;
  if (x != 1 && x != 2) return;
  for (const auto& effect : effects) {
    if (effect) effect->SetActive(true);
  }
}

}  // namespace mv
