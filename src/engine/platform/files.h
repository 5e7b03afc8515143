#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bytes.h"

namespace engine {

/// The folder for saves and settings, and the folder of the packed content. Neither ends in "/".
const std::string& dataFolder();
const std::string& contentFolder();

bool fileExists(const std::string& path);
/// None when it cannot be read.
std::optional<Bytes> readFile(const std::string& path);
/// Writes a temporary file, flushes it to the disk and renames it, so that a failure leaves the old file whole.
/// Answers what went wrong, or nothing.
[[nodiscard]] std::optional<std::string> writeFile(const std::string& path, ByteView bytes);
void removeFile(const std::string& path);
/// The paths of a folder's files with an extension such as ".wrb", sorted.
std::vector<std::string> listFiles(const std::string& folder, const std::string& extension);
/// The same for the files whose names hold `text` anywhere: ".scb" finds "a.scb" and "a.scb.old".
std::vector<std::string> listFilesHolding(const std::string& folder, std::string_view text);

}  // namespace engine
