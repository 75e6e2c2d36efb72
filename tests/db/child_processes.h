#pragma once

// Other workstations on the same database, each a child process with its own connection. Every child
// waits until start() so that all begin at the same moment, reports each finished step as one line on
// a pipe the test reads, and may be asked to stop or be killed.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zlx::test {

// What a child's work sees of the test.
class ChildLink {
  public:
    ChildLink(int out, int stop) : out_(out), stop_(stop) {}
    // Hands one line to the test (written whole, so a kill never leaves half of it).
    void say(const std::string& line);
    // Whether the test has asked the children to stop.
    bool stop_asked() const;

  private:
    int out_;
    int stop_;
};

class ChildProcesses {
  public:
    // The work of child `index`; its result is the child's exit status. An exception it lets out is
    // said as "blad: ..." and ends the child with status 1.
    using Work = std::function<int(int index, ChildLink& link)>;

    // Forks `count` children that wait for start(). The database to use must be set before.
    ChildProcesses(int count, const Work& work);
    // Kills the children still running.
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    void start();
    // Asks every child to stop (ChildLink::stop_asked becomes true).
    void ask_to_stop();
    // Returns the child's next line; nullopt when its output ended. Fails the test (and returns
    // nullopt) when nothing comes for `patience`, so a hung child cannot hang the run.
    std::optional<std::string> next_line(int child,
                                         std::chrono::seconds patience = std::chrono::seconds(300));
    // Returns the lines the child has written so far without waiting for more.
    std::vector<std::string> lines_so_far(int child);
    void kill(int child);
    // Waits for the child's end; its exit status, or -1 when it did not exit normally (killed).
    int wait(int child);

  private:
    struct Child {
        pid_t pid = -1;
        int out = -1;
        std::string pending;
    };
    bool read_some(Child& c, int timeout_ms);
    std::optional<std::string> take_line(Child& c);

    std::vector<Child> children_;
    int start_[2] = {-1, -1};
    int stop_[2] = {-1, -1};
};

}  // namespace zlx::test
