// Command-line options that say plainly what they take when they are given something else:
// "--window takes WIDTHxHEIGHT, each from 100 to 8192, such as 540x960, not 540x960x3".
// A mistake throws a `CLI::ValidationError` with that text as the command line is parsed.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace mv {

/// `names` as CLI11 has them, such as "-o,--output"; the last is the one that messages show.
template <class Whole>
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& names, Whole& value,
                            const std::string& description, Whole least,
                            Whole most = std::numeric_limits<Whole>::max());

CLI::Option* AddNumber(CLI::App& app, const std::string& names, float& value,
                       const std::string& description, float least, float most);

/// Two whole numbers written WIDTHxHEIGHT, as `example` is.
CLI::Option* AddSize(CLI::App& app, const std::string& names, std::pair<int, int>& size,
                     const std::string& description, int least, int most,
                     const std::string& example);

/// A folder, which need not exist yet.
CLI::Option* AddFolder(CLI::App& app, const std::string& names, std::string& folder,
                       const std::string& description);

CLI::Option* AddFile(CLI::App& app, const std::string& names, std::string& file,
                     const std::string& description);
/// Files, each named by a value of its own.
CLI::Option* AddFiles(CLI::App& app, const std::string& names, std::vector<std::string>& files,
                      const std::string& description);

/// A text of some form, such as "NODE=PICTURE", which `fits` tells apart from others.
CLI::Option* AddForm(CLI::App& app, const std::string& names, std::string& value,
                     const std::string& description, const std::string& form,
                     std::function<bool(std::string_view)> fits);
/// The same, for an option that may be given several times.
CLI::Option* AddForm(CLI::App& app, const std::string& names, std::vector<std::string>& values,
                     const std::string& description, const std::string& form,
                     std::function<bool(std::string_view)> fits);

}  // namespace mv
