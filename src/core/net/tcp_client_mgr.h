#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/net/tcp_buffer.h"

namespace brisel {

/// A client for a packet protocol over one TCP connection, for a game with a server to derive from. Packets travel in
/// numbered frames; frames are read on the socket's thread and their packets handled on the main thread, in `update`.
class CTcpClientMgr {
public:
    enum class e_State { None, Connect, Accept, Disconnect };

    static constexpr uint32_t PACKET_MAGIC_NO = 0x5B21'C7E4;
    static constexpr int E_SYSTEM_PACKET_ACCEPT = 0;
    static constexpr int E_SYSTEM_PACKET_HEART_BEAT = 1;
    /// The bytes of a frame's header, and of a packet's.
    static constexpr int packetHeaderSize = 16;
    static constexpr int packetSize = 12;

    explicit CTcpClientMgr(std::function<int()> reachability = engine::networkReachability);
    virtual ~CTcpClientMgr();

    virtual std::string ToString() const { return m_sName; }
    /// Blocks for up to `connecttimeout` seconds. 0 when connected, -1 without a network, -2 after that time, -3
    /// without a server's name, -4 for a socket error. `timeout` is in milliseconds.
    virtual int connect(const std::string& sServer, int iPort, uint32_t uCryptCode, int connecttimeout, int timeout);
    /// Queues a packet for the next `update`. -1 before the server has accepted, and for data that no packet can hold.
    virtual int send(int iType, engine::ByteView buffer, int size, uint32_t cryptKey);
    /// Once in every frame.
    void update();
    /// Both end the connection; the second then calls `onDisconnected`.
    void close();
    void disconnect();

    e_State state() const { return m_eState; }
    bool isConnected() const { return m_eState == e_State::Accept; }

protected:
    /// For every packet that is not the system's own.
    virtual int dispatch(int /*iProtocolType*/, engine::ByteView /*aBuffer*/) { return 0; }
    virtual int onHeartbeat();
    virtual int onAccept() { return 0; }
    virtual int onDisconnected() { return 0; }
    virtual uint32_t getCryptKey() const;
    virtual uint32_t getCryptCode() const { return m_uCryptCode; }
    /// The cipher of packets with a key. This client has none.
    virtual engine::Bytes encrypt(uint64_t /*uIV*/, engine::ByteView /*aBuffer*/, int /*iLength*/) { return {}; }
    virtual engine::Bytes decrypt(uint64_t /*uIV*/, engine::ByteView /*aBuffer*/, int /*iLength*/) { return {}; }

private:
    struct t_PacketHeader {
        uint32_t m_uCryptCode = 0;
        uint16_t m_uNum = 0;
        uint16_t m_uCount = 0;
        uint32_t m_uMagicNo = 0;
        int32_t m_iSize = 0;
    };
    struct CPacket {
        uint64_t m_uCryptKey = 0;  ///< 0 for plain data
        int m_iType = 0;
        int m_iSize = 0;
        uint16_t m_uCount = 0;
        engine::Bytes m_buffer;
    };

    int failToConnect(std::string_view kind, std::string_view reason, int result);
    void handlePackets();
    void sendPackets();

    // The chain of reads.
    void beginReadHeader();
    void onReadHeader(const CTcpBuffer::Result& result);
    void onReadBody(const CTcpBuffer::Result& result);
    void refuseFrame(std::string_view reason);

    e_State m_eState = e_State::None;
    std::unique_ptr<engine::TcpStream> m_client;
    std::unique_ptr<CTcpBuffer> m_buffer;
    std::mutex m_lockQue;
    t_PacketHeader m_tHeader;
    std::vector<CPacket> m_queRecvPacket;
    /// The numbers of the next packet and the next frame, in each direction.
    uint16_t m_uRecvCount = 0;
    uint16_t m_uPacketRecvCount = 0;
    std::vector<CPacket> m_queSendPacket;
    uint16_t m_uSendCount = 0;
    uint16_t m_uPacketSendCount = 0;
    uint32_t m_uCryptCode = 0;
    int m_networkReachability = 0;
    std::string m_sName = "none";
    std::mutex m_lockRead;
    bool m_isRead = false;
    std::function<int()> m_askReachability;
};

}  // namespace brisel
