#pragma once

#include <string>

#include "engine/maths/shapes.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// A window, on the display or offscreen, with a current OpenGL ES 3 context.
class Window {
public:
    /// Throws `PlatformError`.
    Window(const std::string& title, bool visible);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the fingers, the mouse and the keys to `input`. Closing the window quits.
    void pumpEvents();
    /// Where the picture stands, with its aspect kept, in the pixels of the window's own buffer.
    Rect pictureArea() const;
    void swap();

private:
    void close();
    void handle(const SDL_Event& event);
    /// From a point of the window, counted from its top left in fractions of its size.
    Vec2 toScreen(const Vec2& fraction) const;
    Vec2 mouseToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace engine
