/*
 * Advances a wait icon by elapsed time, not by calls, rewriting two digits in its part's name.
 */
#include "screens/system/wait_icon.h"

namespace brisel {
namespace {

constexpr float WAIT_FRAMES = 12.0f;
constexpr float WAIT_FRAMES_PER_SECOND = 8.0f;
constexpr int TENS_CHARACTER = 2;
constexpr int ONES_CHARACTER = 3;

}  // namespace

void CWaitIcon::update() {
    if (!m_ctlWait) return;
    // fmod keeps the frame below 12, so both characters stay digits: 9.7 gives '0' and '9', 11.5
    // gives '1' and '1'.
    m_fAnimation = std::fmod(m_fAnimation + deltaTime() * WAIT_FRAMES_PER_SECOND, WAIT_FRAMES);
    const int frame = static_cast<int>(m_fAnimation);
    FiveCC part(m_ctlWait->partId());
    part.setAt(TENS_CHARACTER, static_cast<char>('0' + frame / 10));
    part.setAt(ONES_CHARACTER, static_cast<char>('0' + frame % 10));
    m_ctlWait->setPartId(part);
}

}  // namespace brisel
