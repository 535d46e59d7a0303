/*
 * Turns effect files into flat lists of particle layers. A file's text first has its "$name" marks
 * filled in from the includer's values, the chosen variant and the defaults, and is then parsed
 * again for its layers. An entry is either a layer of its own or an include, which loads another
 * file the same way and shifts, scales and delays what comes back. Loading then sums up the layers
 * in a few totals, such as how long the whole effect lasts.
 */
#include "engine/effects/effect.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/content/content.h"
#include "engine/render/picture.h"

namespace mv {

// Found by argument-dependent lookup, so these cannot be in the unnamed namespace.

static void Transfer(JsonFields& json, Spread& spread) {
  OneOrMore<float> ends;
  Transfer(json, ends);
  if (ends.empty() || ends.size() > 2) json.Fail("expected a number or [low, high]");
  // A lone 3 is both front and back, which gives {3, 3}.
  spread = {ends.front(), ends.back()};
}

static void Transfer(JsonFields& json, Burst& burst) {
  // A plain value sets only the count and leaves the time as it was; [0.2, 5] sets the time to 0.2
  // and the count to 5.
  if (json.Peek() != JsonFields::Kind::List) return Transfer(json, burst.count);
  if (json.List(2) != 2) json.Fail("expected [time, count]");
  TransferItem(json, 0, burst.time);
  TransferItem(json, 1, burst.count);
}

namespace {

/// Deeper than this, effects include each other in a circle.
constexpr int kMaxDepth = 8;

/// What stands for "$name" in a file.
struct Parameter {
  std::string text;
  bool isNumber = false;
};

// Keeps the value as text ready to paste, and notes whether it was a number, since a number must
// lose the quotes around its mark.
void Transfer(JsonFields& json, Parameter& parameter) {
  parameter.isNumber = json.Peek() == JsonFields::Kind::Number;
  if (!parameter.isNumber) return json.Scalar(parameter.text);
  float number = 0;
  json.Scalar(number);
  parameter.text = fmt::format("{}", number);
}

using Parameters = std::map<std::string, Parameter>;

struct Family {
  Parameters defaults;
  std::map<std::string, Parameters> variants;

  void Fields(JsonFields& field) {
    field("params", defaults);
    field("variants", variants);
  }
};

std::string PathOf(std::string_view file) { return fmt::format("effects/{}.json", file); }

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so a replacement that contains `from` is not
  // replaced again without end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// Without a variant's name, the first one's values stand in for the defaults that are missing.
std::string FillIn(std::string text, std::string variant, Parameters given) {
  // `merge` keeps keys that are already there, so the order of the merges is the order of
  // precedence. With a variant named, the includer's values win over the variant's, and those over
  // the defaults: a size given as 3 beats a variant's 2 and a default of 1.
  Family family = FromJson<Family>(text);
  if (!variant.empty()) {
    if (!family.variants.contains(variant)) throw JsonError("no variant \"" + variant + "\"");
    given.merge(family.variants[variant]);
  }
  given.merge(family.defaults);
  if (variant.empty() && !family.variants.empty()) {
    // The map is sorted, so this is the first variant by name, not by its place in the file.
    variant = family.variants.begin()->first;
    given.merge(family.variants[variant]);
  }
  given.insert({"variant", {variant}});

  // Backwards, so that "$main2" is replaced before "$main".
  for (const auto& [name, parameter] : std::views::reverse(given)) {
    // A number replaces its mark together with the quotes: with s = 2, "$s" becomes a bare 2. The
    // second pass serves marks inside longer strings, so "glow$s" becomes "glow2".
    if (parameter.isNumber) ReplaceAll(text, "\"$" + name + "\"", parameter.text);
    ReplaceAll(text, "$" + name, parameter.text);
  }
  return text;
}

void ReadOverLife(JsonFields& json, StrictFields& field, std::string_view key, Timeline& timeline,
                  const Timeline::ValueParser& parse = ParseNumber) {
  // Allowed before the key is looked up. If the key is absent, the timeline stays untouched, which
  // is how a default set beforehand survives.
  field.Allow(key);
  if (!json.EnterKey(key)) return;
  timeline = Timeline::Read(json, Ease::Linear, parse);
  timeline.Fit(1);
  json.Leave();
}

void ReadLook(JsonFields& json, StrictFields& field, EffectLayer& layer) {
  OneOrMore<std::string> pictures;
  field("picture", pictures);
  if (pictures.empty()) json.Fail("picture is missing");
  for (const std::string& name : pictures) {
    if (!HasPicture(name)) json.Fail(fmt::format("there is no picture \"{}\"", name));
    layer.pictures.push_back(FindPicture(name));
  }
  field("flipbook", layer.flipbook);
  field("additive", layer.additive);
  field("size", layer.size);
  field("aspect", layer.aspect);
  field("color", layer.colors);
  if (layer.colors.empty()) layer.colors.push_back(kWhite);
  field("twinkle", layer.twinkle);

  // Set before the read, so that it holds only when the file has no "alpha".
  layer.alpha.keys = {{.value = 1}, {.time = 0.5f}, {.time = 1, .value = 0, .ease = Ease::Linear}};
  ReadOverLife(json, field, "alpha", layer.alpha);
  ReadOverLife(json, field, "grow", layer.grow);
  ReadOverLife(json, field, "growX", layer.growX);
  ReadOverLife(json, field, "growY", layer.growY);
  // A timeline holds single numbers, so the same key is read three times, once for each colour
  // channel.
  ReadOverLife(json, field, "tint", layer.red, [](auto text) { return ParseColor(text).r; });
  ReadOverLife(json, field, "tint", layer.green, [](auto text) { return ParseColor(text).g; });
  ReadOverLife(json, field, "tint", layer.blue, [](auto text) { return ParseColor(text).b; });
}

void ReadBirths(JsonFields& json, StrictFields& field, EffectLayer& layer) {
  field("burst", layer.bursts);
  field("rate", layer.rate);
  field("spacing", layer.spacing);
  field("delay", layer.delay);
  field("duration", layer.duration);
  field("loop", layer.loop);
  field("prewarm", layer.prewarm);
  field("life", layer.life);
  field("world", layer.world);
  // A layer that names no way of emitting still gets one burst.
  if (layer.bursts.empty() && layer.rate <= 0 && layer.spacing <= 0) layer.bursts.push_back({0, 1});
  if (layer.spacing > 0) layer.world = true;
  // The ends of a spread may stand in either order, so the smaller is tested: a life of [2, 0] is
  // refused.
  if (layer.duration <= 0 || std::min(layer.life.low, layer.life.high) <= 0) {
    json.Fail("duration and life must be above 0");
  }
  if (layer.prewarm && !layer.loop) json.Fail("only a loop can be prewarmed");

  field("scale", layer.scale);
  field("at", layer.at);
  field("circle", layer.circle);
  field("ring", layer.ring);
  field("box", layer.box);
  field("angle", layer.angle);
  field("even", layer.even);
  // The offset is kept in the layer's own scaled units: an "at" of 4 under a scale of 2 is stored
  // as 2. Both fields must have been read by now.
  layer.at /= layer.scale;
}

void ReadMotion(StrictFields& field, EffectLayer& layer) {
  field("speed", layer.speed);
  field("gravity", layer.gravity);
  field("drag", layer.drag);
  field("pull", layer.pull);
  field("orbit", layer.orbit);
  field("wander", layer.wander);
  field("rot", layer.rotation);
  field("spin", layer.spin);
  field("align", layer.align);
  field("stretch", layer.stretch);
  field("tumble", layer.tumble);
  if (layer.stretch > 0) layer.align = true;
}

// Declared early because layers, entries and includes call each other in a ring.
std::vector<EffectLayer> ReadLayers(Content& content, std::string_view name, Parameters given,
                                    int depth);

std::vector<EffectLayer> ReadIncluded(Content& content, JsonFields& json, int depth) {
  std::string name;
  Parameters given;
  float scale = 1;
  float delay = 0;
  Vec2 at{0, 0};
  StrictFields field(json);
  field("effect", name);
  field("with", given);
  field("scale", scale);
  field("delay", delay);
  field("at", at);
  field.RejectOthers();
  // Checked before the next file is loaded, so a circle of includes ends in an error instead of
  // endless recursion.
  if (depth > kMaxDepth) json.Fail("the effect includes itself");

  std::vector<EffectLayer> layers = ReadLayers(content, name, std::move(given), depth + 1);
  for (EffectLayer& layer : layers) {
    // The scale must change first, since the offset is divided by the combined one. A layer with
    // scale 2 and stored offset 2 stands at 4; included at scale 0.5 and offset 3, it gets scale 1
    // and stored offset 5, which is 4 * 0.5 + 3.
    layer.scale *= scale;
    layer.at += at / layer.scale;
    layer.delay += delay;
  }
  return layers;
}

std::vector<EffectLayer> ReadEntry(Content& content, JsonFields& json, int depth) {
  StrictFields field(json);
  // "effect" makes the entry an include, which checks its fields with a `StrictFields` of its own
  // and so refuses a layer's keys such as "picture".
  if (std::ranges::count(json.Keys(), "effect")) return ReadIncluded(content, json, depth);
  EffectLayer layer;
  ReadLook(json, field, layer);
  ReadBirths(json, field, layer);
  ReadMotion(field, layer);
  field.RejectOthers();
  return {layer};
}

std::vector<EffectLayer> ReadLayers(Content& content, std::string_view name, Parameters given,
                                    int depth) {
  const std::size_t colon = name.find(':');
  const std::string path = PathOf(name.substr(0, colon));
  const std::string variant(colon == std::string_view::npos ? "" : name.substr(colon + 1));
  std::vector<EffectLayer> layers;
  try {
    ReadJson(FillIn(content.Read(path), variant, std::move(given)), [&](JsonFields& json) {
      StrictFields field(json);
      for (const char* key : {"params", "variants", "layers"}) field.Allow(key);
      field.RejectOthers();
      if (!json.EnterKey("layers")) json.Fail("layers is missing");
      for (std::size_t i = 0; i < json.List(0); ++i) {
        json.EnterItem(i);
        std::ranges::move(ReadEntry(content, json, depth), std::back_inserter(layers));
        json.Leave();
      }
    });
  } catch (const JsonError& error) {
    // Rethrown as another type, so the handlers of including files let it pass and the message
    // names the file where the fault lies.
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
  }
  return layers;
}

}  // namespace

// When the last particle can be born, not when it dies. With a rate, a duration of 2, a burst at 3
// and a delay of 0.5 this is 3.5.
float EffectLayer::EmissionEnd() const {
  float end = rate > 0 || spacing > 0 ? duration : 0;
  for (const Burst& burst : bursts) end = std::max(end, burst.time);
  return delay + end;
}

Effect Effect::Load(Content& content, std::string_view name) {
  Effect effect{.layers = ReadLayers(content, name, {}, 0)};
  for (const EffectLayer& layer : effect.layers) {
    // One looping layer makes the whole effect loop, and one layer in world space makes it leave
    // particles.
    effect.loops |= layer.loop;
    effect.leavesParticles |= layer.world;
    effect.longestLife = std::max(effect.longestLife, layer.LongestLife());
    effect.duration = std::max(effect.duration, layer.EmissionEnd() + layer.LongestLife());
  }
  return effect;
}

std::vector<std::string> Effect::List(Content& content) {
  std::vector<std::string> names;
  for (const std::string& file : content.List("effects", ".json")) {
    // Added before the file is parsed, so a broken file is still listed, only without its
    // variants.
    names.push_back(file);
    try {
      const auto family = FromJson<Family>(content.Read(PathOf(file)));
      for (const auto& variant : family.variants) names.push_back(file + ":" + variant.first);
    } catch (const JsonError&) {
      // Loading it by its plain name will say what is wrong.
    }
  }
  return names;
}

}  // namespace mv
