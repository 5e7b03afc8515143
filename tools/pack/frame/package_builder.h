#pragma once

#include <string>
#include <vector>

#include "core/records/record.h"
#include "engine/assets/package.h"
#include "pack/frame/error.h"

namespace pack {

using engine::Bytes;
using engine::ByteView;

/// A record as the game reads it.
template <class Record>
Bytes bytesOf(const Record& record, const Location& where) {
    brisel::CWriteVariable writer;
    if (!record.write(writer)) throw ContentError(where, "does not fit its file format");
    return writer.copybuffer();
}

/// The assets of one package, in the order in which they are added. Their names must differ.
class PackageBuilder {
public:
    explicit PackageBuilder(std::string label) : m_label(std::move(label)) {}

    void add(engine::AssetFile asset);
    void addData(std::string name, Bytes bytes) { add({std::move(name), engine::AssetKind::Data, std::move(bytes)}); }
    template <class Record>
    void addRecord(const std::string& name, const Record& record) {
        addData(name, bytesOf(record, {m_label, 0, name}));
    }
    void addTexture(std::string name, Bytes png) { add({std::move(name), engine::AssetKind::Texture, std::move(png)}); }
    /// From `engine::encodeModel`.
    void addModel(std::string name, Bytes model) { add({std::move(name), engine::AssetKind::Model, std::move(model)}); }
    void addSound(std::string name, Bytes ogg) { add({std::move(name), engine::AssetKind::Sound, std::move(ogg)}); }

    const std::vector<engine::AssetFile>& assets() const { return m_assets; }

    /// What the game loads from the package outlasts scene changes.
    bool remain = false;

private:
    std::string m_label;
    std::vector<engine::AssetFile> m_assets;
};

}  // namespace pack
