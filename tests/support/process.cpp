/*
 * Runs a child program with its output and errors joined in one pipe, which the read methods
 * drain. A process identifier of 0 means that there is nothing left to end or collect.
 */
#include "support/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace brisel::test {

Process::Process(const std::vector<std::string>& arguments) {
    std::vector<char*> texts;
    for (const std::string& argument : arguments) texts.push_back(const_cast<char*>(argument.c_str()));
    texts.push_back(nullptr);

    int ends[2];
    // The child's duplicated streams don't inherit this flag, so they alone survive the exec.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("can't create a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int failure = posix_spawnp(&m_id, texts[0], &actions, nullptr, texts.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end stayed open, reads would never reach the end.
    close(ends[1]);
    m_output = ends[0];
    if (failure) throw std::runtime_error("can't start " + arguments[0]);
}

Process::~Process() {
    if (m_id) {
        kill(m_id, SIGKILL);
        wait();
    }
    close(m_output);
}

std::string Process::readLine() {
    std::string line;
    // Reading single bytes leaves everything after the line feed for the next call.
    for (char c = 0; read(m_output, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

std::string Process::readAll() {
    std::string text;
    for (char c = 0; read(m_output, &c, 1) == 1;) text += c;
    return text;
}

int Process::wait() {
    int status = 0;
    // Clearing the identifier first makes a second call answer -1, and keeps the destructor from
    // signalling a collected process.
    if (!m_id || waitpid(std::exchange(m_id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::terminate() {
    if (m_id) kill(m_id, SIGTERM);
    return wait();
}

}  // namespace brisel::test
