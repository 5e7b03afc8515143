/*
 * Gives the character tests a CChar whose numbers come from a sheet that they write themselves,
 * and a fixture with two of them. The overrides lead the base class to that sheet and count
 * deaths, while run() stands for the passing of frames. The fixture's tasks live under a node of
 * its own engine.
 */
#pragma once

#include <gmock/gmock.h>

#include "characters/actor/char.h"
#include "characters/model/char_shape.h"
#include "characters/player/player_status.h"
#include "characters/task/char_mgr.h"
#include "core/maths/angle.h"
#include "engine/engine.h"
#include "support/log_capture.h"

namespace brisel::test {

/// A character without a built model, whose status sheet a test fills by hand.
class Dummy : public CChar {
public:
    explicit Dummy(CTaskMgr& mgr) : CChar(mgr, e_ObjectType::Event, nullptr) {
        initialize(0, e_Relation::Enemy, 0, 0.0f, 0.0f, 0);
        usePersonSpeeds();
        speedOf(e_MoveType::Turn90) = 1.0f;
        sheet.setMaxHP(1000.0f);
        sheet.setNowHP(1000.0f);
        // These values are multiplied into speeds, attacks and gauges, so each starts at the
        // neutral 1.
        for (const e_CharStatus one : {e_CharStatus::MoveSpeed, e_CharStatus::StepSpeed, e_CharStatus::AtkMagNone,
                                       e_CharStatus::DownMag, e_CharStatus::DmgHdMag}) {
            sheet.set(one, 1.0f);
        }
        // No reaction skills: there is no skill table here.
        m_mDownSkill = m_mDmgHdSkill = m_mDeadSkill = MulId::zero;
    }

    // A const method hands out a writable sheet, which is why the member is mutable. Clearing
    // hasSheet hides it from the character, while hp() goes on reading it.
    CCharStatus* status() const override { return hasSheet ? &sheet : nullptr; }
    float hp() const override { return sheet.nowHP(); }
    void setHp(float hp) override { sheet.setNowHP(hp); }
    int onDead(CChar*) override { return ++deaths; }
    void release() override {}

    void run(int frames) {
        while (frames-- > 0) update();
    }
    e_Animation animation() const { return shape()->animationId(); }

    mutable CPlayerStatus sheet;
    bool hasSheet = true;
    int deaths = 0;
};

class WithDummies : public testing::Test {
protected:
    LogCapture m_log;
    // Members are built in this order: the log catches what the engine reports from its start, and
    // the engine exists before the node is created.
    engine::Engine m_engine;
    CTaskMgr& m_tasks = Node::create("tasks").addComponent<CTaskMgr>();
    Dummy& m_one = m_tasks.make<Dummy>();
    Dummy& m_other = m_tasks.make<Dummy>();
};

}  // namespace brisel::test
