#include "level_flow/summary/summary_quests_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/builders.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "level_flow/quest_manager_match3_scene.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Place kBannerPlace{Anchor::Center, {0, -360}};
constexpr float kBannerScale = 0.75f;
constexpr float kFirstPanelY = -520;
constexpr float kPanelStep = 126;
constexpr Vec2 kPanelSize{880, 118};
/// Parked this far to the left of the stage's middle.
constexpr float kParkedX = -2 * 1080;
constexpr float kPanelSeconds = 0.4f;
constexpr float kBetweenPanels = 0.12f;

constexpr std::string_view kCategoryKeys[] = {"solo_Unlocks_At_level", "hero_Unlocks_At_level",
                                              "clan_Unlocks_At_level"};

}  // namespace

void SummaryQuestsPanel::Build(Node& stage) {
  Image& banner = AddImage(stage, "DailyQuests", "level_start/ribbon", kBannerPlace);
  banner.GetNode().SetLocalScale(kBannerScale);
  AddLocalizedTitle(banner, "Text", "Match3_Summary_Daily_Quests",
                    {.position = {0, 20}, .size = {640, 120}}, 90);
  title_ = banner.GetNode();

  for (int i = 0; i < 3; ++i) {
    Image& panel = AddPanel(stage, fmt::format("Quest{}", i), "ui/panel_cream",
                            {.position = {0, kFirstPanelY - kPanelStep * i}, .size = kPanelSize});
    panels_[i] = panel.GetNode();
  }
}

void SummaryQuestsPanel::Park() {
  for (const Ref<Node>& panel : panels_)
    panel->SetLocalPosition({kParkedX, panel->LocalPosition().y});
  title_->SetLocalScale(0.5f * kBannerScale);
}

bool SummaryQuestsPanel::Fill(const QuestManagerMatch3Scene& quests, PlayerDataManager& player) {
  const QuestTally* tallies[] = {&quests.solo, &quests.hero, &quests.clan};
  PlayerQuestData& stored = player.GetQuestData();
  const QuestSlot* slots[] = {&stored.solo, &stored.hero, &stored.clan};
  for (int i = 0; i < 3; ++i) {
    Node& panel = *panels_[i];
    const QuestTally& tally = *tallies[i];
    // TODO(level_flow): the quest's picture, its bar filling up and its chest.
    if (tally.isActive) {
      AddLabel(panel, "Desc", tally.quest.desc, {Anchor::Left, {40, 0}, {620, 80}, {0, 0.5f}}, 44,
               TextStyles::kOnCream);
      AddLabel(panel, "Progress",
               fmt::format("{}/{}", std::min(slots[i]->progressCount, tally.quest.amount),
                           tally.quest.amount),
               {Anchor::Right, {-40, 0}, {160, 80}, {1, 0.5f}}, 52, TextStyles::kCounter);
    } else {
      Text& text = AddLocalizedLabel(panel, "Locked", kCategoryKeys[i], Place::Stretch(24), 44,
                                     TextStyles::kOnCream);
      const int unlockLevel = slots[i]->quest.unlockLevel;
      BindText(text, kCategoryKeys[i], TextReplacement::Amount(unlockLevel));
      panel.SetActive(unlockLevel > player.GetPlayerLevel(false));
    }
  }
  const auto isShown = [](const Ref<Node>& panel) { return panel->IsActiveSelf(); };
  const bool hasQuests = std::ranges::any_of(panels_, isShown);
  title_->SetActive(hasQuests);
  return hasQuests;
}

void SummaryQuestsPanel::SlideIn(const Object& owner, Callback landed) {
  for (int i = 0; i < 3; ++i) {
    TweenHandle slide = owner.Tween(*panels_[i])
                            .MoveLocalX(0, kPanelSeconds)
                            .Ease(Ease::OutBack)
                            .Delay(kBetweenPanels * i);
    if (i == 2) slide.OnComplete(std::move(landed));
  }
}

}  // namespace mv::BasicMatch3
