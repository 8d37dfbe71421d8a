#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// True for a regular file that can be opened for reading.
bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);

/// The path up to and including its last slash; empty without one.
std::string directoryOf(std::string_view path);
/// What follows the last slash.
std::string fileNameOf(std::string_view path);
/// The name inside the directory; the name alone when the directory is empty.
std::string joinPath(std::string_view directory, std::string_view name);
/// A relative path, taken from the current directory.
std::string absolutePath(const std::string& path);
/// The directory that really holds the executable, else the current one. No trailing slash.
std::string programDirectory();

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

/// Opens a regular file. Null for anything else, so a folder or a FIFO never blocks a reader.
Stream openForReading(const std::string& path);
/// The length of a seekable stream, whose position stays; -1 when it has none.
std::int64_t streamSize(std::FILE* stream);
/// The whole of a regular file, unless it is longer than `maxSize`.
std::optional<std::string> readFile(const std::string& path, std::int64_t maxSize);

/// Writes a file so that the old one survives any failure. The bytes go into a temporary file beside the
/// target, which takes the target's place only on `commit`. A symbolic link is written through, the target's
/// permissions are kept, and a read-only target is refused.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// Where to write; null when the target cannot be replaced.
    std::FILE* stream() const { return stream_.get(); }
    /// A failure is remembered and reported by `commit`.
    void write(std::string_view bytes);
    /// True when every byte is on the disk under the target's name.
    [[nodiscard]] bool commit();

private:
    std::string target_;
    std::string temporary_;
    Stream stream_;
};

}  // namespace kv
