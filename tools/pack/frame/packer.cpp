/*
 * Runs the registered kinds over a content folder and gathers their mistakes instead of stopping
 * at the first. The palette and the names are read at construction into m_names, which the loaded
 * Sources share for their later lookups. While kinds run they fill packages and note declarations
 * and references. Only a run of all kinds compares the two, since a partial run lacks what the
 * other kinds declare.
 */
#include "pack/frame/packer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace pack {

namespace fs = std::filesystem;

// The map is built at the first call, so Kind objects in other files can register during static
// initialisation in whatever order they are constructed.
std::map<std::string, Kind::Function>& Kind::all() {
    static std::map<std::string, Function> s_kinds;
    return s_kinds;
}

Packer::Packer(fs::path contentFolder, fs::path cacheFolder)
    : m_contentFolder(std::move(contentFolder)), m_cacheFolder(std::move(cacheFolder)) {
    loadNames();
}

void Packer::loadNames() {
    // Values are looked up only when asked for, in the same m_names that is being filled here, so
    // an entry can build on one added before it.
    for (const Source::Entry& entry : loadEntries("palette", "")) {
        attempt([&] {
            if (!m_names->addColor(entry.key.text(), entry.value.color())) entry.key.fail("is defined twice");
        });
    }
    for (const Source::Entry& entry : loadEntries("names", "")) {
        attempt([&] {
            if (!m_names->addNumber(entry.key.text(), entry.value.integer())) entry.key.fail("is defined twice");
        });
    }
}

void Packer::run(const std::vector<std::string>& kinds) {
    for (const std::string& name : kinds) {
        if (!Kind::all().contains(name)) m_errors.push_back(fmt::format("there is no kind of content called {}", name));
    }
    for (const auto& kind : Kind::all()) {
        if (kinds.empty() || std::ranges::count(kinds, kind.first) != 0) attempt([&] { kind.second(*this); });
    }
    if (!kinds.empty()) return;
    checkReferences();
    runLateChecks();
}

void Packer::runLateChecks() {
    for (const auto& check : m_lateChecks) attempt(check);
}

const PackageBuilder* Packer::findPackage(brisel::MulId id) const {
    const auto found = m_packages.find(id);
    return found == m_packages.end() ? nullptr : &found->second;
}

bool Packer::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // A message is kept once, because the same bad input can fail again at each later use.
        // What the work changed before it threw stays changed.
        if (std::ranges::count(m_errors, std::string_view(error.what())) == 0) m_errors.emplace_back(error.what());
        return false;
    }
}

bool Packer::exists(const std::string& path) const {
    return fs::exists(m_contentFolder / path);
}

std::vector<std::string> Packer::files(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> found;
    if (!fs::is_directory(m_contentFolder / folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(m_contentFolder / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            // Forward slashes make the paths, and so their order, alike on each platform; the sort
            // is needed because directory iteration has no set order.
            found.push_back(entry.path().lexically_relative(m_contentFolder).generic_string());
        }
    }
    std::ranges::sort(found);
    return found;
}

std::vector<std::string> Packer::folders(const std::string& folder) const {
    std::vector<std::string> found;
    if (!fs::is_directory(m_contentFolder / folder)) return found;
    for (const auto& entry : fs::directory_iterator(m_contentFolder / folder)) {
        if (entry.is_directory()) found.push_back(entry.path().filename().string());
    }
    std::ranges::sort(found);
    return found;
}

std::string Packer::readText(const std::string& path) const {
    const auto bytes = engine::readFile((m_contentFolder / path).string());
    if (!bytes) throw ContentError({path}, "cannot be read");
    return {bytes->begin(), bytes->end()};
}

Source Packer::load(const std::string& path) const {
    return Source::parse(readText(path), path, m_names);
}

std::vector<Source> Packer::loadAll(const std::string& name) {
    // The name counts as loaded before its files are read, so a malformed file is reported once
    // and is not read again.
    const auto [known, isNew] = m_loaded.try_emplace(name);
    std::vector<Source>& sources = known->second;
    if (!isNew) return sources;
    std::vector<std::string> paths = files(name, ".yaml");
    if (exists(name + ".yaml")) paths.insert(paths.begin(), name + ".yaml");
    for (const std::string& path : paths) attempt([&] { sources.push_back(load(path)); });
    return sources;
}

std::vector<Source::Entry> Packer::loadEntries(const std::string& name, const std::string& section) {
    std::vector<Source::Entry> entries;
    for (const Source& file : loadAll(name)) {
        attempt([&] {
            // The local Source keeps the entries alive while they are copied. A file without the
            // section adds nothing.
            const Source map = section.empty() ? file : file[section];
            entries.insert(entries.end(), map.entries().begin(), map.entries().end());
        });
    }
    return entries;
}

void Packer::declare(const std::string& sort, uint32_t id, const Location& where) {
    const auto [first, isNew] = m_declared.try_emplace({sort, id}, where);
    if (!isNew) throw ContentError(where, fmt::format("{} {} is also at {}", sort, idText(id), first->second.text()));
}

brisel::MulId Packer::declare(const std::string& sort, const Source& id) {
    declare(sort, id.id(), id.where());
    return id.id();
}

void Packer::refer(const std::string& sort, uint32_t id, const Location& where) {
    // Only noted here, because the kind that declares the identifier may run later.
    if (id != 0) m_references.push_back({sort, id, where});
}

brisel::MulId Packer::refer(const std::string& sort, const Source& id) {
    refer(sort, id.id(), id.where());
    return id.id();
}

RecordImport::OnNumber Packer::referenceRecorder(const References& references) {
    // The recorder holds its own copy of the references, so it does not depend on the caller's
    // map.
    return [this, references](const std::string& key, int64_t value, const Source& source) {
        const auto sort = references.find(key);
        if (sort != references.end()) refer(sort->second, static_cast<uint32_t>(value), source.where());
    };
}

void Packer::checkReferences() {
    for (const Mention& mention : m_references) {
        attempt([&] {
            // Each mention has its own attempt, so one run reports them all.
            if (m_declared.contains({mention.sort, mention.id})) return;
            throw ContentError(mention.where, fmt::format("there is no {} {}", mention.sort, idText(mention.id)));
        });
    }
}

PackageBuilder& Packer::package(brisel::MulId id) {
    // Unlike declare, this accepts repeats, since several kinds may add to one package. Map nodes
    // do not move, so the returned reference stays valid when other packages are made.
    m_declared.try_emplace({"package", id});
    return m_packages.try_emplace(id, "package " + idText(id)).first->second;
}

Bytes Packer::cached(const std::vector<std::string>& inputs, const std::function<Bytes()>& make) const {
    std::string key;
    // The length prefix keeps the inputs apart: "ab", "c" give "2:ab1:c" and "a", "bc" give
    // "1:a2:bc", where plain joining would give "abc" for both.
    for (const std::string& input : inputs) key += fmt::format("{}:{}", input.size(), input);
    const auto digest = engine::md5({reinterpret_cast<const uint8_t*>(key.data()), key.size()});
    const std::string path = (m_cacheFolder / fmt::format("{:02x}", fmt::join(digest, ""))).string();
    if (auto earlier = engine::readFile(path)) return std::move(*earlier);

    // If make throws, nothing is stored and the next call tries again.
    Bytes made = make();
    // A cache that cannot be written only costs time.
    std::error_code ignored;
    fs::create_directories(m_cacheFolder, ignored);
    (void)engine::writeFile(path, made);
    return made;
}

}  // namespace pack
