/*
 * Runs the popup for choosing a profile picture and the smaller one for typing a name, with one
 * component serving both. Tapping a picture changes just the preview and a pending index, and Save
 * writes that index to the preferences; a name is stored as soon as its field ends editing. Each
 * time the popup is enabled it reloads the saved picture and name. The name popup is built
 * separately and hands its field to this component, so the edit-profile popup must exist first.
 */
#include "menu_pages/profile/main_menu_edit_profile_popup.h"

#include "backend/analytics/brontel_event_manager.h"
#include "backend/playfab_profile.h"
#include "engine/ui/builders.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/localization/labels.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/profile/main_menu_edit_profile_profile_pic_prefab.h"
#include "platform/platform.h"
#include "shell/main_menu/cheats_main_menu.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

// The edit-profile popup: the chosen picture and the name at the top, the pictures to choose from
// in a well below, and Save.
constexpr Vec2 kProfileFrame{960, 1600};
constexpr Place kChosen{Anchor::Top, {0, -40}, {280, 280}, {0.5f, 1}};
// Enlarges an avatar of 200 to fill the 280 frame, a factor of 1.4.
constexpr float kChosenScale = 280.f / 200;
constexpr Place kNamePlate{Anchor::Top, {-10, -345}, {620, 110}, {0.5f, 1}};
constexpr Place kName{.size = {480, 96}, .pivot = {0.5f, 0.5f}};
constexpr Place kPencil{Anchor::Right, {50, 0}, {130, 130}};
constexpr Place kChooseCaption{Anchor::Top, {0, -475}, {760, 64}, {0.5f, 1}};
// Three rows of pictures, and the well's rim around them.
constexpr Place kWell{Anchor::Top, {0, -555}, {800, 690}, {0.5f, 1}};
// Inside the rim the well is 750 by 640: three rows of 200 with two gaps of 20 take exactly 640,
// and three columns with gaps of 40 take 680.
constexpr float kWellRim = 25;
constexpr Vec2 kAvatarCell{200, 200};
constexpr Vec2 kAvatarGap{40, 20};
constexpr Place kSave{Anchor::Bottom, {0, 70}, {420, 150}};
constexpr float kNameSize = 62;
constexpr float kCaptionSize = 46;

// The enter-your-name popup: what it asks, the field, and Save.
constexpr Vec2 kNameFrame{900, 760};
constexpr Place kDisplayName{Anchor::Top, {0, -75}, {700, 70}, {0.5f, 1}};
constexpr Place kField{Anchor::Top, {0, -165}, {720, 150}, {0.5f, 1}};
constexpr Place kNameSave{Anchor::Bottom, {0, 80}, {420, 150}};
constexpr float kFieldTextSize = 64;

constexpr TextStyle kNameStyle = TextStyles::kOnWood;

/// Blanks at either end are no part of a name.
std::string Trimmed(std::string_view text) {
  // For two blanks, "Tom" and one blank, the first letter is at 2 and the last at 4, so 4 - 2 + 1
  // = 3 characters are kept. Only spaces are cut, not tabs, and blanks inside the name stay.
  const auto first = text.find_first_not_of(' ');
  // Text that is empty or all blanks ends here, so the search from the end below must find a
  // character.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

Node& RootOf(Node& node) {
  Node* at = &node;
  while (at->Parent()) at = at->Parent();
  return *at;
}

}  // namespace

MainMenuEditProfilePopup& MainMenuEditProfilePopup::Build(Node& layer,
                                                          MainMenuPopupController& controller) {
  const PopupFrame frame =
      AddPopupFrame(layer, "EditProfilePopup", kProfileFrame, "Main_Menu_Settings_EditProfile");
  // Starts hidden; OnEnable relies on the label, holder and avatars that are created further down.
  frame.root.SetActive(false);
  auto& popup = frame.root.Add<MainMenuEditProfilePopup>();
  popup.mmpcRef = controller;
  popup.cmmRef = CheatsMainMenu::Of(controller.GetNode());

  Node& chosen = AddRect(frame.body, "SelectedAvatar", kChosen).GetNode();
  // The ring is a sibling of this holder and not its child, because PlaceCopy destroys everything
  // in the holder whenever the choice changes.
  popup.selectedAvatarTransform = AddRect(chosen, "Holder", {}).GetNode();
  popup.selectedAvatarTransform->SetLocalScale(kChosenScale);
  AddImage(chosen, "Ring", "profile/avatar_frame", Place::Stretch());

  Image& plate = AddPanel(frame.body, "NamePlate", "ui/panel_wood", kNamePlate);
  popup.textUserName = AddLabel(plate, "UserName", "", kName, kNameSize, kNameStyle);
  // The player types this name, so any markup in it is shown as plain characters.
  popup.textUserName->format.Edit().richText = false;
  MVButton& pencil =
      AddRoundButton(plate, "ChangeName", ButtonColor::Yellow, "profile/pencil", kPencil);
  pencil.onClick.Add(popup, [&popup] { popup.ChangeProfileNameClicked(); });

  AddLocalizedLabel(frame.body, "ChooseAvatar", "Edit_Profile_Choose_Avatar", kChooseCaption,
                    kCaptionSize, TextStyles::kOnCream);
  Image& well = AddPanel(frame.body, "Avatars", "ui/well_cream", kWell);
  GridLayout& grid = AddGrid(well, "Grid", Place::Stretch(kWellRim), kAvatarCell, kAvatarGap, 3);
  grid.alignment = {0.5f, 1};
  for (int i = 0; i < static_cast<int>(kProfileAvatars.size()); ++i) {
    // The position in this vector is the picture's index, the same number that is saved in the
    // preferences.
    popup.avatars.push_back(MainMenuEditProfileProfilePicPrefab::Create(grid.GetNode(), i));
  }

  const Ref<MainMenuPopupController> owner = controller;
  AddStyledButton(frame.body, "Save", ButtonColor::Green, "Main_Menu_Save_Button", kSave)
      .onClick.Add(popup, [&popup] { popup.SaveProfilePic(); });
  // Closing hides the popup without writing the pending picture, so the saved one stays.
  frame.close.onClick.Add(popup, [owner] { owner->HideEditProfilePopup(); });
  return popup;
}

Node& MainMenuEditProfilePopup::BuildEnterYourName(Node& layer, MainMenuEditProfilePopup& profile) {
  const PopupFrame frame = AddPopupFrame(layer, "EnterYourNamePopup", kNameFrame,
                                         "Main_Menu_Settings_Profile_EnterYourName");
  frame.root.SetActive(false);
  AddLocalizedLabel(frame.body, "DisplayName", "Main_Menu_Settings_Profile_DisplayName",
                    kDisplayName, kCaptionSize, TextStyles::kOnCream);
  TextField& field = AddTextField(frame.body, "NameField", "ui/well_cream", kField, kFieldTextSize,
                                  TextStyles::kOnCream);
  field.characterLimit = kProfileNameLimit;
  // A second limit beside the character count, since one character can take several bytes in UTF-8
  // and a short name may still be too long.
  field.byteLimit = PlayfabProfile::kMostNameBytes;
  // Gives the profile popup its way to the field; ChangeProfileNameClicked fills it with the
  // current name through this reference.
  profile.nameIF = field;
  profile.textUserNameEditName = field.text;
  field.onEndEdit.Add(profile,
                      [&profile](const std::string& typed) { profile.OnProfileNameChange(typed); });

  const Ref<MainMenuPopupController> owner = profile.mmpcRef;
  AddStyledButton(frame.body, "Save", ButtonColor::Green, "Main_Menu_Save_Button", kNameSave)
      .onClick.Add(profile, [owner, typing = Ref<TextField>(field)] {
        // Editing ends before the popup hides. The button stores nothing itself; the name is saved
        // by the field's onEndEdit handler.
        typing->EndEditing();
        owner->HideEnterYourNamePopup();
      });
  frame.close.onClick.Add(profile, [owner] { owner->HideEnterYourNamePopup(); });
  return frame.root;
}

void MainMenuEditProfilePopup::OnEnable() {
  // A player who has never saved a picture gets index 0.
  picID_ = Prefs().GetInt(PlayfabProfile::kAvatarKey, 0);
  InitAvatars(picID_);
  InitName();
}

void MainMenuEditProfilePopup::InitAvatars(int picID) {
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    // Each picture gets its own index and a callback that reports a tap, and the one matching the
    // saved index is marked as selected.
    avatars[i]->Init(
        static_cast<int>(i), [this](int index) { OnAvatarSelected(index); },
        static_cast<int>(i) == picID);
  }
}

void MainMenuEditProfilePopup::OnAvatarSelected(int index) {
  // The choice is pending here; nothing reaches the preferences until SaveProfilePic.
  tempID_ = index;
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    // Makes the choice exclusive by telling every picture but the tapped one that it is not
    // selected.
    if (static_cast<int>(i) != index) avatars[i]->AvatarNotClicked();
  }
  PlaceCopy(*selectedAvatarTransform, index);
}

void MainMenuEditProfilePopup::SetSettings(Node* settingsAvatar) {
  // A null argument keeps the holder from an earlier call, which is how SaveProfilePic can call
  // this without one.
  if (settingsAvatar) settingsPopupAvatarTransform = *settingsAvatar;
  if (!settingsPopupAvatarTransform) {
    // Searches from the top of the tree, as the settings avatar need not lie below this popup. The
    // result is kept, so later calls skip the search while the reference holds.
    if (Node* found = RootOf(GetNode()).Find(kSettingsAvatarNode)) {
      settingsPopupAvatarTransform = *found;
    }
  }
  // With no settings avatar to be found there is nothing to update, and the saved index is read
  // the next time this runs.
  if (!settingsPopupAvatarTransform) return;
  PlaceCopy(*settingsPopupAvatarTransform, Prefs().GetInt(PlayfabProfile::kAvatarKey, 0));
}

void MainMenuEditProfilePopup::PlaceCopy(Node& holder, int index) {
  for (const auto& child : holder.Children()) child->Destroy();
  Node& copy = MainMenuEditProfileProfilePicPrefab::AddAvatar(holder, "Avatar", index);
  // The copy stays at scale 1 so that the holder's own scale alone decides its size, such as 1.4
  // for the preview.
  copy.SetLocalScale(1);
  copy.Require<RectTransform>().SetAnchoredPosition({0, 0});
  // Hides the last child of the copy, so AddAvatar must leave at least one child, and the order in
  // which it adds them matters here.
  copy.Child(copy.ChildCount() - 1).SetActive(false);
}

void MainMenuEditProfilePopup::InitName() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // An empty name is replaced in the player's data and not just on the label, so later readers get
  // the default too.
  if (player.GetProfileName().empty()) player.SetProfileName(std::string(kDefaultProfileName));
  textUserName->SetText(player.GetProfileName());
}

void MainMenuEditProfilePopup::ChangeProfileNameClicked() {
  // Shown first because building that popup is what sets nameIF; the current name is then put into
  // the field.
  mmpcRef->ShowEnterYourNamePopup();
  if (nameIF) nameIF->SetText(PlayerDataManager::Instance().GetProfileName());
}

void MainMenuEditProfilePopup::OnProfileNameChange(std::string typed) {
  const std::string name = Trimmed(typed);
  // A blank entry changes nothing: the old name stays, and so does the state of the cheats.
  if (name.empty()) return;
  const bool isCheatWord = GeneralHelper::IsCheatWord(name);
  // The word that switches developer mode on is reported to no one.
  if (!isCheatWord) BrontelEventManager::Instance().SettingsProfileNameChanged(name);
  // Stored before the sync call and the labels, so all of them follow the trimmed name and not the
  // raw text.
  PlayerDataManager::Instance().SetProfileName(name);
  PlayfabProfile::Instance().SyncRemoteToLocal();
  textUserName->SetText(name);
  // The settings popup's label is optional and is skipped while it is unset.
  if (settingsPopupName) settingsPopupName->SetText(name);
  if (isCheatWord) {
    cmmRef->ActiveCheats();
  } else {
    // Any other accepted name turns the cheats off, even when they were never on.
    cmmRef->DisableCheats();
  }
}

void MainMenuEditProfilePopup::SaveProfilePic() {
  BrontelEventManager::Instance().SettingsAvatarSelected(tempID_);
  // Must come before SetSettings, which reads the index back from the preferences; in the other
  // order the settings popup would show the previous picture.
  Prefs().SetInt(PlayfabProfile::kAvatarKey, tempID_);
  PlayfabProfile::Instance().SyncRemoteToLocal();
  SetSettings();
  picID_ = tempID_;
  mmpcRef->HideEditProfilePopup();
}

// Both open over the settings popup, which keeps the layer in front and stays under the backdrop
// once they close; so neither holds taps off as it goes.
void RegisterEditProfilePopup(PopupHost& host, MainMenuPopupController& controller) {
  // The callback builds the popup when the host calls it, not at registration, and holds a Ref to
  // the controller until then.
  host.Register(PopupType::EditProfilePopupRef,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  return MainMenuEditProfilePopup::Build(layer, *owner).GetNode();
                },
                {.clickBlocker = false});
}

void RegisterEnterYourNamePopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(PopupType::EnterYourNamePopupRef,
                [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
                  // Asks the controller for the edit-profile popup at build time, since the name
                  // field needs that component to receive its text.
                  return MainMenuEditProfilePopup::BuildEnterYourName(layer,
                                                                      owner->EditProfilePopup());
                },
                {.clickBlocker = false});
}

}  // namespace mv
