// The profile as the player edits it in the menu, against a real server: the name typed into
// the enter-your-name popup, the picture chosen among the owned heroes, and developer mode's word.

#include <ranges>

#include "backend/online_game.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "foundation/general_helper.h"
#include "foundation/screens/popup_host.h"
#include "foundation/screens/scene_names.h"
#include "menu_pages/profile/main_menu_edit_profile_popup.h"
#include "shell/main_menu/main_menu_popup_controller.h"
#include "shell/main_menu/main_menu_scene.h"
#include "shell/main_menu/main_menu_scene_controller.h"
#include "support/menu_taps.h"
#include "support/ui_fixture.h"

namespace mv {
namespace {

using menu_taps::Shown;
using menu_taps::Tap;

using Kind = InputEvent::Kind;
// Spelled in capitals so that one test can type the same letters in lower case and expect no
// match.
constexpr std::string_view kCheatWord = "QUIBBLEWAND";

// Loads the main menu on top of the online fixture, so a test starts with the menu ready for taps
// and `controller` set. Names go in through the popup's own field, as pushed input events, and
// results are read from the player's data, the preferences and the server.
class EditProfile : public OnlineGame {
 protected:
  // The order matters: the word and the player's level are in place before StartUp(), both scenes
  // are registered before one is loaded, and the controller can be fetched only once the menu
  // scene stands.
  EditProfile() {
    TheWorld().RegisterScene(scenes::kMainMenu, BuildMainMenuScene);
    TheWorld().RegisterScene(scenes::kLevel, [](Node&) {});
    platform.settings.cheatWord = kCheatWord;
    Player().SetPlayerLevel(12, false);
    StartUp();
    TheWorld().LoadScene(scenes::kMainMenu);
    RunFor(3);  // until the menu takes taps
    controller = MainMenuSceneController::Current()->mmpcRef.Get();
  }

  static PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
  /// Opens the name's popup from the profile's pencil, and types into its field.
  void Rename(std::string_view typed) {
    controller->ShowEditProfilePopup();
    RunFor(1);
    Tap("ChangeName");
    RunFor(1);
    Tap("NameField");
    // The caret goes to the end first, since Backspace removes what stands before it.
    TheEngine().input.Push({Kind::KeyDown, {}, "End"});
    TheEngine().input.Push({Kind::KeyUp, {}, "End"});
    Tick(2);
    // Twenty presses are more than the fourteen characters a name is cut to, so the old name is
    // gone before the new one arrives.
    for (int i = 0; i < 20; ++i) {
      TheEngine().input.Push({Kind::KeyDown, {}, "Backspace"});
      TheEngine().input.Push({Kind::KeyUp, {}, "Backspace"});
      Tick(2);
    }
    // The whole name comes as one event, so the cut has to work on a long text at once and not
    // just letter by letter.
    TheEngine().input.Push({Kind::TextInput, {}, std::string(typed)});
    Tick();
    Tap("EnterYourNamePopup/Save");
    RunFor(1);
    // Saving the name leaves the profile itself open, so it is closed here. The waits and Settle()
    // come before the return because the tests read the server's data right after it.
    controller->HideEditProfilePopup();
    RunFor(1);
    Settle();
  }
  // Lists the avatars in the order of the grid. The profile must be open, as the grid is used
  // without a null check.
  std::vector<std::string> OfferedAvatars() {
    std::vector<std::string> offered;
    for (const auto& avatar : Shown("EditProfilePopup/Avatars/Grid")->Children()) {
      // An avatar that is not offered may still be a child of the grid, so being active is what
      // counts.
      if (avatar->IsActiveInHierarchy()) offered.push_back(avatar->name);
    }
    return offered;
  }

  // Borrowed from the loaded menu scene, not owned.
  MainMenuPopupController* controller = nullptr;
};

// Characters are counted as seen, not as bytes or code points. "Bartholomew the Bold" stops after
// "th", its 14th character. "Cat" with twelve toned thumbs makes 15, so one thumb goes, and the
// eleventh keeps its skin tone instead of being split from it.
TEST_F(EditProfile, ATypedNameReachesTheServerCutToFourteenCharactersAsThePlayerSeesThem) {
  const struct {
    const char* script;
    std::string typed;
    std::string kept;
  } cases[] = {
      {"Latin", "Bartholomew the Bold", "Bartholomew th"},
      {"Korean", "고양이는정말귀여워요너무좋아요", "고양이는정말귀여워요너무좋아"},
      {"emoji with a skin tone",
       "Cat👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽"
       "👍"
       "🏽",
       "Cat👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍"
       "🏽"},
  };
  // A family joined into one takes 25 bytes, and the server keeps a name of 100 at most.
  const std::string family = "👨‍👩‍👧‍👦";
  // Four families take 4 x 25 = 100 bytes, exactly the server's limit.
  const std::string fourFamilies = family + family + family + family;
  for (const auto& c : cases) {
    Rename(c.typed);
    EXPECT_EQ(Player().GetProfileName(), c.kept) << c.script;
    EXPECT_EQ(ServerData("ProfileName"), c.kept) << c.script;
    EXPECT_EQ(Shown("EditProfilePopup"), nullptr);
  }
  // Six families are only 6 characters, well under fourteen, but 150 bytes. Here the byte limit
  // decides, and it must cut between families, not inside one.
  Rename(fourFamilies + family + family);
  EXPECT_EQ(ServerData("ProfileName"), fourFamilies)
      << "whole families, as many as the server keeps";
  Rename("   ");
  EXPECT_EQ(Player().GetProfileName(), fourFamilies) << "blanks are no name";
}

TEST_F(EditProfile, AJapaneseCompositionIsTypedOnceTheInputMethodSettlesIt) {
  controller->ShowEditProfilePopup();
  RunFor(1);
  Tap("ChangeName");
  RunFor(1);
  Tap("NameField");
  TheEngine().input.Push({Kind::KeyDown, {}, "End"});
  Tick();
  // Each editing event replaces the one before: after "ね" and "ねこ" the field reads "Heroねこ", not
  // "Heroねねこ".
  for (const char* composing : {"ね", "ねこ"}) {
    TheEngine().input.Push({Kind::TextEditing, {2, 0}, composing});
    Tick();
  }
  EXPECT_EQ(Shown("NameField")->Find("Text")->Require<Text>().GetText(), "Heroねこ");
  // The settled text takes the place of the composition, so none of "ねこ" may remain.
  TheEngine().input.Push({Kind::TextInput, {}, "猫"});
  Tick();
  // Return saves the name here; the Save button is not tapped.
  TheEngine().input.Push({Kind::KeyDown, {}, "Return"});
  Tick();
  Settle();
  EXPECT_EQ(ServerData("ProfileName"), "Hero猫");
  EXPECT_EQ(Shown("UserName")->Require<Text>().GetText(), "Hero猫");
}

TEST_F(EditProfile, TheChosenPictureIsAmongTheOwnedHeroesAndReachesTheServerOnceSaved) {
  // Level 0 stands for a hero the player does not own and level 1 for one he does, which leaves
  // Avatar2 out of the list below.
  Player().SetCardLevel(CardType::CatScottishFold, 0);
  Player().SetCardLevel(CardType::CatSiamese, 1);
  controller->ShowEditProfilePopup();
  RunFor(1);
  EXPECT_THAT(OfferedAvatars(), ::testing::ElementsAre("Avatar1", "Avatar3"));
  Tap("Avatar3");
  controller->HideEditProfilePopup();  // left without saving
  RunFor(1);
  Settle();
  EXPECT_EQ(Prefs().GetInt(PlayfabProfile::kAvatarKey, 0), 0);

  controller->ShowEditProfilePopup();
  RunFor(1);
  Tap("Avatar3");
  Tap("EditProfilePopup/Save");
  RunFor(1);
  Settle();
  // The nodes are numbered from one and the stored value from zero, so Avatar3 is kept as 2, and
  // on the server as the text "2".
  EXPECT_EQ(Prefs().GetInt(PlayfabProfile::kAvatarKey, 0), 2);
  EXPECT_EQ(ServerData("PpId"), "2");
  EXPECT_EQ(Shown("EditProfilePopup"), nullptr);
}

// The settings tab holds the profile: the picture saved last, though its hero is no longer
// offered, and the name as it was typed since they last opened.
TEST_F(EditProfile, TheSettingsShowTheSavedPictureEvenOfAHeroNoLongerOfferedAndTheNameTyped) {
  // Written straight to the preferences, because the popup would not offer this picture. The
  // stored 8 is picture avatar_9.
  Prefs().SetInt(PlayfabProfile::kAvatarKey, 8);
  controller->ShowSettingsPopup();
  RunFor(1);
  Node* settingsAvatar = Shown("SettingsPopup/ProfileAvatar");
  ASSERT_NE(settingsAvatar, nullptr);
  ASSERT_EQ(settingsAvatar->ChildCount(), 1);
  const Node& shown = settingsAvatar->Child(0);
  EXPECT_EQ(shown.Find("Picture")->Require<Image>().picture, FindPicture("profile/avatar_9"));
  EXPECT_FALSE(shown.Find("Frame")->IsActiveSelf());

  Rename("Mochi");
  // The settings were open during the rename, so they are closed and opened again to test what
  // they read on opening.
  controller->HideSettingsPopup();
  RunFor(1.5f);
  controller->ShowSettingsPopup();
  RunFor(1);
  EXPECT_EQ(Shown("SettingsPopup/ProfileName")->Require<Text>().GetText(), "Mochi");
}

// The settings stay open under the profile, and the player comes back to them with the new name.
TEST_F(EditProfile, TheSettingsUnderTheProfileShowTheNewNameOnceTheProfileCloses) {
  controller->ShowSettingsPopup();
  RunFor(1);
  Rename("Mochi");
  ASSERT_NE(Shown("SettingsPopup"), nullptr);
  EXPECT_EQ(Shown("SettingsPopup/ProfileName")->Require<Text>().GetText(), "Mochi");
}

TEST_F(EditProfile, OnlyTheCheatWordSwitchesDeveloperModeOnAndItNeverLeavesTheDevice) {
  std::vector<std::string> reported;
  // Collects the name reports from the log. The listener has to live to the end of the test to
  // catch all the renames.
  const LogListener listener{[&reported](LogLevel, std::string_view line) {
    if (line.starts_with("event :86")) reported.emplace_back(line);
  }};
  Rename("Mia");
  ASSERT_EQ(ServerData("ProfileName"), "Mia");

  Rename(kCheatWord);
  EXPECT_TRUE(GeneralHelper::Instance().IsCheatsActive());
  // The fallback is the opposite of the expected value, here and in the check for 0 below, so a
  // missing key cannot pass for a stored one.
  EXPECT_EQ(Prefs().GetInt(GeneralHelper::kCheatsActiveKey, 0), 1);
  EXPECT_EQ(ServerData("ProfileName"), "Mia") << "the server keeps the name it had";

  // A name that is not the word switches the mode off again and is reported like an ordinary one.
  Rename("quibblewand");
  EXPECT_FALSE(GeneralHelper::Instance().IsCheatsActive()) << "the word is matched exactly";
  EXPECT_EQ(Prefs().GetInt(GeneralHelper::kCheatsActiveKey, 1), 0);
  EXPECT_THAT(reported,
              ::testing::ElementsAre("event :86 name  Mia", "event :86 name  quibblewand"));

  platform.settings.cheatWord.clear();
  // The mode is switched on first, so that finding it off afterwards shows that the rename did it.
  GeneralHelper::Instance().ActivateCheats();  // from the cheat menu
  Rename(kCheatWord);
  EXPECT_FALSE(GeneralHelper::Instance().IsCheatsActive()) << "with no word set, no name is it";
  EXPECT_EQ(ServerData("ProfileName"), std::string(kCheatWord));
}

}  // namespace
}  // namespace mv
