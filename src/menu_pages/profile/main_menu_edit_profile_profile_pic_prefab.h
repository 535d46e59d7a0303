// One profile picture the player may choose: a hero's head in a gold ring. There is one for each
// hero cat, offered once the player owns that cat.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/records/card.h"

namespace mv {

class Image;

/// Marks the picture itself, under its ring.
class EditProfileAvatar : public Component {};

/// The profile's pictures, in the order of their stored index.
inline constexpr std::array kProfileAvatars{
    CardType::CatEuropeanShortHair,
    CardType::CatScottishFold,
    CardType::CatSiamese,
    CardType::CatSphynx,
    CardType::CatExoticShorthair,
    CardType::CatGrumpyCat,
    CardType::CatNorwegianForest,
    CardType::CatAsianLeopardCat,
    CardType::CatVanCat,
};

class MainMenuEditProfileProfilePicPrefab : public Component {
 public:
  /// A tappable one, as the last child of `parent`, of the picture's own size.
  static MainMenuEditProfileProfilePicPrefab& Create(Node& parent, int index);
  /// The picture and its ring, the ring being the last child; an index out of range shows the
  /// first picture.
  static Node& AddAvatar(Node& parent, std::string name, int index);

  /// Shown only if the player owns its cat. The selected one tells `selectedAction` at once.
  void Init(int index, std::function<void(int)> selectedAction, bool isSelectedCard);
  /// The tap: it gives a little and tells the action that it is the chosen one.
  void AvatarClicked();
  void AvatarNotClicked();

  void OnCreate() override;

  Ref<Image> frame;
  std::function<void(int)> avatarSelected;
  /// `None` for one that is always offered.
  CardType cardType = CardType::None;
  std::string_view selectedFrame = "profile/avatar_frame_selected";
  std::string_view normalFrame = "profile/avatar_frame";
  int avatarIndex = 0;

 private:
  void ShowSelected();
};

}  // namespace mv
