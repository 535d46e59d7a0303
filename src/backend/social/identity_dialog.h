// The social network's login dialog: the player picks one of the server's identities or makes
// a new one by name. It is drawn by the game over everything, while the game's clock stands
// still, and its close counts as the app coming back from the network's screens.
#pragma once

#include <functional>
#include <vector>

#include "backend/social/social_network_sdk.h"
#include "engine/scene/component.h"
#include "server/api/social.h"

namespace mv {

class TextField;

/// Whose identities the dialog lists: the social network's, or the game services'.
enum class IdentityKind { SocialNetwork, GameServices };

class IdentityDialogLayer : public Component {
 public:
  /// Shows the dialog over every scene; `choose` hears the choice once, also a close.
  static void Show(IdentityKind kind, std::function<void(const IdentityChoice&)> choose);

  void Choose(const IdentityChoice& choice);

 private:
  void Build();
  void List(const std::vector<api::SocialIdentity>& identities);
  /// A line where the list would be.
  void Note(std::string name, std::string_view key);

  std::function<void(const IdentityChoice&)> choose_;
  IdentityKind kind_ = IdentityKind::SocialNetwork;
  float scaleBefore_ = 1;
  Ref<Node> scene_;
  Ref<Node> body_;
  Ref<TextField> newName_;
};

}  // namespace mv
