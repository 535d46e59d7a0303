#include "platform/device_description.h"

#include <sys/utsname.h>

#include <fstream>
#include <map>
#include <string_view>

namespace mv {
namespace {

/// No model is this long; a longer line is not a name.
constexpr std::size_t kLongestValue = 200;

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

/// The length of the UTF-8 character that starts at `at`, or 0 if none does.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xf0 && lead < 0xf5 ? 4
                             : lead >= 0xe0                ? 3
                             : lead >= 0xc2                ? 2
                                                           : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return 0;
  }
  return length;
}

/// Whole printable UTF-8 characters only, and not too many: the text goes to the server as it
/// is, in JSON, and the files may hold anything.
std::string Printable(std::string_view text) {
  std::string printable;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    const auto first = static_cast<unsigned char>(text[at]);
    const bool isControl = length == 1 && (first < 0x20 || first == 0x7f);
    if (!isControl) {
      if (printable.size() + length > kLongestValue) break;
      printable.append(text.substr(at, length));
    }
    at += length;
  }
  return printable;
}

/// os-release's KEY=VALUE lines, with the value's quotes taken off.
std::map<std::string, std::string, std::less<>> OsRelease(const std::filesystem::path& root) {
  std::map<std::string, std::string, std::less<>> values;
  for (const char* path : {"etc/os-release", "usr/lib/os-release"}) {
    std::ifstream file(root / path);
    if (!file) continue;
    for (std::string line; std::getline(file, line);) {
      const auto equals = line.find('=');
      if (line.starts_with('#') || equals == std::string::npos) continue;
      std::string value = Trimmed(std::string_view(line).substr(equals + 1));
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
          value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
      }
      values[Trimmed(std::string_view(line).substr(0, equals))] = value;
    }
    break;
  }
  return values;
}

std::string OperatingSystemOf(const std::filesystem::path& root) {
  const auto values = OsRelease(root);
  const auto value = [&](std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : Printable(found->second);
  };
  if (std::string pretty = value("PRETTY_NAME"); !pretty.empty()) return pretty;
  if (std::string name = value("NAME"); !name.empty()) {
    const std::string version = value("VERSION");
    return version.empty() ? name : name + " " + version;
  }
  utsname system{};
  if (uname(&system) == 0) return Printable(std::string(system.sysname) + " " + system.release);
  return "Linux";
}

std::string ModelOf(const std::filesystem::path& root) {
  std::ifstream file(root / "sys/class/dmi/id/product_name");
  std::string line;
  std::getline(file, line);
  const std::string model = Printable(Trimmed(line));
  // Firmware that was never filled in says so in words of its own.
  for (const std::string_view blank : {"System Product Name", "To be filled by O.E.M.",
                                       "To Be Filled By O.E.M.", "Default string", "None"}) {
    if (model == blank) return {};
  }
  return model;
}

}  // namespace

DeviceDescription DescribeDevice(const std::filesystem::path& root) {
  return {OperatingSystemOf(root), ModelOf(root)};
}

}  // namespace mv
