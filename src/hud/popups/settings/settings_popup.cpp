/*
 * Builds the column of buttons and the quit question up front, both out of sight, and animates
 * them from then on. Show puts the column on the gear and springs it out; ShowQuitPopup shrinks
 * the column and opens the question; Hide takes away whichever shows and then destroys the node.
 * buttons_ keeps the order of the column, which the spring follows and the exit reverses, while
 * the close button is animated apart.
 */
#include "hud/popups/settings/settings_popup.h"

#include "engine/audio/sound_manager.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_tmp_component.h"
#include "foundation/localization/screens/level_texts.h"
#include "foundation/sound_preferences.h"
#include "foundation/widgets/hud_toggle_button.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/plea_panel.h"
#include "foundation/widgets/popup_cat.h"
#include "hud/popups/warning/out_of_moves_bubble.h"
#include "platform/platform.h"

namespace mv::BasicMatch3 {
namespace {

constexpr Vec2 kButtonSize{150, 150};
constexpr float kButtonSpacing = 172;

constexpr float kSpringDelay = 0.19f;
constexpr float kButtonSeconds = 0.2f;
constexpr float kButtonStagger = 0.1f;
constexpr float kCloseTurn = 90;
constexpr Vec2 kClosePunch{-0.1f};
constexpr float kCloseExitDelay = 0.3f;
constexpr float kStepSeconds = 0.1f;
constexpr float kQuitOpenSeconds = 0.4f;
constexpr float kQuitCloseSeconds = 0.2f;

// Row 0 lies at the column's origin and the rest hang below: row 2 is at y = -344.
Place SlotOf(int row) { return {.position = {0, -kButtonSpacing * row}, .size = kButtonSize}; }

bool ToggleAndStore(HudToggleButton& toggle, std::string_view key) {
  // Toggled before it is stored, so the preference and the returned value are the new state, kept
  // as 1 or 0.
  toggle.ToggleState();
  Prefs().SetInt(key, toggle.IsOn());
  return toggle.IsOn();
}

}  // namespace

void SettingsPopup::OnCreate() {
  BuildButtons();
  BuildQuitPopup();
}

void SettingsPopup::BuildButtons() {
  Node& column = AddRect(*this, "Buttons").GetNode();
  buttonContainer_ = column.Add<CanvasGroup>();
  closeButton = AddCloseButton(column, SlotOf(0));
  closeButton->GetNode().SetActive(false);

  // Adds a button to buttons_, so the order of the calls is the order of the spring. Scale 0 hides
  // it until SpringOut.
  const auto enlist = [this](const Component& part, Callback action) {
    Node& node = *buttons_.emplace_back(part.GetNode());
    node.Require<Button>().onClick.Add(*this, std::move(action));
    node.SetLocalScale(0);
  };
  soundButton_ = HudToggleButton::Build(column, ToggleType::Sound, SlotOf(1));
  // Any stored value but 1 reads as off.
  soundButton_->Initialize(Prefs().GetInt(kSoundPreferenceKey) == 1, true);
  enlist(*soundButton_, [this] { ToggleSound(); });
  musicButton_ = HudToggleButton::Build(column, ToggleType::Music, SlotOf(2));
  musicButton_->Initialize(Prefs().GetInt(kMusicPreferenceKey) == 1, true);
  enlist(*musicButton_, [this] { ToggleMusic(); });
  enlist(AddRoundButton(column, "Leave", ButtonColor::Yellow, "popups/door", SlotOf(3)),
         [this] { ShowQuitPopup(); });
}

void SettingsPopup::BuildQuitPopup() {
  levelQuitPopup = PleaPanel::Build(GetNode(), "QuitPopup", "Match3_Settings_Popup_DontGiveUP",
                                    SadHeroPopup::LevelQuit);
  OutOfMovesBubble::AddTo(*levelQuitPopup);
  RectTransform& body = *levelQuitPopup->body;
  Image& well = AddPanel(body, "Well", "ui/well_cream", {Anchor::Top, {0, -160}, {790, 320}});
  AddImage(well, "Heart", "popups/broken_heart", {Anchor::Left, {155, 0}});
  Ref<Text> ifYouQuit = AddParagraph(well, "IfYouQuit", {}, {Anchor::Right, {-265, 0}, {470, 260}},
                                     58, TextStyles::kOnCream);
  GetNode().Add<LanguageSettingsPopup>().ifYouQuitNow = ifYouQuit;
  BindText(*ifYouQuit, "Match3_Settings_Popup_If_You_Quit");
  quitButton = AddStyledButton(body, "Quit", ButtonColor::Red, "Match3_Settings_Popup_Quit",
                               {Anchor::Bottom, {-232, 102}, {330, 170}});
  continueButton =
      AddStyledButton(body, "Continue", ButtonColor::Green, "Match3_Settings_Popup_Continue",
                      {Anchor::Bottom, {172, 102}, {450, 170}});
}

void SettingsPopup::Show(Vec2 settingsButtonPos) {
  buttonContainer_->GetNode().SetPosition(settingsButtonPos);
  After(kSpringDelay, [this] { SpringOut(); });
}

void SettingsPopup::SpringOut() {
  Sounds().Play("settings_open");
  Node& close = closeButton->GetNode();
  close.SetActive(true);
  close.SetLocalScale(0);
  close.SetRotation(kCloseTurn);
  Tween(close).Rotate(0, kButtonSeconds);
  Tween(close).Scale(1, kButtonSeconds);
  // These start 0.1, 0.2 and 0.3 s after the close button, so the last one stands at 0.5 s.
  for (int i = 0; i < std::ssize(buttons_); ++i) {
    Tween(*buttons_[i])
        .Scale(1, kButtonSeconds)
        .Delay(kButtonStagger * (i + 1))
        .Ease(Ease::OutBack);
  }
}

void SettingsPopup::Hide() {
  buttonContainer_->interactable = false;
  Sounds().Play("settings_close");
  for (int k = 0; k < std::ssize(buttons_); ++k) {
    // From the bottom up: the door shrinks at once, music after 0.1 s, sound after 0.2 s.
    Node& button = *buttons_.rbegin()[k];
    // The popup can close while the buttons still spring out; that tween would work against the
    // shrink.
    KillTweensOf(button);
    Tween(button).Scale(0, kButtonSeconds).Delay(kButtonStagger * k).Ease(Ease::InBack);
  }
  After(kStepSeconds, [this] { HideQuitPopup(); });
  // With the question open, ShowQuitPopup has already spun the close button away.
  if (!levelQuitPopup->IsOpen()) {
    SpinCloseButtonAway(kCloseExitDelay);
    // Comes after SpinCloseButtonAway, which kills the node's tweens and would take the punch with
    // it. The punch is over at 0.2 s, before the spin starts at 0.3 s.
    Tween(closeButton->GetNode()).PunchScale(kClosePunch, kButtonSeconds, 1, 0);
  }
  // 0.3 + 0.2 + 0.1 = 0.6 s, later than the end of the last exit, the close button's at 0.5 s.
  After(kCloseExitDelay + kButtonSeconds + kStepSeconds, [this] { GetNode().Destroy(); });
}

void SettingsPopup::SpinCloseButtonAway(float delay) {
  Node& close = closeButton->GetNode();
  KillTweensOf(close);
  Tween(close).Scale(0, kButtonSeconds).Delay(delay);
  Tween(close).Rotate(-kCloseTurn, kButtonSeconds).Delay(delay);
}

void SettingsPopup::ShowQuitPopup() {
  if (levelQuitPopup->IsOpen()) return;
  LogDebug("<Nav> quit match3 popup show");
  // Nothing here turns it on again, since the question leads only out of the popup.
  buttonContainer_->interactable = false;
  for (const Ref<Node>& button : buttons_) {
    // A button still springing out would grow back under the question.
    KillTweensOf(*button);
    button->SetLocalScale(0);
  }
  SpinCloseButtonAway(0);
  OnLevelQuitShown();
  Sounds().Play("Popup");
  levelQuitPopup->Open(kQuitOpenSeconds);
}

void SettingsPopup::HideQuitPopup() {
  if (!levelQuitPopup->IsOpen()) return;
  LogDebug("<Nav> quit match3 popup hide");
  levelQuitPopup->Close(kQuitCloseSeconds, 0);
  levelQuitPopup->cat->Sink();
  After(kStepSeconds, [this] { OnLevelQuitHide(); });
}

void SettingsPopup::ToggleSound() {
  Sounds().SetSoundOn(ToggleAndStore(*soundButton_, kSoundPreferenceKey));
}
void SettingsPopup::ToggleMusic() {
  Sounds().SetMusicOn(ToggleAndStore(*musicButton_, kMusicPreferenceKey));
}

}  // namespace mv::BasicMatch3
