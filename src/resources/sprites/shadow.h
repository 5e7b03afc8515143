#pragma once

#include "resources/sprites/sprite_base.h"

namespace brisel {

/// Quads that lie flat on the ground, turned by an angle.
class CShadow : public CSpriteBase {
public:
    struct One {
        e_BillboardOrigin eOrigin = e_BillboardOrigin::Center;
        Vec3 pos;
        Vec4 uv;
        Vec2 size;
    };

    using CSpriteBase::initialize;
    int initialize(std::shared_ptr<engine::Material> material) override;
    void setShadowSetting(int ang, const Color& color);
    /// Ignored until there is a mesh.
    void request(const One& one);
    Vec4 getUVOffset(e_BillboardOrigin eOrigin) const override;

    void created() override { setFormat(e_Format::UV | e_Format::UV2); }
};

}  // namespace brisel
