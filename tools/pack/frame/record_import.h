#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/field_io.h"
#include "pack/frame/source.h"

namespace pack {

/// Fills a record from YAML. The keys are the field names without "m_"; a missing one leaves its field as it is and an
/// unknown one is refused. A record may also be a list of its fields in order, and a list of one may be that item.
class RecordImport final : public brisel::CFieldIo {
public:
    /// Hears of every integer field that the source gives, with its key.
    using OnNumber = std::function<void(const std::string& key, int64_t value, const Source& source)>;

    RecordImport(const Source& source, OnNumber onNumber);

    bool isReading() const override { return true; }
    void string(const char* name, std::string& field, int maxLength) override;

private:
    /// A map or list that is being walked.
    struct Level {
        std::string key;
        Source source;
        std::vector<Source> items;
        size_t nextItem = 0;
        std::vector<std::string> knownKeys;
    };

    void number(const char* name, Number& field) override;
    void floats(const char* name, std::span<float> field) override;
    std::optional<size_t> beginList(const char* name, size_t length, brisel::ListCount count) override;
    void beginGroup(const char* name) override;
    void endGroup() override;

    std::string keyOf(const char* name) const;
    Source take(const char* name);

    std::vector<Level> m_levels;
    OnNumber m_onNumber;
};

}  // namespace pack
