// Which clip a rat plays for each thing it does. That depends on what it played last, so that an
// obstacle never appears in its paws without having been picked up.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace mv::BasicMatch3 {

struct RatData;
struct RatKind;

/// A view of one moment. An empty name means that nothing is played.
class RatClips {
 public:
  RatClips(const RatData& rat, std::string_view currentClip);

  std::string Idle(bool atLevelStart) const;
  std::string Hit() const;
  /// For a hit that the armour swallows.
  std::string NonEffectiveHit() const;
  std::string Take() const;
  std::string Attack() const;
  std::string Defeat() const;
  std::string OutOfMoves() const;

  // The clips whose lengths the turn waits for, whichever is played.
  std::string HitWait() const;
  std::string DefeatWait() const { return Name("defeat", 0); }

  bool IsIdlingWithObstacle() const { return Shows({"idle_obstacle"}); }

 private:
  bool Shows(std::initializer_list<std::string_view> clips) const;
  /// The load of an attacker that is about to throw, if its obstacle `isInHand`.
  int Held(bool isInHand) const;
  /// The load of a guard that shows so many pieces of `armor`.
  int Worn(int armor, bool isOn) const;
  /// `load` is 0 for bare paws, 1 for the obstacle and 2 for the double one.
  std::string Name(std::string_view action, int load) const;

  const RatData& rat_;
  const RatKind& kind_;
  std::string_view current_;
};

}  // namespace mv::BasicMatch3
