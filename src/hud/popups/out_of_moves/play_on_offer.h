// What playing on costs and brings. Every offer gives five moves; each purchase within a level
// leads to the next one.
#pragma once

#include <array>
#include <string_view>

namespace mv::BasicMatch3 {

struct PlayOnOffer {
  int gems;
  bool triple = false;
  bool disco = false;
};

/// The last is repeated.
inline constexpr std::array kPlayOnOffers{
    PlayOnOffer{.gems = 90},
    PlayOnOffer{.gems = 120, .triple = true},
    PlayOnOffer{.gems = 200, .triple = true, .disco = true},
};

/// The preference that holds the index of the offer last bought. A level starts by deleting it.
inline constexpr std::string_view kOfferIndexKey = "offerIndex";

}  // namespace mv::BasicMatch3
