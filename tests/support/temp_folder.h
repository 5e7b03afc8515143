#pragma once

#include <string>
#include <string_view>

namespace brisel::test {

/// An empty folder that is removed, with all that it holds, at the end of its life.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    /// The path of something inside it.
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

private:
    std::string m_path;
};

}  // namespace brisel::test
