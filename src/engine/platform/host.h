#pragma once

#include "engine/engine.h"
#include "engine/system.h"

namespace engine {

inline constexpr int DISPLAY_WIDTH = 750;
inline constexpr int DISPLAY_HEIGHT = 1334;

/// What this run was given from outside, completed with the desktop's defaults, and the state of the small services.
class Host : public System<Host> {
public:
    explicit Host(EngineOptions given);

    EngineOptions options;
    int screenWidth = DISPLAY_WIDTH;
    int screenHeight = DISPLAY_HEIGHT;
    bool keptAwake = false;
    std::string clipboardText;
    /// The file name of a capture that waits for the end of the step.
    std::optional<std::string> pendingCapture;
};

}  // namespace engine
