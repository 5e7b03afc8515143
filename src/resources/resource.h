#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/records/mul_id.h"

namespace brisel {

class CAssetBundle;

/// The bits of a resource's flags.
struct e_ResourceFlag {
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t REMAIN = 1;    ///< outlasts scene changes
    static constexpr uint32_t RESOURCE = 2;  ///< made from the built-in resources
    static constexpr uint32_t DOWNLOAD_DEFAULT = 0;
    static constexpr uint32_t DOWNLOAD_STREAMING = 4;
    static constexpr uint32_t DOWNLOAD_NETWORK = 8;
    static constexpr uint32_t DOWNLOAD_MASK = 12;
};

/// Something that is loaded by identifier. Resources are held by `shared_ptr`, since a holder may keep one that its
/// manager has dropped; the reference count is the game's own and says when the contents may go.
class CResourceBase : public std::enable_shared_from_this<CResourceBase> {
public:
    enum class e_State { NOEXIST = -1, NONE, LOADING, LOADED };

    explicit CResourceBase(uint32_t id) : m_id(id) {}
    CResourceBase(const CResourceBase&) = delete;
    CResourceBase& operator=(const CResourceBase&) = delete;
    virtual ~CResourceBase() = default;

    MulId id() const { return m_id; }
    e_State state() const { return m_eState; }
    void setState(e_State state) { m_eState = state; }
    bool isLoaded() const { return m_eState == e_State::LOADED; }

    /// `e_ResourceFlag` bits.
    uint32_t flag() const { return m_eFlag; }
    void setFlag(uint32_t flag) { m_eFlag = flag; }
    bool isRemain() const { return m_eFlag & e_ResourceFlag::REMAIN; }
    bool isResource() const { return m_eFlag & e_ResourceFlag::RESOURCE; }
    /// Its package comes from the application's archive, not from the server.
    bool isStreaming() const;
    bool isDownload() const;

    int refcnt() const { return m_cntRef; }
    void setRefcnt(int count) { m_cntRef = count; }
    /// The package that this resource holds a reference on, if any.
    const std::shared_ptr<CAssetBundle>& asset() const { return m_cAB; }
    void setAsset(std::shared_ptr<CAssetBundle> package) { m_cAB = std::move(package); }

    /// Drops one reference of a loaded resource. After the last, the package manager's next pass destroys it.
    void release();
    /// Lets go of the contents.
    virtual void Destroy() = 0;

    std::string ToString() const;

protected:
    void releaseAsset();
    void logAlreadySet() const;

private:
    int m_cntRef = 0;
    std::shared_ptr<CAssetBundle> m_cAB;
    e_State m_eState = e_State::NONE;
    MulId m_id;
    uint32_t m_eFlag = e_ResourceFlag::NONE;
};

/// A resource around one engine object. Such objects belong to no scene, so `REMAIN` needs no more than that the
/// manager keeps the resource.
template <class T>
class CResource : public CResourceBase {
public:
    using CResourceBase::CResourceBase;

    /// Null until it is loaded.
    const std::shared_ptr<T>& get() const { return m_Object; }

    void set(std::shared_ptr<T> cObject) {
        if (isRemain() && m_Object) {
            logAlreadySet();
            Destroy();
        }
        m_Object = std::move(cObject);
    }

    void Destroy() override {
        m_Object.reset();
        releaseAsset();
    }

private:
    std::shared_ptr<T> m_Object;
};

}  // namespace brisel
