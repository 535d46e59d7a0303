// The popup that tells of a new acorn streak as the week starts one: the tree, a word on what
// the streak is, and "Let's go!", which closes it. The menu registers it with its popup host and
// binds the button to its own close.
#pragma once

#include "engine/scene/node.h"
#include "foundation/screens/popup_type.h"

namespace mv {

class MVButton;
class PopupHost;
struct PopupStyle;
class Text;

class AcornTreeStartPopup : public Component {
 public:
  /// Switched off, as the last child of `layer`.
  static AcornTreeStartPopup& Build(Node& layer);

  void OnStart() override;

  Ref<MVButton> letsGoBut;
  Ref<Text> title, mainText, buttonText;
};

/// Registers it with `host` as `PopupType::AcornTreeStartPopup`; `close` is what its button and
/// its cross do.
void RegisterAcornTreeStartPopup(PopupHost& host, Callback close);

}  // namespace mv
