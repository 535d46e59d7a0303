/*
 * Builds one plate per row of kCategories, fills it from the player's stored quest slots and the
 * level's tallies, then runs its bar and counter. Build must come first, since it makes the nodes
 * that the other methods reach through panels_. FillLocations then copies the quest state into
 * those panels, picks each one's view and makes its chest. LoadProgressBarFirstLoc and SlideIn
 * animate what is already there, on an owner that the caller gives. Park sets the places that
 * SlideIn moves the panels in from.
 */
#include "level_flow/summary/summary_quests_panel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "backend/analytics/brontel_event_manager.h"
#include "backend/transaction_log/data_balance_manager.h"
#include "engine/anim/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/ui/builders.h"
#include "events/quests/daily_quest_thumbnail.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/sorting_layers.h"
#include "level_flow/quest_manager_match3_scene.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Place kBannerPlace{Anchor::Center, {0, -360}};
constexpr float kBannerScale = 0.75f;
// The plates stand at y -492, -638 and -784. A step of 146 with a height of 136 leaves a gap of 10
// between them.
constexpr float kFirstPanelY = -492;
constexpr float kPanelStep = 146;
constexpr Vec2 kPanelSize{900, 136};
/// Parked this far to the left of the stage's middle.
constexpr float kParkedX = -2 * 1080;
constexpr float kPanelSeconds = 0.4f;
// The panels start at 0, 0.12 and 0.24 seconds, so the last one lands 0.64 seconds after SlideIn
// begins.
constexpr float kBetweenPanels = 0.12f;

// Inside a panel: the picture on the left, the text over the bar, the chest on the right.
constexpr Vec2 kThumbnailAt{84, 0};
constexpr float kThumbnailScale = 0.6f;
constexpr float kTextLeft = 168;
constexpr Vec2 kTextSize{540, 56};
constexpr Vec2 kBarSize{540, 46};
// Both heights are centred on their y: the text, 56 high, spans -2 to 54 and the bar, 46 high,
// spans -53 to -7. They stay clear of each other and within the plate's 68 above and below its
// middle.
constexpr float kTextY = 26;
constexpr float kBarY = -30;
constexpr Padding kBarWell{5, 5, 5, 5};
constexpr Place kChestPlace{Anchor::Right, {-92, 4}, {130, 130}};
constexpr Vec2 kChestSize{112, 112};
constexpr Vec2 kGlowSize{250, 250};
constexpr float kGlowPulse = 1.12f;
constexpr float kGlowPulseSeconds = 0.6f;
// The same spot as the thumbnail's, and the lock uses it too, so the picture keeps its place
// whichever view is on.
constexpr Vec2 kDoneSignAt{84, 0};
constexpr Vec2 kDoneSignSize{104, 104};
constexpr Vec2 kLockSize{84, 84};
constexpr float kCompletedPopFrom = 0.5f;
constexpr float kCompletedPopSeconds = 0.3f;

/// Over the panels and their text.
constexpr Sorting kParticleSorting{Layer::HUD, 21};

struct CategoryRow {
  QuestCategory category;
  std::string_view name;
  std::string_view unlocksKey;
  /// The player level above which the category's quests come.
  int unlockLevel;
};

// The order matters: building and filling go by row number, while Find and PanelOf go by IndexOf.
// A row must therefore stand at its category's enum value less one.
constexpr std::array<CategoryRow, SummaryQuestsPanel::kCategoryCount> kCategories{{
    {QuestCategory::Solo, "Solo", "solo_Unlocks_At_level", 11},
    {QuestCategory::Hero, "Hero", "hero_Unlocks_At_level", 21},
    {QuestCategory::Clan, "Clan", "clan_Unlocks_At_level", 31},
}};

constexpr std::array<std::string_view, 3> kSmallChests{"star_bar/chest_1", "star_bar/chest_2",
                                                       "star_bar/chest_3"};

// A category with the value 0 gives -1, which Find turns into null and PanelOf into an exception.
int IndexOf(QuestCategory category) { return static_cast<int>(category) - 1; }

// Only these three types have a picture in kSmallChests. For others SmallChestAnim makes no chest,
// and the panel's animator stays unset.
bool GivesSmallChest(ChestType type) {
  return type == ChestType::Chest1 || type == ChestType::Chest2 || type == ChestType::Chest3;
}

// Names an animator state: a type with the value 2 and the motion "Shake" give
// "ProgressChest2Shake".
std::string ChestState(ChestType type, std::string_view motion) {
  return fmt::format("ProgressChest{}{}", static_cast<int>(type), motion);
}

// Returns a reference into `quests`, not a copy. Whatever is neither Hero nor Clan gets the solo
// tally.
const QuestTally& TallyOf(const QuestManagerMatch3Scene& quests, QuestCategory category) {
  switch (category) {
    case QuestCategory::Hero:
      return quests.hero;
    case QuestCategory::Clan:
      return quests.clan;
    default:
      return quests.solo;
  }
}

// The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0. An amount of 0
// gives an empty bar instead of a division by zero.
float FillOf(int count, int amount) {
  return amount == 0 ? 0 : static_cast<float>(count) / static_cast<float>(amount);
}

}  // namespace

// The next quest is due one day after the last. With 16 hours 55 minutes gone, 7 hours 5 minutes
// are left and the text is "7h 5m". Seconds are dropped, not rounded.
std::string RemainingTimeText(DateTime lastQuestTime, DateTime now) {
  using namespace std::chrono;
  // Once the next quest is due the countdown has ended: it stays at zero rather than
  // counting on below it.
  const milliseconds left = std::max(milliseconds::zero(), lastQuestTime + days(1) - now);
  const auto hours = duration_cast<std::chrono::hours>(left).count() % 24;
  const auto minutes = duration_cast<std::chrono::minutes>(left).count() % 60;
  return fmt::format("{}h {}m", hours, minutes);
}

// Call once, before any other method that touches the panels or the title.
void SummaryQuestsPanel::Build(Node& stage) {
  Image& banner = AddImage(stage, "DailyQuests", "level_start/ribbon", kBannerPlace);
  banner.GetNode().SetLocalScale(kBannerScale);
  AddLocalizedTitle(banner, "Text", "Match3_Summary_Daily_Quests",
                    {.position = {0, 20}, .size = {640, 120}}, 90);
  title_ = banner.GetNode();
  for (int i = 0; i < kCategoryCount; ++i) BuildPanel(stage, i);
}

void SummaryQuestsPanel::BuildPanel(Node& stage, int index) {
  const CategoryRow& row = kCategories[index];
  Panel& panel = panels_[index];
  Image& plate = AddPanel(stage, fmt::format("Quest{}", row.name), "ui/panel_cream",
                          {.position = {0, kFirstPanelY - kPanelStep * index}, .size = kPanelSize});
  panel.root = plate.GetNode();

  Node& active = AddStretch(plate, "Active").GetNode();
  panel.tn = DailyQuestThumbnail::Create(active, {Anchor::Left, kThumbnailAt});
  panel.tn->GetNode().SetLocalScale(kThumbnailScale);
  panel.textQuest =
      AddLabel(active, "Desc", "", {Anchor::Left, {kTextLeft, kTextY}, kTextSize, {0, 0.5f}}, 40,
               TextStyles::kOnCream);
  panel.textQuest->format.Edit().autoSize = FontSizeRange{26, 40};
  Image& well = AddImage(active, "BarBase", "new_chest/bar_base",
                         {Anchor::Left, {kTextLeft, kBarY}, kBarSize, {0, 0.5f}});
  // Lets the picture stretch to the bar's full size instead of keeping its own proportions.
  well.preserveAspect = false;
  Image& fill = AddImage(well, "BarFill", "new_chest/bar_fill", Place::Stretch(kBarWell));
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::LeftToRight;
  fill.fillAmount = 0;
  panel.progressBarFill = fill;
  // In the bar's middle: the bar's own pivot is its left end.
  Node& sparkle = well.GetNode().AddChild("FillParticle", {kBarSize.x / 2, 0});
  // Sorted on its own above the panels, and inactive until a completed quest's bar has run.
  sparkle.Add<ParticleSystem>("success/quest_filled", Units::Pixels).sorting = kParticleSorting;
  sparkle.SetActive(false);
  panel.fillParticle = sparkle;
  panel.textProgress = AddLabel(well, "Progress", "", Place::Stretch(), 34, TextStyles::kOnDark);

  Node& chest = AddRect(active, "SmallChest", kChestPlace).GetNode();
  panel.locSmallChest = chest;
  Image& glow = AddImage(chest, "Glow", "new_chest/glow", {.size = kGlowSize});
  glow.GetNode().SetActive(false);
  panel.objChestGlow = glow.GetNode();

  Node& done = AddStretch(plate, "Done").GetNode();
  Image& sign =
      AddImage(done, "Sign", "ui/round_green", {Anchor::Left, kDoneSignAt, kDoneSignSize});
  AddImage(sign, "Check", "ui/check", Place::Stretch(12));
  panel.doneText =
      AddParagraph(done, "NextQuest", "", {Anchor::Left, {kTextLeft, 0}, {660, 116}, {0, 0.5f}}, 42,
                   TextStyles::kOnCream);
  panel.doneText->format.Edit().autoSize = FontSizeRange{28, 42};

  Node& empty = AddStretch(plate, "Empty").GetNode();
  AddImage(empty, "Lock", "boosters/lock", {Anchor::Left, kDoneSignAt, kLockSize});
  panel.emptyText = AddLocalizedLabel(empty, "Locked", row.unlocksKey,
                                      {Anchor::Left, {kTextLeft, 0}, {680, 90}, {0, 0.5f}}, 42,
                                      TextStyles::kOnCream);
  // Binds the same key again, now with the row's unlock level as its amount, such as 11 for Solo.
  BindText(*panel.emptyText, row.unlocksKey, TextReplacement::Amount(row.unlockLevel));

  // SetQuestStatus picks a view by its position here, so this order must match its numbering.
  panel.children = {active, done, empty};
  SetQuestStatus(index, QuestStatus::Active);
}

// Only x changes, so each panel keeps its row's height. The banner goes down to 0.5 * 0.75 =
// 0.375, and SlideIn does not bring it back: that is left to whoever animates Title().
void SummaryQuestsPanel::Park() {
  for (const Panel& panel : panels_)
    panel.root->SetLocalPosition({kParkedX, panel.root->LocalPosition().y});
  title_->SetLocalScale(0.5f * kBannerScale);
}

// Copies each slot and tally into its panel, then settles views, chests and visibility in that
// order. The stored data must hold a slot for each of the three categories.
bool SummaryQuestsPanel::FillLocations(const QuestManagerMatch3Scene& quests,
                                       PlayerDataManager& player, DataBalanceManager& log) {
  PlayerQuestData& stored = player.GetQuestData();
  std::vector<int> ids, progress, before;
  for (int i = 0; i < kCategoryCount; ++i) {
    Panel& panel = panels_[i];
    const QuestTally& tally = TallyOf(quests, kCategories[i].category);
    const QuestSlot& slot = *stored.Slot(kCategories[i].category);
    panel.status = slot.questStatus;
    panel.quest = slot.quest;
    panel.isCompletedNow = tally.isDone;
    // A quest that this level finished is no longer Active in its slot, yet its bar still has to
    // run to the end.
    panel.isShown = slot.questStatus == QuestStatus::Active || tally.isDone;
    panel.total = slot.progressCount;
    panel.level = tally.progressCount;
    // The slot already includes this level's gain: a total of 7 with 2 from the level means the
    // bar starts at 5.
    panel.before = panel.total - panel.level;
    // Skipped panels add nothing to the three lists, so entry n of each list belongs to the same
    // shown quest.
    if (!panel.isShown) continue;

    const SingleQuest& quest = panel.quest;
    panel.progressBarFill->fillAmount = FillOf(panel.before, quest.amount);
    if (!quest.desc.empty()) {
      BindText(*panel.textQuest, quest.desc, TextReplacement::Amount(quest.amount));
    }
    panel.tn->Init(quest.catType, quest.questType, quest.questElement);
    ShowProgress(panel, panel.before);
    ids.push_back(tally.idDataBalance);
    progress.push_back(tally.progressCountForDataBalance);
    before.push_back(panel.before);
  }
  // Analytics must come first: the next call moves `ids` and `progress` away.
  BrontelEventManager::Instance().SetDailyQuests(ids, progress);
  log.SetDailyQuests(std::move(ids), std::move(progress), std::move(before));

  // The views must be chosen before SmallChestAnim, which plays only chests that are active in the
  // hierarchy, and the chest sits inside the active view.
  InitQuestStatus(player);
  SmallChestAnim();

  const auto hasQuest = [](const Panel& panel) { return panel.status != QuestStatus::Unassigned; };
  const bool hasQuests = std::ranges::any_of(panels_, hasQuest);
  title_->SetActive(hasQuests);
  // All or none: with even one quest assigned, the empty slots show too, with their unlock text.
  for (const Panel& panel : panels_) panel.root->SetActive(hasQuests);
  return hasQuests;
}

// Changes only the panels that leave the Active view set by BuildPanel. A quest completed by this
// level is Done as well, but keeps that view so that its bar can be seen filling.
void SummaryQuestsPanel::InitQuestStatus(PlayerDataManager& player) {
  for (int i = 0; i < kCategoryCount; ++i) {
    const Panel& panel = panels_[i];
    if (panel.status == QuestStatus::Done && !panel.isCompletedNow) {
      SetQuestStatus(i, QuestStatus::Done);
    } else if (panel.status == QuestStatus::Unassigned) {
      SetQuestStatus(i, QuestStatus::Unassigned);
    }
  }
  remainingTime_ = RemainingTimeText(player.GetLastQuestTime(), LocalNow());
  UpdateTimers();
}

void SummaryQuestsPanel::SetQuestStatus(int index, QuestStatus questStatus) {
  if (index < 0 || index >= kCategoryCount) return;
  // The value 1 becomes view 0 and 2 becomes view 1, while 0 becomes -1 and is sent to the empty
  // view below. Other values return before a node is touched.
  const int shown = static_cast<int>(questStatus) - 1;
  if (shown < -1 || shown > 1) return;
  // Unassigned shows the last view, the empty one.
  const int view = shown < 0 ? 2 : shown;
  for (int i = 0; i < 3; ++i) panels_[index].children[i]->SetActive(i == view);
}

// Writes the same text to all three panels, even where the done view is hidden. It uses the time
// stored by InitQuestStatus, so calling it again does not move the countdown.
void SummaryQuestsPanel::UpdateTimers() {
  const std::string text = Localized("Level_Summary_Next_Quest_Available_In") + remainingTime_;
  for (const Panel& panel : panels_) panel.doneText->SetText(text);
}

// Works in two passes: the first makes a chest for each quest that gives a small one, the second
// picks its motion. A quest completed by this level shakes its chest over a pulsing glow, and the
// others rest.
void SummaryQuestsPanel::SmallChestAnim() {
  for (Panel& panel : panels_) {
    const ChestType type = panel.quest.chestType;
    if (!GivesSmallChest(type)) continue;
    Node& chest = AddRect(*panel.locSmallChest, "Chest", {.size = kChestSize}).GetNode();
    AddImage(chest, "Chest", kSmallChests[static_cast<int>(type) - 1], {.size = kChestSize});
    panel.objSmallChest = chest;
    panel.smallChestAnimator = chest.Add<Animator>("star_bar/progress_chest");
  }
  for (Panel& panel : panels_) {
    if (!panel.isShown || !panel.smallChestAnimator) continue;
    if (!panel.objSmallChest->IsActiveInHierarchy()) continue;
    const ChestType type = panel.quest.chestType;
    if (panel.isCompletedNow) {
      panel.smallChestAnimator->Play(ChestState(type, "Shake"));
      panel.objChestGlow->SetActive(true);
      Node& glow = *panel.objChestGlow;
      glow.Tween(glow).Scale(kGlowPulse, kGlowPulseSeconds).Loops(kForever, LoopType::Yoyo);
    } else {
      panel.smallChestAnimator->Play(ChestState(type, "NoAction"));
    }
    // Over the glow, which stays behind it.
    panel.objSmallChest->SetSiblingIndex(1);
  }
}

// Sets the bar and counter to their starting point at once, then runs both after kBarDelay. With 3
// before, 5 now and an amount of 10, the bar goes from 0.3 to 0.5 and the text from "3/10" to
// "5/10".
void SummaryQuestsPanel::LoadProgressBarFirstLoc(QuestCategory category, const Object& owner) {
  Panel* found = Find(category);
  if (!found || !found->isShown) return;
  Panel& panel = *found;
  const int amount = panel.quest.amount;
  panel.progressBarFill->fillAmount = FillOf(panel.before, amount);
  panel.animInteger = panel.before;
  ShowProgress(panel, panel.before);
  // The level added nothing, so the bar just stands at its starting point.
  if (panel.level <= 0) return;

  // The callbacks keep references to `owner` and to the element of panels_, so both must stay
  // alive and in place until the last one has run.
  owner.After(kBarDelay, [&owner, &panel, category, amount, this] {
    owner
        .Tween(*panel.progressBarFill, &Image::fillAmount, FillOf(panel.total, amount), kBarSeconds)
        .OnComplete([&owner, &panel] {
          // Bar and counter start together and last equally long. The extra delay lets the counter
          // write its last number before the completed text replaces it.
          owner.After(kCompletedDelay, [&owner, &panel] {
            if (!panel.isCompletedNow) return;
            panel.textProgress->SetText(Localized("Level_Summary_Quest_Completed"));
            Node& text = panel.textProgress->GetNode();
            text.SetLocalScale(kCompletedPopFrom);
            owner.Tween(text).Scale(1, kCompletedPopSeconds).Ease(Ease::OutBack);
            panel.fillParticle->SetActive(true);
          });
        });
    owner.TweenValue(static_cast<float>(panel.animInteger), static_cast<float>(panel.total),
                     kBarSeconds, [&panel, category, this](float value) {
                       // Rounds to the nearest whole number, so 3.4 shows as 3 and 3.5 as 4.
                       panel.animInteger = static_cast<int>(std::lround(value));
                       UpdateProgressText(category);
                     });
  });
}

void SummaryQuestsPanel::UpdateProgressText(QuestCategory category) {
  // A counter below zero shows as none, whichever category is counting.
  for (Panel& panel : panels_) {
    if (panel.animInteger < 0) return ShowProgress(panel, 0);
  }
  if (Panel* panel = Find(category)) ShowProgress(*panel, panel->animInteger);
}

// Gives text such as "5/10". A count below zero is written as 0, but one above the amount is not
// cut down.
void SummaryQuestsPanel::ShowProgress(Panel& panel, int count) {
  panel.textProgress->SetText(fmt::format("{}/{}", std::max(0, count), panel.quest.amount));
}

// Moves each panel from its parked x back to 0.
void SummaryQuestsPanel::SlideIn(const Object& owner, Callback landed) {
  for (int i = 0; i < kCategoryCount; ++i) {
    TweenHandle slide = owner.Tween(*panels_[i].root)
                            .MoveLocalX(0, kPanelSeconds)
                            .Ease(Ease::OutBack)
                            .Delay(kBetweenPanels * i);
    // `landed` can be moved only once, so it goes to the panel with the longest delay, which lands
    // last.
    if (i == kCategoryCount - 1) slide.OnComplete(std::move(landed));
  }
}

// Null for a category without a panel, so callers must check before use.
SummaryQuestsPanel::Panel* SummaryQuestsPanel::Find(QuestCategory category) {
  const int index = IndexOf(category);
  return index >= 0 && index < kCategoryCount ? &panels_[index] : nullptr;
}

// Unlike Find, throws `std::out_of_range` for a category without a panel: an index of -1 turns
// into a huge unsigned one, which at() refuses.
const SummaryQuestsPanel::Panel& SummaryQuestsPanel::PanelOf(QuestCategory category) const {
  return panels_.at(IndexOf(category));
}

}  // namespace mv::BasicMatch3
