#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Material;
}

namespace brisel {

/// Fades all the materials of an object.
class CAlphaFade {
public:
    CAlphaFade() = default;
    explicit CAlphaFade(const Node& object);

    /// From the present colour to that alpha, in `tm` seconds.
    void start(float tm, float alpha);
    /// True in the frame in which the fade ends.
    bool update();
    void setAlphaShader(bool onoff);

private:
    std::vector<std::shared_ptr<engine::Material>> m_aMaterial;
    float m_tmFade = 0.0f;  ///< 0 while idle
    float m_tm = 0.0f;
    Color m_colBegin;
    Color m_colEnd;
};

}  // namespace brisel
