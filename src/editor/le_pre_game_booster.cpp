/*
 * Holds three availability flags and a delay, and keeps their widgets in step with them. A click
 * on a booster's button runs its toggle method, which passes the flag and the picture to one
 * shared helper; the delay goes from input to field through SaveDelay and back through LoadDelay.
 * Build wires everything and leaves the widgets showing the starting state: all three available,
 * delay 0.
 */
#include "editor/le_pre_game_booster.h"

#include "editor/widgets/editor_panel.h"
#include "editor/widgets/editor_style.h"
#include "engine/ui/image.h"
#include "foundation/widgets/booster_pictures.h"

namespace mv::editor {
namespace {

constexpr Color kLockedTint{0.35f, 0.35f, 0.38f, 1};

/// Flips an availability flag, 1 to 0 or 0 to 1, and shows the booster's picture of the new state
/// with its lock. Another value changes nothing.
void ToggleBooster(int& flag, Image* picture, const std::string& available,
                   const std::string& locked) {
  // The flip below only makes sense for 0 and 1: a flag of 3 would become -2.
  if (flag != 0 && flag != 1) return;
  flag = 1 - flag;
  // The flag has already flipped here, so the data changes even when there is no picture to show
  // it.
  if (!picture) return;
  picture->SetPicture(flag == 1 ? available : locked);
  picture->color = flag == 1 ? kWhite : kLockedTint;
  // The lock is found by name among the picture's children, so this name must match the one Build
  // gives it.
  if (Node* lock = picture->GetNode().Find("Lock")) lock->SetActive(flag == 0);
}

}  // namespace

void LE_PreGameBooster::ToggleDisco() { ToggleBooster(boolDisco, disco.Get(), discoA, discoD); }
void LE_PreGameBooster::ToggleTriple() {
  ToggleBooster(boolTriple, triple.Get(), tripleA, tripleD);
}
void LE_PreGameBooster::ToggleDouble() {
  ToggleBooster(boolDouble, doublee.Get(), doubleA, doubleD);
}

void LE_PreGameBooster::SaveDelay() {
  if (delayIF) delayIF->ReadRequired(preGameBoosterDelay);
}

void LE_PreGameBooster::LoadDelay(int delay) {
  preGameBoosterDelay = delay;
  if (delayIF) delayIF->SetText(std::to_string(delay));
}

LE_PreGameBooster& LE_PreGameBooster::Build(NodeArg parent, const Place& place) {
  EditorPanel& panel = AddEditorPanel(parent, "PreGameBoosterPanel", "Pre-game boosters", place);
  LE_PreGameBooster& boosters = panel.GetNode().Add<LE_PreGameBooster>();
  RectTransform& body = *panel.body;
  // Both states use the same picture, so only the tint and the lock tell a locked booster from an
  // available one.
  boosters.discoA = boosters.discoD = std::string(BoosterPicture(BoosterType::Disco));
  boosters.tripleA = boosters.tripleD = std::string(BoosterPicture(BoosterType::Triple));
  boosters.doubleA = boosters.doubleD = std::string(BoosterPicture(BoosterType::Double));
  struct Booster {
    const char* name;
    const std::string& picture;
    Ref<Image> LE_PreGameBooster::*image;
    void (LE_PreGameBooster::*toggle)();
  };
  // The table refers to the strings in the component, so they must be filled in before the loop
  // draws from it.
  const std::array<Booster, 3> kBoosters{{
      {"Disco", boosters.discoA, &LE_PreGameBooster::disco, &LE_PreGameBooster::ToggleDisco},
      {"Triple", boosters.tripleA, &LE_PreGameBooster::triple, &LE_PreGameBooster::ToggleTriple},
      {"Double", boosters.doubleA, &LE_PreGameBooster::doublee, &LE_PreGameBooster::ToggleDouble},
  }};
  const float button = 52;
  for (std::size_t k = 0; k < kBoosters.size(); ++k) {
    const Booster& booster = kBoosters[k];
    Button& face = AddEditorButton(
        body, booster.name, {},
        {Anchor::TopLeft, {6 + (button + 6) * k + button / 2, -4 - button / 2}, {button, button}});
    Image& picture = AddImage(face, "Icon", booster.picture, {.size = {button - 10, button - 10}});
    // The lock starts hidden because the flags start at 1; the first click flips the flag to 0 and
    // shows it.
    AddImage(picture, "Lock", "boosters/lock", {Anchor::BottomRight, {2, -2}, {22, 22}, {1, 0}})
        .GetNode()
        .SetActive(false);
    boosters.*booster.image = picture;
    // The method pointer is copied into the handler, since the table it comes from is gone once
    // Build returns.
    face.onClick.Add(boosters, [&boosters, toggle = booster.toggle] { (boosters.*toggle)(); });
  }
  // Three buttons with their gaps take 3 x 58 = 174. In a panel 400 wide the input is 208 wide and
  // starts at 186, 12 past the last button's right edge at 174.
  boosters.delayIF = AddNumberInput(
      body, "Delay", "Delay",
      {Anchor::TopRight, {-6, -4}, {place.size.x - 3 * (button + 6) - 18, 42}, {1, 1}}, 50);
  // It shows its 0, which a number input would show as empty text.
  boosters.delayIF->SetText("0");
  boosters.delayIF->onEndEdit.Add(boosters, [&boosters] { boosters.SaveDelay(); });
  return boosters;
}

}  // namespace mv::editor
