#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/maths/anchor.h"
#include "core/maths/ratio_pair.h"
#include "core/maths/win_color.h"
#include "ui/layout/ctrl_kind.h"
#include "ui/layout/win_style.h"
#include "ui/text/win_text_one.h"

namespace brisel {

class CWinContents;
class CWinCtrlBase;
class CWindowBase;
class CWindowMesh;
class CWinTextMesh;
class Parts;

/// Everything that the copy of a control takes over from its source as it is.
struct CWinCtrlFields {
    static constexpr int nTexture = 8;

    /// One picture of a control. A part without a texture comes from the window's texture.
    struct t_Texture {
        uint32_t texId = 0;
        uint32_t partId = 0;
        std::shared_ptr<const Parts> parts;  ///< built once the mesh has loaded
        RatioPair size;                      ///< that of slot 0 is the control's size
        Ref<CWindowMesh> cWindowMesh;
        WinColor color = WinColor::white;
        RatioPair offset;
    };

    CWindowBase* m_cWindowBase = nullptr;  ///< owns the control
    e_WinCtrlKind m_eKind = e_WinCtrlKind::NONE;
    uint32_t m_id = 0;
    e_WinCtrlStyle m_eStyle = e_WinCtrlStyle::NONE;
    int m_priority = 0;
    int m_absPriority = 0;

    RatioPair m_position;
    RatioPair m_position2;
    Vec3 m_absPosition;
    e_Anchor m_eAnchor = e_Anchor::Default;
    e_Anchor m_eBaseAnchor = e_Anchor::Default;
    std::array<t_Texture, nTexture> m_aTexture;

    uint32_t m_contentsId = 0;
    std::vector<uint32_t> m_aContentsId;
    std::shared_ptr<CWinContents> m_contents;  ///< for a list, the template of its items
    RatioPair m_contentsSize;
    std::vector<uint32_t> m_aGroupId;
    std::vector<Ref<CWinCtrlBase>> m_aGroup;

    Ref<CWinTextMesh> m_cTextMesh;
    uint32_t m_fontKind = 0;
    e_Anchor m_eTextAnchor = e_Anchor::LeftTop;
    CWinTextOne::e_Style m_eTextStyle = CWinTextOne::e_Style::Normal;
    uint32_t m_captionId = 0;
    RatioPair m_captionOffset;
    std::string m_caption;
    WinColor m_captionColor = WinColor::white;
    float m_lineSpace = 1.0f;
    float m_lineFeedOffset = 0.0f;
    int m_maxChar = 0;
    int m_maxLine = 0;

    uint32_t m_SEId = 0;
    bool m_bHide = false;
    bool m_bDisable = false;
    bool m_bNohit = false;
};

}  // namespace brisel
