// sheet KIND NAME... -o FILE.png: draws content by name, so that it can be judged without playing.

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/anim/timeline.h"
#include "engine/content/json.h"
#include "engine/render/sprite.h"
#include "engine/text/font_list.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "playtest/commands.h"
#include "playtest/motion_sheets.h"
#include "playtest/studio.h"

namespace mv::playtest {
namespace {

// The highest --frames that emitter and clip take; the lowest is 1, so a row has at least one
// frame.
constexpr int kMostFrames = 120;

// Parsing is itself the test, so the option accepts just what ParseColor can read. A JsonError
// means no; another exception would pass through to the caller.
bool IsColor(std::string_view text) {
  try {
    ParseColor(text);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

/// Adds one kind of sheet, with the options that all kinds share. More can be added to the result.
CLI::App& AddKind(CLI::App& sheet, std::string name, std::string description,
                  std::function<void(Studio&)> fill) {
  // The parent app owns the subcommand, so the reference returned below stays good for as long as
  // that app lives.
  CLI::App& kind = *sheet.add_subcommand(std::move(name), std::move(description));
  // Parsing writes into these options after AddKind has returned. The callback's copy of the
  // pointer keeps them alive until then.
  const auto options = std::make_shared<SheetOptions>();
  // Options take over these defaults when they are added, so this has to come before the first of
  // them.
  kind.option_defaults()->always_capture_default();
  kind.add_option("names", options->names, "Names, or how they start")->required();
  AddFile(kind, "-o,--output", options->output, "The PNG file to write")->required();
  AddNumber(kind, "--scale", options->scale, "Magnification", 0.05f, 8.f);
  AddForm(kind, "--backdrop", options->backdrop, "The colour behind", "#rrggbb", IsColor);
  AddWholeNumber(kind, "--columns", options->columns, "Images to a row; 0 for as many as fit", 0);
  // Runs only when this kind was asked for, and once its options are parsed. Building the Studio
  // here keeps mere registration from loading content and starting an engine. If `fill` throws,
  // SavePng is not reached.
  kind.callback([options, fill = std::move(fill)] {
    Studio studio(*options);
    fill(studio);
    studio.sheet.SavePng(options->output);
  });
  return kind;
}

void ShootPictures(Studio& studio) {
  for (const std::string& name : studio.Chosen(PictureNames())) {
    const Sprite& sprite = studio.NewSubject().Add<Sprite>(name);
    // The pivot is a fraction of the size and lies on the world's origin. A sprite of 2 by 1 with
    // its pivot at (0.5, 0.5) has its corner at (-1, -0.5), and the shot reaches to (1, 0.5).
    const Vec2 corner = -sprite.picture->pivot * sprite.Size();
    studio.Shoot(name, {corner, corner + sprite.Size()});
  }
}

void ShootFonts(Studio& studio) {
  std::map<std::string, std::string> samples;
  std::vector<std::string> names;
  for (const FontEntry& font : TheFonts().fonts) {
    // Chosen hands back names alone, so the samples are kept by name to be found again below.
    samples[font.name] = font.sample;
    names.push_back(font.name);
  }
  for (const std::string& name : studio.Chosen(names)) {
    // {0} is the first three characters of the sample and {1} the whole of it, at two sizes. The
    // cut is made on decoded text, so that it cannot split a character of several bytes; a shorter
    // sample is taken whole.
    Text& text = studio.NewSubject().Add<Text>(
        fmt::format("<size=200>23 <#ffd84a>{0}</color></size><br>{1}<br><size=24>{1}<br>"
                    "<size=48><mspace=.5em>09<mspace=.2em>:<mspace=.5em>41",
                    EncodeUtf8(DecodeUtf8(samples[name]).substr(0, 3)), samples[name]),
        64, TextStyle::Outlined(Color::Hex(0xb4500f)));
    text.format.Edit().font = name;
    text.format.Edit().wordWrap = true;
    text.worldBox = {1000, 520};
    // The box is measured in pixels and the view in world units. The added 60 leaves 30 pixels
    // free on each side: 1060 by 580 in all.
    studio.Shoot(name, Rect::Around({0, 0}, (text.worldBox.Get() + 60.f) / kPixelsPerUnit));
  }
}

}  // namespace

void AddSheetCommand(CLI::App& app) {
  CLI::App& sheet = *app.add_subcommand("sheet", "Draw content by name onto a contact sheet");
  // Exactly one kind must follow "sheet".
  sheet.require_subcommand(1);
  AddKind(sheet, "picture", "Pictures from content/art", ShootPictures);
  AddKind(sheet, "text", "The sample lines of the fonts in content/fonts", ShootFonts);

  // Both moving kinds write to the same options. They cannot clash, since one run takes a single
  // kind, and the callbacks keep them alive.
  const auto motion = std::make_shared<MotionOptions>();
  CLI::App& emitter = AddKind(sheet, "emitter", "Effects from content/effects, over time",
                              [motion](Studio& studio) { ShootEffects(studio, *motion); });
  CLI::App& clip =
      AddKind(sheet, "clip", "A character or an animator, then its clips (or none for all)",
              [motion](Studio& studio) { ShootClips(studio, *motion); });
  for (CLI::App* kind : {&emitter, &clip}) {
    AddWholeNumber(*kind, "--frames", motion->frames, "Frames to a row", 1, kMostFrames);
  }
  AddForm(clip, "--node", motion->standIns, "To stand in for an animator's node", "NODE=PICTURE",
          [](std::string_view standIn) {
            const std::size_t sign = standIn.find('=');
            // Both sides of the first '=' must have text: "Head=Hat" passes, "=Hat" and "Head=" do
            // not.
            return sign != standIn.npos && sign > 0 && sign + 1 < standIn.size();
          });
  clip.add_flag("--pixels", motion->pixels, "The animator is for nodes under a canvas");
}

}  // namespace mv::playtest
