/*
 * Assembles GL programs from pieces of text: one vertex shader, a common fragment head, a `Shade`
 * function for the kind of shading, and a `main` with or without a mask. `Use` links a program
 * when its combination is first wanted, then makes it current and sets the uniforms that vary. The
 * texture units are set once at linking, since a program keeps its uniforms. Binding the page and
 * the mask to those units is left to the caller.
 */
#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>

namespace mv::gl {
namespace {

// Maps the view to GL's range of -1 to 1: with a centre of 10 and a half size of 5, x = 15 lands
// on 1. The flat outputs are taken from a single corner of each triangle, so all corners of a quad
// must carry the same effect numbers.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inEffectColor;
layout(location = 4) in vec2 inEffect;
uniform vec4 view;  // centre, half size
out vec2 uv;
out vec4 color;
flat out vec4 effectColor;
flat out vec2 effect;
void main() {
  gl_Position = vec4((inPosition - view.xy) / view.zw, 0.0, 1.0);
  uv = inUv;
  color = inColor;
  effectColor = inEffectColor;
  effect = inEffect;
})";

// Has to be the first source, because `#version` must open the shader. What `effect` means depends
// on the shading that follows. In the dissolve, an `effect.x` of 0 keeps `left` at `kEdge` or
// more, so nothing burns or vanishes; at 1, `left` is never above 0 and nothing remains.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 color;
flat in vec4 effectColor;
flat in vec2 effect;
out vec4 result;
)";

/// In the order of `Shader`. Each gives a premultiplied colour.
constexpr const char* kShadings[kShaderCount] = {
    R"(
vec4 Shade() { return texture(page, uv) * color * (1.0 + effect.x); })",

    R"(
vec4 Shade() {
  vec4 texel = texture(page, uv) * color;
  vec3 drained = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), effect.x);
  return vec4(mix(drained, effectColor.rgb * texel.a, effect.y * effectColor.a), texel.a);
})",

    R"(
const float kEdge = 0.12;
float Hash(vec2 cell) {
  vec3 p = fract(cell.xyx * 0.1031);
  p += dot(p, p.yzx + 33.33);
  return fract((p.x + p.y) * p.z);
}
float Noise(vec2 at) {
  vec2 cell = floor(at), t = smoothstep(0.0, 1.0, fract(at));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), t.x), t.y);
}
vec4 Shade() {
  vec4 texel = texture(page, uv) * color;
  vec2 at = uv * vec2(textureSize(page, 0)) / effect.y;
  float grain = smoothstep(0.0, 1.0, 0.7 * Noise(at) + 0.3 * Noise(at * 2.3));
  float left = grain - mix(-kEdge, 1.0, effect.x);
  float burn = (1.0 - smoothstep(kEdge / 2.0, kEdge, left)) * effectColor.a;
  return vec4(mix(texel.rgb, effectColor.rgb * texel.a, burn), texel.a) * smoothstep(0.0, 0.03, left);
})",

    R"(
vec4 Shade() {
  float field = texture(page, uv).r;
  // The field's own slope would do for large letters, but is noise where a stroke is a pixel wide.
  vec2 texel = uv * vec2(textureSize(page, 0));
  float perPixel = effect.y * (length(dFdx(texel)) + length(dFdy(texel))) / 2.0;
  perPixel = max(perPixel, 3.0 / 255.0);  // or the steps of its bytes would fray a huge letter
  return color * clamp((field - 0.5 + effect.x) / perPixel + 0.5, 0.0, 1.0);
})",
};

constexpr const char* kUnmaskedMain = R"(
void main() { result = Shade(); })";

// `outside` is 0 or 1 and turns the mask's alpha around without a branch: an alpha of 0.25 lets
// through 0.25 inside and 0.75 outside. The mask is fetched by pixel position, so it must match
// the target in size and viewport.
constexpr const char* kMaskedMain = R"(
uniform sampler2D mask;
uniform float outside;
void main() { result = Shade() * abs(outside - texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a); })";

// GL joins the sources in the order given, so `Shade` must be defined before the `main` that calls
// it.
void Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, sources.size(), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[512] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // An attached shader is only marked here and lives on until its program lets go of it. The log
  // has been read by now, so the error can still quote it.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
}

GLuint Link(Shader shader, bool masked) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, {kVertexShader});
  Attach(
      program, GL_FRAGMENT_SHADER,
      {kFragmentHead, kShadings[static_cast<int>(shader)], masked ? kMaskedMain : kUnmaskedMain});
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("a shader does not link");
  // `glUniform1i` sets the current program's uniforms, so the program must be in use first.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "page"), kPageUnit);
  // A program without a mask has no such uniform; its location is then -1, which GL silently
  // ignores.
  glUniform1i(glGetUniformLocation(program, "mask"), kMaskUnit);
  return program;
}

}  // namespace

Shaders::~Shaders() {
  // Combinations that were never used are still 0, which GL ignores on deletion.
  for (const auto& pair : programs_) {
    for (const GLuint program : pair) glDeleteProgram(program);
  }
}

void Shaders::Use(const BatchState& state, Rect view) {
  const bool masked = state.maskInteraction != MaskInteraction::None;
  // A reference, so that the linked program is stored in the table. If `Link` throws, the entry
  // stays 0 and the next use tries again.
  GLuint& program = programs_[static_cast<int>(state.shader)][masked];
  if (!program) program = Link(state.shader, masked);
  glUseProgram(program);
  const Vec2 center = view.Center(), half = view.Size() / 2.f;
  glUniform4f(glGetUniformLocation(program, "view"), center.x, center.y, half.x, half.y);
  if (masked) {
    // The comparison is passed as a number: 1 for outside, 0 for inside.
    glUniform1f(glGetUniformLocation(program, "outside"),
                state.maskInteraction == MaskInteraction::VisibleOutsideMask);
  }
}

}  // namespace mv::gl
