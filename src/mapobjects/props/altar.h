#pragma once

#include <vector>

#include "core/prelude.h"

namespace brisel {

class CChar;

/// Has eight figures floating over it, if its flag holds when the place is entered.
class CAltar final : public Component {
public:
    void readValues(const engine::Values& values) override;
    void started() override;
    void destroyed() override;

    int m_idxFlag = 0;

private:
    void addFigure(uint32_t mShape, const Vec3& offset);

    std::vector<Ref<CChar>> m_chars;
};

}  // namespace brisel
