#include "engine/content/json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace mv {
namespace {

using Document = nlohmann::ordered_json;
/// A record's keys and values, in the document's order.
using Entries = Document::object_t::Container;

/// No record of ours comes near this, and a hostile file must not exhaust the stack.
constexpr std::size_t kMaxDepth = 64;
/// A record with up to this many keys is searched one key after another, which is quicker than a
/// look-up table and still keeps the work per key bounded. Larger ones are indexed.
constexpr std::size_t kSearchedKeys = 16;

Entries& EntriesOf(Document& record) { return record.get_ref<Document::object_t&>(); }

/// A record's positions, sorted by key.
std::vector<std::uint32_t> KeyOrder(const Entries& entries) {
  std::vector<std::uint32_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0u);
  std::ranges::sort(order, {},
                    [&](std::uint32_t at) -> const std::string& { return entries[at].first; });
  return order;
}

/// Builds the document from the parser's events. nlohmann's own builder looks each key up among
/// the ones before it, and its variant that can limit the depth searches the whole enclosing list
/// whenever an item ends; a long list or a large record took the square of its length. Here
/// every event is one step, and each record's keys are checked once, as it ends.
class Builder {
 public:
  explicit Builder(Document& document) : document_(document) {}

  bool null() { return Place(nullptr); }
  bool boolean(bool value) { return Place(value); }
  bool number_integer(Document::number_integer_t value) { return Place(value); }
  bool number_unsigned(Document::number_unsigned_t value) { return Place(value); }
  bool number_float(Document::number_float_t value, const std::string&) { return Place(value); }
  bool string(std::string& value) { return Place(std::move(value)); }
  bool binary(Document::binary_t&) { return false; }  // only binary formats have these

  bool start_object(std::size_t) { return Open(Document::object()); }
  bool key(std::string& key) {
    Entries& entries = EntriesOf(*open_.back());
    entries.emplace_back(std::move(key), nullptr);
    slot_ = &entries.back().second;
    return true;
  }
  bool end_object() {
    CheckKeys(EntriesOf(*open_.back()));
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) { return Open(Document::array()); }
  bool end_array() {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Document::exception& error) {
    const std::string_view message = error.what();
    throw JsonError(fmt::format("not valid JSON: {}", message.substr(message.find("] ") + 2)));
  }

 private:
  /// Puts `value` where the text has it, and gives where it now is.
  Document& Put(Document&& value) {
    if (open_.empty()) return document_ = std::move(value);
    Document& parent = *open_.back();
    if (parent.is_object()) return *slot_ = std::move(value);
    parent.push_back(std::move(value));
    return parent.back();
  }

  bool Place(Document&& value) {
    Put(std::move(value));
    return true;
  }

  bool Open(Document&& container) {
    if (open_.size() > kMaxDepth) throw JsonError("not valid JSON: nested too deeply");
    open_.push_back(&Put(std::move(container)));
    return true;
  }

  static void CheckKeys(const Entries& entries) {
    const auto keyAt = [&](std::uint32_t at) -> const std::string& { return entries[at].first; };
    const auto givenTwice = [](const std::string& key) {
      throw JsonError(fmt::format("not valid JSON: the key \"{}\" is given twice", key));
    };
    if (entries.size() <= kSearchedKeys) {
      for (std::uint32_t later = 1; later < entries.size(); ++later) {
        for (std::uint32_t earlier = 0; earlier < later; ++earlier) {
          if (keyAt(earlier) == keyAt(later)) givenTwice(keyAt(later));
        }
      }
      return;
    }
    const std::vector<std::uint32_t> order = KeyOrder(entries);
    const auto same = std::ranges::adjacent_find(order, {}, keyAt);
    if (same != order.end()) givenTwice(keyAt(*same));
  }

  Document& document_;
  /// The lists and records being filled, the innermost last. None of them moves: a list or a
  /// record grows only once the item inside it is finished.
  std::vector<Document*> open_;
  /// Where the value of the present record's latest key goes.
  Document* slot_ = nullptr;
};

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
    Document* found = Find(key);
    if (!found || found->is_null()) return false;
    Enter(key, *found);
    return true;
  }

 private:
  const Document& Expect(Kind kind, const char* description) const {
    if (Peek() != kind) Fail(fmt::format("expected {}", description));
    return Here();
  }

  Document* Find(std::string_view key) {
    if (!Here().is_object()) return nullptr;
    Entries& entries = EntriesOf(Here());
    if (entries.size() <= kSearchedKeys) {
      for (auto& [name, value] : entries) {
        if (name == key) return &value;
      }
      return nullptr;
    }
    // A record's storage stays where it is once the document is built.
    auto [order, isNew] = keyOrders_.try_emplace(&entries);
    if (isNew) order->second = KeyOrder(entries);
    const auto keyAt = [&](std::uint32_t at) { return std::string_view(entries[at].first); };
    const auto at = std::ranges::lower_bound(order->second, key, {}, keyAt);
    return at != order->second.end() && keyAt(*at) == key ? &entries[*at].second : nullptr;
  }

  /// The positions of each large record's keys, sorted by key, made as it is first searched.
  std::unordered_map<const Entries*, std::vector<std::uint32_t>> keyOrders_;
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
    // A record lists each field once, and a map's keys differ, so there is nothing to look up.
    if (Here().is_null()) Here() = Document::object();
    Entries& entries = EntriesOf(Here());
    entries.emplace_back(key, nullptr);
    Enter(key, entries.back().second);
    return true;
  }
};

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
  Document document;
  Builder builder(document);
  Document::sax_parse(text, &builder, Document::input_format_t::json, /*strict=*/true,
                      /*ignore_comments=*/true);
  Reader reader(document);
  transfer(reader);
}

}  // namespace mv
