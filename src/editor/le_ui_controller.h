// The tool palette: the tool buttons and the option panels some tools open, the drop tools' two
// limit inputs, the multi-select switch, the highlight that glides to the chosen tool, and the
// keyboard shortcuts. Choosing a tool closes the other option panels, opens the tool's own, fills
// or clears the limit inputs and stores the tool through `LE_Controller::SelectTool`.
//
// Letter keys choose tools (some step through a family on each press), Tab and Left Shift step
// through the colours and the power-ups, and the digits 1 to 8 choose an option of the panel that
// is open, or a colour or power-up after Tab or Left Shift. Only the digits wait while one of the
// palette's number inputs has the caret; nothing acts while Control or Command is held.
//
// The handlers are in le_ui_controller.cpp, the shortcuts in le_ui_shortcuts.cpp and the layout
// in le_palette_layout.cpp.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "editor/tool_type.h"
#include "engine/scene/component.h"

namespace mv {
class Image;
class RectTransform;
class TextField;
}  // namespace mv

namespace mv::editor {

class LE_Cannon;
class LE_Controller;
class LE_OrangeBasket;
class LE_SelectionIndicator;
class NumberInput;

/// The three button groups that the shortcuts send the highlight to, by slot.
enum class SlotGroup { TileSpawner, Drops, Support };
struct PaletteSlot {
  SlotGroup group;
  int index;
};
inline constexpr int kTileSpawnerSlots = 6, kDropsSlots = 41, kSupportSlots = 39;

class LE_UIController : public Component {
 public:
  Ref<LE_Controller> levelEditorControllerRef;

  // Held for the scene; the palette does not touch them.
  Ref<Node> _createNewLevelPanel, _levelEditPanel;

  // The option and settings panels of the tools.
  Ref<Node> _normalSpawnerSettingsPanel, _specialSpawnerSettingsPanel, _orangutanSettingsPanel,
      _patternSpawnerSettingsPanel, _randomSameDropSettingsPanel, _randomDropSettingsPanel;
  Ref<Node> _birdEmptyPanel, _birdPanel, _birdRandomPanel;
  Ref<Node> _fireflySinglePanel, _fireflyFourPanel, _cheesePanel;
  Ref<Node> limitPanel;
  Ref<Node> _generatorPanel, _icePanel, _butterFlyPanel, _grassPanel, _sealPackPanel, _cannonPanel,
      _orangeBasketPanel;
  Ref<Node> _flowerEmptyPanel, _flowerPanel, _flowerRandomPanel;
  Ref<Node> _ivyPanel, portalPanel, chineseFireworkPanel, molePanel, stonePanel;
  /// The cage colours, shown with any of the three bird panels.
  Ref<Node> birdCageColorPanel;

  Ref<NumberInput> _boardLimitInputField, _levelLimitInputField;
  /// The number panels whose inputs hold the digits back too.
  Ref<LE_Cannon> cannonRef;
  Ref<LE_OrangeBasket> orangeBasketRef;
  Ref<TextField> _levelNumberInputField;
  Ref<TextField> _workSpacePathInpitField;

  std::string sprtToolMultiSingle, sprtToolMultiMulti;
  Ref<Image> imgToolMulti;
  /// The drag box, which works while multi-select is on.
  Ref<Component> dragBox;

  /// The three groups of buttons, by slot; every slot holds a button.
  std::vector<Ref<RectTransform>> toolsTileSpawner, toolsDrops, toolsSupport;
  Ref<LE_SelectionIndicator> selectionIndicator;

  /// A colour drop was chosen last: the digits choose colours.
  bool dropSelectTabPressed = false;
  /// A power-up was chosen last: the digits choose power-ups.
  bool powerUpSelectPPressed = false;

  // Press counts of the keys that step through a family; each starts at -1.
  int countShortcutTileTool = -1, countShortcutSpawnerTool = -1, countShortcutDropTool = -1,
      countShortcutRandomDropTool = -1, countShortcutPowerUpTool = -1, countNestEgg = -1,
      countShortcutFireFlyTool = -1, countShortcutCheeseTool = -1, countShortcutGrassTool = -1,
      countShortcutIvyTool = -1, countShortcutPackTool = -1, countShortcutIceTool = -1,
      countShortcutCannonTool = -1, countButterFlyIceTool = -1, countShortcutBirdTool = -1,
      countShortcutDiscoFlowerTool = -1;

  void OnStart() override;
  void Update() override;

  // One handler per tool button.
  void TilePlaceToolClicked();
  void TileDeleteToolClicked();
  void RedDropToolClicked();
  void YellowDropToolClicked();
  void PurpleDropToolClicked();
  void BlueDropToolClicked();
  void TurquoiseDropToolClicked();
  void GreenDropToolClicked();
  void RandomDropToolClicked();
  void RandomSameDropToolClicked();
  void SingleFireworkDropToolClicked();
  void DoubleHorizontalFireworkDropToolClicked();
  void DoubleVerticalFireworkDropToolClicked();
  void TripleFireworkDropToolClicked();
  void DiscoBallDropToolClicked();
  void OwlEggDropToolClicked();
  void SpawnerPlaceToolClicked();
  void SpecialSpawnerPlaceToolClicked();
  void PatterSpawnerToolClicked();
  void OrangutanToolClicked();
  void BirdEmptyToolClicked();
  void BirdToolClicked();
  void BirdRandomToolClicked();
  void FlowerEmptyToolClicked();
  void FlowerToolClicked();
  void FlowerRandomToolClicked();
  void FireflySingleToolClicked();
  void FireflyFourToolClicked();
  void CheeseToolClicked();
  void CoconutToolClicked();
  void OrangeBasketToolClicked();
  void GeneratorToolClicked();
  void IceToolClicked();
  void ButterFlyToolClicked();
  void GrassToolClicked();
  void SealPackToolClicked();
  void CannonToolClicked();
  void LeafToolClicked();
  void NotSpredableToolClicked();
  void OwlNestToolClicked();
  void ResinToolClicked();
  void SnowToolClicked();
  void IvyToolClicked();
  void PortalToolClicked();
  void ChineseFireworkToolClicked();
  void MoleToolClicked();
  void StoneToolClicked();
  /// The handler of the tool's button; nothing for `none` and `multiplePlace`.
  void ToolClicked(ToolType tool);

  // The option buttons of the panels.
  void BirdLevelClicked(int x);
  void FlowerLevelClicked(int x);
  void CannonTypeClicked(int x);
  void FireflyLevelClicked(int x);
  void CheeseLevelClicked(int x);
  void MoleLevelClicked(int level);
  void StoneLevelClicked(int level);
  void ButterFlyTypeClicked(bool isRandom);
  void ChineseFireworkTypeClicked(bool isHorizontal);

  /// The multi-select button: flips it.
  void MultipleToolClicled();
  void SetWorkSpace();

  /// Hides every option panel but the limit panel, and forgets the colour, power-up and snow
  /// choices.
  void ClosePanels();
  /// Empties the limit inputs, makes them read-only and hides their panel.
  void BoardLimitLevelClose();
  /// One of the palette's number inputs has the caret: the digits wait.
  bool InputFieldsActive() const;

  // The shortcuts.
  void ShortcutMultiSingle();
  void ShortcutMultiMulti();
  void ShortcutTileTool();
  void ShortcutSpawnerTool();
  void ShortcutDiscoFlowerTool();
  void ShortcutRandomDropTool();
  void ShortcutPowerupTool();
  void ShortcutFireFlyTool();
  void ShortcutCheeseTool();
  void ShortcutOrangutanTool();
  void ShortCutCoconutTool();
  void ShortCutOrangeBasketTool();
  void ShortcutNestEggTool();
  void ShortCutOwlEggTool();
  void ShortCutOwlEggNestTool();
  void ShortcutBirdsTool();
  void ShortcutIceTool();
  void ShortcutToolDropTool();
  /// Steps the colours as Tab does, on the same count; no key is bound to it.
  void ShortcutDropTool();
  void ShortcutCannonTool();
  void ShortcutPackTool();
  void ShortcutGrassTool();
  void ShortcutIvyTool();
  void ShortcutButterFlyTool();
  /// The digit keys 1 to 8.
  void ShortcutCheckActivePanelAndSelect(int digit);
  void ShortcutCheckActivePanelAndSelect1() { ShortcutCheckActivePanelAndSelect(1); }
  void ShortcutCheckActivePanelAndSelect2() { ShortcutCheckActivePanelAndSelect(2); }
  void ShortcutCheckActivePanelAndSelect3() { ShortcutCheckActivePanelAndSelect(3); }
  void ShortcutCheckActivePanelAndSelect4() { ShortcutCheckActivePanelAndSelect(4); }
  void ShortcutCheckActivePanelAndSelect5() { ShortcutCheckActivePanelAndSelect(5); }
  void ShortcutCheckActivePanelAndSelect6() { ShortcutCheckActivePanelAndSelect(6); }
  void ShortcutCheckActivePanelAndSelect7() { ShortcutCheckActivePanelAndSelect(7); }
  void ShortcutCheckActivePanelAndSelect8() { ShortcutCheckActivePanelAndSelect(8); }
  /// After a snow box was placed: multi-select off and the highlight to its switch, while the
  /// snow tool stays chosen.
  void ShortcutMultiSingleForSnow();

  /// The button in that slot.
  RectTransform* SlotButton(PaletteSlot slot) const;
  /// Sends the highlight to the button in that slot.
  void Highlight(PaletteSlot slot) const;

  /// A choice that a shortcut makes: the tool's handler, the highlight, then the option.
  struct Choice {
    ToolType tool;
    PaletteSlot slot;
    /// A static option of `LE_Controller` and its value.
    int* option = nullptr;
    int value = 0;
    /// A level or kind of a choice panel, by that panel.
    enum class PanelOption {
      None,
      Ice,
      SealPack,
      Grass,
      Ivy,
      ButterFlyRandom
    } panelOption = PanelOption::None;
  };
  void Choose(const Choice& choice);

 private:
  void SetMultiSelect(bool on);
  void ShowPanel(const Ref<Node>& panel) const;
  void ShowPanelLater(const Ref<Node>& panel, ToolType tool, bool realTime = false);
  void ChooseLimitTool(ToolType tool);
  void ShowLimits(ToolType tool);
  void Cycle(int& count, std::initializer_list<Choice> choices);
  void HandleKeys();
};

}  // namespace mv::editor
