// The hero's entry at the start of a level: over a dark backdrop it grows, greets the player from a
// frame or out of a glow, and vanishes. It runs once, and then destroys its node.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class RectTransform;
class Skeleton;
enum class CatType;
}  // namespace mv

namespace mv::BasicMatch3 {

class LevelStarts : public Component {
 public:
  void OnCreate() override;

  /// Brings on the selected hero. Set both callbacks first.
  void Initialize();

  /// The loading curtain may open.
  Delegate<> OnCatLoaded;
  Delegate<> OnLevelStartsAnimationEnded;

 private:
  void LiftAboveSafeArea(CatType cat);
  void OnAssetLoaded(std::string_view character);
  void HandleAnims();
  void Leave();
  void End();

  bool hasFrame_ = false;
  Ref<Image> fadeBG_;
  /// Holds everything but the backdrop, in the middle of a screen of any shape.
  Ref<RectTransform> stage_;
  Ref<Image> backGlow_;
  Ref<Image> backGlow2_;
  Ref<Node> hero_;
  Ref<Skeleton> heroAnimation_;
  Ref<RectTransform> levelStartText_;
};

}  // namespace mv::BasicMatch3
