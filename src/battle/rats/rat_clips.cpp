/*
 * Builds a clip's name from an action and a suffix for the load that the rat shows. Held gives the
 * load of an attacker and Worn that of a guard; at least one of them is 0 whatever the role, so
 * their sum is the load. Both depend on the clip that was current when the object was made, so a
 * new object is needed once another clip has started.
 */
#include "battle/rats/rat_clips.h"

#include <algorithm>

#include "battle/rats/rat_kinds.h"
#include "board/records/element_data.h"

namespace mv::BasicMatch3 {
namespace {

constexpr int kMostArmor = 2;

}  // namespace

RatClips::RatClips(const RatData& rat, std::string_view currentClip)
    : rat_(rat), kind_(KindOf(rat.ratType)), current_(currentClip) {}

std::string RatClips::Idle(bool atLevelStart) const {
  const bool carries =
      atLevelStart || Shows({"idle_obstacle", "hit_obstacle", "take_obstacle", "oom_obstacle"});
  return Name("idle", Held(carries) + Worn(rat_.armor, carries));
}

// The armour has already been lowered by now: a double guard that went from 2 to 1 asks for
// Worn(2) and gets "hit_obstacle2".
std::string RatClips::Hit() const {
  const bool carries = Shows({"idle_obstacle", "hit_obstacle"});
  // A guard is shown with the piece that it has just lost.
  return Name("hit", Held(carries) + Worn(rat_.armor + 1, carries));
}

std::string RatClips::NonEffectiveHit() const {
  if (kind_.role != RatRole::Guard) return {};
  const int load = Worn(rat_.armor, Shows({"idle_obstacle", "hit_obstacle"}));
  return Name("hit", load) + (load > 0 ? "_noneffective" : "");
}

std::string RatClips::Take() const {
  return kind_.role == RatRole::Bystander ? "" : Name("take", kind_.strength);
}

std::string RatClips::Attack() const {
  return kind_.role == RatRole::Attacker ? Name("attack", kind_.strength) : "";
}

std::string RatClips::Defeat() const { return Name("defeat", Held(Shows({"hit_obstacle"}))); }

std::string RatClips::OutOfMoves() const {
  if (!kind_.isLively) return {};
  return Name("oom", Held(Shows({"idle_obstacle", "hit_obstacle", "take_obstacle"})));
}

std::string RatClips::HitWait() const {
  return kind_.role == RatRole::Guard ? Hit() : Name("hit", Held(true));
}

// Matches by prefix, so "idle_obstacle" also covers "idle_obstacle2" and "idle_obstacle_action".
// An empty clip matches nothing.
bool RatClips::Shows(std::initializer_list<std::string_view> clips) const {
  return std::ranges::any_of(clips, [&](auto clip) { return current_.starts_with(clip); });
}

// The limit of 1 is the count at which PlaySpecialRatAnimation lets an attacker pick up.
int RatClips::Held(bool isInHand) const {
  const bool isAboutToThrow = kind_.role == RatRole::Attacker && rat_.currentCoolDown <= 1;
  return isAboutToThrow && isInHand ? kind_.strength : 0;
}

int RatClips::Worn(int armor, bool isOn) const {
  return kind_.role == RatRole::Guard && isOn && armor <= kind_.strength ? armor : 0;
}

std::string RatClips::Name(std::string_view action, int load) const {
  const std::string_view suffixes[] = {kind_.bareSuffix, "_obstacle", "_obstacle2"};
  return std::string(action).append(suffixes[std::clamp(load, 0, kMostArmor)]);
}

}  // namespace mv::BasicMatch3
