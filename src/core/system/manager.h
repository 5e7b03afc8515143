#pragma once

#include <cstdint>
#include <vector>

namespace brisel {

class CAssetBundle;

/// A manager of game data. The main system loads the packages it names and hands them over once, at start-up.
class IManager {
public:
    virtual ~IManager() = default;

    /// The packages come loaded, in the order of `getAssetBundleIds`.
    virtual bool initialize(const std::vector<CAssetBundle*>& aAssetBundles) = 0;
    virtual void release() = 0;
    virtual std::vector<uint32_t> getAssetBundleIds() const = 0;
};

/// A loader of resources. Start-up and every scene change wait until none is busy.
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual bool isLoading() const = 0;
};

}  // namespace brisel
