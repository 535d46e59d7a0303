/*
 * Draws a turning ball in three passes: a flat core, a grid of mirror quads projected from a
 * sphere, and a gloss on top. Draw works out the turn from the clock, asks CornerAt for the
 * corners of each mirror and MirrorColor for its tint, and skips mirrors on the far side. Nothing
 * is stored between frames except the moment of switching on, from which the dye is timed. If one
 * of the three pictures is missing, nothing is drawn.
 */
#include "board_view/mirror_ball.h"

#include "engine/scene/screen.h"

namespace mv::BasicMatch3 {
namespace {

/// In pixels, as in the ball's pictures.
constexpr float kRadius = 53;
constexpr int kRows = 8;
constexpr int kColumns = 16;
/// We see it from a little above.
constexpr float kPitchDegrees = 14;
constexpr float kFlashesPerSecond = 14;

// Indexed by row * 3 + column, modulo 8, so neighbours differ both ways. The 16 columns go round
// the colours exactly twice, which hides the seam.
constexpr Color kMirrorColors[] = {Color::Hex(0xff4f6d), Color::Hex(0xffa62e), Color::Hex(0xffe53d),
                                   Color::Hex(0x5fe04a), Color::Hex(0x2fe3dc), Color::Hex(0x3d9bff),
                                   Color::Hex(0xb65cff), Color::Hex(0xff6ad5)};
/// How much white is in each mirror of a dyed ball.
constexpr float kPaleness[] = {0, 0.45f, 0.1f, 0.7f, 0, 0.25f, 0.05f};

struct SpherePoint {
  Vec2 position;
  /// Towards the viewer.
  float depth;
};

/// On the unit sphere. Row 0 is the top pole.
SpherePoint CornerAt(int row, int column, float turn) {
  // Runs from 90 degrees at row 0 through 0 at row 4 to -90 at row 8, the bottom pole.
  const Vec2 latitude = Direction(90 - 180.f * static_cast<float>(row) / kRows);
  const Vec2 longitude = Direction(turn + 360.f * static_cast<float>(column) / kColumns);
  const Vec2 pitch = Direction(kPitchDegrees);
  const float forward = latitude.x * longitude.x;
  return {{latitude.x * longitude.y, latitude.y * pitch.x - forward * pitch.y},
          forward * pitch.x + latitude.y * pitch.y};
}

}  // namespace

void MirrorBall::Draw(Painter& painter) const {
  if (!core_ || !mirror_ || !gloss_) return;
  const Affine upright = Affine::From({}, 0, Vec2(1 / kPixelsPerUnit));
  const Affine sphere = Affine::From({}, style_.tilt, Vec2(kRadius / kPixelsPerUnit));
  const float turn = std::fmod(Time().Seconds() * style_.degreesPerSecond, 360.f);
  const Rect& uv = mirror_->uv;

  painter.Draw(*core_, upright, kWhite, material);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      float depth = 0;
      const Color tint = MirrorColor(row, column);
      const auto corner = [&](int right, int up) {
        const SpherePoint point = CornerAt(row + 1 - up, column + right, turn);
        depth += point.depth;
        return Vertex{sphere.Point(point.position), uv.min + uv.Size() * Vec2(right, up), tint};
      };
      // A braced list is evaluated from left to right and in full, so `depth` holds the sum of all
      // four corners by the test below.
      const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
      if (depth > 0) painter.Quad(*mirror_->texture, corners, material);
    }
  }
  painter.Draw(*gloss_, upright, kWhite, material);
}

Color MirrorBall::MirrorColor(int row, int column) const {
  const int beat = static_cast<int>(Time().Seconds() * kFlashesPerSecond);
  // Since 7 and 11 share no factor, each mirror turns white on one beat in 11, about every 0.8 s.
  // Row 0, column 5 does so on beat 1: 15 + 7 = 22.
  if ((row * 5 + column * 3 + beat * 7) % 11 == 0) return kWhite;

  const Color own = kMirrorColors[(row * 3 + column) % std::size(kMirrorColors)];
  if (!style_.dye) return own;
  // Lower rows change later: with a `dyeSeconds` of 2, row 0 is dyed at once and row 4 after 1 s.
  const float wetAt = style_.dyeSeconds * static_cast<float>(row) / kRows;
  if (ToSeconds(Time().game - shownAt_) < wetAt) return own;
  return Lerp(*style_.dye, kWhite, kPaleness[(row * 3 + column * 2) % std::size(kPaleness)]);
}

}  // namespace mv::BasicMatch3
