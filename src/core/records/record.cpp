/*
 * Turns a record's single field list into reading or writing, depending on which `CFieldIo` it is
 * handed. `RecordCodec` wraps the variable in a reader or a writer, and `walkGuarded` passes that
 * to `fields`, which calls back for one field after another. A `RecordError` thrown on the way
 * ends the walk and comes out as false.
 */
#include "core/records/record.h"

namespace brisel {
namespace {

[[noreturn]] void refuseListSize(const char* name) {
    throw RecordError(fmt::format("array size error in {}", name ? name : "a nested list"));
}

class CFieldReader final : public CFieldIo {
public:
    explicit CFieldReader(CReadVariable& input) : m_input(input) {}

    bool isReading() const override { return true; }
    void string(const char*, std::string& field, int maxLength) override { m_input.getString(field, maxLength); }

private:
    void number(const char*, Number& field) override {
        const uint64_t bits = m_input.getInteger(field.bytes);
        const int unused = 64 - 8 * field.bytes;
        // Shifting up and back down spreads the sign bit: a signed byte 0xFF moves up by 56 bits
        // and returns as -1, while an unsigned one stays 255.
        field.value = field.isSigned ? static_cast<int64_t>(bits << unused) >> unused : static_cast<int64_t>(bits);
    }
    void floats(const char*, std::span<float> field) override { m_input.getFloats(field); }
    std::optional<size_t> beginList(const char* name, size_t, ListCount count) override {
        // A count of zero bytes means a fixed length that is not stored. A stored length is
        // checked before the caller can size anything by it.
        const size_t length = count.bytes == 0 ? count.most : m_input.getInteger(count.bytes);
        if (length > count.most) refuseListSize(name);
        return length;
    }
    CReadVariable& reader(const char*) override { return m_input; }

    CReadVariable& m_input;
};

class CFieldWriter final : public CFieldIo {
public:
    explicit CFieldWriter(CWriteVariable& output) : m_output(output) {}

    bool isReading() const override { return false; }
    void string(const char*, std::string& field, int maxLength) override {
        // Going through a view makes `put` shorten a copy, so writing leaves an overlong text in
        // the record as it is.
        m_output.put(std::string_view(field), maxLength);
    }

private:
    void number(const char*, Number& field) override { m_output.putInteger(field.value, field.bytes); }
    void floats(const char*, std::span<float> field) override {
        for (const float part : field) m_output.put(part);
    }
    std::optional<size_t> beginList(const char* name, size_t length, ListCount count) override {
        // A fixed list must match its length exactly, because nothing in the output would tell the
        // difference: `putInteger` with zero bytes writes nothing.
        if (count.bytes == 0 ? length != count.most : length > count.most) refuseListSize(name);
        m_output.putInteger(length, count.bytes);
        return length;
    }
    CWriteVariable& writer(const char*) override { return m_output; }

    CWriteVariable& m_output;
};

bool walkGuarded(CFieldIo& io, void* record, RecordCodec::Fields fields) {
    return readGuarded([&] {
        fields(record, io);
        return true;
    });
}

}  // namespace

bool RecordCodec::read(CReadVariable& cVariable, void* record, Fields fields) {
    CFieldReader io(cVariable);
    return walkGuarded(io, record, fields);
}

bool RecordCodec::write(CWriteVariable& cVariable, void* record, Fields fields) {
    CFieldWriter io(cVariable);
    return walkGuarded(io, record, fields);
}

void RecordCodec::report(const RecordError& failure) {
    if (const std::string_view reason = failure.what(); !reason.empty()) CVariable::error(reason);
}

}  // namespace brisel
