#pragma once

#include <memory>
#include <string>

#include "characters/monster/npc_ai.h"
#include "characters/monster/npc_base.h"
#include "ui/message_box_receiver.h"

namespace brisel {

class CArea;
class CCameraAnimation;
class CPlayer;
class CWinWordsBalloon;
struct t_NpcTalk;
struct t_NpcTown;

/// A town person, who stands, sits or wanders around its home point, and talks when the player taps it.
class CNpcTown : public CNpcBase, public IMessageBox {
public:
    CNpcTown(CTaskMgr& mgr, CCharShape* shape);
    ~CNpcTown() override;

    using CNpcBase::setCharShape;
    /// Gives the person its name and model. False when a record is missing.
    bool setCharShape(uint32_t mNpcId, uint64_t uid);
    void initialize(int area, e_Relation eRelation, uint64_t uid, float x, float z, int angBody) override;
    void update() override;

    /// The wandering area, in cells to each side. An `h` above 32768 makes it a circle of radius `w`.
    /// A person without any area cannot be pushed.
    void setRect(uint16_t w, uint16_t h);
    bool isSitting() const { return m_isSitting; }
    void setSitting(bool isSitting) { m_isSitting = isSitting; }
    bool isSuperArmor() const override { return m_isSuperArmor; }

    /// Only `Stand` and `Walk` mean anything. -1 while it may not move or act, -2 while it has a skill.
    int change(e_AIMode mode);
    void think();

    /// Lets the story take over, or else starts the person's first talk whose flags hold.
    void talk(CPlayer& player);
    /// Stages a conversation.
    void beginMessage(CPlayer& player, const t_NpcTalk* tTalk);
    void finishTalk();
    bool isTalking() const { return m_state != e_TalkState::None; }
    /// "Odo's talk", for those who ask who holds the field.
    std::string talkName() const { return (name().empty() ? "a town person" : name()) + "'s talk"; }
    /// The reward's box was answered.
    void iMessageBox(e_MessageBoxKind kind, int id) override;

private:
    enum class e_TalkState {
        None = 0,
        CameraIn = 1,
        OpenBalloon = 2,
        ShowWords = 3,
        ReadWords = 4,
        QuestList = 10,
        Shop = 20,
        ShowFarewell = 21,
        ReadFarewell = 22,
        Elsewhere = 100,  ///< an event scene or the reward's box has taken over
        CameraOut = 200,
    };

    void lateExec();
    void startWander();
    Vec3 drawWanderTarget() const;

    int findSideView(Vec3 own, Vec3 other, int towardSelf) const;
    void updateTalk();
    void openBalloon(e_TalkState next);
    void showCaption(e_TalkState next);
    bool closeReadBalloon();
    void afterWords();
    void sayFarewell(uint32_t mMessage);
    void waitForEventScene();
    /// Gives the entry's reward and sets its flag; true when a box tells of it.
    bool giveReward();

    const t_NpcTown* m_tTown = nullptr;
    e_AIMode m_eAIMode = e_AIMode::Stand;
    Vec3 m_center;
    bool m_isSuperArmor = false;
    bool m_isSitting = false;
    float m_xRect = 0.0f;
    float m_yRect = 0.0f;  ///< negative: a circle of radius `m_xRect`
    float m_tmStand = 1.0f;

    e_TalkState m_state = e_TalkState::None;
    const t_NpcTalk* m_tTalk = nullptr;
    std::string m_caption;
    int m_oldAngle = 0;
    std::unique_ptr<CCameraAnimation> m_camAnim;
    Ref<CWinWordsBalloon> m_cWordsBalloon;
    // What the talk holds, given back as it was taken.
    Holding<CArea> m_areaBlock;
    Holding<CPlayer> m_heroControl;
};

}  // namespace brisel
