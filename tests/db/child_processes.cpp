#include "tests/db/child_processes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

namespace zlx::test {

namespace {

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// Waits until the fd is readable or closed at its far end; false when the time ran out.
bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int n = poll(&p, 1, timeout_ms);
        if (n >= 0) return n > 0;
        if (errno != EINTR) return false;
    }
}

}  // namespace

void ChildLink::say(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(out_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(3);  // the test is gone
        done += static_cast<std::size_t>(n);
    }
}

bool ChildLink::stop_asked() const {
    return readable(stop_, 0);
}

ChildProcesses::ChildProcesses(int count, const Work& work) {
    if (pipe(start_) != 0 || pipe(stop_) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    for (int i = 0; i < count; ++i) {
        int out[2];
        if (pipe(out) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(out[0]);
            close(start_[1]);
            close(stop_[1]);
            for (Child& c : children_)
                close(c.out);
            char ch;
            while (read(start_[0], &ch, 1) > 0) {
            }
            ChildLink link(out[1], stop_[0]);
            int status = 1;
            try {
                status = work(i, link);
            } catch (const std::exception& e) {
                link.say(std::string("blad: ") + e.what());
            }
            _exit(status);
        }
        close(out[1]);
        children_.push_back({pid, out[0], {}});
        if (pid < 0) ADD_FAILURE() << "fork failed";
    }
    close_fd(start_[0]);
    close_fd(stop_[0]);
}

ChildProcesses::~ChildProcesses() {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].pid > 0) {
            kill(static_cast<int>(i));
            wait(static_cast<int>(i));
        }
    for (Child& c : children_)
        close_fd(c.out);
    close_fd(start_[1]);
    close_fd(stop_[1]);
}

void ChildProcesses::start() {
    close_fd(start_[1]);
}

void ChildProcesses::ask_to_stop() {
    close_fd(stop_[1]);
}

bool ChildProcesses::read_some(Child& c, int timeout_ms) {
    if (c.out < 0 || !readable(c.out, timeout_ms)) return false;
    char buf[4096];
    ssize_t n;
    do {
        n = read(c.out, buf, sizeof buf);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        close_fd(c.out);
        return false;
    }
    c.pending.append(buf, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> ChildProcesses::take_line(Child& c) {
    const std::size_t end = c.pending.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = c.pending.substr(0, end);
    c.pending.erase(0, end + 1);
    return line;
}

std::optional<std::string> ChildProcesses::next_line(int child, std::chrono::seconds patience) {
    Child& c = children_.at(static_cast<std::size_t>(child));
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (auto line = take_line(c)) return line;
        if (c.out < 0) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ADD_FAILURE() << "child " << child << " said nothing for " << patience.count() << " s";
            return std::nullopt;
        }
        read_some(c, static_cast<int>(left.count()));
    }
}

std::vector<std::string> ChildProcesses::lines_so_far(int child) {
    Child& c = children_.at(static_cast<std::size_t>(child));
    while (read_some(c, 0)) {
    }
    std::vector<std::string> lines;
    while (auto line = take_line(c))
        lines.push_back(*line);
    return lines;
}

void ChildProcesses::kill(int child) {
    const pid_t pid = children_.at(static_cast<std::size_t>(child)).pid;
    if (pid > 0) ::kill(pid, SIGKILL);
}

int ChildProcesses::wait(int child) {
    Child& c = children_.at(static_cast<std::size_t>(child));
    if (c.pid <= 0) return -1;
    int status = 0;
    pid_t got;
    do {
        got = waitpid(c.pid, &status, 0);
    } while (got < 0 && errno == EINTR);
    c.pid = -1;
    return got > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace zlx::test
