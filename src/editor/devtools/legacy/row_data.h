// A record of five whole numbers, five decimals and five texts with the names of each, which the
// developers post to their development server to try out its storage.
#pragma once

#include <string>

namespace mv {
class JsonFields;
}

namespace mv::devtools {

struct RowData {
  /// Stamped with the game's version.
  RowData();

  int value_int1 = 0, value_int2 = 0, value_int3 = 0, value_int4 = 0, value_int5 = 0;
  double value_double1 = 0, value_double2 = 0, value_double3 = 0, value_double4 = 0,
         value_double5 = 0;
  std::string value_string1, value_string2, value_string3, value_string4, value_string5;
  std::string key_int1, key_int2, key_int3, key_int4, key_int5;
  std::string key_double1, key_double2, key_double3, key_double4, key_double5;
  std::string key_string1, key_string2, key_string3, key_string4, key_string5;
  std::string app_version;

  void Fields(JsonFields& field);
};

}  // namespace mv::devtools
