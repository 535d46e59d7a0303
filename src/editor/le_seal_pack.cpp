/*
 * Keeps the chosen pack kind with its picture and draws packs onto head cells. A choice in the row
 * of options goes through SetSealPackData into the selection, and InitializeSealPackData stamps
 * that selection on a tile; InitImgs instead redraws heads from the kind each tile already stores.
 * Both draw through DrawPack, which stretches the marker by a table of extents scaled to the
 * controller's cell pitch.
 */
#include "editor/le_seal_pack.h"

#include <array>

#include "editor/editor_pictures.h"
#include "editor/le_panel_support.h"
#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/ui/rect_transform.h"

namespace mv::editor {
namespace {

constexpr float kRegisterDelay = 0.1f;
/// The extents are given for cells 50 units apart.
constexpr float kExtentCell = 50;

// Kind n is entry n - 1. Each offset is the centre of the pack seen from the head's centre, and
// every row puts the pack's top-left corner at (-25, 25), the corner of the head cell. For kind 5
// that is 25 - 50 = -25 across and -75 + 100 = 25 up.
constexpr std::array<SealedPackExtent, 8> kExtents{{
    {{0, -25}, {50, 100}},    // energy, standing, small
    {{25, 0}, {100, 50}},     // energy, lying, small
    {{0, -25}, {50, 100}},    // rockets, standing, small
    {{25, 0}, {100, 50}},     // rockets, lying, small
    {{25, -75}, {100, 200}},  // energy, standing, big
    {{75, -25}, {200, 100}},  // energy, lying, big
    {{25, -75}, {100, 200}},  // rockets, standing, big
    {{75, -25}, {200, 100}},  // rockets, lying, big
}};

void DrawPack(const LE_TileData& tile, std::string_view picture) {
  SetLayerPicture(tile, Slot::sealedPack, picture);
  const std::optional<SealedPackExtent> extent = SealedPackExtentOf(tile.sealedPackType);
  RectTransform* marker = tile.SlotNode(Slot::sealedPack).Get<RectTransform>();
  if (!extent || !marker) return;
  const LE_Controller* controller = tile.le_ControllerRef.Get();
  // With a pitch of 75 the scale is 1.5, so kind 1 is drawn 75 x 150 at (0, -37.5). Without a
  // controller the extents are used as given.
  const float scale = controller ? controller->CellPitch() / kExtentCell : 1;
  marker->GetNode().SetLocalPosition(extent->offset * scale);
  marker->SetSize(extent->size * scale);
}

}  // namespace

std::optional<SealedPackExtent> SealedPackExtentOf(SealedPackEditor kind) {
  const int n = static_cast<int>(kind);
  if (n < 1 || n > 8) return std::nullopt;
  return kExtents[n - 1];
}

void LE_SealPack::OnStart() {
  // Hiding waits for the same delayed step as registering, so the panel stays active until then.
  After(kRegisterDelay, [this] {
    RegisterIntoCells(*this, &LE_TileData::sealPackSettings);
    GetNode().SetActive(false);
  });
}

void LE_SealPack::SetSealPackData(int type) {
  // The row is marked only when the pick succeeded, so a refused kind leaves the old choice
  // marked.
  if (PickChoice(type, kSealedPacks, selectedSealedPack, selectedsprite) && kinds) {
    kinds->ShowChosen(type);
  }
}

void LE_SealPack::InitializeSealPackData(LE_TileData& tile) {
  // The kind must be stored first, because DrawPack takes the marker's extent from the tile.
  tile.sealedPackType = selectedSealedPack;
  DrawPack(tile, selectedsprite);
}

void LE_SealPack::InitImgs() {
  LE_Controller* controller = ControllerOf(GetNode());
  if (!controller) return;
  for (const Ref<LE_TileData>& tile : controller->tiles) {
    if (!tile || !tile->isSealPackHead) continue;
    // The picture comes from the tile's own kind, not from the panel's current selection, so heads
    // of different kinds each get their own.
    if (const std::string_view picture =
            PictureOf(static_cast<int>(tile->sealedPackType), kSealedPacks);
        !picture.empty()) {
      DrawPack(*tile, picture);
    }
    tile->ShowSlot(Slot::sealedPack, true);
  }
}

LE_SealPack& LE_SealPack::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "SealPackPanel", "Sealed pack", place);
  LE_SealPack& settings = panel.GetNode().Add<LE_SealPack>();

  std::vector<Option> options;
  for (int kind = 1; kind <= 8; ++kind) {
    options.push_back(
        {kind, std::to_string(kind), std::string(EditorPicture(kSealedPackOptions[kind - 1]))});
  }
  settings.kinds =
      AddOptionRow(*panel.body, "Kinds", RowPlace(place), std::move(options), {44, 44}, "Kind");
  settings.kinds->onChoose.Add(settings, [&settings](int kind) { settings.SetSealPackData(kind); });
  return settings;
}

}  // namespace mv::editor
