// One language's texts by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace mv {

class Content;

struct LanguageTable {
  /// Of a key that comes twice the first text holds, and "[newline]" becomes a line break.
  static LanguageTable Parse(std::string_view json);
  static LanguageTable Load(Content& content, std::string_view code);
  static bool Exists(const Content& content, std::string_view code);

  std::map<std::string, std::string, std::less<>> stringDic;
};

}  // namespace mv
