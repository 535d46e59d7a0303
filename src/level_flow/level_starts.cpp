/*
 * Plays the selected hero's entry as a timed chain: the hero grows over a backdrop, plays one clip
 * and shrinks away. OnCreate builds the backdrop, glows, banner and an empty hero node, with the
 * hero and glows at scale 0; Initialize then picks the frame or glow style, which sets the clip,
 * the heights and the hero's size in the later steps. OnAssetLoaded, HandleAnims, Leave and End
 * follow each other by timers and tween ends, so the whole length depends on the clip. OnCatLoaded
 * fires before the hero is visible, OnLevelStartsAnimationEnded once it has shrunk to nothing.
 */
#include "level_flow/level_starts.h"

#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/hero_characters.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"

namespace mv::BasicMatch3 {
namespace {

/// The curtain has all but opened by then.
constexpr float kEntryDelay = 0.7f;
/// Short, because a fading skeleton shows how its parts overlap.
constexpr float kHeroFadeSeconds = 0.02f;
constexpr float kScaleUpHeroRatio = 1.15f;
constexpr float kScaleUpSeconds = 0.2f;
constexpr float kScaleDownSeconds = 0.2f;
constexpr float kTextOutSeconds = 0.33f;
constexpr float kInnerGlowScale = 0.9055634f;
constexpr float kGlowDegreesPerSecond = 20;
constexpr float kDestroyDelay = 1;

constexpr Sorting kSorting{Layer::HUD, 20};
constexpr Color kBackdropColor = Color::Hex(0x140a2c).WithAlpha(0.84f);
constexpr Vec2 kStageSize{1080, 1920};
constexpr Place kHeroPlace{Anchor::Bottom, {0, 1130}};

/// Heights are in pixels: the text's from the stage's bottom, the feet's from the hero's middle.
struct Style {
  std::string_view clip;
  float textY;
  float feetY;
  float heroScale;
};

constexpr Style kFrameStyle{"frame_levelStarts", 750, -380, 1.3f};
constexpr Style kGlowStyle{"lets do it", 560, -420, 1.55f};

const Style& StyleOf(bool hasFrame) { return hasFrame ? kFrameStyle : kGlowStyle; }

Image& AddGlow(NodeArg stage, std::string name, std::string_view picture) {
  Image& glow = AddImage(stage, std::move(name), picture, kHeroPlace);
  glow.GetNode().SetLocalScale(0);
  return glow;
}

RectTransform& AddStartText(NodeArg stage) {
  RectTransform& banner = AddRect(stage, "LevelStartText", {Anchor::Bottom});
  banner.GetNode().SetActive(false);
  // Flat in width alone, so that scaling to 1 opens the banner sideways.
  banner.GetNode().SetLocalScale({0, 1});
  banner.GetNode().AddChild("Sparkles").Add<ParticleSystem>("level_start/sparkles", Units::Pixels);
  AddImage(banner, "Ribbon", "level_start/ribbon");
  AddLocalizedTitle(banner, "Text", "Match3_Level_Start", {.position = {0, 20}, .size = {660, 140}},
                    116, TextStyles::kShinyTitle);
  return banner;
}

}  // namespace

void LevelStarts::OnCreate() {
  GetNode().Add<Canvas>(kSorting);
  fadeBG_ = AddFill(GetNode(), "FadeBG", kBackdropColor);
  stage_ = AddRect(GetNode(), "Stage", {.size = kStageSize});
  backGlow_ = AddGlow(*stage_, "BackGlow", "level_start/glow_outer");
  backGlow2_ = AddGlow(*stage_, "BackGlow2", "level_start/glow_inner");
  hero_ = AddRect(*stage_, "EnteringHero", kHeroPlace).GetNode();
  hero_->SetLocalScale(0);
  levelStartText_ = AddStartText(*stage_);
}

void LevelStarts::Initialize() {
  const CatType cat = PlayerDataManager::Instance().GetSelectedCat().catType;
  // Set before anything else: the heights, the clip and the hero's scale below are all looked up
  // by it.
  hasFrame_ = HasFrameStyle(cat);
  backGlow_->GetNode().SetActive(!hasFrame_);
  backGlow2_->GetNode().SetActive(!hasFrame_);
  LiftAboveSafeArea(cat);
  // A tick later, so that the curtain opens on a level that is fully built.
  Later([this, cat] { OnAssetLoaded(HeroCharacter(cat)); });
  LogDebug("<nav> Match3 LevelStartsAnim started");
}

// The entry rises above a bottom inset, as the board does, but for two things. The Van cat, the
// tallest with its hat, keeps its place so as to stay clear of the top bar; and a frame's banner
// stands at the same height on every phone. The glows rise with the rest, for every hero: they
// join the hero only as they spread.
void LevelStarts::LiftAboveSafeArea(CatType cat) {
  const float lift = GeneralHelper::Instance().GetSafeAreaBottomHeight();
  const Style& style = StyleOf(hasFrame_);
  const auto raise = [lift](RectTransform& rect) {
    // Adds to the present place, so a second Initialize would lift the hero and the glows twice.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{0, lift});
  };
  if (cat != CatType::VanCat) raise(hero_->Require<RectTransform>());
  for (const Ref<Image>& glow : {backGlow_, backGlow2_}) raise(RectOf(*glow));
  // With an inset of 60, the glow style's banner stands at 620 and the frame's stays at 750.
  levelStartText_->SetAnchoredPosition({0, style.textY + (hasFrame_ ? 0 : lift)});
}

void LevelStarts::OnAssetLoaded(std::string_view character) {
  const Style& style = StyleOf(hasFrame_);
  if (hasFrame_) AddImage(*hero_, "Frame", "level_start/frame");
  Node& figure = hero_->AddChild("Figure", {0, style.feetY});
  figure.SetLocalScale(style.heroScale);
  heroAnimation_ = figure.Add<Skeleton>(character, Units::Pixels);
  // Unseen and frozen until HandleAnims, which lets the clip run only once the hero has grown.
  heroAnimation_->color.Edit().a = 0;
  heroAnimation_->timeScale = 0;
  After(kEntryDelay, [this] { HandleAnims(); });
  OnCatLoaded();
}

void LevelStarts::HandleAnims() {
  Sounds().Play("Level Start", 0.8f);
  levelStartText_->GetNode().SetActive(true);
  Tween(levelStartText_->GetNode()).Scale(1, kScaleUpSeconds).Ease(Ease::OutBack);

  const std::string_view clip = StyleOf(hasFrame_).clip;
  // The hero swells to 1.15 by 0.2 s, starts its clip there and settles to 1 by 0.4 s. The fade is
  // inserted at 0, beside the first step, so the hero is opaque almost from the start.
  Sequence()
      .Append(Tween(*hero_).Scale(kScaleUpHeroRatio, kScaleUpSeconds).Ease(Ease::Linear))
      .AppendCallback([this, clip] {
        heroAnimation_->Play(clip);
        heroAnimation_->timeScale = 1;
      })
      .Append(Tween(*hero_).Scale(1, kScaleDownSeconds).Ease(Ease::Linear))
      .Insert(0, Tween(*heroAnimation_).Fade(1, kHeroFadeSeconds));

  // The clip begins only after the growth, hence the added 0.2 s: with a clip of 2 s the hero
  // leaves at 2.2 s, and each glow has then turned 44 degrees, the two in opposite directions.
  const float seconds = kScaleUpSeconds + heroAnimation_->ClipLength(clip);
  const auto spread = [&](Node& glow, float scale, float direction) {
    Tween(glow).Scale(scale, kScaleUpSeconds).Ease(Ease::Linear);
    Tween(glow).Spin(direction * kGlowDegreesPerSecond * seconds, seconds).Ease(Ease::Linear);
  };
  if (!hasFrame_) {
    // Still at scale 0 here, so the jump to the hero's place is not seen.
    for (const Ref<Image>& glow : {backGlow_, backGlow2_})
      glow->GetNode().SetPosition(hero_->Position());
    spread(backGlow_->GetNode(), 1, -1);
    spread(backGlow2_->GetNode(), kInnerGlowScale, 1);
  }
  After(seconds, [this] { Leave(); });
}

void LevelStarts::Leave() {
  // Waits out the hero's last swell, then fades while the hero shrinks; both end at 0.4 s.
  Tween(*fadeBG_).Fade(0, kScaleDownSeconds).Delay(kScaleDownSeconds);
  backGlow_->GetNode().SetActive(false);
  backGlow2_->GetNode().SetActive(false);
  Tween(levelStartText_->GetNode()).Scale(0, kTextOutSeconds).Ease(Ease::InBack);
  // The delay is 0.4 - 0.08 = 0.32 s, so the fade ends at 0.34 s, shortly before the hero's scale
  // reaches 0 at 0.4 s.
  Tween(*heroAnimation_)
      .Fade(0, kHeroFadeSeconds)
      .Delay(2 * kScaleDownSeconds - 4 * kHeroFadeSeconds);
  Sequence()
      .Append(Tween(*hero_).Scale(kScaleUpHeroRatio, kScaleDownSeconds).Ease(Ease::Linear))
      .Append(Tween(*hero_).Scale(0, kScaleDownSeconds).Ease(Ease::Linear))
      .OnComplete([this] { End(); });
}

void LevelStarts::End() {
  // The node stays alive for a second, hidden, so that the handler called next and the tween that
  // led here do not run on a destroyed component.
  After(kDestroyDelay, [this] { GetNode().Destroy(); });
  OnLevelStartsAnimationEnded();
  GetNode().SetActive(false);
  LogDebug("<nav> Match3 LevelStartsAnim finished");
}

}  // namespace mv::BasicMatch3
