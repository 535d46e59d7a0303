/*
 * Shows the hero in the gauge's ring and plays its clips: a chain of idles, moods for a disco ball
 * or for few moves left, and the attack. SetForAttack puts the hero in a waiting pose and clears
 * canSetForAttack, which keeps the moods out until Attack sets it again. Attack starts the throw
 * and, after the wind-up listed for that cat, hands the power-up's place to the board. The same
 * table says how the hero gets back to its idle.
 */
#include "hud/top_bar/hud_hero_panel.h"

#include <algorithm>

#include "battle/hero/hero_attacks.h"
#include "battle/hero/shows/flying_looks.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "foundation/hero_characters.h"
#include "foundation/records/card.h"
#include "hud/hud_controller.h"
#include "play/animation_locks.h"
#include "play/game_scene_controller.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kFeet{0, -166};
constexpr float kHeroScale = 0.55f;
/// The size of a firework in the hero's paw, against one on the board.
constexpr float kHeldScale = 0.65f;
constexpr float kEntrySeconds = 0.35f;
constexpr float kFadeSeconds = 0.2f;

// Of a hundred idles that follow a normal one; the rest are angry.
constexpr int kNormalIdles = 90;
constexpr int kCheeringIdles = 8;

struct Clips {
  std::string_view idle, ready, attack, disco, worry;
};
constexpr Clips kFrameClips{"level_idle_normal", "ability_idle", "ability_action",
                            "level_disco_excitement", "level_moves_worry"};
constexpr Clips kGlowClips{"Level_Idle", "idle attack", "attack", "discoball emo", "5 hamle kala"};

const Clips& ClipsOf(CatType cat) { return HasFrameStyle(cat) ? kFrameClips : kGlowClips; }

/// When a hero goes back to the idle.
enum class Recovery { ByQueuedClips, AtClipEnd, AtThrow, WhenBoardSays };

struct WindUp {
  float throwAt;
  Recovery recovery;
  /// The turn waits for the throw on this hero's own account. The others throw while the attack's
  /// first hold on the turn lasts.
  bool holdsTurn = false;
};
/// In the order of `CatType`, from the European shorthair.
constexpr WindUp kWindUps[kCatCount] = {
    {0.33333334f, Recovery::ByQueuedClips},       // European shorthair
    {0.55f, Recovery::ByQueuedClips},             // Scottish fold
    {0.8333333f, Recovery::AtClipEnd},            // Siamese
    {0.73333335f, Recovery::ByQueuedClips},       // sphynx
    {0.6666667f, Recovery::ByQueuedClips, true},  // exotic shorthair
    {0.725f, Recovery::AtThrow},                  // grumpy cat
    {0.71666664f, Recovery::AtThrow},             // Norwegian forest cat
    {0.8f, Recovery::WhenBoardSays},              // Asian leopard cat
    {1.2f, Recovery::AtThrow, true},              // Van cat
};

// Stops the build if a throw would come after the attack's first hold has run out, unless that
// hero takes a hold of its own. The Van cat, at 1.2 seconds, takes one; the Siamese, at 0.83,
// relies on the first hold lasting longer than that.
static_assert(std::ranges::all_of(kWindUps, [](const WindUp& windUp) {
  return windUp.holdsTurn || windUp.throwAt < HudController::kAttackHoldSeconds;
}));

// Relies on the heroes being consecutive in the enum, with the European shorthair first and the
// Van cat last.
bool IsHero(CatType cat) { return cat >= CatType::EuropeanShortHair && cat <= CatType::VanCat; }

}  // namespace

void HudHeroPanel::OnCreate() {
  // The hero's body ends at the ring, while ears and paws may reach over it.
  GetNode().Add<MaskScope>();
  Node& window = GetNode().AddChild("Window");
  window.SetLocalScale(kPixelsPerUnit);
  window.Add<SpriteMask>("hud/hero_window");

  Node& figure = GetNode().AddChild("Figure", kFeet);
  figure.SetLocalScale(kHeroScale);
  heroGraphic_ = figure.Add<Skeleton>("", Units::Pixels);
  heroGraphic_->maskInteraction = MaskInteraction::VisibleInsideMask;

  powerUpReference_ = GetNode().AddChild("PowerUp");
  powerUpReference_->SetLocalScale(kHeldScale);
}

void HudHeroPanel::ShowHero(CatType cat) {
  catType = cat;
  // The cat is stored even when it is no hero, so that the later calls find this out and play
  // nothing.
  if (!IsHero(cat)) return;
  heroGraphic_->SetCharacter(HeroCharacter(cat));
  Fade(0, 1, kEntrySeconds);
  StartIdleAnim();
}

void HudHeroPanel::FadeIn() { Fade(0, 1, kFadeSeconds); }
void HudHeroPanel::FadeOut() { Fade(1, 0, kFadeSeconds); }

void HudHeroPanel::Fade(float from, float to, float seconds) {
  heroGraphic_->color = kWhite.WithAlpha(from);
  Tween(*heroGraphic_).Fade(to, seconds);
}

void HudHeroPanel::SetTimeScale(float timeScale) { heroGraphic_->timeScale = timeScale; }

// Moods.

void HudHeroPanel::StartIdleAnim() {
  if (!IsHero(catType)) return;
  std::string_view clip = ClipsOf(catType).idle;
  if (HasFrameStyle(catType)) {
    // After a cheer or an angry idle the roll is 0, so a normal one comes next. Otherwise 0 to 89
    // stays normal, 90 to 97 cheers, and 98 upwards is angry.
    const int roll = normalIdleAnimationPlayed_ ? DecorRandom().Range(0, 100) : 0;
    normalIdleAnimationPlayed_ = roll < kNormalIdles;
    if (!normalIdleAnimationPlayed_)
      clip = roll < kNormalIdles + kCheeringIdles ? "level_idle_cheer" : "level_idle_anger";
  }
  heroGraphic_->Play(clip).OnComplete(*this, [this] { StartIdleAnim(); });
}

void HudHeroPanel::AnimateDiscoDisco() {
  if (!IsHero(catType) || !canSetForAttack) return;
  After(heroGraphic_->Play(ClipsOf(catType).disco).Length(), [this] { AfterDiscoDiscoHandler(); });
}

void HudHeroPanel::AnimateRemaining5Moves() {
  const Clips& clips = ClipsOf(catType);
  const std::string_view playing = heroGraphic_->CurrentClip();
  if (!IsHero(catType) || !canSetForAttack || playing == clips.disco || playing == clips.worry)
    return;
  heroGraphic_->Play(clips.worry, Loop::Yes).OnComplete(*this, [this] { StartIdleAnim(); });
  // Makes the idle after the worry a normal one, as StartIdleAnim then skips its roll.
  normalIdleAnimationPlayed_ = false;
}

// The attack.

void HudHeroPanel::SetForAttack(bool forceAnimation) {
  // A hero that is already waiting keeps its pose, unless the caller forces the wind-up to play
  // again.
  if (!IsHero(catType) || (!canSetForAttack && !forceAnimation)) return;
  canSetForAttack = false;
  if (HasFrameStyle(catType)) {
    heroGraphic_->Play("ability_anticipation");
    heroGraphic_->Queue(kFrameClips.ready, Loop::Yes);
  } else {
    heroGraphic_->Play(kGlowClips.ready, Loop::Yes);
  }
  if (catType == CatType::Sphynx) {
    // The direction is chosen here, before the throw, so that the pose can show it. Attack only
    // shows it again and does not choose anew.
    gsc.hero.targets.SetSphynxDropType();
    ShowSphynxDirection();
  }
}

void HudHeroPanel::ShowSphynxDirection() {
  const bool isHorizontal = gsc.hero.targets.SphynxDropType() == DropType::DoubleFireworkHorizontal;
  heroGraphic_->HoldBone("bone54", isHorizontal ? 0 : 90);
}

void HudHeroPanel::Attack() {
  canSetForAttack = true;
  if (!IsHero(catType)) return;
  // The table starts at the European shorthair, whose value is 1, and the check above keeps the
  // index inside it.
  const WindUp windUp = kWindUps[static_cast<int>(catType) - 1];
  const float length = heroGraphic_->Play(ClipsOf(catType).attack).Length();
  if (catType == CatType::Sphynx) ShowSphynxDirection();

  if (windUp.recovery == Recovery::ByQueuedClips) {
    // These clips belong to the frame style, so a hero of the glow style needs another way of
    // recovery.
    heroGraphic_->Queue("ability_action_after");
    heroGraphic_->Queue(kFrameClips.idle).OnComplete(*this, [this] { StartIdleAnim(); });
    normalIdleAnimationPlayed_ = true;
  }
  // Released as the board takes over, whether or not that finds a target.
  if (windUp.holdsTurn) gsc.locks.IncreaseAnimationCounter(kHeroThrowReason);
  // Runs at the moment of the throw. With AtClipEnd the pose lasts for the rest of the clip: one
  // of 2 seconds, thrown at 0.8333, leaves 1.1667. ByQueuedClips has its idle queued already, and
  // for WhenBoardSays nothing here ends the pose.
  After(windUp.throwAt, [this, windUp, length] {
    if (windUp.holdsTurn) gsc.locks.DecreaseAnimationCounter(kHeroThrowReason);
    StartAttackAnimationForBoard(catType, GetPowerUpTransformByCatType());
    if (windUp.recovery == Recovery::AtThrow) EndAttackPose();
    if (windUp.recovery == Recovery::AtClipEnd)
      After(length - windUp.throwAt, [this] { EndAttackPose(); });
  });
}

void HudHeroPanel::EndAttackPose() {
  // The hero may have been set for its next attack in the meantime; an idle now would break that
  // waiting pose.
  if (canSetForAttack) StartIdleAnim();
}

const Node& HudHeroPanel::GetPowerUpTransformByCatType() {
  const bool isArmed = catType != CatType::EuropeanShortHair;
  // The marker is moved to where the bone is at this moment and does not follow it afterwards. One
  // node serves every throw, so the next call moves it again.
  powerUpReference_->SetPosition(heroGraphic_->BonePosition(isArmed ? "prop" : "grip_r"));
  return *powerUpReference_;
}

bool HudHeroPanel::CanChangeGaugeIconOrder() const {
  // HudGaugePanel asks this every 0.2 seconds, so the hero may come in front of the flame, or go
  // back, that much after its clip changes.
  const std::string_view playing = heroGraphic_->CurrentClip();
  return catType == CatType::AsianLeopardCat &&
         (playing == kGlowClips.ready || playing == kGlowClips.attack);
}

}  // namespace mv::BasicMatch3
