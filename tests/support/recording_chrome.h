// A menu's chrome that only counts what the screens ask of it, put on the root of `node`'s scene.
#pragma once

#include "engine/scene/node.h"
#include "foundation/screens/menu_chrome.h"

namespace mv {

class RecordingChrome : public Component, public MenuChrome {
 public:
  static RecordingChrome& On(Node& node) {
    Node* root = &node;
    while (root->Parent()) root = root->Parent();
    return root->Add<RecordingChrome>();
  }

  void HideBars(bool darken) override {
    ++hides;
    darkened += darken ? 1 : 0;
  }
  void ShowBars() override { ++shows; }
  void MoveQueueOn() override { ++queueMoves; }

  int hides = 0, darkened = 0, shows = 0, queueMoves = 0;
};

}  // namespace mv
