#pragma once

#include "characters/model/char_shape_data.h"
#include "core/config/layers.h"
#include "core/prelude.h"

namespace brisel {

class CCharShape;
class CEquipItemBox;
class CWinCtrlRender;

/// The player's figure in an equipment set, standing before a render control's camera.
class CWinAvatarCommon {
public:
    CWinAvatarCommon() = default;
    CWinAvatarCommon(const CWinAvatarCommon&) = delete;
    CWinAvatarCommon& operator=(const CWinAvatarCommon&) = delete;
    ~CWinAvatarCommon() { release(); }

    /// A negative `idx` is the current set.
    void initialize(CWinCtrlRender* cRender, int idx, e_LayerId layerId);
    /// Dresses the figure in what the set holds now.
    void refresh();
    void release();

    /// The player's own set, not a copy.
    CEquipItemBox* equipitembox() const { return m_cEIB; }
    void setEquipitembox(CEquipItemBox* set) { m_cEIB = set; }

private:
    t_CharShape m_tShape;
    Ref<CCharShape> m_cShape;
    CEquipItemBox* m_cEIB = nullptr;
    Ref<Node> m_go;
    Ref<Node> m_goLight;
};

}  // namespace brisel
