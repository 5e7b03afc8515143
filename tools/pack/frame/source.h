#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/maths/win_color.h"
#include "core/records/enum_names.h"
#include "core/records/five_cc.h"
#include "core/records/mul_id.h"
#include "pack/frame/error.h"
#include "pack/frame/names.h"

namespace pack {

/// A value in a YAML file (a text, a list or a map) that knows where it stands, or the absence of one.
/// It is immutable and cheap to copy. Whatever does not fit throws a `ContentError` with the file, line and key.
///
/// Anchors and merge keys are already resolved. Top-level keys that begin with "." only hold anchors and are dropped.
class Source {
public:
    struct Entry;

    /// Absent.
    Source() = default;
    static Source parse(const std::string& yaml, const std::string& file, std::shared_ptr<const Names> names);

    /// False for a missing key and for one without a value.
    explicit operator bool() const;
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    const Location& where() const;
    const Names& names() const;
    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<const Args&...> problem, const Args&... arguments) const {
        throw ContentError(where(), fmt::vformat(problem, fmt::make_format_args(arguments...)));
    }

    // Maps. An absent value counts as an empty one.

    /// Absent when the map lacks the key.
    Source operator[](std::string_view key) const;
    Source require(std::string_view key) const;
    bool has(std::string_view key) const;
    /// In the order of the file.
    const std::vector<Entry>& entries() const;
    /// Refuses any other key.
    void allowKeys(std::initializer_list<std::string_view> keys) const;
    /// For keys that a kind handles itself before it imports the rest.
    Source without(std::initializer_list<std::string_view> keys) const;
    Source with(std::string_view key, const Source& value) const;
    /// This map's keys, and those of `base` that it lacks.
    Source over(const Source& base) const;

    // Lists.

    /// An absent value counts as no items, and a text or map as one.
    std::vector<Source> items() const;
    /// Refuses any other number of items.
    std::vector<Source> items(size_t count) const;

    /// Another list that stands in the same place.
    Source withItems(std::vector<Source> items) const;

    // Texts.

    const std::string& text() const;
    /// Another text that stands in the same place, such as one word of this one.
    Source withText(std::string text) const;
    /// The text cut at blanks and line ends.
    std::vector<Source> words() const;

    /// See `Names::integer`. The items of a list are combined as bits.
    int64_t integer(const brisel::EnumNames* members = nullptr) const;
    int64_t integerIn(int64_t least, int64_t most, const brisel::EnumNames* members = nullptr) const;
    float real() const;
    /// A list of exactly that many numbers, or one number for all.
    void reals(std::span<float> values) const;
    bool boolean() const;
    brisel::MulId id() const;
    /// The text, or an identifier that is used as it stands.
    brisel::FiveCC fiveCC() const;
    engine::Color32 color() const;
    /// A colour, halved so that white is full intensity; `0xAARRGGBB` is taken as it stands.
    brisel::WinColor winColor() const;

    /// Any of the above by type; also `std::string`, vectors, `Color` and enumerations.
    template <class T>
    T as() const;
    /// The value under a key, or `fallback` when it is absent.
    template <class T>
    T get(std::string_view key, T fallback) const {
        const Source value = (*this)[key];
        return value ? value.as<T>() : fallback;
    }

private:
    struct Data;
    class Parser;

    explicit Source(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    const Data& data() const;
    Source withEntries(std::vector<Entry> entries) const;

    std::shared_ptr<const Data> m_data;
};

struct Source::Entry {
    Source key;
    Source value;
};

template <class T>
T Source::as() const {
    if constexpr (std::is_same_v<T, bool>) {
        return boolean();
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        return static_cast<T>(integer());
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(integerIn(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (brisel::NamedEnum<T>) {
        const brisel::EnumNames members = enumNames(T{});
        return static_cast<T>(integer(&members));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(as<std::underlying_type_t<T>>());
    } else if constexpr (std::is_floating_point_v<T>) {
        return real();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return text();
    } else if constexpr (std::is_same_v<T, brisel::MulId>) {
        return id();
    } else if constexpr (std::is_same_v<T, brisel::FiveCC>) {
        return fiveCC();
    } else if constexpr (std::is_same_v<T, engine::Color32>) {
        return color();
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::toColor(color());
    } else if constexpr (std::is_same_v<T, brisel::WinColor>) {
        return winColor();
    } else {
        T vector;
        reals({&vector[0], static_cast<size_t>(T::length())});
        return vector;
    }
}

}  // namespace pack
