#pragma once

namespace brisel {

/// The names of the game's scenes.
struct c_Scene {
    static constexpr const char* Boot = "Boot";
    static constexpr const char* Title = "Title";
    static constexpr const char* Main = "Main";
    static constexpr const char* EventScene = "EventScene";
    static constexpr const char* Ending = "Ending";
};

}  // namespace brisel
