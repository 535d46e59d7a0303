// The dark backdrop behind a level's popups. The static functions act on the newest one, and do
// nothing while there is none.
#pragma once

#include "engine/scene/node.h"

namespace mv {

class Button;
class Image;

class MVFade : public Component {
 public:
  /// A clear backdrop that covers `parent`, as its last child.
  static MVFade& Spawn(Node& parent);
  /// The newest backdrop, or null.
  static MVFade* FadeInstance();

  static void FadeIn();
  /// Fades the backdrop after `delay`, and then destroys it.
  static void FadeOut(float delay);
  /// Replaces what a tap on the backdrop does, and lets it be tapped.
  static void SetButtonAction(const Referable& owner, Callback action);
  static void EnableButtonInteraction() { SetInteractable(true); }
  static void DisableButtonInteraction() { SetInteractable(false); }
  /// 0 without a backdrop.
  static int GetSiblingIndex();
  /// Null without a backdrop.
  static Node* GetTransform();

  void OnCreate() override;

  Ref<Image> img;
  Ref<Button> but;

 private:
  static void SetInteractable(bool interactable);
};

}  // namespace mv
