#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brisel::test {

/// Serves the packed content on the loopback address, with chosen files failing.
class PackageServer {
public:
    enum class Fault { Rubbish, OneWrongByte, NotFound, CutOff, Slow };

    PackageServer();
    ~PackageServer();

    /// What `--server` does.
    void configureGame() const;
    /// The next request for the file goes wrong.
    void spoilOnce(const std::string& file, Fault fault = Fault::Rubbish);
    std::vector<std::string> takeRequests();

private:
    httplib::Server m_server;
    int m_port = 0;
    std::mutex m_mutex;
    std::map<std::string, Fault> m_spoilt;
    std::vector<std::string> m_requests;
    std::jthread m_thread;
};

}  // namespace brisel::test
