/*
 * Drives the client against a real socket on the loopback address, with client and server sharing
 * one thread. connectAndAccept makes a fresh connection, serve writes raw bytes to it, and
 * updateUntil keeps updating the client until the expected effect shows. A frame is a header of 16
 * bytes followed by packets with headers of 12, and both frames and packets are numbered anew on
 * each connection. The accept packet takes frame 0 and packet 0, so what a test serves afterwards
 * counts from 1.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/net/gmsv_message.h"
#include "core/net/tcp_client_mgr.h"
#include "support/log_capture.h"

namespace brisel {
namespace {

using engine::Bytes;
using engine::ByteView;
using e_State = CTcpClientMgr::e_State;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes littleEndian(uint32_t value, int bytes = 4) {
    Bytes result;
    for (int i = 0; i < bytes; ++i) result.push_back(static_cast<uint8_t>(value >> 8 * i));
    return result;
}

// Key, type, size and number take 4 + 4 + 2 + 2 bytes. A key of 0 marks plain data; with another
// key, data must already hold the byte that the cipher adds.
Bytes packet(int type, int number, const Bytes& data = {}, uint32_t key = 0) {
    return littleEndian(key) + littleEndian(type) + littleEndian(data.size(), 2) + littleEndian(number, 2) + data;
}

// The check value at bytes 8 to 11 is computed from whatever size is passed, so a frame with an
// absurd size still passes that check and tests the size alone.
Bytes frameHeader(int number, int packets, uint32_t size) {
    return littleEndian(0xC0DE) + littleEndian(packets, 2) + littleEndian(number, 2) +
           littleEndian(size ^ CTcpClientMgr::PACKET_MAGIC_NO) + littleEndian(size);
}

Bytes frame(int number, int packets, const Bytes& body) {
    return frameHeader(number, packets, body.size()) + body;
}

/// Its cipher appends a byte, and takes it away again.
struct RecordingClient : CTcpClientMgr {
    // reachability is initialized only after the base class, so the lambda has a defined value to
    // read only from then on.
    RecordingClient() : CTcpClientMgr([this] { return reachability; }) {}

    int dispatch(int type, ByteView data) override {
        received.emplace_back(type, Bytes(data.begin(), data.end()));
        return 0;
    }
    int onDisconnected() override { return ++disconnections; }
    Bytes encrypt(uint64_t, ByteView data, int size) override {
        return Bytes(data.begin(), data.begin() + size) + Bytes{9};
    }
    Bytes decrypt(uint64_t key, ByteView data, int size) override {
        lastKey = key;
        return {data.begin(), data.begin() + size - 1};
    }

    int reachability = 1;
    std::vector<std::pair<int, Bytes>> received;
    int disconnections = 0;
    uint64_t lastKey = 0;
};

/// The test itself is the server, on the loopback address.
class TcpClient : public testing::Test {
protected:
    TcpClient() {
        // Port 0 lets the system pick a free one, which getsockname reads back. Listening starts
        // later, so until then a connection is refused.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~TcpClient() override {
        close(peer);
        close(listener);
    }

    void connectAndAccept() {
        // The system completes the handshake for a listening socket by itself, so connect can
        // return before accept is called and one thread is enough.
        listen(listener, 1);
        ASSERT_EQ(client.connect("127.0.0.1", port, 0xC0DE, 5, 1000), 0);
        close(std::exchange(peer, accept(listener, nullptr, nullptr)));
        const int on = 1;
        // Without this the system may hold back small writes, and the two parts of a split frame
        // could arrive as one.
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // An open socket is not enough: sending is refused until the accept packet has come.
        EXPECT_EQ(client.send(7, {}, 0, 0), -1);
        serve(frame(0, 1, packet(CTcpClientMgr::E_SYSTEM_PACKET_ACCEPT, 0)));
        ASSERT_TRUE(updateUntil([&] { return client.isConnected(); }));
    }
    void serve(ByteView bytes) { ASSERT_EQ(::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes)); }
    bool updateUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 20000 && !condition(); ++i) {
            client.update();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return condition();
    }
    Bytes take(size_t count) {
        Bytes bytes(count);
        pollfd question{peer, POLLIN, 0};
        // MSG_WAITALL blocks until count bytes are in, so count must not exceed what the client
        // sends. If nothing comes in time, the zeroed buffer makes the caller's comparison fail.
        if (updateUntil([&] { return poll(&question, 1, 0) > 0; })) recv(peer, bytes.data(), count, MSG_WAITALL);
        return bytes;
    }

    test::LogCapture log;
    RecordingClient client;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int peer = -1;
    int port = 0;
};

TEST_F(TcpClient, FramesMayBeSplitAndJoinedAnywhere) {
    const Bytes longData(40, 5);
    const Bytes stream =
        frame(1, 2, packet(7, 1, longData) + packet(8, 2)) + frame(2, 1, packet(9, 3, {1, 2, 9}, 0xAB));
    // Each cut gets a new connection, so the numbering starts over. The cut may fall inside a
    // header, within data or between the frames, and whatever follows it arrives in one piece.
    for (size_t cut = 0; cut < stream.size(); ++cut) {
        client.received.clear();
        connectAndAccept();
        serve(std::span(stream).first(cut));
        client.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        serve(std::span(stream).subspan(cut));
        ASSERT_TRUE(updateUntil([&] { return client.received.size() == 3; })) << cut;
        EXPECT_THAT(client.received,
                    testing::ElementsAre(std::pair(7, longData), std::pair(8, Bytes()), std::pair(9, Bytes{1, 2})));
    }
    // The third argument of connect forms the upper half of the cipher's key, the packet's own key
    // the lower.
    EXPECT_EQ(client.lastKey, 0xC0DE'000000ABu);
    EXPECT_EQ(client.disconnections, 0);
}

TEST_F(TcpClient, QueuedPacketsLeaveAsOneFrameAndHeartbeatsAreAnswered) {
    connectAndAccept();
    const Bytes tooLong(32768);
    EXPECT_EQ(client.send(5, Bytes{1, 2, 3}, 2, 0), 0);
    EXPECT_EQ(client.send(4, tooLong, 32768, 0), -1);
    // A packet holds at most 32767 bytes, and the byte that the cipher adds takes this one over
    // the limit.
    EXPECT_EQ(client.send(4, tooLong, 32767, 0xAB), -1);
    EXPECT_EQ(client.send(6, Bytes{4}, 1, 0xAB), 0);
    EXPECT_EQ(log.take("can't send packet:4"), 2u);
    // 16 + 12 + 2 + 12 + 2 = 44 bytes. Only two of the three bytes in the first buffer are sent,
    // and refused packets use up no number, so types 5 and 6 get 0 and 1.
    EXPECT_EQ(take(44), frame(0, 2, packet(5, 0, {1, 2}) + packet(6, 1, {4, 9}, 0xAB)));

    serve(frame(1, 1, packet(CTcpClientMgr::E_SYSTEM_PACKET_HEART_BEAT, 1)));
    EXPECT_EQ(take(28), frame(1, 1, packet(CTcpClientMgr::E_SYSTEM_PACKET_HEART_BEAT, 2)));
}

TEST_F(TcpClient, ABadFrameDisconnects) {
    Bytes badCheck = frame(1, 1, packet(7, 1));
    badCheck[8] ^= 1;
    Bytes negativePacket = frame(1, 1, packet(7, 1));
    // Byte 25 follows 16 bytes of frame header, 8 of key and type and the low byte of the packet's
    // size. Setting its top bit makes the size negative as a signed number of 16 bits.
    negativePacket[25] = 0x80;
    const std::pair<const char*, Bytes> cases[] = {
        {"check value", badCheck},
        {"negative size", frameHeader(1, 1, 0x80000000)},
        {"frame number", frame(2, 1, packet(7, 1))},
        {"packet number", frame(1, 1, packet(7, 2))},
        {"packets past the body", frame(1, 2, {1, 2, 3})},
        {"negative packet size", negativePacket},
    };
    for (const auto& [name, bytes] : cases) {
        client.disconnections = 0;
        connectAndAccept();
        serve(bytes);
        EXPECT_TRUE(updateUntil([&] { return client.state() == e_State::Disconnect; })) << name;
        EXPECT_EQ(client.disconnections, 1) << name;
    }
    EXPECT_THAT(client.received, testing::IsEmpty());
    EXPECT_EQ(log.take("RecvCount Error:7@1:2"), 1u);
}

TEST_F(TcpClient, APeerOrNetworkThatGoesAwayDisconnects) {
    // First comes a whole frame, which still has to be delivered though the peer closes right
    // behind it. Then a header announces far more than the 100 bytes that follow, and the client
    // must not go on waiting for the rest.
    for (const Bytes& lastWords : {frame(1, 1, packet(7, 1)), frameHeader(1, 1, 0x7FFFFFFF) + Bytes(100)}) {
        connectAndAccept();
        serve(lastWords);
        close(std::exchange(peer, -1));
        EXPECT_TRUE(updateUntil([&] { return !client.isConnected(); }));
    }
    EXPECT_EQ(client.received.size(), 1u);

    connectAndAccept();
    // Going from 1 to 2 is enough to disconnect at the next update, the third time after the two
    // closed peers.
    client.reachability = 2;
    client.update();
    EXPECT_EQ(client.disconnections, 3);
}

TEST_F(TcpClient, AFailedConnectionSaysWhy) {
    // Nothing listens on the port in this test, so the connection is refused with -4; a timeout of
    // 0 gives -2 instead.
    EXPECT_EQ(client.connect("127.0.0.1", port, 0, 5, 0), -4);
    EXPECT_EQ(client.connect("127.0.0.1", port, 0, 0, 0), -2);
    EXPECT_EQ(client.connect("", port, 0, 5, 0), -3);
    client.reachability = 0;
    EXPECT_EQ(client.connect("127.0.0.1", port, 0, 5, 0), -1);
    EXPECT_EQ(client.state(), e_State::Disconnect);
    for (const char* kind : {"SocketException:", "Timeout Exception:", "internet reachability error:"})
        EXPECT_EQ(log.take(fmt::format("{}[127.0.0.1]({})\n", kind, port)), 1u) << kind;
}

TEST(ChatMessage, ReadsItsBytes) {
    // 0xFF reads as mode -1. Two ids of four bytes follow, then a count of one with the argument's
    // byte 3 and its value -2, and a count of one with the string's length and letters.
    const Bytes bytes = {0xFF, 1, 0, 0, 0, 2, 0, 0, 0, 1, 3, 0xFE, 0xFF, 0xFF, 0xFF, 1, 2, 'h', 'i'};
    GmsvMessage chat;
    ASSERT_TRUE(chat.read(bytes));
    const t_Message& message = chat.m_tMessage;
    EXPECT_EQ(std::tuple(chat.m_eChatMode, message.m_mSheetId, message.m_mId, message.m_aArg.at(0).m_value),
              std::tuple(-1, 1u, 2u, -2));
    EXPECT_THAT(message.m_aString, testing::ElementsAre("hi"));
}

}  // namespace
}  // namespace brisel
