/*
 * Runs an HTTP server on a thread of its own that serves the build's content and notes the name of
 * each file asked for. A handler ahead of the mounted folder looks for a fault set for that name:
 * if there is one it answers itself, otherwise the folder does. The test and the server's threads
 * share the faults and the requests, both under one mutex.
 */
#include "support/package_server.h"

#include <filesystem>

#include "core/config/brisel_config.h"
#include "engine/platform/files.h"
#include "support/build_paths.h"

namespace brisel::test {
namespace {

void answerBadly(const std::string& path, PackageServer::Fault fault, httplib::Response& response) {
    using enum PackageServer::Fault;
    const engine::Bytes file = engine::readFile(inBuild("content") + path).value();
    std::string body = fault == Rubbish ? "not a package" : std::string(file.begin(), file.end());
    // Flips a single bit a third of the way in, so the length stays right and only the contents
    // can give it away.
    if (fault == OneWrongByte) body[body.size() / 3] ^= 0x10;
    if (fault == NotFound) response.status = 404;

    // The first half, and then the rest after a pause, or nothing.
    const auto sendPiece = [body, fault](size_t offset, size_t, httplib::DataSink& sink) {
        // The response has already announced the full length, so ending here leaves the client
        // with half a body: 50 of 100 bytes.
        if (offset > 0 && fault == CutOff) return false;
        // Comes before each piece, the first included, so a slow answer takes at least 600 ms.
        if (fault == Slow) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return sink.write(body.data() + offset, offset == 0 ? body.size() / 2 : body.size() - offset);
    };
    response.set_content_provider(body.size(), "application/octet-stream", sendPiece);
}

}  // namespace

PackageServer::PackageServer() {
    m_server.set_mount_point("/", inBuild("content"));
    m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(m_mutex);
        const std::string file = std::filesystem::path(request.path).filename();
        m_requests.push_back(file);
        // Taking the entry out makes the fault good for one request. The key is the bare file
        // name, without folders.
        const auto spoilt = m_spoilt.extract(file);
        if (!spoilt) return httplib::Server::HandlerResponse::Unhandled;
        answerBadly(request.path, spoilt.mapped(), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
}

PackageServer::~PackageServer() {
    // Lets listen_after_bind() return. The thread, declared last, is then joined before the
    // members that its handler uses are destroyed.
    m_server.stop();
}

void PackageServer::configureGame() const {
    BriselConfigBase::setUseStreaming(false);
    BriselConfigBase::setHttpserver(fmt::format("http://127.0.0.1:{}/", m_port));
}

void PackageServer::spoilOnce(const std::string& file, Fault fault) {
    const std::scoped_lock lock(m_mutex);
    m_spoilt[file] = fault;
}

std::vector<std::string> PackageServer::takeRequests() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_requests, {});
}

}  // namespace brisel::test
