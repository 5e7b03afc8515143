#pragma once

namespace brisel {

/// What a monster is busy with. Nothing enters `Sleep` or `Avoid`, and nothing happens in them.
enum class e_AIMode { Sleep, Stand, Walk, Chase, Avoid, Attack, TurnAndAttack, ChaseBySkill, Num };

/// The hooks of the AI modes: `Init` on entering one, then `Exec` and `LateExec` in every frame.
class INpcAI {
public:
    virtual ~INpcAI() = default;

    virtual void aiStandInit() = 0;
    virtual void aiStandExec() = 0;
    virtual void aiStandLateExec() = 0;
    virtual void aiWalkInit() = 0;
    virtual void aiWalkExec() = 0;
    virtual void aiWalkLateExec() = 0;
    virtual void aiChaseInit() = 0;
    virtual void aiChaseExec() = 0;
    virtual void aiChaseLateExec() = 0;
    virtual void aiAttackInit() = 0;
    virtual void aiAttackExec() = 0;
    virtual void aiAttackLateExec() = 0;
    virtual void aiTurnAndAttackInit() = 0;
    virtual void aiTurnAndAttackExec() = 0;
    virtual void aiTurnAndAttackLateExec() = 0;
};

}  // namespace brisel
