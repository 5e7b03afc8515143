/*
 * Turns YAML text into a tree of Sources and converts their text to typed values on request.
 * Parser builds the tree once, merging "<<" bases on the way; methods that alter a Source return a
 * new one and leave the old as it was. Each node carries its file, line, key and names, so a
 * conversion that fails late can still say where. A missing value is an absent Source, not an
 * error, until something asks for its text.
 */
#include "pack/frame/source.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace pack {

// The type tells which of text, items and entries is in use; the other two stay empty.
struct Source::Data {
    enum class Type { Absent, Text, List, Map };

    Type type = Type::Absent;
    Location where;
    std::shared_ptr<const Names> names;
    std::string text;
    std::vector<Source> items;
    std::vector<Entry> entries;
};

/// Turns the library's tree into one of `Source`s.
class Source::Parser {
public:
    Parser(std::string file, std::shared_ptr<const Names> names) : m_file(std::move(file)), m_names(std::move(names)) {}

    Source convert(const YAML::Node& node, const std::string& key, int depth = 0) const {
        // The library counts lines from 0, messages from 1.
        Data data{.where = {m_file, node.Mark().line + 1, key}, .names = m_names};
        // An alias inside its own anchor makes a cyclic tree, on which this recursion would not
        // end.
        if (depth > DEEPEST) throw ContentError(data.where, "is nested too deeply, or holds itself");
        if (node.IsScalar()) {
            data.type = Data::Type::Text;
            data.text = node.Scalar();
        } else if (node.IsSequence()) {
            data.type = Data::Type::List;
            // Items carry the key of their list, so a message about one names the list.
            for (const YAML::Node& item : node) data.items.push_back(convert(item, key, depth + 1));
        } else if (node.IsMap()) {
            return convertMap(node, std::move(data), depth);
        }
        // A node without a value, as after a bare "key:", matches no branch and stays Absent, just
        // like a key left out.
        return Source(std::make_shared<Data>(std::move(data)));
    }

private:
    static constexpr int DEEPEST = 64;

    Source convertMap(const YAML::Node& node, Data data, int depth) const {
        data.type = Data::Type::Map;
        std::vector<Source> bases;
        std::set<std::string> seen;
        for (const auto& pair : node) {
            // The library reads a key such as NULL as no value.
            const std::string name = pair.first.IsNull() ? "NULL" : pair.first.Scalar();
            // Top-level keys with a leading dot are dropped before conversion, so they can hold
            // anchors for use elsewhere without counting as entries.
            if (depth == 0 && name.starts_with('.')) continue;
            // withText restores the name of a key read as no value, which convert would leave
            // absent.
            const Source key = convert(pair.first, name, depth + 1).withText(name);
            const Source value = convert(pair.second, name, depth + 1);
            if (!seen.insert(name).second) key.fail("is given twice");
            if (name == "<<") {
                // items lets "<<" take one map or a list of maps.
                bases = value.items();
            } else {
                data.entries.push_back({key, value});
            }
        }
        Source map(std::make_shared<Data>(std::move(data)));
        // The map's own entries win, then earlier bases. Own {a: 1} with bases {a: 2, b: 3} and
        // {b: 4, c: 5} gives a = 1, b = 3, c = 5.
        for (const Source& base : bases) map = map.over(base);
        return map;
    }

    std::string m_file;
    std::shared_ptr<const Names> m_names;
};

Source Source::parse(const std::string& yaml, const std::string& file, std::shared_ptr<const Names> names) {
    try {
        // A ContentError from convert passes through as it is; only the library's own exceptions
        // are translated below.
        return Parser(file, std::move(names)).convert(YAML::Load(yaml), "");
    } catch (const YAML::Exception& error) {
        throw ContentError({file, error.mark.line + 1}, error.msg);
    }
}

// A default-made Source has no data and reads as ABSENT, so the accessors need no null check of
// their own.
const Source::Data& Source::data() const {
    static const Data ABSENT;
    return m_data ? *m_data : ABSENT;
}

Source::operator bool() const {
    return data().type != Data::Type::Absent;
}

bool Source::isText() const {
    return data().type == Data::Type::Text;
}

bool Source::isList() const {
    return data().type == Data::Type::List;
}

bool Source::isMap() const {
    return data().type == Data::Type::Map;
}

const Location& Source::where() const {
    return data().where;
}

const Names& Source::names() const {
    static const Names NONE;
    return data().names ? *data().names : NONE;
}

const std::vector<Source::Entry>& Source::entries() const {
    // A missing value is a temporary, which a loop over its entries would outlive.
    static const std::vector<Entry> NONE;
    if (!*this) return NONE;
    if (!isMap()) fail("should be a map of keys and values");
    return data().entries;
}

Source Source::operator[](std::string_view key) const {
    for (const Entry& entry : entries()) {
        if (entry.key.m_data->text == key) return entry.value;
    }
    // The absent result carries the map's line and the key asked for, so a later "is missing"
    // points to the right place.
    return Source(
        std::make_shared<Data>(Data{.where = {where().file, where().line, std::string(key)}, .names = data().names}));
}

Source Source::require(std::string_view key) const {
    Source value = (*this)[key];
    if (!value) value.fail("is missing");
    return value;
}

bool Source::has(std::string_view key) const {
    return std::ranges::any_of(entries(), [key](const Entry& entry) { return entry.key.m_data->text == key; });
}

void Source::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : entries()) {
        if (std::ranges::count(keys, entry.key.text()) == 0) {
            entry.key.fail("unknown key; there are {}", fmt::format("{}", fmt::join(keys, ", ")));
        }
    }
}

Source Source::withItems(std::vector<Source> items) const {
    return Source(std::make_shared<Data>(
        Data{.type = Data::Type::List, .where = where(), .names = data().names, .items = std::move(items)}));
}

Source Source::withEntries(std::vector<Entry> entries) const {
    return Source(std::make_shared<Data>(
        Data{.type = Data::Type::Map, .where = where(), .names = data().names, .entries = std::move(entries)}));
}

Source Source::without(std::initializer_list<std::string_view> keys) const {
    std::vector<Entry> kept = entries();
    std::erase_if(kept, [keys](const Entry& entry) { return std::ranges::count(keys, entry.key.text()) != 0; });
    return withEntries(std::move(kept));
}

Source Source::with(std::string_view key, const Source& value) const {
    // An old entry of this key is dropped first, which keeps keys unique; the new one goes to the
    // end and takes its location from the value.
    std::vector<Entry> all = without({key}).entries();
    all.push_back({value.withText(std::string(key)), value});
    return withEntries(std::move(all));
}

// The merge is shallow: an entry here replaces the base's entry whole, even when both are maps.
// The base's remaining entries come first in the result, then these.
Source Source::over(const Source& base) const {
    if (!*this) return base;
    std::vector<Entry> all;
    for (const Entry& entry : base.entries()) {
        if (!has(entry.key.text())) all.push_back(entry);
    }
    all.insert(all.end(), entries().begin(), entries().end());
    return withEntries(std::move(all));
}

std::vector<Source> Source::items() const {
    // A single text or map counts as a list of one, and an absent value as an empty list.
    if (isList() || !*this) return data().items;
    return {*this};
}

std::vector<Source> Source::items(size_t count) const {
    std::vector<Source> all = items();
    if (all.size() != count) fail("should be a list of {}, not of {}", count, all.size());
    return all;
}

const std::string& Source::text() const {
    if (!*this) fail("is missing");
    if (!isText()) fail("should be a single value");
    return data().text;
}

Source Source::withText(std::string text) const {
    return Source(std::make_shared<Data>(
        Data{.type = Data::Type::Text, .where = where(), .names = data().names, .text = std::move(text)}));
}

std::vector<Source> Source::words() const {
    std::vector<Source> all;
    std::istringstream stream(text());
    // Splits at whitespace, so repeated blanks give no empty words; each word keeps the location
    // of the whole text.
    for (std::string word; stream >> word;) all.push_back(withText(word));
    return all;
}

int64_t Source::integer(const brisel::EnumNames* members) const {
    if (isList()) {
        // A list joins its items as bits, as "|" does within a text: [1, 4] gives 5, and an empty
        // list gives 0.
        int64_t bits = 0;
        for (const Source& item : data().items) bits |= item.integer(members);
        return bits;
    }
    if (const auto value = names().integer(text(), members)) return *value;
    if (members) fail("'{}' is none of {}", text(), members->all());
    fail("'{}' is no whole number, identifier or known name", text());
}

int64_t Source::integerIn(int64_t least, int64_t most, const brisel::EnumNames* members) const {
    const int64_t value = integer(members);
    if (value < least || value > most) fail("{} lies outside {}..{}", value, least, most);
    return value;
}

float Source::real() const {
    if (const auto value = parseFloat(text())) return *value;
    fail("'{}' is no number", text());
}

void Source::reals(std::span<float> values) const {
    // One number fills every float, so 0.5 for three gives 0.5, 0.5, 0.5. A single float takes
    // only a plain value, not a list of one.
    if (isText() || values.size() == 1) return void(std::ranges::fill(values, real()));
    // Otherwise the list must have exactly as many items as there are floats.
    std::ranges::transform(items(values.size()), values.begin(), &Source::real);
}

bool Source::boolean() const {
    if (text() != "true" && text() != "false") fail("'{}' should be true or false", text());
    return text() == "true";
}

brisel::MulId Source::id() const {
    // Going through the names lets a defined name or a plain number stand for an identifier, as
    // long as it fits 32 unsigned bits.
    const auto value = names().integer(text());
    if (!value || *value < 0 || *value > UINT32_MAX) fail("'{}' is no identifier such as 1.16.0", text());
    return static_cast<uint32_t>(*value);
}

brisel::FiveCC Source::fiveCC() const {
    // Tested before isFiveCC, so that a plain 0 gives the empty value rather than the text "0".
    if (text() == "0") return {};
    if (brisel::FiveCC::isFiveCC(text())) return brisel::FiveCC(text());
    if (const auto value = parseId(text())) return *value;
    fail("'{}' should be at most five letters, digits or underscores", text());
}

engine::Color32 Source::color() const {
    if (const auto value = names().color(text())) return *value;
    fail("'{}' is no colour of the palette, nor one such as 0xE84040", text());
}

brisel::WinColor Source::winColor() const {
    // Resolved first, so a text that is no colour fails before its form is looked at.
    const engine::Color32 c = color();
    constexpr size_t PACKED_LENGTH = std::string_view("0xAARRGGBB").size();
    // Only the full ten-character form keeps its channels as written. The integer test rules out
    // palette names that happen to be ten characters long.
    if (text().size() == PACKED_LENGTH && parseInteger(text())) return {c.r, c.g, c.b, c.a};
    // Other forms have red, green and blue halved, but not alpha: 255 becomes 128, 128 becomes 64
    // and 0 stays 0. The sum is an int, so 255 + 1 does not wrap. 0xE84040 thus gives 116, 32, 32.
    const auto half = [](uint8_t channel) { return static_cast<uint8_t>((channel + 1) / 2); };
    return {half(c.r), half(c.g), half(c.b), c.a};
}

}  // namespace pack
