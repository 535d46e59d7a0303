#include "foundation/widgets/plea_panel.h"

#include "foundation/general_helper.h"
#include "foundation/hero_characters.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/popup_cat.h"

namespace mv {
namespace {

constexpr Vec2 kFrameSize{940, 730};
/// From the bottom of the safe area.
constexpr float kFrameY = 405;
// From the frame's middle.
constexpr Vec2 kCatFeet{0, 418};
constexpr Vec2 kBubbleCenter{-215, 830};

}  // namespace

// The out-of-moves offer always stands above a bottom inset. The quit confirmation rises above it
// only on a tall screen, and there without the Van cat, which keeps its height.
PleaPanel& PleaPanel::Build(Node& parent, std::string name, std::string_view titleKey,
                            SadHeroPopup popup) {
  const GeneralHelper& helper = GeneralHelper::Instance();
  const bool rises = popup == SadHeroPopup::OutOfMoves || helper.IsTallScreen();
  const float lift = rises ? helper.GetSafeAreaBottomHeight() : 0;
  Node& root = AddRect(parent, std::move(name), {Anchor::Bottom, {0, kFrameY + lift}}).GetNode();
  auto& panel = root.Add<PleaPanel>();
  const CatType hero = PlayerDataManager::Instance().GetSelectedCat().catType;
  const SadHeroHolder holder = SadHeroHolderOf(popup, hero);
  const bool keepsHeight = popup == SadHeroPopup::LevelQuit && hero == CatType::VanCat;
  const Vec2 feet = kCatFeet - Vec2{0, keepsHeight ? lift : 0};
  panel.cat = root.AddChild(std::string(holder.name), feet)
                  .Add<PopupCat>(holder.character, HasFrameStyle(hero), holder.scale);

  const PopupFrame frame = AddPopupFrame(root, "Frame", kFrameSize, titleKey);
  panel.frame_ = frame.root;
  panel.body = frame.body;
  panel.closeButton = frame.close;
  frame.root.SetActive(false);

  panel.bubble = AddRect(root, "Warning", {.position = kBubbleCenter}).GetNode();
  return panel;
}

void PleaPanel::Open(float seconds) {
  isOpen_ = true;
  KillTweensOf(*frame_);
  frame_->SetLocalScale(0);
  frame_->SetActive(true);
  Tween(*frame_).Scale(1, seconds).Ease(Ease::OutBack).OnComplete([this] {
    if (!cat->IsRunning()) cat->Rise();
  });
}

void PleaPanel::Close(float seconds, float delay) {
  isOpen_ = false;
  KillTweensOf(*frame_);
  Tween(*frame_).Scale(0, seconds).Delay(delay).Ease(Ease::InBack).OnComplete([this] {
    frame_->SetActive(false);
  });
}

}  // namespace mv
