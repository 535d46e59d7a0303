/*
 * Maps booster kinds to their names and reward cards, and keeps the list of used boosters that
 * goes by those names. Two tables drive it: one is indexed by the enum's value, the other picks
 * out the kinds that the list holds and fixes their order. The list has to be filled with its zero
 * entries before counts are added or set, because both calls only change entries that they find.
 */
#include "foundation/records/booster.h"

#include "engine/content/json.h"

namespace mv {
namespace {

struct BoosterKind {
  std::string_view name;
  CardType card = CardType::None;
};

/// In `BoosterType` order.
constexpr BoosterKind kKinds[] = {
    {"None", CardType::None},
    {"HammerLevel1", CardType::BoosterHammerLevel1},
    {"HammerLevel2", CardType::BoosterHammerLevel2},
    {"HammerLevel3", CardType::BoosterHammerLevel3},
    {"Paw", CardType::BoosterPaw},
    {"FullEnergy", CardType::BoosterFullGauge},
    {"FastEnergy", CardType::None},
    {"ExtraMoves", CardType::BoosterExtraMoves},
    {"Disco", CardType::BoosterDisco},
    {"Triple", CardType::BoosterTriple},
    {"Double", CardType::BoosterDouble},
    {"TwoSingle", CardType::BoosterTwoSingle},
};

/// In the order that the backend expects.
constexpr BoosterType kStocked[] = {BoosterType::HammerLevel1, BoosterType::HammerLevel2,
                                    BoosterType::HammerLevel3, BoosterType::Paw,
                                    BoosterType::Double,       BoosterType::Disco,
                                    BoosterType::Triple};

// A value outside the table, negative ones included since the cast makes them huge, gives an empty
// name and no card.
BoosterKind KindOf(BoosterType booster) {
  const auto index = static_cast<std::size_t>(booster);
  return index < std::size(kKinds) ? kKinds[index] : BoosterKind{};
}

}  // namespace

std::string_view ToString(BoosterType booster) { return KindOf(booster).name; }

CardType CardOf(BoosterType booster) { return KindOf(booster).card; }

// Not the full inverse of `CardOf`, as only stocked kinds are searched: `FullEnergy` gives
// `BoosterFullGauge`, but that card gives `None` here.
BoosterType BoosterOf(CardType card) {
  for (const BoosterType booster : kStocked) {
    if (CardOf(booster) == card) return booster;
  }
  return BoosterType::None;
}

// Starts the list afresh, with one zero entry for each stocked kind.
void AllUsedBoosterData::CreateEmptyAllBoughtBoosterData() {
  usedBoosters.clear();
  for (const BoosterType booster : kStocked)
    usedBoosters.push_back({0, std::string(ToString(booster))});
}

// Zeroes the counts but keeps the entries, so `Add` still finds them.
void AllUsedBoosterData::Clear() {
  for (SingleUsedBoosterData& entry : usedBoosters) entry.ct = 0;
}

// A kind without an entry, such as `ExtraMoves` in a freshly created list, is passed over
// silently.
void AllUsedBoosterData::Add(BoosterType booster, int count) {
  for (SingleUsedBoosterData& entry : usedBoosters) {
    if (entry.id == ToString(booster)) entry.ct += count;
  }
}

// Replaces the count where `Add` accumulates: on an entry at 2, a 3 gives 3 here and 5 there.
void AllUsedBoosterData::SetCount(BoosterType booster, int count) {
  for (SingleUsedBoosterData& entry : usedBoosters) {
    if (entry.id == ToString(booster)) entry.ct = count;
  }
}

void BoosterItemData::Fields(JsonFields& field) {
  field("count", count);
  field("type", type);
  field("section", section);
  field("unlockLevel", unlockLevel);
  field("endsAt", endsAt);
  field("isFree", isFree);
  field("isActiveForThisLevel", isActiveForThisLevel);
  field("canGiveFree", canGiveFree);
}

void SingleUsedBoosterData::Fields(JsonFields& field) {
  field("ct", ct);
  field("id", id);
}

void AllUsedBoosterData::Fields(JsonFields& field) { field("usedBoosters", usedBoosters); }

}  // namespace mv
