#pragma once

#include "mapobjects/doors/door.h"

namespace brisel {

/// Opens for good when the player walks into it with the boss key. Parameters: template, its flag, the key's flag.
class CDoorBossKey final : public CDoor {
public:
    using CDoor::initialize;
    bool initialize(int noArea, uint8_t type, int dir, ObjectParams param) override;
    bool isLocked() const override;

private:
    bool hasParameters() const { return m_param.size() >= 3; }
    void touch(CChar& chr) override;
};

/// Opens for good at the price of one of the dungeon's keys. Parameters: template, its flag.
class CDoorLockedKey final : public CDoor {
public:
    using CDoor::initialize;
    bool initialize(int noArea, uint8_t type, int dir, ObjectParams param) override;
    bool isLocked() const override;

private:
    bool hasParameters() const { return m_param.size() >= 2; }
    void touch(CChar& chr) override;
};

/// Open while all its flags hold. Parameters: template, flags.
class CDoorForFlag : public CDoor {
public:
    bool isLocked() const override;

protected:
    void touch(CChar& chr) override;
};

/// A flag door that first lets the story answer the player's touch. The template's number is also its talk identifier.
class CDoorForFlagAndEvent final : public CDoorForFlag {
    void touch(CChar& chr) override;
};

/// Open for a while after its area is entered. Parameters: template, seconds.
class CDoorTime final : public CDoor {
public:
    using CDoor::initialize;
    bool initialize(int noArea, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { m_tm = m_tmLock; }
    bool isLocked() const override { return m_tm <= 0.0f; }
    void tick() override;

private:
    void touch(CChar& chr) override;

    float m_tmLock = 0.0f;
    float m_tm = 0.0f;
};

/// Keeps the player in its area until no enemy is left there. It locks only in a passage.
class CDoorWipe final : public CDoor {
public:
    bool isLocked() const override;
};

}  // namespace brisel
