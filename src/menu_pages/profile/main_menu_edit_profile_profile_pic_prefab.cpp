/*
 * Builds each profile picture as a button holding a picture and its ring, and marks the chosen one
 * by the ring. Create makes the nodes and sets the card; Init must follow, to show or hide the
 * picture and store the callback. A tap and an Init as the selected one both go from plain ring to
 * callback to chosen ring. The rings of the other pictures are left to whoever holds them.
 */
#include "menu_pages/profile/main_menu_edit_profile_profile_pic_prefab.h"

#include <fmt/format.h>

#include "engine/audio/sound_manager.h"
#include "engine/ui/builders.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

constexpr Vec2 kAvatarSize{200, 200};
/// The chosen one's ring stands out beyond the picture.
constexpr float kSelectedFrameScale = 1.22f;
constexpr Vec2 kPunch{-0.1f, -0.1f};
constexpr float kPunchSeconds = 0.2f;

bool IsOwned(CardType card) {
  return card == CardType::None || PlayerDataManager::Instance().GetCardLevel(card) != 0;
}

}  // namespace

Node& MainMenuEditProfileProfilePicPrefab::AddAvatar(Node& parent, std::string name, int index) {
  // An index outside 0 to 8 falls back to 0, and the file numbers start at 1: index 8 draws
  // avatar_9, index 9 draws avatar_1.
  const int shown = index >= 0 && index < static_cast<int>(kProfileAvatars.size()) ? index : 0;
  Node& avatar = AddRect(parent, std::move(name), {.size = kAvatarSize}).GetNode();
  AddImage(avatar, "Picture", fmt::format("profile/avatar_{}", shown + 1), Place::Stretch())
      .GetNode()
      .Add<EditProfileAvatar>();
  AddImage(avatar, "Frame", "profile/avatar_frame", Place::Stretch());
  return avatar;
}

MainMenuEditProfileProfilePicPrefab& MainMenuEditProfileProfilePicPrefab::Create(Node& parent,
                                                                                 int index) {
  Button& button = AddButton(parent, fmt::format("Avatar{}", index + 1), {}, {.size = kAvatarSize});
  button.transition = ButtonTransition::None;
  Node& avatar = AddAvatar(button.GetNode(), "Look", index);
  auto& prefab = button.GetNode().Add<MainMenuEditProfileProfilePicPrefab>();
  prefab.avatarIndex = index;
  // Throws on an index out of range, unlike AddAvatar. Init reads the card to decide visibility,
  // so it has to be set before then.
  prefab.cardType = kProfileAvatars.at(index);
  prefab.frame = avatar.Find("Frame")->Require<Image>();
  return prefab;
}

void MainMenuEditProfileProfilePicPrefab::OnCreate() {
  GetNode().Require<Button>().onClick.Add(*this, [this] {
    Sounds().Play("ButtonClick");
    AvatarClicked();
  });
}

void MainMenuEditProfileProfilePicPrefab::Init(int index, std::function<void(int)> selectedAction,
                                               bool isSelectedCard) {
  avatarSelected = std::move(selectedAction);
  avatarIndex = index;
  GetNode().SetActive(IsOwned(cardType));
  if (isSelectedCard) {
    AvatarNotClicked();
    if (avatarSelected) avatarSelected(avatarIndex);
    ShowSelected();
  } else {
    AvatarNotClicked();
  }
}

void MainMenuEditProfileProfilePicPrefab::AvatarClicked() {
  Node& look = *GetNode().Find("Look");
  KillTweensOf(look);
  // A second tap can land mid-punch, and without this reset the new punch would start from the
  // shrunken scale.
  look.SetLocalScale(1);
  Tween(look).PunchScale(kPunch, kPunchSeconds, /*vibrato=*/1, /*elasticity=*/0);
  AvatarNotClicked();
  if (avatarSelected) avatarSelected(avatarIndex);
  // Comes after the callback, so that a callback which resets every ring, this one included, still
  // leaves this one chosen.
  ShowSelected();
}

void MainMenuEditProfileProfilePicPrefab::AvatarNotClicked() {
  frame->SetPicture(normalFrame);
  frame->GetNode().SetLocalScale(1);
}

void MainMenuEditProfileProfilePicPrefab::ShowSelected() {
  frame->SetPicture(selectedFrame);
  frame->GetNode().SetLocalScale(kSelectedFrameScale);
}

}  // namespace mv
