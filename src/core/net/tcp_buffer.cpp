/*
 * Collects a block of known size from the pieces a stream delivers, and lets one write run at a
 * time. beginRead starts a block; each completion passes its result to endRead, which adds the
 * bytes and asks for more until the block is full. Closing is final: a failure or the end of the
 * stream sets m_isClose, after which endRead and write return false.
 */
#include "core/net/tcp_buffer.h"

#include <algorithm>

#include "core/prelude.h"

namespace brisel {

CTcpBuffer::CTcpBuffer(engine::TcpStream& stream, int timeout) : m_buffer(16), m_stream(stream) {
    stream.setTimeouts(std::chrono::milliseconds(timeout));
}

void CTcpBuffer::beginRead(int size, Completion callback) {
    m_callback = std::move(callback);
    m_offset = 0;
    m_size = static_cast<size_t>(std::max(size, 0));
    readRest();
}

// The size is only the peer's claim, so the memory grows with what really arrives.
void CTcpBuffer::readRest() {
    // A block of 100 bytes grows a new buffer from 16 to 32, 64 and then 100.
    if (m_offset == m_buffer.size()) m_buffer.resize(std::min(m_size, 2 * m_offset));
    m_stream.readSome(std::span(m_buffer).first(std::min(m_size, m_buffer.size())).subspan(m_offset), m_callback);
}

bool CTcpBuffer::endRead(const Result& result) {
    if (m_isClose) return false;
    if (!result.failure.empty()) fail(result.failure);
    if (result.bytes == 0) close();
    // Tested again, since the lines above or another thread may have closed the buffer.
    if (m_isClose) return false;

    m_offset += result.bytes;
    if (m_offset == m_size) return true;
    readRest();
    return false;
}

bool CTcpBuffer::write(engine::Bytes buffer) {
    if (m_isClose) return false;
    if (m_isWrite.exchange(true)) {
        // Two writes at once would mix their bytes.
        log::warning("stream is writing now");
        return false;
    }
    m_stream.write(std::move(buffer), [this](const Result& result) { onEndWrite(result); });
    return true;
}

void CTcpBuffer::onEndWrite(const Result& result) {
    if (!result.failure.empty()) return fail(result.failure);
    if (!m_isWrite.exchange(false)) log::warning("stream is not writing now");
}

void CTcpBuffer::fail(const std::string& reason) {
    log::info("{}", reason);
    close();
}

void CTcpBuffer::close() {
    // The exchange lets shutDown run once, whichever thread closes first.
    if (!m_isClose.exchange(true)) m_stream.shutDown();
}

}  // namespace brisel
