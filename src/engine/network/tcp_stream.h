#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/bytes.h"

namespace engine {

/// 0 without a network, 1 with the loopback interface alone, 2 with any other.
int networkReachability();

struct SocketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct SocketTimeout : SocketError {
    using SocketError::SocketError;
};

/// One TCP connection, which sends without delay. Completions run on a thread of its own and may call anything here
/// but `close`. It needs no `Engine`.
class TcpStream {
public:
    enum class Family { IPv4, IPv6 };
    /// `failure` is empty when all went well. A read of 0 bytes without a failure means that the peer has closed.
    struct Result {
        size_t bytes = 0;
        std::string failure;
    };
    using Completion = std::function<void(const Result&)>;

    /// Blocks until it is connected. Throws `SocketTimeout` or `SocketError`.
    TcpStream(const std::string& host, int port, Family family, std::chrono::seconds patience);
    ~TcpStream();

    void setTimeouts(std::chrono::milliseconds timeout);
    bool isConnected() const;
    /// Bytes have arrived that no read has taken.
    bool hasData() const;
    /// The peer will send no more, or the connection is broken.
    bool hasEnded() const;

    /// Reads at least one byte into memory that must stay until the completion.
    void readSome(std::span<uint8_t> into, Completion completion);
    void write(Bytes bytes, Completion completion);

    /// Ends both directions.
    void shutDown();
    /// Waits for a running completion; none comes afterwards.
    void close();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

}  // namespace engine
