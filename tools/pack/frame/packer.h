#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pack/frame/package_builder.h"
#include "pack/frame/record_import.h"
#include "pack/frame/source.h"

namespace pack {

class Packer;

/// A kind of content registers itself in its own file:
///
///     const Kind ITEMS("items", [](Packer& packer) {
///         t_ItemTable table;
///         table.m_aItem = packer.importTable("items", "items", &t_Item::m_mId, "item", {{"mModel", "package"}});
///         packer.package({0, 5, 0}).addRecord("items", table);
///     });
///
/// Kinds run in the order of their names and do not depend on one another.
class Kind {
public:
    using Function = std::function<void(Packer&)>;

    Kind(std::string name, Function function) { all().emplace(std::move(name), std::move(function)); }
    static std::map<std::string, Function>& all();
};

/// Which keys of a record, at any depth, name something of which sort: `{{"mDrop", "item"}}`. 0 names nothing.
using References = std::map<std::string, std::string>;

/// One run over a content folder. Paths are relative to that folder.
class Packer {
public:
    Packer(std::filesystem::path contentFolder, std::filesystem::path cacheFolder);

    /// Runs those kinds, or all of them and the check of the references. A kind that fails does not stop the others.
    void run(const std::vector<std::string>& kinds = {});
    /// Writes the packages, the built-in resources and the version file, and answers how many files changed.
    int write(const std::filesystem::path& outputFolder);
    const std::vector<std::string>& errors() const { return m_errors; }

    // Reading.

    const std::filesystem::path& contentFolder() const { return m_contentFolder; }
    bool exists(const std::string& path) const;
    /// The files with that extension in and below a folder, sorted; none when there is no such folder.
    std::vector<std::string> files(const std::string& folder, const std::string& extension) const;
    /// The names of a folder's own sub-folders, sorted.
    std::vector<std::string> folders(const std::string& folder) const;
    std::string readText(const std::string& path) const;
    Source load(const std::string& path) const;
    /// "<name>.yaml" and every YAML file below the folder "<name>". A malformed one is reported and left out.
    std::vector<Source> loadAll(const std::string& name);
    /// The entries under the top-level key `section` of all those files; their own entries for an empty `section`.
    std::vector<Source::Entry> loadEntries(const std::string& name, const std::string& section);
    /// The palette and the names of `names/`.
    const Names& names() const { return *m_names; }

    // Records.

    template <class Record>
    void importInto(Record& record, const Source& source, const References& references = {}) {
        RecordImport io(source, referenceRecorder(references));
        io.value(RecordImport::ELEMENT, record);
    }
    template <class Record>
    Record import(const Source& source, const References& references = {}) {
        Record record{};
        importInto(record, source, references);
        return record;
    }
    /// A record for each of `loadEntries`, whose keys are identifiers. Each is stored in `id` and declared as a `sort`.
    template <class Record, class Id>
    std::vector<Record> importTable(const std::string& name, const std::string& section, Id Record::*id,
                                    const std::string& sort, const References& references = {}) {
        std::vector<Record> table;
        for (const Source::Entry& entry : loadEntries(name, section)) {
            attempt([&] {
                Record record{};
                record.*id = static_cast<Id>(declare(sort, entry.key));
                importInto(record, entry.value, references);
                table.push_back(std::move(record));
            });
        }
        return table;
    }

    // Identifiers. References are checked when all kinds have run. Every package is declared as a "package".

    /// Refuses a second declaration.
    void declare(const std::string& sort, uint32_t id, const Location& where);
    brisel::MulId declare(const std::string& sort, const Source& id);
    /// 0 refers to nothing.
    void refer(const std::string& sort, uint32_t id, const Location& where);
    brisel::MulId refer(const std::string& sort, const Source& id);
    /// For a check that needs what other kinds have packed; it runs with the check of the references.
    void checkLater(std::function<void()> check) { m_lateChecks.push_back(std::move(check)); }
    void runLateChecks();

    // Output.

    /// Made at the first call.
    PackageBuilder& package(brisel::MulId id);
    /// Null when nothing has made it.
    const PackageBuilder* findPackage(brisel::MulId id) const;
    /// A file outside the packages, by its path in the output folder.
    void addFile(const std::string& path, Bytes bytes) { m_files[path] = std::move(bytes); }
    /// What the game can use before it has read the version file.
    PackageBuilder& builtIn() { return m_builtIn; }

    /// Runs `work`; a `ContentError` in it is reported and gives false, so that one run shows many mistakes.
    bool attempt(const std::function<void()>& work);
    /// What `make` answered in an earlier run for the same inputs, or now. For slow work; safe on several threads.
    /// Name the recipe among the inputs, and change that name with the recipe.
    Bytes cached(const std::vector<std::string>& inputs, const std::function<Bytes()>& make) const;

private:
    struct Mention {
        std::string sort;
        uint32_t id;
        Location where;
    };

    void loadNames();
    void checkReferences();
    RecordImport::OnNumber referenceRecorder(const References& references);

    std::filesystem::path m_contentFolder;
    std::filesystem::path m_cacheFolder;
    std::shared_ptr<Names> m_names = std::make_shared<Names>();
    std::map<std::string, std::vector<Source>> m_loaded;
    std::map<uint32_t, PackageBuilder> m_packages;
    PackageBuilder m_builtIn{"built-in resources"};
    std::map<std::pair<std::string, uint32_t>, Location> m_declared;
    std::map<std::string, Bytes> m_files;
    std::vector<Mention> m_references;
    std::vector<std::function<void()>> m_lateChecks;
    std::vector<std::string> m_errors;
};

}  // namespace pack
