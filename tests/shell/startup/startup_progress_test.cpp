/*
 * Drives the start-up's bar by hand and reads back its fill, its captions and how often it reports
 * being full. The bar is created on an idle curtain, so the curtain has to be built first. The
 * fill needs time to follow its target, and the tests let the clock run before they compare it.
 * The captions change within the call and are read at once.
 */
#include "shell/startup/startup_progress.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "shell/loading/loading_scene.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

class Progress : public UiTest {
 protected:
  Progress() {
    curtain.PlayIdle();
    bar.onFilled.Set(scene, [this] { ++filled; });
  }

  /// Ticks until the fill rests where it is heading, or has filled up.
  float Settled() {
    // Six seconds are enough for the easing to come within the 0.01 that the tests allow.
    RunFor(6);
    return bar.Shown();
  }
  std::string Caption() const {
    // Only one of the two texts is meant to be seen at a time, so the active one is the caption.
    const Text& shown =
        bar.updatingText->GetNode().IsActiveSelf() ? *bar.updatingText : *bar.loadingText;
    return shown.GetText();
  }

  LoadingScene& curtain = LoadingScene::Create(canvas.GetNode());
  StartupProgress& bar = StartupProgress::Create(curtain);
  int filled = 0;
};

TEST_F(Progress, TheFillEasesTowardsItsTargetAndFillsUpOnceNearlyThere) {
  EXPECT_FALSE(bar.fill->GetNode().IsActiveSelf()) << "an empty bar shows no sliver";
  bar.SetTarget(0.5f);
  Tick();
  const float firstStep = bar.Shown();
  // A step is the distance left times the tick's length times 1.96. The first covers the full 0.5,
  // and later ones shrink as the distance does.
  EXPECT_NEAR(firstStep, 0.5f * kTickSeconds * 1.96f, 1e-4f);
  RunFor(0.5f);
  EXPECT_GT(bar.Shown(), firstStep);
  EXPECT_LT(bar.Shown(), 0.5f);
  EXPECT_NEAR(Settled(), 0.5f, 0.01f);
  EXPECT_TRUE(bar.fill->GetNode().IsActiveSelf());

  bar.SetTarget(0.95f);
  EXPECT_NEAR(Settled(), 0.95f, 0.01f) << "0.95 stops short of the end";
  EXPECT_EQ(filled, 0);

  bar.SetTarget(1);
  EXPECT_EQ(Settled(), 1);
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(bar.fill->Size().x, StartupProgress::kFullWidth);
  EXPECT_TRUE(bar.loadingText->GetNode().IsActiveSelf());

  // Once full, neither a lower target nor a restart moves the bar, and onFilled is not called a
  // second time.
  bar.SetTarget(0.2f);
  bar.Restart();
  EXPECT_EQ(Settled(), 1) << "a full bar stays full";
  EXPECT_EQ(filled, 1);
}

TEST_F(Progress, ADownloadEmptiesTheBarAndCountsItsFiles) {
  bar.SetTarget(0.3f);
  Settled();
  bar.Restart();
  EXPECT_EQ(bar.Shown(), 0);
  EXPECT_FALSE(bar.fill->GetNode().IsActiveSelf());

  const struct {
    float progress;
    int files;
    const char* caption;
  } downloads[] = {
      {0.25f, 12, "Updating 3 / 12"},
      {0.45f, 12, "Updating 5 / 12"},
      {0.999f, 12, "Updating 11 / 12"},
      {1, 12, "Updating 12 / 12"},
  };
  // Files are counted in whole ones, rounded down: 0.45 of 12 is 5.4 and shows 5, and 0.999 of 12
  // is 11.988 and shows 11. Only a progress of 1 shows all 12.
  for (const auto& d : downloads) {
    bar.ShowUpdating(FilesDone(d.progress, d.files), d.files);
    EXPECT_EQ(Caption(), d.caption);
  }
  bar.ShowLoading();
  EXPECT_EQ(Caption(), "Loading…");
}

TEST_F(Progress, TheFileCountFollowsTheWordAsEachLanguageWritesIt) {
  const struct {
    const char* language;
    const char* caption;
  } languages[] = {
      {"en", "Updating 5 / 12"}, {"de", "Aktualisiere 5 / 12"}, {"kr", "업데이트 중 5 / 12"},
      {"jp", "更新中5 / 12"},    {"ch", "更新中5 / 12"},
  };
  // The space before the count belongs to the language: English, German and Korean have one,
  // Japanese and Chinese do not.
  for (const auto& l : languages) {
    LocalizationManager::Instance().ChangeLanguage(l.language);
    bar.ShowUpdating(5, 12);
    EXPECT_EQ(Caption(), l.caption) << l.language;
  }
}

}  // namespace
}  // namespace mv
