// The baked content that ships with the game. What is loaded stays loaded and never changes, so one
// `Content` can serve many engines in turn.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

class Content {
 public:
  /// Throws if `folder` is missing.
  explicit Content(std::string folder);
  /// The folder "content" beside the running program's own, as in the build, or else where an
  /// install puts it: share/mistvale/content beside that folder.
  static std::string DefaultFolder();

  /// `path` is relative to the content folder: "tables/TileValues.json".
  std::string FullPath(std::string_view path) const;
  /// Nothing if the file is missing or the path leads out of the folder. Throws, naming the file,
  /// if something else than a file stands there.
  std::optional<std::string> TryRead(std::string_view path) const;
  /// Throws, naming the file, where `TryRead` gives nothing.
  std::string Read(std::string_view path) const;
  /// The files below `folder` with that extension, sorted, as names without folder and extension.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  /// The asset of that name, made on first use by `static T T::Load(Content&, std::string_view)`,
  /// which throws if it cannot. That is logged as an error naming the asset, and gives null.
  template <class T>
  const T* Get(std::string_view name) {
    static const char kind = 0;
    return static_cast<const T*>(GetOrLoad(&kind, name, [](Content& content, std::string_view n) {
      return std::shared_ptr<const void>(new T(T::Load(content, n)));
    }));
  }

 private:
  using Loader = std::shared_ptr<const void> (*)(Content&, std::string_view);
  const void* GetOrLoad(const void* kind, std::string_view name, Loader load);

  std::string folder_;
  std::map<const void*, std::map<std::string, std::shared_ptr<const void>, std::less<>>> assets_;
};

/// The running engine's content.
Content& TheContent();

}  // namespace mv
