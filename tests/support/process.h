#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace brisel::test {

/// Another program, which is killed if it still runs at the end of this object's life.
class Process {
public:
    explicit Process(const std::vector<std::string>& arguments);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The next line of its output and its errors, without the line feed; empty at the end.
    std::string readLine();
    /// The rest of its output and its errors.
    std::string readAll();
    /// Its exit status, or -1 when a signal ended it.
    int wait();
    /// Asks it to end, and waits.
    int terminate();

private:
    pid_t m_id = 0;
    int m_output = -1;
};

}  // namespace brisel::test
