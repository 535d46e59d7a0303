/*
 * Plays chest screens on made-up cards, with one button for each mode. A tap goes to
 * `ChestPreview::Open`, which destroys the host node of the last screen, makes a new one and
 * builds the chosen screen inside it. The classic chest screen gets its rows through one of two
 * drawers that the component owns and refills at each opening. In chapter mode it is also given a
 * `PreviewStage`, whose calls come back to the component and fade the story card.
 */
#include "app/chest_preview_scene.h"

#include <memory>

#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "foundation/localization/text_styles.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "level_flow/legacy/level_success_screen.h"
#include "rewards/chest_reward_ex.h"
#include "rewards/classic_chest/chest_reward_anim.h"
#include "rewards/model/chest_rewards.h"
#include "rewards/new_chest/new_chest_anim_controller.h"

namespace mv {
namespace {

/// A row as a grant leaves it for the screens.
CardRow Row(CardType card, CardRewardType kind, std::array<int, 4> caps, int before, int got) {
  // The row is held by a shared pointer, so a caller can still change it after it is made, as
  // `ChapterChestRows` does.
  auto row = std::make_shared<ChestCardsData>();
  row->card = card;
  row->cardRewardType = kind;
  row->isHero = kind == CardRewardType::Hero ? 1 : 0;
  row->level1Cap = caps[0], row->level2Cap = caps[1], row->level3Cap = caps[2],
  row->level4Cap = caps[3];
  row->firstCardCountForAnim = before;
  row->collectedForAnim = got;
  // The first level counts as done when the old and new cards together reach its cap. The sphynx
  // has 0 + 10 against 10 and is done; the exotic shorthair has 2 + 5 = 7 against 12 and is not.
  row->level1Done = before + got >= caps[0] ? 1 : 0;
  return row;
}

/// A chapter's chest: a hero met for the first time and unlocked by its stickers, a hero on its
/// way, lives that pay out, a hammer and gems.
CardRows ChapterChestRows() {
  CardRow sphynx = Row(CardType::CatSphynx, CardRewardType::Hero, {10, 20, 30, 40}, 0, 10);
  // `Row` does not set this mark, so the hero to be revealed gets it by hand.
  sphynx->heroRevealed = 1;
  // The lives reach their cap exactly, 7 + 3 = 10, while the hammer (16 of 30) and the gems (8 of
  // 20) stay below theirs.
  return {sphynx, Row(CardType::CatExoticShorthair, CardRewardType::Hero, {12, 24, 36, 48}, 2, 5),
          Row(CardType::Lives1Hour, CardRewardType::LivesGem, {10, 10, 10, 10}, 7, 3),
          Row(CardType::BoosterHammerLevel1, CardRewardType::Booster, {30, 30, 30, 30}, 12, 4),
          Row(CardType::Gem250, CardRewardType::LivesGem, {20, 20, 20, 20}, 5, 3)};
}

/// A plain chest of three cards.
CardRows SmallChestRows() {
  return {Row(CardType::CatScottishFold, CardRewardType::Hero, {8, 16, 24, 32}, 1, 3),
          Row(CardType::BoosterPaw, CardRewardType::Booster, {40, 40, 40, 40}, 20, 5),
          Row(CardType::Gem100, CardRewardType::LivesGem, {20, 20, 20, 20}, 3, 4)};
}

/// The star bar's chest: the plain one, and lives beside the gems.
CardRows StarChestRows() {
  CardRows rows = SmallChestRows();
  // Makes four rows in all; these lives stop short of their cap, with 8 + 10 = 18 of 20.
  rows.push_back(Row(CardType::Lives30Min, CardRewardType::LivesGem, {20, 20, 20, 20}, 8, 10));
  return rows;
}

// Declared ahead because the two classes need each other: the stage refers to the preview, and the
// preview holds the stage as a member.
class ChestPreview;

/// Stands in for the story page: a chapter card that fades while the chest is open.
class PreviewStage : public ChapterChestStage {
 public:
  explicit PreviewStage(ChestPreview& preview) : preview_(preview) {}
  void ChestDropped() override;
  void FadeAllStories() override;
  void RevealAllStories() override;
  void ChapterChestClosed() override {}

 private:
  ChestPreview& preview_;
};

class ChestPreview : public Component {
 public:
  enum class Mode { Chapter, StarChest, MenuChest, DailyGift, LevelSummary, Success, NewChest };

  void Open(Mode mode) {
    // Everything a mode builds hangs under this one host, so destroying it clears the earlier
    // screen whatever its kind.
    if (shown_) shown_->Destroy();
    Node& host = AddStretch(*screens, "Shown").GetNode();
    shown_ = host;
    story->SetActive(mode == Mode::Chapter);
    // Brings the card back to full opacity almost at once. A chapter chest that was replaced while
    // open may have left it faded to 0, and it would then be invisible at the next opening.
    Tween(story->Require<Image>()).Fade(1, 0.01f);
    if (mode == Mode::Success) {
      OpenSuccess(host);
      return;
    }
    if (mode == Mode::NewChest) {
      OpenNewChest(host);
      return;
    }
    ChestRewardAnim& screen = ChestRewardAnim::Build(host);
    const CardRows rows = mode == Mode::Chapter ? ChapterChestRows() : SmallChestRows();
    drawer_->noDupes = rows;
    // Both drawers are refilled whatever the mode, though only one of them is handed to the screen
    // below.
    starDrawer_->noDupes = StarChestRows();
    // These fields are set before `Init` or `InitM3` runs, so that the screen starts with its mode
    // already known.
    switch (mode) {
      case Mode::Chapter:
        screen.chestType = ChestType::Chapter;
        screen.isChapterChest = true;
        screen.stage = &stage_;
        // The three reference points are taken from the chest's place on the story card: the point
        // itself, one offset by (-60, 140) and one by (40, -300), each turned into world
        // positions.
        screen.refChest1Ref1->SetPosition(chestPoint->Position());
        screen.refChest1Ref2->SetPosition(chestPoint->LocalToWorld({-60, 140}));
        screen.refChest2Ref1->SetPosition(chestPoint->LocalToWorld({40, -300}));
        break;
      // A daily gift is the menu's chest with one more flag, so it falls through to share the
      // chest type.
      case Mode::DailyGift:
        screen.isDGChest = true;
        [[fallthrough]];
      case Mode::MenuChest:
      case Mode::LevelSummary:
        screen.chestType = ChestType::Chest3;
        break;
      case Mode::StarChest:
        screen.chestType = ChestType::Chest2;
        break;
      // These two modes have returned above, and are listed only so that the switch names each
      // mode.
      case Mode::Success:
      case Mode::NewChest:
        break;
    }
    screen.GetNode().SetActive(true);
    // The star chest takes its drawer through `crRef` and a plain `Init`; the other modes hand
    // theirs to `InitM3`, whose last argument is false for the level summary alone.
    if (mode == Mode::StarChest) {
      screen.crRef = *starDrawer_;
      screen.Init();
    } else {
      screen.InitM3(*drawer_, QuestCategory::Solo, mode != Mode::LevelSummary);
    }
  }

  void FadeStory(float to) { Tween(story->Require<Image>()).Fade(to, 0.9f); }

  Ref<Node> screens, story, chestPoint;

 private:
  void OpenSuccess(Node& host) {
    LevelSuccessScreen& success = LevelSuccessScreen::Build(host);
    success.SetEnabled(false);  // a tap here replays, rather than leaving for the menu
    success.FadeInScreen();
    success.ShowMiddleHeroWindow();
    success.ShowSuccessText();
    success.ShowStars();
    // The delayed calls run long after this method has returned, so each keeps its own copy of
    // this reference.
    Ref<LevelSuccessScreen> shown = success;
    // The fills are started at 4, 5.2 and 6.8 seconds, counted from the opening and not from one
    // another.
    After(4, [shown] { shown->TotalStarFill(60); });
    After(5.2f, [shown] { shown->TotalStarFill(60); });
    After(6.8f, [shown] { shown->TotalStarFill(70); });
  }

  // The star chests' screen, on its own chest of every kind of card.
  static void OpenNewChest(Node& host) {
    NewChestAnimController& screen = NewChestAnimController::Build(host);
    // As with the classic screen, the fields come first, then the node is made active, and `Init`
    // runs last.
    screen.rewardType = ChestRewardType::Star;
    screen.chestType = ChestType::Chest3;
    screen.isTesting = true;
    screen.GetNode().SetActive(true);
    screen.Init();
  }

  // The drawers belong to the component and not to a screen, so they stay in place while screens
  // come and go.
  std::unique_ptr<ChestRewardM3Scene> drawer_ = std::make_unique<ChestRewardM3Scene>();
  std::unique_ptr<ChestRewards> starDrawer_ = std::make_unique<ChestRewards>();
  // Given the preview while that is still being built, which is fine as the stage only stores the
  // reference.
  PreviewStage stage_{*this};
  Ref<Node> shown_;
};

void PreviewStage::ChestDropped() {}
// Defined down here because the bodies call into `ChestPreview`, which has to be complete by then.
void PreviewStage::FadeAllStories() { preview_.FadeStory(0); }
void PreviewStage::RevealAllStories() { preview_.FadeStory(1); }

}  // namespace

void BuildChestPreviewScene(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  AddImage(canvas, "Backdrop", "menu/backdrop", {.size = {1440, 2560}});
  auto& preview = canvas.Add<ChestPreview>();

  // A chapter's card of the story page, with the point its chest waits at.
  Image& story =
      AddPanel(canvas, "Story", "ui/panel_cream", {.position = {0, 120}, .size = {820, 560}});
  // Hidden until `Open` is called with the chapter mode, the only one that shows the card.
  story.GetNode().SetActive(false);
  preview.story = story.GetNode();
  // A child of the card, so the chest's points follow if the card is moved.
  preview.chestPoint = AddRect(story, "ChestPoint", {.position = {0, 40}}).GetNode();

  // Added after the story card, so that the chest screens come above it.
  preview.screens = AddStretch(canvas, "Screens").GetNode();

  struct Entry {
    const char* name;
    ChestPreview::Mode mode;
  };
  static constexpr std::array kEntries{
      Entry{"Chapter", ChestPreview::Mode::Chapter},
      Entry{"Star", ChestPreview::Mode::StarChest},
      Entry{"Menu", ChestPreview::Mode::MenuChest},
      Entry{"Gift", ChestPreview::Mode::DailyGift},
      Entry{"Summary", ChestPreview::Mode::LevelSummary},
      Entry{"Success", ChestPreview::Mode::Success},
      Entry{"New", ChestPreview::Mode::NewChest},
  };
  // Seven buttons of 142 with six gaps of 10 make 1054, which just fits the bar's 1060.
  RowLayout& bar = AddRow(canvas, "Modes", {Anchor::Bottom, {0, 60}, {1060, 110}}, 10);
  // Over the chest screens, which darken and catch the whole screen.
  bar.GetNode().Add<Canvas>(Sorting{Layer::Tutorial, 60});
  for (const Entry& entry : kEntries) {
    MVButton& button =
        AddStyledButton(bar, entry.name, ButtonColor::Blue, "", {.size = {142, 100}});
    // The entry's name serves both as the node's name and as the caption.
    button.GetNode().Find("Label")->Require<Text>().SetText(entry.name);
    const ChestPreview::Mode mode = entry.mode;
    button.onClick.Add(preview, [&preview, mode] { preview.Open(mode); });
  }
}

}  // namespace mv
