#include "shell/main_menu/top_hud/gem_main_menu.h"

#include "backend/analytics/brontel_event_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/widgets/kit.h"
#include "shell/main_menu/top_hud/menu_page_link.h"

namespace mv {
namespace {

// A gem on the end of a plate that holds the count, with a plus at the other end.
constexpr Place kCounter{Anchor::Right, {-24, 0}, {370, 136}, {1, 0.5f}};
constexpr Place kPlate{Anchor::Left, {62, -2}, {300, 92}, {0, 0.5f}};
constexpr Place kGem{Anchor::Left, {4, 0}, {128, 128}, {0, 0.5f}};
// From the gem's edge to the plus's rim, so that five digits stay clear of the plus.
constexpr Place kCount{Anchor::Left, {130, 0}, {140, 76}, {0, 0.5f}};
constexpr float kCountSize = 54;
constexpr Place kPlus{Anchor::Right, {8, 0}, {104, 104}, {1, 0.5f}};

void OpenShop(std::string_view openedBy) {
  BrontelEventManager& analytics = BrontelEventManager::Instance();
  analytics.menuShopOpenedBy = std::string(openedBy);
  analytics.EventShopOpened(true);
}

}  // namespace

GemMainMenu& GemMainMenu::Create(Node& bar) {
  Node& node = AddRect(bar, "Gems", kCounter).GetNode();
  GemMainMenu& gems = node.Add<GemMainMenu>();
  MVButton& counter = AddButton<MVButton>(node, "GemsButton", "", Place::Stretch());
  AddImage(counter, "Plate", "menu_hud/counter", kPlate);
  AddImage(counter, "Gem", "ui/gem", kGem);
  gems.textGemCount = AddLabel(counter, "GemCount", "", kCount, kCountSize);
  gems.buttonGem = AddRoundButton(counter, "Plus", ButtonColor::Green, "ui/plus", kPlus);
  for (MVButton* button : {&counter, gems.buttonGem.Get()}) {
    button->onClick.Add(gems, [&gems] { gems.GotoMainMenuClickedGem(); });
  }
  gems.Refresh();
  PlayerDataManager::Instance().gemCountChanged.Add(gems, [&gems](int) { gems.Refresh(); });
  return gems;
}

void GemMainMenu::Refresh() {
  const int gems = PlayerDataManager::Instance().GetGemCount();
  if (gems == shown_) return;
  shown_ = gems;
  textGemCount->SetText(std::to_string(gems));
}

void GemMainMenu::GotoMainMenuClickedGem() {
  BrontelEventManager::Instance().NavigationTabEvent("6");
  OpenShop("menuGemButton");
  SelectMenuPage(hssRef, GetNode(), MenuPages::kShop);
}

void GemMainMenu::GotoMainMenuClickedShopButton() { OpenShop("menuShopButton"); }

void GemMainMenu::GotoMainMenuClickedLivesRefill() { OpenShop("livesRefillButton"); }

}  // namespace mv
