/*
 * Renders the SVG drawings whose names are avatar_ and a number into square PNG pictures in the
 * content storage. BakeAvatars collects the sources and hands each to a worker, where BakeIfStale
 * decides whether Png has to run again. Png draws through librsvg onto a cairo surface and returns
 * the encoded bytes. Once the parallel part has ended, the list of outputs tells RemoveOthers
 * which pictures still have a source.
 */
#include "bake/avatars/avatars.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <regex>

#include "bake/pictures/drawing.h"

namespace mv::bake {
namespace {

constexpr int kSide = 128;

// Cairo hands over the encoded PNG in pieces, so each call appends to the string that `closure`
// points to.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string Png(const Drawing& drawing) {
  g_autoptr(GError) error = nullptr;
  const auto* text = reinterpret_cast<const guint8*>(drawing.svg.data());
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(text, drawing.svg.size(), &error), g_object_unref);
  if (!svg) throw std::runtime_error(error->message);
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                 cairo_destroy);
  // The avatars are square; a wider one would be squeezed rather than cut.
  cairo_scale(cairo.get(), 1.0 * kSide / drawing.width, 1.0 * kSide / drawing.height);
  const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
  if (!rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error)) {
    throw std::runtime_error(error->message);
  }
  cairo_surface_flush(surface.get());
  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("an avatar could not be written as PNG");
  }
  return png;
}

}  // namespace

void BakeAvatars(const Folders& folders) {
  const fs::path art = folders.source / "art";
  // The game numbers its avatars from 0, their pictures from 1.
  static const std::regex kAvatar("avatar_([0-9]+)");
  std::vector<fs::path> sources;
  for (const fs::path& source : FilesBelow(art / "profile", ".svg")) {
    // The whole stem has to match, so avatar_3_old.svg is passed over and the number below can be
    // parsed.
    if (std::regex_match(source.stem().string(), kAvatar)) sources.push_back(source);
  }
  std::vector<fs::path> written(sources.size());
  InParallel(sources.size(), [&](std::size_t i) {
    // The 7 characters skipped are "avatar_": avatar_12.svg gives 12 and is written as
    // avatar_11.png.
    const int number = std::stoi(sources[i].stem().string().substr(7));
    const fs::path output =
        folders.storage / kAvatarFolder / fmt::format("avatar_{}.png", number - 1);
    const std::vector<Drawing> drawings = ReadDrawings(art, sources[i]);
    if (drawings.size() != 1) {
      throw std::runtime_error(sources[i].string() + " must be one drawing to be an avatar");
    }
    BakeIfStale(folders, output, "avatar" + drawings[0].svg,
                [&] { WriteFile(output, Png(drawings[0])); });
    // Set even when the bake was skipped, or RemoveOthers would delete a current picture. Each job
    // writes its own slot, so no lock is needed.
    written[i] = output;
  });
  RemoveOthers(folders.storage / kAvatarFolder, written);
}

}  // namespace mv::bake
