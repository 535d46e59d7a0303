/*
 * Builds the star chest and the feast chest as inactive node trees and runs them by kind and clip
 * name. Each builder fills a table of picture names but leaves the pictures blank; Init or
 * InitFeast later shows the node and picks the names of its kind from that table. PlayAnimation
 * takes the same state names for both forms and translates them once InitFeast has marked the
 * chest as a feast one, so InitFeast has to come before the first clip.
 */
#include "rewards/new_chest/new_chest_prefab.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/builders.h"

namespace mv {
namespace {

// Every picture of a chest shares one canvas, so the states lie on each other without offsets.
constexpr Vec2 kChestSize{560, 500};
constexpr Place kShadow{Anchor::Center, {0, -215}, {520, 90}};
// The feast's hamper fills its canvas down to its foot, and stands higher in it than the other
// chests do: it lands lower than they, and its foot must stay clear of the words under it.
constexpr Vec2 kFeastPictureSize{560, 420};
constexpr Vec2 kFeastShadowAt{0, -180};
constexpr std::string_view kChestClips = "new_chest/chest";
constexpr std::string_view kFeastClips = "new_chest/feast";

constexpr std::pair<std::string_view, std::string_view> kFeastStates[] = {
    {"drop", "FeastChestDrop"},
    {"readytoopen", "FeastChestIdle"},
    {"blast", "FeastChestBlast"},
    {"open", "FeastChestOpen"},
};

// The picture name stays empty because the kind is not known until Init or InitFeast.
Image& AddChestPicture(Node& body, std::string name, const Place& place = {.size = kChestSize}) {
  Image& image = AddImage(body, std::move(name), "", place);
  image.color = kWhite;
  return image;
}

// The builders find "Body" and "Shadow" by these names, so a rename here has to be made there too.
Node& AddChestNode(Node& parent, std::string name) {
  Node& chest = AddRect(parent, std::move(name), {.size = kChestSize}).GetNode();
  Image& shadow = AddImage(chest, "Shadow", "ui/glow", kShadow);
  shadow.preserveAspect = false;
  shadow.color = Color::Hex(0x12082a).WithAlpha(0.55f);
  AddRect(chest, "Body", {.size = kChestSize});
  chest.SetActive(false);
  return chest;
}

}  // namespace

// A name without a feast form comes back unchanged, so the result may point at the caller's own
// characters and must not outlive them.
std::string_view FeastStateOf(std::string_view name) {
  for (const auto& [plain, feast] : kFeastStates) {
    if (plain == name) return feast;
  }
  return name;
}

NewChestPrefab& NewChestPrefab::Build(Node& parent) {
  Node& chest = AddChestNode(parent, "Chest");
  Node& body = *chest.Find("Body");
  auto& prefab = chest.Add<NewChestPrefab>();
  // The open box and its lid lie behind the closed chest, which the blast takes away.
  prefab.state3Img = AddChestPicture(body, "State3");
  prefab.state2Img = AddChestPicture(body, "State2");
  prefab.state1Img = AddChestPicture(body, "State1");
  for (int kind = 1; kind <= 3; ++kind) {
    // Kind 2 fills places 3, 4 and 5. Init reads with the same sum, so both must change together.
    prefab.sprtsChests[3 * (kind - 1)] = fmt::format("new_chest/chest_{}_closed", kind);
    prefab.sprtsChests[3 * (kind - 1) + 1] = fmt::format("new_chest/chest_{}_open", kind);
    prefab.sprtsChests[3 * (kind - 1) + 2] = fmt::format("new_chest/chest_{}_lid", kind);
  }
  prefab.animator = chest.Add<Animator>(kChestClips);
  return prefab;
}

NewChestPrefab& NewChestPrefab::BuildFeast(Node& parent) {
  Node& chest = AddChestNode(parent, "FeastChest");
  Node& body = *chest.Find("Body");
  auto& prefab = chest.Add<NewChestPrefab>();
  chest.Find("Shadow")->SetLocalPosition(kFeastShadowAt);
  prefab.imgBot = AddChestPicture(body, "Bottom", {.size = kFeastPictureSize});
  prefab.imgTop = AddChestPicture(body, "Top", {.size = kFeastPictureSize});
  for (int kind = 1; kind <= 3; ++kind) {
    prefab.sprtChests[2 * (kind - 1)] = fmt::format("new_chest/feast_{}_bottom", kind);
    prefab.sprtChests[2 * (kind - 1) + 1] = fmt::format("new_chest/feast_{}_top", kind);
  }
  auto& holder = chest.Add<NewChestFeastPrefab>();
  holder.animator = chest.Add<Animator>(kFeastClips);
  // Both components refer to one animator, which lets PlayAnimation work alike for either form.
  prefab.animator = holder.animator;
  return prefab;
}

void NewChestPrefab::Init(int index) {
  GetNode().SetActive(true);
  chestIndex = index;
  // An unknown kind is still stored and shown, but no picture is set: kind 4 would start at place
  // 9, past the table's last place, 8.
  if (index < 1 || index > 3) {
    LogWarning("A chest of kind {} has no pictures", index);
    return;
  }
  state1Img->SetPicture(sprtsChests[3 * (index - 1)]);
  state2Img->SetPicture(sprtsChests[3 * (index - 1) + 1]);
  state3Img->SetPicture(sprtsChests[3 * (index - 1) + 2]);
}

void NewChestPrefab::InitFeast(int index) {
  // Set ahead of the range check, so a chest of unknown kind still plays the feast clips.
  isFeastChest = true;
  GetNode().SetActive(true);
  chestIndex = index;
  if (index < 1 || index > 3) {
    LogWarning("A feast chest of kind {} has no pictures", index);
    return;
  }
  imgBot->SetPicture(sprtChests[2 * (index - 1)]);
  imgTop->SetPicture(sprtChests[2 * (index - 1) + 1]);
}

void NewChestPrefab::PlayAnimation(std::string_view name) {
  animator->Play(isFeastChest ? FeastStateOf(name) : name);
}

}  // namespace mv
