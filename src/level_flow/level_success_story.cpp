/*
 * Runs the show after a win: hero and title come in, sparks fly from the title to fill the first
 * star, and the later stars then fill through FillStar as counts are passed in. Show is the way
 * in; a tick later OnAssetLoaded settles the star capacities, books the win and starts the intro,
 * and timers and tween ends carry it on to OnFirstStarDone. A random level has no stars and goes
 * to ShowWellDone instead. HideStars ends the row, first topping up unfinished stars where the
 * level calls for it.
 */
#include "level_flow/level_success_story.h"

#include "backend/analytics/adjust_event_manager.h"
#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/hero_characters.h"
#include "foundation/localization/labels.h"
#include "foundation/player/lives_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/player/transaction.h"
#include "foundation/sorting_layers.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "platform/platform.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Sorting kSorting{Layer::HUD, 18};
constexpr Vec2 kStageSize{1080, 1920};
constexpr Color kBackdrop = Color::Hex(0x140a2c);
constexpr float kBackdropAlpha = 0.78f;
constexpr float kBackdropSeconds = 0.2f;

constexpr Place kHeroPlace{Anchor::Center, {0, -170}};
constexpr float kHeroFeetY = -330;
constexpr float kHeroScale = 1.45f;
constexpr float kHeroStartScale = 0.4f;
constexpr float kHeroGrowSeconds = 0.4f;
constexpr float kHeroShrinkSeconds = 0.2f;
constexpr float kIntroDelay = 0.01f;

constexpr Place kTextPlace{Anchor::Center, {0, 650}};
constexpr Place kStarsPlace{Anchor::Center, {0, 420}};
/// The middle star stands a little higher and larger.
constexpr Vec2 kStarPositions[] = {{-270, 0}, {0, 40}, {270, 0}};
constexpr float kStarSizes[] = {1, 1.2f, 1};
/// Air between the stars and the HUD's top bar.
constexpr float kBarClearance = 20;
constexpr float kStarGrowSeconds = 0.8f;
constexpr float kStarStagger = 0.2f;

constexpr float kSparkFlightDelay = 1.54f;
constexpr float kSparkStagger = 0.1f;
constexpr float kSparkGrowSeconds = 0.2f;
constexpr float kSparkFlightSeconds = 1;
constexpr float kSparkRowWidth = 520;
/// Each spark that lands swells the first star a little.
constexpr float kSwellPerSpark = 0.25f;

// A full star pops: up, a squeeze, and back.
constexpr float kPopScale = 1.5f;
constexpr float kPopUpSeconds = 0.3f;
constexpr float kSqueezeScale = 0.8f;
constexpr float kSqueezeSeconds = 0.05f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kBackdropOutDelay = 1;
constexpr float kSkipDelay = 0.5f;

constexpr float kRandomLevelHeroOut = 3.3f;
constexpr float kRandomLevelHeroOutSeconds = 0.3f;
constexpr float kRandomLevelSummary = 3.5f;

/// The first ten levels always end with three stars.
constexpr int kLastToppedUpLevel = 10;
constexpr float kTopUpSeconds = 0.7f;
constexpr float kAfterTopUp = 0.6f;
constexpr float kHideStarsDelay = 0.1f;

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

}  // namespace

LevelSuccessStory& LevelSuccessStory::Create(Node& canvas) {
  Node& node = AddStretch(canvas, "LevelSuccessStory").GetNode();
  auto& story = node.Add<LevelSuccessStory>();
  node.SetActive(false);
  return story;
}

void LevelSuccessStory::OnCreate() {
  GetNode().Add<Canvas>(kSorting);
  bg_ = AddFill(GetNode(), "Backdrop", kBackdrop.WithAlpha(0));
  RectTransform& stage = AddRect(GetNode(), "Stage", {.size = kStageSize});

  imgGlow_ = AddImage(stage, "Glow", "level_start/glow_outer", kHeroPlace);
  heroPanel_ = AddRect(stage, "HeroPanel", kHeroPlace).GetNode();
  Node& figure = heroPanel_->AddChild("Figure", {0, kHeroFeetY});
  figure.SetLocalScale(kHeroScale);
  hero_ = figure.Add<Skeleton>("", Units::Pixels);

  RectTransform& title = AddRect(stage, "LevelSuccessText", kTextPlace);
  AddImage(title, "Ribbon", "level_start/ribbon");
  AddLocalizedTitle(title, "Text", "Match3_Level_Success",
                    {.position = {0, 20}, .size = {660, 140}}, 108, TextStyles::kShinyTitle);
  levelSuccessText_ = title.GetNode();

  starsPanel_ = AddRect(stage, "Stars", kStarsPlace).GetNode();
  for (int i = 0; i < kStarCount; ++i) {
    Image& slot = AddImage(*starsPanel_, fmt::format("Star{}", i), "success/star_slot",
                           {.position = kStarPositions[i]});
    slot.GetNode().SetLocalScale(kStarSizes[i]);
    Image& fill = AddImage(slot, "Fill", "success/star", Place::Stretch());
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::BottomToTop;
    Node& burst = slot.GetNode().AddChild("Burst");
    stars_[i] = {slot.GetNode(), fill,
                 burst.Add<ParticleSystem>("success/star_burst", Units::Pixels)};
    stars_[i].burst->sorting = {Layer::HUD, kSorting.order + 1};
    burst.SetActive(false);
  }

  viaPoint_ = AddRect(stage, "Via", {.position = {-470, 560}}).GetNode();
  viaPoint2_ = AddRect(stage, "Via2", {.position = {-430, 760}}).GetNode();
  for (int i = 0; i < kSparkCount; ++i) {
    // Spreads the sparks evenly along the title, from -260 to 260; the division needs at least two
    // of them.
    const float x = -kSparkRowWidth / 2 + kSparkRowWidth * i / (kSparkCount - 1);
    Image& spark = AddImage(stage, fmt::format("Spark{}", i), "success/spark",
                            {.position = kTextPlace.position + Vec2{x, 10}});
    starParticles_.emplace_back(spark.GetNode());
  }

  // Covers the whole screen, so a tap anywhere skips; it stays off until the first star is done.
  Button& skip = AddButton(GetNode(), "SkipButton", "", Place::Stretch());
  skip.onClick.Add(*this, [this] { SkipLevelSuccessClicked(); });
  skipButton_ = skip.GetNode();
  tapToSkip_ = AddLocalizedLabel(GetNode(), "TapToSkip", "TapToSkip",
                                 {Anchor::Bottom, {0, 60}, {800, 90}}, 60)
                   .GetNode();
  ResetUI();
}

void LevelSuccessStory::Show(std::array<int, kStarCount> capacitiesOfStars) {
  capacitiesOfStars_ = capacitiesOfStars;
  GetNode().SetActive(true);
  // A tick later, as a load would finish.
  Later([this] { OnAssetLoaded(); });
}

void LevelSuccessStory::OnAssetLoaded() {
  LogDebug("<Nav> Success story show");
  hero_->SetCharacter(HeroCharacter(Player().GetSelectedCat().catType));
  hero_->Play(HasFrameStyle(Player().GetSelectedCat().catType) ? "summary_entry"
                                                               : "level summary entry");
  // Keeps the hero out of sight until the intro sets its starting scale.
  heroPanel_->SetLocalScale(0);
  // Before the level is raised: the recent results tune the stars of the level just won.
  CheckDynamicStar();
  // Booked before any of the show plays, so the win does not depend on the player watching it to
  // the end.
  CreditTheWin();
  ResetUI();
  PlaceStarRow();
  After(kIntroDelay, [this] { PlayIntroAnimation(); });
}

// All in one tick, so that a save taken at any moment has all of it or none of it.
void LevelSuccessStory::CreditTheWin() {
  // The first call sets the flag, so showing the story again books nothing more.
  if (std::exchange(isCredited, true)) return;
  // A call to the server commits first, and must not split the win.
  const CommitHold whole(Prefs());
  PlayerDataManager& player = Player();
  // Read before the raise, so that the event reports the level just won: winning 12 sends 12, then
  // saves 13 and caches 13 in the profile.
  const int level = player.GetPlayerLevel(false);
  BrontelEventManager::Instance().GameAnalyticsLevelSuccessEvent();
  AdjustEventManager::Instance().SendLevelCompleteEvent(level);

  player.SetPlayerLevel(level + 1, true);
  PlayfabProfile& profile = PlayfabProfile::Instance();
  profile.cachedLevel = player.GetPlayerLevel(false);
  profile.SaveCache();
  profile.CheckCacheAndSync(false);

  if (!player.isRandomLevelActive) {
    player.SetShowStarProgress(1);
    player.IncrementStarCount(1);
  }
  if (questManagerRef) questManagerRef->HandleDatas();
  Transact({.source = TransactionSource::Win, .goods = {.lives = 1}});
  OnWinCredited();
}

void LevelSuccessStory::CheckDynamicStar() {
  fillWith3Stars = false;
  // A positive value, say 25, becomes the capacity of both later stars; 0 keeps the capacities but
  // has HideStars top the stars up at any level; a negative value changes nothing.
  const int capacity = GeneralHelper::Instance().GetStarCapacities(-1);
  if (capacity == 0) {
    fillWith3Stars = true;
  } else if (capacity > 0) {
    capacitiesOfStars_[1] = capacitiesOfStars_[2] = capacity;
  }
}

// Puts the show back to its start, both after building and before each intro. Tweens on the stars
// and the backdrop are killed before their values are set, since one still running would overwrite
// them.
void LevelSuccessStory::ResetUI() {
  currentStarIndex_ = 0;
  fillAmountForStar0_ = 0;
  star0Scale_ = 1;
  arrivedSparks_ = 0;
  collectedStars_ = {};
  starsPanel_->SetActive(false);
  for (Star& star : stars_) {
    star.burst->GetNode().SetActive(false);
    KillTweensOf(*star.fill);
    star.fill->fillAmount = 0;
    KillTweensOf(*star.body);
    star.body->SetLocalScale(1);
    star.body->SetActive(false);
  }
  for (const Ref<Node>& spark : starParticles_) spark->SetActive(false);
  levelSuccessText_->SetActive(false);
  KillTweensOf(*bg_);
  bg_->color = kBackdrop.WithAlpha(0);
  skipButton_->SetActive(false);
  tapToSkip_->SetActive(false);
}

// Lower than its place in the stage where the top bar comes down that far, as on a short screen.
void LevelSuccessStory::PlaceStarRow() {
  RectTransform& row = RectOf(*starsPanel_);
  // Back to the normal place first, as the room is measured from there and earlier shifts must not
  // add up.
  row.SetAnchoredPosition(kStarsPlace.position);
  if (!starCeiling) return;
  const Node& stage = *starsPanel_->Parent();
  const float ceiling = stage.WorldToLocal({starsPanel_->Position().x, *starCeiling}).y;
  // What is left between the star tops and the bar. With a reach of 160 and the row at 420, a
  // ceiling of 700 leaves 100 and nothing moves; a ceiling of 580 gives -20 and the row drops to
  // 400.
  const float room = ceiling - kBarClearance - StarRowReach() - starsPanel_->LocalPosition().y;
  if (room < 0) row.SetAnchoredPosition(kStarsPlace.position + Vec2{0, room});
}

// While the top bar is up the first star pops, in the intro, and the others stand at their rest;
// they swell only with the little stars, which come once the bar is on its way.
float LevelSuccessStory::StarRowReach() const {
  float reach = 0;
  for (int i = 0; i < kStarCount; ++i) {
    // For slots 200 high, the first star reaches 100 * 1.5 = 150 and the middle one 40 + 100 * 1.2
    // = 160, so 160 is returned.
    const float scale = kStarSizes[i] * (i == 0 ? kPopScale : 1);
    const float half = RectOf(*stars_[i].body).Size().y / 2;
    reach = std::max(reach, kStarPositions[i].y + half * scale);
  }
  return reach;
}

void LevelSuccessStory::PlayIntroAnimation() {
  Sounds().Play("Level Completed");
  Tween(*bg_).Fade(kBackdropAlpha, kBackdropSeconds);
  heroPanel_->SetLocalScale(kHeroStartScale);
  Tween(*heroPanel_).Scale(1, kHeroGrowSeconds).Ease(Ease::OutBack);
  imgGlow_->GetNode().SetLocalScale(1);
  Tween(imgGlow_->GetNode()).Spin(-60, 6).Ease(Ease::Linear);
  levelSuccessText_->SetActive(true);
  levelSuccessText_->SetLocalScale({0, 1});
  Tween(*levelSuccessText_).Scale(1, kHeroShrinkSeconds).Ease(Ease::OutBack);

  // The hero starts to leave at 3.3 s, and the summary comes at 3.5 s, a tenth before it has gone.
  // The return leaves out the stars, so FlySparks and what follows from it do not run.
  if (Player().isRandomLevelActive) {
    const auto vanish = [this](Node& node) {
      Tween(node)
          .Scale(0, kRandomLevelHeroOutSeconds)
          .Ease(Ease::InBack)
          .Delay(kRandomLevelHeroOut);
    };
    vanish(*heroPanel_);
    vanish(imgGlow_->GetNode());
    After(kRandomLevelSummary, [this] { ShowWellDone(); });
    return;
  }
  starsPanel_->SetActive(true);
  for (int i = 0; i < kStarCount; ++i) {
    Node& body = *stars_[i].body;
    body.SetLocalScale(0);
    body.SetActive(true);
    Tween(body).Scale(kStarSizes[i], kStarGrowSeconds).Ease(Ease::OutBack).Delay(kStarStagger * i);
  }
  After(kSparkFlightDelay, [this] { FlySparks(); });
}

void LevelSuccessStory::FlySparks() {
  for (int i = 0; i < kSparkCount; ++i) {
    Node& spark = *starParticles_[i];
    spark.SetActive(true);
    spark.SetLocalScale(0);
    const std::vector<Vec2> path{viaPoint_->Position(), viaPoint2_->Position(),
                                 stars_[0].body->Position()};
    // Spark i starts at 0.1 * i: it grows for 0.2 s, flies for 1 s and shrinks in the last 0.2 s
    // of the flight, so it vanishes as it lands. Spark 3 would start at 0.3 s and land at 1.5 s.
    const float start = kSparkStagger * i;
    TweenHandle grow = Tween(spark).Scale(1, kSparkGrowSeconds).Delay(start);
    if (i == 0) grow.OnStart([] { Sounds().Play("letters_transform_stars"); });
    Tween(spark).Scale(0, kSparkGrowSeconds).Ease(Ease::InSine).Delay(start + kSparkFlightSeconds);
    Tween(spark)
        .Path(path, kSparkFlightSeconds)
        .Ease(Ease::InSine)
        .Delay(start + kSparkGrowSeconds)
        .OnComplete([this, i] { OnSparkArrived(i); });
  }
}

void LevelSuccessStory::OnSparkArrived(int spark) {
  starParticles_[spark]->SetActive(false);
  // Counts the landings and does not go by the index, so the order in which they come does not
  // matter.
  const bool isLast = ++arrivedSparks_ == kSparkCount;
  // Set to exactly 1 at the end, since the added fractions may round to just under it.
  fillAmountForStar0_ = isLast ? 1 : fillAmountForStar0_ + 1.f / kSparkCount;
  star0Scale_ += kSwellPerSpark / kSparkCount;
  Star& star = stars_[0];
  KillTweensOf(*star.fill);
  Tween(*star.body).Scale(star0Scale_, kFillSeconds);
  TweenHandle fill = Tween(*star.fill, &Image::fillAmount, fillAmountForStar0_, kFillSeconds);
  fill.Ease(Ease::InSine);
  if (!isLast) return;
  // Only the last fill goes on to the pop. Counted from the burst, the hero, glow and title leave
  // after half its length, and the backdrop is gone at 1.2 s, which leads to OnFirstStarDone.
  fill.OnComplete([this] {
    PopStar(0, [this] {
      const float halfBurst = stars_[0].burst->Duration() / 2;
      const auto vanish = [this, halfBurst](Node& node) {
        Tween(node).Scale(0, kHeroShrinkSeconds).Ease(Ease::InBack).Delay(halfBurst);
      };
      vanish(*heroPanel_);
      vanish(imgGlow_->GetNode());
      Tween(*levelSuccessText_)
          .Scale({0, 1}, kHeroShrinkSeconds)
          .Ease(Ease::InBack)
          .Delay(halfBurst);
      Tween(*bg_).Fade(0, kBackdropSeconds).Delay(kBackdropOutDelay).OnComplete([this] {
        OnFirstStarDone();
      });
    });
  });
}

// Ends at the resting size, dropping any swell: the middle star goes to 1.8 in 0.3 s, to 0.96 by
// 0.35 s and to 1.2 by 0.55 s. `then` runs at 0.35 s, with the burst, not at the end.
void LevelSuccessStory::PopStar(int index, Callback then) {
  Star& star = stars_[index];
  KillTweensOf(*star.body);
  // The burst goes off as the star springs back from its squeeze.
  Sequence()
      .Append(
          Tween(*star.body).Scale(kPopScale * kStarSizes[index], kPopUpSeconds).Ease(Ease::InSine))
      .Append(Tween(*star.body).Scale(kSqueezeScale * kStarSizes[index], kSqueezeSeconds))
      .AppendCallback([this, index, then = std::move(then)] {
        stars_[index].burst->GetNode().SetActive(true);
        stars_[index].burst->Play();
        Sounds().Play("big_star_filled");
        if (then) then();
      })
      .Append(Tween(*star.body).Scale(kStarSizes[index], kSettleSeconds));
}

void LevelSuccessStory::OnFirstStarDone() {
  currentStarIndex_ = 1;
  OnStar0Filled();
  // The flag is read when the half second is up, because DisableSkip may be called in between.
  After(kSkipDelay, [this] {
    if (isSkipDisabled_) return;
    skipButton_->SetActive(true);
    tapToSkip_->SetActive(true);
  });
}

// `collected` is a running total, and the highest one seen counts, so a late, lower count cannot
// shrink the star.
void LevelSuccessStory::FillStar(int index, int collected) {
  int& most = maxCollectedCounts_.at(index);
  most = std::max(most, collected);
  const float capacity = static_cast<float>(std::max(1, GetCapacityByIndex(index)));
  Star& star = stars_.at(index);
  // At 10 of 20 the middle star swells to 1.2 * 1.125 = 1.35. The count is not capped here, unlike
  // in the fill below.
  Tween(*star.body).Scale(kStarSizes[index] * (1 + kSwellPerSpark / capacity * most), kFillSeconds);
  const float fill = std::min(1.f, most / capacity);
  // Nothing to raise. A star that stands at 1 ends here too, so more pieces do not pop it again.
  if (fill <= star.fill->fillAmount) return;
  KillTweensOf(*star.fill);
  Tween(*star.fill, &Image::fillAmount, fill, kFillSeconds)
      .Ease(Ease::InSine)
      .OnComplete([this, index, fill] {
        if (fill > kFullStar) PopStar(index);
      });
}

Vec2 LevelSuccessStory::StarPosition(int index) const { return stars_.at(index).body->Position(); }

// The result is the time until the stars are gone, or 0 if none needed topping up, though they
// then stay 0.1 s more. With both later stars short, they start to fill at 0 and 0.7 s, and the
// result is 1.4 + 0.6 = 2 s.
float LevelSuccessStory::HideStars(int levelNumber) {
  float delay = 0;
  if ((levelNumber <= kLastToppedUpLevel || fillWith3Stars) && GetFilledStarCount() < 3) {
    for (int index = 1; index < kStarCount; ++index) {
      if (stars_[index].fill->fillAmount >= kFullStar) continue;
      After(delay, [this, index] { FillStar(index, GetCapacityByIndex(index)); });
      delay += kTopUpSeconds;
    }
  }
  const float hideAfter = delay > 0 ? delay + kAfterTopUp : kHideStarsDelay;
  After(hideAfter, [this] {
    for (Star& star : stars_) {
      // A pop or swell still running would set the scale again after the reset.
      KillTweensOf(*star.body);
      star.body->SetLocalScale(1);
      star.body->SetActive(false);
    }
  });
  return delay > 0 ? hideAfter : 0;
}

// Never below 1, as the first star's own fill is not looked at. The third star is tested first and
// decides alone.
int LevelSuccessStory::GetFilledStarCount() const {
  if (StarFill(2) > kFullStar) return 3;
  return StarFill(1) > kFullStar ? 2 : 1;
}

float LevelSuccessStory::StarFill(int index) const { return stars_.at(index).fill->fillAmount; }

// Relative to the resting size: the middle star at 1.5 gives 1.25, and 1 means at rest for each
// star.
float LevelSuccessStory::StarScale(int index) const {
  return stars_.at(index).body->LocalScale().x / kStarSizes[index];
}

void LevelSuccessStory::DisableSkip() {
  // Also holds back the button and hint that the timer in OnFirstStarDone would bring up later.
  isSkipDisabled_ = true;
  skipButton_->SetActive(false);
  tapToSkip_->SetActive(false);
}

void LevelSuccessStory::SkipLevelSuccessClicked() {
  if (isSkipDisabled_) return;
  DisableSkip();
  SkipLevelSuccess();
}

}  // namespace mv::BasicMatch3
