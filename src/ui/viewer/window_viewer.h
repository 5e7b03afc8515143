#pragma once

#include <string>
#include <vector>

#include "core/config/language.h"
#include "ui/layout/window_data.h"

namespace brisel {

class CWinContents;
class CWindowBase;

/// Lists the layouts that the packer writes as ".wrb" files, and shows the chosen one with sample content.
class CWindowViewer : public Component {
public:
    struct File {
        std::string path;
        t_WindowBin bin;
    };

    void created() override;
    void debugUi() override;

    /// By the ids of their windows.
    const std::vector<File>& files() const { return m_aBin; }
    /// Reads a file again and opens its window in place of the one on show.
    void show(size_t index);
    /// Null when none is on show.
    CWindowBase* window() const;

    /// Gives lists rows, logs lines and render controls a visible background.
    static void contentsInitialize(const CWinContents* cContents);

    Vec2 m_listPosition;

private:
    static constexpr float szButton = 50.0f;

    std::string labelOf(const t_WindowBin& bin) const;

    e_Language m_language = e_Language::Unknown;
    Vec2 m_guiPosition;
    std::vector<File> m_aBin;
    Ref<CWindowBase> m_cWindow;
};

}  // namespace brisel
