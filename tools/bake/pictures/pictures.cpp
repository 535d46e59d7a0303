/*
 * Drawings read from the art folder each end up as a compressed texel file and a line of the
 * index. All sources are read before any picture is written, so two drawings of one name stop the
 * bake early. The pictures are then baked in parallel, and their lines are joined in the order of
 * the names.
 */
#include "bake/pictures/pictures.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>

#include "bake/pictures/raster.h"

namespace mv::bake {
namespace {

void NamingFaultsIn(const fs::path& source, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
  }
}

/// Sorted by name.
std::vector<Drawing> ReadAllDrawings(const fs::path& artFolder) {
  std::vector<fs::path> sources = FilesBelow(artFolder, ".svg");
  // A leading underscore keeps a file from becoming a picture of its own.
  std::erase_if(sources, [](const fs::path& file) { return file.filename().string()[0] == '_'; });
  std::vector<std::vector<Drawing>> families(sources.size());
  // Each task fills only its own slot, so no lock is needed and the order does not depend on which
  // task ends first.
  InParallel(sources.size(), [&](std::size_t i) {
    NamingFaultsIn(sources[i], [&] { families[i] = ReadDrawings(artFolder, sources[i]); });
  });

  std::vector<Drawing> drawings;
  for (auto& family : families) std::ranges::move(family, std::back_inserter(drawings));
  // Equal names must lie side by side for adjacent_find to meet them.
  std::ranges::stable_sort(drawings, {}, &Drawing::name);
  const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name);
  if (twin != drawings.end()) {
    throw std::runtime_error(fmt::format("{} and {} both make \"{}\"", twin[0].source.string(),
                                         twin[1].source.string(), twin->name));
  }
  return drawings;
}

std::string Compress(std::string_view bytes) {
  // The bound is zstd's worst case, so the packed bytes fit before the string is cut to their true
  // size.
  std::string packed(ZSTD_compressBound(bytes.size()), 0);
  const std::size_t size =
      ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), ZSTD_CLEVEL_DEFAULT);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  packed.resize(size);
  return packed;
}

/// From the drawing's pivot, with y up. Empty for a whole drawing.
std::string JointText(const Drawing& drawing) {
  if (!drawing.part) return {};
  const auto [x, y] = drawing.part->joint;
  // In a drawing of 200 by 100 with its pivot at 0.5 0.5, a joint at 150 20 gives " 50 30".
  return fmt::format(" {} {}", x - drawing.pivot[0] * drawing.width,
                     (1 - drawing.pivot[1]) * drawing.height - y);
}

/// Gives the picture's line of the index.
std::string Bake(const Folders& folders, const Drawing& drawing, const fs::path& output) {
  // Spaces separate the fields of the index, and the name also becomes part of two paths.
  if (drawing.name.find(' ') != std::string::npos || drawing.name.starts_with("..")) {
    throw std::runtime_error(fmt::format("\"{}\" cannot be a picture's name", drawing.name));
  }
  const fs::path line = folders.cache / "pictures" / (drawing.name + ".txt");
  // Parts cut from the same SVG text differ only by their id, so the id is compared too.
  BakeIfStale(folders, output, drawing.svg + (drawing.part ? drawing.part->id : ""), [&] {
    const Raster raster = Rasterize(drawing);
    WriteFile(output, Compress(raster.texels));
    WriteFile(line, fmt::format("{} {} {} {} {} {}{}\n", drawing.name, raster.columns, raster.rows,
                                fmt::join(raster.size, " "), fmt::join(raster.pivot, " "),
                                fmt::join(drawing.borders, " "), JointText(drawing)));
  });
  // Read from the cache, because the work above does not run for a picture that is still fresh.
  return ReadFile(line);
}

}  // namespace

void BakePictures(const Folders& folders) {
  const fs::path folder = folders.baked / "pictures";
  const std::vector<Drawing> drawings = ReadAllDrawings(folders.source / "art");
  std::vector<fs::path> outputs(drawings.size());
  std::vector<std::string> lines(drawings.size());
  InParallel(drawings.size(), [&](std::size_t i) {
    outputs[i] = folder / (drawings[i].name + ".texels");
    NamingFaultsIn(drawings[i].source, [&] { lines[i] = Bake(folders, drawings[i], outputs[i]); });
  });
  outputs.push_back(folder / "index.txt");
  WriteFile(outputs.back(), fmt::format("{}", fmt::join(lines, "")));
  RemoveOthers(folder, outputs);
}

}  // namespace mv::bake
