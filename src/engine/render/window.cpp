#include "engine/render/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/gl/backend.h"
#include "engine/render/window_events.h"
#include "engine/scene/draw_revision.h"

namespace mv {
namespace {

constexpr Vec2 kSmallestWindow{180, 320};
constexpr float kShareOfDesktopHeight = 0.9f;

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// The graphics drivers keep what they set up in their own memory, and SDL unloads them when the
/// video closes. The leak checker of the sanitize build would then find that memory owned by no
/// one, so there the drivers stay loaded until the process ends.
void KeepDriversLoaded() {
#if defined(__SANITIZE_ADDRESS__)
  for (const char* library : {"libEGL.so.1", "libEGL_mesa.so.0", "libglapi.so.0",
                              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE);
  }
#endif
}

/// SDL's video, for as long as it lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    // Left to itself SDL would settle for no display at all, and the game would run unseen.
    const char* desktops = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktops,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // SDL turns SIGINT and SIGTERM into a quit event, which a tool may never poll for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Compositions longer than a few characters arrive whole, rather than cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Through GLX a missing driver ends the process inside Xlib, before we can say why. EGL
    // reports it, and is the way the tests and the playtest tool draw as well.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    KeepDriversLoaded();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    SDL_StopTextInput();
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

using SdlWindow = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using GlContext = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

Vec2 StartingSize(const WindowOptions& options) {
  if (options.width > 0 && options.height > 0) return Vec2(options.width, options.height);
  SDL_Rect desktop;
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return kReferenceScreen / 2.f;
  }
  const float scale = std::min(1.0f, desktop.h * kShareOfDesktopHeight / kReferenceScreen.y);
  return glm::round(kReferenceScreen * scale);
}

SdlWindow Open(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const Vec2 size = options.offscreen ? kSmallestWindow : StartingSize(options);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SdlWindow window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                   SDL_DestroyWindow);
  if (!window) Fail("cannot open a window with OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

GlContext CreateContext(SDL_Window* window) {
  GlContext context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) Fail("the graphics driver does not offer OpenGL ES 3.0");
  SDL_GL_SetSwapInterval(1);
  return context;
}

/// The screen's own viewport if it was fitted to this window. A tool may draw any screen at any
/// size.
Rect ViewportIn(Vec2 windowPixels, const Screen& screen) {
  Screen fitted = screen;
  fitted.FitToWindow(windowPixels);
  if (fitted.Size() == screen.Size()) return fitted.Viewport();
  const Vec2 scales = windowPixels / screen.Size();
  const Vec2 shown = glm::round(screen.Size() * std::min(scales.x, scales.y));
  const Vec2 bar = glm::floor((windowPixels - shown) / 2.f);
  return {bar, bar + shown};
}

}  // namespace

struct Window::Parts {
  explicit Parts(const WindowOptions& options) : video(options.offscreen), window(Open(options)) {}

  Vec2 Measure(void (*measure)(SDL_Window*, int*, int*)) const {
    int width = 0, height = 0;
    measure(window.get(), &width, &height);
    return glm::max(Vec2(width, height), Vec2(1));
  }

  gl::Target Target() {
    if (offscreen) return {offscreen->Framebuffer(), offscreen->Size()};
    return {0, Measure(SDL_GL_GetDrawableSize)};
  }

  DrawStats Draw(Engine& engine, Rect view, Rect viewport, Color backdrop) {
    list = BuildDrawList(engine.world, view, viewport.Size().y, atlas, std::move(list));
    DrawBuilt(engine, viewport, backdrop);
    // What the window holds now is not what it last showed.
    shown.reset();
    return {list.DrawCalls(), list.QuadCount()};
  }

  void DrawBuilt(Engine& engine, Rect viewport, Color backdrop) {
    backend.Upload(atlas, engine.content);
    backend.Draw(list, Target(), viewport, backdrop);
    ++framesDrawn;
  }

  /// Keeps track of whether the desktop shows the window, and of when what it showed is lost.
  void Follow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED:
        isHidden = true;
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_EXPOSED:
        isHidden = false;
        shown.reset();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        shown.reset();
        break;
      default:
        break;
    }
  }

  /// Besides the list, all that decides the pixels of a frame.
  struct Frame {
    std::uint64_t drawRevision;
    Rect view;
    Vec2 screenSize;
    Rect viewport;
    Vec2 targetSize;
    Color backdrop;
    int atlasGeneration;
    bool operator==(const Frame&) const = default;
    /// All but the revision: a frame whose revision moved may still look as it did.
    bool LooksLike(Frame other) const {
      other.drawRevision = drawRevision;
      return *this == other;
    }
  };

  Frame FrameOf(const Engine& engine, Rect viewport, Vec2 pixels) const {
    return {
        DrawRevision::Now(),       engine.camera->View(), engine.screen.Size(), viewport, pixels,
        engine.camera->background, atlas.Generation()};
  }

  /// Starts and stops the device's text input as the game asks, and tells the input method where
  /// the text is.
  void FollowTextInput(const std::optional<Rect>& area, EventTranslator::WindowSize size,
                       const Screen& screen) {
    translator.typing = area.has_value();
    if (!area) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      textInputArea.reset();
      return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    if (textInputArea == *area) return;
    textInputArea = *area;
    // From screen pixels, from the bottom left, to window points from the top left.
    const Vec2 toPoints = size.points / size.pixels;
    const Rect viewport = screen.Viewport();
    const auto point = [&](Vec2 at) {
      const Vec2 pixel = viewport.min + at / screen.Size() * viewport.Size();
      return Vec2(pixel.x, size.pixels.y - pixel.y) * toPoints;
    };
    const Vec2 topLeft = point({area->min.x, area->max.y});
    const Vec2 bottomRight = point({area->max.x, area->min.y});
    SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                  static_cast<int>(bottomRight.x - topLeft.x),
                  static_cast<int>(bottomRight.y - topLeft.y)};
    SDL_SetTextInputRect(&rect);
  }

  Video video;
  SdlWindow window;
  std::optional<Rect> textInputArea;
  GlContext context = CreateContext(window.get());
  gl::Backend backend;
  std::optional<gl::Surface> offscreen;
  Atlas atlas;
  DrawList list;
  /// What `Refresh` last drew and showed, while the window still shows it.
  std::optional<Frame> shown;
  DrawList shownList;
  bool isHidden = false;
  int framesDrawn = 0;
#ifdef NDEBUG
  bool checksStillFrames = false;
#else
  bool checksStillFrames = true;
#endif
  StillFrameWitness witness;
  EventTranslator translator;
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
  const Vec2 size = StartingSize(options);
  if (options.offscreen) parts_->offscreen.emplace(size.x, size.y);
}

Window::~Window() = default;

void Window::SetIcon(std::string_view pictureName) {
  const Picture* picture = FindPicture(pictureName);
  if (!picture) return;
  Guarded("Loading the icon", [&] {
    Bitmap icon = LoadStraightTexture(TheEngine().content, *picture->texture);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(&icon.At(0, 0), icon.Width(), icon.Height(), 32,
                                           icon.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(parts_->window.get(), surface);
    SDL_FreeSurface(surface);
  });
}

void Window::Resize(int width, int height) {
  if (Vec2(width, height) == PixelSize()) return;
  if (parts_->offscreen) {
    parts_->offscreen.emplace(std::max(width, 1), std::max(height, 1));
  } else {
    SDL_SetWindowSize(parts_->window.get(), width, height);
  }
}

void Window::TakeSize(Vec2 pixels) {
  if (parts_->offscreen) {
    Resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    return;
  }
  // Windowed, at the desktop's own refresh rate, which is what a window can have.
  SDL_SetWindowFullscreen(parts_->window.get(), 0);
  const Vec2 toPoints = parts_->Measure(SDL_GetWindowSize) / PixelSize();
  const Vec2 points = glm::round(pixels * toPoints);
  SDL_SetWindowSize(parts_->window.get(), static_cast<int>(points.x), static_cast<int>(points.y));
  SDL_SetWindowPosition(parts_->window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Vec2 Window::PixelSize() const { return parts_->Target().size; }

bool Window::IsShown() const {
  return !parts_->isHidden &&
         !(SDL_GetWindowFlags(parts_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool Window::PollEvents(Engine& engine) {
  if (const auto wanted = engine.screen.TakeWindowRequest()) TakeSize(*wanted);
  SDL_PumpEvents();
  const EventTranslator::WindowSize size{parts_->Measure(SDL_GetWindowSize), PixelSize()};
  engine.screen.FitToWindow(size.pixels);
  parts_->FollowTextInput(engine.input.TextInputArea(), size, engine.screen);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) parts_->Follow(event.window);
    if (auto input = parts_->translator.Translate(event, size, engine.screen)) {
      engine.input.Push(std::move(*input));
    }
  }
  return true;
}

DrawStats Window::Draw(Engine& engine) {
  return parts_->Draw(engine, engine.camera->View(), ViewportIn(PixelSize(), engine.screen),
                      engine.camera->background);
}

DrawStats Window::Draw(Engine& engine, Rect view, Color backdrop) {
  return parts_->Draw(engine, view, {{0, 0}, PixelSize()}, backdrop);
}

bool Window::Refresh(Engine& engine) {
  Parts& parts = *parts_;
  const Rect viewport = ViewportIn(PixelSize(), engine.screen);
  const Vec2 pixels = PixelSize();
  // Nothing that a frame reads has changed since the shown one: a game at rest builds nothing.
  const bool stood = parts.shown == parts.FrameOf(engine, viewport, pixels);
  if (stood && !parts.checksStillFrames) return false;
  parts.list = BuildDrawList(engine.world, engine.camera->View(), viewport.Size().y, parts.atlas,
                             std::move(parts.list));
  const Parts::Frame frame = parts.FrameOf(engine, viewport, pixels);
  if (stood) {
    // A frame that differs all the same is a change that did not move the revision: shown, and
    // logged once.
    if (parts.witness.Judge(parts.shownList, parts.list)) return false;
  } else if (parts.shown && parts.shown->LooksLike(frame) && parts.list.Matches(parts.shownList)) {
    parts.shown = frame;
    return false;
  }
  parts.DrawBuilt(engine, viewport, frame.backdrop);
  Present();
  parts.shown = frame;
  std::swap(parts.list, parts.shownList);
  return true;
}

int Window::FramesDrawn() const { return parts_->framesDrawn; }

void Window::CheckStillFrames(bool checks) { parts_->checksStillFrames = checks; }

Bitmap Window::Capture() { return gl::Backend::Read(parts_->Target()); }

void Window::Present() {
  if (parts_->offscreen) {
    gl::Backend::WaitUntilDrawn();
  } else {
    SDL_GL_SwapWindow(parts_->window.get());
  }
}

}  // namespace mv
