/*
 * Checks that percent escapes decode, that a plus means a space only in form text, and that a
 * cut-off or non-hexadecimal escape stays as typed.
 */
#include "server/api/url_text.h"

#include <gtest/gtest.h>

namespace mv::api {
namespace {

TEST(UrlText, EscapesReadBackAndABrokenOneStaysAsItStands) {
  struct Row {
    std::string_view text;
    std::string url;
    std::string form;
  };
  const Row rows[] = {
      {"a%20b+c", "a b+c", "a b c"}, {"%7B%22k%22%3A1%7D", "{\"k\":1}", "{\"k\":1}"},
      {"100%", "100%", "100%"},      {"%4", "%4", "%4"},
      {"%zz1", "%zz1", "%zz1"},      {"%41%4", "A%4", "A%4"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(UrlUnescaped(row.text), row.url) << row.text;
    EXPECT_EQ(FormUnescaped(row.text), row.form) << row.text;
  }
  const std::string every = "mira vale & co/é~";
  EXPECT_EQ(UrlUnescaped(UrlEscaped(every)), every);
  // A bare plus would read back as a space in form text, hence %2B.
  EXPECT_EQ(UrlEscaped("a b+c"), "a%20b%2Bc");
}

}  // namespace
}  // namespace mv::api
