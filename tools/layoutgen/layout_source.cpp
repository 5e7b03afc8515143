/*
 * Turns a folder of YAML layouts into a list of windows with numbered, placed and linked controls.
 * readWindows() first gathers the styles and fragments of the shared files and then hands each
 * other file to a WindowReader of its own. That reader adds the file's own definitions, resolves
 * the window's keys, walks controls, contents and fragments recursively, and links groups once the
 * controls are in the list. Mistakes in a layout are reported at their place in the source through
 * fail(), which the code relies on not to return.
 */
#include "layout_source.h"

#include <algorithm>
#include <cctype>

namespace layout {
namespace {

namespace fs = std::filesystem;

// Shared by chains of styles and by nested fragments and contents; a circle shows itself by going
// deeper than this.
constexpr int MAX_NESTING = 16;
constexpr uint32_t FIRST_SYSTEM_CONTROL = 0xFF000000;
constexpr uint32_t LAST_SYSTEM_CONTROL = 0xFF000003;
constexpr std::string_view NAME_PLACEHOLDER = "$";

/// What layouts can share: named sets of keys, and named sets of controls.
struct Library {
    std::map<std::string, Value> styles;
    std::map<std::string, Value> fragments;

    void add(const Value& document) {
        for (const Value& section : document.entries()) {
            if (section.key != "styles" && section.key != "fragments") continue;
            auto& table = section.key == "styles" ? styles : fragments;
            for (const Value& entry : section.entries()) {
                // Shared files are added first, so a window cannot redefine a shared name; the
                // error stands at the later definition.
                if (!table.emplace(entry.key, entry).second) entry.fail("is defined twice");
            }
        }
    }
};

/// What an include hands down to the controls of its fragment.
struct Scope {
    std::string name;
    uint32_t baseId = 0;
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    int depth = 0;
};

Value loadDocument(const fs::path& path) {
    try {
        return Value(YAML::LoadFile(path.string()), path.string(), path.stem().string());
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from zero.
        throw Error(path.string() + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

/// The identifier of a control that is given none.
uint32_t idFromName(const Control& control) {
    // The name starts with the kind and an underscore, so BUTTON_Ok gives "Ok.BUTTON".
    const std::string text = control.name.substr(control.kind.size() + 1) + "." + control.kind;
    uint32_t id = 0;
    // Every byte is shifted by 0 to 24 places and added, with overflow wrapping round. For "a.B"
    // that is 97 + 46 * 2 + 66 * 4 = 453. Two names can meet in one number, which checkUnique()
    // reports.
    for (size_t i = 0; i < text.size(); ++i) id += static_cast<uint32_t>(static_cast<uint8_t>(text[i])) << (i % 25);
    return id;
}

std::string withName(std::string text, const std::string& name) {
    // Replaces just the first placeholder: ITEM_$ with the name Sword gives ITEM_Sword.
    const size_t at = text.find(NAME_PLACEHOLDER);
    return at == std::string::npos ? text : text.replace(at, NAME_PLACEHOLDER.size(), name);
}

class WindowReader {
public:
    WindowReader(Library library, const Value& document) : m_library(std::move(library)), m_document(document) {}

    Window read() {
        // Must come before resolve(), as the window may use styles that its own file defines.
        m_library.add(m_document);
        m_window.name = m_document.key;
        m_window.properties = resolve(m_document, "WINDOW");
        m_window.id = m_window.properties.require("id").id();
        std::vector<uint32_t> roots;
        if (const Value* controls = m_window.properties.find("controls")) addControls(*controls, {}, roots);
        // Waits until now because members of one group can come from different containers and
        // fragments, and their ids must be known.
        for (const auto& [name, members] : m_groups) linkGroup(members);
        return std::move(m_window);
    }

private:
    /// The style named after the kind, then the styles of "use", then the keys themselves.
    Properties resolve(const Value& source, const std::string& kind) const {
        Properties properties;
        properties.origin = source;
        if (const auto style = m_library.styles.find(kind); style != m_library.styles.end()) {
            apply(style->second, properties, 0);
        }
        apply(source, properties, 0);
        return properties;
    }

    void apply(const Value& source, Properties& properties, int depth) const {
        if (depth > MAX_NESTING) source.fail("styles use one another in a circle");
        const std::vector<Value> entries = source.entries();
        // Styles go in first wherever "use" stands in the file, so that the source's own keys
        // overwrite theirs.
        for (const Value& entry : entries) {
            if (entry.key != "use") continue;
            for (const Value& name : entry.items()) apply(lookUp(m_library.styles, name), properties, depth + 1);
        }
        for (const Value& entry : entries) {
            if (entry.key == "flags") {
                // Flags add up across styles and source, while other keys replace one another.
                for (const Value& flag : entry.items()) properties.flags.push_back(flag);
            } else if (entry.key == "slots") {
                applySlots(entry, properties);
            } else if (entry.key != "use" && entry.key != "styles" && entry.key != "fragments") {
                properties.values[entry.key] = entry;
            }
        }
    }

    static void applySlots(const Value& slots, Properties& properties) {
        for (const Value& slot : slots.entries()) {
            for (const Value& entry : slot.entries()) {
                // Slot 0 shares the plain keys: image in slot 0 is stored as image, in slot 1 as
                // 1.image.
                properties.values[slot.key == "0" ? entry.key : slot.key + "." + entry.key] = entry;
            }
        }
    }

    static const Value& lookUp(const std::map<std::string, Value>& table, const Value& name) {
        const auto found = table.find(name.text());
        if (found == table.end()) name.fail("\"" + name.text() + "\" is not defined");
        return found->second;
    }

    void addControls(const Value& controls, const Scope& scope, std::vector<uint32_t>& siblings) {
        if (scope.depth > MAX_NESTING) controls.fail("fragments include one another in a circle");
        for (const Value& entry : controls.entries()) {
            // An upper-case first letter marks a control, anything else an include of a fragment.
            if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
                addRepeated(entry, scope, siblings);
            } else {
                addFragment(entry, scope, siblings);
            }
        }
    }

    // Takes the scope by value: name, base and shift change for this fragment alone, and its
    // siblings keep the old ones.
    void addFragment(const Value& entry, Scope scope, std::vector<uint32_t>& siblings) {
        const Properties include = resolve(entry, "");
        for (const auto& [key, value] : include.values) {
            if (key == "name") {
                scope.name = withName(value.text(), scope.name);
            } else if (key == "base") {
                // A base with a plus sign builds on the outer one: +100 inside base 1000 gives
                // 1100.
                scope.baseId = idIn(value, scope);
            } else if (key == "pos") {
                scope.shiftX += value.items(2)[0].number();
                scope.shiftY += value.items(2)[1].number();
            } else if (key != "include") {
                value.fail("unknown key");
            }
        }
        ++scope.depth;
        addControls(lookUp(m_library.fragments, include.require("include")), scope, siblings);
    }

    static uint32_t idIn(const Value& value, const Scope& scope) {
        return value.text().starts_with('+') ? scope.baseId + value.id() : value.id();
    }

    void addRepeated(const Value& entry, const Scope& scope, std::vector<uint32_t>& siblings) {
        const size_t underscore = entry.key.find('_');
        if (underscore == std::string::npos) entry.fail("a control is named KIND_Name");
        Control control;
        control.kind = entry.key.substr(0, underscore);
        control.name = withName(entry.key, scope.name);
        control.properties = resolve(entry, control.kind);
        control.shiftX = scope.shiftX;
        control.shiftY = scope.shiftY;
        const Value* id = control.properties.find("id");
        const Value* repeat = control.properties.find("repeat");
        const int count = repeat ? repeat->integer() : 1;
        // A repeat of zero or less adds nothing.
        for (int i = 0; i < count; ++i) {
            Control copy = control;
            if (repeat) placeRepeat(copy, i);
            // Comes after placeRepeat(), whose index in the name gives each copy a different text
            // to hash. A given id counts up instead: 50 with repeat 3 gives 50, 51 and 52.
            copy.id = id ? idIn(*id, scope) + static_cast<uint32_t>(i) : idFromName(copy);
            addControl(std::move(copy), scope, siblings);
        }
    }

    static void placeRepeat(Control& control, int index) {
        const std::vector<Value> step = control.properties.require("step").items(2);
        const Value* columnsKey = control.properties.find("columns");
        // Zero means no columns: both steps then grow with the index. With 3 columns and a step of
        // (100, 50), index 4 is column 1 of row 1 and moves by (100, 50); without columns it moves
        // by (400, 200). max() prevents a division by zero.
        const int columns = columnsKey ? std::max(1, columnsKey->integer()) : 0;
        control.name += std::to_string(index);
        control.shiftX += step[0].number() * static_cast<float>(columns ? index % columns : index);
        control.shiftY += step[1].number() * static_cast<float>(columns ? index / columns : index);
    }

    void addControl(Control control, const Scope& scope, std::vector<uint32_t>& siblings) {
        checkUnique(control);
        control.order = static_cast<int>(siblings.size());
        siblings.push_back(control.id);
        // An index, not a reference, since the recursion below adds to the vector and may move its
        // elements.
        const size_t index = m_window.controls.size();
        // A copy goes in; the pointers found below point into the local control, which stays put.
        m_window.controls.push_back(control);
        if (const Value* group = control.properties.find("group")) {
            m_groups[withName(group->text(), scope.name)].push_back(index);
        }
        if (const Value* contents = control.properties.find("contents")) {
            std::vector<uint32_t> children;
            // Inside a container positions start anew, so the shift is dropped while name and base
            // stay in force.
            addControls(*contents, {scope.name, scope.baseId, 0.0f, 0.0f, scope.depth + 1}, children);
            m_window.controls[index].contents = std::move(children);
        }
        if (const Value* bar = control.properties.find("scrollbar"); bar && bar->boolean()) {
            addScrollbar(index, *bar, siblings);
        }
    }

    void addScrollbar(size_t owner, const Value& where, std::vector<uint32_t>& siblings) {
        const Control& scrollable = m_window.controls[owner];
        Control bar;
        bar.kind = "SCROLLBAR";
        bar.name = bar.kind + scrollable.name.substr(scrollable.kind.size());
        bar.id = idFromName(bar);
        // With no keys of its own the bar takes everything from the style named SCROLLBAR. Its
        // origin is then set to the key that asked for it, so that errors point there.
        bar.properties = resolve(Value({}, where.file, where.key), bar.kind);
        bar.properties.origin = where;
        m_window.controls[owner].group.push_back(bar.id);
        addControl(std::move(bar), {}, siblings);
    }

    void checkUnique(const Control& control) const {
        const Value& where = control.properties.origin;
        if (control.id >= FIRST_SYSTEM_CONTROL && control.id <= LAST_SYSTEM_CONTROL) where.fail("the id is reserved");
        for (const Control& other : m_window.controls) {
            if (other.name == control.name) where.fail("the window already has a " + control.name);
            if (other.id == control.id) where.fail("has the same id as " + other.name + "; give one of them another");
        }
    }

    void linkGroup(const std::vector<size_t>& members) {
        for (const size_t member : members) {
            for (const size_t peer : members) {
                // In a group of three each member lists the two others; a lone member lists none.
                if (peer != member) m_window.controls[member].group.push_back(m_window.controls[peer].id);
            }
        }
    }

    Library m_library;
    Value m_document;
    Window m_window;
    // Positions in m_window.controls by group name, which stay valid since that list only grows.
    std::map<std::string, std::vector<size_t>> m_groups;
};

}  // namespace

std::vector<Window> readWindows(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") paths.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result and the reported duplicate the same
    // on every run.
    std::ranges::sort(paths);
    // Only files directly in the shared folder count; one in a folder below it is read as a
    // window.
    const auto isShared = [&](const fs::path& path) { return path.parent_path() == folder / "shared"; };

    Library library;
    for (const fs::path& path : paths) {
        if (isShared(path)) library.add(loadDocument(path));
    }
    std::vector<Window> windows;
    for (const fs::path& path : paths) {
        if (isShared(path)) continue;
        Window window = WindowReader(library, loadDocument(path)).read();
        for (const Window& other : windows) {
            // The name is the bare file stem, so two files of the same name clash even in
            // different folders.
            if (other.id == window.id || other.name == window.name) {
                window.properties.require("id").fail("has the id or file name of " + other.properties.origin.file);
            }
        }
        windows.push_back(std::move(window));
    }
    return windows;
}

}  // namespace layout
