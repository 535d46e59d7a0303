/*
 * Wraps libxml2 so that its strings come out as std::string and its documents are freed by their
 * owner. Elements are plain pointers into a document's tree: they live only as long as that
 * document and until they are removed. Searches list outer elements before inner ones, and removal
 * depends on that order.
 */
#include "bake/pictures/xml.h"

#include <fmt/format.h>
#include <libxml/parser.h>

namespace mv::bake::xml {
namespace {

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
const xmlChar* XmlChars(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Copies the text and frees libxml2's own; null becomes an empty string.
std::string Take(xmlChar* owned) {
  const std::string text = owned ? Chars(owned) : "";
  xmlFree(owned);
  return text;
}

xmlDoc* Parse(const fs::path& file) {
  // A local static is initialised once, even when several threads arrive together, so the library
  // is ready before the first parse.
  [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
  const std::string text = ReadFile(file);
  std::string fault;
  // The handler points at a local string, so it must be unset before this function returns. Taking
  // the error as auto fits handlers with or without const.
  xmlSetStructuredErrorFunc(&fault, [](void* context, auto* error) {
    std::string& first = *static_cast<std::string*>(context);
    // Later faults are often mere consequences of the first, so only that one is kept.
    if (first.empty()) first = fmt::format("line {}: {}", error->line, error->message);
  });
  xmlDoc* document = xmlReadMemory(text.data(), text.size(), nullptr, "UTF-8", XML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // The library ends its messages with a line break, which is cut off here.
  if (!document) throw std::runtime_error(fault.substr(0, fault.find('\n')));
  return document;
}

void Find(Element top, const std::function<bool(Element)>& wanted, std::vector<Element>& found) {
  for (Element child = xmlFirstElementChild(top); child; child = xmlNextElementSibling(child)) {
    if (wanted(child)) found.push_back(child);
    Find(child, wanted, found);
  }
}

}  // namespace

Document::Document(const fs::path& file) : document_(Parse(file), xmlFreeDoc) {}

// The copy has its own nodes, so elements found in the other document do not belong to it.
Document::Document(const Document& other)
    : document_(xmlCopyDoc(other.document_.get(), /*recursive=*/1), xmlFreeDoc) {}

std::string Document::Text() const {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(document_.get(), &text, &size);
  return Take(text);
}

std::vector<Element> WithTag(Element top, std::string_view tag) {
  std::vector<Element> found;
  const auto hasTag = [tag](Element element) { return Chars(element->name) == tag; };
  Find(top, hasTag, found);
  return found;
}

std::vector<Element> WithAttribute(Element top, const char* attribute) {
  std::vector<Element> found;
  const auto hasIt = [=](Element element) { return xmlHasProp(element, XmlChars(attribute)); };
  Find(top, hasIt, found);
  return found;
}

std::optional<std::string> Get(Element element, const char* attribute) {
  xmlChar* value = xmlGetProp(element, XmlChars(attribute));
  // An absent attribute gives nullopt, an empty one an empty string.
  return value ? std::optional(Take(value)) : std::nullopt;
}

Attributes GetAll(Element element) {
  Attributes all;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    all[Chars(attribute->name)] = Take(xmlGetProp(element, attribute->name));
  }
  return all;
}

void Set(Element element, const char* attribute, const std::string& value) {
  xmlSetProp(element, XmlChars(attribute), XmlChars(value.c_str()));
}

void RewriteTexts(Element top, const std::function<std::string(std::string)>& rewrite) {
  if (xmlNodeIsText(top) || top->type == XML_CDATA_SECTION_NODE) {
    // Copied first, because setting the content frees the old text.
    const std::string text = top->content ? Chars(top->content) : "";
    const std::string rewritten = rewrite(text);
    if (rewritten != text) xmlNodeSetContent(top, XmlChars(rewritten.c_str()));
  } else if (top->type == XML_ELEMENT_NODE) {
    // An attribute keeps its value in text nodes below it, so the same function can rewrite it.
    // Comments match neither branch and stay as they are.
    for (const xmlAttr* attribute = top->properties; attribute; attribute = attribute->next) {
      if (attribute->children) RewriteTexts(attribute->children, rewrite);
    }
    for (Element child = top->children; child; child = child->next) RewriteTexts(child, rewrite);
  }
}

void InsertCopyBefore(Element place, Element original) {
  // The copy is made for the document of `place`, so the original may come from another one.
  xmlAddPrevSibling(place, xmlDocCopyNode(original, place->doc, /*recursive=*/1));
}

void Remove(const std::vector<Element>& elements) {
  // Freeing an element frees all below it, so inner ones must go first; the other way round would
  // touch freed memory.
  for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
    xmlUnlinkNode(*element);
    xmlFreeNode(*element);
  }
}

}  // namespace mv::bake::xml
