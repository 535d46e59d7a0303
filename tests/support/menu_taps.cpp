/*
 * Plays the main menu by pushing input events and ticking the engine, so that a press and its
 * release fall in separate ticks. Tap finds its target through Shown, which looks only in the main
 * menu's scene. The reward screens are passed without the pointer, by calling the bank and
 * emitting the claim button's signal.
 */
#include "support/menu_taps.h"

#include <gtest/gtest.h>

#include <ranges>
#include <string>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "foundation/screens/scene_names.h"
#include "foundation/widgets/buttons.h"
#include "menu_pages/bank/mv_bank.h"
#include "menu_pages/bank/shop_no_connection_popup.h"
#include "support/engine_fixture.h"
#include "support/ui_fixture.h"

namespace mv::menu_taps {

using Kind = InputEvent::Kind;

Node* Shown(std::string_view path) {
  const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
  Node* node = nullptr;
  // For "QuitPopup/Yes" this finds QuitPopup in the scene, then looks for Yes below that node.
  for (const auto part : std::views::split(path, '/')) {
    const std::string_view name(part.begin(), part.end());
    node = node ? node->Find(name) : scene ? scene->Find(name) : nullptr;
  }
  // A node also counts as hidden when one of its parents is switched off.
  return node && node->IsActiveInHierarchy() ? node : nullptr;
}

void Tap(std::string_view path) {
  Node* node = Shown(path);
  // A failed assertion returns from this function alone: no event is pushed, but the calling test
  // runs on.
  ASSERT_NE(node, nullptr) << path << " is not shown";
  const Vec2 at = ScreenRect(*node).Center();
  TheEngine().input.Push({Kind::PointerDown, at, {}});
  Tick();
  TheEngine().input.Push({Kind::PointerUp, at, {}});
  Tick();
}

std::vector<std::string> NoticesShown() {
  std::vector<std::string> texts;
  Node* scene = TheWorld().FindScene(scenes::kMainMenu);
  if (!scene) return texts;
  for (const ShopNoConnectionPopup* notice : scene->GetAllInChildren<ShopNoConnectionPopup>()) {
    // A notice can be in the tree while switched off, so its presence alone does not count.
    if (notice->GetNode().IsActiveInHierarchy()) texts.push_back(notice->text->PlainText());
  }
  return texts;
}

void PressBack() {
  for (Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    TheEngine().input.Push({kind, {}, std::string(kBackKey)});
    Tick();
  }
}

void PassRewardScreens() {
  MVBank* bank = MVBank::MainMenuBank();
  if (!bank) return;
  RunFor(1.5f);
  bank->PurchaseScreenTapToContinueTapped();
  // Gives the gift popup time to come up before it is looked for; a purchase without one ends
  // here.
  RunFor(1);
  const Node* scene = TheWorld().FindScene(scenes::kMainMenu);
  Node* gift = scene ? scene->Find("PurchaseInfLiveGiftPopup") : nullptr;
  if (gift && gift->IsActiveInHierarchy()) {
    gift->Find("Claim")->Require<MVButton>().onClick.Emit();
    RunFor(1);
  }
}

}  // namespace mv::menu_taps
