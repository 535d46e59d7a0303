/*
 * Adds options to a CLI11 app that read their own text, so that a refusal is worded here and not
 * by the library. Each public function pairs a reader, which returns an empty optional for text it
 * does not accept, with words for what it does accept. `AddRead` and `AddReadEach` register a
 * callback that stores the result or has `Takes` throw; `AddFolder` does the same by itself. The
 * callbacks hold the caller's variables by reference, so these must live until parsing is over.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

namespace mv {
namespace {

/// What a value of the option `names` must be, in words, for the message when it is not.
class Takes {
 public:
  Takes(const std::string& names, std::string what)
      : name_(names.substr(names.rfind(',') + 1)), what_(std::move(what)) {}

  [[noreturn]] void Refuse(const std::string& given) const {
    // An empty value gets words of its own, as the usual sentence would end in "not" with nothing
    // after it.
    if (given.empty()) Say(fmt::format("{} takes {}, not an empty value", name_, what_));
    Say(fmt::format("{} takes {}, not {}", name_, what_, given));
  }

  /// For a value that names something of another kind.
  [[noreturn]] void RefuseAsOther(const std::string& given) const {
    Say(fmt::format("{} takes {}, and {} is not one", name_, what_, given));
  }

 private:
  // Never returns, which is what lets callers use the value straight after a refusal without
  // another test.
  [[noreturn]] static void Say(std::string message) {
    throw CLI::ValidationError(std::move(message));
  }

  std::string name_;
  std::string what_;
};

/// Sets `value` to what `read` makes of the option's text, or says what the option takes.
template <class T, class Read>
CLI::Option* AddRead(CLI::App& app, const std::string& names, T& value,
                     const std::string& description, std::string what, Read read) {
  const Takes takes(names, std::move(what));
  // The callback runs at parse time, after this function has returned, so it keeps copies of
  // `takes` and `read` and a reference only to the caller's `value`.
  CLI::Option* option = app.add_option_function<std::string>(
      names,
      [&value, takes, read](const std::string& text) {
        std::optional<T> got = read(text);
        if (!got) takes.Refuse(text);
        // Reached only with a good value, so a refused text leaves `value` as it was.
        value = std::move(*got);
      },
      description);
  // `T` may be a type that fmt cannot format here, such as the pair of `AddSize`; such an option
  // gets no default text.
  if constexpr (fmt::is_formattable<T>::value) {
    // CLI11 sees only a callback and cannot know the default, so it is written out here. It is the
    // content of `value` at this moment, so the variable must be set before the option is added.
    if (option->get_always_capture_default()) option->default_str(fmt::format("{}", value));
  }
  return option;
}

/// The same for each of the option's values.
template <class T, class Read>
CLI::Option* AddReadEach(CLI::App& app, const std::string& names, std::vector<T>& values,
                         const std::string& description, std::string what, Read read) {
  const Takes takes(names, std::move(what));
  return app.add_option_function<std::vector<std::string>>(
      names,
      [&values, takes, read](const std::vector<std::string>& texts) {
        // Values given on the command line replace the defaults and are not added to them. After a
        // refusal, the texts read before the bad one stay in the list.
        values.clear();
        for (const std::string& text : texts) {
          std::optional<T> got = read(text);
          if (!got) takes.Refuse(text);
          values.push_back(std::move(*got));
        }
      },
      description);
}

/// All of `text`, as a number, or nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The number must take up the whole text: "12" is read, while "12x" stops early and is refused.
  // A number too large for the type comes back as an error and is refused too.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return number;
}

template <class Number>
std::optional<Number> ParseWithin(std::string_view text, Number least, Number most) {
  const std::optional<Number> number = Parse<Number>(text);
  // Written as "not within" so that a NaN, which `from_chars` accepts for floats, is refused: both
  // comparisons are false for it, and a test for "below or above" would let it through.
  if (!number || !(*number >= least && *number <= most)) return std::nullopt;
  return number;
}

// Asks only for a text that is not empty; whether the file exists is not looked at.
bool Named(std::string_view path) { return !path.empty(); }

/// A text as it is, if it `fits`.
auto Fitting(std::function<bool(std::string_view)> fits) {
  return [fits = std::move(fits)](const std::string& text) {
    return fits(text) ? std::optional(text) : std::nullopt;
  };
}

}  // namespace

template <class Whole>
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& names, Whole& value,
                            const std::string& description, Whole least, Whole most) {
  // With no upper limit the message leaves it out: "a whole number from 1 up" in place of a very
  // long number.
  std::string what = most == std::numeric_limits<Whole>::max()
                         ? fmt::format("a whole number from {} up", least)
                         : fmt::format("a whole number from {} to {}", least, most);
  return AddRead(app, names, value, description, std::move(what),
                 [least, most](const std::string& text) { return ParseWithin(text, least, most); })
      ->type_name("INT");
}

// The template's body is in this source file, so other sources can link only against the types
// named here; a further number type needs a line of its own.
template CLI::Option* AddWholeNumber(CLI::App&, const std::string&, int&, const std::string&, int,
                                     int);
template CLI::Option* AddWholeNumber(CLI::App&, const std::string&, std::uint64_t&,
                                     const std::string&, std::uint64_t, std::uint64_t);

CLI::Option* AddNumber(CLI::App& app, const std::string& names, float& value,
                       const std::string& description, float least, float most) {
  return AddRead(app, names, value, description, fmt::format("a number from {} to {}", least, most),
                 [least, most](const std::string& text) { return ParseWithin(text, least, most); })
      ->type_name("NUMBER");
}

CLI::Option* AddSize(CLI::App& app, const std::string& names, std::pair<int, int>& size,
                     const std::string& description, int least, int most,
                     const std::string& example) {
  const auto read = [least, most](std::string_view text) -> std::optional<std::pair<int, int>> {
    // Splits at the first "x". For "540x960x3" the width is "540" and the height "960x3", which
    // `Parse` refuses because of the rest; a text without "x" is refused at once.
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = ParseWithin(text.substr(0, cross), least, most);
    const auto height = ParseWithin(text.substr(cross + 1), least, most);
    if (!width || !height) return std::nullopt;
    return std::pair(*width, *height);
  };
  return AddRead(app, names, size, description,
                 fmt::format("WIDTHxHEIGHT, each from {} to {}, such as {}", least, most, example),
                 read)
      ->type_name("WIDTHxHEIGHT");
}

CLI::Option* AddFolder(CLI::App& app, const std::string& names, std::string& folder,
                       const std::string& description) {
  // Does not go through `AddRead`, because it has two ways to refuse: an empty text, and a path to
  // something that is not a folder.
  const Takes takes(names, "a folder");
  return app
      .add_option_function<std::string>(
          names,
          [&folder, takes](const std::string& text) {
            if (text.empty()) takes.Refuse(text);
            std::error_code unknown;  // then it is for the save's opening to explain
            // This overload reports trouble through `unknown` and does not throw.
            const std::filesystem::file_status status = std::filesystem::status(text, unknown);
            // A path that does not exist, or whose status cannot be read, passes; an existing
            // plain file is refused.
            if (exists(status) && !is_directory(status)) takes.RefuseAsOther(text);
            folder = text;
          },
          description)
      ->type_name("FOLDER");
}

CLI::Option* AddFiles(CLI::App& app, const std::string& names, std::vector<std::string>& files,
                      const std::string& description) {
  return AddReadEach(app, names, files, description, "a file", Fitting(Named))->type_name("FILE");
}

CLI::Option* AddFile(CLI::App& app, const std::string& names, std::string& file,
                     const std::string& description) {
  return AddRead(app, names, file, description, "a file", Fitting(Named))->type_name("FILE");
}

CLI::Option* AddForm(CLI::App& app, const std::string& names, std::string& value,
                     const std::string& description, const std::string& form,
                     std::function<bool(std::string_view)> fits) {
  // `form` does double duty, as the words in the refusal and as the type shown in the help.
  return AddRead(app, names, value, description, form, Fitting(std::move(fits)))->type_name(form);
}

CLI::Option* AddForm(CLI::App& app, const std::string& names, std::vector<std::string>& values,
                     const std::string& description, const std::string& form,
                     std::function<bool(std::string_view)> fits) {
  return AddReadEach(app, names, values, description, form, Fitting(std::move(fits)))
      ->type_name(form);
}

}  // namespace mv
