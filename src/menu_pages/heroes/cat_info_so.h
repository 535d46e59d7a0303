// The nine hero cats' profiles, as their info popup shows them: one row a cat, in card order.
#pragma once

#include <array>
#include <string_view>

#include "foundation/records/card.h"

namespace mv {

struct CatInfoSO {
  /// Shown as it is, in every language.
  std::string_view catName;
  std::string_view ageInfo;
  // Text keys.
  std::string_view zodiacInfo;
  std::string_view likesInfo;
  std::string_view dislikesInfo;
  std::string_view mottoInfo;
  std::string_view powerInfo;
  std::string_view aboutInfo;
  /// The picture of the cat standing.
  std::string_view catStandPose;
  /// The colour of the labels, as six hex digits.
  std::string_view titleColorHex;
  CatGroup catGroup = CatGroup::None;
};

/// Indexed by the cat's number less one.
const std::array<CatInfoSO, kCatCount>& CatInfoSOs();

/// The text key of the clan's name; empty for none.
std::string_view ClanKey(CatGroup group);

}  // namespace mv
