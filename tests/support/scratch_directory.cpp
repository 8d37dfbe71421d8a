/*
 * Gives a test a directory of its own that goes when the object does, with files and shell
 * commands inside it, and can limit file sizes so that writes fail as on a full disk.
 */
#include "support/scratch_directory.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

#include "platform/files.h"

namespace kv::test {
namespace {

// Exchanges only the soft limit; the hard one stays, so the old value can be restored without
// privileges.
rlim_t exchangeFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    std::swap(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

}  // namespace

ScratchDirectory::ScratchDirectory() : path_(std::filesystem::temp_directory_path() / "kestrovane-XXXXXX") {
    // mkdtemp writes the final name over the X's in path_ itself.
    if (!mkdtemp(path_.data())) std::abort();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDirectory::operator/(std::string_view name) const {
    return joinPath(path_, name);
}

std::string ScratchDirectory::write(std::string_view name, std::string_view bytes) const {
    std::ofstream(*this / name, std::ios::binary) << bytes;
    return *this / name;
}

std::string ScratchDirectory::read(std::string_view name) const {
    return readFile(*this / name, 1 << 30).value_or("");
}

std::vector<std::string> ScratchDirectory::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename());
    // Directories are listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

bool ScratchDirectory::run(const std::string& command) const {
    return std::system(("cd '" + path_ + "' && " + command).c_str()) == 0;
}

std::string ScratchDirectory::outputOf(const std::string& command) const {
    // The parentheses send the output of a whole "a && b" to the file, which stays behind in the
    // directory.
    return run("(" + command + ") >output") ? read("output") : "failed: " + command;
}

FullDisk::FullDisk(long bytes) : oldLimit_(exchangeFileSizeLimit(bytes)) {
    // By default this signal ends the process at the limit; ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    exchangeFileSizeLimit(oldLimit_);
}

}  // namespace kv::test
