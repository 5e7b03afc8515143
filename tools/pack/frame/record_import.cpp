/*
 * Fills a record by answering the calls made for its fields from the Source on top of m_levels.
 * Beginning a list or group pushes a level, and take picks the next value from it, by key in a map
 * and by position otherwise. endGroup pops the level and refuses whatever no field took, so begin
 * and end calls must pair up.
 */
#include "pack/frame/record_import.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

int64_t importInteger(const Source& source, const brisel::CFieldIo::Number& field) {
    const brisel::EnumNames* members = field.names ? &*field.names : nullptr;
    if (field.bytes == sizeof(int64_t)) return source.integer(members);
    // One byte spans 256, so signed fields take -128..127 and unsigned ones 0..255; a signed
    // 32-bit field takes -2147483648..4294967295. Eight bytes returned above, as that shift would
    // not fit.
    const int64_t span = int64_t{1} << 8 * field.bytes;
    // Identifiers and colours also go into signed 32-bit fields.
    const bool takesHighBit = !field.isSigned || field.bytes == sizeof(int32_t);
    return source.integerIn(field.isSigned ? -span / 2 : 0, (takesHighBit ? span : span / 2) - 1, members);
}

}  // namespace

// The root level is a list holding just the source, so the first value asked for receives it
// whole.
RecordImport::RecordImport(const Source& source, OnNumber onNumber)
    : m_levels{{.items = {source}}}, m_onNumber(std::move(onNumber)) {}

std::string RecordImport::keyOf(const char* name) const {
    // A value without a name goes by the key of its level, so numbers in a list m_mDrop are all
    // heard as "mDrop".
    if (!name) return m_levels.back().key;
    const std::string_view key = name;
    return std::string(key.starts_with("m_") ? key.substr(2) : key);
}

Source RecordImport::take(const char* name) {
    Level& level = m_levels.back();
    if (!level.source.isMap()) return level.nextItem < level.items.size() ? level.items[level.nextItem++] : Source();
    // The key is noted even when the map lacks it, because endGroup lists the known keys and
    // checks against them.
    level.knownKeys.push_back(keyOf(name));
    return level.source[level.knownKeys.back()];
}

void RecordImport::string(const char* name, std::string& field, int maxLength) {
    const Source source = take(name);
    if (!source) return;
    field = source.text();
    // Counts UTF-8 characters by skipping continuation bytes: a two-byte "é" counts as one.
    const auto length = std::ranges::count_if(field, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (length > maxLength) source.fail("has {} characters; at most {} fit", length, maxLength);
}

void RecordImport::number(const char* name, Number& field) {
    const Source source = take(name);
    if (!source) return;
    switch (field.kind) {
    case Number::Kind::Plain: field.value = importInteger(source, field); break;
    case Number::Kind::Bool: field.value = source.boolean(); break;
    case Number::Kind::MulId: field.value = source.id(); break;
    case Number::Kind::FiveCC: field.value = source.fiveCC(); break;
    case Number::Kind::WinColor: field.value = source.winColor().packed(); break;
    }
    if (m_onNumber) m_onNumber(keyOf(name), field.value, source);
}

void RecordImport::floats(const char* name, std::span<float> field) {
    const Source source = take(name);
    if (!source) return;
    // Text that is no number is taken as a colour, and a field of three floats drops its alpha.
    // Text such as "0.5" goes to reals, which fills the whole field with it.
    if (field.size() >= 3 && source.isText() && !parseFloat(source.text())) {
        const engine::Color color = engine::toColor(source.color());
        const float channels[] = {color.r, color.g, color.b, color.a};
        std::copy_n(channels, field.size(), field.begin());
    } else {
        source.reals(field);
    }
}

std::optional<size_t> RecordImport::beginList(const char* name, size_t length, brisel::ListCount count) {
    const Source source = take(name);
    const bool isFixed = count.bytes == 0;
    // A missing list is left alone and pushes no level, except a fixed one whose length is not yet
    // count.most. That one is walked in full with absent items.
    if (!source && (!isFixed || length == count.most)) return std::nullopt;
    std::vector<Source> items = source.items();
    if (items.size() > count.most) source.fail("has {} items; at most {} fit", items.size(), count.most);
    // A fixed list of four given two items still walks four; the last two get absent Sources and
    // keep their values.
    const size_t walked = isFixed ? count.most : items.size();
    m_levels.push_back({.key = keyOf(name), .items = std::move(items)});
    return walked;
}

void RecordImport::beginGroup(const char* name) {
    const Source source = take(name);
    m_levels.push_back(
        {.key = keyOf(name), .source = source, .items = source.isMap() ? std::vector<Source>() : source.items()});
}

void RecordImport::endGroup() {
    const Level level = std::move(m_levels.back());
    m_levels.pop_back();
    // nextItem stands at the first item that no field took.
    if (level.nextItem < level.items.size()) level.items[level.nextItem].fail("has more items than there are fields");
    if (!level.source.isMap()) return;
    for (const Source::Entry& entry : level.source.entries()) {
        if (std::ranges::count(level.knownKeys, entry.key.text()) == 0) {
            entry.key.fail("unknown key; there are {}", fmt::format("{}", fmt::join(level.knownKeys, ", ")));
        }
    }
}

}  // namespace pack
