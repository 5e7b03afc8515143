#pragma once

#include <vector>

#include "story/tutorial/tutorial_base.h"

namespace brisel {

class CArea;
class CChar;
class CWindowBase;
class CWinHand;
class CWinMain;
class CWinParty;
class CWinTutorialLookAround;
struct t_Grid;

/// Running, dodging, turning, attacking and locking on, then the first fight.
class CTLFirst : public CTutorialScript {
public:
    std::string_view name() const override { return "the meadow's first lesson"; }
    bool stepHoldsInput() const override;
    bool stepHoldsCamera() const override;
    static constexpr int FLAG_DONE = 0x1001;

    /// A number that follows one of these and has no name waits for the next button.
    enum Step {
        Greet = 0,
        AwaitFirstTouch = 1,
        ExplainRun = 20,
        StartRun = 22,
        PractiseRun = 23,
        ReadAboutDodge = 24,
        StartDodge = 25,
        AwaitDodge = 26,
        FinishDodge = 27,
        ReadPraise = 28,
        ExplainTurn = 29,
        ReadAboutTurn = 35,
        AwaitTurn = 36,
        FinishTurn = 37,
        ReadAboutAttack = 40,
        StartAttack = 41,
        AwaitAttack = 42,
        Warn = 43,
        SpawnEnemies = 45,
        ShowEnemies = 46,
        ExplainHearts = 47,
        Encourage = 49,
        ReturnCamera = 51,
        ExplainLock = 52,
        AwaitLock = 54,
        Fight = 60,
        Finish = 61,
    };

    bool initialize() override;

    /// False holds the enemies still for another second.
    void enemyActive(bool active);
    /// A filter for the map's cells: a cell whose first parameter is 0 becomes plain floor and is chosen.
    static bool dlSelectGrid(t_Grid& cell);
    std::vector<const CChar*> charactersShown() const override;

private:
    void runStep() override;
    void giveBack() override;

    void greet();
    void awaitFirstTouch();
    void explainRun();
    void startRun();
    void practiseRun();
    void startDodge();
    void awaitDodge();
    void finishDodge();
    void explainTurn();
    void awaitTurn();
    void finishTurn();
    void startAttack();
    void awaitAttack();
    void warn();
    void spawnEnemies();
    void showEnemies();
    void explainHearts();
    void encourage();
    void returnCamera();
    void explainLock();
    void awaitLock();
    void fight();
    void finish();

    /// Hides the window; false until it can be shown again without a wait.
    bool hideWhenLoaded(CWindowBase* window);
    void focusField();
    void explain(uint32_t message);
    bool isCameraMoving() const;

    Ref<CWinMain> m_cWinMain;
    Ref<CWinParty> m_cWinParty;
    Ref<CWinHand> m_cWinHand;
    Ref<CWinTutorialLookAround> m_cWinLookAround;
    std::vector<Ref<CChar>> m_aEnemy;
    /// Where the enemies were set on the hero.
    Ref<CArea> m_fightArea;
    int m_iMoveStepNum = 0;
    Vec3 m_oldPos;
    float m_fMoveLength = 0.0f;
};

}  // namespace brisel
