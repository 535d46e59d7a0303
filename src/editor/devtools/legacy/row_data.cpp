/*
 * Gives a record its JSON form, one named field for each member, after the constructor has stamped
 * it with the platform's version.
 */
#include "editor/devtools/legacy/row_data.h"

#include "engine/content/json.h"
#include "platform/platform.h"

namespace mv::devtools {

RowData::RowData() : app_version(ThePlatform().appVersion) {}

// The text is the name in the JSON, so a member added to the struct needs a line here to be
// posted. A value pairs with the key of the same type and number: in the login test key_double1 is
// "test_double1" and value_double1 is 345.3.
void RowData::Fields(JsonFields& field) {
  field("value_int1", value_int1);
  field("value_int2", value_int2);
  field("value_int3", value_int3);
  field("value_int4", value_int4);
  field("value_int5", value_int5);
  field("value_double1", value_double1);
  field("value_double2", value_double2);
  field("value_double3", value_double3);
  field("value_double4", value_double4);
  field("value_double5", value_double5);
  field("value_string1", value_string1);
  field("value_string2", value_string2);
  field("value_string3", value_string3);
  field("value_string4", value_string4);
  field("value_string5", value_string5);
  field("key_int1", key_int1);
  field("key_int2", key_int2);
  field("key_int3", key_int3);
  field("key_int4", key_int4);
  field("key_int5", key_int5);
  field("key_double1", key_double1);
  field("key_double2", key_double2);
  field("key_double3", key_double3);
  field("key_double4", key_double4);
  field("key_double5", key_double5);
  field("key_string1", key_string1);
  field("key_string2", key_string2);
  field("key_string3", key_string3);
  field("key_string4", key_string4);
  field("key_string5", key_string5);
  field("app_version", app_version);
}

}  // namespace mv::devtools
