/*
 * Runs one TCP connection on an asio context, first on the caller's thread and then on a thread of
 * its own. The constructor resolves and connects with asynchronous calls so that one time limit
 * covers both, then hands the context to the thread. Reads and writes are posted there, while the
 * state questions, the timeouts and the shutdown use the plain descriptor from whichever thread
 * asks. Closing stops the context and joins the thread before it touches the socket.
 */
#include "engine/network/tcp_stream.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <optional>
#include <thread>

namespace engine {
namespace {

using asio::ip::tcp;

// The end of the stream is no failure: it arrives as 0 bytes with an empty text, which is how a
// reader learns that the peer has closed.
TcpStream::Result resultOf(const asio::error_code& error, size_t bytes) {
    return {bytes, error && error != asio::error::eof ? error.message() : ""};
}

}  // namespace

int networkReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return 0;
    int reachability = 0;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        if (each->ifa_flags & IFF_UP) reachability = std::max(reachability, each->ifa_flags & IFF_LOOPBACK ? 1 : 2);
    freeifaddrs(interfaces);
    return reachability;
}

/// While the thread runs only it touches `socket`. Questions from other threads go to the descriptor.
struct TcpStream::Connection {
    // Declared before the socket, which needs it and so must be destroyed first.
    asio::io_context context;
    tcp::socket socket{context};
    std::thread thread;
    int descriptor = -1;
};

TcpStream::TcpStream(const std::string& host, int port, Family family, std::chrono::seconds patience)
    : m_connection(std::make_unique<Connection>()) {
    if (port < 0 || port > 0xFFFF) throw SocketError("no such port");
    Connection& connection = *m_connection;
    std::optional<asio::error_code> outcome;
    tcp::resolver resolver(connection.context);
    resolver.async_resolve(family == Family::IPv4 ? tcp::v4() : tcp::v6(), host, std::to_string(port),
                           [&](const asio::error_code& error, const tcp::resolver::results_type& addresses) {
                               if (error) outcome = error;
                               if (error) return;
                               asio::async_connect(
                                   connection.socket, addresses,
                                   [&](const asio::error_code& result, const auto&) { outcome = result; });
                           });
    // Returns when no work is left or the time is up. In the second case `outcome` is still empty,
    // and the throw destroys the context, which drops the waiting handlers uncalled, so their
    // references to these locals are never followed.
    connection.context.run_for(patience);
    if (!outcome) throw SocketTimeout("the connection was not made in time");
    if (!*outcome) connection.socket.set_option(tcp::no_delay(true), *outcome);
    if (*outcome) throw SocketError(outcome->message());

    connection.descriptor = connection.socket.native_handle();
    // A context that has run out of work counts as stopped, and `run` would return at once without
    // this.
    connection.context.restart();
    connection.thread = std::thread([&context = connection.context] {
        // Keeps `run` from returning while no read or write is pending; only `stop` ends it.
        const auto keepRunning = asio::make_work_guard(context);
        context.run();
    });
}

TcpStream::~TcpStream() {
    close();
}

void TcpStream::setTimeouts(std::chrono::milliseconds timeout) {
    // Split into seconds and microseconds: 1500 ms becomes 1 and 500000.
    const timeval time{timeout.count() / 1000, timeout.count() % 1000 * 1000};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(m_connection->descriptor, SOL_SOCKET, option, &time, sizeof time);
}

bool TcpStream::isConnected() const {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    return getpeername(m_connection->descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
}

bool TcpStream::hasData() const {
    int waiting = 0;
    return ioctl(m_connection->descriptor, FIONREAD, &waiting) == 0 && waiting > 0;
}

bool TcpStream::hasEnded() const {
    // Errors and hang-ups are reported without being asked for, and the timeout of 0 makes this a
    // question that never waits.
    pollfd question{m_connection->descriptor, POLLRDHUP, 0};
    return poll(&question, 1, 0) != 0;
}

void TcpStream::readSome(std::span<uint8_t> into, Completion completion) {
    asio::post(m_connection->context, [&socket = m_connection->socket, into, completion = std::move(completion)] {
        socket.async_read_some(asio::buffer(into.data(), into.size()),
                               [completion](const auto& error, size_t bytes) { completion(resultOf(error, bytes)); });
    });
}

void TcpStream::write(Bytes bytes, Completion completion) {
    // The buffer handed to asio is only a view, so the handler shares ownership of the bytes until
    // the last one is sent.
    const auto kept = std::make_shared<const Bytes>(std::move(bytes));
    asio::post(m_connection->context, [&socket = m_connection->socket, kept, completion = std::move(completion)] {
        asio::async_write(socket, asio::buffer(*kept),
                          [kept, completion](const auto& error, size_t count) { completion(resultOf(error, count)); });
    });
}

void TcpStream::shutDown() {
    ::shutdown(m_connection->descriptor, SHUT_RDWR);
}

void TcpStream::close() {
    if (!m_connection->thread.joinable()) return;
    // Handlers still queued are not run after this. The join then waits for the one in progress,
    // which is why a completion must not call this: it would wait for itself.
    m_connection->context.stop();
    m_connection->thread.join();
    asio::error_code ignored;
    m_connection->socket.close(ignored);
    // From here on the system calls fail, so `isConnected` and `hasData` answer false.
    m_connection->descriptor = -1;
}

}  // namespace engine
