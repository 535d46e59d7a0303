/*
 * Holds the cats' profiles as a table fixed at compile time and gives out a reference to it, along
 * with the text key for each clan. Callers pick a row by position, so the order of the rows is
 * part of the contract.
 */
#include "menu_pages/heroes/cat_info_so.h"

namespace mv {
namespace {

// Cat n is row n - 1: cat 4, Ramses, is at index 3. The values fill the fields of `CatInfoSO` by
// position, so a field added or moved there must be added or moved in every row.
constexpr std::array<CatInfoSO, kCatCount> kProfiles{{
    {"Bramble", "5", "Zodiac_Aries", "CatInfo1_Likes", "CatInfo1_Dislikes", "CatInfo1_Motto",
     "CatInfo1_Power", "CatInfo1_About", "cards/hero_1_standing", "7FD8FF", CatGroup::Protectors},
    {"Mochi", "3", "Zodiac_Cancer", "CatInfo2_Likes", "CatInfo2_Dislikes", "CatInfo2_Motto",
     "CatInfo2_Power", "CatInfo2_About", "cards/hero_2_standing", "9CF0D0", CatGroup::Protectors},
    {"Sapphire", "4", "Zodiac_Gemini", "CatInfo3_Likes", "CatInfo3_Dislikes", "CatInfo3_Motto",
     "CatInfo3_Power", "CatInfo3_About", "cards/hero_3_standing", "B9C8FF", CatGroup::Protectors},
    {"Ramses", "12", "Zodiac_Scorpio", "CatInfo4_Likes", "CatInfo4_Dislikes", "CatInfo4_Motto",
     "CatInfo4_Power", "CatInfo4_About", "cards/hero_4_standing", "FFC46B", CatGroup::Elders},
    {"Dumpling", "10", "Zodiac_Taurus", "CatInfo5_Likes", "CatInfo5_Dislikes", "CatInfo5_Motto",
     "CatInfo5_Power", "CatInfo5_About", "cards/hero_5_standing", "FFE066", CatGroup::Elders},
    {"Thistle", "11", "Zodiac_Capricorn", "CatInfo6_Likes", "CatInfo6_Dislikes", "CatInfo6_Motto",
     "CatInfo6_Power", "CatInfo6_About", "cards/hero_6_standing", "FFAA80", CatGroup::Elders},
    {"Bjorn", "7", "Zodiac_Sagittarius", "CatInfo7_Likes", "CatInfo7_Dislikes", "CatInfo7_Motto",
     "CatInfo7_Power", "CatInfo7_About", "cards/hero_7_standing", "A8F08A", CatGroup::Outlanders},
    {"Zara", "6", "Zodiac_Leo", "CatInfo8_Likes", "CatInfo8_Dislikes", "CatInfo8_Motto",
     "CatInfo8_Power", "CatInfo8_About", "cards/hero_8_standing", "FFB0E0", CatGroup::Outlanders},
    {"Kaya", "8", "Zodiac_Aquarius", "CatInfo9_Likes", "CatInfo9_Dislikes", "CatInfo9_Motto",
     "CatInfo9_Power", "CatInfo9_About", "cards/hero_9_standing", "8AD8FF", CatGroup::Outlanders},
}};

}  // namespace

// The table lasts as long as the program, and its views point at literals, so a copied profile
// stays valid too.
const std::array<CatInfoSO, kCatCount>& CatInfoSOs() { return kProfiles; }

// `None` and unknown groups give an empty view, which callers should test before looking up a
// text.
std::string_view ClanKey(CatGroup group) {
  switch (group) {
    case CatGroup::Protectors:
      return "protectors";
    case CatGroup::Elders:
      return "elders";
    case CatGroup::Outlanders:
      return "outlanders";
    default:
      return {};
  }
}

}  // namespace mv
