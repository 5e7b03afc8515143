#pragma once

#include "core/system/main_system_base.h"

namespace brisel {

/// As much of a main system as windows need.
class CMainSystemForViewer : public CMainSystemBase, public Singleton<CMainSystemForViewer> {
public:
    using Singleton<CMainSystemForViewer>::Instance;

    void created() override;
    void destroyed() override;

private:
    void initialize() override;
    void OnChangeScene() override;
};

}  // namespace brisel
