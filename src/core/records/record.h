#pragma once

#include "core/records/field_io.h"

namespace brisel {

/// Anything that reads and writes itself. Most records get both operations from `Record`; an irregular format writes
/// its own, usually inside `readGuarded`.
template <class T>
concept ISerializable = requires(T record, CReadVariable& reader, CWriteVariable& writer) {
    { record.read(reader) } -> std::same_as<bool>;
    { record.write(writer) } -> std::same_as<bool>;
};

/// The part of `Record` that is the same for every record.
class RecordCodec {
public:
    using Fields = void (*)(void* record, CFieldIo& io);

    static bool read(CReadVariable& cVariable, void* record, Fields fields);
    static bool write(CWriteVariable& cVariable, void* record, Fields fields);
    static void report(const RecordError& failure);
};

/// Gives `read`, `write` and `clear` to a struct that lists its fields once, in file order:
///
///     struct t_Example : Record<t_Example> {
///         uint32_t m_magicNo = MAGIC_NO;
///         e_Kind m_eKind = e_Kind::None;
///         std::vector<t_Entry> m_aEntry;
///
///         void fields(auto& io) {
///             io.value("m_magicNo", m_magicNo);
///             io.value("m_eKind", m_eKind);
///             if (m_eKind != e_Kind::None) io.list("m_aEntry", m_aEntry, COUNT_8.atMost(32));
///         }
///     };
///
/// `io` is always a `CFieldIo`, so a long `fields(CFieldIo& io)` can live in a source file.
template <class T>
struct Record {
    /// On failure logs the reason and returns false; the fields read until then keep their new values.
    bool read(CReadVariable& cVariable) { return RecordCodec::read(cVariable, static_cast<T*>(this), walk); }
    bool read(std::span<const uint8_t> bytes) {
        CReadVariable reader(bytes);
        return read(reader);
    }

    /// Refuses a list that is too long for its count, leaving what was written until then.
    bool write(CWriteVariable& cVariable) const {
        return RecordCodec::write(cVariable, const_cast<T*>(static_cast<const T*>(this)), walk);
    }

    void clear() { static_cast<T&>(*this) = T{}; }

    bool operator==(const Record&) const = default;

private:
    static void walk(void* record, CFieldIo& io) { static_cast<T*>(record)->fields(io); }
};

/// Runs a hand-written reader that returns bool, turning a `RecordError` into a logged false.
template <class Read>
bool readGuarded(Read read) {
    try {
        return read();
    } catch (const RecordError& failure) {
        RecordCodec::report(failure);
        return false;
    }
}

}  // namespace brisel
