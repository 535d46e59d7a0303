#include "shell/main_menu/main_menu_safe_area.h"

#include "engine/ui/builders.h"

namespace mv {
namespace {

/// Taller than any inset, so that it covers the edge on every screen.
constexpr float kBarHeight = 400;
constexpr float kToFrontAfter = 0.2f;

}  // namespace

MainMenuSafeArea& MainMenuSafeArea::Build(Node& canvas, Node& safeArea) {
  Image& bar = AddFill(safeArea, "SafeAreaBlack", kBlack,
                       {Anchor::TopEdge, {0, 0}, {0, kBarHeight}, {0.5f, 0}});
  auto& keeper = bar.GetNode().Add<MainMenuSafeArea>();
  keeper.safeAreaBlack = bar.GetNode();
  keeper.canvas = canvas;
  return keeper;
}

void MainMenuSafeArea::OnStart() {
  After(kToFrontAfter, [this] {
    if (!safeAreaBlack || !canvas) return;
    safeAreaBlack->SetParent(*canvas);
    safeAreaBlack->SetAsLastSibling();
  });
}

}  // namespace mv
