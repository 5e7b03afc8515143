#pragma once

#include "mapobjects/appearable_object.h"
#include "mapobjects/floors/open_close_object.h"

namespace brisel {

/// A bridge that rises from the deep while its flags hold. Parameters: template, its level plus 2, flags.
class CFloatBridge : public COpenCloseObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;
    void tick() override;

protected:
    virtual float raisedHeight() const;

private:
    int firstFlagParam() const override { return 2; }
    void place();

    float m_basey = 0.0f;
};

/// The island that rises at a turn of the story, with the entrance of a dungeon on it. It ignores its parameters.
class CZuvavozurFloatBridge final : public CFloatBridge {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;

private:
    float raisedHeight() const override { return m_basepos.y; }
};

/// A bridge that gives way soon after it is stepped on, and comes back.
/// Parameters: template, its level plus 2, seconds until it sinks, seconds it stays down (0: until the area is left).
class CSinkBridge final : public COpenCloseObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    bool isLocked() const override { return m_tmSink > tmSink; }
    void onActive() override { m_tmSink = 0.0f; }
    void enter(IObject& obj, Vec3 power) override;
    void readValues(const engine::Values& values) override;
    void tick() override;

    float tmSink = 1.0f;
    float tmInterval = 4.0f;

private:
    void place();

    float m_tmSink = 0.0f;  ///< since it was stepped on; 0 while it has not been
};

/// A bridge that is there while its flags hold. Parameters: template, flags.
class CBridge final : public CMapObjectBase {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { tick(); }
    void created() override;
    void tick() override;

private:
    AppearableObject m_ao;
};

}  // namespace brisel
