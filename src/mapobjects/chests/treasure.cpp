/*
 * Runs a chest from its placing to the handing over of its content. While the chest is idle, tick
 * keeps its visibility in step with the saved flags; a touch either refuses the player or starts
 * the opening, which tick then drives step by step. Within that one touch check comes first and
 * getTreasure after it, so the gain is saved before the first step of the show. Subclasses change
 * what is given and shown, but share m_state, m_look and the flag handling.
 */
#include "mapobjects/chests/treasure.h"

#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "core/system/share_controller.h"
#include "core/util/brisel_utility.h"
#include "effects/play_effect.h"
#include "engine/render/renderer.h"
#include "items/inventory/item_data_one.h"
#include "items/treasure_info.h"
#include "mapobjects/field.h"
#include "mapobjects/tint.h"
#include "resources/models/mesh_mgr.h"
#include "resources/sound/sound_ids.h"
#include "screens/hud/win_party.h"
#include "ui/message_box.h"
#include "ui/messages/message.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

// Content codes: 0 shows the flag's treasure, those below the key are boss keys, those above name a model.
constexpr uint32_t CONTENT_CATALOGUE = 0;
constexpr uint32_t CONTENT_DUNGEON_KEY = 32;

constexpr MulId DUNGEON_KEY_MODEL{5, 1, 1};
constexpr MulId BOSS_KEY_MODEL{5, 1, 2};
constexpr MulId DUNGEON_KEY_MESSAGE{0, 0, 40};
constexpr MulId BOSS_KEY_MESSAGE{0, 0, 50};
// These slots index both the tint of the model and the colours of the wearer's shape, so the two
// must keep the same numbering.
constexpr int SKIN_SLOT = 2;
constexpr int HAIR_SLOT = 3;

bool isSharingScreenshot() {
    const CShareController* share = CMainSystem::Instance() ? CMainSystem::Instance()->share() : nullptr;
    return share && share->isShare();
}

}  // namespace

bool CTreasure::initialize(uint32_t mMap, uint8_t, int dir, ObjectParams param) {
    m_mMap = mMap;
    m_param.assign(param.begin(), param.end());
    // A chest refused here never reaches setUp: m_isUsable stays false, so tick skips it and a
    // touch answers Sliding.
    if (param.size() < 3) return false;
    m_dir = dir;
    m_mMesh = param[1];
    setUp(2);
    return true;
}

void CTreasure::setUp(size_t idxFlagParam) {
    // Must come first, since isLocked answers true for an unusable chest and the door state below
    // would then be shut even for an opened one.
    m_isUsable = true;
    m_idxFlag = m_param[idxFlagParam];
    // With idxFlagParam 2, three parameters leave no appear flags and give -1, while five give 3,
    // the first of two.
    m_idxAppearFlag = m_param.size() > idxFlagParam + 1 ? static_cast<int>(idxFlagParam + 1) : -1;
    setDoorState(!isLocked());
    // Taken before the first updateState, so that a chest already visible when it is placed does
    // not play the discovery sound.
    m_oldAppear = isAppear();
    m_aComponent = BriselUtility::getComponentsWithoutType<CTreasure>(node());
    updateState();
}

bool CTreasure::isLocked() const {
    return !m_isUsable || !field::checkFlag(m_idxFlag);
}

bool CTreasure::isAppear() const {
    return m_idxAppearFlag < 0 || !isLocked() || field::checkFlags(m_param, m_idxAppearFlag);
}

void CTreasure::tick() {
    // A shared screenshot also pauses an opening in progress, as neither its steps nor its finish
    // run.
    if (!m_isUsable || isSharingScreenshot()) return;
    if (!isOpening()) {
        updateState();
    } else if (!m_look.player() || m_state == e_Step::Ending) {
        // Also reached when the player is gone in the middle of a step, so the holds, the model
        // and the music are given back then too.
        finish();
    } else if (!m_look.player()->isMove()) {
        // beginOpening sends the player to the cell in front, and no step runs while the player is
        // still moving.
        runStep(*m_look.player());
    }
}

void CTreasure::updateState() {
    const bool isShown = isAppear();
    BriselUtility::setComponetsState(m_aComponent, isShown);
    // Returning before m_oldAppear is updated keeps the change pending: a chest that appears
    // meanwhile plays its sound in the first active update.
    if (!isGimmickActive()) return;
    if (isShown && !m_oldAppear) playSE(c_SE::FindOut);
    m_oldAppear = isShown;
}

void CTreasure::touch(CChar& chr) {
    if (!isAppear()) return;
    CPlayer* player = field::asPlayer(chr);
    if (!m_isUsable || (!isLocked() && !isOpening())) {
        // An opened chest stays unlocked after its show, so this case keeps it from being opened
        // twice.
        chr.setEnterResult(e_EnterResult::Sliding);
    } else if (isOpening() || !player || player->blockInput()) {
        chr.setEnterResult(e_EnterResult::Through);
    } else if (m_isOwnStepDue && !player->isMove()) {
        // A player still against the chest when its refusal is answered, or pushed into it, would be refused again
        // at once, and again: after a refusal only the player's own step tries the chest.
        chr.setEnterResult(e_EnterResult::Stop);
    } else if (const e_TreasureError eError = check(); eError != e_TreasureError::None) {
        error(*player, eError);
        chr.setEnterResult(e_EnterResult::Stop);
    } else {
        beginOpening(*player);
        chr.setEnterResult(e_EnterResult::Through);
    }
}

void CTreasure::error(CPlayer& player, e_TreasureError eError) {
    m_isOwnStepDue = true;
    m_look.setPlayer(player);
    m_look.hold();
    // The error's value is the last part of the message identifier, so ItemBoxNoEmpty, which is 1,
    // reads text 2.0.1. Reordering the enum changes the texts.
    const std::string text = CMessage::system->text(MulId::Id(2, 0, static_cast<uint32_t>(eError)));
    if (!CMessageBox::create(text, CMessageBox::e_Type::Ok, 0, CMessageBox::bind(this, &CTreasure::dlMBError))) {
        // With no box there will be no answer to call dlMBError, and the player would stay held.
        m_look.letGo();
    }
}

bool CTreasure::dlMBError(e_MessageBoxKind eKind, int) {
    // A cancel leaves the hold in place; another answer ends it.
    if (eKind == e_MessageBoxKind::Cancel) return false;
    m_look.letGo();
    return true;
}

std::shared_ptr<CMeshResource> CTreasure::getTreasure() {
    COwnData& own = *COwnData::Instance();
    // The flag's number doubles as the treasure's, and takeContent needs m_eTreasure for content
    // code 0, so this precedes it.
    m_eTreasure = CTreasureInfo::convert(static_cast<e_TreasureId>(m_idxFlag));
    own.setFlag(m_idxFlag);
    own.calcTreasureLevel(true);
    const uint32_t model = takeContent();
    if (CWinParty* status = findWindow<CWinParty>()) status->refresh();
    // Saved after takeContent, so that the flag and a raised key count go into the same save.
    own.save();
    return referenceModel(model);
}

/// Answers the content's model, or 0.
uint32_t CTreasure::takeContent() {
    // Zero has to be tested first, as it would also pass the boss key test below. Code 7 is a boss
    // key, 32 adds one dungeon key, and 33 shows model 5.1.33. The two keys also set m_mMessage,
    // which getTreasureComment prefers.
    if (m_mMesh == CONTENT_CATALOGUE) {
        const t_TreasureInfo* info = CTreasureInfo::get(m_eTreasure);
        return info ? info->mMesh : 0;
    }
    if (m_mMesh < CONTENT_DUNGEON_KEY) {
        m_mMessage = BOSS_KEY_MESSAGE;
        return BOSS_KEY_MODEL;
    }
    if (m_mMesh == CONTENT_DUNGEON_KEY) {
        COwnData::Instance()->setKeynum(COwnData::Instance()->keynum() + 1);
        m_mMessage = DUNGEON_KEY_MESSAGE;
        return DUNGEON_KEY_MODEL;
    }
    return MulId::Id(5, 1, m_mMesh);
}

std::shared_ptr<CMeshResource> CTreasure::referenceModel(uint32_t mMesh) {
    // Null is a normal answer: lift then aims the camera at the player and the show goes on
    // without a model.
    return mMesh != 0 && CMeshMgr::Instance() ? CMeshMgr::Instance()->reference(mMesh, true) : nullptr;
}

Node* CTreasure::instantiateMesh(CMeshResource& cMR) {
    return cMR.instantiate(true);
}

Node* CTreasure::instantiateItem(CMeshResource& cMR, const CItemDataOne& item) const {
    Node* model = cMR.instantiate(true);
    if (!model) return nullptr;
    const auto materials = BriselUtility::getMaterials(*model);
    if (materials.empty()) log::warning("can't find item model's renderer");
    for (const auto& material : materials) item.setMaterialColor(*material);
    // A hat comes on a head, and armour with hands.
    if (const CPlayer* wearer = m_look.player()) {
        Tint tint(*model);
        for (const int slot : {SKIN_SLOT, HAIR_SLOT}) tint.set(slot, wearer->shape()->colors()[slot]);
    }
    return model;
}

std::string CTreasure::getTreasureComment() const {
    // Only the keys set m_mMessage; other contents use the treasure's own text, or an empty one if
    // it has none.
    if (m_mMessage != 0) return CMessage::reward->text(m_mMessage);
    return CTreasureInfo::getTreasureComment(m_eTreasure, false).value_or("");
}

uint32_t CTreasure::bgm() const {
    return c_BGM::RareTreasure;
}

uint32_t CTreasure::seOpen() const {
    return c_SE::TreasureOpen;
}

}  // namespace brisel
