#pragma once

#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "support/stages/effect_stage.h"

namespace brisel::test {

using Flag = e_EffectFlag;

class Effects : public testing::Test, public EffectStage {
protected:
    static constexpr uint32_t A = MulId::Id(1, 0, 1);
    static constexpr uint32_t B = MulId::Id(1, 0, 2);
    static constexpr uint32_t C = MulId::Id(1, 0, 3);

    void TearDown() override { EXPECT_THAT(log.problems(), testing::IsEmpty()); }

    /// Steps until the condition holds, and answers how many steps that took.
    int framesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; frames < 1000 && !condition(); ++frames) step();
        return frames;
    }

    /// What a batch showed in the last frame.
    static const engine::Mesh& shown(const CSpriteBase& sprites) { return *sprites.render()->mesh; }
    static size_t quadsShown(const CSpriteBase& sprites) {
        return sprites.render()->isEnabled() ? shown(sprites).subMesh(0).indexCount / 6 : 0;
    }
};

}  // namespace brisel::test
