/*
 * Keeps the picture slots of a control. Setters for texture, part and size store a value and call
 * markSlot; updateTexture then takes the slots whose update bit is set, fetches the mesh of their
 * texture and builds parts from it. A mesh may still be loading when it is fetched, so a slot can
 * hold a mesh without parts, and parts are built only through getWindowMesh, which hides an
 * unloaded one. Sizes left at zero are filled in from the parts built.
 */
#include "ui/ctrl_base.h"
#include "ui/render/window_mesh.h"
#include "ui/window_base.h"

namespace brisel {
namespace {

/// The character of a part's name that, as "_", stands for "0" in the normal look and "1" in the pressed one.
constexpr int LOOK_CHARACTER = 4;

}  // namespace

bool CWinCtrlBase::checkSlot(int slot) {
    if (slot >= 0 && slot < nTexture) return true;
    log::error("texture index is illegal:{}", slot);
    return false;
}

uint32_t CWinCtrlBase::getTextureId(int slot) const {
    if (!checkSlot(slot)) return 0;
    const t_Texture& texture = m_aTexture[slot];
    // With texId 0 and partId 7 this gives the window's texture; with both 0 it gives 0, which
    // updateTexture takes as an empty slot.
    return texture.texId == 0 && texture.partId != 0 ? m_cWindowBase->texId() : texture.texId;
}

void CWinCtrlBase::setTextureId(int slot, uint32_t texId) {
    if (!checkSlot(slot) || m_aTexture[slot].texId == texId) return;
    m_aTexture[slot].texId = texId;
    // updateTexture fetches a mesh only where none is held, so keeping this one would build the
    // new parts from the old texture.
    m_aTexture[slot].cWindowMesh.reset();
    markSlot(slot);
}

uint32_t CWinCtrlBase::getPartId(int slot) const {
    return checkSlot(slot) ? m_aTexture[slot].partId : 0;
}

void CWinCtrlBase::setPartId(int slot, uint32_t partId) {
    if (!checkSlot(slot) || m_aTexture[slot].partId == partId) return;
    // The mesh is kept, since a different part is cut from the same texture; only the parts have
    // to be built again.
    m_aTexture[slot].partId = partId;
    markSlot(slot);
}

WinColor CWinCtrlBase::getColor(int slot) const {
    // An illegal slot gives white without a log entry, unlike the getters that go through
    // checkSlot.
    return slot >= 0 && slot < nTexture ? m_aTexture[slot].color : WinColor::white;
}

void CWinCtrlBase::setColor(int slot, WinColor color) {
    if (slot >= 0 && slot < nTexture) m_aTexture[slot].color = color;
}

Vec2 CWinCtrlBase::getTextureSize(int slot) const {
    return checkSlot(slot) ? getRatioValue(m_aTexture[slot].size) : Vec2();
}

void CWinCtrlBase::setTextureSize(int slot, const RatioPair& size) {
    if (!checkSlot(slot)) return;
    m_aTexture[slot].size = size;
    markSlot(slot);
}

void CWinCtrlBase::setTextureSize(int slot, Vec2 size) {
    RatioPair pair;
    pair.set(size);
    setTextureSize(slot, pair);
}

Vec2 CWinCtrlBase::getTextureOffset(int slot) const {
    return checkSlot(slot) ? getRatioValue(m_aTexture[slot].offset) : Vec2();
}

void CWinCtrlBase::setTextureOffset(int slot, const RatioPair& offset) {
    // No markSlot here: createParts uses the part and the size but not the offset, so the parts
    // stay valid.
    if (checkSlot(slot)) m_aTexture[slot].offset = offset;
}

void CWinCtrlBase::setTextureOffset(int slot, Vec2 offset) {
    if (checkSlot(slot)) m_aTexture[slot].offset.set(offset);
}

const Parts* CWinCtrlBase::getParts(int slot) const {
    return checkSlot(slot) ? m_aTexture[slot].parts.get() : nullptr;
}

CWindowMesh* CWinCtrlBase::windowMesh(int slot) const {
    return slot >= 0 && slot < nTexture ? m_aTexture[slot].cWindowMesh.get() : nullptr;
}

// Stricter than windowMesh, which also returns a mesh that is still loading.
CWindowMesh* CWinCtrlBase::getWindowMesh(int slot) const {
    CWindowMesh* mesh = windowMesh(slot);
    return mesh && mesh->isLoaded() ? mesh : nullptr;
}

void CWinCtrlBase::setWindowMesh(int slot, CWindowMesh* mesh) {
    if (slot >= 0 && slot < nTexture) m_aTexture[slot].cWindowMesh = mesh;
}

void CWinCtrlBase::updateTexture() {
    for (int slot = 0; slot < nTexture; ++slot) {
        // One bit per slot, counted up from TEXID0: slot 3 is TEXID0 << 3, so the flags of the
        // slots must be consecutive bits.
        const uint32_t bit = e_UpdateFlag::TEXID0 << slot;
        if (!(m_eUpdateFlag & bit)) continue;
        t_Texture& texture = m_aTexture[slot];
        const uint32_t texId = getTextureId(slot);
        if (texId == 0) {
            m_eUpdateFlag &= ~bit;
            // Without a texture there is nothing to wait for, so the request is finished and the
            // old picture is dropped.
            texture.parts.reset();
            continue;
        }
        if (!texture.cWindowMesh) texture.cWindowMesh = m_cWindowBase->getWindowMesh(texId);
        // The bit stays set while the mesh loads, so the next call tries this slot again.
        if (!getWindowMesh(slot)) continue;
        // Cleared before the rebuild, because onResetParts can reach setTextureSize and its
        // markSlot; clearing afterwards would wipe out a bit set in there.
        m_eUpdateFlag &= ~bit;
        onResetParts(slot);
    }
}

// Rebuilds every slot with a loaded mesh whatever its update bit says, then passes the call on to
// the contents.
void CWinCtrlBase::resetParts() {
    for (int slot = 0; slot < nTexture; ++slot) {
        if (getWindowMesh(slot)) onResetParts(slot);
    }
    for (const auto& item : m_aContents) item->resetParts();
    if (!hasItems() && m_contents) m_contents->resetParts();
}

void CWinCtrlBase::onResetParts(int slot) {
    if (!getWindowMesh(slot)) return;
    m_aTexture[slot].parts = createParts(slot, getTextureSize(slot));
    // Runs after the parts are stored, as their natural size is what fills a zero axis.
    adjustSize(m_aTexture[slot].parts.get(), slot);
}

std::shared_ptr<const Parts> CWinCtrlBase::createParts(int slot, Vec2 size) const {
    const CWindowMesh* mesh = getWindowMesh(slot);
    if (!mesh) return nullptr;
    const std::optional<Parts> parts = mesh->create(m_aTexture[slot].partId, size, e_Anchor::LeftTop);
    return parts ? std::make_shared<Parts>(*parts) : nullptr;
}

void CWinCtrlBase::adjustSize(const Parts* parts, int slot) {
    const Vec2 size = getTextureSize(slot);
    if (!parts || (size.x != 0.0f && size.y != 0.0f)) return;
    // Only the zero axes are replaced: a size of (0, 40) with parts 63.7 wide becomes (63, 40).
    // Once both axes are set, the check above returns early and the slot is not marked again from
    // here.
    setTextureSize(slot, Vec2(size.x == 0.0f ? std::floor(parts->width()) : size.x,
                              size.y == 0.0f ? std::floor(parts->height()) : size.y));
}

void CWinCtrlBase::getParts2State(TwoLooks& parts, int slot) {
    const CWindowMesh* mesh = getWindowMesh(slot);
    if (!mesh) return;
    FiveCC name(m_aTexture[slot].partId);
    // A name such as "BTNA_" yields "BTNA0" for look 0 and "BTNA1" for look 1; any other name is
    // used unchanged for both.
    const bool hasTwoPictures = name.at(LOOK_CHARACTER) == '_';
    for (size_t look = 0; look < parts.size(); ++look) {
        if (hasTwoPictures) name.setAt(LOOK_CHARACTER, static_cast<char>('0' + look));
        std::optional<Parts> made = mesh->create(name, getTextureSize(slot), e_Anchor::LeftTop);
        // With a single picture, the pressed look is the same part at half its colour.
        if (made && !hasTwoPictures && look == 1) made->setColor(made->color() * 0.5f);
        parts[look] = made ? std::make_shared<Parts>(*made) : nullptr;
        // Inside the loop on purpose: a size filled in from the first look is read again for the
        // second, so both come out equally large.
        adjustSize(parts[look].get(), slot);
    }
}

bool CWinCtrlBase::isEnableToRender() const {
    const t_Texture& texture = m_aTexture[0];
    // Only slot 0 decides. With neither texture nor part it has nothing to load, so the control
    // need not wait.
    return (texture.texId == 0 && texture.partId == 0) || getWindowMesh(0);
}

void CWinCtrlBase::render(WinColor color, const ClipRect* clip) {
    render(m_absPosition, windowMesh(), m_cTextMesh, color, clip);
}

void CWinCtrlBase::renderParts(CWindowMesh* mesh, const Parts* parts, const Vec3& pos, WinColor color,
                               const ClipRect* clip) {
    if (mesh && parts) mesh->request(*parts, pos, color, CSprite::Flag_UVRotate0, clip);
}

void CWinCtrlBase::renderSlot(int slot, const Vec3& pos, WinColor color, const ClipRect* clip) const {
    if (!isSlotDrawable(slot)) return;
    const t_Texture& texture = m_aTexture[slot];
    // The slot's own colour tints the one passed in.
    renderParts(texture.cWindowMesh, texture.parts.get(), slotPosition(slot, pos), color * texture.color, clip);
}

}  // namespace brisel
