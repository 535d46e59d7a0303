#include "engine/content/json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace mv {
namespace {

using Document = nlohmann::ordered_json;

/// No record of ours comes near this, and a hostile file must not exhaust the stack.
constexpr int kMaxDepth = 64;

/// Keeps track of the position, for reader and writer alike.
class Cursor : public JsonFields {
 public:
  explicit Cursor(Document& document) : steps_{{&document}} {}

  [[noreturn]] void Fail(std::string_view problem) const override {
    std::string path;
    for (const Step& step : std::span(steps_).subspan(1)) {
      path += step.key.empty() ? fmt::format("[{}]", step.index)
                               : fmt::format("{}{}", path.empty() ? "" : ".", step.key);
    }
    throw JsonError(path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
  }

  Kind Peek() const override {
    if (Here().is_boolean()) return Kind::Bool;
    if (Here().is_number()) return Kind::Number;
    if (Here().is_string()) return Kind::String;
    if (Here().is_array()) return Kind::List;
    return Here().is_object() ? Kind::Record : Kind::Null;
  }

  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const auto& item : Here().items()) keys.push_back(item.key());
    return keys;
  }

  void EnterItem(std::size_t index) override { steps_.push_back({&Here()[index], {}, index}); }
  void Leave() override { steps_.pop_back(); }

 protected:
  Document& Here() const { return *steps_.back().value; }
  void Enter(std::string_view key, Document& value) { steps_.push_back({&value, key}); }

 private:
  struct Step {
    Document* value;
    std::string_view key;
    std::size_t index = 0;
  };
  std::vector<Step> steps_;
};

class Reader : public Cursor {
 public:
  using Cursor::Cursor;

  bool IsReading() const override { return true; }

  void Scalar(bool& value) override { value = Expect(Kind::Bool, "true or false"); }
  void Scalar(double& value) override { value = Expect(Kind::Number, "a number"); }
  void Scalar(std::string& value) override { value = Expect(Kind::String, "a text"); }

  void Scalar(std::int64_t& value) override {
    const double number = Expect(Kind::Number, "a whole number");
    if (number != std::floor(number) || std::abs(number) >= 0x1p63) Fail("expected a whole number");
    value = Here();
  }

  void Scalar(float& value) override {
    const double number = Expect(Kind::Number, "a number");
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(number);
  }

  std::size_t List(std::size_t) override { return Expect(Kind::List, "a list").size(); }
  void Record() override { Expect(Kind::Record, "a record"); }

  bool EnterKey(std::string_view key) override {
    const auto found = Here().find(key);
    if (found == Here().end() || found->is_null()) return false;
    Enter(key, *found);
    return true;
  }

 private:
  const Document& Expect(Kind kind, const char* description) const {
    if (Peek() != kind) Fail(fmt::format("expected {}", description));
    return Here();
  }
};

class Writer : public Cursor {
 public:
  using Cursor::Cursor;

  bool IsReading() const override { return false; }

  void Scalar(bool& value) override { Here() = value; }
  void Scalar(std::int64_t& value) override { Here() = value; }
  void Scalar(double& value) override { Here() = value; }
  void Scalar(std::string& value) override { Here() = value; }

  void Scalar(float& value) override {
    // Through its shortest text, or 0.1 would be written as 0.10000000149011612.
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    Here() = widened;
  }

  std::size_t List(std::size_t size) override {
    Here() = Document::array();
    return size;
  }
  void Record() override { Here() = Document::object(); }

  bool EnterKey(std::string_view key) override {
    Enter(key, Here()[std::string(key)]);
    return true;
  }
};

Document Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > kMaxDepth) throw JsonError("not valid JSON: nested too deeply");
    return true;
  };
  try {
    return Document::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Document::exception& error) {
    const std::string_view message = error.what();
    throw JsonError(fmt::format("not valid JSON: {}", message.substr(message.find("] ") + 2)));
  }
}

}  // namespace

void Transfer(JsonFields& json, int& value) {
  std::int64_t wide = value;
  json.Scalar(wide);
  if (!std::in_range<int>(wide)) json.Fail("the number is too large");
  value = static_cast<int>(wide);
}

void Transfer(JsonFields& json, Vec2& value) {
  std::array pair{value.x, value.y};
  Transfer(json, pair);
  value = {pair[0], pair[1]};
}

void Transfer(JsonFields& json, Color& value) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  std::string text = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g),
                                 byte(value.b), byte(value.a));
  json.Scalar(text);
  if (!json.IsReading()) return;

  if (text.size() == 7) text += "ff";
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    json.Fail("expected a colour such as \"#ffcc00\"");
  }
  value = Color::Hex(rgba >> 8).WithAlpha((rgba & 0xff) / 255.f);
}

std::string WriteJson(const std::function<void(JsonFields&)>& transfer, int indent) {
  Document document;
  Writer writer(document);
  transfer(writer);
  return document.dump(indent, ' ', false, Document::error_handler_t::replace);
}

void ReadJson(std::string_view text, const std::function<void(JsonFields&)>& transfer) {
  Document document = Parse(text);
  Reader reader(document);
  transfer(reader);
}

}  // namespace mv
