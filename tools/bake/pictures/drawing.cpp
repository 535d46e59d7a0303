/*
 * Reads a family of SVG drawings and gives one whole drawing for each variant, plus one for each
 * of its parts. ReadWithIncludes first pastes in the included files, recursively; TakeVariants
 * then crosses the tables, and Apply settles conditions and parameters on a fresh copy of the
 * document. Elements are edited in place, so the order of these steps matters, as do the copies
 * between them. Faults are thrown as exceptions, and Include adds the name of the included file to
 * them.
 */
#include "bake/pictures/drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/pictures/xml.h"

namespace mv::bake {
namespace {

using xml::Element;
using Parameters = xml::Attributes;

// Limits both parameters inside parameters and files inside files. Depth 16 still passes and 17
// fails, which turns a cycle into an error instead of endless recursion.
constexpr int kDeepestNesting = 16;
constexpr const char* kPartId = "baked-part";

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Parameters.

enum class Unknown { IsKept, IsAFault };

/// Replaces each "{{key}}". Only the last pass looks for parameters inside the values.
std::string Substitute(std::string text, const Parameters& parameters, Unknown unknown,
                       int depth = 0) {
  if (depth > kDeepestNesting) Fail("{} is defined by itself", text);
  for (std::size_t open = 0; (open = text.find("{{", open)) != std::string::npos;) {
    const std::size_t close = text.find("}}", open);
    if (close == std::string::npos) Fail("unclosed parameter in \"{}\"", text);
    const std::string key = text.substr(open + 2, close - open - 2);
    if (const auto found = parameters.find(key); found != parameters.end()) {
      // While unknown parameters are kept, the value goes in as it stands, and a later pass
      // settles any parameters inside it.
      const std::string value = unknown == Unknown::IsKept
                                    ? found->second
                                    : Substitute(found->second, parameters, unknown, depth + 1);
      text.replace(open, close + 2 - open, value);
      // Goes on behind the inserted value, so that it is not scanned again. In "a{{w}}b" with w =
      // 10, five characters are replaced at 1, and the search resumes at 3, on the "b".
      open += value.size();
    } else if (unknown == Unknown::IsKept) {
      open = close;
    } else {
      Fail("the parameter \"{}\" has no value", key);
    }
  }
  return text;
}

void Substitute(Element top, const Parameters& parameters, Unknown unknown) {
  xml::RewriteTexts(
      top, [&](std::string text) { return Substitute(std::move(text), parameters, unknown); });
}

/// "key=a,b", "key!=a,b", or a bare "key" for one that is set. Several must all hold.
bool Holds(const std::string& conditions, const Parameters& parameters) {
  std::istringstream words(conditions);
  for (std::string condition; words >> condition;) {
    const std::size_t sign = condition.find_first_of("!=");
    const auto found = parameters.find(condition.substr(0, sign));
    // A parameter that is missing counts as empty, so "key=" holds for one that is not set, and a
    // bare "key" does not.
    const std::string value = found == parameters.end() ? "" : found->second;
    if (sign == std::string::npos) {
      if (value.empty()) return false;
      continue;
    }
    // The commas at both ends make whole words match, so that "s" is not found in "xs". For
    // "size!=s,m" with size m, the list is ",s,m,", the value is listed, and the condition fails.
    const std::string list = "," + condition.substr(condition.find('=') + 1) + ",";
    const bool listed = list.find("," + value + ",") != std::string::npos;
    if (listed == (condition[sign] == '!')) return false;
  }
  return true;
}

// Variants.

struct Variant {
  std::string name;
  Parameters parameters;
};

std::vector<Variant> TakeVariants(Element root);
void Apply(const Variant& variant, Element root, Unknown unknown = Unknown::IsAFault);

// Includes.

xml::Document ReadWithIncludes(const fs::path& artFolder, const fs::path& file, int depth = 0);

/// Draws one row of the included family's tables into it, so that none of them reaches the
/// including file: `variant="plain_2"` names the row as the family names its picture.
void PickVariant(Element included, const std::string& name) {
  // TakeVariants also cuts the tables out of the included drawing, before any name is compared.
  for (const Variant& variant : TakeVariants(included)) {
    if (variant.name != name) continue;
    // Parameters that the row does not define stay in place, for the including file to settle.
    Apply(variant, included, Unknown::IsKept);
    // What was kept of the conditions is settled; the includer's rows must not test them again.
    for (Element element : xml::WithAttribute(included, "data-if")) {
      xmlUnsetProp(element, reinterpret_cast<const xmlChar*>("data-if"));
    }
    return;
  }
  Fail("no variant is named \"{}\"", name);
}

/// Gives every id of the included drawing, and every reference to one, the prefix `as-`, so that
/// two drawings that both name a gradient "paint" can stand in one picture.
void SealIds(Element included, const std::string& prefix) {
  // All ids are gathered before any text is rewritten, since a reference may stand ahead of the
  // element it names.
  std::vector<std::string> ids;
  for (Element element : xml::WithAttribute(included, "id")) {
    const std::string id = *xml::Get(element, "id");
    xml::Set(element, "id", prefix + "-" + id);
    ids.push_back(id);
  }
  xml::RewriteTexts(included, [&](std::string text) {
    for (const std::string& id : ids) {
      if (text == "#" + id) return "#" + prefix + "-" + id;
      // The closing parenthesis keeps "paint" from matching "paint2". With the prefix "hat",
      // "url(#paint)" becomes "url(#hat-paint)"; one text may hold several such references.
      const std::string reference = "url(#" + id + ")";
      for (std::size_t at = 0; (at = text.find(reference, at)) != std::string::npos;) {
        text.replace(at, reference.size(), "url(#" + prefix + "-" + id + ")");
        at += reference.size();
      }
    }
    return text;
  });
}

/// Puts a whole drawing in a frame of its own size and view box, so that it lands where it would
/// stand alone, at the include's place.
void KeepFrame(Element place, Element root) {
  const Element frame =
      xmlNewDocNode(place->doc, place->ns, reinterpret_cast<const xmlChar*>("svg"), nullptr);
  xmlAddPrevSibling(place, frame);
  for (const char* attribute : {"width", "height", "viewBox", "preserveAspectRatio"}) {
    if (const auto value = xml::Get(root, attribute)) xml::Set(frame, attribute, *value);
  }
  // A nested svg clips to its frame by default, which would cut off whatever reaches past the
  // edge.
  xml::Set(frame, "overflow", "visible");
  for (Element child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
    // Copied into the receiving document, because the included one is destroyed when Include
    // returns.
    xmlAddChild(frame, xmlDocCopyNode(child, place->doc, /*recursive=*/1));
  }
}

void Include(Element place, const fs::path& artFolder, const fs::path& from, int depth) {
  // Every attribute of the include is also a parameter for the included file, `href`, `variant`
  // and `as` among them.
  Parameters arguments = xml::GetAll(place);
  const std::string href = arguments["href"];
  const std::size_t hash = href.find('#');
  const fs::path beside = from.parent_path() / href.substr(0, hash);
  // A file next to the including one wins over one of the same relative path in the art folder.
  const fs::path file = fs::exists(beside) ? beside : artFolder / href.substr(0, hash);
  try {
    const xml::Document included = ReadWithIncludes(artFolder, file, depth + 1);
    // This comes before the variant is picked, so where both define a "{{key}}", the include's
    // value wins over the row's. Without `variant`, conditions in the pasted content stay, and the
    // including family's variants test them.
    Substitute(included.Root(), arguments, Unknown::IsKept);
    if (arguments.contains("variant")) PickVariant(included.Root(), arguments["variant"]);
    if (arguments.contains("as")) SealIds(included.Root(), arguments["as"]);
    if (hash == std::string::npos && arguments.contains("as")) {
      KeepFrame(place, included.Root());
      return;
    }
    if (hash == std::string::npos) {
      for (Element child = xmlFirstElementChild(included.Root()); child;
           child = xmlNextElementSibling(child)) {
        xml::InsertCopyBefore(place, child);
      }
      return;
    }
    // SealIds has already renamed the ids, so the search needs the new name: "#eye" with `as` set
    // to "hero" looks for "hero-eye".
    const std::string id = arguments.contains("as") ? arguments["as"] + "-" + href.substr(hash + 1)
                                                    : href.substr(hash + 1);
    for (Element element : xml::WithAttribute(included.Root(), "id")) {
      if (xml::Get(element, "id") != id) continue;
      xml::InsertCopyBefore(place, element);
      return;
    }
    // Thrown inside the try, so that the handler below adds the href. Nested includes each add
    // theirs, which spells out the path to the fault.
    Fail("no element has that id");
  } catch (const std::exception& error) {
    Fail("in {}: {}", href, error.what());
  }
}

xml::Document ReadWithIncludes(const fs::path& artFolder, const fs::path& file, int depth) {
  if (depth > kDeepestNesting) Fail("the file includes itself");
  xml::Document document(file);
  // Listed before anything is pasted. What gets pasted has had its own includes resolved by the
  // deeper call.
  const std::vector<Element> includes = xml::WithTag(document.Root(), "include");
  for (Element include : includes) Include(include, artFolder, file, depth);
  // The include elements mark where the copies go, so they can't be removed until all are pasted.
  xml::Remove(includes);
  return document;
}

/// Takes the tables out of the document, and gives each way of picking one row from every table.
std::vector<Variant> TakeVariants(Element root) {
  // Starts with one nameless variant, so a family without tables still gives one drawing. Tables
  // of 2 and 3 rows give 6 variants.
  std::vector<Variant> variants(1);
  const std::vector<Element> tables = xml::WithTag(root, "variants");
  for (Element table : tables) {
    std::vector<Variant> crossed;
    for (const Variant& earlier : variants) {
      for (Element row : xml::WithTag(table, "variant")) {
        Parameters parameters = xml::GetAll(row);
        const std::string name = parameters["name"];
        if (name.empty()) Fail("line {}: a variant has no name", row->line);
        // merge keeps the keys that are already there, so a row's attributes win over its table's,
        // and those win over earlier tables'. It also empties its source, which is why the earlier
        // parameters are copied.
        parameters.merge(xml::GetAll(table));
        parameters.merge(Parameters(earlier.parameters));
        // The names are joined in table order, "plain" and "2" to "plain_2". The table's `key`
        // names a parameter that holds this row's name alone, so that a condition can test one
        // table's choice.
        parameters["name"] = earlier.name.empty() ? name : earlier.name + "_" + name;
        if (const auto key = xml::Get(table, "key")) parameters[*key] = name;
        crossed.push_back({parameters["name"], parameters});
      }
    }
    // A table without rows would cross to nothing, and the whole family would vanish without a
    // word.
    if (crossed.empty()) Fail("line {}: a table has no variants", table->line);
    variants = std::move(crossed);
  }
  // Last, since the rows read above live inside these tables.
  xml::Remove(tables);
  return variants;
}

void Apply(const Variant& variant, Element root, Unknown unknown) {
  // Conditions are tested before parameters are filled in, so an element that is dropped may use
  // parameters that this variant lacks. Those whose conditions hold are struck from the list, and
  // the rest are removed.
  std::vector<Element> unwanted = xml::WithAttribute(root, "data-if");
  std::erase_if(unwanted, [&](Element element) {
    return Holds(*xml::Get(element, "data-if"), variant.parameters);
  });
  xml::Remove(unwanted);
  Substitute(root, variant.parameters, unknown);
}

// Drawings.

template <std::size_t N>
std::array<float, N> Numbers(Element element, const char* attribute, const char* fallback = "") {
  std::istringstream text(xml::Get(element, attribute).value_or(fallback));
  std::array<float, N> numbers;
  for (float& number : numbers) text >> number;
  // Fails on too few numbers, and on anything left over, so "12px" is refused. With the empty
  // fallback, a missing attribute fails too, which makes it a required one.
  if (std::string rest; !text || text >> rest) {
    Fail("line {}: {} must be {} plain number(s)", element->line, attribute, N);
  }
  return numbers;
}

Drawing WholeDrawing(const xml::Document& document) {
  const Element root = document.Root();
  const Drawing drawing{.svg = document.Text(),
                        .width = Numbers<1>(root, "width")[0],
                        .height = Numbers<1>(root, "height")[0],
                        .resolution = Numbers<1>(root, "data-resolution", "1")[0],
                        .pivot = Numbers<2>(root, "data-pivot", "0.5 0.5"),
                        .borders = Numbers<4>(root, "data-slice", "0 0 0 0")};
  if (std::min({drawing.width, drawing.height, drawing.resolution}) <= 0) Fail("it has no size");
  const auto [left, bottom, right, top] = drawing.borders;
  // Borders may meet but not overlap: 32 and 32 fit a width of 64, while 32 and 33 do not.
  if (left + right > drawing.width || bottom + top > drawing.height) {
    Fail("the borders in data-slice are larger than the picture");
  }
  return drawing;
}

/// Takes its own copy of the document, to cut the parts inside this one out of it.
Drawing PartDrawing(Drawing whole, xml::Document document, std::size_t index) {
  // The index counts the parts of the untouched document, so the part must be found before any
  // others are removed.
  const Element part = xml::WithAttribute(document.Root(), "data-part")[index];
  xml::Remove(xml::WithAttribute(part, "data-part"));
  // A part may be left out of the whole, such as a closed eye.
  for (Element shown = part; shown != document.Root(); shown = shown->parent) {
    xml::Set(shown, "display", "inline");
  }
  const std::string id = xml::Get(part, "id").value_or(kPartId);
  xml::Set(part, "id", id);
  whole.name += "/" + *xml::Get(part, "data-part");
  // The text is taken after all the edits. Size, pivot and resolution stay those of the whole,
  // while the borders are dropped and `data-joint` must be given.
  whole.svg = document.Text();
  whole.borders = {};
  whole.part = {id, Numbers<2>(part, "data-joint")};
  return whole;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& artFolder, const fs::path& source) {
  const xml::Document family = ReadWithIncludes(artFolder, source);
  // "heroes/fox.svg" in the art folder gives "heroes/fox", and its variant "plain_2" becomes
  // "heroes/fox/plain_2".
  const fs::path familyName = source.lexically_relative(artFolder).replace_extension();
  std::vector<Drawing> drawings;
  for (const Variant& variant : TakeVariants(family.Root())) {
    // Apply removes elements and fills in values for good, so each variant needs its own copy. The
    // tables are gone from the family by now.
    const xml::Document document = family;
    Apply(variant, document.Root());

    Drawing whole = WholeDrawing(document);
    whole.source = source;
    whole.name = variant.name.empty() ? familyName : familyName / variant.name;
    if (const auto name = xml::Get(document.Root(), "data-name")) {
      // `data-name` replaces the family's and the variant's name, but counts from the family's
      // folder: "../icons/fox" in "heroes/fox" gives "icons/fox".
      whole.name = (familyName.parent_path() / *name).lexically_normal();
    }
    // A picture that borrows a character, such as a card with a hero on it, keeps it whole.
    const bool oneDrawing = xml::Get(document.Root(), "data-parts") == "none";
    const std::size_t partCount =
        oneDrawing ? 0 : xml::WithAttribute(document.Root(), "data-part").size();
    for (std::size_t i = 0; i < partCount; ++i) drawings.push_back(PartDrawing(whole, document, i));
    // Moved only after the last part, since each part starts from a copy of the whole.
    drawings.push_back(std::move(whole));
  }
  return drawings;
}

}  // namespace mv::bake
