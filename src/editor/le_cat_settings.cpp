/*
 * Keeps a panel and the controller's hero values in step in both directions. While the panel is
 * open, Update copies changed values in through ShowLevelSettings; an edit sends them out through
 * SetCatData. That method takes every input at once, not just the one edited, so stale inputs
 * would overwrite newer values. The group counts from 1 in the stored value and from 0 in its
 * option row.
 */
#include "editor/le_cat_settings.h"

#include <fmt/format.h>

#include "editor/le_controller.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "editor/widgets/editor_toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace mv::editor {
namespace {

// These are static members of the controller, so the gauges can be read and written without a
// controller at hand.
constexpr std::array<int*, 3> kGauges{&LE_Controller::catGaugeCapacity1,
                                      &LE_Controller::catGaugeCapacity2,
                                      &LE_Controller::catGaugeCapacity3};

// An EditorToggle is switched through its own Set and a plain toggle through SetOn; an empty
// reference is ignored.
void SwitchOn(const Ref<Toggle>& toggle) {
  if (!toggle) return;
  if (auto* editorToggle = dynamic_cast<EditorToggle*>(toggle.Get())) {
    editorToggle->Set(true);
  } else {
    toggle->SetOn(true);
  }
}

}  // namespace

void LE_CatSettings::OnStart() { gaugeArray.assign(3, 0); }

void LE_CatSettings::ToggleCatPanel() {
  if (panel) panel->SetActive(!active);
  active = !active;
  // It opens on the level's hero settings, whichever panel set them last.
  if (active) ShowLevelSettings(true);
}

void LE_CatSettings::Update() {
  // The heroes panel beside it may change them while it is open; it shows them at once, so that
  // its next edit does not bring back what it showed before.
  if (active) ShowLevelSettings(false);
}

// With all set, each value is shown again even if it equals the stored copy, which an opening
// panel needs because its inputs may hold old text.
void LE_CatSettings::ShowLevelSettings(bool all) {
  const int group = LE_Controller::catGroup;
  // Brings the recommended number to 0 to 2 whatever its range: 1 gives 0, 3 gives 2, and 5 gives
  // 1. The added 3 is for numbers below 1, whose remainder may be negative in C++: 0 gives -1,
  // then 2.
  const int recommended = ((LE_Controller::catRecommended - 1) % 3 + 3) % 3;
  if (all || group != catGroupIndex) {
    catGroupIndex = group;
    if (catGroupDropDown) catGroupDropDown->ShowChosen(catGroupIndex - 1);
  }
  if (all || recommended != recommendedIndex) {
    recommendedIndex = recommended;
    if (recommendedDropdown) recommendedDropdown->ShowChosen(recommendedIndex);
  }
  // The list is empty until OnStart, and the loop below would index past its end.
  if (gaugeArray.size() < 3) gaugeArray.assign(3, 0);
  for (int k = 0; k < 3; ++k) {
    // A gauge being typed keeps its stored copy along with its text, so any difference that
    // remains is picked up by a later Update once the typing ends.
    if (!all &&
        (gaugeArray[k] == *kGauges[k] || (gaugeSettingsIF[k] && gaugeSettingsIF[k]->IsEditing()))) {
      continue;
    }
    gaugeArray[k] = *kGauges[k];
    if (gaugeSettingsIF[k]) gaugeSettingsIF[k]->Show(gaugeArray[k]);
  }
}

void LE_CatSettings::SetCatData() {
  if (catGroupDropDown) catGroupIndex = catGroupDropDown->Chosen() + 1;
  if (recommendedDropdown) recommendedIndex = recommendedDropdown->Chosen();
  if (gaugeArray.size() < 3) gaugeArray.assign(3, 0);
  // A text that is no number stops the gauges there; those before it stay.
  int read = 0;
  for (; read < 3; ++read) {
    if (gaugeSettingsIF[read] && !gaugeSettingsIF[read]->Read(gaugeArray[read])) break;
  }

  // The level's hero settings, which the save writes, follow: the group with its pictures, the
  // recommended toggle, and the gauges that were read.
  LE_Controller* controller = ControllerOf(GetNode());
  // Without a controller the choices stay in this panel's own fields and the level's settings are
  // left alone.
  if (!controller) return;
  controller->LoadCatGroup(catGroupIndex);
  const std::array<Ref<Toggle>*, 3> recommended{&controller->catRecomm1, &controller->catRecomm2,
                                                &controller->catRecomm3};
  // The range check keeps the lookup inside the three toggles; an index outside it switches none
  // on.
  if (recommendedIndex >= 0 && recommendedIndex < 3) SwitchOn(*recommended[recommendedIndex]);
  controller->SetCatPanelToggles();
  const std::array<Ref<TextField>*, 3> shown{&controller->catGaugeCapacity1IF,
                                             &controller->catGaugeCapacity2IF,
                                             &controller->catGaugeCapacity3IF};
  // If the second gauge cannot be read, read is 1, so only the first is handed on and the level
  // keeps its second and third.
  for (int k = 0; k < read; ++k) {
    // An empty input leaves the level's gauge at the value it had.
    if (gaugeSettingsIF[k] && gaugeSettingsIF[k]->IsEmpty()) continue;
    *kGauges[k] = gaugeArray[k];
    // The heroes panel's field gets the same number, so both panels show what is stored.
    if (*shown[k]) (*shown[k])->SetText(NumberText(gaugeArray[k]));
  }
}

LE_CatSettings& LE_CatSettings::Build(NodeArg parent, const Place& button,
                                      const Place& panelPlace) {
  // The component sits on the button's node and not on the panel's, so hiding the panel does not
  // switch off the component that has to open it again.
  Button& opener = AddEditorButton(parent, "HeroSettings", "Hero settings", button);
  LE_CatSettings& settings = opener.GetNode().Add<LE_CatSettings>();
  opener.onClick.Add(settings, [&settings] { settings.ToggleCatPanel(); });

  EditorPanel& panel = AddEditorPanel(parent, "HeroSettingsPanel", "Hero settings", panelPlace);
  settings.panel = panel.GetNode();
  // It opens over the board, which must not show through it.
  if (Image* plate = panel.GetNode().Get<Image>()) plate->color.Edit().a = 1;
  // The close button uses the same toggle as the opener, which keeps active in step with what is
  // visible.
  AddEditorButton(panel.GetNode(), "CloseHeroSettings", "X",
                  {Anchor::TopRight, {-3, -3}, {30, 30}, {1, 1}})
      .onClick.Add(settings, [&settings] { settings.ToggleCatPanel(); });
  RectTransform& body = *panel.body;
  const float width = panelPlace.size.x - 12;
  AddLabel(body, "GroupLabel", "Group", {Anchor::TopLeft, {6, -2}, {width, 18}, {0, 1}},
           kLabelFontSize, kLabelStyle);
  settings.catGroupDropDown = AddOptionRow(
      body, "Group", {Anchor::TopLeft, {6, -22}, {width, 44}, {0, 1}},
      {{0, "Protectors"}, {1, "Elders"}, {2, "Outlanders"}}, {(width - 8) / 3, 42}, "Group");
  AddLabel(body, "RecommendedLabel", "Recommended",
           {Anchor::TopLeft, {6, -68}, {width, 18}, {0, 1}}, kLabelFontSize, kLabelStyle);
  settings.recommendedDropdown =
      AddOptionRow(body, "Recommended", {Anchor::TopLeft, {6, -92}, {width, 44}, {0, 1}},
                   {{0, "First"}, {1, "Second"}, {2, "Third"}}, {(width - 8) / 3, 42}, "Hero");
  // The chosen value is not used here, because SetCatData reads both rows itself.
  for (OptionRow* row : {settings.catGroupDropDown.Get(), settings.recommendedDropdown.Get()}) {
    row->onChoose.Add(settings, [&settings](int) { settings.SetCatData(); });
  }
  AddLabel(body, "GaugesLabel", "Gauges", {Anchor::TopLeft, {6, -142}, {width, 18}, {0, 1}},
           kLabelFontSize, kLabelStyle);
  // Three columns with gaps of 4 fill the width. A panel 260 wide gives a width of 248 and columns
  // of 80, with gauges at x 6, 90 and 174.
  const float column = (width - 8) / 3;
  for (int k = 0; k < 3; ++k) {
    NumberInput& gauge =
        AddNumberInput(body, fmt::format("Gauge{}", k + 1), {},
                       {Anchor::TopLeft, {6 + (column + 4) * k, -162}, {column, 42}, {0, 1}});
    gauge.onEndEdit.Add(settings, [&settings] { settings.SetCatData(); });
    settings.gaugeSettingsIF[k] = gauge;
  }
  // The panel starts hidden to match active, which starts false; otherwise the first press would
  // leave the two opposite.
  panel.Hide();
  return settings;
}

}  // namespace mv::editor
