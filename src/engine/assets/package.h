#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/bytes.h"

namespace engine {

class AudioClip;
class Model;
class Texture;

/// A package or asset that cannot be read; the text says which and why.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How an asset is stored: any bytes, a PNG file, `encodeModel`'s bytes, an Ogg Vorbis file.
enum class AssetKind { Data, Texture, Model, Sound };

/// An asset before it is packed.
struct AssetFile {
    std::string name;
    AssetKind kind = AssetKind::Data;
    Bytes bytes;
};

/// The bytes of a package: a ZIP file of the assets in order. The same assets always give the same bytes.
Bytes encodePackage(const std::vector<AssetFile>& assets);
/// The reverse. It checks the archive, but not what the assets hold. Throws `AssetError`.
std::vector<AssetFile> unpack(ByteView bytes);

/// Named assets in order. `T` below is `const Bytes`, `Texture`, `Model` or `AudioClip`. An asset lives for as long as
/// anybody holds it, with or without its package.
class Package {
public:
    template <class T>
    struct Named {
        std::string name;
        std::shared_ptr<T> asset;
    };

    /// Reads and checks every asset. Throws `AssetError`.
    static std::shared_ptr<Package> decode(ByteView bytes);

    bool contains(std::string_view name) const;
    size_t size() const { return m_entries.size(); }

    /// Null when the package has no such asset of that kind.
    template <class T>
    std::shared_ptr<T> find(std::string_view name) const {
        for (const Entry& entry : m_entries)
            if (const auto* asset = std::get_if<std::shared_ptr<T>>(&entry.asset); asset && entry.name == name)
                return *asset;
        return nullptr;
    }
    /// Whether the first asset is of that kind.
    template <class T>
    bool startsWith() const {
        return !m_entries.empty() && std::holds_alternative<std::shared_ptr<T>>(m_entries.front().asset);
    }
    template <class T>
    std::vector<Named<T>> all() const {
        std::vector<Named<T>> found;
        for (const Entry& entry : m_entries)
            if (const auto* asset = std::get_if<std::shared_ptr<T>>(&entry.asset))
                found.push_back({entry.name, *asset});
        return found;
    }

private:
    struct Entry {
        std::string name;
        std::variant<std::shared_ptr<const Bytes>, std::shared_ptr<Texture>, std::shared_ptr<Model>,
                     std::shared_ptr<AudioClip>>
            asset;
    };

    std::vector<Entry> m_entries;
};

/// The file in the content folder that holds the built-in resources.
inline constexpr std::string_view BUILT_IN_PACKAGE = "builtin.pak";

/// The built-in resources, read at the first call. When they cannot be read that is logged and the package is empty.
const Package& builtIn();

}  // namespace engine
