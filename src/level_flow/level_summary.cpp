/*
 * Builds the closing screen of a won level and steps through it as two timed chains that start
 * together. A tick after Open, one chain fades the screen in and animates the stars, banner, hero,
 * events and quest panels. The other is DecideNextQuest, a resumable sequencer that fills the
 * quest bars, waits for the tap and then shows the chests that are due. The chains share the step
 * flags and meet in Update, which leaves the level once canPassToMainMenu is set and gotomenu is
 * 1. Exit then writes the game log and hands over to the menu.
 */
#include "level_flow/level_summary.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "board/rules/game_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "events/model/kitty_bank_event.h"
#include "foundation/general_helper.h"
#include "foundation/hero_characters.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/sorting_layers.h"
#include "level_flow/match3_scene_game_event_controller.h"
#include "level_flow/quest_manager_match3_scene.h"
#include "level_flow/summary/kitty_bank_level_summary.h"
#include "level_flow/summary/summary_event_panels.h"
#include "play/game_scene_controller.h"
#include "play/level_scene.h"
#include "play/success_sequence.h"
#include "rewards/model/chest_rewards.h"
#include "rewards/new_chest/new_chest_anim_controller.h"

namespace mv::BasicMatch3 {
namespace {

// One sorting for the whole summary, given to the canvas on its root node, so that the stage, the
// tap catcher and the chest screens built below it share that root.
constexpr Sorting kSorting{Layer::HUD, 19};
constexpr Vec2 kStageSize{1080, 1920};
constexpr Color kBackdrop = Color::Hex(0x140a2c);
constexpr float kBackdropAlpha = 0.78f;

constexpr float kFadeDelay = 0.1f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kStateDelay = 0.2f;
constexpr float kWellDoneTextDelay = 0.35f;
constexpr float kBannerSeconds = 0.35f;
constexpr float kCatRise = 150;
constexpr float kCatSeconds = 0.3f;
constexpr float kChestStartDelay = 0.8f;
constexpr float kQuestBarDelay = 1;
constexpr float kTapWaitDelay = 1.5f;
// Before a chest screen: the summary fades, then the chest comes.
constexpr float kSummaryFadeSeconds = 0.5f;
// The level the whole summary fades to before a chest; the backdrop and the valley are taken out
// of that fade and keep alphas of their own.
constexpr float kSummaryFadedAlpha = 0.001f;
constexpr float kChestBackdropAlpha = 200.0f / 255;
constexpr float kChestBackdropSeconds = 0.2f;
constexpr float kChestSceneryAlpha = 0.7f;
constexpr float kCatFadeSeconds = 0.1f;
// Longer than kSummaryFadeSeconds on purpose of order: the fade ends at 0.5 and switches the stage
// off, and the chest is made at 0.7. A shorter delay than the fade would bring the chest up over a
// stage that still shows.
constexpr float kChestOpenDelay = 0.7f;
/// The kitty bank's screen starts a moment after it has been made.
constexpr float kKittyBankInitAfter = 0.01f;
/// Between putting the level away behind the curtain and loading the menu.
constexpr float kMenuLoadDelay = 0.2f;

/// The valley behind the summary, drawn for the tallest and widest screens: it is cut, never
/// stretched, and comes in with the dimming of the level.
constexpr std::string_view kScenery = "success/summary_backdrop";
constexpr Vec2 kScenerySize{1440, 2560};
/// The level's name hangs on a board; the name keeps clear of the board's gold caps.
constexpr Place kPlaquePlace{Anchor::Center, {0, 895}, {700, 190}};
constexpr Place kLevelSignPlace{Anchor::Center, {0, 898}, {500, 90}};
constexpr Place kRibbonPlace{Anchor::Center, {0, 330}};
constexpr Place kCatPlace{Anchor::Center, {0, -120}};
// Shared by the pool of light and the figure, so the hero's origin stays on the middle of the
// light when this changes.
constexpr float kCatFeetY = -170;
constexpr float kCatScale = 1;
/// A pool of light for the hero to stand in, so that it does not float on the dark backdrop.
constexpr Vec2 kFloorSize{560, 120};
constexpr Color kFloorLight = Color::Hex(0xffd878).WithAlpha(0.45f);
constexpr float kNoQuestsDrop = 230;

// What differs from one look to the next. The backdrop colour here carries no alpha of its own
// into the screen, since ApplyLook keeps the alpha that is showing.
struct Looks {
  std::string_view ribbon;
  std::string_view signKey;
  Color backdrop;
};

// Indexed by the value of SummaryLook, so the rows must stay in the order Normal, Hard, SuperHard,
// Random, and a new look needs a row at its own place.
constexpr Looks kLooks[] = {
    {"success/summary_ribbon_normal", "", kBackdrop},
    {"success/summary_ribbon_hard", "Level_Type_Hard", Color::Hex(0x2a0c40)},
    {"success/summary_ribbon_super_hard", "Level_Type_Super_Hard", Color::Hex(0x3a0818)},
    {"success/summary_ribbon_random", "Level_Type_Random", Color::Hex(0x081a3a)},
};

PlayerDataManager& Player() { return PlayerDataManager::Instance(); }

}  // namespace

// The random flag outranks the type: a Hard level played as a random one gives Random. A type
// without a case of its own looks Normal.
SummaryLook LookOf(LevelType type, bool isRandomLevel) {
  if (isRandomLevel) return SummaryLook::Random;
  switch (type) {
    case LevelType::Hard:
      return SummaryLook::Hard;
    case LevelType::SuperHard:
      return SummaryLook::SuperHard;
    default:
      return SummaryLook::Normal;
  }
}

// The node is switched off again after the component is added; Open switches it on.
LevelSummary& LevelSummary::Create(Node& canvas) {
  Node& node = AddStretch(canvas, "LevelSummary").GetNode();
  auto& summary = node.Add<LevelSummary>();
  node.SetActive(false);
  return summary;
}

void LevelSummary::OnCreate() {
  // FadeSummaryWithCat requires the CanvasGroup added below on this same node.
  GetNode().Add<Canvas>(kSorting);
  GetNode().Add<CanvasGroup>();
  Build();
}

// The backdrop, the valley and the tap catcher hang on the root and the rest on the stage.
// FadeSummaryWithCat relies on this split: it switches the stage off and leaves the backdrop and
// valley behind the chest.
void LevelSummary::Build() {
  fadeImg_ = AddFill(GetNode(), "Backdrop", kBackdrop.WithAlpha(0));
  scenery_ = AddImage(GetNode(), "Scenery", kScenery, {.size = kScenerySize});
  scenery_->color.Edit().a = 0;
  stage_ = AddRect(GetNode(), "Stage", {.size = kStageSize}).GetNode();

  stars_.Build(*stage_);

  Image& ribbon = AddImage(*stage_, "WellDone", kLooks[0].ribbon, kRibbonPlace);
  AddLocalizedTitle(ribbon, "Text", "Match3_Summary_Well_Done",
                    {.position = {0, 20}, .size = {640, 130}}, 100, TextStyles::kShinyTitle);
  AddImage(*stage_, "LevelPlaque", "success/level_plaque", kPlaquePlace);
  levelSign_ = AddLabel(*stage_, "Level", "", kLevelSignPlace, 64, TextStyles::kOnWood);
  ribbon_ = ribbon;
  wellDoneText_ = ribbon.GetNode();

  // The holder is what gets moved and scaled when the hero pops up. Floor and figure are its
  // children, so the light grows and rises together with the hero.
  catHolder_ = AddRect(*stage_, "Cat", kCatPlace).GetNode();
  Image& floor =
      AddImage(*catHolder_, "Floor", "ui/glow", {.position = {0, kCatFeetY}, .size = kFloorSize});
  // Lets the glow be squashed to 560 by 120, a flat pool instead of a round spot.
  floor.preserveAspect = false;
  floor.color = kFloorLight;
  Node& figure = catHolder_->AddChild("Figure", {0, kCatFeetY});
  figure.SetLocalScale(kCatScale);
  cat_ = figure.Add<Skeleton>("", Units::Pixels);

  quests_.Build(*stage_);

  // Covers the whole screen, so a tap anywhere counts. It stays off until DecideNextQuest reaches
  // the step that waits for the tap.
  Button& tap = AddButton(GetNode(), "TapToContinue", "", Place::Stretch());
  tap.onClick.Add(*this, [this] { WaitForClick(); });
  tapCatcher_ = tap.GetNode();
  tapCatcher_->SetActive(false);
  tapToContinue_ = AddLocalizedLabel(GetNode(), "TapToContinueText", "Tap_To_Continue",
                                     {Anchor::Bottom, {0, 60}, {800, 90}}, 60)
                       .GetNode();
  tapToContinue_->SetActive(false);
}

// Takes the results first and fills in what depends on the controller afterwards. Since gsc is
// used by ApplyLook and by the later steps, it has to be set before them.
void LevelSummary::Open(GameSceneController& controller, const StarResult& stars) {
  if (std::exchange(isOpen_, true)) return;
  gsc = controller;
  SetStarCount(stars.count);
  SetStarFill(stars.fill[0], stars.fill[1], stars.fill[2]);
  SetStarScale(stars.scale[0], stars.scale[1], stars.scale[2]);
  GetNode().SetActive(true);

  LogDebug("<Nav> level Summary show");
  look_ = LookOf(controller.GetViewModel().levelData.levelType, Player().isRandomLevelActive);
  ApplyLook();
  quests_.Park();
  wellDoneText_->SetActive(false);
  // A random level shows no stars, and its backdrop and valley stand at full strength from the
  // first frame. This follows ApplyLook, which would otherwise carry over the old alpha of 0; the
  // later fades then end on the values already reached.
  if (look_ == SummaryLook::Random) {
    fadeImg_->color.Edit().a = kBackdropAlpha;
    scenery_->color.Edit().a = 1;
    stars_.Hide();
  }
  BrontelEventManager::Instance().EventStarsEarnedM3(starCount_);
  stars_.Prepare(starFill_, starScale_);
  // Starts the hero 150 below its place and at scale 0. AnimateCatAndBanner adds the same 150
  // back: from -120 the holder goes to -270 and returns to -120.
  catHolder_->SetLocalPosition(catHolder_->LocalPosition() - Vec2{0, kCatRise});
  catHolder_->SetLocalScale(0);

  // As the model would arrive, a tick later.
  Later([this] {
    const CatType hero = Player().GetSelectedCat().catType;
    cat_->SetCharacter(HeroCharacter(hero));
    FillQuestPanels();
    FadeScreen();
  });
}

// Guarded so that a second call cannot credit the stars twice. The count is kept even for a random
// level, but there nothing is credited to the player.
void LevelSummary::SetStarCount(int amount) {
  if (std::exchange(isStarCountSet_, true)) return;
  starCount_ = amount;
  if (Player().isRandomLevelActive) return;
  GeneralHelper::Instance().UpdateLastStars(amount);
  Player().SetShowStarProgress(amount);
  // One star is left out because it has been credited before: 3 stars add 2, 1 star adds 0, and
  // the max keeps a count of 0 from taking one away.
  Player().IncrementStarCount(std::max(0, amount - 1));
}

void LevelSummary::ApplyLook() {
  const Looks& looks = kLooks[static_cast<int>(look_)];
  ribbon_->SetPicture(looks.ribbon);
  // Changes the colour but not the alpha, so the look can be applied while the backdrop is still
  // invisible.
  fadeImg_->color = looks.backdrop.WithAlpha(fadeImg_->color->a);
  if (look_ == SummaryLook::Random) {
    BindText(*levelSign_, looks.signKey);
  } else if (looks.signKey.empty()) {
    // A look without a sign text of its own puts the level's number on the board.
    BindText(*levelSign_, "Level_Number",
             TextReplacement::Amount(gsc->GetGameManager().currentLevel));
  } else {
    BindText(*levelSign_, looks.signKey);
  }
}

// Lays out what depends on the quests and events, then starts the sequencer. It runs before
// FadeScreen, so that the hero's place and scale are settled before the hero is animated.
void LevelSummary::FillQuestPanels() {
  const bool hasQuests = quests_.FillLocations(*gsc->questManager, Player(), gsc->dbm);
  // Without quests, the stars and the hero take the middle of the screen.
  if (!hasQuests) stage_->SetLocalPosition({0, -kNoQuestsDrop});
  // With event badges to stand beside, the hero gets another place and scale. The position is set
  // afresh with the rise taken off once, not on top of the lowering in Open, so the later move up
  // still ends exactly on place->at.
  if (const auto place = HeroPlaceBesideBadges(*gsc->gameEventController)) {
    catHolder_->SetLocalPosition(place->at - Vec2{0, kCatRise});
    catScale_ = place->scale;
  }
  DecideNextQuest();
}

void LevelSummary::FadeScreen() {
  Sounds().Play("Level Summary");
  After(kFadeDelay, [this] {
    FadeEmptyStars();
    Tween(*fadeImg_).Fade(kBackdropAlpha, kFadeSeconds);
    Tween(*scenery_).Fade(1, kFadeSeconds);
  });
  After(kStateDelay, [this] { StateController(); });
}

void LevelSummary::FadeEmptyStars() {
  // Records the earned stars for the game log, which Exit creates at the very end.
  if (gsc) gsc->dbm.SetEarnedStar(starCount_);
  stars_.FadeEmptyStars(*this, starCount_);
}

void LevelSummary::StateController() {
  stars_.AnimateStars(*this, starCount_);
  After(kWellDoneTextDelay, [this] {
    wellDoneText_->SetActive(true);
    // Zero width at full height, so the banner unrolls sideways.
    wellDoneText_->SetLocalScale({0, 1});
    Tween(*wellDoneText_).Scale(1, kBannerSeconds).Ease(Ease::OutBack);
  });
  AnimateCatAndBanner();
  AnimateEvents();
  After(kChestStartDelay, [this] { AnimateChestPanel(); });
}

// Runs in a chain: the quest title scales to 0.75 in 0.35 seconds, its completion brings the hero
// up in 0.3, and the completion of that move starts the entry animation with the idle loop queued
// behind it. The hero's appearance therefore hangs on the title's tween finishing.
void LevelSummary::AnimateCatAndBanner() {
  const CatType hero = Player().GetSelectedCat().catType;
  const bool hasFrame = HasFrameStyle(hero);
  Tween(quests_.Title())
      .Scale(0.75f, kBannerSeconds)
      .Ease(Ease::OutBack)
      .OnComplete([this, hasFrame] {
        Tween(*catHolder_).Scale(catScale_, kCatSeconds).Ease(Ease::OutBack);
        // The target is worked out from where the holder is when this callback runs, so nothing
        // else may move the holder between FillQuestPanels and here.
        Tween(*catHolder_)
            .MoveLocalY(catHolder_->LocalPosition().y + kCatRise, kCatSeconds)
            .Ease(Ease::OutBack)
            .OnComplete([this, hasFrame] {
              cat_->Play(hasFrame ? "summary_entry" : "level summary entry");
              cat_->Queue(hasFrame ? "summary_idle" : "level summary idle", Loop::Yes);
            });
      });
}

// The stages that the level won and the one event chest that they give reached the save with the
// win, so that a game killed after it neither loses the chest nor gives it twice. The chest's
// screen, after the tap, only shows that draw.
void LevelSummary::AnimateEvents() {
  Match3SceneGameEventController& events = *gsc->gameEventController;
  events.CommitWin();
  ShowEventPanels(*stage_, events);
  // Kept as a shared pointer for the sequencer, which tests it after the tap. This runs 0.2
  // seconds into the screen and the tap comes after 2.5, so the chest is known by then.
  crRefFeast_ = events.eventChest;
}

void LevelSummary::AnimateChestPanel() {
  // The end of the slide is one of the two conditions for leaving; Update waits for it even if the
  // sequencer is through first.
  quests_.SlideIn(*this, [this] { gotomenu = 1; });
}

// Starts from the top on each call and passes over the steps whose flags are set. A step that
// takes time returns, and a timer, the tap or a closing screen calls this again. Whoever ends a
// step must set its flag before calling, or the same step runs a second time.
void LevelSummary::DecideNextQuest() {
  if (!questSoloAnimFillDone) {
    // Set before the wait, not after it, so that the call from the timer moves on to the hero bar.
    questSoloAnimFillDone = true;
    After(kQuestBarDelay, [this] {
      LoadProgressBarFirstLoc(QuestCategory::Solo);
      DecideNextQuest();
    });
    return;
  }
  if (!questHeroAnimFillDone) {
    questHeroAnimFillDone = true;
    LoadProgressBarFirstLoc(QuestCategory::Hero);
    return DecideNextQuest();
  }
  if (!questClanAnimFillDone) {
    questClanAnimFillDone = true;
    LoadProgressBarFirstLoc(QuestCategory::Clan);
    return DecideNextQuest();
  }
  if (!questClicktoContinue) {
    return void(After(kTapWaitDelay, [this] {
      tapCatcher_->SetActive(true);
      tapToContinue_->SetActive(true);
      // WaitForClick ignores taps until this is set, together with the catcher and the text.
      isAwaitingTap_ = true;
    }));
  }
  if (!kittyBankDone) {
    if (ShowsKittyBank()) {
      // kittyBankDone stays false while the kitty bank's screen is due or showing, so it has to be
      // set before the sequencer is called again.
      FadeSummaryWithCat();
      return void(After(kChestOpenDelay, [this] { PlayKittyBankAnim(); }));
    }
    kittyBankDone = true;
  }
  if (!feastAnimChestDone) {
    if (crRefFeast_) {
      FadeSummaryWithCat();
      return void(After(kChestOpenDelay, [this] { OpenChestAnimFeast(); }));
    }
    feastAnimChestDone = true;
  }
  // Opens at most one chest per call. With solo and clan finished but not hero, the first pass
  // opens solo and returns; the next skips solo, marks hero as done and opens clan; the last finds
  // all three done and falls through to canPassToMainMenu.
  for (const QuestCategory category :
       {QuestCategory::Solo, QuestCategory::Hero, QuestCategory::Clan}) {
    // done is a reference to the member flag, so the assignment at the end of the loop writes to
    // the summary itself and not to a local copy.
    const auto [done, tally] = QuestChestOf(category);
    if (done) continue;
    if (tally.isDone) {
      FadeSummaryWithCat();
      return void(After(kChestOpenDelay, [this, category] { OpenChestAnimQuest(category); }));
    }
    done = true;
  }
  canPassToMainMenu = true;
}

// Three conditions together: the kitty bank is enabled for this level, the level added gems, and
// the player's event is still active at the moment of asking.
bool LevelSummary::ShowsKittyBank() const {
  const Match3SceneGameEventController& events = *gsc->gameEventController;
  return events.isKittyBankEnabled && events.kittyBankGemDiff > 0 &&
         PlayerDataManager::Instance().IsGameEventActive(KittyBankEvent::kType);
}

void LevelSummary::PlayKittyBankAnim() {
  // Made on first use and kept for later calls.
  if (!kittyBankScreen_) kittyBankScreen_ = KittyBankLevelSummary::Create(GetNode());
  KittyBankLevelSummary& screen = *kittyBankScreen_;
  screen.levelSummary = *this;
  screen.GetNode().SetLocalPosition({0, 0});
  screen.GetNode().SetActive(false);
  const Match3SceneGameEventController& events = *gsc->gameEventController;
  // The counts are captured by value now, so the screen starts from the numbers as they stand
  // here, whatever happens to the event controller during the delay.
  After(kKittyBankInitAfter,
        [this, start = events.startKittyBankGemCount, gained = events.kittyBankGemDiff] {
          kittyBankScreen_->Init(start, gained);
        });
}

// Clears the stage before a kitty bank or chest screen. The group on the root fades what hangs
// below it, and the stage is switched off when that fade completes.
void LevelSummary::FadeSummaryWithCat() {
  CanvasGroup& group = GetNode().Require<CanvasGroup>();
  group.Fade(*this, kSummaryFadedAlpha, kSummaryFadeSeconds).OnComplete([this] {
    stage_->SetActive(false);
  });
  // The backdrop stays, dark, behind the chest, and the valley with it, a little dimmer.
  fadeImg_->GetNode().GetOrAdd<CanvasGroup>().ignoreParentGroups = true;
  // 200/255 is about 0.784, close to the 0.78 that FadeScreen reached, so the backdrop hardly
  // changes while the valley goes from 1 to 0.7.
  Tween(*fadeImg_).Fade(kChestBackdropAlpha, kChestBackdropSeconds);
  scenery_->GetNode().GetOrAdd<CanvasGroup>().ignoreParentGroups = true;
  Tween(*scenery_).Fade(kChestSceneryAlpha, kChestBackdropSeconds);
  // Put back to full first, so that the fade starts from 1. The hero is gone after 0.1 seconds,
  // well ahead of the 0.5 that the rest takes.
  cat_->color.Edit().a = 1;
  Tween(*cat_).Fade(0, kCatFadeSeconds);
}

NewChestAnimController& LevelSummary::MakeChestScreen() {
  NewChestAnimController& screen = NewChestAnimController::Build(GetNode());
  screen.GetNode().SetLocalPosition({0, 0});
  return screen;
}

// The screen gets its type, rewards and closing callback before it is switched on and initialised.
// The draw is held by crRefFeast_, so the callback need not hold it as the quest chest's does.
void LevelSummary::OpenChestAnimFeast() {
  NewChestAnimController& screen = MakeChestScreen();
  screen.rewardType = ChestRewardType::VictoryFeast;
  screen.chestRewardsDataOther = *crRefFeast_;
  screen.chestType = static_cast<ChestType>(gsc->gameEventController->chestLevel);
  screen.closed.Set(*this, [this] {
    // The flag comes before the call; the other way round the sequencer would open this chest
    // again.
    feastAnimChestDone = true;
    DecideNextQuest();
  });
  screen.GetNode().SetActive(true);
  screen.Init();
}

// Pairs a category with its flag in this class and its tally in the quest manager, both by
// reference. Solo is the default case.
LevelSummary::QuestChest LevelSummary::QuestChestOf(QuestCategory category) {
  const QuestManagerMatch3Scene& quests = *gsc->questManager;
  switch (category) {
    case QuestCategory::Hero:
      return {questHeroAnimChestDone, quests.hero};
    case QuestCategory::Clan:
      return {questClanAnimChestDone, quests.clan};
    default:
      return {questSoloAnimChestDone, quests.solo};
  }
}

void LevelSummary::OpenChestAnimQuest(QuestCategory category) {
  // The temporary QuestChest is gone after this line, but its tally refers to the quest manager's
  // own record, so the reference stays good.
  const QuestTally& tally = QuestChestOf(category).tally;
  NewChestAnimController& screen = MakeChestScreen();
  screen.rewardType = ChestRewardType::Quest;
  screen.chestRewardsDataOther = *tally.chest;
  screen.chestType = tally.quest.chestType;
  screen.questCategory = category;
  // Keeps the draw alive for as long as the screen reads it.
  screen.closed.Set(*this, [this, category, draw = tally.chest] {
    QuestChestOf(category).done = true;
    DecideNextQuest();
  });
  screen.GetNode().SetActive(true);
  screen.Init();
}

void LevelSummary::LoadProgressBarFirstLoc(QuestCategory category) {
  if (category == QuestCategory::Solo) {
    // The label lives on the analytics singleton and is set with the solo bar, the first of the
    // three to run. Exit changes it again.
    BrontelEventManager::Instance().gemLifeStickerType = "questChest";
  }
  quests_.LoadProgressBarFirstLoc(category, *this);
}

void LevelSummary::WaitForClick() {
  // A second tap finds the first test failing and does nothing, so the sequencer is resumed once.
  if (!isAwaitingTap_ || questClicktoContinue) return;
  isAwaitingTap_ = false;
  questClicktoContinue = true;
  tapCatcher_->SetActive(false);
  tapToContinue_->SetActive(false);
  DecideNextQuest();
}

// Polled, because the panels' slide and the sequencer end independently and either may be last.
void LevelSummary::Update() {
  if (canRun_ && canPassToMainMenu && gotomenu == 1) Exit();
}

void LevelSummary::Exit() {
  // Cleared first: Update would otherwise come back here on the next tick, while the delay before
  // the menu still runs, and write a second game log.
  canRun_ = false;
  LogDebug("<Nav> level Summary skipped");
  gsc->dbm.CreateGameLog();
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.gemLifeStickerType = "starChest";
  analytics.ResetEventParamsM3();
  // Filled in before LeaveLevel starts the change of scene. The second field is a counter that
  // goes up with each exit, not a flag.
  SceneHandOver& handOver = TheSceneHandOver();
  handOver.comesFromGameScene = true;
  ++handOver.comesFromGameSceneFirstTime;
  LeaveLevel(*gsc, kMainMenuScene, kMenuLoadDelay);
}

}  // namespace mv::BasicMatch3
