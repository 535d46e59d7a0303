/*
 * Parses short texts into records, then checks what was read, what is written back, or the message
 * of the error thrown. A record's `Fields` lists its members once, and that one list serves both
 * `FromJson` and `ToJson`. Faults in the text surface as a `JsonError` whose message holds the
 * tested phrase.
 */
#include "engine/content/json.h"

#include <gmock/gmock.h>

namespace mv {
namespace {

struct Rat {
  int health = 3;
  float size = 0.1f;
  void Fields(JsonFields& field) {
    field("health", health);
    field("size", size);
  }
};

struct Stage {
  std::string title = "new";
  std::vector<Rat> rats;
  std::optional<Color> tint;
  void Fields(JsonFields& field) {
    field("title", title);
    field.Required("rats", rats);
    field("tint", tint);
  }
};

TEST(Json, MissingKeysKeepDefaultsAndKeysAreWrittenInTheRecordsOrder) {
  const auto stage = FromJson<Stage>(R"({"tint": "#ff8000", "x": [1], "rats": [{"health": 9}]})");
  // The unknown key "x" is dropped, the colour gains its full alpha as ff, and the float 0.1f must
  // come out as 0.1, not as the longer digits of its nearest double.
  EXPECT_EQ(ToJson(stage),
            R"({"title":"new","rats":[{"health":9,"size":0.1}],"tint":"#ff8000ff"})");
}

TEST(Json, ErrorsNameTheField) {
  // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits unchecked.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"rats": [{}, {"health": "x"}]})", "rats[1].health: expected a whole number"},
      {R"({"rats": [{"health": 1.5}]})", "rats[0].health: expected a whole number"},
      {R"({"rats": [{"health": 4294967297}]})", "rats[0].health: the number is too large"},
      {R"({"rats": [], "tint": "#ggg000"})", "tint: expected a colour"},
      {R"({"rats": null})", "rats is missing"},
      {"[]", "expected a record"},
      {"", "not valid JSON"},
      {std::string(100'000, '['), "nested too deeply"},
      {R"({"rats": [], "title": "a", "title": "b"})", "the key \"title\" is given twice"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Stage>(text); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
  }
}

/// Large records are looked up through an index, small ones key by key; both must find the same.
TEST(Json, RecordsOfAnySizeFindTheirKeys) {
  struct Bag {
    int first = 0, last = 0;
    std::map<std::string, int> counts;
    void Fields(JsonFields& field) {
      field("first", first);
      field("last", last);
      field("counts", counts);
    }
  };
  for (const int others : {0, 5, 100}) {
    // The closing brace is left off so that the same body can end two ways: plainly, or with a
    // second "last" that must be refused at whatever size the record has.
    std::string body = R"({"first": 1)";
    std::map<std::string, int> counts;
    for (int i = 0; i < others; ++i) {
      body += fmt::format(R"(, "other{}": 0)", i);
      counts[fmt::format("k{}", others - i)] = i;
    }
    body += R"(, "last": 2, "counts": )" + ToJson(counts);
    const Bag bag = FromJson<Bag>(body + "}");
    EXPECT_EQ(bag.first, 1) << others;
    EXPECT_EQ(bag.last, 2) << others;
    EXPECT_EQ(bag.counts, counts) << others;
    EXPECT_THAT([&] { FromJson<Bag>(body + R"(, "last": 3})"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("given twice")))
        << others;
  }
}

}  // namespace
}  // namespace mv
