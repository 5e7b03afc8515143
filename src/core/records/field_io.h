#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/maths/win_color.h"
#include "core/records/enum_names.h"
#include "core/records/five_cc.h"
#include "core/records/mul_id.h"
#include "core/records/variable.h"

namespace brisel {

/// How a list's length is stored, and how long the list may be.
struct ListCount {
    int bytes;    ///< width of the count in the file; 0 when the file holds none
    size_t most;  ///< the longest list accepted; without a count, the exact length

    /// `COUNT_8.atMost(9)`: a longer list is refused with "array size error in " and the field's name.
    constexpr ListCount atMost(size_t length) const { return {bytes, length}; }
};

inline constexpr ListCount COUNT_8{1, 0xFF};
inline constexpr ListCount COUNT_16{2, 0xFFFF};
inline constexpr ListCount COUNT_32{4, 0x7FFFFFFF};

/// A list without a count of its own, whose length follows from other fields.
constexpr ListCount exactly(size_t length) {
    return {0, length};
}

/// Stores a field as another type than its member has: `io.value("m_eKind", m_eKind, AS_S8)`.
template <class Stored>
struct StoredAs {};

inline constexpr StoredAs<int8_t> AS_S8;
inline constexpr StoredAs<uint8_t> AS_U8;
inline constexpr StoredAs<int16_t> AS_S16;
inline constexpr StoredAs<uint16_t> AS_U16;
inline constexpr StoredAs<int32_t> AS_S32;
inline constexpr StoredAs<uint32_t> AS_U32;
/// For a `uint32_t` member that content files write as a `FiveCC` text or as a `WinColor`.
inline constexpr StoredAs<FiveCC> AS_FIVE_CC;
inline constexpr StoredAs<WinColor> AS_WIN_COLOR;

/// Walks a record's fields. The binary reader, the binary writer and the packer's import each implement the few
/// protected operations, so that a record's `fields` is the only place that knows its layout.
/// Failures are thrown as `RecordError`.
class CFieldIo {
public:
    /// The field name of a list's element inside a `listOf` function that stores a single value.
    static constexpr const char* ELEMENT = nullptr;

    virtual ~CFieldIo() = default;

    /// True while the fields are being filled, false while they are being written.
    virtual bool isReading() const = 0;

    /// A bool, integer, float, enumeration, `MulId`, `FiveCC`, `WinColor`, vector or quaternion; a nested record;
    /// an array of those (without a count); or a `unique_ptr` or `shared_ptr` to one (created when reading).
    template <class T>
    void value(const char* name, T& field);
    template <class T, class Stored>
    void value(const char* name, T& field, StoredAs<Stored>);

    /// A text with a count whose width follows from `maxLength`, in characters.
    virtual void string(const char* name, std::string& field, int maxLength) = 0;

    /// A count and that many of anything that `value` takes. Reading replaces the list.
    template <class T, class... As>
    void list(const char* name, std::vector<T>& items, ListCount count, As... as) {
        listOf(name, items, count, [&](T& item) { value(ELEMENT, item, as...); });
    }

    /// A list whose elements `each` stores with one call, for instance of `string(ELEMENT, ...)` or `group`.
    template <class T, class Each>
    void listOf(const char* name, std::vector<T>& items, ListCount count, Each each);

    /// Fields that content files write under one key; it adds nothing to the binary form.
    template <class Fields>
    void group(const char* name, Fields fields) {
        beginGroup(name);
        fields();
        endGroup();
    }

    /// One integer field on its way in or out.
    struct Number {
        enum class Kind { Plain, Bool, MulId, FiveCC, WinColor };

        int64_t value;
        int bytes;
        bool isSigned;
        Kind kind = Kind::Plain;
        std::optional<EnumNames> names = std::nullopt;
    };

protected:
    virtual void number(const char* name, Number& field) = 0;
    virtual void floats(const char* name, std::span<float> field) = 0;
    /// Returns the length to walk, or nothing when the list is to stay as it is (`endGroup` is then not called).
    virtual std::optional<size_t> beginList(const char* name, size_t length, ListCount count) = 0;
    virtual void beginGroup(const char* /*name*/) {}
    virtual void endGroup() {}

    /// For nested records that bring their own `read` and `write`; both throw unless they suit this walker.
    virtual CReadVariable& reader(const char* name);
    virtual CWriteVariable& writer(const char* name);

private:
    template <class Stored, class T>
    void integer(const char* name, T& field, Number::Kind kind = Number::Kind::Plain);
    template <class Array, class... As>
    void array(const char* name, Array& items, As... as);
    void quaternion(const char* name, Quat& field);
    void color(const char* name, WinColor& field);
    [[noreturn]] static void nestedFailure();

    template <class T>
    static constexpr bool IS_ARRAY = std::is_array_v<T> || requires {
        std::tuple_size<T>::value;
    };
};

template <class Stored, class T>
void CFieldIo::integer(const char* name, T& field, Number::Kind kind) {
    Number stored{static_cast<int64_t>(field), sizeof(Stored), std::is_signed_v<Stored>, kind};
    if constexpr (NamedEnum<T>) stored.names = enumNames(field);
    number(name, stored);
    if (isReading()) field = static_cast<T>(stored.value);
}

template <class Array, class... As>
void CFieldIo::array(const char* name, Array& items, As... as) {
    if (!beginList(name, std::size(items), exactly(std::size(items)))) return;
    for (auto& item : items) value(ELEMENT, item, as...);
    endGroup();
}

template <class T>
void CFieldIo::value(const char* name, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        integer<uint8_t>(name, field, Number::Kind::Bool);
    } else if constexpr (std::is_integral_v<T>) {
        integer<T>(name, field);
    } else if constexpr (std::is_enum_v<T>) {
        integer<std::underlying_type_t<T>>(name, field);
    } else if constexpr (std::is_same_v<T, MulId>) {
        integer<uint32_t>(name, field.m_value, Number::Kind::MulId);
    } else if constexpr (std::is_same_v<T, FiveCC>) {
        integer<uint32_t>(name, field.m_value, Number::Kind::FiveCC);
    } else if constexpr (std::is_same_v<T, WinColor>) {
        color(name, field);
    } else if constexpr (std::is_same_v<T, float>) {
        floats(name, {&field, 1});
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        floats(name, {&field[0], static_cast<size_t>(T::length())});
    } else if constexpr (std::is_same_v<T, Quat>) {
        quaternion(name, field);
    } else if constexpr (IS_ARRAY<T>) {
        array(name, field);
    } else if constexpr (requires { typename T::element_type; }) {
        if (!field) field = std::make_unique<typename T::element_type>();
        value(name, *field);
    } else if constexpr (requires { field.fields(*this); }) {
        group(name, [&] { field.fields(*this); });
    } else {
        if (!(isReading() ? field.read(reader(name)) : field.write(writer(name)))) nestedFailure();
    }
}

template <class T, class Stored>
void CFieldIo::value(const char* name, T& field, StoredAs<Stored> as) {
    if constexpr (IS_ARRAY<T>) {
        array(name, field, as);
    } else if constexpr (std::is_integral_v<Stored>) {
        integer<Stored>(name, field);
    } else {
        Stored stored(field);
        value(name, stored);
        if (isReading()) field = static_cast<T>(stored);
    }
}

template <class T, class Each>
void CFieldIo::listOf(const char* name, std::vector<T>& items, ListCount count, Each each) {
    const std::optional<size_t> length = beginList(name, items.size(), count);
    if (!length) return;
    if (isReading()) {
        // One element at a time: a damaged count runs into the end of the data instead of into a huge allocation.
        items.clear();
        while (items.size() < *length) {
            T item{};
            each(item);
            items.push_back(std::move(item));
        }
    } else {
        for (T& item : items) each(item);
    }
    endGroup();
}

}  // namespace brisel
