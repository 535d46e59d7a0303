// sheet KIND NAME... -o FILE.png: draws content by name, so that it can be judged without playing.

#include <CLI/CLI.hpp>

#include "engine/render/sprite.h"
#include "playtest/commands.h"
#include "playtest/studio.h"

namespace mv::playtest {
namespace {

/// Adds one kind of sheet, with the options that all kinds share. More can be added to the result.
CLI::App& AddKind(CLI::App& sheet, std::string name, std::string description,
                  std::function<void(Studio&)> fill) {
  CLI::App& kind = *sheet.add_subcommand(std::move(name), std::move(description));
  const auto options = std::make_shared<SheetOptions>();
  kind.option_defaults()->always_capture_default();
  kind.add_option("names", options->names, "Names, or how they start")->required();
  kind.add_option("-o,--output", options->output, "The PNG file to write")->required();
  kind.add_option("--scale", options->scale, "Magnification")->check(CLI::Range(0.05, 8.0));
  kind.add_option("--backdrop", options->backdrop, "The colour behind, as #rrggbb");
  kind.add_option("--columns", options->columns, "Images to a row; 0 for as many as fit");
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
    const Vec2 corner = -sprite.picture->pivot * sprite.Size();
    studio.Shoot(name, {corner, corner + sprite.Size()});
  }
}

}  // namespace

void AddSheetCommand(CLI::App& app) {
  CLI::App& sheet = *app.add_subcommand("sheet", "Draw content by name onto a contact sheet");
  sheet.require_subcommand(1);
  AddKind(sheet, "picture", "Pictures from content/art", ShootPictures);
}

}  // namespace mv::playtest
