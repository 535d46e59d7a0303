/*
 * Builds the daily-quest page, fills it from the player's record, runs its countdown and plays its
 * parts in and out. Build makes the nodes once; Init copies the record and level into the page,
 * and Update, OpenPopup and ClosePopup go by that copy. On each showing InitState comes first, and
 * OpenPopup only once InitState's short delay has passed. Motion works on a part's scale and on
 * the CanvasGroup of its node, while switching a node on or off is timed separately.
 */
#include "menu_pages/quests/main_menu_quest_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/text/text_effect.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "events/model/daily_quests.h"
#include "events/quests/daily_quest_thumbnail.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/kit.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kFrameSize{960, 1540};
// Drawn at 0.7 of this once open.
constexpr Vec2 kPanelSize{1180, 420};
constexpr float kFirstPanelTop = -10;
// A panel is 420 high but drawn at 0.7, so it takes 294 and leaves a gap of 24. The tops fall at
// -10, -328 and -646, and the pivot at the top edge keeps them there while a panel scales.
constexpr float kPanelStep = 318;
constexpr Place kTimerPlace{Anchor::Bottom, {0, 120}, {860, 110}};

constexpr Place kThumbnailPlace{Anchor::Left, {60, 0}, {}, {0, 0.5f}};
/// The thumbnail's own drawing, made larger to fill the panel's left.
constexpr float kThumbnailScale = 1.35f;
constexpr Place kDescriptionPlace{Anchor::TopLeft, {370, -50}, {600, 170}, {0, 1}};
constexpr Place kBarPlace{Anchor::BottomLeft, {370, 70}, {600, 84}, {0, 0}};
// The full width is the bar's 600 less the inset of 16 at both ends. SetFill scales this width by
// the share reached.
constexpr Vec2 kFillSize{568, 54};
constexpr float kFillInset = 16;
constexpr Place kChestPlace{Anchor::Right, {-110, 10}};
constexpr float kChestScale = 1.7f;

/// The page's own scales: the panels stand a little smaller than the rest.
constexpr float kPanelScale = 0.7f;
constexpr float kSmallScale = 0.6f;
constexpr float kFaintAlpha = 0.4f;
constexpr float kInitSeconds = 0.05f;
constexpr float kLeaveScale = 0.4f;
constexpr float kFrameFadeSeconds = 0.2f;

constexpr std::string_view kChestPictures[] = {"star_bar/chest_1", "star_bar/chest_2",
                                               "star_bar/chest_3"};
// Like the other arrays here that name keys, levels and nodes, this runs solo, hero, clan, the
// order of the page's panels.
constexpr std::string_view kUnlockKeys[] = {"solo_Unlocks_At_level", "hero_Unlocks_At_level",
                                            "clan_Unlocks_At_level"};
// The quests open above the given level, so the level to show is one higher.
constexpr int kUnlockLevels[] = {kSoloQuestsAbove + 1, kHeroQuestsAbove + 1, kClanQuestsAbove + 1};
constexpr const char* kThumbnailNames[] = {"SoloTN", "HeroTN", "ClanTN"};
constexpr const char* kPanelNames[] = {"SoloPanel", "HeroPanel", "ClanPanel"};

/// Past this level with every quest done, nothing on the page can change until the next day.
constexpr int kAllDoneAbove = 31;

// Takes the index from 1, as SetQuestStatus does, while the panels array counts from 0. Whatever
// is not 1 or 2 gives the clan slot.
const QuestSlot& SlotOf(const PlayerQuestData& quests, int index) {
  return index == 1 ? quests.solo : index == 2 ? quests.hero : quests.clan;
}

// The group is added on the first ask and found again on later ones, so a node can be faded
// without having been prepared.
CanvasGroup& GroupOf(Node& node) { return node.GetOrAdd<CanvasGroup>(); }

// Builds all three contents of a panel at once, stacked in the same place. Their positions in
// `children` (0 active, 1 done, 2 unassigned) are what SetQuestStatus switches by, so the two must
// agree.
QuestPanel BuildPanel(Node& body, int i) {
  QuestPanel panel;
  Image& image =
      AddPanel(body, kPanelNames[i], "ui/panel_cream",
               {Anchor::Top, {0, kFirstPanelTop - kPanelStep * i}, kPanelSize, {0.5f, 1}});
  panel.panelImage = image;
  panel.panel = GroupOf(image.GetNode());

  Node& active = AddStretch(image, "Active").GetNode();
  DailyQuestThumbnail& thumbnail = DailyQuestThumbnail::Create(active, kThumbnailPlace);
  thumbnail.GetNode().name = kThumbnailNames[i];
  thumbnail.GetNode().SetLocalScale(kThumbnailScale);
  panel.thumbnail = thumbnail;
  panel.description =
      AddLabel(active, "Description", "", kDescriptionPlace, 64, TextStyles::kOnCream);
  panel.description->format.Edit().autoSize = FontSizeRange{40, 64};
  panel.description->format.Edit().wordWrap = true;
  Image& base = AddImage(active, "Bar", "classic_chest/bar_base", kBarPlace);
  // It stretches between its round ends, from the bar's left.
  panel.fill = AddImage(base, "Fill", "loading/bar_fill",
                        {Anchor::Left, {kFillInset, 0}, {0, kFillSize.y}, {0, 0.5f}});
  panel.bar = AddLabel(base, "Count", "", Place::Stretch(8), 54, TextStyles::kOnDark);
  // The first picture only fills the place until Init sets the one for the quest's chest.
  Image& chest = AddImage(active, "Chest", kChestPictures[0], kChestPlace);
  chest.GetNode().SetLocalScale(kChestScale);
  panel.chest = chest;
  panel.children[0] = active;

  Node& done = AddStretch(image, "Done").GetNode();
  AddImage(done, "Check", "ui/check", {Anchor::Center, {-330, 0}, {200, 200}});
  panel.doneText = AddLabel(done, "DoneText", "", {Anchor::Center, {110, 0}, {680, 170}}, 110,
                            TextStyles::kTitle);
  panel.children[1] = done;

  Node& unassigned = AddStretch(image, "Unassigned").GetNode();
  AddImage(unassigned, "Padlock", "classic_chest/padlock", {Anchor::Left, {110, 0}, {150, 177}});
  Text& unlock = AddLabel(unassigned, "Unlocks", "", {Anchor::Center, {110, 0}, {760, 170}}, 68,
                          TextStyles::kOnCream);
  unlock.format.Edit().autoSize = FontSizeRange{40, 68};
  BindText(unlock, kUnlockKeys[i], TextReplacement::Amount(kUnlockLevels[i]));
  panel.children[2] = unassigned;
  return panel;
}

}  // namespace

MainMenuQuestPage& MainMenuQuestPage::Build(Node& layer) {
  const PopupFrame frame =
      AddPopupFrame(layer, "DailyQuestPopup", kFrameSize, "Match3_Summary_Daily_Quests");
  auto& page = frame.root.Add<MainMenuQuestPage>();
  // The title's parent is taken as the moving part, so that the ribbon and its text scale and fade
  // together.
  Node& ribbon = *frame.title.GetNode().Parent();
  page.title = ribbon;
  GroupOf(ribbon);
  page.titleText = frame.title;
  frame.title.GetNode().Add<TextEffect>(LetterMotion::PopIn);
  page.closeButton = frame.close;
  GroupOf(frame.close.GetNode());
  for (int i = 0; i < 3; ++i) page.panels[i] = BuildPanel(frame.body.GetNode(), i);

  Node& timer = AddRect(frame.body, "Timer", kTimerPlace).GetNode();
  GroupOf(timer);
  page.textTimer = timer;
  page.textRemainingTime = AddLabel(timer, "Label", "", {Anchor::Top, {0, 0}, {820, 60}, {0.5f, 1}},
                                    46, TextStyles::kOnCream);
  page.textRemainingTime->format.Edit().autoSize = FontSizeRange{28, 46};
  Text& counter = AddLabel(frame.body, "Counter", "", {Anchor::Bottom, {0, 60}, {420, 70}}, 60,
                           TextStyles::kOnDark);
  GroupOf(counter.GetNode());
  page.textRemainingCounter = counter;
  // Its parts wait out of sight, as a close leaves them, so that the first opening brings them in
  // as every later one does.
  for (Node* part : page.Parts()) part->SetActive(false);
  return page;
}

// Build and InitState switch off exactly these nodes. The page's root is not among them, as it
// fades by itself. A part added here also needs its own entry in OpenPopup and ClosePopup, or it
// would stay hidden.
std::array<Node*, 7> MainMenuQuestPage::Parts() const {
  return {title.Get(),
          &panels[0].panel->GetNode(),
          &panels[1].panel->GetNode(),
          &panels[2].panel->GetNode(),
          textTimer.Get(),
          &textRemainingCounter->GetNode(),
          &closeButton->GetNode()};
}

// Works on a copy of the record, so a later change to the quests shows only after another call.
// May run while the page is hidden, since it touches only the contents and not the parts' motion.
void MainMenuQuestPage::Init() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  _playerLevel = player.GetPlayerLevel(false);
  _pqd = player.GetQuestData();
  _lastQuestTime = player.GetLastQuestTime();
  // The same level test decides whether the counter runs and takes part in the motion: up to that
  // level there is nothing to count down to.
  textRemainingTime->SetText(Localized(_playerLevel <= kSoloQuestsAbove
                                           ? "Main_Menu_Quest_Page_Beat_Levels_Text"
                                           : "Main_Menu_Quest_Page_Quest_Reset"));
  for (int index = 1; index <= 3; ++index) {
    const QuestSlot& slot = SlotOf(_pqd, index);
    // Any status but Active and Done is shown as Unassigned. The skipped panel keeps its old
    // description and bar, unseen, because its active content is switched off.
    if (slot.questStatus != QuestStatus::Active) {
      SetQuestStatus(index, slot.questStatus == QuestStatus::Done ? QuestStatus::Done
                                                                  : QuestStatus::Unassigned);
      continue;
    }
    SetQuestStatus(index, QuestStatus::Active);
    QuestPanel& panel = panels[index - 1];
    const SingleQuest& quest = slot.quest;
    // A target of zero would divide by zero, so it counts as no progress. With 3 of 4 done the
    // share is 0.75 and the fill is 426 wide.
    SetFill(panel, quest.amount > 0
                       ? static_cast<float>(slot.progressCount) / static_cast<float>(quest.amount)
                       : 0);
    // A quest given by hand, as the developer tools may, can come without a description.
    panel.description->SetText(quest.desc.empty() ? "" : Localized(quest.desc, quest.amount));
    panel.thumbnail->Init(quest.catType, quest.questType, quest.questElement);
    // Chest types 1 to 3 map to pictures 0 to 2; another value leaves the picture as it is.
    const int chest = static_cast<int>(quest.chestType);
    if (chest >= 1 && chest <= 3) panel.chest->SetPicture(kChestPictures[chest - 1]);
    panel.bar->SetText(fmt::format("{}/{}", slot.progressCount, quest.amount));
  }
  UpdateTimers();
  const bool allDone = _pqd.solo.questStatus == QuestStatus::Done &&
                       _pqd.hero.questStatus == QuestStatus::Done &&
                       _pqd.clan.questStatus == QuestStatus::Done;
  // Holds from level 32 on. Build does not set questSymbol, hence the null check.
  if (allDone && _playerLevel > kAllDoneAbove) {
    counting_ = false;
    if (questSymbol) questSymbol->SetActive(false);
  }
}

// Any progress shows at least the fill's two round ends.
void MainMenuQuestPage::SetFill(QuestPanel& panel, float share) {
  // Progress may exceed the target, so 1.2 is drawn as 1. A share of 0.05 would be 28.4 wide, less
  // than the fill is high, and is widened to 54. At zero the fill is hidden instead.
  const float clamped = std::clamp(share, 0.f, 1.f);
  panel.fill->GetNode().SetActive(clamped > 0);
  RectOf(*panel.fill).SetWidth(std::max(kFillSize.x * clamped, kFillSize.y));
}

// Ignores an index outside 1 to 3. Leaves exactly one of the panel's three contents on.
void MainMenuQuestPage::SetQuestStatus(int index, QuestStatus questStatus) {
  if (index < 1 || index > 3) return;
  QuestPanel& panel = panels[index - 1];
  const auto only = [&panel](int shown) {
    for (int i = 0; i < 3; ++i) panel.children[i]->SetActive(i == shown);
  };
  switch (questStatus) {
    case QuestStatus::Done:
      only(1);
      // Only the image component goes, not its node, for the done mark sits under that node and
      // would vanish with it.
      panel.panelImage->SetEnabled(false);
      break;
    // A quest that the cheats give again within the visit brings its panel back.
    case QuestStatus::Active:
      only(0);
      panel.panelImage->SetEnabled(true);
      break;
    case QuestStatus::Unassigned:
      only(2);
      panel.panelImage->SetEnabled(true);
      break;
  }
}

// Writes the done text of all three panels whatever their status, so it is ready when one turns to
// Done.
void MainMenuQuestPage::UpdateTimers() {
  for (QuestPanel& panel : panels) {
    panel.doneText->SetText(Localized("Level_Summary_Quest_Completed") + "!");
  }
}

// Drops fractions of a second: 5 hours, 3 minutes and 7.9 seconds read 05:03:07. Hours are not
// wrapped, so a full day reads 24:00:00. The mspace tags give every digit the same width, which
// keeps the text from shifting as it counts.
std::string MainMenuQuestPage::CounterText(TimeSpan remaining) {
  const auto left = std::chrono::floor<std::chrono::seconds>(std::max(remaining, TimeSpan{}));
  const auto hours = std::chrono::floor<std::chrono::hours>(left);
  const auto minutes = std::chrono::floor<std::chrono::minutes>(left - hours);
  const auto seconds = left - hours - minutes;
  return fmt::format(
      "<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}<mspace=.2em>:<mspace=.5em>{:02}",
      hours.count(), minutes.count(), seconds.count());
}

// After a pause the counter catches up one step a frame, as every countdown of the menu does.
// Every quest done for good stops it, unless the menu shows the quest button all the same.
void MainMenuQuestPage::Update() {
  const bool buttonShows = questSymbol && questSymbol->IsActiveSelf();
  if (!counting_ && !buttonShows) return;
  if (Time().Seconds() < _nextTime || _playerLevel <= kSoloQuestsAbove) return;
  // The end is 24 hours after the last quest time, which therefore has to be on the same local
  // clock as LocalNow.
  textRemainingCounter->SetText(CounterText(_lastQuestTime + 24h - LocalNow()));
  // Adds to the due time rather than to the present one. If the clock jumps from 5 to 9, the
  // counter is rewritten on five frames in a row, each time with the true remaining time.
  _nextTime += static_cast<float>(_interval);
}

// The staged motion. "At k" is k fifths of the whole time after the call.

void MainMenuQuestPage::Stage(Node& node, float scale, float alpha, float seconds) {
  // The scale jumps at once; only the alpha takes time.
  node.SetLocalScale(scale);
  GroupOf(node).Fade(*this, alpha, seconds);
}

void MainMenuQuestPage::InitState() {
  // The frame comes in as its parts will, rather than appearing whole.
  CanvasGroup& frame = GroupOf(GetNode());
  frame.alpha = 0;
  frame.Fade(*this, 1, kFrameFadeSeconds);
  // ClosePopup shrinks the title, and OpenPopup only fades it and plays its letters, so its full
  // scale has to be restored here.
  title->SetLocalScale(1);
  GroupOf(*title).Fade(*this, 1, kInitSeconds);
  for (QuestPanel& panel : panels)
    Stage(panel.panel->GetNode(), kSmallScale, kFaintAlpha, kInitSeconds);
  for (Node* node : {textTimer.Get(), &textRemainingCounter->GetNode(), &closeButton->GetNode()}) {
    Stage(*node, kSmallScale, kFaintAlpha, kInitSeconds);
  }
  // Lets the short fades end before the parts go dark. OpenPopup must come later than this,
  // because it would otherwise have its parts switched off again.
  After(kInitSeconds, [this] {
    for (Node* part : Parts()) part->SetActive(false);
  });
}

// The node stays off until its delayed tween starts, so a part is unseen until its turn. The fade
// takes half as long as the scaling, so the part is solid before it settles.
void MainMenuQuestPage::Enter(Node& node, float delay, float scale) {
  Tween(node)
      .Scale(scale, singleAnimTime)
      .Delay(delay)
      .Ease(scaleEase)
      .OnStart([shown = Ref<Node>(node)] { shown->SetActive(true); });
  GroupOf(node).Fade(*this, 1, singleAnimTime / 2).Delay(delay);
}

void MainMenuQuestPage::OpenPopup() {
  const float step = totalAnimTime / 5;
  title->SetActive(true);
  titleText->GetNode().Get<TextEffect>()->Play();
  GroupOf(*title).Fade(*this, 1, singleAnimTime / 2);
  for (int i = 0; i < 3; ++i) Enter(panels[i].panel->GetNode(), step * (i + 1), kPanelScale);
  Enter(*textTimer, 4 * step, 1);
  // Relies on the level that Init stored. Below the threshold the counter stays switched off, as
  // InitState left it.
  if (_playerLevel > kSoloQuestsAbove) Enter(textRemainingCounter->GetNode(), 4 * step, 1);
  Enter(closeButton->GetNode(), 5 * step, 1);
}

// `hideAfter` counts from the call and not from the end of the delay, so callers add the delay to
// it themselves.
void MainMenuQuestPage::Leave(Node& node, float delay, float hideAfter) {
  Tween(node).Scale(kLeaveScale, singleAnimTime).Delay(delay).Ease(Ease::InOutBack);
  GroupOf(node).Fade(*this, kFaintAlpha, singleAnimTime / 2).Delay(delay);
  After(hideAfter, [hidden = Ref<Node>(node)] { hidden->SetActive(false); });
}

// Mirrors OpenPopup: the close button leaves at 0, the timer line and counter at 0.08, the panels
// from last to first at 0.16, 0.24 and 0.32, and the title at 0.4.
void MainMenuQuestPage::ClosePopup() {
  const float step = totalAnimTime / 5;
  // Three fifths of a part's time, 0.12 seconds by default: the fade to faint is over by then, and
  // the part is switched off before its shrinking ends.
  const float hide = 3 * singleAnimTime / 5;
  Leave(*title, 5 * step, hide + totalAnimTime);
  for (int i = 0; i < 3; ++i) {
    Leave(panels[i].panel->GetNode(), (4 - i) * step, hide + (4 - i) * step);
  }
  Leave(*textTimer, step, hide + step);
  if (_playerLevel > kSoloQuestsAbove) Leave(textRemainingCounter->GetNode(), step, hide + step);
  Leave(closeButton->GetNode(), 0, hide);
  // The frame goes as its last part does, rather than vanishing with the popup.
  GroupOf(GetNode()).Fade(*this, 0, kFrameFadeSeconds).Delay(totalAnimTime - kFrameFadeSeconds / 2);
}

}  // namespace mv
