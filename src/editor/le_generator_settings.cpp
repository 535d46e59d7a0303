/*
 * Keeps one chosen power-up for the generator tool and writes it to cells. A change of a toggle
 * makes the panel scan all five again and store the type with its picture; stamping a cell later
 * copies that pair. After a load the direction turns round: each generator cell's own type picks
 * its picture, and the panel's choice plays no part.
 */
#include "editor/le_generator_settings.h"

#include <array>

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"

namespace mv::editor {
namespace {

constexpr int kFirstPowerUp = static_cast<int>(DropType::SingleFirework);

}  // namespace

void LE_GeneratorSettings::OnStart() {
  RegisterIntoCells(*this, &LE_TileData::generatorSettings);
  GetNode().SetActive(false);
}

void LE_GeneratorSettings::SetGeneratorData() {
  // When more than one toggle is on, this order decides, not the order on the panel, where Double
  // H stands above Double V.
  const std::array<std::pair<const Ref<EditorToggle>*, DropType>, 5> order{{
      {&singleFW, DropType::SingleFirework},
      {&DoubleVFW, DropType::DoubleFireworkVertical},
      {&DoubleHFW, DropType::DoubleFireworkHorizontal},
      {&TripleFW, DropType::TripleFirework},
      {&DiscoFW, DropType::DiscoBall},
  }};
  for (const auto& [toggle, type] : order) {
    if (*toggle && (*toggle)->IsOn()) {
      PickChoice(static_cast<int>(type), kGenerator, selectedDroptype, selectedsprite,
                 kFirstPowerUp);
      return;
    }
  }
}

// Until a power-up has been chosen, the cell gets DropType::None.
void LE_GeneratorSettings::InitializeGeneratorData(LE_TileData& tile) {
  tile.generatorDropType = selectedDroptype;
  SetLayerPicture(tile, Slot::generator, selectedsprite);
}

void LE_GeneratorSettings::InitImgs() {
  LE_Controller* controller = ControllerOf(GetNode());
  if (!controller) return;
  for (const Ref<LE_TileData>& tile : controller->tiles) {
    if (!tile || !tile->isGenerator) continue;
    // A type with no picture leaves the slot's old one in place, yet the slot is still shown.
    if (const std::string_view picture =
            PictureOf(static_cast<int>(tile->generatorDropType), kGenerator, kFirstPowerUp);
        !picture.empty()) {
      SetLayerPicture(*tile, Slot::generator, picture);
    }
    tile->ShowSlot(Slot::generator, true);
  }
}

LE_GeneratorSettings& LE_GeneratorSettings::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "GeneratorPanel", "Generator", place);
  LE_GeneratorSettings& settings = panel.GetNode().Add<LE_GeneratorSettings>();
  const std::array<std::pair<const char*, Ref<EditorToggle> LE_GeneratorSettings::*>, 5> toggles{{
      {"Single", &LE_GeneratorSettings::singleFW},
      {"Double H", &LE_GeneratorSettings::DoubleHFW},
      {"Double V", &LE_GeneratorSettings::DoubleVFW},
      {"Triple", &LE_GeneratorSettings::TripleFW},
      {"Disco", &LE_GeneratorSettings::DiscoFW},
  }};
  float y = -6;
  for (const auto& [label, member] : toggles) {
    EditorToggle& toggle =
        AddEditorToggle(*panel.body, std::string(label) + "Toggle", label,
                        {Anchor::Top, {0, y}, {place.size.x - 16, 42}, {0.5f, 1}});
    // The bool is ignored: switching a toggle off also scans all five, so another one that is on
    // can take over.
    toggle.onValueChanged.Add(settings, [&settings](bool) { settings.SetGeneratorData(); });
    settings.*member = toggle;
    y -= 44;
  }
  return settings;
}

}  // namespace mv::editor
