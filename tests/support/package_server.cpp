#include "support/package_server.h"

#include <filesystem>

#include "core/config/brisel_config.h"
#include "support/build_paths.h"

namespace brisel::test {

PackageServer::PackageServer() {
    m_server.set_mount_point("/", inBuild("content"));
    m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(m_mutex);
        const std::string file = std::filesystem::path(request.path).filename();
        m_requests.push_back(file);
        if (m_spoilt.erase(file) == 0) return httplib::Server::HandlerResponse::Unhandled;
        response.set_content("not a package", "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
}

PackageServer::~PackageServer() {
    m_server.stop();
}

void PackageServer::configureGame() const {
    BriselConfigBase::setUseStreaming(false);
    BriselConfigBase::setHttpserver(fmt::format("http://127.0.0.1:{}/", m_port));
}

void PackageServer::spoilOnce(const std::string& file) {
    const std::scoped_lock lock(m_mutex);
    m_spoilt.insert(file);
}

std::vector<std::string> PackageServer::takeRequests() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_requests, {});
}

}  // namespace brisel::test
