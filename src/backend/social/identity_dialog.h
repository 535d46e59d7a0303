// The social network's login dialog: the player picks one of the server's identities and types
// its password, or makes a new one with a name and a password. It is drawn by the game over
// everything, while the game's clock stands still, and its close counts as the app coming back
// from the network's screens. A refused password keeps it open for another try.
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
  using Chooser =
      std::function<void(const IdentityChoice&, const SocialNetworkSdk::IdentityAnswer&)>;

  /// Shows the dialog over every scene; `choose` hears each choice, and a close once.
  static void Show(IdentityKind kind, Chooser choose);

  /// Sends `choice` to be weighed; without an identity or a name it closes the dialog.
  void Choose(const IdentityChoice& choice);

 private:
  void Build();
  void List(const std::vector<api::SocialIdentity>& identities);
  /// A line where the list would be.
  void Note(std::string name, std::string_view key);
  /// Asks the password of the identity `id`, over the list and the new player's form.
  void AskPassword(const api::SocialIdentity& identity);
  /// The reason of a refusal, in the line below the password the player typed.
  void Refuse(std::string_view key);
  void Close();

  Chooser choose_;
  IdentityKind kind_ = IdentityKind::SocialNetwork;
  float scaleBefore_ = 1;
  Ref<Node> scene_;
  Ref<Node> body_;
  Ref<TextField> newName_;
  Ref<TextField> newPassword_;
  /// The list and the new player's form, hidden while a password is asked.
  Ref<Node> picking_;
  Ref<Node> asking_;
  Ref<TextField> password_;
  /// Set while the server weighs a choice, so that a second press sends nothing.
  bool waiting_ = false;
};

}  // namespace mv
