// Writes the "...Base" class of every window layout: layoutgen LAYOUT_FOLDER HEADER_FOLDER

#include <fstream>
#include <iostream>
#include <sstream>

#include "layout_source.h"

namespace {

namespace fs = std::filesystem;

// The fallback stands in for an absent key only; a key whose value is not a text still fails with
// its place in the layout.
std::string textOr(const layout::Properties& properties, const std::string& key, const std::string& fallback) {
    const layout::Value* value = properties.find(key);
    return value ? value->text() : fallback;
}

// The u suffix keeps ids with the top bit set unsigned in the generated code.
void writeConstant(std::ostream& out, const std::string& name, uint32_t value) {
    out << "    static constexpr uint32_t " << name << " = " << value << "u;\n";
}

std::string headerOf(const layout::Window& window) {
    const std::string name = window.properties.require("class").text();
    std::ostringstream out;
    out << "// Generated from " << window.name << ".yaml; change that file, not this one.\n#pragma once\n\n"
        << "#include \"" << textOr(window.properties, "baseHeader", "ui/window_base.h") << "\"\n"
        << "#include \"ui/window_mgr.h\"\n\nnamespace brisel {\n\nclass " << name << ";\n\n"
        << "class " << name << "Base : public " << textOr(window.properties, "base", "CWindowBase") << " {\npublic:\n";
    // Window id, controls and extra constants become members of one class, so their names share
    // one scope.
    writeConstant(out, "windowId", window.id);
    for (const layout::Control& control : window.controls) writeConstant(out, control.name, control.id);
    if (const layout::Value* constants = window.properties.find("constants")) {
        for (const layout::Value& constant : constants->entries()) writeConstant(out, constant.key, constant.id());
    }
    // The derived class is only forward declared here. As a template, create needs its full
    // definition no sooner than where it is called.
    out << "\n    template <class Window = " << name << ">\n"
        << "    static Window* create(CWindowBase* cParent = nullptr) {\n"
        << "        CWindowMgr* manager = CWindowMgr::Instance();\n"
        << "        return manager ? manager->create<Window>(windowId, cParent) : nullptr;\n"
        << "    }\n};\n\n}  // namespace brisel\n";
    return out.str();
}

/// An untouched header keeps its time, so moving a control recompiles nothing.
void writeIfChanged(const fs::path& path, const std::string& text) {
    // A missing file leaves the stream empty, which differs from any generated header, so the
    // header gets written.
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    if (old.str() == text) return;
    std::ofstream file(path);
    // The flush brings a full disk to light here; the destructor would close the file without
    // reporting it.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: layoutgen LAYOUT_FOLDER HEADER_FOLDER\n";
        return 2;
    }
    try {
        const fs::path output = argv[2];
        fs::create_directories(output);
        // readWindows returns before the first header is written, so an error it throws leaves the
        // folder's headers as they were. An error from headerOf ends the run too, but keeps the
        // headers already written.
        for (const layout::Window& window : layout::readWindows(argv[1])) {
            writeIfChanged(output / (window.name + "_base.h"), headerOf(window));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
