#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>

#include "engine/assets/bytes.h"
#include "engine/platform/files.h"
#include "support/play.h"

namespace brisel::test {

/// The long runs are split into this many tests, so that they use every core.
inline constexpr int SOAK_SHARES = 8;

/// `./check soak` asks for the full length; `./check` keeps a short run of each test.
inline bool isFullSoak() {
    return std::getenv("BRISEL_SOAK") != nullptr;
}

/// Random choices that are the same on every machine.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_generator(seed) {}

    /// In 0..count-1.
    int below(size_t count) { return static_cast<int>(m_generator() % count); }
    int between(int min, int max) { return min + below(max - min + 1); }
    const auto& oneOf(const auto& list) { return list[below(std::size(list))]; }

    /// Cuts the bytes short or changes a few, favouring the values that counts and indices trip over.
    engine::Bytes damage(engine::Bytes bytes) {
        constexpr uint8_t EDGES[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
        if (bytes.empty()) return bytes;
        if (below(4) == 0) {
            bytes.resize(below(bytes.size()));
            return bytes;
        }
        for (int changes = between(1, 4); changes > 0; --changes) {
            // Headers are small and decide much.
            const size_t first = below(below(4) == 0 ? std::min<size_t>(bytes.size(), 32) : bytes.size());
            const size_t end = std::min<size_t>(bytes.size(), first + (below(3) == 0 ? 4 : 1));
            const uint8_t value = below(2) ? oneOf(EDGES) : below(256);
            std::fill(bytes.begin() + first, bytes.begin() + end, value);
        }
        return bytes;
    }

private:
    std::mt19937_64 m_generator;
};

/// A game that draws nothing. The parameter is the number of the share.
class Soak : public Play, public testing::WithParamInterface<int> {
protected:
    Soak() {
        options.display = engine::Display::None;
        takesScreenshots = false;
    }

    /// The cases of this share, out of all cases of the short or the full run. Each number is the seed of its case;
    /// `BRISEL_CASE=n` runs that case alone and `BRISEL_CASES=from-to` those from one to the other, all in share 0.
    std::vector<int> cases(int shortRun, int fullRun) const {
        std::vector<int> numbers;
        if (const char* only = std::getenv("BRISEL_CASE")) {
            if (GetParam() == 0) numbers.push_back(std::atoi(only));
            return numbers;
        }
        if (const char* range = std::getenv("BRISEL_CASES")) {
            const char* dash = std::strchr(range, '-');
            const int last = dash ? std::atoi(dash + 1) : std::atoi(range);
            for (int i = std::atoi(range); GetParam() == 0 && i <= last; ++i) numbers.push_back(i);
            return numbers;
        }
        for (int i = GetParam(); i < (isFullSoak() ? fullRun : shortRun); i += SOAK_SHARES) numbers.push_back(i);
        return numbers;
    }

    /// Every file of the data folder, by its path inside it.
    using Files = std::map<std::string, engine::Bytes>;
    Files dataFiles() const {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.path()))
            if (entry.is_regular_file())
                files[std::filesystem::relative(entry.path(), dataFolder.path())] =
                    engine::readFile(entry.path()).value();
        return files;
    }
    /// Leaves the data folder holding those files and no others. The settings and pictures that one case leaves there
    /// would change the game of the next, which a case run alone does not see.
    void restoreDataFiles(const Files& files) const {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            std::filesystem::remove_all(entry.path());
        for (const auto& [name, bytes] : files) {
            std::filesystem::create_directories(std::filesystem::path(dataFolder / name).parent_path());
            ASSERT_FALSE(engine::writeFile(dataFolder / name, bytes));
        }
    }

    /// A crash leaves no time to say it afterwards.
    static Dice beginCase(int number, std::string_view what) {
        fmt::print(stderr, "BRISEL_CASE={}: {}\n", number, what);
        return Dice(number);
    }
};

}  // namespace brisel::test
