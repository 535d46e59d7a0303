// The chest of the new chest screen: a star chest of kind 1 to 3 in three pictures (closed, the
// open box and its lid), or a feast chest in two (its bottom and its top), with their clips.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace mv {

class Animator;
class Image;
class Node;

class NewChestPrefab : public Component {
 public:
  /// A normal chest and a feast chest, inactive, under `parent`.
  static NewChestPrefab& Build(Node& parent);
  static NewChestPrefab& BuildFeast(Node& parent);

  /// Shows the chest with the pictures of kind `index` (1 to 3).
  void Init(int index);
  void InitFeast(int index);
  /// "drop", "readytoopen", "blast" and "open"; a feast chest plays its own forms of them.
  void PlayAnimation(std::string_view name);

  Ref<Animator> animator;
  Ref<Image> state1Img, state2Img, state3Img;
  Ref<Image> imgTop, imgBot;
  /// Three per kind: closed, open box, lid.
  std::array<std::string, 9> sprtsChests;
  /// Two per kind: bottom, top.
  std::array<std::string, 6> sprtChests;
  int chestIndex = 0;
  bool isFeastChest = false;
};

/// Holds the feast chest's animator; the chest itself does the rest.
class NewChestFeastPrefab : public Component {
 public:
  Ref<Animator> animator;
};

/// The feast chest's name of a chest state.
std::string_view FeastStateOf(std::string_view name);

}  // namespace mv
