/*
 * Passes the text on to the engine's clipboard function.
 */
#pragma once

#include <string>

#include "engine/platform/services.h"

namespace brisel {

struct ClipboardHelper {
    static void setClipBoard(const std::string& text) { engine::setClipboard(text); }
};

}  // namespace brisel
