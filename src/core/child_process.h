#pragma once

// Runs another program as a child process, without a shell: each argument reaches the program as it
// is, so text from the user (an address, a path) is never read as shell syntax.

#include <stdexcept>
#include <string>
#include <vector>

namespace zlx::os {

// The program is not installed (not found on PATH).
class ProgramNotFound : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ProgramResult {
    int status = -1;  // the exit status; -1 when a signal ended the program
    std::string out, err;
};

// Runs argv[0] (looked up on PATH) with the rest as its arguments, its input empty, and waits for it;
// returns what it wrote to stdout and stderr. The program gets this process's environment and the
// "NAME=value" entries of env (which win), so a secret need not stand among the arguments, which every
// user of the machine may read. Throws ProgramNotFound, or std::runtime_error when it cannot be started
// for another reason.
ProgramResult run_program(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});

}  // namespace zlx::os
