/*
 * Puts a component on the popup that `DrawInfLifePopup` draws, and registers its builder with the
 * menu's host. The view hands over the time text and the claim button, and a tap on the button
 * goes straight to the controller. `Open` writes the caption and clears both click flags, so it is
 * needed at each showing: without it the last amount would still stand.
 */
#include "shell/popups/inf_life_gift_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/text_styles.h"
#include "foundation/screens/popup_host.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "menu_pages/bank/inf_life_popup_view.h"
#include "shell/main_menu/main_menu_popup_controller.h"

namespace mv {
namespace {

/// Up to this, the number counts hours.
constexpr int kLastHours = 28;

constexpr PopupStyle kStyle{.sound = nullptr, .backdropFadesIn = false};

}  // namespace

std::string InfLifePopupMainMenu::TimeCaption(int amount) {
  // The comparison is strict: 28 still gives "28h", and 29 is the first to give "29m". The amount
  // is written as it comes and never converted, so 60 reads "60m".
  return std::to_string(amount) + (amount > kLastHours ? "m" : "h");
}

InfLifePopupMainMenu& InfLifePopupMainMenu::Build(Node& layer,
                                                  MainMenuPopupController& controller) {
  const InfLifePopupView view = DrawInfLifePopup(layer);
  auto& popup = view.root.Add<InfLifePopupMainMenu>();
  popup.timeText = view.timeText;
  popup.claimButton = view.claimButton;
  // The handler outlives this call, so it holds the controller by a `Ref` and not through the
  // parameter.
  popup.claimButton->onClick.Add(
      popup, [owner = Ref<MainMenuPopupController>(controller)] { owner->HideInfLivePopup(); });
  return popup;
}

void InfLifePopupMainMenu::Open(int amount) {
  infLifeClicked = false;
  infLifeClicked2 = false;
  timeText->SetText(TimeCaption(amount));
}

void RegisterInfLifeGiftPopup(PopupHost& host, MainMenuPopupController& controller) {
  host.Register(
      MVPopup::PopupType::InfLifePopup,
      [owner = Ref<MainMenuPopupController>(controller)](Node& layer) -> Node& {
        return InfLifePopupMainMenu::Build(layer, *owner).GetNode();
      },
      kStyle);
}

}  // namespace mv
