#pragma once

#include <stdexcept>
#include <string>

namespace pack {

/// A place in the content.
struct Location {
    std::string file;  ///< relative to the content folder
    int line = 0;      ///< from 1; 0 for the whole file
    std::string key;

    /// "items/swords.yaml:12: attack", without the parts that are unknown.
    std::string text() const {
        return file + (line > 0 ? ":" + std::to_string(line) : "") + (key.empty() ? "" : ": " + key);
    }
};

/// A mistake in the content.
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, const std::string& problem)
        : std::runtime_error(where.text() + ": " + problem) {}
};

}  // namespace pack
