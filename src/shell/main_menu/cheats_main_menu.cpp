#include "shell/main_menu/cheats_main_menu.h"

#include <cmath>

#include "backend/analytics/adjust_event_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/text/text.h"
#include "engine/ui/builders.h"
#include "foundation/general_helper.h"
#include "foundation/sorting_layers.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/quests/quest_manager.h"
#include "platform/platform.h"
#include "shell/main_menu/events/main_menu_event_controller.h"

namespace mv {
namespace {

struct Fanfare {
  float after;
  const char* sound;
};
constexpr std::array kFanfare{
    Fanfare{0, "orangutan_completion"},
    Fanfare{0.3f, "Confetti"},
    Fanfare{0.6f, "bird_flying"},
};

// The hot spots lie on the play page's valley, on parts of its picture that take no tap of their
// own, so a developer's taps change nothing else: each digit's part, and its place in the picture.
struct HotSpot {
  std::string_view part;
  Place place;
};
constexpr std::string_view kHotSpotPage = "PlayPage";
constexpr std::string_view kHotSpotElement = "Valley";
const std::array<HotSpot, CheatsMainMenu::kHotSpotCount> kHotSpots{{
    {"the door", {Anchor::BottomLeft, {430, 390}, {70, 110}}},
    {"the left window", {Anchor::BottomLeft, {356, 425}, {70, 70}}},
    {"the right window", {Anchor::BottomLeft, {520, 425}, {70, 70}}},
    {"the roof", {Anchor::BottomLeft, {440, 560}, {120, 60}}},
    {"the chimney", {Anchor::BottomLeft, {570, 590}, {50, 90}}},
    {"the smoke", {Anchor::BottomLeft, {590, 740}, {80, 80}}},
    {"the lamp", {Anchor::BottomLeft, {720, 480}, {60, 80}}},
    {"the left bushes", {Anchor::BottomLeft, {220, 250}, {110, 80}}},
    {"the path", {Anchor::BottomLeft, {520, 240}, {60, 100}}},
    {"the right bush", {Anchor::BottomLeft, {830, 234}, {80, 80}}},
}};

// Opening and closing, in seconds, with the scales they run between.
constexpr float kOpenFadeDelay = 0.15f, kOpenFadeSeconds = 0.15f;
constexpr float kOpenScaleFrom = 0.5f, kOpenScaleDelay = 0.2f, kOpenScaleSeconds = 0.3f;
constexpr float kCloseFadeDelay = 0.22f, kCloseFadeSeconds = 0.18f;
constexpr float kCloseScaleTo = 0.3f, kCloseScaleDelay = 0.1f, kCloseScaleSeconds = 0.3f;
constexpr float kMarkerSeconds = 0.2f;
/// The back key closes the panel, as it would a popup.
constexpr std::string_view kBackAction = "cheatsPanel";
/// The screen's height over its width at which the panel stands at its full size, 16:9.
constexpr float kFullSizeAspect = 1.7777778f;
constexpr float kFitExponent = 1.12f;

constexpr Sorting kMenuSorting{Layer::HUD, 30};
const TextStyle kCaptionStyle = TextStyle::Outlined(Color::Hex(0x3a1f5c));

Node& RootOf(Node& node) {
  Node* at = &node;
  while (at->Parent()) at = at->Parent();
  return *at;
}

}  // namespace

std::string_view CheatsMainMenu::HotSpotPart(int digit) { return kHotSpots.at(digit).part; }

CheatsMainMenu& CheatsMainMenu::Of(Node& node) { return RootOf(node).GetOrAdd<CheatsMainMenu>(); }

bool CheatsMainMenu::IsAccessCode(std::string_view code) {
  return code.size() == kCodeLength &&
         std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
}

std::string CheatsMainMenu::AccessCode() {
  const std::string& code = ThePlatform().settings.cheatCode;
  return IsAccessCode(code) ? code : std::string();
}

void CheatsMainMenu::WarnOfABadAccessCode(std::string_view code) {
  if (code.empty() || IsAccessCode(code)) return;
  LogWarning("settings.json's cheatCode is not {} decimal digits; the menu's hot spots are off",
             kCodeLength);
}

void CheatsMainMenu::Build(Node& root) {
  if (menuObject) return;
  cheatCode = AccessCode();
  Node* page = root.Find(kHotSpotPage);
  Node* valley = page ? page->Find(kHotSpotElement) : nullptr;
  if (valley) {
    for (int digit = 0; digit < kHotSpotCount; ++digit) {
      AddBlocker(*valley, fmt::format("HotSpot{}", digit), kHotSpots[digit].place)
          .GetNode()
          .Add<Button>()
          .onClick.Add(*this, [this, digit] { CheckCheat(digit); });
    }
  } else {
    LogError("The menu has no {} on its {} for the developers' hot spots", kHotSpotElement,
             kHotSpotPage);
  }

  Node* canvas = root.Find("Canvas");
  Node& holder = canvas ? *canvas : root;
  Node& layer = AddStretch(holder, "CheatsMainMenu").GetNode();
  layer.Add<Canvas>(kMenuSorting);
  menuObject = layer;

  // On the play page's left, over the cog, clear of the event buttons' columns.
  Node& buttons = page ? *page : holder;
  MVButton& cheat = AddRoundButton(buttons, "CheatButton", ButtonColor::Purple, "hud/gear",
                                   {Anchor::BottomLeft, {115, 560}, {130, 130}});
  AddLabel(cheat, "Caption", "DEV", {Anchor::Bottom, {0, -6}, {130, 44}, {0.5f, 1}}, 34,
           kCaptionStyle);
  cheat.onClick.Add(*this, [this] { CheatButtonClicked(); });
  cheatButton = cheat.GetNode();
  MVButton& quests = AddRoundButton(buttons, "ResetQuestButton", ButtonColor::Purple, "hud/gear",
                                    {Anchor::BottomLeft, {115, 750}, {110, 110}});
  AddLabel(quests, "Caption", "QUESTS", {Anchor::Bottom, {0, -6}, {150, 40}, {0.5f, 1}}, 28,
           kCaptionStyle);
  quests.onClick.Add(*this, [this] { ResetQuests(); });
  resetQuestBut = quests.GetNode();
}

void CheatsMainMenu::AttachPanel(Node& panel, std::vector<Ref<Node>> pages,
                                 std::vector<Ref<Node>> marks, Node& marker) {
  if (menuObject) panel.SetParent(*menuObject, Keep::LocalPose);
  _cheatsPanel = panel;
  panelGroup = panel.GetOrAdd<CanvasGroup>();
  panels = std::move(pages);
  starLocs = std::move(marks);
  imgStar = marker;
  panel.SetActive(false);
}

void CheatsMainMenu::OnStart() {
  const bool on = GeneralHelper::Instance().IsCheatsActive();
  ShowMenu(on);
  if (on) fillInputs();
}

void CheatsMainMenu::ShowMenu(bool shown) {
  if (menuObject) menuObject->SetActive(shown);
  if (cheatButton) cheatButton->SetActive(shown);
  // The quest reset stays where it is, and only stops answering.
  if (resetQuestBut) {
    if (auto* button = resetQuestBut->Get<Button>()) button->interactable = shown;
    resetQuestBut->SetActive(shown);
  }
  if (!shown && _cheatsPanel) _cheatsPanel->SetActive(false);
}

void CheatsMainMenu::CheckCheat(int digit) {
  if (cheatDone) return;
  tryToCheat += std::to_string(digit);
  // No code set matches nothing: an empty one would be found in the very first digit.
  if (cheatCode.empty() || tryToCheat.find(cheatCode) == std::string::npos) return;
  SwitchedOn();
}

void CheatsMainMenu::ActiveCheats() {
  // By the flag as it was: a player who switches developer mode on keeps the attribution events
  // until the next check.
  AdjustEventManager::Instance().CheckAdjustEventsBool();
  SwitchedOn();
}

void CheatsMainMenu::SwitchedOn() {
  cheatDone = true;
  ShowMenu(true);
  GeneralHelper::Instance().ActivateCheats();
  for (const Fanfare& note : kFanfare) {
    After(note.after, [sound = note.sound] { Sounds().Play(sound); });
  }
}

void CheatsMainMenu::DisableCheats() {
  cheatDone = false;
  ShowMenu(false);
  GeneralHelper::Instance().DeActivateCheats();
}

bool CheatsMainMenu::IsPanelOpen() const {
  return _cheatsPanel && _cheatsPanel->IsActiveInHierarchy();
}

void CheatsMainMenu::CheatButtonClicked() {
  if (!_cheatsPanel) return;
  if (IsPanelOpen()) {
    ClosePanel();
  } else {
    OpenPanel();
  }
}

float CheatsMainMenu::PanelFitScale() {
  const Vec2 size = TheScreen().Size();
  const float aspect = size.y / size.x;
  if (aspect >= kFullSizeAspect) return 1;
  // The shrink is of a screen as wide as the phone's at its reference; a wider screen here keeps
  // its height and grows wider instead, and the panel grows with it so that it keeps its share.
  const float widened = size.x / TheScreen().Shape().reference.x;
  return std::pow(aspect / kFullSizeAspect, kFitExponent) * widened;
}

void CheatsMainMenu::OpenPanel() {
  fillInputs();
  Node& panel = *_cheatsPanel;
  KillTweensOf(panel);
  KillTweensOf(*panelGroup);
  panelGroup->alpha = 0;
  panelGroup->Fade(*this, 1, kOpenFadeSeconds).Delay(kOpenFadeDelay);
  panel.SetLocalScale(kOpenScaleFrom);
  panel.SetActive(true);
  GeneralHelper::Instance().AddNewBackButtonAction(
      *this,
      [this] {
        if (IsPanelOpen()) ClosePanel();
      },
      kBackAction);
  Tween(panel).Scale(PanelFitScale(), kOpenScaleSeconds).Delay(kOpenScaleDelay).Ease(Ease::OutBack);
}

void CheatsMainMenu::ClosePanel() {
  GeneralHelper::Instance().RemoveBackButtonAction(*this, kBackAction);
  Node& panel = *_cheatsPanel;
  KillTweensOf(panel);
  KillTweensOf(*panelGroup);
  panelGroup->Fade(*this, 0, kCloseFadeSeconds).Delay(kCloseFadeDelay);
  Tween(panel)
      .Scale(kCloseScaleTo, kCloseScaleSeconds)
      .Delay(kCloseScaleDelay)
      .Ease(Ease::InBack)
      .OnComplete([panel = Ref<Node>(panel)] {
        if (panel) panel->SetActive(false);
      });
}

void CheatsMainMenu::btnClicked(int index) {
  for (int page = 0; page < static_cast<int>(panels.size()); ++page) {
    if (panels[page]) panels[page]->SetActive(page == index);
  }
  if (!imgStar || index < 0 || index >= static_cast<int>(starLocs.size()) || !starLocs[index])
    return;
  KillTweensOf(*imgStar);
  Tween(*imgStar).Move(starLocs[index]->Position(), kMarkerSeconds).Ease(Ease::InOutBack);
}

void CheatsMainMenu::ResetQuests() {
  if (!GeneralHelper::Instance().IsCheatsActive()) return;
  if (auto* quests = RootOf(GetNode()).GetInChildren<QuestManager>()) quests->CheatNewQuest();
}

void CheatsMainMenu::StartShortAdventurerPack() {
  if (auto* events = RootOf(GetNode()).GetInChildren<MainMenuEventController>()) {
    events->EnableSOAPForCheat();
  }
}

}  // namespace mv
