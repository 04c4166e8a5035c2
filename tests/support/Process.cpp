/*
 * Starts a child program with fork and execvp, gives it its input and keeps its output through
 * files in a fresh folder, and measures its time and memory through /proc. The parent writes the
 * input file before it forks; the child then points its three streams at files there and turns
 * into the command. Wait and Signal share mStatus, which is empty until the child has been reaped
 * and keeps its value from then on. The destructor goes through the same two methods.
 */
#include "support/Process.h"

#include <csignal>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/Folders.h"
#include "platform/desktop/SystemClock.h"

namespace {

constexpr int CANNOT_START = 127;
// Added to the signal's number, as shells do: a child ended by SIGTERM, 15, gives 143.
constexpr int ENDED_BY_SIGNAL = 128;
constexpr double POLL_SECONDS = 0.005;
constexpr double GRACE_SECONDS = 5;

void ChangeEnvironment(const std::string& change) {
    if (const size_t equals = change.find('='); equals != std::string::npos)
        setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
    else
        unsetenv(change.c_str());
}

// The opened descriptor closes at exec, but the copy that dup2 makes does not, so the command
// keeps just the stream. If open fails, dup2 gets -1 and fails too, so one check covers both.
bool Redirect(int stream, const char* file, int flags) {
    return dup2(open(file, flags | O_CLOEXEC, 0600), stream) >= 0;
}

[[noreturn]] void Become(std::vector<std::string>& command, const Process::Options& options,
                         const std::filesystem::path& streams) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves nothing running.
    for (const std::string& change : options.environment)
        ChangeEnvironment(change);
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);
    const std::filesystem::path& folder = options.folder.empty() ? streams : options.folder;
    if (Redirect(STDIN_FILENO, (streams / "stdin").c_str(), O_RDONLY) &&
        Redirect(STDOUT_FILENO, (streams / "stdout").c_str(), O_WRONLY | O_CREAT) &&
        Redirect(STDERR_FILENO, (streams / "stderr").c_str(), O_WRONLY | O_CREAT) && chdir(folder.c_str()) == 0)
        execvp(arguments[0], arguments.data());
    // Reached when a redirect, chdir or execvp failed. _exit leaves without running the
    // destructors and exit handlers copied from the parent, which would otherwise delete the
    // parent's folder or flush its buffers twice.
    _exit(CANNOT_START);
}

}  // namespace

std::string Process::Built(std::string_view name) {
    return ProgramFolder() / name;
}

Process::Process(std::vector<std::string> command, const Options& options) {
    mFolder.Write("stdin", options.input);
    mId = fork();
    if (mId < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start " + command[0]);
    if (mId == 0)
        Become(command, options, mFolder.Path());
}

Process::~Process() {
    Signal(SIGTERM);
    Wait(GRACE_SECONDS);
    Signal(SIGKILL);
    Wait();
}

std::optional<int> Process::Wait(double seconds) {
    const auto hasEnded = [this] {
        // A child can be reaped once, so a known status skips waitpid. With WNOHANG it returns 0
        // while the child still runs, and mStatus stays empty.
        if (int status = 0; !mStatus && waitpid(mId, &status, WNOHANG) == mId)
            mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : ENDED_BY_SIGNAL + WTERMSIG(status);
        return mStatus.has_value();
    };
    Eventually(hasEnded, seconds);
    return mStatus;
}

void Process::Signal(int signal) const {
    // Once reaped, the id may belong to another process, so no signal goes out.
    if (!mStatus)
        kill(mId, signal);
}

double Process::ProcessorSeconds() const {
    // The user and system times are fields 14 and 15 of the stat line, both in clock ticks: 150
    // and 50 ticks at 100 a second make 2 seconds.
    constexpr int FIELDS_BEFORE_TIMES = 13;
    std::ifstream facts(fmt::format("/proc/{0}/task/{0}/stat", mId));
    std::string skipped;
    for (int i = 0; i < FIELDS_BEFORE_TIMES; ++i)
        facts >> skipped;
    double userTicks = 0, systemTicks = 0;
    facts >> userTicks >> systemTicks;
    return (userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

namespace {

double ResidentMiBIn(const std::string& statusFile) {
    constexpr double KIB_IN_A_MIB = 1024;
    std::ifstream facts(statusFile);
    // The kernel gives this figure in kB, so 2048 becomes 2. Without such a line, or without the
    // file, the answer is 0.
    for (std::string line; std::getline(facts, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / KIB_IN_A_MIB;
    return 0;
}

}  // namespace

double Process::ResidentMiB() const {
    return ResidentMiBIn(fmt::format("/proc/{}/status", mId));
}

double ResidentMiB() {
    return ResidentMiBIn("/proc/self/status");
}

bool Eventually(const std::function<bool()>& condition, double seconds) {
    SystemClock clock;
    // The condition is tested before the time, so it gets one try even with zero seconds.
    while (!condition()) {
        if (clock.Monotonic() >= seconds)
            return false;
        clock.Sleep(POLL_SECONDS);
    }
    return true;
}
