// The daily quests: what one asks for, and how far the player is with today's three.
#pragma once

#include <string>
#include <vector>

#include "foundation/records/card.h"

namespace mv {

enum class QuestCategory { None, Solo, Hero, Clan };
enum class QuestStatus { Unassigned, Active, Done };
enum class ChestType { None, Chest1, Chest2, Chest3, Chapter };

enum class QuestType {
  None,
  BlastPowerups,
  MergePowerups,
  MakeCombos,
  WinLevels,
  SaveBirds,
  DestroyCheese,
  DefeatRats,
  TriggerAbility,
  CollectDrops,
  DropstoOrangutan,
  SaveFireflies,
  DestroyBirdCage,
  OrangutanRewards,
  WinHardLevel,
  WinSuperHard,
  SaveButterflies,
  SaveOwls,
  OpenSealedPacks,
  Coconuts,
  FillCannon,
  CollectOrange,
  ClearLeaves,
  DestroyResin,
  DestroyIvy,
  DestroyDiscoFlower,
  CollectDiscoFromFlower,
  DropsToSnow,
  SaveColorBirds,
  BlastChineseFirework,
  WhacAMole,
};

enum class QuestElements {
  None = 0,
  Red,
  Yellow,
  Purple,
  Blue,
  Turquoise,
  Green,
  SingleFirework = 9,
  DoubleFireworks,
  TripleFireworks = 12,
  DiscoBall,
  Firefly,
  Bird = 30,
  Cage,
  Orangutan,
  ColorBirds,
  ChineseFirework,
  Mole,
  SingleSingle = 60,
  SingleDouble,
  SingleTriple,
  DoubleDouble,
  DoubleTriple,
  TripleTriple,
  DiscoDisco,
  DiscoSingle,
  DiscoDouble,
  DiscoTriple,
  CheeseMouse = 90,
  WaterMouse,
  GrayMouse,
  LeafMouse,
  ResinMouse,
  IvyMouse,
  GuardedMouse,
  StoneMouse,
};

struct SingleQuest {
  int questID = 0;
  QuestCategory questCategory = QuestCategory::None;
  QuestType questType = QuestType::None;
  /// The cat that it must be played with.
  CatType catType = CatType::None;
  QuestElements questElement = QuestElements::None;
  /// The target.
  int amount = 0;
  /// The reward.
  ChestType chestType = ChestType::None;
  int unlockLevel = 0;
  std::string desc;
  int thumbnailID = 1;

  void Fields(JsonFields& field);
};

/// All the quests there are.
struct QuestsData {
  std::vector<SingleQuest> questsSolo, questsHero, questsClan;

  void Fields(JsonFields& field);
};

/// The player's quest in one category.
struct QuestSlot {
  /// The quest that this one replaced.
  int lastQuestID = 0;
  int progressCount = 0;
  QuestStatus questStatus = QuestStatus::Unassigned;
  SingleQuest quest;
};

/// Stored flat, with the category at the end of each key: "progressCountSolo".
struct PlayerQuestData {
  QuestSlot solo, hero, clan;
  /// The local time of the last daily renewal, as text.
  std::string timeLastQuest;

  /// Null for `None`.
  QuestSlot* Slot(QuestCategory category);
  void Fields(JsonFields& field);
};

/// Up to player level `ul`, the quest `id` has the target `tr`.
struct OptimizedQuest {
  int id = 0;
  int ul = 0;
  int tr = 0;

  void Fields(JsonFields& field);
};

struct OptimizedQuestData {
  std::vector<OptimizedQuest> optimizedQuests;

  void Fields(JsonFields& field);
};

}  // namespace mv
