#pragma once

#include <httplib.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace brisel::test {

/// Serves the packed content on the loopback address, with chosen files failing.
class PackageServer {
public:
    PackageServer();
    ~PackageServer();

    /// What `--server` does.
    void configureGame() const;
    /// The next request for the file gets rubbish.
    void spoilOnce(const std::string& file);
    std::vector<std::string> takeRequests();

private:
    httplib::Server m_server;
    int m_port = 0;
    std::mutex m_mutex;
    std::set<std::string> m_spoilt;
    std::vector<std::string> m_requests;
    std::jthread m_thread;
};

}  // namespace brisel::test
