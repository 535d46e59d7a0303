/*
 * Lays out the booster buttons and passes calls on to them by index. OnCreate must come first, as
 * the other methods use the buttons it stores, and Initialize then binds them all to the same
 * handlers.
 */
#include "hud/boosters/hud_bottom_bar.h"

#include "engine/ui/builders.h"

namespace mv::BasicMatch3 {
namespace {

constexpr std::array kBoosters{BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                               BoosterType::HammerLevel3, BoosterType::Paw};
constexpr Vec2 kFirstButton{-345, 88};
constexpr Vec2 kButtonSize{164, 164};
constexpr float kButtonSpacing = 230;

}  // namespace

void HudBottomBar::OnCreate() {
  // It reaches below the screen, for when it is lifted above the safe area.
  AddImage(*this, "Bar", "hud/bottom_bar", {.position = {0, 10}});
  for (int i = 0; i < std::ssize(kBoosters); ++i) {
    // The centres fall at x = -345, -115, 115 and 345, evenly about the middle.
    const Place place{.position = kFirstButton + Vec2(i * kButtonSpacing, 0), .size = kButtonSize};
    const std::string name = std::string(ToString(kBoosters[i])) + "Button";
    boosterButtons[i] = AddRect(*this, name, place).GetNode().Add<HudBoosterButton>(kBoosters[i]);
  }
}

void HudBottomBar::Initialize(const BoosterHandlers& handlers) {
  for (const Ref<HudBoosterButton>& button : boosterButtons) button->SetData(handlers, gsc);
}

void HudBottomBar::DisableBoosterButtons() {
  for (const auto& button : boosterButtons) button->SetAsNotClickable();
}

void HudBottomBar::EnableBoosterButtons(int buttonIndex) {
  // Switching all off first leaves no earlier button on. Locked buttons ignore both calls, and an
  // index that matches none enables none.
  DisableBoosterButtons();
  for (int i = 0; i < std::ssize(boosterButtons); ++i) {
    if (buttonIndex == -1 || buttonIndex == i) boosterButtons[i]->SetAsClickable();
  }
}

HudBoosterButton* HudBottomBar::GetBoosterButtonByIndex(int buttonIndex) const {
  // Any other index outside the array makes at() throw.
  return buttonIndex == -1 ? nullptr : boosterButtons.at(buttonIndex).Get();
}

}  // namespace mv::BasicMatch3
