// The heroes page: what each card shows of its cat, the marker of a hero not yet looked at, and
// the info popup that an owned hero's card opens.

#include "board/records/level_loader.h"
#include "engine/render/picture.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/localization/languages.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"
#include "foundation/screens/page_host.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/heroes/cat_info_popup.h"
#include "menu_pages/heroes/hero_page_card_prefab.h"
#include "menu_pages/heroes/main_menu_hero_page.h"
#include "platform/platform.h"
#include "rewards/card_art.h"
#include "shell/main_menu/main_menu_pages.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "support/game_fixture.h"
#include "support/menu_taps.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

// Fixture that runs the heroes page inside the real main menu scene. Its helpers look everything
// up again on each call, so they stay right after a reload, whereas a reference kept from before
// one does not.
class HeroPage : public GameTest {
 protected:
  HeroPage() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    // The level scene is registered with an empty builder, so the name is known to the world
    // without a board being built.
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
  }

  static void Enter(int level) {
    // The level is set before the menu loads, because the cards are drawn from the player's data
    // as the menu starts. The second that follows lets that start finish.
    PlayerDataManager::Instance().SetPlayerLevel(level, false);
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(1);
  }
  static Node& Menu() { return *TheWorld().FindScene(scenes::kMainMenu); }
  static MainMenuHeroPage& Page() {
    return MainMenuHeroPage::Of(Menu().Find("MenuSlider")->Require<PageHost>());
  }
  static HeroPageCardPrefab& Card(CatType cat) {
    // Cats are numbered from 1 and the page's cards from 0, hence the minus one; at() throws for a
    // cat beyond the list.
    return *Page().cards.at(static_cast<int>(cat) - 1);
  }
  static MainMenuPopupController& Popups() {
    return Menu().Find("Popups")->Require<MainMenuPopupController>();
  }
  static PopupHost& Host() { return *Popups().host; }
  // Returns null while the menu has no such node, so a test must check it before use.
  static CatInfoPopup* InfoPopup() {
    Node* node = Menu().Find("CatInfoPopup");
    return node ? node->Get<CatInfoPopup>() : nullptr;
  }
  // Writes straight into the player's record and redraws nothing; the card shows the change only
  // after its Init.
  static void SetCard(CatType cat, int level, int count) {
    CardData& card = PlayerDataManager::Instance().GetCard(CardOf(cat));
    card.level = level;
    card.count = count;
  }
};

// An owned card shows its level and its stickers towards the next one, as the page is meant to.
TEST_F(HeroPage, EachCardShowsItsCatAsItsLevelAndStickersSay) {
  Enter(40);
  // Level and count together choose the look. Level 0 with 3 stickers is a locked cat with a bar
  // at 3/10, while level 0 with none is the question mark with no bar. The goal grows with the
  // level, 10, 20, then 40, and the top level has no next goal, so its count is hidden though its
  // bar stays.
  const struct {
    const char* name;
    int level, count;
    std::string picture;
    bool levelShown, barShown, countShown, opensInfo;
    std::string countText;
  } cases[] = {
      {"owned", 1, 0, CardFace(CardType::CatScottishFold, HeroPose::Open), true, true, true, true,
       "0/20"},
      {"owned at the second level", 2, 7, CardFace(CardType::CatScottishFold, HeroPose::Open), true,
       true, true, true, "7/40"},
      {"at the top level", 4, 0, CardFace(CardType::CatScottishFold, HeroPose::Open), true, true,
       false, true, ""},
      {"locked with stickers", 0, 3, CardFace(CardType::CatScottishFold, HeroPose::Locked), false,
       true, true, false, "3/10"},
      {"unknown", 0, 0, "hero_page/question_mark", false, false, false, false, ""},
  };
  for (const auto& c : cases) {
    SetCard(CatType::ScottishFold, c.level, c.count);
    HeroPageCardPrefab& card = Card(CatType::ScottishFold);
    // Init takes the cat's number counted from 1, unlike the info popup, whose index counts from
    // 0.
    card.Init(static_cast<int>(CatType::ScottishFold));
    EXPECT_EQ(card.imgHero->picture, FindPicture(c.picture)) << c.name;
    // The level and count texts are checked through the hierarchy, since they may be hidden by a
    // parent and still be active themselves.
    EXPECT_EQ(card.textLevel->GetNode().IsActiveInHierarchy(), c.levelShown) << c.name;
    EXPECT_EQ(card.imgBarBase->GetNode().IsActiveSelf(), c.barShown) << c.name;
    EXPECT_EQ(card.textCardCount->GetNode().IsActiveInHierarchy(), c.countShown) << c.name;
    EXPECT_EQ(card._infoButton->interactable, c.opensInfo) << c.name;
    if (c.countShown) {
      EXPECT_EQ(card.textCardCount->PlainText(), c.countText) << c.name;
    }
    if (c.levelShown) {
      EXPECT_EQ(card.textLevel->PlainText(), "Level " + std::to_string(c.level)) << c.name;
    }
    // At the top level there is no next goal to divide the count by, so the fill must not turn
    // into infinity or NaN there.
    EXPECT_TRUE(std::isfinite(card.FillAmount())) << c.name;
    // The same card is initialised once per case, so a scale that was multiplied and not set would
    // have drifted from 1.3 by the second one.
    EXPECT_THAT(card.GetNode().LocalScale(), testing::Eq(Vec2(1.3f))) << c.name;
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

TEST_F(HeroPage, TheMenuDrawsEveryCardAsItStartsWhetherOrNotThePageIsShown) {
  Enter(40);
  // A precondition for the rest: were the heroes page the selected one, the cards could have been
  // drawn by being shown, and the test would prove nothing about the start.
  ASSERT_NE(Menu().Find("MenuSlider")->Require<PageHost>().Selected(), PageIndex(MenuPage::Heroes))
      << "the menu opens on the play page";
  // Card types and cat numbers share the values from 1 to kCatCount, so number names both the card
  // and, less one, its place on the page.
  for (int number = 1; number <= kCatCount; ++number) {
    const HeroPageCardPrefab& card = *Page().cards[number - 1];
    EXPECT_EQ(card.cardData.card, static_cast<CardType>(number));
    EXPECT_EQ(card.cardLevel, PlayerDataManager::Instance().GetCardLevel(card.cardData.card));
  }
}

// The pages need no level, so one that cannot be read yet leaves them drawn all the same.
TEST_F(HeroPage, ThePagesAreDrawnAlsoWhileTheLevelCannotBeRead) {
  // An empty optional stands for a level that cannot be read. The source is set on the class and
  // not on an object, so it is reset as soon as the menu has loaded, before it can reach other
  // tests.
  BasicMatch3::SetLevelSource([](std::string_view) { return std::optional<std::string>(); });
  Enter(40);
  BasicMatch3::SetLevelSource({});
  EXPECT_EQ(Card(CatType::Sphynx).cardData.card, CardType::CatSphynx);
  EXPECT_EQ(Card(CatType::Sphynx).imgHero->picture,
            FindPicture(CardFace(CardType::CatSphynx, HeroPose::Open)));
}

TEST_F(HeroPage, TheNewMarkerStaysGoneOnceTheInfoPopupHasOpenedAlsoAfterARestart) {
  Enter(40);
  HeroPageCardPrefab& card = Card(CatType::Sphynx);
  // The marker is for an owned hero not yet looked at, so the cat must really be owned at level 40
  // for the checks to mean anything.
  ASSERT_EQ(card.cardLevel, 1);
  EXPECT_TRUE(card.firstTimeImage->IsActiveSelf());
  // The second cat is the control: its marker must outlast the opening of the first one's popup,
  // also after the restart, because the flag is kept for each card.
  EXPECT_TRUE(Card(CatType::EuropeanShortHair).firstTimeImage->IsActiveSelf());

  card._infoButton->Click();
  RunFor(0.1f);
  EXPECT_FALSE(card.firstTimeImage->IsActiveSelf());
  // The preference is the page's prefix followed by the card's name, and it is what carries the
  // marker's state over the restart.
  EXPECT_EQ(Prefs().GetInt("firstTimeHeroPageCatSphynx"), 1);
  ASSERT_NE(InfoPopup(), nullptr);
  EXPECT_EQ(InfoPopup()->catIndex, static_cast<int>(CatType::Sphynx) - 1);

  Restart();
  // The restart leaves a world that has to be told of the menu scene again before Enter can load
  // it. The card reference from above belongs to the old scene, so the cards are looked up afresh.
  TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
  Enter(40);
  EXPECT_FALSE(Card(CatType::Sphynx).firstTimeImage->IsActiveSelf());
  EXPECT_TRUE(Card(CatType::EuropeanShortHair).firstTimeImage->IsActiveSelf());
}

// The event buttons stand under the star bar, where the clans' first cards are: on the heroes page
// none of them may lie over a card, or take its taps, on a tall, a short or a wide screen. On the
// play page they are there.
TEST_F(HeroPage, NoEventButtonLiesOverACardOnAnyScreen) {
  // The shapes are 9:16, the taller 9:21 and the wider 3:4. The window is fitted before the menu
  // is entered, so that the menu is laid out for it from the start.
  for (const Vec2& window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}}) {
    TheScreen().FitToWindow(window);
    Enter(40);
    // The week's hidden treasure greets the player on the first visit, and its button joins the
    // left column.
    RunFor(5);
    // The greeting comes on the first visit only, so later rounds of the loop may find no popup to
    // close.
    if (menu_taps::Shown("HiddenTreasurePopup/Panel/CloseButton")) {
      menu_taps::Tap("HiddenTreasurePopup/Panel/CloseButton");
    }
    RunFor(2);
    PageHost& pages = Menu().Find("MenuSlider")->Require<PageHost>();
    const std::string where = fmt::format("at {}x{}", window.x, window.y);
    std::vector<Node*> buttons;
    for (const char* column : {"EventButtonsLeft", "EventButtonsRight"}) {
      for (const auto& button : Menu().Find(column)->Children()) {
        // Only buttons that are active on the play page are gathered; an inactive one neither
        // draws nor takes taps.
        if (button->IsActiveInHierarchy()) buttons.push_back(button.get());
      }
    }
    // Without this lower bound an empty list would let every check below pass.
    ASSERT_GE(std::ssize(buttons), 4)
        << where << ": the treasure's, the quest's, the gift's and the tower's";
    // A button draws nothing of its own, only its icon and its pill, so its column tells.
    const auto seen = [](const Node& button) { return DrawnAlpha(*button.Parent()); };
    for (Node* button : buttons) {
      // Being seen and tappable on the play page is checked first, so that a button hidden
      // everywhere cannot pass as hidden from the cards.
      EXPECT_GT(seen(*button), 0.99f) << where << ": " << button->name << " on the play page";
      EXPECT_TRUE(GroupsAllow(*button, &CanvasGroup::blocksTaps)) << where << ": " << button->name;
    }
    pages.Select(PageIndex(MenuPage::Heroes));
    RunFor(1);
    for (Node* button : buttons) {
      // A button counts as met if it can either be seen or be tapped: one that has faded out but
      // still blocks taps would keep the player from the card under it. Only a button that does
      // neither may share a card's place.
      const bool met = seen(*button) > 0.01f || GroupsAllow(*button, &CanvasGroup::blocksTaps);
      if (!met) continue;
      for (const Ref<HeroPageCardPrefab>& card : Page().cards) {
        EXPECT_TRUE(ScreenRect(*button).Intersection(ScreenRect(card->GetNode())).IsEmpty())
            << where << ": " << button->name << " over " << card->GetNode().name;
      }
    }
  }
}

TEST_F(HeroPage, ACardOfAHeroNotYetOwnedOpensNoInfoPopup) {
  Enter(40);
  // Four stickers but level 0 make this the locked look and not the question mark. Init has to
  // follow, because it is what turns the info button off for the changed record.
  SetCard(CatType::VanCat, 0, 4);
  Card(CatType::VanCat).Init(static_cast<int>(CatType::VanCat));
  Card(CatType::VanCat)._infoButton->Click();
  RunFor(0.5f);
  EXPECT_FALSE(Host().IsShown(PopupType::CatInfoPopup));
}

// The index is kept even when the popup refuses to move again so soon.
TEST_F(HeroPage, TheInfoPopupIsGuardedAndShrinksAwayToATenthOfItsSize) {
  Enter(40);
  // The two calls come in the same frame. The second stores its index, 5, but the popup ignores it
  // and stays with 2, so the controller's index and the popup's can differ for a time.
  Popups().ShowCatInfoPopup(2);
  Popups().ShowCatInfoPopup(5);
  EXPECT_EQ(Popups()._catInfoClickedCatIndex, 5);
  RunFor(0.5f);
  CatInfoPopup& popup = *InfoPopup();
  EXPECT_EQ(popup.catIndex, 2) << "the second show came too soon";
  EXPECT_TRUE(Host().IsShown(PopupType::CatInfoPopup));
  // The open popup stands at the controller's fitting scale and not at 1, so the end of the shrink
  // is a tenth of this value.
  const float fit = MainMenuPopupController::HandleScale();
  EXPECT_THAT(popup.GetNode().LocalScale(), testing::Eq(Vec2(fit)));

  Popups().HideCatInfoPopup();
  // The shrink ends between 0.35 and 0.55 seconds after the hide, and only then does the node go
  // inactive.
  RunFor(0.35f);
  EXPECT_TRUE(popup.GetNode().IsActiveSelf()) << "still shrinking";
  RunFor(0.2f);
  EXPECT_FALSE(popup.GetNode().IsActiveSelf());
  EXPECT_NEAR(popup.GetNode().LocalScale().x, 0.1f * fit, 1e-4f);
}

// Outlanders, None and even a value outside the enum, such as 7, all fall to variant 2. The result
// therefore stays within 0 to 2, the range in which a look exists.
TEST(CatInfoPopupVariant, TheProtectorsAndTheEldersHaveTheirOwnAndEveryoneElseTheThird) {
  const struct {
    CatGroup group;
    int variant;
  } cases[] = {{CatGroup::Protectors, 0},
               {CatGroup::Elders, 1},
               {CatGroup::Outlanders, 2},
               {CatGroup::None, 2},
               {static_cast<CatGroup>(7), 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(CatInfoPopup::VariantOf(c.group), c.variant) << static_cast<int>(c.group);
  }
}

TEST_F(HeroPage, EveryCatHasItsProfileInItsClansLookInEveryLanguage) {
  Enter(40);
  // The popup is opened once and then given each cat through Init, which redraws it in place
  // without waiting for the guarded show and hide.
  Popups().ShowCatInfoPopup(0);
  RunFor(0.5f);
  CatInfoPopup& popup = *InfoPopup();
  for (int i = 0; i < kCatCount; ++i) {
    const CatInfoSO& cat = CatInfoSOs()[i];
    // The profiles are stored in the order of the cat numbers but from 0, so profile i belongs to
    // cat i + 1. A profile out of order would show up here as a wrong clan.
    EXPECT_EQ(cat.catGroup, GroupOf(static_cast<CatType>(i + 1))) << cat.catName;
    popup.Init(i);
    EXPECT_EQ(popup.catNameText->PlainText(), cat.catName);
    // GetText returns the string with its colour tags, which are part of what is checked here,
    // whereas PlainText above leaves the tags out.
    EXPECT_EQ(popup.ageInfoText->GetText(), "<color=#" + std::string(cat.titleColorHex) +
                                                ">Age : <#FFFFFF>" + std::string(cat.ageInfo) +
                                                "</color>");
    EXPECT_EQ(popup.catStandPoseImage->picture, FindPicture(cat.catStandPose)) << cat.catName;
    // The poses come in different shapes, so each is scaled to a height of 450 whatever its
    // picture's own size.
    EXPECT_FLOAT_EQ(RectOf(*popup.catStandPoseImage).Size().y, 450) << cat.catName;
    const std::string clan[] = {"protectors", "elders", "outlanders"};
    EXPECT_EQ(popup.popupTopImage->picture, FindPicture("hero_info/top_" + clan[popup.variant]))
        << cat.catName;
    // These fields hold localization keys and not texts; a missing one is named by the failure
    // message.
    for (std::string_view key : {cat.zodiacInfo, cat.likesInfo, cat.dislikesInfo, cat.mottoInfo,
                                 cat.powerInfo, cat.aboutInfo}) {
      EXPECT_TRUE(LocalizationManager::Instance().HasString(key)) << key;
    }
  }
  // Every text of every cat fits its place in every language, at no less than its smallest size.
  for (const Language& language : kLanguages) {
    LocalizationManager::Instance().ChangeLanguage(language.code);
    for (int i = 0; i < kCatCount; ++i) {
      popup.Init(i);
      for (Text* text : {&*popup.likesInfoText, &*popup.disLikesInfoText, &*popup.mottoInfoText,
                         &*popup.powerInfoText, &*popup.aboutInfoText}) {
        const Vec2 box = RectOf(*text).Size();
        // A copy of the format, since the edits below overwrite it. Each of these texts must have
        // an automatic size, as its smallest value is read without a check.
        const TextFormat shown = text->format;
        text->format.Edit().fontSize = shown.autoSize->min;
        // With automatic sizing off, the text is measured at exactly its smallest size, at the
        // width of its box. If it is too tall even so, no size the layout may choose would fit.
        text->format.Edit().autoSize.reset();
        EXPECT_LE(text->PreferredHeight(box.x), box.y)
            << language.code << " " << CatInfoSOs()[i].catName << ": " << text->PlainText();
        // The format is put back because the same popup and its texts serve every cat and language
        // that follow.
        text->format = shown;
      }
    }
  }
  EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace mv
