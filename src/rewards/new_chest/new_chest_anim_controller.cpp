/*
 * Runs one chest's opening as a chain of timers and callbacks. `Build` makes the node tree
 * inactive; `Init` takes the drawn rows into `noDupes`, scales the stage and starts the drop. The
 * first tap leads to `SpitCards`, which deals one row and returns; the card marks its row
 * `animCompleted` and calls it again until none is left. The end sequence then reaches
 * `CardsFinished`, which arms the second tap or, for a daily gift, may first deal a bonus round
 * through the same loop. Separate flags keep the two taps to their own phases.
 */
#include "rewards/new_chest/new_chest_anim_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "backend/admost_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "foundation/connection_manager.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/screens/screen_texts.h"
#include "foundation/screens/menu_chrome.h"
#include "foundation/sorting_layers.h"
#include "platform/platform.h"
#include "rewards/new_chest/new_chest_card_layout.h"
#include "rewards/new_chest/new_chest_prefab.h"
#include "rewards/new_chest/new_chest_ref_points.h"
#include "rewards/new_chest/new_chest_spit_cards.h"

namespace mv {
namespace {

/// Over the menu and its popups, and over the level's summary.
constexpr Sorting kSorting{Layer::Tutorial, 40};
constexpr Vec2 kStageSize{1080, 1920};
constexpr float kStageAspect = kStageSize.x / kStageSize.y;

// Measured from the stage's centre with y upwards: the top edge is at 960, so the chest starts 390
// above it and falls into view.
constexpr Vec2 kChestStart{0, 1350};
constexpr Vec2 kChestDrop{0, -520};
constexpr Vec2 kFeastChestDrop{0, -584};
// Just above the chest's resting point at -520, so that a card seems to come out of the chest.
constexpr Vec2 kCardSpawn{0, -470};
constexpr Vec2 kCardMiddleNormal{0, 250};
constexpr Vec2 kCardMiddleLevelUp{0, 300};
constexpr Place kTitle{Anchor::Center, {0, 790}, {900, 130}};
constexpr Place kPrompt{Anchor::Center, {0, -860}, {860, 100}};
constexpr Place kGlow{Anchor::Center, {0, -440}, {940, 940}};
constexpr float kGlowAlpha = 0.8f;
constexpr Place kDust{Anchor::Center, {0, -700}, {760, 260}};
// The dust spreads along the ground where the chest lands, and settles.
constexpr Vec2 kDustBelowChest{0, -180};
constexpr float kDustStartScale = 0.6f, kDustEndScale = 1.15f, kDustSpreadSeconds = 0.5f;
// Counted from the landing: the dust has faded after 0.3 + 1.2 = 1.5 s, about 1.72 s into the
// drop, before `DropChest` scales it to nothing at 2 s.
constexpr float kDustFadeDelay = 0.3f, kDustFadeSeconds = 1.2f;
constexpr Vec2 kFeastGlowKind1{0, -82}, kFeastGlowKind2{0, -56};

// The timeline of the chest, from `Init`.
constexpr float kDropSeconds = 13.0f / 60;
// Counted from `DropChest`, which runs 0.6 s after `Init`, so the prompt shows 1.25 s after
// `Init`.
constexpr float kPromptDelay = 0.65f;
// From the first tap.
constexpr float kFirstCardDelay = 0.098f;
// Counted from the first deal: the buttons come 0.098 + 0.4 = 0.498 s after the tap.
constexpr float kSkipButtonsDelay = 0.4f;
constexpr float kGlowDelay = 0.3f;
// The end of the cards.
constexpr float kCompletedDelay = 0.6f, kFireworksDelay = 0.3f, kFinishDelay = 1;
constexpr int kFinalFireworks = 10;
constexpr float kBonusOfferDelay = 1;
constexpr float kStarBarResetDelay = 1.2f;

// Fireworks, in the stage's space.
constexpr int kFireworkMarginX = 100, kFireworkMarginY = 50, kFireworkTopMargin = 100;
constexpr float kFireworkGap = 0.25f, kFireworkLife = 2, kFireworkLifeStep = 0.4f;
constexpr float kFireworkScale = 1.5f, kFireworkVolume = 0.2f;
constexpr std::array<std::string_view, 4> kFireworks{
    "success/firework:single", "success/firework:double", "success/firework:triple",
    "success/firework:disco"};

// `CloseByRewardType` takes the stored day modulo this: day 7 leaves 2 and brings the bars back,
// while days 5 and 10 leave 0 and keep them away, as a stored 0 does.
constexpr int kStreakDaysPerRound = 5;
constexpr std::string_view kStreakDayKey = "dailyGiftStreakDay";

/// The star chest's title, which the others replace.
constexpr std::string_view kStarTitle = "chestAnimStarReward";

// The star chest is not in the table because `Init` binds its title directly.
struct TitleOf {
  ChestRewardType type;
  std::string_view key;
  /// Non-Latin languages show the title in English.
  std::string_view latin;
};
constexpr std::array kTitles{
    TitleOf{ChestRewardType::DailyGift, "chestAnimDailyReward", "Daily Reward"},
    TitleOf{ChestRewardType::Quest, "chestAnimQuestReward", "Quest Reward"},
    TitleOf{ChestRewardType::VictoryFeast, "chestAnimEventReward", "Event Reward"},
};

std::string_view NameOf(ChestRewardType type) {
  switch (type) {
    case ChestRewardType::Star:
      return "Star";
    case ChestRewardType::DailyGift:
      return "DailyGift";
    case ChestRewardType::Chapter:
      return "Chapter";
    case ChestRewardType::Quest:
      return "Quest";
    case ChestRewardType::VictoryFeast:
      return "VictoryFeast";
    default:
      return "None";
  }
}

/// The stage is drawn for 9:16: a wider screen shows it whole and as tall as itself. The canvas is
/// as wide as the screen, hence the last factor.
float StageFit() {
  // A 1536 by 2048 screen has aspect 0.75, so the fit is 0.5625 / 0.75 = 0.75 and the scale 0.75 *
  // 1536 / 1080 = 1.067, which makes the stage's 1920 exactly 2048 tall. At 1080 by 2400 both
  // factors are 1 and the spare height stays empty.
  const Screen& screen = TheScreen();
  const float aspect = screen.Aspect();
  const float fit = aspect > kStageAspect ? kStageAspect / aspect : 1;
  return fit * screen.Size().x / kStageSize.x;
}

// These nodes draw nothing. They sit under the stage so that their world positions follow its
// scale.
Node& AddPoint(Node& parent, std::string name, Vec2 at) {
  return AddRect(parent, std::move(name), {.position = at, .size = {10, 10}}).GetNode();
}

// `first` is the count before the chest and `collected` what the chest adds. `level1Done` has to
// agree with them, because the card goes by that flag, not by the sum, when it chooses between
// counting up and unlocking.
CardRow PreviewCard(CardType card, int cap, int collected, int first, CardRewardType type,
                    int isHero, int level1Done, int heroRevealed) {
  auto row = std::make_shared<ChestCardsData>();
  row->card = card;
  row->level1Cap = cap;
  row->collectedForAnim = collected;
  row->firstCardCountForAnim = first;
  row->cardRewardType = type;
  row->isHero = isHero;
  row->level1Done = level1Done;
  row->heroRevealed = heroRevealed;
  return row;
}

}  // namespace

// Siblings made later lie over earlier ones, so the order of these calls is also the drawing
// order. Texts that depend on the reward are left to `Init`, since the opener has not set its
// fields yet.
NewChestAnimController& NewChestAnimController::Build(Node& parent) {
  Node& root = AddStretch(parent, "ChestAnim").GetNode();
  root.Add<Canvas>(kSorting);
  // The level's summary fades itself away under the screen.
  root.Add<CanvasGroup>().ignoreParentGroups = true;
  auto& screen = root.Add<NewChestAnimController>();

  Node& stage = AddRect(root, "Stage", {.size = kStageSize}).GetNode();
  Node& points = stage.AddChild("RefPoints");
  auto& refs = points.Add<NewChestRefPoints>();
  refs.chestStartPos = AddPoint(points, "ChestStart", kChestStart);
  refs.chestDropPos = AddPoint(points, "ChestDrop", kChestDrop);
  refs.cardSpawnPos = AddPoint(points, "CardSpawn", kCardSpawn);
  refs.cardMiddleNormal = AddPoint(points, "CardMiddleNormal", kCardMiddleNormal);
  refs.cardMiddleLevelUp = AddPoint(points, "CardMiddleLevelUp", kCardMiddleLevelUp);
  screen.chestRefPoints = refs;

  Image& glow = AddImage(stage, "ChestGlow", "new_chest/glow", kGlow);
  glow.color.Edit().a = kGlowAlpha;
  glow.GetNode().SetActive(false);
  screen.particleChestGlow1 = glow.GetNode();
  screen.Tween(glow.GetNode()).Spin(360, 14).Ease(Ease::Linear).Loops(kForever);

  screen.chestPrefab = NewChestPrefab::Build(stage);
  screen.feastChestPrefab = NewChestPrefab::BuildFeast(stage);
  // The feast glow is a child of the feast chest and travels with it, while the plain glow stands
  // still on the stage. As first sibling it lies behind the chest's own pictures.
  Image& feastGlow =
      AddImage(*screen.feastChestPrefab, "FeastGlow", "new_chest/glow_feast", {.size = kGlow.size});
  feastGlow.color.Edit().a = kGlowAlpha;
  feastGlow.GetNode().SetAsFirstSibling();
  feastGlow.GetNode().SetActive(false);
  screen.particleChestGlowFeast = feastGlow.GetNode();
  screen.Tween(feastGlow.GetNode()).Spin(-360, 16).Ease(Ease::Linear).Loops(kForever);

  Image& dust = AddImage(stage, "ChestDust", "new_chest/dust", kDust);
  dust.GetNode().SetActive(false);
  screen.particleChestHitBottom = dust.GetNode();

  screen.chestCardLayout = NewChestCardLayout::Build(stage);

  // Both taps land on one button under the cards; the skip buttons lie over everything.
  Button& tap = AddButton(root, "TapButton", "", Place::Stretch());
  // The button is made after the stage, so it has to be moved beneath it; left on top it would
  // cover the skip buttons and take their taps.
  tap.GetNode().SetSiblingIndex(0);
  screen.tapButton = tap;

  Node& cards = AddRect(stage, "Cards", Place::Stretch()).GetNode();
  // Bound to its key by `Init`: some titles stay in English.
  screen.textReward = AddLabel(stage, "Title", "", kTitle, 96, TextStyles::kShinyTitle);
  screen.textReward->GetNode().Add<TextEffect>().playOnEnable = true;
  screen.textReward->GetNode().SetActive(false);
  screen.textTapToOpen = AddLocalizedLabel(stage, "TapToOpen", "tap_To_Open", kPrompt, 64);
  screen.textTapToOpen->GetNode().SetActive(false);
  screen.fireworkLayer = AddRect(stage, "Fireworks", Place::Stretch()).GetNode();
  Node& buttons = AddRect(stage, "SkipButtons", Place::Stretch()).GetNode();
  screen.spitCards = NewChestSpitCards::Build(cards, buttons);
  screen.spitCards->chestAnimController = screen;

  root.SetActive(false);
  return screen;
}

// The opener sets `rewardType`, `chestType` and the matching data first, and calls this once per
// controller: it adds a click handler, and nothing here sets the tap flags back.
void NewChestAnimController::Init() {
  BindText(*textTapToOpen, "tap_To_Open");
  BindText(*spitCards->textSkip, "TapToSkip");

  // Star chests and the other rewards keep their draw in different fields. Where that field is
  // unset, or the type falls to the default, `noDupes` stays as the opener left it.
  switch (rewardType) {
    case ChestRewardType::Star:
      BindText(*textReward, kStarTitle);
      MenuChrome::Of(GetNode()).HideBars(/*darken=*/true);
      After(kStarBarResetDelay, [this] {
        if (chestType == ChestType::Chest3) resetStarBar();
      });
      hideStarBarIcon(chestType);
      if (chestRewardsData) noDupes = chestRewardsData->noDupes;
      break;
    case ChestRewardType::DailyGift:
    case ChestRewardType::Quest:
    case ChestRewardType::VictoryFeast: {
      if (chestRewardsDataOther) noDupes = chestRewardsDataOther->noDupes;
      for (const TitleOf& title : kTitles) {
        if (title.type == rewardType) {
          WriteTexts({{.text = textReward, .key = title.key, .nonLatin = title.latin}});
        }
      }
      break;
    }
    default:
      break;
  }

  Node& stage = *GetNode().Find("Stage");
  // The scale has to be in place before the drop and the dealing, because both read world
  // positions of points and slots under the stage.
  stage.SetLocalScale(StageFit());

  // When testing there are no rows yet; `TapToOpenClicked` makes them and lays out the slots then.
  if (!isTesting) {
    chestCardLayout->noDupes = noDupes;
    chestCardLayout->Init();
  }
  // `SetUpChest` goes first because it may swap the chest and move the landing point that
  // `DropChest` reads.
  After(kSetUpDelay, [this] {
    SetUpChest();
    DropChest();
  });
  // One click runs both steps, and the flags decide which of them acts. The second is armed long
  // after the first has been used, so a single click cannot open and close the chest.
  tapButton->onClick.Add(*this, [this] {
    TapToOpenClicked();
    TapToContinueClicked();
  });
  LogDebug("<Nav> ChestOpened : {}", NameOf(rewardType));
}

// Later steps know one chest and one glow. For the feast, the feast versions are put into
// `chestPrefab` and `particleChestGlow1`, so the drop, the blast and the glow need no case of
// their own.
void NewChestAnimController::SetUpChest() {
  if (rewardType != ChestRewardType::VictoryFeast) {
    chestPrefab->Init(static_cast<int>(chestType));
    return;
  }
  particleChestGlow1 = particleChestGlowFeast;
  // These positions are relative to the feast chest, the glow's parent. `Chest3` keeps the place
  // that `Build` gave it.
  if (chestType == ChestType::Chest2) particleChestGlow1->SetLocalPosition(kFeastGlowKind2);
  if (chestType == ChestType::Chest1) particleChestGlow1->SetLocalPosition(kFeastGlowKind1);
  chestRefPoints->chestDropPos->SetLocalPosition(kFeastChestDrop);
  chestPrefab = feastChestPrefab;
  chestPrefab->InitFeast(static_cast<int>(chestType));
}

// The three delays below run side by side from here: the landing at 13/60 s (about 0.22 s), the
// prompt and title at 0.65 s, and the first tap at 2 s, which is 2.6 s after `Init`.
void NewChestAnimController::DropChest() {
  Node& chest = chestPrefab->GetNode();
  chest.SetPosition(chestRefPoints->chestStartPos->Position());
  chestPrefab->PlayAnimation("drop");
  Tween(chest).Move(chestRefPoints->chestDropPos->Position(), kDropSeconds).OnComplete([this] {
    Node& dust = *particleChestHitBottom;
    dust.SetLocalPosition(chestRefPoints->chestDropPos->LocalPosition() + kDustBelowChest);
    dust.SetActive(true);
    dust.SetLocalScale(kDustStartScale);
    Tween(dust).Scale(kDustEndScale, kDustSpreadSeconds);
    Image& puff = *dust.Get<Image>();
    // The alpha is put back to full before the fade, which works from the colour that the image
    // has.
    puff.color.Edit().a = 1;
    Tween(puff).Fade(0, kDustFadeSeconds).Delay(kDustFadeDelay);
    Sounds().Play("chestLanding");
  });
  After(kPromptDelay, [this] {
    BindText(*textTapToOpen, "tap_To_Open");
    textTapToOpen->GetNode().SetActive(true);
    textReward->GetNode().SetActive(true);
    if (auto* letters = textReward->GetNode().Get<TextEffect>()) letters->Play();
    chestPrefab->PlayAnimation("readytoopen");
  });
  After(kFirstTapAfterDrop, [this] {
    // The dust is hidden by its scale and its node stays active.
    particleChestHitBottom->SetLocalScale(0);
    _canTap1Click = true;
  });
}

// Acts once per controller: `_tap1Clicked` stays set, and `_canTap1Click` turns away taps that
// come before the chest has settled.
void NewChestAnimController::TapToOpenClicked() {
  if (_tap1Clicked || !_canTap1Click) return;
  textTapToOpen->GetNode().SetActive(false);
  _canTap1Click = false;
  _tap1Clicked = true;
  chestPrefab->PlayAnimation("blast");
  Sounds().Play("ChestOpening");
  if (isTesting) {
    noDupes = PreviewCards();
    chestCardLayout->noDupes = noDupes;
    chestCardLayout->Init();
  }
  // The hero comes first: the first hero card after the first card changes places with it.
  for (std::size_t i = 1; i < noDupes.size(); ++i) {
    if (noDupes[i] && noDupes[i]->cardRewardType == CardRewardType::Hero) {
      // With the preview rows, Gem250 and CatSiamese change places, and the second hero,
      // CatAsianLeopardCat, stays third. The slots have been counted per row by now, and a swap
      // changes no count.
      std::swap(noDupes[0], noDupes[i]);
      break;
    }
  }
  After(kFirstCardDelay, [this] {
    SpitCards();
    // Not over a chest that had nothing to deal: the skip would take the tap to continue.
    After(kSkipButtonsDelay, [this] {
      if (CardsLeft() > 0) spitCards->ShowSkipButtons(true);
    });
  });
  // By now `SetUpChest` has chosen the glow, so this shows the feast's own where it applies.
  After(kGlowDelay, [this] { particleChestGlow1->SetActive(true); });
}

// Deals one card per call and scans from the start each time. It moves on because `CallNextCard`
// sets `animCompleted` on the dealt row before calling again; without that mark the same card
// would be dealt over and over.
void NewChestAnimController::SpitCards() {
  for (std::size_t i = 0; i < noDupes.size(); ++i) {
    // Once the scan reaches the last entry, at most one more card will be dealt, so there is
    // nothing left to skip to.
    if (i + 1 == noDupes.size()) spitCards->ShowSkipButtons(false);
    const CardRow& card = noDupes[i];
    // Rows without new stickers are passed over here just as the layout passes them over when it
    // counts slots; the two tests have to stay alike or cards and slots fall out of step.
    if (!card || card->collectedForAnim == 0 || card->animCompleted) continue;
    spitCards->SpitCard(card);
    return;
  }
  // Needed for an empty list, where the loop body never runs. Otherwise the skip buttons have
  // already been told to go.
  spitCards->ShowSkipButtons(false);
  // The sound comes 0.6 s after the last deal, the fireworks at 0.9 s and `CardsFinished` at 1.9
  // s. The tenth firework starts 2.25 s after the first, so the closing steps begin while some are
  // still to come.
  Sequence()
      .AppendInterval(kCompletedDelay)
      .AppendCallback([] { Sounds().Play("ChestCompleted"); })
      .AppendInterval(kFireworksDelay)
      .AppendCallback([this] { PlayFireWorks(kFinalFireworks); })
      .AppendInterval(kFinishDelay)
      .AppendCallback([this] { CardsFinished(); });
}

// A card in the middle still counts, because its row is marked when it leaves for its slot.
int NewChestAnimController::CardsLeft() const {
  return static_cast<int>(std::ranges::count_if(noDupes, [](const CardRow& card) {
    return card && card->collectedForAnim != 0 && !card->animCompleted;
  }));
}

// The card in the middle and at least one more.
void NewChestAnimController::PlayJumpAnimation() {
  if (!spitCards->skipPressed && CardsLeft() >= 2) chestPrefab->PlayAnimation("open");
}

// The places are drawn up front, and the fireworks then start one by one at 0, 0.25, 0.5 s and so
// on.
void NewChestAnimController::PlayFireWorks(int count) {
  if (count < 1) return;
  const int width = static_cast<int>(kStageSize.x), height = static_cast<int>(kStageSize.y);
  Random& random = DecorRandom();
  std::vector<Vec2> places;
  for (int j = 0; j < count; ++j) {
    // Between 100 and 980 on a stage 1080 wide, less 540: from -440 to 440 around the centre.
    const int x = random.Range(kFireworkMarginX, width - kFireworkMarginX) - width / 2;
    // From 50 up to (1920 - 100) / 2 = 910, so the fireworks stay in the upper half, above the
    // chest.
    const int y = random.Range(kFireworkMarginY, (height - kFireworkTopMargin) / 2);
    places.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  for (int j = 0; j < count; ++j) {
    After(kFireworkGap * static_cast<float>(j), [this, j, at = places[j]] {
      Node& firework = fireworkLayer->AddChild("Firework", at);
      firework.SetLocalScale(kFireworkScale);
      // The four kinds come round in turn: the fifth firework, j = 4, is a single again.
      firework.Add<ParticleSystem>(kFireworks[j % kFireworks.size()], Units::Pixels);
      Sounds().Play("chestFirework", kFireworkVolume);
      // The delayed step holds a `Ref` and tests it, since the node may have gone with the screen
      // before its time is up. Later fireworks burn longer: 2 s for the first, 2 + 9 * 0.4 = 5.6 s
      // for the tenth.
      Ref<Node> made = firework;
      After(kFireworkLife + kFireworkLifeStep * static_cast<float>(j), [made] {
        if (made) made->Destroy();
      });
    });
  }
}

// A daily gift can come through here twice: after its own cards and again after the bonus card.
// The second time `_dgBonusCardClaimed` is set, so no further video is offered and the screen asks
// for the closing tap.
void NewChestAnimController::CardsFinished() {
  if (isTesting || rewardType != ChestRewardType::DailyGift) {
    BindText(*textTapToOpen, "Tap_To_Continue");
    textTapToOpen->GetNode().SetActive(true);
    _canTap2Click = true;
    return;
  }
  After(kBonusOfferDelay, [this] {
    const bool offers =
        AdmostManager::Instance().IsRewardedReady() &&
        ConnectionManager::Instance().GetNetworkState() != NetworkReachability::NotReachable &&
        !_dgBonusCardClaimed && chestRewardsDataOther;
    if (!offers) {
      BrontelEventManager::Instance().DailyGiftBonusSceneAdsNotLoaded();
      return FinishSpitCardsForDailyGift();
    }
    // Set when the offer is made, not when the video has been watched, so a player who declines is
    // not asked again by this screen.
    _dgBonusCardClaimed = true;
    particleChestGlow1->SetActive(false);
    // The screen hides itself for the offer. Both answers, `SpitCardsDailyForGiftMore` and
    // `FinishSpitCardsForDailyGift`, show it again, so one of them has to follow or it stays
    // hidden.
    GetNode().SetActive(false);
    if (showBonusScene) return showBonusScene();
    // Opened from elsewhere than the daily gift's screen, the video comes at once.
    ShowBonusVideo();
  });
}

void NewChestAnimController::ShowBonusVideo() {
  AdmostManager::Instance().ShowRewardedVideo(
      *this, [this] { SpitCardsDailyForGiftMore(); }, [this] { FinishSpitCardsForDailyGift(); });
}

// Reached with the screen hidden, after a declined offer, or still showing, when no offer was
// made; activating it covers both.
void NewChestAnimController::FinishSpitCardsForDailyGift() {
  GetNode().SetActive(true);
  BindText(*textTapToOpen, "Tap_To_Continue");
  textTapToOpen->GetNode().SetActive(true);
  _canTap2Click = true;
}

// Replaces `noDupes` with the rows of the new draw and starts the dealing loop again. The layout
// is not initialised anew, so the slots of the first cards stay where they are.
void NewChestAnimController::SpitCardsDailyForGiftMore() {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.gemLifeStickerType = "dailyChestBonus";
  analytics.sourceLevel = static_cast<int>(chestType);
  chestRewardsDataOther->MoreRewardsDG(chestType);
  noDupes = chestRewardsDataOther->noDupes;
  GetNode().SetActive(true);
  // Has to be set before dealing, because a card asks the layout for its place as it starts.
  chestCardLayout->isDGBonusCard = true;
  SpitCards();
}

void NewChestAnimController::TapToContinueClicked() {
  if (_tap2Clicked || !_canTap2Click) return;
  _canTap2Click = false;
  _tap2Clicked = true;
  CloseByRewardType();
  // This still reads `rewardType` after `closed` has run, so the controller must outlive the
  // opener's handler.
  LogDebug("<Nav> chest anim finished : {}", NameOf(rewardType));
}

// The opener is told last, with the screen hidden and the bars already back where they belong.
void NewChestAnimController::CloseByRewardType() {
  bool barsBack = false;
  switch (rewardType) {
    case ChestRewardType::Star:
      barsBack = true;
      break;
    case ChestRewardType::Quest:
    case ChestRewardType::VictoryFeast:
      break;
    case ChestRewardType::DailyGift:
      // A round's fifth day goes on to the daily gift's big gift, with the bars still away.
      barsBack = Prefs().GetInt(kStreakDayKey) % kStreakDaysPerRound != 0;
      break;
    // Other types return here: the screen stays active, `IsClosed` stays false and `closed` is not
    // called.
    default:
      return;
  }
  isClosed_ = true;
  GetNode().SetActive(false);
  if (barsBack) MenuChrome::Of(GetNode()).ShowBars();
  closed();
}

// Chosen to pass through each way a card can go: Gem250 (13 + 17 = 30) and BoosterTriple (23 + 7 =
// 30) reach their caps as items, CatAsianLeopardCat (15 + 15 = 30) as a hero, CatSiamese is newly
// revealed at 5 of 40, and the rest just count up. Four cards go to the first row and three to the
// second.
CardRows NewChestAnimController::PreviewCards() {
  using enum CardRewardType;
  return {
      PreviewCard(CardType::Gem250, 30, 17, 13, LivesGem, 0, 1, 0),
      PreviewCard(CardType::CatSiamese, 40, 5, 0, Hero, 1, 0, 1),
      PreviewCard(CardType::CatAsianLeopardCat, 30, 15, 15, Hero, 1, 1, 0),
      PreviewCard(CardType::Lives2Hour, 15, 7, 2, LivesGem, 0, 0, 0),
      PreviewCard(CardType::BoosterTriple, 30, 7, 23, Booster, 0, 1, 0),
      PreviewCard(CardType::BoosterDisco, 60, 27, 1, Booster, 0, 0, 0),
      PreviewCard(CardType::BoosterHammerLevel3, 90, 50, 23, Booster, 0, 0, 0),
  };
}

}  // namespace mv
