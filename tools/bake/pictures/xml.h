// The little of libxml2 that the picture baker needs, with ownership and strings made plain.
#pragma once

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <optional>

#include "bake/bake.h"

namespace mv::bake::xml {

using Element = xmlNode*;
using Attributes = std::map<std::string, std::string>;

class Document {
 public:
  /// Throws, with the line of the first fault.
  explicit Document(const fs::path& file);
  Document(const Document& other);

  Element Root() const { return xmlDocGetRootElement(document_.get()); }
  std::string Text() const;

 private:
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_;
};

/// The elements below `top` that have this tag or this attribute, in the order of the text.
std::vector<Element> WithTag(Element top, std::string_view tag);
std::vector<Element> WithAttribute(Element top, const char* attribute);

std::optional<std::string> Get(Element element, const char* attribute);
Attributes GetAll(Element element);
void Set(Element element, const char* attribute, const std::string& value);

/// Passes every attribute value and every text in and below `top` through `rewrite`.
void RewriteTexts(Element top, const std::function<std::string(std::string)>& rewrite);
void InsertCopyBefore(Element place, Element original);
/// The elements may lie inside one another if the outer ones come first.
void Remove(const std::vector<Element>& elements);

}  // namespace mv::bake::xml
