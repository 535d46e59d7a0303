// The spinner that holds a screen while it waits for the server or an ad. Keep a `Ref` to it: it
// removes itself after 13 s at the latest.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mv {

/// The whole part of `progress` × `fileCount`: how many files of a download are done.
int FilesDone(float progress, int fileCount);
/// "Updating" and how many of a download's files are done, as a download's waiting screens say it:
/// "Updating 5 / 12". Whatever stands between the word and the count is the language's own.
std::string UpdatingCaption(int done, int total);

class Image;
class Text;

class LoadingPopup : public Component {
 public:
  /// Over the whole of `canvas` and above its popups, with a light backdrop.
  static LoadingPopup& Show(Node& canvas);

  /// Sets the backdrop's alpha. `disableImg` leaves nothing but the backdrop.
  void SetBGDarkness(float alpha, bool disableImg);
  /// May be called any number of times.
  void KillObj();

  void OnStart() override;
  void OnDisable() override { KillObj(); }

  /// Says "Loading…" until it is given another line.
  Ref<Text> loadingText;

 private:
  Ref<Image> backdrop_;
  Ref<Node> plate_;
  Ref<Node> loadingImg_;
};

}  // namespace mv
