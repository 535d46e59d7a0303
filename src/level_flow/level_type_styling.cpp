/*
 * Dresses images and texts to match the type of the current level. CurrentLook turns the player's
 * state into one index, and the components use it to pick from lists ordered normal, hard, super
 * hard, random; a negative index means there is no matching look. Most of the work happens once in
 * OnStart, so a later change of level type does not restyle what is already dressed.
 * ChangeTextMaterialByLevelType has an Init instead, and SetPassSprts is a separate step, both for
 * a caller to run.
 */
#include "level_flow/level_type_styling.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/localization/labels.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/player/player_data_manager.h"

namespace mv {
namespace {

constexpr float kRandomSignDelay = 1;

/// Face and outline of a text on a hard and on a super hard level.
constexpr std::array<std::pair<Color, Color>, 2> kHardTextColors{{
    {Color::Bytes(141, 23, 156, 255), Color::Bytes(97, 6, 108, 255)},
    {Color::Bytes(195, 20, 90, 255), Color::Bytes(128, 2, 53, 255)},
}};

// A negative look leaves the image with the picture it has, which lets callers pass the result of
// CurrentLook unchecked.
void SetPicture(Image& image, const std::array<std::string, 4>& pictures, LookIndex look) {
  if (look >= 0) image.SetPicture(pictures[look]);
}

}  // namespace

// Random needs both the player's flag and the caller's consent. With isRandomActive false, a
// random level is dressed by its plain level type. A type outside 0 to SuperHard gives -1, so the
// result can be used as an index once it is known not to be negative.
LookIndex CurrentLook(bool isRandomActive) {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.isRandomLevelActive && isRandomActive) return kRandomLook;
  const int type = static_cast<int>(player.GetLevelType());
  return type >= 0 && type <= static_cast<int>(LevelType::SuperHard) ? type : -1;
}

// The pictures are swapped for any valid look, then the switch deals with the sign and the text
// styles. The references are tested before use, so a scene may wire up just some of them.
void LevelTypeController::OnStart() {
  const LookIndex look = CurrentLook(isRandomActive);
  if (look < 0) return;
  // The level text takes the special styles in Latin scripts alone; in other scripts it keeps its
  // own style, while the signs are restyled regardless.
  const bool isLatin = LocalizationManager::Instance().IsLatin();
  const auto restyle = [](const Ref<Text>& text, const TextStyle& style) {
    if (text) text->style = style;
  };
  const auto showSign = [this](std::string_view key) {
    if (textMMHardLevelSign) BindText(*textMMHardLevelSign, key);
  };
  // The picture lists are paired by pointer, so the loop does not copy the arrays of strings.
  for (const auto& [image, pictures] :
       {std::pair{imgMMHardLevelLevelTextBG, &sprtMMHardLevelLevelTextBG},
        std::pair{imgMMPlayPanel, &sprtMMPlayPanel},
        std::pair{imgMMPlayPanelTop, &sprtMMPlayPanelTop}}) {
    if (image) SetPicture(*image, *pictures, look);
  }
  switch (look) {
    case kRandomLook:
      showSign("Level_Type_Random");
      // The menu names the level as it builds; the sign has the last word.
      After(kRandomSignDelay, [showSign] { showSign("Level_Type_Random"); });
      if (textMMHardLevelSign) textMMHardLevelSign->GetNode().SetActive(true);
      restyle(textBoosterSign, randomMat);
      if (isLatin) restyle(textLevel, randomMat);
      restyle(textMMHardLevelSign, randomMat);
      break;
    // A normal level has no sign to show, so the node is hidden and the styles stay as they are.
    case static_cast<int>(LevelType::Normal):
      if (textMMHardLevelSign) textMMHardLevelSign->GetNode().SetActive(false);
      break;
    case static_cast<int>(LevelType::Hard):
      showSign("Level_Type_Hard");
      restyle(textBoosterSign, purpleMat);
      if (isLatin) restyle(textLevel, purpleMat);
      break;
    // Negative looks have returned above and the other looks have their own cases, so this is
    // super hard.
    default:
      showSign("Level_Type_Super_Hard");
      restyle(textBoosterSign, redMat);
      if (isLatin) restyle(textLevel, redMat);
      restyle(textMMHardLevelSign, redMat);
      break;
  }
}

// The booster frames are set at once, the main picture 0.1 seconds later. The look is worked out
// afresh in each of the two, so the picture follows the player's state at the end of the delay.
void ChangeImageByLevelType::OnStart() {
  constexpr float kDelay = 0.1f;
  After(kDelay, [this] { SetSprts(); });
  SetBoosterFrames();
}

void ChangeImageByLevelType::SetSprts() {
  if (img) SetPicture(*img, sprts, CurrentLook(isRandomActive));
}

// Leaves the image alone on the random look, unlike SetSprts, which has a picture for it.
void ChangeImageByLevelType::SetPassSprts() {
  const LookIndex look = CurrentLook(isRandomActive);
  if (img && look != kRandomLook) SetPicture(*img, passSprts, look);
}

void ChangeImageByLevelType::SetBoosterFrames() {
  // Needed before the index below: with an empty list size() - 1 would wrap round to a huge number
  // and at() would throw.
  if (boosterFrames.empty()) return;
  // Unlike the pictures, the frames fall back to the first entry when there is no look. A list
  // shorter than the looks uses its last entry: with 2 frames, look 2 gives min(2, 1) = 1.
  const LookIndex look = std::max(0, CurrentLook(isRandomActive));
  const std::string& frame =
      boosterFrames.at(std::min<std::size_t>(look, boosterFrames.size() - 1));
  // Touches direct children that carry an Image; deeper nodes and children without one are passed
  // over.
  for (const std::unique_ptr<Node>& child : GetNode().Children()) {
    if (Image* image = child->Get<Image>()) image->SetPicture(frame);
  }
}

void ChangeTextByLevelType::OnStart() {
  const LookIndex look = CurrentLook(isRandomActive);
  Text* text = GetNode().Get<Text>();
  // The second test also catches -1, so what goes on is hard or super hard.
  if (!text || look == kRandomLook || look <= static_cast<int>(LevelType::Normal)) return;
  // The table has no row for normal, hence the shift: look 1 reads row 0 and look 2 reads row 1.
  const auto& [face, outline] = kHardTextColors[look - 1];
  text->style.Edit().faceColor = face;
  // Drops a separate bottom colour if the style had one, so that the new face colour is not
  // blended with the old one.
  text->style.Edit().faceBottomColor.reset();
  text->style.Edit().outlineColor = outline;
}

void ChangeTextColorByLevelType::OnStart() {
  const LookIndex look = CurrentLook(isRandomActive);
  if (look < 0) return;
  // In the order of the look index, like the styles in ChangeTextMaterialByLevelType; both lists
  // need the same order as CurrentLook's values.
  const Color colors[] = {textNormalColor, textHardColor, textSuperHardColor, textRandomColor};
  for (const Ref<Text>& text : {movesText, levelText, moveNumberText, levelNumberText}) {
    if (text) text->style.Edit().faceColor = colors[look];
  }
}

void ChangeTextMaterialByLevelType::Init() {
  // Random is accepted without a setting on the component, so a random level takes randomMat here.
  const LookIndex look = CurrentLook(/*isRandomActive=*/true);
  if (!text || look < 0) return;
  const TextStyle* styles[] = {&normalMat, &hardMat, &superHardMat, &randomMat};
  text->style = *styles[look];
}

// Shows the player's level as a plain number, or the localized word for a random level in its
// place.
void LevelNumberDisplay::OnStart() {
  Text* text = GetNode().Get<Text>();
  if (!text) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (!player.isRandomLevelActive) {
    text->SetText(std::to_string(player.GetPlayerLevel(false)));
    return;
  }
  BindText(*text, "Level_Type_Random");
  // The word can be longer than a number, so the text may shrink to half its size to fit: a font
  // size of 60 gives a range of 30 to 60.
  text->format.Edit().autoSize = FontSizeRange{text->format->fontSize / 2, text->format->fontSize};
}

}  // namespace mv
