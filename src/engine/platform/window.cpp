/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the engine's input.
 * Finger and mouse places become fractions of the window first and then points of the picture,
 * which is centred and scaled to fit. The constructor cleans up through the same close as the
 * destructor, since a constructor that throws gets no destructor call.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded, so that the leak detector can tell the driver's memory from ours.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

// The mouse shares the pointer numbers with the fingers, whose ids come from SDL.
constexpr int64_t MOUSE_POINTER = -1;
/// Leaves room for the title bar and a panel.
constexpr float SHARE_OF_DESKTOP = 0.9f;

float initialScale() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1.0f;
    // Never enlarges. On a usable desktop of 1920 by 1040 the height decides: 0.9 * 1040 / 1334 is
    // about 0.70, for a window of about 526 by 936.
    return std::min(
        {1.0f, SHARE_OF_DESKTOP * desktop.h / DISPLAY_HEIGHT, SHARE_OF_DESKTOP * desktop.w / DISPLAY_WIDTH});
}

// SDL's text events don't carry these keys, so they are passed on as control characters or, for
// Delete, by a call of its own. A held key repeats.
void handleKey(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) input::type("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input::type("\r");
    if (key == SDLK_DELETE) input::pressDeleteKey();
}

}  // namespace

Window::Window(const std::string& title, bool visible) {
    // Clears an override left by an earlier hidden window. The hints come before the
    // initialisation because SDL reads the driver and the signal setting there.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With a visible window SDL turns an interrupt or termination signal into a quit event; a
    // hidden one leaves signals to the rest of the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
    // Otherwise SDL would report a touch a second time as a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would by default keep the screen saver off from the start; here that is left to
    // keepAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw PlatformError(std::string("no display: ") + SDL_GetError());

    // Where there is no display, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (visible && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        close();
        throw PlatformError("no display: neither X11 nor Wayland answers");
    }

    // The attributes apply to windows created afterwards, so they must be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A hidden window is only 75 by 133; the picture's resolution is kept separately.
    const Vec2 size = screen::displaySize() * (visible ? initialScale() : 0.1f);
    m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        // Copied before the cleanup, whose SDL calls may replace the error.
        const std::string reason = SDL_GetError();
        close();
        throw PlatformError("no OpenGL ES 3: " + reason);
    }
    if (visible) SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    close();
}

void Window::close() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Shuts SDL down as a whole only when no other subsystem is still in use.
    if (!SDL_WasInit(SDL_INIT_EVERYTHING)) SDL_Quit();
}

// The largest area with the picture's proportions, in drawable pixels, with equal bars on both
// sides. A picture of 750 by 1334 in a drawable of 1000 by 1334 keeps scale 1 and starts at x =
// 125.
Rect Window::pictureArea() const {
    glm::ivec2 window;
    SDL_GL_GetDrawableSize(m_window, &window.x, &window.y);
    const Vec2 picture(screen::width(), screen::height());
    const Vec2 size = picture * std::min(window.x / picture.x, window.y / picture.y);
    const Vec2 corner = (Vec2(window) - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

// Takes a fraction of the window from the top left and gives a point of the picture from the
// bottom left. In the 1000 by 1334 example, (0.5, 0.25) is pixel (500, 1000.5) and becomes (375,
// 1000.5). A point on a bar is moved to the picture's nearest edge.
Vec2 Window::toScreen(const Vec2& fraction) const {
    const Rect area = pictureArea();
    const Vec2 corner(area.x, area.y);
    // At least 1, so that an area of no size doesn't cause a division by zero.
    const Vec2 size = glm::max(Vec2(area.width, area.height), 1.0f);
    // The area plus both bars is the whole drawable again.
    const Vec2 pixel = Vec2(fraction.x, 1.0f - fraction.y) * (size + 2.0f * corner);
    return glm::clamp((pixel - corner) / size, 0.0f, 1.0f) * Vec2(screen::width(), screen::height());
}

Vec2 Window::mouseToScreen(int x, int y) const {
    glm::ivec2 window;
    SDL_GetWindowSize(m_window, &window.x, &window.y);
    // Mouse places count in window units, which on a high-density display differ from drawable
    // pixels; a fraction suits both. The half aims at the middle of the unit.
    return toScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(window, 1)));
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    // Only the finger cases may read this, as the event is a union.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_QUIT: return quit();
    case SDL_FINGERDOWN: return input::press(finger.fingerId, toScreen({finger.x, finger.y}));
    case SDL_FINGERMOTION: return input::move(finger.fingerId, toScreen({finger.x, finger.y}));
    case SDL_FINGERUP: return input::release(finger.fingerId);
    case SDL_MOUSEMOTION: return input::move(MOUSE_POINTER, mouseToScreen(event.motion.x, event.motion.y));
    case SDL_TEXTINPUT: return input::type(event.text.text);
    case SDL_KEYDOWN: return handleKey(event.key.keysym.sym);
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input::press(MOUSE_POINTER, mouseToScreen(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input::release(MOUSE_POINTER);
        return;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::loseFocus();
        return;
    }
}

void Window::swap() {
    SDL_GL_SwapWindow(m_window);
}

}  // namespace engine
