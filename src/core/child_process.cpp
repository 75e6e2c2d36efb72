/*
 * Runs a program through posix_spawnp with stdin from /dev/null and stdout and stderr going to two
 * pipes. Its environment is the parent's, minus the names that env overrides, plus env itself.
 * Pipe and FileActions own the descriptors and spawn actions, so every exit path releases them.
 * After spawning, the parent closes the write ends, reads both pipes until each reaches end of
 * file, then waits for the child and records its exit code.
 */
#include "core/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "core/powod_bledu.h"

extern char** environ;

namespace zlx::os {

namespace {

class Pipe {
  public:
    Pipe() {
        // O_CLOEXEC keeps the pipe ends out of other programs; dup2 in the child clears the flag
        // on descriptors 1 and 2.
        if (pipe2(fd_, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + powod_bledu(errno));
    }
    ~Pipe() {
        close_read();
        close_write();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int read_end() const { return fd_[0]; }
    int write_end() const { return fd_[1]; }
    void close_read() { close_fd(fd_[0]); }
    void close_write() { close_fd(fd_[1]); }

  private:
    // Setting -1 makes a second close, as in the destructor after close_write, do nothing.
    static void close_fd(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    int fd_[2] = {-1, -1};
};

class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&a_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&a_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &a_; }

  private:
    posix_spawn_file_actions_t a_;
};

// Reads both pipes until the program closes them, so neither fills up while the other is read.
void read_both(Pipe& out, Pipe& err, ProgramResult& r) {
    pollfd fds[2] = {{out.read_end(), POLLIN, 0}, {err.read_end(), POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        // Waits without a timeout and retries on EINTR; any other poll error stops reading with
        // whatever has been gathered.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A finished pipe has fd -1, which poll ignores and this loop skips.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                into[i]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ProgramResult run_program(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    if (argv.empty()) throw std::runtime_error("run_program: no program");
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // The name keeps its '=', e.g. "PATH=" for "PATH=/bin", so "PATHX=" in env does not
        // replace it. An entry without '=' gives an empty name, which any env entry matches.
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string& x : env)
            replaced = replaced || x.starts_with(name);
        if (!replaced) envp.push_back(*e);
    }
    for (const std::string& x : env)
        envp.push_back(const_cast<char*>(x.c_str()));
    envp.push_back(nullptr);

    Pipe out, err;
    FileActions actions;
    // stdin is /dev/null, so the child sees end of input at once instead of waiting on the
    // parent's.
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), out.write_end(), 1);
    posix_spawn_file_actions_adddup2(actions.get(), err.write_end(), 2);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0].c_str(), actions.get(), nullptr, args.data(), envp.data());
    // A missing program gets its own exception type; every other spawn error is a runtime_error.
    if (rc == ENOENT) throw ProgramNotFound(argv[0]);
    if (rc != 0) throw std::runtime_error(argv[0] + ": " + powod_bledu(rc));
    // The parent's copies of the write ends must close, or read_both would never see end of file.
    out.close_write();
    err.close_write();

    ProgramResult r;
    read_both(out, err, r);
    int status = 0;
    // Retries only on EINTR, so a signal does not leave the child unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal gives -1 instead of an exit code.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace zlx::os
