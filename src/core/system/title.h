#pragma once

#include "core/prelude.h"
#include "core/system/singleton.h"

namespace brisel {

/// The controller of the scene "Title".
class CTitle : public Component, public Singleton<CTitle> {
public:
    void created() override { becomeInstance("already exist instance"); }
    void started() override;
    void destroyed() override { resignInstance(); }
};

}  // namespace brisel
