/*
 * Builds a hidden tree of fade, hero window, title and three stars, and offers separate calls that
 * show and animate these parts; their order is up to the caller. ShowStars fills the first star by
 * itself over time, while TotalStarFill and FillOtherTwoStars feed percent into the second star
 * and then the third. Apart from all this, Update waits for a held pointer and then leaves for the
 * main menu.
 */
#include "level_flow/legacy/level_success_screen.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/screens/scene_names.h"
#include "pool/pool_manager.h"

namespace mv {
namespace {

constexpr float kFadeInAlpha = 0.7f;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutAfter = 3;
constexpr float kFadeOutSeconds = 3;
constexpr float kHeroWindowSeconds = 6;
constexpr float kTrailsAfter = 1.4f;
constexpr std::array<Vec2, 5> kTrailStarts{Vec2{-160, -450}, Vec2{-80, -450}, Vec2{0, -450},
                                           Vec2{80, -450}, Vec2{160, -450}};
constexpr Vec2 kTrailEnd{-300, 300};
constexpr float kTrailScale = 0.7f;
constexpr float kTrailSeconds = 0.7f;
constexpr float kTrailGap = 0.3f;
constexpr float kTrailShrink = 0.2f;
constexpr std::array<float, 3> kStarFadeDelays{0, 0.3f, 0.6f};
constexpr float kStarFadeSeconds = 0.5f;
constexpr float kFirstStarAfter = 1.5f;
constexpr float kFirstStarSeconds = 2;
constexpr float kStarFillSeconds = 1;
constexpr float kThirdStarDelay = 0.3f;
/// Filled this far, a star counts as full.
constexpr float kFullPercent = 99;
constexpr std::array<const char*, 3> kBarsHiddenByTheThirdStar{"TopBar", "BottomBar",
                                                               "PlatformBar"};
constexpr std::array<Vec2, 3> kStarPlaces{Vec2{-230, 180}, Vec2{0, 240}, Vec2{230, 180}};

/// World positions from pixels of the screen: the trails' places are given in world units.
Vec2 ScreenPoint(const Node& screen, Vec2 worldUnits) { return screen.LocalToWorld(worldUnits); }

// Looks under every root of the world, as the bars are not part of this screen's tree; a name that
// is not found is passed over.
void HideBar(std::string_view name) {
  for (const auto& root : TheWorld().Roots())
    if (Node* bar = root->Find(name)) bar->SetActive(false);
}

}  // namespace

LevelSuccessScreen& LevelSuccessScreen::Build(Node& parent) {
  Node& root = AddStretch(parent, "LevelSuccessScreen").GetNode();
  auto& screen = root.Add<LevelSuccessScreen>();

  Image& fade = AddFill(root, "Fade", kBlack.WithAlpha(0));
  // The fade covers the whole screen, so it must not catch the taps meant for what lies beneath.
  fade.blocksTaps = false;
  fade.GetNode().SetActive(false);
  screen.fadeImageObject = fade.GetNode();
  screen.blackFadeImg = fade;

  Image& window =
      AddImage(root, "HeroWindow", "success/glow", {.position = {0, 40}, .size = {900, 900}});
  window.color = kWhite.WithAlpha(0);
  AddImage(window, "Hero", "cats/european_shorthair", {.position = {0, -40}, .size = {420, 490}});
  window.GetNode().SetActive(false);
  screen.middleHeroWindowObject = window.GetNode();
  screen.middleHeroWindowImg = window;

  Text& text = AddLocalizedTitle(root, "SuccessText", "Match3_Level_Success",
                                 {.position = {0, 790}, .size = {960, 180}}, 120);
  text.GetNode().SetActive(false);
  screen.textFxObject = text.GetNode();

  Node& panel = AddRect(root, "Stars", {.position = {0, 360}, .size = {800, 400}}).GetNode();
  for (int i = 0; i < 3; ++i) {
    Image& star = AddImage(panel, "Star" + std::to_string(i + 1), "success/star_slot",
                           {.position = kStarPlaces[i], .size = {220, 220}});
    star.color = kWhite.WithAlpha(0);
    Image& fill = AddImage(star, "Fill", "success/star", {.size = {200, 200}});
    // Filled from the bottom up: fillAmount 0 shows none of the star and 1 all of it, so the
    // percent counts below are divided by 100.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::BottomToTop;
    fill.fillAmount = 0;
    Node& bump = AddImage(star, "Bump", "success/glow", {.size = {360, 360}}).GetNode();
    bump.SetActive(false);
    screen.stars[i] = star;
    screen.starFills[i] = fill;
    screen.starBumps[i] = bump;
  }
  panel.SetActive(false);
  screen.starPanelObject = panel;

  Node& trail = AddImage(root, "Trail", "success/little_star", {.size = {90, 90}}).GetNode();
  trail.SetActive(false);
  screen.successTrail = trail;
  return screen;
}

void LevelSuccessScreen::Update() {
  // A held pointer is seen on frame after frame, so the flag lets the scene load only once. A
  // press that began before the screen came up counts as well.
  if (isScreenLoaded || !TheInput().PointerHeld()) return;
  isScreenLoaded = true;
  // Tweens here end in callbacks that use this screen's nodes, so they stop before the scene is
  // replaced.
  KillAllTweens();
  if (auto* pool = BasicMatch3::PoolManager::TryInstance()) pool->ReleaseAllObjects(true);
  TheWorld().LoadScene(scenes::kMainMenu);
}

void LevelSuccessScreen::FadeInScreen() {
  fadeImageObject->SetActive(true);
  Tween(*blackFadeImg).Fade(kFadeInAlpha, kFadeInSeconds);
}

void LevelSuccessScreen::FadeOutScreen() {
  // Waits 3 s and fades for 3 more; the object is turned off only at 6 s, as doing so earlier
  // would cut the fade short.
  Tween(*blackFadeImg).Fade(0, kFadeOutSeconds).Delay(kFadeOutAfter).OnComplete([this] {
    fadeImageObject->SetActive(false);
  });
}

void LevelSuccessScreen::ShowMiddleHeroWindow() {
  middleHeroWindowObject->SetActive(true);
  Tween(*middleHeroWindowImg).Fade(1, kHeroWindowSeconds);
}

void LevelSuccessScreen::CloseMiddleHeroWindow() {
  Tween(*middleHeroWindowImg).Fade(0, kHeroWindowSeconds).OnComplete([this] {
    middleHeroWindowObject->SetActive(false);
  });
}

void LevelSuccessScreen::ShowSuccessText() {
  textFxObject->SetActive(true);
  if (auto* effect = textFxObject->Get<TextEffect>()) effect->Play();
  After(kTrailsAfter, [this] {
    Node& layer = GetNode();
    // All five grow in together, but leave 0.3 s apart: the last sets off at 1.2 s, lands at 1.9 s
    // and then shrinks away.
    for (int i = 0; i < static_cast<int>(kTrailStarts.size()); ++i) {
      Node& trail =
          AddImage(layer, "SuccessTrail", "success/little_star", {.size = {90, 90}}).GetNode();
      trail.SetPosition(ScreenPoint(layer, kTrailStarts[i]));
      trail.SetLocalScale(0);
      Tween(trail).Scale(kTrailScale, kTrailSeconds);
      // The callback runs long after this pass of the loop, so it keeps a Ref of its own.
      Ref<Node> shown = trail;
      Tween(trail)
          .Move(ScreenPoint(layer, kTrailEnd), kTrailSeconds)
          .Delay(kTrailGap * static_cast<float>(i))
          .OnComplete([this, shown] { Tween(*shown).Scale(0, kTrailShrink); });
    }
  });
}

void LevelSuccessScreen::ShowStars() {
  starPanelObject->SetActive(true);
  for (int i = 0; i < 3; ++i) Tween(*stars[i]).Fade(1, kStarFadeSeconds).Delay(kStarFadeDelays[i]);
  // Starts at 1.5 s, when the last slot has been fully visible since 1.1 s, and brings the bump on
  // at 3.5 s.
  Tween(*starFills[0], &Image::fillAmount, 1, kFirstStarSeconds)
      .Delay(kFirstStarAfter)
      .Ease(Ease::Linear)
      .OnComplete([this] { starBumps[0]->SetActive(true); });
}

void LevelSuccessScreen::TotalStarFill(float amount) {
  totalFill += amount;
  FillOtherTwoStars(amount);
}

void LevelSuccessScreen::FillOtherTwoStars(float amount) {
  // One call feeds one star and nothing carries over: at 90, an amount of 30 makes 120, shown as
  // full, and the 20 to spare do not reach star 3. The next call does.
  if (star2fill < 100) {
    star2fill += amount;
    KillTweensOf(*starFills[1]);
    Tween(*starFills[1], &Image::fillAmount, std::min(star2fill / 100, 1.0f), kStarFillSeconds)
        .Ease(Ease::Linear)
        .OnComplete([this] {
          // Three parts of 33.3 make 99.9, which passes as full. The next amount still comes to
          // this star, as 99.9 is under 100, and the flag keeps the bump from being set off twice.
          if (star2fill >= kFullPercent && !isStar2Bumped) {
            isStar2Bumped = true;
            starBumps[1]->SetActive(true);
          }
        });
  } else if (star3fill < 100) {
    star3fill += amount;
    KillTweensOf(*starFills[2]);
    Tween(*starFills[2], &Image::fillAmount, std::min(star3fill / 100, 1.0f), kStarFillSeconds)
        .Delay(kThirdStarDelay)
        .Ease(Ease::Linear)
        .OnComplete([this] {
          if (star3fill >= kFullPercent && !isStar3Bumped) {
            isStar3Bumped = true;
            starBumps[2]->SetActive(true);
          }
          // Runs at the end of any third-star fill that completes, full or not.
          for (const char* bar : kBarsHiddenByTheThirdStar) HideBar(bar);
        });
  }
}

std::optional<Vec2> LevelSuccessScreen::GetNextEmptyStarPosition(int index) const {
  if (index == 1) return starFills[1]->GetNode().Position();
  if (index == 2) return starFills[2]->GetNode().Position();
  return std::nullopt;
}

}  // namespace mv
