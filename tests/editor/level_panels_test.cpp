/*
 * Drives the editor's level panels through their click handlers and text inputs, then reads back
 * the panel fields, the labels and the controller's values. The fixture builds the shared panels,
 * then the level panels in the same canvas, and runs a few frames before a test begins. Level
 * type, hero group, recommended hero and gauge capacities are static in LE_Controller, so a test
 * sets those it depends on before it opens or loads a panel.
 */
#include "editor/le_cat_settings.h"
#include "editor/le_level_type.h"
#include "editor/le_pre_game_booster.h"
#include "editor/le_rat_data.h"
#include "editor_fixture.h"
#include "engine/anim/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

using LEC = LE_Controller;

class LevelPanelsTest : public EditorTest {
 protected:
  // Static values outlive one test's objects, so the level type and the three gauges are put back
  // here before the panels are built. The gauge test relies on the 100 for a capacity that nothing
  // wrote.
  LevelPanelsTest() {
    LEC::levelType = 0;
    LEC::catGaugeCapacity1 = LEC::catGaugeCapacity2 = LEC::catGaugeCapacity3 = 100;
    AddCells();
    BuildPanels();
    BuildLevelPanels(canvas.GetNode(), controller);
    RunFor(0.2f);
  }

  LE_RatData& Rat(int k) { return *controller.ratData.at(k); }
  // Taken from rat 0 but used for other rats too: the rats share one picker, and the argument of
  // OpenPanel says which of them gets the choice.
  LE_RatSelectionPanel& Picker() { return *Rat(0).ratSelectionPanel; }
  bool CheeseButtonShown(int k) { return Rat(k).CheeseLocationsButton->IsActiveSelf(); }
};

TEST_F(LevelPanelsTest, TheLevelTypeButtonGoesRoundTheThreeTypes) {
  LE_LevelType& type = *controller.levelTypeCont;
  std::vector<std::string> shown;
  // From type 0, the clicks give 1, 2 and then 0 again, so the last label is that of the starting
  // type.
  for (int click = 0; click < 3; ++click) {
    type.LevelTypeChangeButtonClicked();
    shown.emplace_back(type.text->GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre("Hard", "Super Hard", "Normal"));
  EXPECT_EQ(LEC::levelType, 0);

  LEC::levelType = 2;
  type.LoadLevelType();
  EXPECT_EQ(type.text->GetText(), "Super Hard");
  // Neither the click nor the load accepts 7, so the label still holds the text loaded for type 2.
  LEC::levelType = 7;
  type.LevelTypeChangeButtonClicked();
  type.LoadLevelType();
  EXPECT_EQ(LEC::levelType, 7) << "a value that is no type changes nothing";
  EXPECT_EQ(type.text->GetText(), "Super Hard");
}

TEST_F(LevelPanelsTest, ThePickerPagesItsRatsTenToAPage) {
  LE_RatSelectionPanel& picker = Picker();
  ASSERT_EQ(picker.ratSprites.size(), 15u) << "every rat of the game";
  // `maxPage` is the index of the last page, not a count: 15 rats at ten a page give 15 / 10 = 1,
  // so pages 0 and 1.
  picker.OpenPanel(2);
  EXPECT_EQ(picker.maxPage, 1);
  EXPECT_TRUE(picker.GetNode().IsActiveSelf());
  picker.PrevClicked();
  EXPECT_EQ(picker.activePage, 0) << "no page before the first";
  picker.NextClicked();
  picker.NextClicked();
  EXPECT_EQ(picker.activePage, 1) << "no page after the last";
  int shown = 0;
  for (const Ref<Skeleton>& slot : picker.ratImages) shown += slot->GetNode().IsActiveSelf();
  EXPECT_EQ(shown, 5) << "rats 11 to 15, then five empty slots";

  // Page 1 fills five of its ten slots, so slot 6 is empty. Rat 2 keeps its type and the picker
  // stays open for another choice.
  picker.RatSelected(6);
  EXPECT_EQ(Rat(2).ratType, 1) << "an empty slot selects nothing";
  EXPECT_TRUE(picker.GetNode().IsActiveSelf());
  picker.RatSelected(1);
  EXPECT_EQ(Rat(2).ratType, static_cast<int>(BasicMatch3::RatType::Ivy1));
  EXPECT_FALSE(picker.GetNode().IsActiveSelf());
  EXPECT_EQ(Rat(0).ratType, 1) << "only the panel that opened the picker";

  picker.OpenPanel(0);
  EXPECT_EQ(picker.activePage, 1) << "it keeps its page";
  // The added entries repeat the last sprite because only the number matters here. With 20 rats
  // `maxPage` is 20 / 10 = 2, though pages 0 and 1 already hold them all, so an exact multiple of
  // ten ends in an empty page.
  picker.ratSprites.resize(20, picker.ratSprites.back());
  picker.OpenPanel(0);
  EXPECT_EQ(picker.maxPage, 2);
  picker.NextClicked();
  shown = 0;
  for (const Ref<Skeleton>& slot : picker.ratImages) shown += slot->GetNode().IsActiveSelf();
  EXPECT_EQ(shown, 0) << "page 2 of 20 rats is empty";
}

TEST_F(LevelPanelsTest, OnlyTheCheeseRatsShowTheCheeseButton) {
  LE_RatData& rat = Rat(1);
  rat.RatSelectionClicked(6);
  EXPECT_TRUE(CheeseButtonShown(1));
  EXPECT_EQ(rat.ratType, 6);
  rat.RatSelectionClicked(7);
  EXPECT_FALSE(CheeseButtonShown(1));
  // Type 5 shows the button again, so a refused value that hid it or changed the type would be
  // noticed. The refused 0 and 16 lie just outside the 15 rats.
  rat.RatSelectionClicked(5);
  for (int refused : {0, 16}) {
    rat.RatSelectionClicked(refused);
    EXPECT_EQ(rat.ratType, 5) << refused;
    EXPECT_TRUE(CheeseButtonShown(1)) << refused << " changes nothing";
  }
  rat.RatSelectionClicked(-1);
  EXPECT_FALSE(CheeseButtonShown(1));
  EXPECT_EQ(rat.ratType, 5) << "-1 only hides the button";
}

TEST_F(LevelPanelsTest, ARatsNumbersComeFromItsInputs) {
  LE_RatData& rat = Rat(3);
  // The 9s mark the fields: one that SetRatData failed to write would still read 9.
  rat.ratHP = rat.ratCD = rat.ratBCD = 9;
  rat.ratHP_IF->SetText("40");
  rat.ratCD_IF->SetText("");
  rat.ratBCD_IF->SetText("2");
  rat.SetRatData();
  EXPECT_EQ(rat.ratHP, 40);
  EXPECT_EQ(rat.ratCD, 0) << "empty text is 0";
  EXPECT_EQ(rat.ratBCD, 2);
  // The inputs are read in the order HP, CD, BCD. The 50 is stored before "3x" ends the reading,
  // so BCD keeps 2 although its input says 4.
  rat.ratHP_IF->SetText("50");
  rat.ratCD_IF->SetText("3x");
  rat.ratBCD_IF->SetText("4");
  rat.SetRatData();
  EXPECT_EQ(rat.ratHP, 50);
  EXPECT_EQ(rat.ratCD, 0);
  EXPECT_EQ(rat.ratBCD, 2) << "the text that is no number stops the rest";
}

TEST_F(LevelPanelsTest, TheBoostersFlipAndTheDelayIsReadStrictly) {
  LE_PreGameBooster& boosters = *controller.preGameBooster;
  EXPECT_EQ(boosters.delayIF->GetText(), "0") << "as the panel starts";
  boosters.ToggleDisco();
  EXPECT_EQ(boosters.boolDisco, 0);
  EXPECT_EQ(boosters.disco->color, (Color{0.35f, 0.35f, 0.38f, 1})) << "the locked look";
  EXPECT_TRUE(boosters.disco->GetNode().Find("Lock")->IsActiveSelf());
  boosters.ToggleDisco();
  EXPECT_EQ(boosters.boolDisco, 1);
  EXPECT_FALSE(boosters.disco->GetNode().Find("Lock")->IsActiveSelf());
  // The toggle swaps 0 and 1 only; 2 is neither, so it stays.
  boosters.boolTriple = 2;
  boosters.ToggleTriple();
  EXPECT_EQ(boosters.boolTriple, 2) << "a value that is neither changes nothing";

  boosters.delayIF->SetText("3");
  boosters.SaveDelay();
  EXPECT_EQ(boosters.preGameBoosterDelay, 3);
  // Empty text is refused here, unlike in a rat's inputs, where it counts as 0.
  for (const char* refused : {"", "two"}) {
    boosters.delayIF->SetText(refused);
    boosters.SaveDelay();
    EXPECT_EQ(boosters.preGameBoosterDelay, 3) << '"' << refused << '"';
  }
  boosters.LoadDelay(0);
  EXPECT_EQ(boosters.preGameBoosterDelay, 0);
  EXPECT_EQ(boosters.delayIF->GetText(), "0");
}

TEST_F(LevelPanelsTest, TheHeroSettingsPanelFeedsTheLevelsHeroSettings) {
  LE_CatSettings& settings = *canvas.GetNode().Find("HeroSettings")->Get<LE_CatSettings>();
  ASSERT_EQ(settings.gaugeArray.size(), 3u);
  // Heroes are numbered on through the groups, three to each. Hero 6 is the third of group 2, so
  // the dropdowns, which count from 0, show 1 and 2.
  LEC::catGroup = 2;
  LEC::catRecommended = 6;
  LEC::catGaugeCapacity2 = 80;
  settings.ToggleCatPanel();
  EXPECT_TRUE(settings.panel->IsActiveSelf());
  EXPECT_EQ(settings.catGroupDropDown->Chosen(), 1) << "it opens on the level's settings";
  EXPECT_EQ(settings.recommendedDropdown->Chosen(), 2);
  EXPECT_EQ(settings.gaugeSettingsIF[1]->GetText(), "80");

  // Choice 2 is group 3 and choice 1 its second hero: 2 * 3 + 2 = 8. `catGroupIndex` counts from
  // 1, while `recommendedIndex` stays the dropdown's own 0-based choice.
  settings.catGroupDropDown->ShowChosen(2);
  settings.recommendedDropdown->ShowChosen(1);
  settings.gaugeSettingsIF[0]->SetText("120");
  settings.gaugeSettingsIF[1]->SetText("x");
  settings.gaugeSettingsIF[2]->SetText("60");
  settings.SetCatData();
  EXPECT_EQ(settings.catGroupIndex, 3);
  EXPECT_EQ(settings.recommendedIndex, 1);
  EXPECT_EQ(LEC::catGroup, 3);
  EXPECT_EQ(LEC::catRecommended, 8) << "the second hero of the third group";
  EXPECT_TRUE(controller.catRecomm2->IsOn());
  EXPECT_EQ(LEC::catGaugeCapacity1, 120);
  EXPECT_EQ(controller.catGaugeCapacity1IF->GetText(), "120");
  EXPECT_EQ(LEC::catGaugeCapacity2, 80) << "the text that is no number stops the gauges";
  EXPECT_EQ(LEC::catGaugeCapacity3, 100);

  settings.ToggleCatPanel();
  EXPECT_FALSE(settings.panel->IsActiveSelf());
}

TEST_F(LevelPanelsTest, TheOpenHeroSettingsPanelKeepsWhatTheHeroesPanelChanged) {
  LE_CatSettings& settings = *canvas.GetNode().Find("HeroSettings")->Get<LE_CatSettings>();
  LEC::catGroup = 1;
  LEC::catRecommended = 1;
  settings.ToggleCatPanel();
  // Meanwhile the heroes panel beside it takes the second group, the third hero and gauge 80.
  controller.SetCatGroup(0);
  controller.catRecomm3->SetOn(true);
  controller.catGaugeCapacity1IF->SetText("80");
  controller.SetCatGauges();
  // The open panel takes over outside changes as frames run, so it needs a few before its inputs
  // are read.
  RunFor(0.05f);
  EXPECT_EQ(settings.catGroupDropDown->Chosen(), 1) << "the open panel shows the change";
  EXPECT_EQ(settings.gaugeSettingsIF[0]->GetText(), "80");

  // Only one gauge is edited, but SetCatData writes the group and the hero as well. Had the panel
  // kept what it opened with, this would put group 1 and hero 1 back.
  settings.gaugeSettingsIF[2]->SetText("60");
  settings.SetCatData();
  EXPECT_EQ(LEC::catGroup, 2) << "an edit of the gauges does not bring the old group back";
  EXPECT_EQ(LEC::catRecommended, 6);
  EXPECT_EQ(LEC::catGaugeCapacity1, 80);
  EXPECT_EQ(LEC::catGaugeCapacity3, 60);
}

}  // namespace
}  // namespace mv::editor
