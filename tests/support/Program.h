#pragma once

// A real program, running until it is stopped or this object goes.

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

namespace support {

class Program {
public:
    /// A shell command. What it writes to either stream is read here. The program is killed as soon as the thread
    /// that starts it ends, so that it never outlives this process, however that ends: an abort or a kill included.
    explicit Program(const std::string& command)
        : output_(popen(("echo $$; exec setpriv --pdeathsig KILL " + command + " 2>&1").c_str(), "r"), pclose),
          process_(std::stoi(readLine())) {}

    ~Program() {
        if (output_)
            signal(SIGKILL);
    }

    /// Empty once the program has ended.
    std::string readLine() {
        std::string line;
        for (int next = std::fgetc(output_.get()); next != EOF && next != '\n'; next = std::fgetc(output_.get()))
            line += static_cast<char>(next);
        return line;
    }

    /// From the next line, which ends in an address.
    int readPort() {
        const std::string line = readLine();
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    void signal(int number) const { kill(process_, number); }
    pid_t id() const { return process_; }

    /// Waits for the end; -1 when a signal caused it.
    int exitCode() {
        const int status = pclose(output_.release());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_;
    pid_t process_;
};

} // namespace support
