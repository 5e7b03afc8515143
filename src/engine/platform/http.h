#pragma once

#include <memory>
#include <string>

#include "engine/assets/bytes.h"

namespace engine {

/// One HTTP or HTTPS request that never blocks. A server that stays silent for long is a failure.
class HttpDownload {
public:
    explicit HttpDownload(const std::string& url);
    ~HttpDownload();

    /// Does what can be done now; true once it has ended.
    bool poll();
    float progress() const;
    /// Empty unless it failed.
    const std::string& error() const { return m_error; }
    const Bytes& body() const { return m_body; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> m_transfer;
    std::string m_error;
    Bytes m_body;
};

}  // namespace engine
