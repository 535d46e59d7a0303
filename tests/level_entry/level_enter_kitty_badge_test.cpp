// The kitty bank's badge on the level-enter popup: shown on the harder levels of a bank that has
// not been bought, with the multiplier in its bubble, which a tap shows for three seconds.

#include "level_entry/level_enter_kitty_badge.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "level_entry/level_enter_event.h"
#include "support/game_fixture.h"

namespace mv {
namespace {

class KittyBadge : public GameTest {};

TEST_F(KittyBadge, ItShowsOnHardLevelsOfABankNotYetBoughtWithTheirMultiplier) {
  const MVGameEvent running{.eventType = KittyBankEvent::kType, .currentProgress = 600};
  const MVGameEvent taken{.eventType = KittyBankEvent::kType, .currentProgress = -1};
  const struct {
    const char* name;
    const MVGameEvent* bank;
    LevelType type;
    bool shown;
    const char* multiplier;
  } cases[] = {
      {"no bank", nullptr, LevelType::Hard, false, ""},
      {"normal level", &running, LevelType::Normal, false, ""},
      {"hard level", &running, LevelType::Hard, true, "2x"},
      {"super hard level", &running, LevelType::SuperHard, true, "3x"},
      {"bought", &taken, LevelType::SuperHard, false, ""},
  };
  for (const auto& c : cases) {
    LevelEnterKittyBadge& badge = LevelEnterKittyBadge::Create(Scene());
    badge.Check(c.bank, c.type);
    EXPECT_EQ(badge.GetNode().IsActiveSelf(), c.shown) << c.name;
    if (c.shown) {
      EXPECT_EQ(badge.kittyEventMultiplier->PlainText(), c.multiplier) << c.name;
      EXPECT_EQ(badge.kittyBubbleText->PlainText(),
                ReplaceAll(Localized("kittyBubbleText"), "{multiplier}", c.multiplier))
          << c.name;
    }
  }
  // A bank bought since the last showing hides the badge that was up.
  LevelEnterKittyBadge& badge = LevelEnterKittyBadge::Create(Scene());
  badge.Check(&running, LevelType::Hard);
  badge.Check(&taken, LevelType::Hard);
  EXPECT_FALSE(badge.GetNode().IsActiveSelf());
}

TEST_F(KittyBadge, ATapShowsTheBubbleForThreeSecondsAndASecondTapMeanwhileIsIgnored) {
  const MVGameEvent running{.eventType = KittyBankEvent::kType, .currentProgress = 600};
  LevelEnterKittyBadge& badge = LevelEnterKittyBadge::Create(Scene());
  badge.Check(&running, LevelType::Hard);
  CanvasGroup& bubble = *badge.kittyBubble;
  badge.KittyBadgePressed();
  RunFor(0.6f);
  EXPECT_TRUE(bubble.GetNode().IsActiveSelf());
  EXPECT_FLOAT_EQ(bubble.alpha, 1);
  RunFor(2);
  badge.KittyBadgePressed();  // ignored: it would start the three seconds anew
  RunFor(0.7f);
  EXPECT_FALSE(bubble.GetNode().IsActiveSelf());
  EXPECT_FALSE(badge.IsBubbleShowing());
  badge.KittyBadgePressed();
  RunFor(0.1f);
  EXPECT_TRUE(badge.IsBubbleShowing());
}

// The kitty badge sits apart from the event badges: a bank alone raises no flag over the popup.
TEST_F(KittyBadge, ABankAloneRaisesNoFlagOnTheStrip) {
  const MVGameEvent bank{.eventType = KittyBankEvent::kType, .currentProgress = 600};
  const MVGameEvent treasure{
      .eventType = MVEventType::HiddenTreasure, .progressCaps = {50, 150, 250}, .currentLevel = 1};
  const struct {
    const char* name;
    std::vector<MVGameEvent> running;
    bool flag;
  } cases[] = {
      {"the bank alone", {bank}, false},
      {"the bank and the treasure", {bank, treasure}, true},
  };
  for (const auto& c : cases) {
    PlayerDataManager::Instance().currentEvent = c.running;
    LevelEnterEvent& strip = Scene().AddChild("Events").Add<LevelEnterEvent>();
    // The popup's content, which a flag moves up to make room.
    strip.levelEnterContainer = Ref<Node>(Scene().AddChild("Content"));
    strip.Init();
    EXPECT_NE(strip.GetNode().Find(LevelEnterKittyBadge::kNodeName), nullptr) << c.name;
    EXPECT_EQ(strip.IsEventActive(), c.flag) << c.name;
  }
  PlayerDataManager::Instance().currentEvent.clear();
}

}  // namespace
}  // namespace mv
