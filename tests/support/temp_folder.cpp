/*
 * Has mkdtemp write the final name over the X's in m_path, and ignores errors when the folder is
 * removed.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brisel::test {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "brisel-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("can't create " + m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace brisel::test
