#include "platform/process.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPromise>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv {
namespace {

/// A killed program's return code is this plus the signal's number, as in a shell.
constexpr int kKilledBase = 128;
constexpr int kUnknownEnd = -1;

/// Gives a new process a clean start: no input, none of the editor's files or signal settings, and a session
/// of its own, so that it does not end with the editor's terminal.
class Spawner {
public:
    explicit Spawner(const std::string& directory) {
        posix_spawn_file_actions_init(&files_);
        posix_spawn_file_actions_addopen(&files_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&files_, STDERR_FILENO + 1);
        if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&files_, directory.c_str());

        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    }
    ~Spawner() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&files_);
    }
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    /// The first word is the program.
    std::error_code spawn(std::vector<std::string> words, pid_t& process) const {
        std::vector<char*> arguments(words.size() + 1);
        std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
        return {posix_spawnp(&process, arguments.front(), &files_, &attributes_, arguments.data(), environ),
                std::generic_category()};
    }

private:
    posix_spawn_file_actions_t files_{};
    posix_spawnattr_t attributes_{};
};

int waitForReturnCode(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return kUnknownEnd;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBase + WTERMSIG(status);
}

// Not QProcess, which either kills its program when the editor ends or never learns the return code.
void reportEnd(pid_t process, const Window& notify) {
    auto* watcher = new QFutureWatcher<int>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcherBase::finished, [=] {
        notify.post(ProgramEnded{process, watcher->result()});
        watcher->deleteLater();
    });

    QPromise<int> returnCode;
    returnCode.start();
    watcher->setFuture(returnCode.future());
    std::thread([process, returnCode = std::move(returnCode)]() mutable {
        returnCode.addResult(waitForReturnCode(process));
        returnCode.finish();
    }).detach();
}

}  // namespace

std::vector<std::string> splitParameters(std::string_view parameters) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (const char character : parameters) {
        if (!quoted && (character == ' ' || character == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (character == '"') {
            quoted = !quoted;
        } else {
            words.back() += character;
        }
    }
    return words;
}

std::error_code startProgram(const ProgramCall& call, const Window& notify) {
    std::vector<std::string> words = splitParameters(call.parameters);
    words.insert(words.begin(), call.program);
    pid_t process = 0;
    const std::error_code error = Spawner(call.directory).spawn(std::move(words), process);
    if (!error) reportEnd(process, notify);
    return error;
}

}  // namespace kv
