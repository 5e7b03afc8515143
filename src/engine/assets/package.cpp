/*
 * Writes assets into a ZIP archive in memory and reads them back through libzip. `encodePackage`
 * adds entry after entry and then copies out the finished archive; `unpack` returns the raw files;
 * `Package::decode` builds on it and turns each file into a typed asset. An entry's kind travels
 * in the ending of its file name. The smart pointers free libzip's handles when an exception is
 * thrown, and are released by hand where libzip has taken over.
 */
#include "engine/assets/package.h"

#include <zip.h>

#include <algorithm>
#include <array>

#include "engine/assets/model.h"
#include "engine/assets/model_data.h"
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

/// A file in the archive is named after its asset, with the ending of its `AssetKind`.
constexpr std::array<std::string_view, 4> ASSET_ENDINGS = {".data", ".png", ".model", ".ogg"};
// 64 MiB, or 67108864 bytes, measured after decompression.
constexpr zip_uint64_t LARGEST_ASSET = 64 << 20;
/// 2 January 2000. A fixed time makes equal packages equal files.
constexpr time_t ARCHIVE_TIME = 946814400;

using ZipArchive = std::unique_ptr<zip_t, decltype([](zip_t* archive) { zip_discard(archive); })>;
using ZipSource = std::unique_ptr<zip_source_t, decltype([](zip_source_t* source) { zip_source_free(source); })>;
using ZipFile = std::unique_ptr<zip_file_t, decltype([](zip_file_t* file) { zip_fclose(file); })>;

ZipArchive openArchive(zip_source_t* source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    ZipArchive archive(zip_open_from_source(source, flags, &error));
    // Copied before `zip_error_fini`, which frees what the text may rest on.
    const std::string problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw AssetError(problem);
    // The archive takes over one reference to the source when it opens. This adds another, so that
    // the caller's `ZipSource` and the archive can each give up their own.
    zip_source_keep(source);
    return archive;
}

AssetFile readEntry(zip_t* archive, zip_uint64_t index) {
    zip_stat_t status;
    if (zip_stat_index(archive, index, 0, &status) != 0) throw AssetError(zip_strerror(archive));
    const std::string fileName = status.name;
    const auto ending = std::ranges::find_if(ASSET_ENDINGS, [&](auto known) { return fileName.ends_with(known); });
    if (ending == ASSET_ENDINGS.end()) throw AssetError(fileName + ": unknown kind of asset");
    // Tested before a byte is unpacked. The loop below holds the entry to this size.
    if (status.size > LARGEST_ASSET) throw AssetError(fileName + ": too large");

    // Read in pieces and to the very end: the size may be a lie, and only the end has the checksum compared.
    const ZipFile file(zip_fopen_index(archive, index, 0));
    Bytes bytes;
    std::array<uint8_t, 16384> piece;
    // Starts at -1 so that an entry that can't be opened fails the test below and doesn't pass for
    // an empty file.
    zip_int64_t count = -1;
    // Stops at the end (0), on an error (-1), or as soon as there is more than the stated size,
    // with `count` still positive. An entry of 20000 bytes may come as 16384, 3616 and then 0, and
    // just that final 0 is accepted.
    while (file && bytes.size() <= status.size && (count = zip_fread(file.get(), piece.data(), piece.size())) > 0)
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + count);
    if (count != 0 || bytes.size() != status.size) throw AssetError(fileName + ": damaged");
    bytes.shrink_to_fit();
    // The position of the ending is the kind: ".ogg" is at index 3, which is `AssetKind::Sound`.
    // The two lists must keep the same order.
    return {fileName.substr(0, fileName.size() - ending->size()), AssetKind(ending - ASSET_ENDINGS.begin()),
            std::move(bytes)};
}

void addEntry(zip_t* archive, const AssetFile& asset) {
    const std::string fileName = asset.name + std::string(ASSET_ENDINGS[static_cast<size_t>(asset.kind)]);
    // The source points into `asset.bytes` without copying. libzip reads them when the archive is
    // closed, so the assets must stay unchanged until then.
    ZipSource source(zip_source_buffer(archive, asset.bytes.data(), asset.bytes.size(), 0));
    // Without the overwrite flag a second entry of the same name is refused, so duplicate assets
    // of one kind end in an `AssetError`.
    const zip_int64_t index = zip_file_add(archive, fileName.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw AssetError(fileName + ": " + zip_strerror(archive));
    // The archive owns the source now.
    static_cast<void>(source.release());
    // PNG and Ogg Vorbis data is compressed already, and deflating it again would gain next to
    // nothing.
    const bool isCompressed = asset.kind == AssetKind::Texture || asset.kind == AssetKind::Sound;
    if (zip_set_file_compression(archive, index, isCompressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 6) != 0 ||
        zip_file_set_mtime(archive, index, ARCHIVE_TIME, 0) != 0)
        throw AssetError(fileName + ": " + zip_strerror(archive));
}

template <class T>
std::shared_ptr<T> wellFormed(std::shared_ptr<T> asset, const char* problem) {
    // Turns the null of a failed decoder into an error, to which `Package::decode` adds the
    // asset's name.
    if (!asset) throw AssetError(problem);
    return asset;
}

}  // namespace

Bytes encodePackage(const std::vector<AssetFile>& assets) {
    // The library writes no file for an empty archive, which is its closing record alone.
    if (assets.empty()) return {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    // A buffer that grows as libzip writes. It is held here as well because it is read after the
    // archive is gone.
    const ZipSource memory(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    ZipArchive archive = openArchive(memory.get(), ZIP_TRUNCATE);
    for (const AssetFile& asset : assets) addEntry(archive.get(), asset);
    // The entries are compressed and written at this point. On failure the archive stays ours, and
    // `ZipArchive` discards it.
    if (zip_close(archive.get()) != 0) throw AssetError(zip_strerror(archive.get()));
    // Closing has freed the archive.
    static_cast<void>(archive.release());

    // A failed look at the finished archive would otherwise give a package of whatever the memory held.
    zip_stat_t status;
    if (zip_source_stat(memory.get(), &status) != 0 || (status.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(memory.get()) != 0)
        throw AssetError(zip_error_strerror(zip_source_error(memory.get())));
    Bytes bytes(status.size);
    const zip_int64_t count = zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    if (count < 0 || static_cast<zip_uint64_t>(count) != bytes.size()) throw AssetError("package cut short in memory");
    return bytes;
}

std::vector<AssetFile> unpack(ByteView bytes) {
    if (bytes.empty()) throw AssetError("the file is empty");
    // Refers to the caller's bytes without a copy; both handles are gone before the function
    // returns.
    const ZipSource memory(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
    const ZipArchive archive = openArchive(memory.get(), ZIP_RDONLY | ZIP_CHECKCONS);
    std::vector<AssetFile> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index)
        files.push_back(readEntry(archive.get(), index));
    return files;
}

std::shared_ptr<Package> Package::decode(ByteView bytes) {
    auto package = std::make_shared<Package>();
    // A plain PNG or JPG file counts as a package of that one picture.
    if (std::shared_ptr<Texture> picture = Texture::decode(bytes)) {
        package->m_entries.push_back({"texture", std::move(picture)});
        return package;
    }
    for (AssetFile& file : unpack(bytes)) {
        // The entry is added first and filled through this reference, which stays valid because
        // the list doesn't grow again before the next file. If a file fails, the exception drops
        // the whole package.
        auto& asset = package->m_entries.emplace_back(Entry{file.name}).asset;
        try {
            switch (file.kind) {
            case AssetKind::Data: asset = std::make_shared<const Bytes>(std::move(file.bytes)); break;
            case AssetKind::Model: asset = std::make_shared<Model>(decodeModel(file.bytes)); break;
            case AssetKind::Sound:
                asset = wellFormed(AudioClip::fromOgg(file.name, std::move(file.bytes)), "malformed sound");
                break;
            case AssetKind::Texture:
                // `emplace` returns the stored pointer, through which the texture gets its name.
                asset.emplace<std::shared_ptr<Texture>>(wellFormed(Texture::decode(file.bytes), "malformed picture"))
                    ->name = file.name;
                break;
            }
        } catch (const AssetError& problem) {
            // A model called "tree" without nodes reports "tree: malformed model: no root".
            throw AssetError(file.name + ": " + problem.what());
        }
    }
    return package;
}

bool Package::contains(std::string_view name) const {
    // Looks at the name alone. `find` also compares the kind, so it can return null for a name
    // that is contained.
    return std::ranges::find(m_entries, name, &Entry::name) != m_entries.end();
}

}  // namespace engine
