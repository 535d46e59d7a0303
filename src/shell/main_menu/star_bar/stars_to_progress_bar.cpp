/*
 * Draws the star bar and plays the step after a won level, in which the earned stars fly from
 * above Play into the bar. InitReward settles the saved counts and draws any chest first, then the
 * animation runs on timers: InitStars shows and launches the stars, each landing moves the bar on,
 * and FinishFlyIn opens the prepared chest screen or passes control to the menu's animation queue.
 * The landings share the target width, glow position and counters, so these describe where the bar
 * is heading. Init draws the bar without a flight, and ResetBar starts the next one.
 */
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"

#include <fmt/format.h>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/client/backend_client.h"
#include "backend/mv_playfab_api.h"
#include "backend/playfab_profile.h"
#include "engine/anim/animator.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/effects/ribbon.h"
#include "engine/ui/builders.h"
#include "foundation/localization/text_styles.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/click_block.h"
#include "platform/platform.h"
#include "rewards/model/open_chest_log.h"
#include "rewards/new_chest/new_chest_anim_controller.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"

namespace mv {
namespace {

// Thresholds: the chest opens on the visit whose gain reaches its star.
constexpr int kChest1Stars = 9;
constexpr int kChest2Stars = 21;
constexpr int kChest2StarsEarly = 15;
constexpr int kChest3Stars = 30;
/// A new player is one still below this level who has never opened the third chest.
constexpr int kLastEarlyLevel = 19;
/// A new player at this level finds the bar drawn six steps longer.
constexpr int kHeadStartLevel = 6;
constexpr float kHeadStartWidth = 138;

// The fill: a cap that the first star brings, and a step for each star after it.
constexpr float kFillCap = 44;
constexpr float kFillStep = 23;
constexpr float kGlowStep = 23.2f;
constexpr float kFirstStarWidth = kFillCap + kFillStep;
/// Narrower than this, the bar counts as empty.
constexpr float kEmptyWidth = 20;
constexpr float kFirstStarSeconds = 0.2f;
constexpr float kStepSeconds = 0.12f;

// Landing: the bar's star swells by half its size and settles.
constexpr float kPunchShare = 0.5f;
constexpr float kPunchSeconds = 0.12f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;

constexpr float kTrailFade = 0.9f;
constexpr float kFinishDelay = 0.1f;
// Counted from the end of the last launched flight, so taps stay blocked a little while the bar
// finishes moving.
constexpr float kUnblockAfterLastFlight = 1.5f;
constexpr float kBigChestBlockSeconds = 6;
constexpr float kLevelUpSeconds = 1;
constexpr float kLevelUpPopSeconds = 0.2f;
constexpr float kChestScale3 = 1.2f;

// The bar's layout, from its middle.
constexpr Vec2 kBarSize{900, 150};
constexpr Vec2 kFrameCentre{10, 0};
constexpr Vec2 kFrameSize{800, 92};
constexpr float kFillLeft = -372;
constexpr float kFillHeight = 58;
constexpr Vec2 kGlowSize{110, 110};
constexpr Vec2 kTargetStar{-404, 4};
constexpr Vec2 kTargetStarSize{132, 132};
constexpr Vec2 kCountPlace{-262, 2};
constexpr Vec2 kCountSize{170, 64};
constexpr float kCountFont = 46;
constexpr Vec2 kChestSize{118, 118};

// The flights, on the layer over the menu, from its middle.
constexpr Vec2 kFlyingStarSize{150, 150};
constexpr Vec2 kPathRef{330, 40};
constexpr Vec2 kScaleRef{-120, 520};
constexpr float kTrailSeconds = 0.4f;
constexpr float kTrailWidth = 1.4f;
constexpr Color kTrailHead = Color::Hex(0xfff0b0);
constexpr Color kTrailTail = Color::Hex(0xffb030);

struct Pose {
  Vec2 at;
  float degrees;
};
/// Where the stars wait above Play before they fly: row n - 1 for n stars.
constexpr std::array<std::array<Pose, 3>, 3> kStartPoses{{
    {{{{0, -330}, 0}, {}, {}}},
    {{{{-120, -340}, 12}, {{120, -340}, -12}, {}}},
    {{{{-230, -380}, 16}, {{0, -320}, 0}, {{230, -380}, -16}}},
}};

constexpr std::array<std::string_view, 3> kStarSounds{"MainMenuStar1", "MainMenuStar2",
                                                      "MainMenuStar3"};
constexpr std::array<std::string_view, 3> kChestNames{"Chest1", "Chest2", "Chest3"};
constexpr std::array<std::string_view, 3> kChestPictures{"star_bar/chest_1", "star_bar/chest_2",
                                                         "star_bar/chest_3"};
constexpr std::array<std::string_view, 3> kShakeStates{"ProgressChest1Shake", "ProgressChest2Shake",
                                                       "ProgressChest3Shake"};
constexpr std::array<std::string_view, 3> kRestStates{
    "ProgressChest1NoAction", "ProgressChest2NoAction", "ProgressChest3NoAction"};

// Chest kinds count from 1 and the bar's arrays from 0. ChestType::None has no place in the
// arrays, so callers rule it out before converting.
int KindIndex(ChestType chest) { return static_cast<int>(chest) - 1; }
ChestType KindOf(int index) { return static_cast<ChestType>(index + 1); }

/// A time in the fly-in, counted in spawn delays and move delays.
struct At {
  float spawns = 0;
  float moves = 0;
};
// A star, by its index from 0, and when it shows up above Play.
struct Appearance {
  int star;
  At at;
};
/// The last of the list is the last to launch.
struct Flight {
  int star;
  At at;
  bool flashesPlay = false;
};
struct FlyIn {
  std::vector<Appearance> appear;
  std::vector<Flight> launch;
};

/// The stars come and go one by one; of three in a row, the middle one comes and goes first.
const FlyIn& FlyInOf(int earned) {
  // One row for each number of stars. With three, star 1 appears at once, star 2 after 0.65 spawn
  // delays and star 0 after 1.3; star 1 then launches after 3 spawn delays, star 0 one move delay
  // later, with the flash on Play, and star 2 half a move delay after that.
  static const std::array<FlyIn, 3> kFlyIns{{
      {{{0, {}}}, {{0, {1, 0}, true}}},
      {{{0, {}}, {1, {0.65f, 0}}}, {{0, {2, 0}}, {1, {2, 1}, true}}},
      {{{1, {}}, {2, {0.65f, 0}}, {0, {1.3f, 0}}},
       {{1, {3, 0}}, {0, {3, 1}, true}, {2, {3, 1.5f}}}},
  }};
  // Valid for 1 to 3; InitReward caps the count at 3 and starts no flight below 1.
  return kFlyIns[earned - 1];
}

Node& AddMarker(Node& parent, std::string name, Vec2 at, float degrees = 0) {
  Node& marker = AddRect(parent, std::move(name), {.position = at}).GetNode();
  marker.SetLocalRotation(degrees);
  return marker;
}

}  // namespace

// A chest opens when the gain carries the total across its threshold k, that is, when the total
// before the gain was below k. With k = 9, a total of 10 and 2 earned open the first chest, since
// 8 came before; with 1 earned it was already crossed. The window ends at k + 2 because three
// stars from k - 1 reach no further. A gain of 0 opens nothing.
ChestType StarsToProgressBar::ChestToOpen(int total, int earned, bool earlyMode) {
  const std::array thresholds{kChest1Stars, earlyMode ? kChest2StarsEarly : kChest2Stars,
                              kChest3Stars};
  for (int i = 0; i < 3; ++i) {
    const int k = thresholds[i];
    if (total >= k && total <= k + 2 && earned >= total - k + 1) return KindOf(i);
  }
  return ChestType::None;
}

// No stars give 0, one gives 44 + 23 = 67, nine give 251 and thirty give 734. The cap comes with
// the first star, so the first step is longer than the rest.
float StarsToProgressBar::FillWidth(int stars) {
  return stars < 1 ? 0 : kFillCap + kFillStep * static_cast<float>(stars);
}

StarsToProgressBar& StarsToProgressBar::Build(Node& bar, Node& flights, Node& playButton,
                                              Text& levelNumber) {
  Node& root = AddRect(bar, "StarBar", {.size = kBarSize}).GetNode();
  auto& self = root.Add<StarsToProgressBar>();
  AddImage(root, "Frame", "star_bar/frame", {.position = kFrameCentre, .size = kFrameSize});
  Node& fill = AddRect(root, "Fill", {.position = {kFillLeft, 0}}).GetNode();
  // The pivot on the left edge lets the fill grow to the right from kFillLeft when only its width
  // changes.
  self.yellowBar =
      AddImage(fill, "YellowBar", "star_bar/fill", {.size = {0, kFillHeight}, .pivot = {0, 0.5f}})
          .GetNode()
          .Require<RectTransform>();
  self.yellowBarGlow =
      AddImage(fill, "YellowBarGlow", "star_bar/glow", {.size = kGlowSize}).GetNode();
  self.yellowBarGlow->SetActive(false);
  for (int i = 0; i < 3; ++i) {
    Node& chest = AddRect(root, std::string(kChestNames[i]), {.size = kChestSize}).GetNode();
    AddImage(chest, "Chest", kChestPictures[i], {.size = kChestSize});
    self.chestAnimators_[i] = chest.Add<Animator>("star_bar/progress_chest");
    self.chests[i] = chest;
  }
  self.chests[2]->SetLocalScale(kChestScale3);
  // Where a player who is not new finds them; the step moves the second for one who is.
  self.LayChests();
  self.targetStar = AddImage(root, "TargetStar", "star_bar/star",
                             {.position = kTargetStar, .size = kTargetStarSize})
                        .GetNode();
  // Kept so that each landing can start its punch from the resting size.
  self.targetScale_ = self.targetStar->LocalScale();
  self.textStarCount =
      AddLabel(root, "StarCount", "0/30", {.position = kCountPlace, .size = kCountSize}, kCountFont,
               TextStyles::kOnDark);

  self.pathRef = AddMarker(flights, "PathRef", kPathRef);
  self.scaleRef = AddMarker(flights, "ScaleRef", kScaleRef);
  // Row n gets n + 1 markers and the rest of it stays unset, so the flight plan for a row may name
  // only the stars it has.
  for (int n = 0; n < 3; ++n) {
    for (int i = 0; i <= n; ++i) {
      const Pose pose = kStartPoses[n][i];
      self.startPoses[n][i] =
          AddMarker(flights, fmt::format("Star{}_{}", n + 1, i + 1), pose.at, pose.degrees);
    }
  }
  for (int i = 0; i < 3; ++i) {
    Node& star =
        AddRect(flights, fmt::format("FlyingStar{}", i + 1), {.size = kFlyingStarSize}).GetNode();
    // The first three parts adorn the waiting star and are hidden at launch; the fourth holds the
    // trail and is shown instead. LaunchStar relies on this order.
    std::array<Ref<Node>, 4>& parts = self.starDisableObjects[i];
    parts[0] = AddImage(star, "Halo", "star_bar/halo", {.size = {300, 300}}).GetNode();
    parts[1] = AddImage(star, "Rays", "star_bar/rays", {.size = {280, 280}}).GetNode();
    parts[2] = AddImage(star, "Sparkles", "star_bar/sparkles", {.size = {230, 230}}).GetNode();
    Node& trailHolder = AddRect(star, "TrailHolder").GetNode();
    Node& trail = trailHolder.AddChild("Trail");
    Trail& streak = trail.Add<Trail>(kTrailSeconds, kTrailWidth, "star_bar/trail");
    streak.followsTreeOrder = true;
    streak.headColor = kTrailHead;
    streak.tailColor = kTrailTail;
    self.trails_[i] = streak;
    trailHolder.SetActive(false);
    parts[3] = trailHolder;
    // Added after the halo, rays and sparkles so that the star itself lies over them.
    AddImage(star, "Body", "star_bar/star", {.size = kFlyingStarSize});
    star.Add<Animator>("star_bar/flying_star");
    star.SetActive(false);
    self.stars[i] = star;
  }

  self.levelUp1 =
      AddImage(playButton, "LevelUp1", "star_bar/level_up_glow", {.size = {300, 300}}).GetNode();
  self.levelUp2 =
      AddImage(playButton, "LevelUp2", "star_bar/level_up_rays", {.size = {360, 360}}).GetNode();
  // Behind the button's own picture and number.
  self.levelUp1->SetSiblingIndex(0);
  self.levelUp2->SetSiblingIndex(0);
  self.levelUp1->SetActive(false);
  self.levelUp2->SetActive(false);
  self.levelNumber = levelNumber;
  return self;
}

void StarsToProgressBar::OnCreate() {
  crRef = draw_;
  draw_.Load();
}

// Early mode and the layout of the chests.

bool StarsToProgressBar::ComputeEarlyMode() const {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Both must hold, and a level equal to kLastEarlyLevel still counts. The result goes into
  // `tutorial`, which Init and InitReward refresh before they lay out or draw anything, because
  // the second chest's threshold depends on it.
  return player.IsChestFirstTimeOpened(2) && player.GetPlayerLevel(true) <= kLastEarlyLevel;
}

// ChestToOpen has its own list of the same thresholds. The two must change together, or a chest
// would stand at one star and open at another.
float StarsToProgressBar::ChestThreshold(ChestType chest) const {
  switch (chest) {
    case ChestType::Chest1:
      return kChest1Stars;
    case ChestType::Chest2:
      return tutorial ? kChest2StarsEarly : kChest2Stars;
    default:
      return kChest3Stars;
  }
}

void StarsToProgressBar::LayChests() {
  for (int i = 0; i < 3; ++i) {
    const float stars = ChestThreshold(KindOf(i));
    // Each chest stands where the fill ends at its threshold: the first at -372 + 251 = -121, the
    // second at 155, or at 17 in early mode, and the third at 362.
    chests[i]->SetLocalPosition({kFillLeft + FillWidth(static_cast<int>(stars)), 0});
  }
}

// Drawing.

void StarsToProgressBar::LoadStar(int before) {
  yellowBarGlow->SetActive(false);
  float width = FillWidth(before);
  // The head start lengthens the drawing and not the count. Two stars are drawn 90 + 138 = 228
  // wide, and the landings add their steps to that.
  if (before >= 1 && tutorial &&
      PlayerDataManager::Instance().GetPlayerLevel(false) == kHeadStartLevel) {
    width += kHeadStartWidth;
  }
  barWidth_ = width;
  glowX_ = glowHome_ + (before >= 1 ? width : 0);
  yellowBar->SetWidth(barWidth_);
  yellowBarGlow->SetLocalPosition({glowX_, yellowBarGlow->LocalPosition().y});
  // Chests already passed are put away. One that opens in this step has its threshold above
  // `before`, so it stays until the chest screen hides its icon.
  if (before >= kChest1Stars) chests[0]->SetActive(false);
  if (before >= ChestThreshold(ChestType::Chest2)) {
    chests[0]->SetActive(false);
    chests[1]->SetActive(false);
  }
}

void StarsToProgressBar::ChestAnims(int total, int earned) {
  const ChestType opening = ChestToOpen(total, earned, tutorial);
  for (int i = 0; i < 3; ++i) {
    // A chest that is put away is not played, so it neither shakes nor is noted as shaking.
    if (!chests[i]->IsActiveSelf()) continue;
    const bool shakes = opening == KindOf(i);
    chestAnimators_[i]->Play(shakes ? kShakeStates[i] : kRestStates[i]);
    if (shakes) shakingChest_ = KindOf(i);
  }
  if (opening == ChestType::Chest3 && chests[2]->IsActiveSelf()) {
    // The third chest's block has its own timer, so it ends even if no flight takes place.
    Block();
    After(kBigChestBlockSeconds, [this] { Unblock(); });
  }
}

void StarsToProgressBar::WriteStarCount(int count) {
  textStarCount->SetText(fmt::format("{}/{}", count, kBarStars));
}

void StarsToProgressBar::WriteLevel(int level) {
  levelNumber->SetText(MainMenuTabBar::LevelNumberText(level));
}

// The width on screen at this moment; during a landing's tween it trails behind barWidth_, the
// width aimed at.
float StarsToProgressBar::FillWidthShown() const { return yellowBar->Size().x; }

void StarsToProgressBar::Init() {
  tutorial = ComputeEarlyMode();
  LayChests();
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int total = player.GetStarCount();
  LoadStar(total);
  // With a gain of 0 no chest can open, so those on the bar just rest.
  ChestAnims(total, 0);
  WriteLevel(player.GetPlayerLevel(false));
  totalStarCount = total;
  WriteStarCount(total);
}

// The star step after a won level. Everything is written before anything is shown.

void StarsToProgressBar::InitReward() {
  // The stars shown, the chest's grant and its log entry, and the stars that start the next bar
  // reach the save together: a game killed in between neither loses the chest nor opens it again.
  const CommitHold whole(Prefs());
  tutorial = ComputeEarlyMode();
  LayChests();
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int earned = player.GetShowStarProgress();
  const int total = player.GetStarCount();
  // The bar as it was before the won level: a total of 10 with 2 earned is drawn from 8, and the
  // flight adds the other two.
  const int before = total - earned;
  ChestAnims(total, earned);
  LoadStar(before);
  totalStarCount = before;
  WriteStarCount(before);
  const bool nothingToFly = earned < 1;
  if (nothingToFly) {
    WriteLevel(player.GetPlayerLevel(false));
  } else {
    ReportStars(earned);
    Block();
    // Play still shows the level just won; the flash brings the new one.
    WriteLevel(player.GetPlayerLevel(false) - 1);
    // Cleared so that a later visit does not fly the same stars again; `earned` keeps the number
    // for this step.
    player.SetShowStarProgress(0);
    // There are three flying stars and three rows of start poses, so a larger gain still flies
    // three.
    const int flying = std::min(earned, 3);
    After(2 * _delayBetweenStarSpawn, [this, flying] { InitStars(flying); });
    if (const ChestType chest = ChestToOpen(total, earned, tutorial); chest != ChestType::None) {
      DrawChest(chest);
    }
  }
  if (total > kBarStars - 1) {
    // Only the surplus over a full bar is saved, 0 if the bar is filled exactly. The screen goes
    // on from `before` and fills the old bar; the surplus is drawn by ResetBar when the chest
    // screen asks for it.
    _starCountOver30 = total - kBarStars;
    player.SetStarCount(_starCountOver30);
  }
  PlayfabProfile::Instance().SyncRemoteToLocal({}, /*firstTime=*/false);
  // Nothing will land to move the queue on.
  if (nothingToFly) {
    finished_ = true;
    FinishFlyIn();
  }
}

void StarsToProgressBar::ReportStars(int earned) const {
  // Without a login nothing is sent. The answer is merely logged, so a failed report does not hold
  // up the stars or the chest.
  if (!MVPlayfabAPI::Instance().IsClientLoggedIn()) return;
  BackendClient::Instance().AddCurrency(
      "SC", earned, *this, [](const auto&) { LogInfo("SC success"); },
      [](const BackendError& error) { LogWarning("SC: {}", error.Report()); });
}

void StarsToProgressBar::DrawChest(ChestType chest) {
  BrontelEventManager::Instance().gemLifeStickerType = "starChest";
  crRef->GetChestRewards(chest);
  // Logged with the grant, so that a game closed before the stars land loses no entry.
  if (!crRef->noDupes.empty()) {
    CreateOpenChestLog(KindIndex(chest) + 1, kChestLogNoQuest, kChestLogStarChest, crRef->noDupes);
  }
  InstantiateChestAnim(chest);
}

void StarsToProgressBar::InstantiateChestAnim(ChestType chest) {
  NewChestAnimController& screen = NewChestAnimController::Build(*chestScreenParent);
  screen.GetNode().SetLocalPosition({0, 0});
  // Prepared during the reward step and kept out of sight; FinishFlyIn switches it on and starts
  // it once the stars have landed.
  screen.GetNode().SetActive(false);
  screen.rewardType = ChestRewardType::Star;
  screen.chestType = chest;
  screen.chestRewardsData = crRef;
  screen.resetStarBar.Set(*this, [this] { ResetBar(); });
  screen.hideStarBarIcon.Set(*this, [this](ChestType kind) {
    // None has no index in `chests`, so it is skipped.
    if (kind != ChestType::None) chests[KindIndex(kind)]->SetActive(false);
  });
  // When a chest opens, this takes over the end of the step from FinishFlyIn: the lesson comes
  // back only if it was put aside, taps are freed, and the flag is set before the queue decides
  // what follows.
  screen.closed.Set(*this, [this] {
    if (std::exchange(lessonsAside_, false) && lessons) lessons->SetActive(true);
    Unblock();
    mmacRef->isStarChestDone = true;
    MainMenuAnimationController::DecideNextAnim();
  });
  chestAnim = screen;
}

// The fly-in.

void StarsToProgressBar::InitStars(int earned) {
  LogDebug("<nav> main menu star anim started");
  const FlyIn& plan = FlyInOf(earned);
  const float spawn = _delayBetweenStarSpawn;
  const float move = _delayBetweenMoveStart;
  // For example, {3, 1.5f} comes to three spawn delays plus one and a half move delays.
  const auto seconds = [spawn, move](At at) { return at.spawns * spawn + at.moves * move; };
  for (const Appearance& appear : plan.appear) {
    const Ref<Node> pose = startPoses[earned - 1][appear.star];
    const float at = seconds(appear.at);
    if (at <= 0) {
      ShowStar(appear.star, *pose);
    } else {
      After(at, [this, star = appear.star, pose] { ShowStar(star, *pose); });
    }
  }
  // Set before any launch, so that BarMoved can compare the landings with the full number.
  flying_ = static_cast<int>(plan.launch.size());
  const bool threeStars = earned == 3;
  for (std::size_t i = 0; i < plan.launch.size(); ++i) {
    const Flight flight = plan.launch[i];
    // Last by launch, not necessarily by landing, since each star has its own flight time in
    // moveDur.
    const bool last = i + 1 == plan.launch.size();
    After(seconds(flight.at), [this, flight, last, threeStars] {
      if (flight.flashesPlay) PlayButtonAnimation();
      LaunchStar(flight.star, threeStars, last);
    });
  }
}

void StarsToProgressBar::ShowStar(int star, const Node& pose) {
  Node& node = *stars[star];
  node.SetLocalPosition(pose.LocalPosition());
  node.SetLocalRotation(pose.LocalRotation());
  node.SetActive(true);
  // The sound goes with the star's index, not its turn, so three stars begin with the second
  // sound.
  Sounds().Play(kStarSounds[star]);
}

void StarsToProgressBar::LaunchStar(int star, bool rotateEased, bool last) {
  Node& node = *stars[star];
  const float seconds = moveDur[star];
  // Removed for good, so that the waiting animation does not work against the flight's tweens on
  // the same star.
  if (Animator* idle = node.Get<Animator>()) idle->Destroy();
  std::array<Ref<Node>, 4>& parts = starDisableObjects[star];
  for (int i = 0; i < 3; ++i) parts[i]->SetActive(false);
  parts[3]->SetActive(true);

  Trail& trail = *trails_[star];
  // Drops points from an earlier place, which would otherwise draw a streak to the launch
  // position.
  trail.Clear();
  // The starting widths are kept because the factor runs from 1 to _toScale; applying it to the
  // current width would compound at each update.
  const float headWidth = trail.headWidth;
  const float tailWidth = trail.tailWidth;
  TweenValue(1, _toScale, seconds, [ribbon = Ref<Trail>(trail), headWidth, tailWidth](float k) {
    ribbon->headWidth = headWidth * k;
    ribbon->tailWidth = tailWidth * k;
  });
  // The fade takes 0.9 of the flight, so the trail is done fading shortly before the star lands.
  Tween(trail).Fade(fadeAmount, kTrailFade * seconds);

  // Turns by the difference to the present angle, so the star arrives at _rotate whatever its
  // pose: one waiting at 16 degrees turns by _rotate - 16.
  const TweenHandle spin = Tween(node).Spin(_rotate - node.LocalRotation(), seconds);
  if (rotateEased) spin.Ease(_rotateEase);
  // The flight ends at the bar's star, whichever point the path counts as its first.
  Tween(node)
      .Path({pathRef->Position(), scaleRef->Position(), targetStar->Position()}, seconds)
      .Ease(pathEase)
      .OnComplete([this, star, last] {
        // The landing is counted before FlightEnded can set lastStar; BarMoved needs both before
        // it ends the step.
        StarReachedToTarget();
        FlightEnded(star, last);
      });
}

void StarsToProgressBar::StarReachedToTarget() {
  ++landed_;
  Node& target = *targetStar;
  // Stars can land close together. Ending the running punch and restoring the resting scale keeps
  // the swellings from adding up.
  KillTweensOf(target);
  target.SetLocalScale(targetScale_);
  Tween(target).PunchScale(targetScale_ * kPunchShare, kPunchSeconds, kPunchVibrato,
                           kPunchElasticity);

  ++totalStarCount;
  // The label stops at a full bar while totalStarCount goes on counting.
  WriteStarCount(std::min(kBarStars, totalStarCount));

  // Each landing moves the bar on from where the last one takes it, not from where it is now.
  const bool wasEmpty = barWidth_ < kEmptyWidth;
  const float seconds = wasEmpty ? kFirstStarSeconds : kStepSeconds;
  // From an empty bar the targets run 67, 90, 113, the same widths as FillWidth gives for 1, 2 and
  // 3 stars.
  barWidth_ = wasEmpty ? kFirstStarWidth : barWidth_ + kFillStep;
  glowX_ += wasEmpty ? kFirstStarWidth : kGlowStep;
  yellowBarGlow->SetActive(true);
  yellowBar->TweenSizeDelta(*this, {barWidth_, yellowBar->SizeDelta().y}, seconds)
      .OnComplete([this] { BarMoved(); });
  Tween(*yellowBarGlow).MoveLocalX(glowX_, seconds);
}

void StarsToProgressBar::FlightEnded(int star, bool last) {
  stars[star]->SetActive(false);
  if (!last) return;
  lastStar = true;
  After(kUnblockAfterLastFlight, [this] { Unblock(); });
}

void StarsToProgressBar::BarMoved() {
  // Once the last star has flown and every star has landed; a later landing's end does nothing.
  if (!lastStar || landed_ < flying_ || finished_) return;
  finished_ = true;
  LogDebug("<nav> main menu star anim finished");
  After(kFinishDelay, [this] { FinishFlyIn(); });
}

void StarsToProgressBar::FinishFlyIn() {
  yellowBarGlow->SetActive(false);
  if (chestAnim && chestAnim->chestType != ChestType::None &&
      chestAnim->rewardType == ChestRewardType::Star) {
    chestAnim->GetNode().SetActive(true);
    // Init follows the activation of the screen that InstantiateChestAnim left switched off.
    chestAnim->Init();
    // The screen has put the menu's bars away; the lesson under them goes too, until it closes.
    if (lessons && lessons->IsActiveSelf()) {
      lessons->SetActive(false);
      lessonsAside_ = true;
    }
    // The queue waits here; the screen's `closed` handler moves it on.
    return;
  }
  mmacRef->isStarChestDone = true;
  MainMenuAnimationController::DecideNextAnim();
}

void StarsToProgressBar::PlayButtonAnimation() {
  // The number changes from the level just won to the present one as the flash begins.
  WriteLevel(PlayerDataManager::Instance().GetPlayerLevel(false));
  for (Node* flash : {levelUp1.Get(), levelUp2.Get()}) {
    KillTweensOf(*flash);
    flash->SetActive(true);
    flash->SetLocalScale(0.4f);
    // Grows from 0.4 to full size in 0.2 s, holds, then shrinks from 0.8 s to 1 s, when the timer
    // below switches it off.
    Tween(*flash).Scale(1, kLevelUpPopSeconds).Ease(Ease::OutBack);
    Tween(*flash).Scale(0, kLevelUpPopSeconds).Delay(kLevelUpSeconds - kLevelUpPopSeconds);
  }
  After(kLevelUpSeconds, [this] {
    levelUp1->SetActive(false);
    levelUp2->SetActive(false);
  });
}

// The next bar.

void StarsToProgressBar::ResetBar() {
  for (int i = 0; i < 3; ++i) {
    chestAnimators_[i]->SetEnabled(false);
    chests[i]->SetActive(true);
  }
  const int carried = _starCountOver30;
  // A tween still running from the last landing would pull the bar back to its old target after
  // the new width is set.
  KillTweensOf(*yellowBar);
  KillTweensOf(*yellowBarGlow);
  // With two stars carried over, the new bar starts 90 wide and the label counts on from 2.
  barWidth_ = FillWidth(carried);
  glowX_ = glowHome_ + barWidth_;
  yellowBar->SetWidth(barWidth_);
  yellowBarGlow->SetLocalPosition({glowX_, yellowBarGlow->LocalPosition().y});
  totalStarCount = carried;
  WriteStarCount(carried);
  chestAnimators_[2]->Play(kRestStates[2]);
  chests[2]->SetLocalScale(kChestScale3);
}

// The transaction log.

void StarsToProgressBar::CreateOpenChestLog(int chestLevel, int questType, int chestType,
                                            const CardRows& dataList) {
  // The qualifier picks the free function; without it the method would call itself.
  mv::CreateOpenChestLog(chestLevel, questType, chestType, dataList);
}

// The blocker that holds taps off the menu while the stars fly.

void StarsToProgressBar::Block() {
  if (!clickBlocker) return;
  BlockClicks(*clickBlocker, ClickBlockReason::StarsFlying, true, /*raise=*/true);
}

void StarsToProgressBar::Unblock() {
  // Names the same reason as Block, so that it takes back the block set there.
  if (clickBlocker) BlockClicks(*clickBlocker, ClickBlockReason::StarsFlying, false);
}

}  // namespace mv
