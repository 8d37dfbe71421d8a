#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

/// A fresh directory that is removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const;

    /// Returns the file's path.
    std::string write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    /// The names of everything in the directory, sorted.
    std::vector<std::string> names() const;
    /// Runs a shell command inside the directory and says whether it succeeded.
    [[nodiscard]] bool run(const std::string& command) const;
    /// The same, but returns what the command printed.
    std::string outputOf(const std::string& command) const;

private:
    std::string path_;
};

/// While it lives, writing a file beyond this size fails as on a full disk.
class FullDisk {
public:
    explicit FullDisk(long bytes);
    ~FullDisk();

private:
    unsigned long oldLimit_;
};

}  // namespace kv::test
