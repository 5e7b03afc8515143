#pragma once

#include <string>

#include "engine/engine.h"

namespace brisel::test {

/// A file or folder of the build that this test program belongs to, such as "content" or "bin/brisel".
inline std::string inBuild(const std::string& name) {
    const std::string programs = engine::programFolder();
    return programs.substr(0, programs.rfind('/') + 1) + name;
}

}  // namespace brisel::test
