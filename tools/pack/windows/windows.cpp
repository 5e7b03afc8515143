/*
 * Compiles the layouts in the "windows" folder and stores them as one record in the window
 * package, with a second record for the built-in ones and a separate file for each layout. Their
 * references to textures, messages and fonts are checked later, so packing them does not depend on
 * what the other kinds have already packed.
 */
#include "core/config/brisel_config.h"
#include "pack/frame/packer.h"
#include "pack/windows/layout_check.h"
#include "pack/windows/layout_compiler.h"

namespace pack {
namespace {

using brisel::BriselConfigBase;

constexpr uint32_t WINDOW_FILE_MAGIC = 0xFEED0E00;
constexpr uint32_t WINDOW_FILE_VERSION = 1;
constexpr const char* WINDOW_FOLDER = "windows";
constexpr const char* WINDOW_ASSET = "windows";

void addViewerFile(Packer& packer, const CompiledLayout& layout) {
    // The path serves both as the place of the file and as a field within it.
    const std::string path = std::string(BriselConfigBase::WindowResourceBinaryPath()) + layout.name + ".wrb";
    const brisel::t_WindowBin file{.m_name = layout.name,
                                   .m_exportpath = path,
                                   .m_mAssetbundle = BriselConfigBase::WindowAssetbundleId(),
                                   .m_data = layout.data};
    packer.addFile(path, bytesOf(file, {path}));
}

const Kind WINDOWS("windows", [](Packer& packer) {
    if (!packer.exists(WINDOW_FOLDER)) return;
    std::vector<CompiledLayout> layouts;
    for (const layout::Window& window : layout::readWindows(packer.contentFolder() / WINDOW_FOLDER)) {
        // Only layouts that compile get into the list, and so into the records and the later
        // check.
        packer.attempt([&] { layouts.push_back(compileLayout(window, packer.names())); });
    }

    brisel::t_WindowDataHeader all{.m_uMagicNo = WINDOW_FILE_MAGIC, .m_uVersion = WINDOW_FILE_VERSION};
    // Copied while the list of windows is still empty, so that both records share just the magic
    // number and version.
    brisel::t_WindowDataHeader builtIn = all;
    for (const CompiledLayout& layout : layouts) {
        all.m_aWindowData.push_back(layout.data);
        // A built-in window is in both records.
        if (layout.isBuiltIn) builtIn.m_aWindowData.push_back(layout.data);
        addViewerFile(packer, layout);
    }
    packer.package(BriselConfigBase::WindowAssetbundleId()).addRecord(WINDOW_ASSET, all);
    packer.builtIn().addRecord(WINDOW_ASSET, builtIn);

    // The layouts move into the closure because the local list is gone by the time it runs.
    // LayoutCheck is also made inside it, since its constructor reads the packages at once.
    packer.checkLater([&packer, layouts = std::move(layouts)] {
        const LayoutCheck check(packer);
        for (const CompiledLayout& layout : layouts) check.check(layout);
    });
});

}  // namespace
}  // namespace pack
