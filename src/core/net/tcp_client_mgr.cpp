/*
 * Keeps one connection to a game server and exchanges numbered packets bundled into frames. The
 * stream's thread reads a header, then a body, and queues the packets it finds; update hands them
 * to the handlers and writes out what send has queued. m_lockQue guards the received queue, and
 * m_lockRead the choice between the two threads of who starts the next read. Frames and packets
 * are numbered separately, and a received number out of order ends the connection.
 */
#include "core/net/tcp_client_mgr.h"

#include <algorithm>

#include "core/config/brisel_config.h"
#include "core/records/variable.h"

namespace brisel {
namespace {

/// A packet's size field is read as 16 signed bits, and a frame's count as 16 unsigned ones.
constexpr size_t LARGEST_PACKET_DATA = 0x7FFF;
constexpr size_t MOST_PACKETS_IN_FRAME = 0xFFFF;

// The packet's key fills the low 32 bits and the connection's code the high ones: 5 and 2 give
// 0x200000005. A packet key of 0 stays 0 whatever the code is, which handlePackets takes as not
// encrypted.
uint64_t cipherKey(uint32_t packetKey, uint32_t cryptCode) {
    return packetKey == 0 ? 0 : packetKey | uint64_t{cryptCode} << 32;
}

}  // namespace

CTcpClientMgr::CTcpClientMgr(std::function<int()> reachability) : m_askReachability(std::move(reachability)) {}

CTcpClientMgr::~CTcpClientMgr() {
    close();
}

// Returns 0 on success, -1 without a network, -2 on a timeout, -3 for an empty name and -4 for a
// socket error. An existing connection is closed first.
int CTcpClientMgr::connect(const std::string& sServer, int iPort, uint32_t uCryptCode, int connecttimeout,
                           int timeout) {
    m_uCryptCode = uCryptCode;
    close();
    m_sName = fmt::format("[{}]({})", sServer, iPort);
    // Stored after close, which resets it to 0; update compares it with a fresh answer and
    // disconnects on a change.
    m_networkReachability = m_askReachability();
    if (m_networkReachability == 0) {
        log::error("internet reachability error:{}\n", m_sName);
        return -1;
    }
    if (sServer.empty()) return failToConnect("ArgumentNullException:", "the server has no name", -3);

    using Family = engine::TcpStream::Family;
    // A dot selects IPv4, so host names with dots do too; ::1 has none and selects IPv6.
    const Family family = sServer.find('.') != std::string::npos ? Family::IPv4 : Family::IPv6;
    try {
        m_client = std::make_unique<engine::TcpStream>(sServer, iPort, family, std::chrono::seconds(connecttimeout));
    } catch (const engine::SocketTimeout& failure) {
        return failToConnect("Timeout Exception:", failure.what(), -2);
    } catch (const engine::SocketError& failure) {
        return failToConnect("SocketException:", failure.what(), -4);
    }

    m_buffer = std::make_unique<CTcpBuffer>(*m_client, timeout);
    m_queRecvPacket.clear();
    m_queSendPacket.clear();
    m_isRead = m_client->hasData();
    if (m_isRead) beginReadHeader();
    log::info("{}", m_sName);
    // Not yet Accept: send refuses packets until the server's accept packet has been handled.
    m_eState = e_State::Connect;
    return 0;
}

int CTcpClientMgr::failToConnect(std::string_view kind, std::string_view reason, int result) {
    log::error("{}{}\n{}", kind, m_sName, reason);
    close();
    return result;
}

void CTcpClientMgr::close() {
    // First, so that the socket's thread is done with everything below.
    if (m_client) m_client->close();
    // The buffer refers to the stream, so it goes first.
    m_buffer.reset();
    m_client.reset();
    m_eState = e_State::Disconnect;
    m_networkReachability = 0;
    m_uRecvCount = m_uPacketRecvCount = m_uSendCount = m_uPacketSendCount = 0;
}

void CTcpClientMgr::disconnect() {
    close();
    onDisconnected();
}

void CTcpClientMgr::update() {
    if (!m_buffer) return;
    if (!m_client->isConnected() || m_buffer->isClose() || m_askReachability() != m_networkReachability)
        return disconnect();

    {
        // A read is also what finds out that the peer has closed.
        const std::scoped_lock lock(m_lockRead);
        // One read at a time, because each beginRead starts the shared buffer afresh.
        if (!m_isRead && (m_client->hasData() || m_client->hasEnded())) {
            m_isRead = true;
            beginReadHeader();
        }
    }
    handlePackets();
    sendPackets();
}

void CTcpClientMgr::handlePackets() {
    std::vector<CPacket> packets;
    {
        const std::scoped_lock lock(m_lockQue);
        // Swapping keeps the lock short, and the handlers run without it while new packets arrive.
        packets.swap(m_queRecvPacket);
    }
    for (CPacket& packet : packets) {
        if (!m_buffer) return;  // a handler has ended the connection
        if (packet.m_uCount != m_uRecvCount) {
            log::error("RecvCount Error:{}@{}:{}", packet.m_iType, m_uRecvCount, packet.m_uCount);
            return disconnect();
        }
        ++m_uRecvCount;
        if (packet.m_uCryptKey != 0) packet.m_buffer = decrypt(packet.m_uCryptKey, packet.m_buffer, packet.m_iSize);

        if (packet.m_iType == E_SYSTEM_PACKET_HEART_BEAT) {
            onHeartbeat();
        } else if (packet.m_iType == E_SYSTEM_PACKET_ACCEPT) {
            // Set before onAccept, so that the handler can already send.
            m_eState = e_State::Accept;
            onAccept();
        } else {
            dispatch(packet.m_iType, packet.m_buffer);
        }
    }
}

int CTcpClientMgr::onHeartbeat() {
    send(E_SYSTEM_PACKET_HEART_BEAT, {}, 0, 0);
    return 0;
}

uint32_t CTcpClientMgr::getCryptKey() const {
    return BriselConfig::keys().defaultPacketKey;
}

// Only queues the packet; sendPackets numbers and writes it later. A size of 0 or less gives a
// packet without data.
int CTcpClientMgr::send(int iType, engine::ByteView buffer, int size, uint32_t cryptKey) {
    const auto refuse = [&] {
        log::warning("can't send packet:{}", iType);
        return -1;
    };
    if (m_eState != e_State::Accept || size > std::ssize(buffer)) return refuse();

    engine::Bytes data;
    if (size > 0 && cryptKey != 0)
        data = encrypt(cipherKey(cryptKey, getCryptCode()), buffer, size);
    else if (size > 0)
        data.assign(buffer.begin(), buffer.begin() + size);
    // Checked after encryption, as the size of the encrypted data is what the packet carries.
    if (data.size() > LARGEST_PACKET_DATA) return refuse();
    m_queSendPacket.push_back({cryptKey, iType, static_cast<int>(data.size()), 0, std::move(data)});
    return 0;
}

void CTcpClientMgr::sendPackets() {
    // While a write is running, packets wait and go out together in a later frame.
    if (!m_buffer || m_queSendPacket.empty() || m_buffer->isWrite()) return;
    const auto packets = std::span(m_queSendPacket).first(std::min(m_queSendPacket.size(), MOST_PACKETS_IN_FRAME));
    uint32_t bodySize = 0;
    for (const CPacket& packet : packets) bodySize += packetSize + packet.m_iSize;

    CWriteVariable frame(packetHeaderSize + bodySize);
    frame.put(getCryptCode());
    frame.put(static_cast<uint16_t>(packets.size()));
    frame.put(m_uPacketSendCount++);
    frame.put(bodySize ^ PACKET_MAGIC_NO);
    frame.put(bodySize);
    for (const CPacket& packet : packets) {
        frame.put(static_cast<uint32_t>(packet.m_uCryptKey));
        frame.put(packet.m_iType);
        frame.put(static_cast<int16_t>(packet.m_iSize));
        frame.put(m_uSendCount++);
        frame.putBinary(packet.m_buffer);
    }
    // The span is a view of the queue, so the erase must follow the loop.
    m_queSendPacket.erase(m_queSendPacket.begin(), m_queSendPacket.begin() + std::ssize(packets));
    m_buffer->write(frame.copybuffer());
}

void CTcpClientMgr::beginReadHeader() {
    m_buffer->beginRead(packetHeaderSize, [this](const auto& result) { onReadHeader(result); });
}

void CTcpClientMgr::onReadHeader(const CTcpBuffer::Result& result) {
    if (!m_buffer->endRead(result)) return;
    CReadVariable header(m_buffer->buffer());
    // Braces evaluate from left to right, so the fields are read in the order sendPackets writes
    // them.
    m_tHeader = {header.getU32(), header.getU16(), header.getU16(), header.getU32(), header.getS32()};
    if (m_tHeader.m_iSize < 0 || m_tHeader.m_uMagicNo != (static_cast<uint32_t>(m_tHeader.m_iSize) ^ PACKET_MAGIC_NO))
        return refuseFrame("its check value is wrong");
    if (m_tHeader.m_uCount != m_uPacketRecvCount) return refuseFrame("its number is out of order");
    ++m_uPacketRecvCount;
    // The header is kept in m_tHeader because the body overwrites it in the same buffer.
    m_buffer->beginRead(m_tHeader.m_iSize, [this](const auto& piece) { onReadBody(piece); });
}

void CTcpClientMgr::onReadBody(const CTcpBuffer::Result& result) {
    if (!m_buffer->endRead(result)) return;
    try {
        CReadVariable body(m_buffer->buffer());
        for (int i = 0; i < m_tHeader.m_uNum; ++i) {
            CPacket packet{cipherKey(body.getU32(), m_tHeader.m_uCryptCode), body.getS32(), body.getS16(),
                           body.getU16()};
            packet.m_buffer = body.getBinary(packet.m_iSize);
            // Taken per packet, so update may handle the first packets of a frame before the last
            // is read.
            const std::scoped_lock lock(m_lockQue);
            m_queRecvPacket.push_back(std::move(packet));
        }
    } catch (const RecordError& failure) {
        return refuseFrame(failure.what());
    }

    // If nothing is waiting, m_isRead turns false and update starts the next read.
    const std::scoped_lock lock(m_lockRead);
    m_isRead = m_client->hasData();
    if (m_isRead) beginReadHeader();
}

void CTcpClientMgr::refuseFrame(std::string_view reason) {
    log::info("{} sent a bad frame: {}", m_sName, reason);
    // Closes the buffer only; update notices and disconnects on its own thread.
    m_buffer->close();
}

}  // namespace brisel
