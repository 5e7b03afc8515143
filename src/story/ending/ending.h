#pragma once

#include "core/prelude.h"
#include "core/system/singleton.h"

namespace brisel {

/// The controller of the scene "Ending": black, the last music and the credits.
class CEnding : public Component, public Singleton<CEnding> {
public:
    void created() override { becomeInstance("already exist instance"); }
    void started() override;
    void destroyed() override { resignInstance(); }
};

}  // namespace brisel
