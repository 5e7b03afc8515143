#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/bytes.h"
#include "pack/frame/error.h"

namespace pack {

/// A folder for the files that outside tools read and write. It goes with this object.
class Workshop {
public:
    /// Failures are blamed on `where`.
    explicit Workshop(Location where);
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    void write(const std::string& file, std::string_view contents) const;
    engine::Bytes read(const std::string& file) const;
    /// Runs a program in the folder, without a shell, and answers what it printed.
    std::string run(const std::vector<std::string>& command) const;

private:
    Location m_where;
    std::filesystem::path m_folder;
};

}  // namespace pack
