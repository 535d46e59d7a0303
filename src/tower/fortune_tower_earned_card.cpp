/*
 * Shows one kind of sticker won in the tower: a bar that fills towards `levelCap`, a count, and a
 * badge with the items completed. During the run, Init reads what the player holds and each Earn
 * animates one pick, while `initCardCount` keeps what is in the bar. On the claim screen,
 * WinScreenAnimInit puts the bar back to `startingCardCount` and WinScreenAnim plays the whole win
 * again, using up `earnedCardCount` item by item. EndPresentation then allows the card to leave,
 * and MoveLeftAfterAnim hands control back to the win screen. Most steps are timers set from the
 * start of their phase, so the time constants depend on each other.
 */
#include "tower/fortune_tower_earned_card.h"

#include <string>

#include "engine/audio/sound_manager.h"
#include "engine/effects/particle_system.h"
#include "engine/render/picture.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "tower/fortune_tower_win_screen.h"
#include "tower/tower_pictures.h"
#include "tower/tower_rewards.h"

namespace mv {
namespace {

using tower::RewardFamily;

// A pick that fills the bar only.
constexpr float kPartFill = 0.4f;
// A pick that completes one item, from the credit.
constexpr float kLevelUpAt = 0.3f, kFullFill = 0.4f, kOneEmptyAfter = 0.2f, kOneItemAt = 0.6f;
// A pick that completes two items or more: one item every half second, the last settles the bar.
constexpr float kItemGap = 0.5f, kManyEmptyAfter = 0.1f, kRefillEmptyAfter = 0.05f;
constexpr float kRemainderFill = 0.4f;
constexpr float kEffectLife = 2;

// The claim screen's presentation, from each step's start.
constexpr float kWinScale = 2, kFillScale = 2.2f, kPulseScale = 2.4f;
constexpr float kLabelsIn = 0.1f;
constexpr float kEarnedOutAt = 0.95f, kEarnedOut = 0.05f, kTypeOutAt = 0.9f, kTypeOut = 0.15f;
constexpr float kEarnedFlightAt = 0.8f, kEarnedFlight = 0.3f;
constexpr float kFillScaleUp = 0.11f;
constexpr float kNoItemFill = 0.4f, kNoItemCount = 0.5f, kNoItemSettleAt = 0.2f,
                kNoItemSettle = 0.1f, kNoItemEnd = 0.6f;
constexpr float kPulseAt = 0.4f, kPulseUp = 0.15f, kPulseDown = 0.05f;
constexpr float kItemFlightAt = 0.52f, kItemFill = 0.55f, kItemEmptyAfter = 0.11f,
                kItemDoneAt = 0.66f, kNextItemGap = 0.1f;
constexpr float kRestFill = 0.55f, kRestSettleAt = 0.45f, kRestSettle = 0.1f, kRestEmptyAt = 0.55f,
                kRestEnd = 0.65f;
constexpr float kLeave = 0.3f;
/// In world units from the middle of the screen: off its right edge.
constexpr float kLeaveToX = 8;

// The slot is a small card: the amount on the frame's tab, the picture in its window, the count
// won on a ribbon across its foot and the bar under that.
constexpr Place kPicture{Anchor::Center, {0, 14}, {118, 118}};
/// Gem pictures sit a little lower than the others, whose pictures are taller.
constexpr float kGemPictureY = 9.3f;
constexpr Place kLiveGem{Anchor::Top, {0, -24}, {84, 30}};
constexpr Place kBarBase{Anchor::Bottom, {0, 4}, {146, 30}};
constexpr Place kEarnedRibbon{Anchor::Bottom, {0, 44}, {168, 50}};
constexpr Place kEarned{Anchor::Bottom, {0, 46}, {110, 36}};
/// The outline of the slot's words: the ink of its frame, by family (gems, lives, boosters).
constexpr std::array kFamilyInks{Color::Hex(0x06485a), Color::Hex(0x5e0a24), Color::Hex(0x6a3206)};
/// The ribbon folds away while the count leaves it for the bar.
constexpr float kRibbonFold = 0.2f;
constexpr Place kType{Anchor::Top, {0, 50}, {400, 44}, {0.5f, 0}};
constexpr Place kBadge{Anchor::TopRight, {-2, -2}, {50, 50}};

std::string Replaced(std::string text, std::string_view find, std::string_view with) {
  // Only the first occurrence is replaced, and a text without the placeholder comes back as it is.
  if (const std::size_t at = text.find(find); at != std::string::npos) {
    text.replace(at, find.size(), with);
  }
  return text;
}

/// The amount a lives card shows: "30m", "1h", "2h" in the player's language.
std::string LivesAmountOf(const tower::RewardRow& row) {
  const LocalizationManager& texts = LocalizationManager::Instance();
  if (row.minutes < 60)
    return std::to_string(row.minutes) + texts.GetString(tower::kTextMinutesShort);
  // Whole hours only: 120 minutes give 2, and 90 would give 1.
  return std::to_string(row.minutes / 60) + texts.GetString(tower::kTextHoursShort);
}

std::string TypeTextOf(const tower::RewardRow& row) {
  const LocalizationManager& texts = LocalizationManager::Instance();
  switch (row.family) {
    case RewardFamily::Lives:
      return Replaced(texts.GetString(tower::kTextHeartSticker), "{value}", LivesAmountOf(row));
    case RewardFamily::Gems:
      return Replaced(texts.GetString(tower::kTextGemSticker), "{amount}",
                      std::to_string(row.gems));
    case RewardFamily::Boosters:
      break;
  }
  // The boosters' names are found by their distance from the first booster type, so
  // kTextBoosterTypes must keep the order of CardType. A type past its end makes `at` throw.
  const int booster = static_cast<int>(row.card) - static_cast<int>(CardType::BoosterHammerLevel1);
  return Replaced(texts.GetString(tower::kTextBoosterSticker), "{stickerType}",
                  texts.GetString(tower::kTextBoosterTypes.at(static_cast<std::size_t>(booster))));
}

Text& AddSlotLabel(NodeArg parent, std::string name, const Place& place, float size,
                   const TextStyle& style = TextStyles::kOnDark) {
  return AddLabel(parent, std::move(name), "", place, size, style);
}

}  // namespace

FortuneTowerEarnedCard& FortuneTowerEarnedCard::Build(Node& parent) {
  Node& node = AddRect(parent, "EarnedCard", {.size = kSize}).GetNode();
  auto& card = node.Add<FortuneTowerEarnedCard>();
  card.imgFrame = AddImage(node, "Frame", tower::kFrames[0], Place::Stretch());
  card.imgCard = AddImage(node, "Picture", tower::kStripPictures[0], kPicture);
  card.imgCard->preserveAspect = true;
  card.textLiveGem = AddSlotLabel(node, "Amount", kLiveGem, 26);

  card.imgBarBase = AddImage(node, "BarBase", tower::kBarBase, kBarBase);
  card.imgBarGreen =
      AddImage(*card.imgBarBase, "BarFill", tower::kBarFill, Place::Stretch(Padding::All(4)));
  // The bar is shown by `fillAmount`, a share from 0 to 1, and grows from its left end.
  card.imgBarGreen->type = ImageType::Filled;
  card.imgBarGreen->fillMethod = FillMethod::LeftToRight;
  card.textBarCount = AddSlotLabel(*card.imgBarBase, "BarCount", Place::Stretch(), 22);

  card.imgBoosterCount = AddImage(node, "ItemBadge", tower::kItemBadge, kBadge);
  card.textEarnedBoosterCount =
      AddSlotLabel(*card.imgBoosterCount, "Count", Place::Stretch(Padding::All(6)), 28);
  // Hidden until a pick completes an item.
  card.imgBoosterCount->GetNode().SetActive(false);

  card.imgEarnedRibbon = AddImage(node, "EarnedRibbon", tower::kSlotRibbons[0], kEarnedRibbon);
  // Over the ribbon, not on it: the count flies off on its own while the ribbon folds.
  card.textEarnedCardCount = AddSlotLabel(node, "Earned", kEarned, 32);
  card.textType = AddSlotLabel(node, "Type", kType, 30);
  card.textType->GetNode().SetActive(false);
  // Starts transparent, because WinScreenAnim fades it in.
  card.textType->color.Edit().a = 0;
  node.SetActive(false);
  return card;
}

// `cardType`, the pictures and the effect prefabs must be set before this runs, since all of them
// are read here.
void FortuneTowerEarnedCard::Init() {
  const tower::RewardRow* row = tower::RewardRowOf(cardType);
  if (!row) return;  // the strip makes only types 10 to 22
  const int held = PlayerDataManager::Instance().GetCardCount(cardType);
  // Both start at what the player holds, then part: `initCardCount` follows the bar from pick to
  // pick, while `startingCardCount` stays put for the claim screen to start from.
  startingCardCount = initCardCount = held;
  levelCap = row->levelCap;
  switch (row->family) {
    case RewardFamily::Lives:
      levelUpAnimPrefab = levelUpHeartAnimPrefab;
      break;
    case RewardFamily::Gems:
      levelUpAnimPrefab = levelUpGemAnimPrefab;
      break;
    case RewardFamily::Boosters:
      levelUpAnimPrefab = levelUpBoosterAnimPrefab;
      break;
  }

  textEarnedBoosterCount->SetText("0");
  ShowBarCount(held);
  imgBarGreen->fillAmount = FillOf(held);

  // The pictures are looked up by the number of the family, so `frameSprt`, `ribbonSprt` and
  // kFamilyInks must all keep the order of RewardFamily.
  imgFrame->SetPicture(frameSprt.at(static_cast<std::size_t>(row->family)));
  imgEarnedRibbon->SetPicture(ribbonSprt.at(static_cast<std::size_t>(row->family)));
  const TextStyle ink =
      TextStyle::Outlined(kFamilyInks.at(static_cast<std::size_t>(row->family)), 0.14f);
  textEarnedCardCount->style = ink;
  textLiveGem->style = ink;
  imgCard->SetPicture(sprtArr.at(static_cast<std::size_t>(row->picture)));
  textType->SetText(TypeTextOf(*row));
  switch (row->family) {
    case RewardFamily::Lives:
      textLiveGem->SetText(LivesAmountOf(*row));
      break;
    case RewardFamily::Gems:
      textLiveGem->SetText(std::to_string(row->gems));
      imgCard->GetNode().SetLocalPosition({imgCard->GetNode().LocalPosition().x, kGemPictureY});
      break;
    case RewardFamily::Boosters:
      // A booster has no amount to show on the tab.
      textLiveGem->GetNode().SetActive(false);
      break;
  }
  textEarnedCardCount->SetText("");
  GetNode().SetActive(false);
}

int FortuneTowerEarnedCard::GetItemCount() const {
  // Counts the items of the whole run: with 3 held, 8 won and a cap of 5 it is 11 / 5 = 2. It
  // holds only until FirstFill starts to change the two counts.
  return levelCap > 0 ? (startingCardCount + earnedCardCount) / levelCap : 0;
}

void FortuneTowerEarnedCard::SettleCounts() {
  // Completing the sequence carries out its outstanding steps at once, and those are what bring
  // `earnedBoosterCount` and `initCardCount` up to date.
  if (countSteps_.IsActive()) countSteps_.Complete();
}

void FortuneTowerEarnedCard::Earn(int count) {
  // Without a cap the division below has no meaning, and a count of 0 or less has nothing to show.
  if (levelCap <= 0 || count <= 0) return;
  // A pick credited while the one before still counts would read its counts half-changed.
  SettleCounts();
  if (earnedBoosterCount > 0) imgBoosterCount->GetNode().SetActive(true);
  earnedCardCount += count;
  textEarnedCardCount->SetText("x" + std::to_string(earnedCardCount));

  const int start = initCardCount;
  // With 3 in the bar and a cap of 5, a pick of 1 completes nothing, 4 makes 7 / 5 = 1 item, and 8
  // makes 11 / 5 = 2.
  const int items = (start + count) / levelCap;
  if (items == 0) {
    EarnPart(count, start);
  } else if (items == 1) {
    EarnOne(count, start);
  } else {
    EarnMany(count, start, items);
  }
}

void FortuneTowerEarnedCard::EarnPart(int count, int start) {
  // Set at once and not when the fill ends, so that a pick right after this one starts from the
  // right count.
  initCardCount = start + count;
  Tween(*imgBarGreen, &Image::fillAmount, FillOf(initCardCount), kPartFill);
  CountUp(start + 1, initCardCount, kPartFill);
}

void FortuneTowerEarnedCard::EarnOne(int count, int start) {
  imgBoosterCount->GetNode().SetActive(true);
  // The burst comes at 0.3 s, shortly before the bar is full at 0.4.
  After(kLevelUpAt, [this] { LevelUp(); });
  Tween(*imgBarGreen, &Image::fillAmount, 1.0f, kFullFill).OnComplete([this] {
    After(kOneEmptyAfter, [this] { imgBarGreen->fillAmount = 0; });
  });
  CountUp(start + 1, levelCap, kFullFill);
  // The item is counted at 0.6 s, when the full bar has stood for kOneEmptyAfter. The step is kept
  // in `countSteps_` so that SettleCounts can bring it forward.
  countSteps_ = Sequence().InsertCallback(kOneItemAt, [this, count] {
    ShowBarCount(0);
    ++earnedBoosterCount;
    ShowItems();
    // Leaves what is over: 3 in the bar and a pick of 4 with a cap of 5 give 3 + 4 - 5 = 2.
    initCardCount += count - levelCap;
    // Emptied here too, so that the remainder grows from 0 even when this step is brought forward
    // by SettleCounts, ahead of the timer above.
    imgBarGreen->fillAmount = 0;
    Tween(*imgBarGreen, &Image::fillAmount, FillOf(initCardCount), kRemainderFill);
    // With nothing left over this counts no steps, and the 0 shown above stays.
    CountUp(1, initCardCount, kRemainderFill);
  });
}

// Every item but the last empties the bar and fills it again, half a second apart; the last leaves
// what is over in the bar. Two items are the shortest such pick.
void FortuneTowerEarnedCard::EarnMany(int count, int start, int items) {
  imgBoosterCount->GetNode().SetActive(true);
  After(kLevelUpAt, [this] { LevelUp(); });
  Tween(*imgBarGreen, &Image::fillAmount, 1.0f, kFullFill).OnComplete([this] {
    After(kManyEmptyAfter, [this] { imgBarGreen->fillAmount = 0; });
  });
  CountUp(start + 1, levelCap, kFullFill);

  countSteps_ = Sequence();
  // These steps cover all items but the last. For two items there is one, at 0.5 s, and the
  // closing step follows at 1 s.
  for (int item = 1; item < items; ++item) {
    countSteps_.InsertCallback(kItemGap * static_cast<float>(item), [this] {
      ShowBarCount(0);
      ++earnedBoosterCount;
      ShowItems();
      // The first item's burst was started above the loop, so each step here starts the burst of
      // the item after it, which makes one burst per item.
      After(kLevelUpAt, [this] { LevelUp(); });
      imgBarGreen->fillAmount = 0;
      // Full at 0.4 s and empty at 0.45, just ahead of the next step at 0.5.
      Tween(*imgBarGreen, &Image::fillAmount, 1.0f, kFullFill).OnComplete([this] {
        After(kRefillEmptyAfter, [this] { imgBarGreen->fillAmount = 0; });
      });
      CountUp(1, levelCap, kFullFill);
    });
  }
  countSteps_.InsertCallback(kItemGap * static_cast<float>(items), [this, count] {
    ShowBarCount(0);
    ++earnedBoosterCount;
    ShowItems();
    // The steps before have not touched `initCardCount`, so it still holds the start of the pick:
    // (3 + 8) % 5 leaves 1 in the bar.
    initCardCount = (initCardCount + count) % levelCap;
    imgBarGreen->fillAmount = 0;
    Tween(*imgBarGreen, &Image::fillAmount, FillOf(initCardCount), kRemainderFill);
    CountUp(1, initCardCount, kRemainderFill);
  });
}

void FortuneTowerEarnedCard::LevelUp() {
  Sounds().Play(tower::kSoundItemWinAfterAdded);
  Node& effect = GetNode().AddChild("LevelUp");
  effect.Add<ParticleSystem>(levelUpAnimPrefab, Units::Pixels);
  // The Ref is tested when the timer fires, as the effect may be gone by then.
  After(kEffectLife, [made = Ref<Node>(effect)] {
    if (made) made->Destroy();
  });
}

void FortuneTowerEarnedCard::CountUp(int first, int last, float seconds) {
  // Spreads the numbers evenly, the first at once and the last one step before the end: 4 to 5 in
  // 0.4 s shows 4 at 0 and 5 at 0.2. When `last` is below `first` nothing is shown.
  const int steps = last - first + 1;
  for (int i = 0; i < steps; ++i) {
    After(seconds * static_cast<float>(i) / static_cast<float>(steps),
          [this, shown = first + i] { ShowBarCount(shown); });
  }
}

void FortuneTowerEarnedCard::ShowBarCount(int count) {
  textBarCount->SetText(std::to_string(count) + "/" + std::to_string(levelCap));
}

void FortuneTowerEarnedCard::ShowItems() {
  textEarnedBoosterCount->SetText(std::to_string(earnedBoosterCount));
}

float FortuneTowerEarnedCard::FillOf(int count) const {
  // A cap of 0 gives an empty bar instead of a division by zero.
  return levelCap > 0 ? static_cast<float>(count) / static_cast<float>(levelCap) : 0;
}

// ---- The claim screen's presentation ----------------------------------------------------------

void FortuneTowerEarnedCard::WinScreenAnimInit() {
  // Taken now, because the presentation changes both counts that GetItemCount works from.
  _remainingFillCount = GetItemCount();
  textEarnedCardCount->SetText("+" + std::to_string(earnedCardCount));
  textEarnedCardCount->GetNode().SetActive(true);
  textEarnedCardCount->color.Edit().a = 0;
  imgEarnedRibbon->GetNode().SetActive(true);
  imgEarnedRibbon->GetNode().SetLocalScale(1);
  // The bar goes back to what was held before the run, so that the claim screen can fill it with
  // the whole win.
  ShowBarCount(startingCardCount);
  imgBarGreen->fillAmount = FillOf(startingCardCount);
  imgBoosterCount->GetNode().SetActive(false);
}

void FortuneTowerEarnedCard::WinScreenAnim() {
  textType->GetNode().SetActive(true);
  Tween(*textEarnedCardCount).Fade(1, kLabelsIn);
  Tween(*textType).Fade(1, kLabelsIn);
  After(kEarnedOutAt, [this] { Tween(*textEarnedCardCount).Fade(0, kEarnedOut); });
  After(kTypeOutAt, [this] { Tween(*textType).Fade(0, kTypeOut); });
  // The count flies from 0.8 s to 1.1 and has faded out by 1.0, so it is gone before it lands. The
  // ribbon is folded by 1.0 as well, and the landing starts the fill.
  After(kEarnedFlightAt, [this] {
    Tween(imgEarnedRibbon->GetNode()).ScaleY(0, kRibbonFold).Ease(Ease::InBack).OnComplete([this] {
      imgEarnedRibbon->GetNode().SetActive(false);
    });
    Tween(textEarnedCardCount->GetNode())
        .Move(imgBarGreen->GetNode().Position(), kEarnedFlight)
        .Ease(Ease::InOutBack)
        .OnComplete([this] { FirstFill(); });
  });
}

void FortuneTowerEarnedCard::FirstFill() {
  textEarnedCardCount->GetNode().SetActive(false);
  Tween(GetNode()).Scale(kFillScale, kFillScaleUp);
  const int held = startingCardCount, won = earnedCardCount;
  // The whole win fits into the bar: it fills once to the new total, and the card shrinks back to
  // kWinScale meanwhile.
  if (_remainingFillCount < 1) {
    startingCardCount = held + won;
    Tween(*imgBarGreen, &Image::fillAmount, FillOf(startingCardCount), kNoItemFill);
    CountUp(held + 1, startingCardCount, kNoItemCount);
    After(kNoItemSettleAt, [this] { Tween(GetNode()).Scale(kWinScale, kNoItemSettle); });
    After(kNoItemEnd, [this] { EndPresentation(); });
    return;
  }
  PulseForItem();
  Tween(*imgBarGreen, &Image::fillAmount, 1.0f, kItemFill).OnComplete([this] {
    After(kItemEmptyAfter, [this] { imgBarGreen->fillAmount = 0; });
  });
  // The first item needs only what the bar lacked: with 3 held and a cap of 5 it counts 4, 5.
  CountUp(held + 1, levelCap, kItemFill);
  // The fill of 0.55 s and the wait of 0.11 make 0.66, so the number drops to 0 together with the
  // bar.
  After(kItemDoneAt, [this] {
    ShowBarCount(0);
    --_remainingFillCount;
    // From here on `earnedCardCount` means the stickers still to be shown: 3 held and 8 won with a
    // cap of 5 leave 6. What was held is used up by this first item and must not be added again.
    earnedCardCount = startingCardCount + earnedCardCount - levelCap;
    if (earnedCardCount < 1) {
      EndPresentation();
    } else {
      MoreWinScreenAnim();
    }
  });
}

void FortuneTowerEarnedCard::MoreWinScreenAnim() {
  // Each pass takes one full bar off the count and calls the method again after a short gap, until
  // less than a cap is left. A count of 6 with a cap of 5 takes one such pass and leaves 1 for the
  // part below.
  if (earnedCardCount >= levelCap) {
    PulseForItem();
    imgBarGreen->fillAmount = 0;
    Tween(*imgBarGreen, &Image::fillAmount, 1.0f, kItemFill).OnComplete([this] {
      After(kItemEmptyAfter, [this] { imgBarGreen->fillAmount = 0; });
    });
    // From 0/c to c/c: one step more than the bar's stickers.
    for (int i = 0; i <= levelCap; ++i) {
      // Divided by `levelCap` and not by the number of steps, so that the full count appears just
      // as the fill ends.
      After(kItemFill * static_cast<float>(i) / static_cast<float>(levelCap),
            [this, i] { ShowBarCount(i); });
    }
    After(kItemDoneAt, [this] {
      ShowBarCount(0);
      earnedCardCount -= levelCap;
      --_remainingFillCount;
      if (earnedCardCount < 1) {
        EndPresentation();
      } else {
        After(kNextItemGap, [this] { MoreWinScreenAnim(); });
      }
    });
    return;
  }
  // The last stretch: what is left is at least 1 and below the cap, so it stays in the bar and
  // brings no item.
  ShowBarCount(0);
  imgBarGreen->fillAmount = 0;
  Tween(*imgBarGreen, &Image::fillAmount, FillOf(earnedCardCount), kRestFill);
  CountUp(1, earnedCardCount, kRestFill);
  After(kRestSettleAt, [this] { Tween(GetNode()).Scale(kWinScale, kRestSettle); });
  // The fill and the count took their numbers when they were started, so clearing this does not
  // disturb them.
  After(kRestEmptyAt, [this] { earnedCardCount = 0; });
  After(kRestEnd, [this] { EndPresentation(); });
}

void FortuneTowerEarnedCard::PulseForItem() {
  // Grows from 0.4 s to 0.55, when the bar is full, and is back at 0.6, before the item is counted
  // at 0.66. It returns to kFillScale, the size the card keeps while it fills.
  After(kPulseAt, [this] {
    Tween(GetNode()).Scale(kPulseScale, kPulseUp).Ease(Ease::OutQuart).OnComplete([this] {
      Tween(GetNode()).Scale(kFillScale, kPulseDown);
    });
  });
  // The win screen hears of the item at 0.52 s, near the top of the pulse.
  After(kItemFlightAt, [this] {
    if (ftwsRef) ftwsRef->ItemEarned();
  });
}

void FortuneTowerEarnedCard::EndPresentation() {
  // Each branch of the count-up ends in this method, with or without a remainder, so the card is
  // not released while numbers are still running.
  canMoveLeft = true;
  if (ftwsRef) ftwsRef->textTapToContinue->GetNode().SetActive(true);
}

void FortuneTowerEarnedCard::MoveLeftAfterAnim() {
  // Once: the tap that moves it on must not move it on again while it leaves.
  canMoveLeft = false;
  // Without a win screen there is no one to hand over to, and the card stays where it is.
  if (!ftwsRef) return;
  FortuneTowerWinScreen& screen = *ftwsRef;
  screen.textTapToContinue->GetNode().SetActive(false);
  // Set before StartGiftAnim, so that the flag already stands when the screen goes on.
  isWinAnimDone = true;
  screen.StartGiftAnim();
  // The way out is measured from the screen's own world position, so it does not depend on where
  // the card stands.
  const Node& stage = screen.GetNode();
  Tween(GetNode())
      .MoveX(stage.Position().x + kLeaveToX, kLeave)
      .Ease(Ease::InOutBack)
      .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace mv
