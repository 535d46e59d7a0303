// Opens web pages and mail links outside the game.
#pragma once

#include <string>
#include <vector>

namespace mv {

/// The address by which a browser opens a file of this machine: "file:///…", escaped where the
/// path needs it.
std::string FileUrl(const std::string& absolutePath);

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

/// Hands the link to the desktop's browser or mail program.
class DesktopLinks : public LinkOpener {
 public:
  void Open(const std::string& url) override;
};

class RecordedLinks : public LinkOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace mv
