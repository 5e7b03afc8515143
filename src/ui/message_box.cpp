#include "ui/message_box.h"

#include <algorithm>
#include <utility>

namespace brisel {
namespace {

using BoxType = CMessageBox::e_Type;

/// The height of the box beyond that of its message.
constexpr float BOX_EXTRA_HEIGHT = 24.0f + 300.0f;
/// The distance between neighbouring buttons, by how many there are.
constexpr float BUTTON_PITCH[] = {0.0f, 0.0f, 320.0f, 240.0f};

struct BoxButton {
    size_t slot;
    uint32_t id;
    e_MessageBoxKind answer;
    std::array<BoxType, 2> shownIn;

    bool isShownIn(BoxType type) const { return shownIn[0] == type || shownIn[1] == type; }
};

/// In slot order, which is from left to right.
constexpr BoxButton BOX_BUTTONS[] = {
    {CMessageBox::CANCEL,
     CMessageBox::BUTTON_CANCEL,
     e_MessageBoxKind::Cancel,
     {BoxType::OkCancel, BoxType::YesNoCancel}},
    {CMessageBox::NO, CMessageBox::BUTTON_NO, e_MessageBoxKind::No, {BoxType::YesNo, BoxType::YesNoCancel}},
    {CMessageBox::OK, CMessageBox::BUTTON_OK, e_MessageBoxKind::Ok, {BoxType::Ok, BoxType::OkCancel}},
    {CMessageBox::YES, CMessageBox::BUTTON_YES, e_MessageBoxKind::Yes, {BoxType::YesNo, BoxType::YesNoCancel}},
};
static_assert(std::size(BOX_BUTTONS) == CMessageBox::NUM && [] {
    for (size_t i = 0; i < std::size(BOX_BUTTONS); ++i) {
        if (BOX_BUTTONS[i].slot != i) return false;
    }
    return true;
}());

std::string windowMessage(uint32_t mMsgId) {
    const CWindowMgr* manager = CWindowMgr::Instance();
    return manager ? manager->getCaption(mMsgId) : "";
}

}  // namespace

CMessageBox* CMessageBox::create(std::string_view msg, e_Type eType, int iMsgBoxId, IMessageBox* iMB) {
    return ask({std::string(msg), eType, iMsgBoxId, iMB, nullptr, dynamic_cast<CWindowBase*>(iMB)});
}

CMessageBox* CMessageBox::create(std::string_view msg, e_Type eType, int iMsgBoxId, DlMessageBox dlMessageBox) {
    return ask({std::string(msg), eType, iMsgBoxId, nullptr, std::move(dlMessageBox), nullptr});
}

CMessageBox* CMessageBox::create(uint32_t mMsgId, e_Type eType, int iMsgBoxId, IMessageBox* iMB) {
    return create(windowMessage(mMsgId), eType, iMsgBoxId, iMB);
}

CMessageBox* CMessageBox::create(uint32_t mMsgId, e_Type eType, int iMsgBoxId, DlMessageBox dlMessageBox) {
    return create(windowMessage(mMsgId), eType, iMsgBoxId, std::move(dlMessageBox));
}

CMessageBox* CMessageBox::ask(t_Question question) {
    CMessageBox* box = CMessageBoxBase::create(question.parent);
    if (!box) return nullptr;
    // Put over the question that another asker waits on, the new one would take its answer, and leave that asker
    // waiting for ever: a chest that holds the hero, a share that holds the field. It waits its turn instead.
    if (box->m_bAsked && !std::exchange(box->m_bAnswering, false)) {
        box->m_aWaiting.push_back(std::move(question));
    } else {
        box->show(std::move(question));
    }
    return box;
}

void CMessageBox::show(t_Question question) {
    m_bAsked = true;
    m_bClick = false;
    m_bToldCancel = false;
    m_iMessageBox = question.iMessageBox;
    m_dlMessageBox = std::move(question.dlMessageBox);
    if (parent() != question.parent.get()) setParent(question.parent);
    m_msgBoxId = question.iMsgBoxId;
    setType(question.eType);
    setCaption(question.msg);
}

bool CMessageBox::showNext() {
    if (m_aWaiting.empty()) return false;
    t_Question next = std::move(m_aWaiting.front());
    m_aWaiting.pop_front();
    show(std::move(next));
    return true;
}

void CMessageBox::onCreate() {
    m_cCaption = find(RICHTEXT_MESSAGE);
    if (m_cCaption && !CWindowBase::caption().empty()) m_cCaption->setCaption(CWindowBase::caption());
}

void CMessageBox::onUpdate() {
    if (m_cCaption) setHeight(m_cCaption->height() + BOX_EXTRA_HEIGHT);
}

void CMessageBox::setType(e_Type eType) {
    if (!std::exchange(m_bButtonsFound, true)) {
        for (const BoxButton& button : BOX_BUTTONS) m_aButton[button.slot] = find(button.id);
    }
    m_eType = eType;
    const auto shown = std::ranges::count_if(BOX_BUTTONS, [eType](const BoxButton& b) { return b.isShownIn(eType); });
    const float pitch = BUTTON_PITCH[shown];
    float x = -pitch * static_cast<float>(shown - 1) * 0.5f;
    for (const BoxButton& button : BOX_BUTTONS) {
        CWinCtrlBase* ctrl = m_aButton[button.slot];
        if (!ctrl) continue;
        ctrl->setHide(!button.isShownIn(eType));
        if (ctrl->hide()) continue;
        ctrl->setPosition(Vec2(x, ctrl->position().y));
        x += pitch;
    }
}

const std::string& CMessageBox::caption() const {
    return m_cCaption ? m_cCaption->caption() : CWindowBase::caption();
}

void CMessageBox::setCaption(std::string_view caption) {
    CWindowBase::setCaption(caption);
    if (m_cCaption) m_cCaption->setCaption(CWindowBase::caption());
}

void CMessageBox::onClick(CWinCtrlBase& cCtrl) {
    // Only a button counts as the click: after a tap on the text, a close would otherwise answer nobody at all.
    const auto button = std::ranges::find(BOX_BUTTONS, cCtrl.id(), &BoxButton::id);
    if (button != std::end(BOX_BUTTONS)) answer(button->answer);
}

void CMessageBox::answer(e_Kind eKind) {
    // Copies, since a receiver that asks a new question replaces them.
    const int id = m_msgBoxId;
    const DlMessageBox delegate = m_dlMessageBox;
    const Ref<IMessageBox> receiver = m_iMessageBox;

    m_bClick = true;
    m_bAnswering = true;
    if (delegate) delegate(eKind, id);
    if (receiver) receiver->iMessageBox(eKind, id);
    const bool isReused = !std::exchange(m_bAnswering, false);
    if (!isReused && !isClose() && !showNext()) close(0);
}

bool CMessageBox::onClose(int) {
    if (m_bClick || m_bAnswering) return true;
    m_bAnswering = true;
    const bool mayClose = askToCancel();
    const bool isReused = !std::exchange(m_bAnswering, false);
    return mayClose && !isReused && !showNext();
}

void CMessageBox::destroyed() {
    // Removed without a close that it could refuse, or dropped with the scene: nobody stays waiting for an answer.
    const bool isAnswered = m_bClick || m_bToldCancel || isClose() || !m_bAsked;
    if (!isAnswered) tellCancel({{}, m_eType, m_msgBoxId, m_iMessageBox, m_dlMessageBox, parent()});
    for (const t_Question& question : std::exchange(m_aWaiting, {})) tellCancel(question);
    CMessageBoxBase::destroyed();
}

void CMessageBox::tellCancel(const t_Question& question) {
    if (question.dlMessageBox) question.dlMessageBox(e_Kind::Cancel, question.iMsgBoxId);
    if (question.iMessageBox) question.iMessageBox->iMessageBox(e_Kind::Cancel, question.iMsgBoxId);
}

bool CMessageBox::askToCancel() {
    m_bToldCancel = true;
    const int id = m_msgBoxId;
    if (const DlMessageBox delegate = m_dlMessageBox) return delegate(e_Kind::Cancel, id);
    const Ref<CWindowBase> opener = parent();
    if (m_iMessageBox) m_iMessageBox->iMessageBox(e_Kind::Cancel, id);
    return !opener || opener->onCancel(id);
}

}  // namespace brisel
