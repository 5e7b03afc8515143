#pragma once

#include <memory>
#include <string>

#include "items/treasure_kinds.h"
#include "mapobjects/close_look.h"
#include "mapobjects/doors/door.h"
#include "ui/message_box_receiver.h"

namespace brisel {

class CItemDataOne;
class CMeshResource;
class CMessageBox;

enum class e_TreasureError { None, ItemBoxNoEmpty };

/// A chest with a treasure or a key. The gain is saved at the first touch; the show of taking it comes after.
/// Parameters: template, content code, its flag (which is also the treasure), flags that make it appear.
class CTreasure : public CDoor {
public:
    using CDoor::initialize;
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    bool isLocked() const override;
    /// An opened chest always shows.
    bool isAppear() const;
    bool isOpening() const { return m_state != e_Step::Idle; }
    bool dlMBError(e_MessageBoxKind eKind, int iMsgBoxId);

    void tick() override;

    /// The find's turning angle in degrees, `seconds` later: half a turn a second, kept below a whole turn.
    static float turnedAngle(float degrees, float seconds);

protected:
    /// Makes the chest usable. Its appear flags follow its own in the parameters.
    void setUp(size_t idxFlagParam);
    /// The work of a frame in which the chest is not being opened.
    virtual void updateState();
    virtual e_TreasureError check() { return e_TreasureError::None; }
    /// Hands over the gain, and answers the model that shows it, if any.
    virtual std::shared_ptr<CMeshResource> getTreasure();
    virtual Node* instantiateMesh(CMeshResource& cMR);
    virtual std::string getTreasureComment() const;
    virtual uint32_t bgm() const;
    virtual void finish();

    static std::shared_ptr<CMeshResource> referenceModel(uint32_t mMesh);
    Node* instantiateItem(CMeshResource& cMR, const CItemDataOne& item) const;

    bool m_isUsable = false;
    int m_idxFlag = -1;
    int m_idxAppearFlag = -1;  ///< in `m_param`; negative for a chest that is always there

private:
    enum class e_Step { Idle, Fanfare, Lid, Lift, Rise, Camera, Message, Ending };

    void touch(CChar& chr) override;
    uint32_t seOpen() const override;
    void error(CPlayer& player, e_TreasureError eError);
    uint32_t takeContent();

    void beginOpening(CPlayer& player);
    void runStep(CPlayer& player);
    void playFanfare();
    void lift(CPlayer& player);
    void rise(const CPlayer& player);
    void showMessage();
    bool dlMBGain(e_MessageBoxKind eKind, int iMsgBoxId);
    void restoreMusic();
    void spinModel();

    uint32_t m_mMesh = 0;
    uint32_t m_mMessage = 0;  ///< of the reward sheet; 0 for the treasure's own text
    bool m_oldAppear = false;
    /// Set when the chest has refused the player: a touch that the player has not made itself does not try it again.
    bool m_isOwnStepDue = false;
    e_Treasure m_eTreasure = e_Treasure::None;
    std::vector<Ref<Component>> m_aComponent;

    e_Step m_state = e_Step::Idle;
    CloseLook m_look{"the chest"};
    std::shared_ptr<CMeshResource> m_mrTreasure;
    uint32_t m_mOldBgm = 0;
    bool m_isFanfarePlayed = false;
    Ref<CMessageBox> m_cMB;
    Ref<Node> m_goTreasure;
    Vec3 m_posSrcTreasure;
    Vec3 m_posTgtTreasure;
    float m_rotTreasure = 0.0f;  ///< the find's turn about the vertical, in degrees
};

}  // namespace brisel
