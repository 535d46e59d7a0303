#include "shell/main_menu/main_menu_scene.h"

#include "engine/ui/builders.h"
#include "events/acorn_streak/acorn_play_button_sticker.h"
#include "events/model/mv_game_event_manager.h"
#include "foundation/crash_metadata.h"
#include "foundation/frame_counter.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/scene_hand_over.h"
#include "foundation/sorting_layers.h"
#include "foundation/support_desk.h"
#include "foundation/widgets/buttons.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/safe_area.h"
#include "level_entry/level_enter_popup.h"
#include "level_entry/level_enter_popup_spawn.h"
#include "menu_pages/heroes/main_menu_hero_page.h"
#include "menu_pages/inventory/main_menu_inventory_page.h"
#include "menu_pages/quests/daily_quest_popup.h"
#include "menu_pages/quests/main_menu_quest_page.h"
#include "menu_pages/quests/quest_manager.h"
#include "menu_pages/story/main_menu_story_page.h"
#include "shell/loading/loading_scene.h"
#include "shell/main_menu/events/halloween_symbol.h"
#include "shell/main_menu/events/main_menu_event_controller.h"
#include "shell/main_menu/friends/friend_gift_panel.h"
#include "shell/main_menu/main_menu_animation_controller.h"
#include "shell/main_menu/main_menu_chrome.h"
#include "shell/main_menu/main_menu_hide_hud.h"
#include "shell/main_menu/main_menu_pages.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_safe_area.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "shell/main_menu/main_menu_tab_bar.h"
#include "shell/main_menu/menu_event_buttons.h"
#include "shell/main_menu/star_bar/stars_to_progress_bar.h"
#include "shell/main_menu/top_hud/gem_main_menu.h"
#include "shell/main_menu/top_hud/top_hud_lives.h"
#include "shell/main_menu/tutorial/main_menu_tutorial_controller.h"

namespace mv {
namespace {

constexpr Sorting kPopupSorting{Layer::HUD, 10};
/// Over the popups, under the loading curtain.
constexpr Sorting kBlockerSorting{Layer::Tutorial, 50};
constexpr Sorting kTransitionSorting{Layer::Loading, 40};

constexpr float kTopBarHeight = 190;
constexpr float kProgressBarDrop = 200;
constexpr Vec2 kBackdropSize{1440, 2560};
constexpr float kEventButtonSpacing = 16;
constexpr float kEventButtonsBelowChests = 24;
constexpr float kEventButtonsFadeSeconds = 0.2f;

struct Bars {
  Node& top;
  Node& progress;
  Node& eventHolder;
  Node& left;
  Node& right;
  Node& leftHome;
  Node& rightHome;
};

struct Pages {
  PageHost& host;
  MainMenuStoryPage& story;
};

Pages BuildPages(Node& safeArea) {
  PageHost& pages = PageHost::Build(safeArea, "MenuSlider", Place::Stretch());
  AddMenuPages(pages, MenuPageRows());
  pages.Show(PageIndex(MenuPage::Play));
  Node& story = pages.Built(PageIndex(MenuPage::Story));
  return {pages, *Ref<MainMenuStoryPage>(story.GetInChildren<MainMenuStoryPage>())};
}

Bars BuildBars(Node& safeArea) {
  Node& top = AddPanel(safeArea, "TopBar", "menu/top_bar",
                       {Anchor::TopEdge, {0, 0}, {0, kTopBarHeight}, {0.5f, 1}})
                  .GetNode();
  Node& progress = AddRect(safeArea, "ProgressBar",
                           {Anchor::TopEdge, {0, -kProgressBarDrop}, {0, 160}, {0.5f, 1}})
                       .GetNode();
  Node& left = AddRect(progress, "EventButtonsLeft", {Anchor::TopLeft, {90, -120}}).GetNode();
  Node& right = AddRect(progress, "EventButtonsRight", {Anchor::TopRight, {-90, -120}}).GetNode();
  // Each column stacks its buttons down from its top, clear of the star bar's chests.
  for (Node* column : {&left, &right}) {
    RectOf(*column).SetPivot({0.5f, 1});
    ColumnLayout& stack = column->Add<ColumnLayout>(kEventButtonSpacing);
    stack.padding.top = kEventButtonsBelowChests;
    stack.fit = Fit::Both;
  }
  BuildMenuEventButtons(left, right, PlayerDataManager::Instance().currentEvent);
  Node& leftHome = AddRect(progress, "EventsLeftHome", {Anchor::TopLeft, {90, -120}}).GetNode();
  Node& rightHome = AddRect(progress, "EventsRightHome", {Anchor::TopRight, {-90, -120}}).GetNode();
  Node& holder = AddStretch(safeArea, "MainMenu").GetNode();
  return {top, progress, holder, left, right, leftHome, rightHome};
}

/// The event buttons are the play page's, like its cog: the other pages fill the width under the
/// star bar where the columns stand, and however many events run, a column can reach far down. So
/// the columns fade out, and let taps through, while another page is shown.
void KeepEventButtonsOnThePlayPage(PageHost& pages, const Bars& bars) {
  const std::array<Ref<CanvasGroup>, 2> columns{bars.left.Add<CanvasGroup>(),
                                                bars.right.Add<CanvasGroup>()};
  pages.onPageChanged.Add(pages, [&pages, columns](int page) {
    const bool play = page == PageIndex(MenuPage::Play);
    for (const Ref<CanvasGroup>& column : columns) {
      KillTweensOf(*column);
      column->Fade(pages, play ? 1.f : 0.f, kEventButtonsFadeSeconds);
      column->interactable = play;
      column->blocksTaps = play;
    }
  });
}

/// The cog on the play page, which opens the settings; in a holder of its own, which the HUD's
/// hider moves with the bottom bar.
Node& AddSettingsButton(PageHost& pages, MainMenuPopupController& popups) {
  Node& page = pages.Built(PageIndex(MenuPage::Play));
  Node& holder = AddStretch(page, "SettingsHolder").GetNode();
  MVButton& cog = AddRoundButton(holder, "SettingsButton", ButtonColor::Blue, "hud/gear",
                                 {Anchor::BottomLeft, {115, 370}, {150, 150}});
  // The settings refuse to come while a press plays, so this one's press follows the tap.
  cog.onClick.Clear();
  const Ref<MainMenuPopupController> owner = popups;
  cog.onClick.Add(
      popups, [owner, press = Ref<ButtonSelfAnimate>(cog.GetNode().Require<ButtonSelfAnimate>())] {
        owner->ShowSettingsPopup();
        press->MvClicked();
      });
  return holder;
}

Node& AddSortedBlocker(Node& canvas, std::string name) {
  Node& blocker = AddBlocker(canvas, std::move(name)).GetNode();
  blocker.Add<Canvas>(kBlockerSorting);
  blocker.SetActive(false);
  return blocker;
}

}  // namespace

void BuildMainMenuScene(Node& root) {
  SupportDesk::Instance().SetHiddenFields();
  root.After(0.1f, [] { SupportDesk::Instance().SetLanguage(); });
  FrameCounter::Create(root);
  Node& controllerNode = root.AddChild(std::string(MainMenuSceneController::kNodeName));
  // The week's events start before anything that shows them is built.
  controllerNode.Add<MVGameEventManager>().Init();
  auto& controller = controllerNode.Add<MainMenuSceneController>();
  auto& queue = root.AddChild("MainMenuAnimationController").Add<MainMenuAnimationController>();

  Node& canvas = AddCanvas(root, "Canvas").GetNode();
  controller.canvasGroup = canvas.Add<CanvasGroup>();
  // The fade is the first of the canvas's children while the menu is not hidden behind it.
  Image& fade = AddFill(canvas, "Fade", kBlack.WithAlpha(0));
  fade.GetNode().SetActive(false);
  Image& eventsFade = AddFill(canvas, "EventsFade", kBlack.WithAlpha(0));
  eventsFade.GetNode().SetActive(false);
  // Drawn for the tallest and the widest screens, it is cut, never stretched.
  Image& backdrop = AddImage(canvas, "Backdrop", "menu/backdrop", {.size = kBackdropSize});

  RectTransform& safeArea = AddSafeArea(canvas);
  MainMenuSafeArea::Build(canvas, safeArea.GetNode());
  const auto [pages, story] = BuildPages(safeArea.GetNode());
  const Bars bars = BuildBars(safeArea.GetNode());
  KeepEventButtonsOnThePlayPage(pages, bars);
  MainMenuTabBar& tabBar = MainMenuTabBar::Build(safeArea.GetNode(), pages);
  AcornPlayButtonSticker::Create(tabBar.buttons[MainMenuTabBar::kPlayTab]->GetNode());
  // The stars fly over the pages and both bars.
  Node& flights = AddStretch(safeArea, "StarFlights").GetNode();
  StarsToProgressBar& starBar = StarsToProgressBar::Build(
      bars.progress, flights, tabBar.buttons[MainMenuTabBar::kPlayTab]->GetNode(),
      *tabBar.textPlay);

  Node& layer = AddStretch(canvas, "Popups").GetNode();
  layer.Add<Canvas>(kPopupSorting);
  auto& popups = layer.Add<MainMenuPopupController>();
  TopHudLives& lives = TopHudLives::Create(bars.top, *popups.host);
  lives.GetNode().Add<FriendGiftStart>();
  // The chest catalogue draws the hero and inventory pages, and a hero's card opens its popup.
  MainMenuHeroPage::Of(pages).Connect(*starBar.crRef, popups);
  MainMenuInventoryPage::Of(pages).Connect(*starBar.crRef);
  controller.crRef = starBar.crRef;
  GemMainMenu::Create(bars.top);

  auto& hud = AddStretch(canvas, "HideHud").GetNode().Add<MainMenuHideHud>();
  hud.bottombar = tabBar.GetNode();
  hud.topBar = bars.top;
  hud.progressBar = bars.progress;
  hud.fade = fade;
  hud.eventsFade = eventsFade;
  hud.mainMenu = bars.eventHolder;
  hud.eventButtonsLeft = bars.left;
  hud.eventButtonsRight = bars.right;
  hud.eventsButtonLeftFirstPos = bars.leftHome;
  hud.eventsButtonRightFirstPos = bars.rightHome;
  root.Add<MainMenuChrome>().hud = hud;

  MainMenuEventController& events = MainMenuEventController::Create(canvas, bars.right);
  events.mmhhRef = hud;
  events.mmscRef = controller;
  events.mmacRef = queue;
  events.mmpcRef = popups;
  controller.mmecRef = events;
  popups.halloweenSymbol = HalloweenSymbol::Create(
      bars.left, popups,
      [owner = Ref<MainMenuPopupController>(popups)] { owner->ShowHalloweenPopup(); });

  // The daily quests are renewed as the scene starts, and shown on the page that their popup holds.
  QuestManager& quests = root.AddChild("QuestManager").Add<QuestManager>();
  quests.mmqp = DailyQuestPage(*popups.host);
  quests.mmecRef = events;
  quests.mmqp->questSymbol = events.buttonSymbolDailyQuest;

  MainMenuTutorialController& tutorial = MainMenuTutorialController::Create(canvas);
  tutorial.mainPlayButton = tabBar.buttons[MainMenuTabBar::kPlayTab]->GetNode();
  tutorial.progressBarObject = bars.progress;
  tutorial.animationsObjects.assign(starBar.chests.begin(), starBar.chests.end());
  tutorial.chest1Loc = starBar.chests[0];
  starBar.lessons = tutorial.GetNode();
  controller.tutorial = tutorial;
  controller.levelEnterPopupSpawn = LevelEnterPopupSpawn::Create(layer, LevelEnterPopup::kMainMenu);

  queue.disableClickObject = AddSortedBlocker(canvas, "DisableClickObject");
  queue.disableClickObjectt3 = AddSortedBlocker(canvas, "DisableClickObject3");
  starBar.clickBlocker = AddSortedBlocker(canvas, "DisableClickObject2");
  // Whichever scene the menu comes from, the picture that covered the change stays up without a
  // gap while the menu builds: the start-up's cover, or the level's curtain.
  controller.newLoadingScene = LoadingScene::Create(canvas);
  LoadingScene& transition = LoadingScene::Create(canvas);
  transition.GetNode().name = "TransitionPanel";
  transition.GetNode().Require<Canvas>().OverrideSorting(kTransitionSorting);
  if (TheSceneHandOver().comesFromLoginScene) {
    transition.PlayIdle();
  } else {
    controller.newLoadingScene->PlayIdle();
  }

  story.backGroundImage = backdrop;
  story.hssRef = pages;
  story.mmhhRef = hud;
  queue.mmspRef = story;
  popups.mmhhRef = hud;
  popups.mmscRef = controller;
  popups.livesPopupRef = lives;
  popups.hssRef = pages;
  hud.settingsButton = AddSettingsButton(pages, popups);
  queue.mmpcRef = popups;
  queue.mmscRef = controller;
  queue.hssRef = pages;
  queue.thlRef = lives;
  queue.tabBar = tabBar;
  queue.starsToProgressBar = starBar;
  starBar.mmacRef = queue;
  starBar.chestScreenParent = layer;
  controller.mmpcRef = popups;
  controller.mmacRef = queue;
  controller.mmhhRef = hud;
  controller.tabBar = tabBar;
  controller.lives = lives;
  controller.ssbRef = pages;
  controller.transitionPanel = transition.Group();
}

}  // namespace mv
