#pragma once

#include <memory>

#include "core/prelude.h"
#include "core/records/ordered_map.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "resources/resource.h"

namespace brisel {

/// What every resource manager does alike: it counts its loads and lets go of what belongs to the old scene.
class CResourceMgrBase : public Component, public ILoader {
public:
    bool isLoading() const override { return m_iNumLoading != 0; }
    int loadNum() const { return m_iNumLoading; }
    /// Drops every resource without `REMAIN`. It runs after each scene load.
    virtual void release() = 0;

    void created() override;

protected:
    static bool isChangingScene();
    /// Runs the routine, and counts it as a load until it ends.
    void startLoading(Routine load);

private:
    Routine counted(Routine load);

    int m_iNumLoading = 0;
};

/// A resource manager, which is a singleton, with its table of resources.
template <class Manager, class Resource>
class CResourceMgr : public CResourceMgrBase, public Singleton<Manager> {
public:
    void release() override {
        for (auto entry = m_dicResource.begin(); entry != m_dicResource.end();) {
            if (entry->second->isRemain()) {
                ++entry;
            } else {
                drop(*entry->second);
                entry = m_dicResource.erase(entry);
            }
        }
    }

    void created() override {
        CResourceMgrBase::created();
        this->becomeInstance();
    }
    void destroyed() override {
        for (auto& [id, resource] : m_dicResource) resource->release();
        m_dicResource.clear();
        this->resignInstance();
    }

protected:
    /// A resource is about to leave the table with its scene.
    virtual void drop(Resource& resource) { resource.release(); }

    std::shared_ptr<Resource> findResource(uint32_t id) const {
        const auto* found = m_dicResource.get(id);
        return found ? *found : nullptr;
    }
    std::shared_ptr<Resource> findOrAddResource(uint32_t id) {
        auto& resource = m_dicResource[id];
        if (!resource) resource = std::make_shared<Resource>(id);
        return resource;
    }
    void addResource(std::shared_ptr<Resource> resource) { m_dicResource[resource->id()] = resource; }

private:
    OrderedMap<uint32_t, std::shared_ptr<Resource>> m_dicResource;
};

}  // namespace brisel
