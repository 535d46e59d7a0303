// The acorn streak's tree, over the whole screen: the tree as the streak has grown it, with the
// rewards of each streak on its branches, Play and the cross, and two info pages about the
// streak. The level-enter popup's spawner builds it once and shows and hides it; Play and the
// cross both hand back to the level-enter popup.
//
//   AcornTreePrefab& tree = AcornTreePrefab::Build(layer);
//   tree.closeButton->onClick.Add(*this, [this] { CloseAcornTree(); });
//   tree.Init(streak);
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace mv {

class Image;
class MVButton;
class Text;

class AcornTreePrefab : public Component {
 public:
  /// Switched off, as the last child of `layer`.
  static AcornTreePrefab& Build(Node& layer);

  /// Shows the tree of `streak`, 0 to 3; any other value shows none of them.
  void Init(int streak);
  void Translate();
  /// The share of its own size that it takes on this screen.
  float HandleScale() const;
  /// The tree goes while the info pages are open, and comes back as they close.
  void DisableBackObjects();
  void EnableBackObjects();

  void InfoButtonClicked();
  void InfoNextClicked();
  void InfoClose();

  /// The tree's parts for each streak, from 0 to 3.
  std::array<std::vector<Ref<Node>>, 4> levelObjects;
  Ref<MVButton> playButton, closeButton, infoButton;
  Ref<Node> infoPopup, infoFirstPage, infoSecondPage;
  Ref<Image> imgFade;
  Ref<Text> streak1Text, streak2Text, streak3Text;

  int Streak() const { return streak_; }
  /// Where the second info page waits, measured as the pages first open.
  float InfoPagesDistance() const { return infoPagesDistance_; }

 private:
  bool canPlayerMakeAction_ = true;
  bool firstTimeInfoOpened_ = true;
  int streak_ = 0;
  float infoPagesDistance_ = 0;
};

}  // namespace mv
