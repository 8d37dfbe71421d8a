/*
 * Answers questions about paths and reads or replaces whole files through POSIX descriptors
 * wrapped in C streams. Readers go through openForReading, which admits regular files only. A
 * replacement resolves links first, then fills a temporary file in the target's own directory, so
 * that the final rename stays within one directory. Its constructor, writes and commit must run in
 * that order; the destructor removes whatever was not committed.
 */
#include "platform/files.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {
namespace {

namespace fs = std::filesystem;

/// The file that a path finally names, which need not exist yet. Empty for a loop of links.
std::string followLinks(fs::path path) {
    constexpr int kMaxLinks = 40;
    for (int links = 0; links < kMaxLinks; ++links) {
        std::error_code notALink;
        const fs::path next = fs::read_symlink(path, notALink);
        // Reading fails for an ordinary file and for a missing one alike, so either ends the
        // chain.
        if (notALink) return path.string();
        // A relative link counts from the directory that holds it: /a/l pointing to ../b/x gives
        // /a/../b/x. An absolute one replaces the whole path.
        path = path.parent_path() / next;
    }
    return {};
}

/// The mode bits count too: the superuser passes every access check, yet means what he marked read-only.
bool isReplaceable(const std::string& path, const struct stat& status) {
    // Renaming over a file needs rights to its directory only, so without this check a read-only
    // target would be replaced.
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           access(path.c_str(), W_OK) == 0;
}

/// Creates a file under a name that is not taken, and returns its descriptor or -1.
int createTemporary(const std::string& directory, mode_t mode, std::string& path) {
    for (int attempt = 0;; ++attempt) {
        path = directory + ".kestrovane-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        // O_EXCL makes creation fail on a taken name, even a dangling link. Only that failure
        // leads to the next number; others would repeat forever.
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
}

/// As far as the file system and our rights allow; a FAT stick has neither owners nor modes.
void copyOwnership(int descriptor, const struct stat& from) {
    if (fchown(descriptor, from.st_uid, from.st_gid) != 0) {
        // An owner of -1 stays unchanged, so the group may still be kept where giving the file
        // away is refused.
        [[maybe_unused]] const int groupKept = fchown(descriptor, uid_t(-1), from.st_gid);
    }
    // Comes after fchown, which can clear the set-user-ID and set-group-ID bits.
    fchmod(descriptor, from.st_mode & 07777);
}

void syncDirectory(const std::string& directory) {
    const int descriptor = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// Takes over the descriptor in either case: the stream closes it later, or it is closed here.
Stream streamOf(int descriptor, const char* mode) {
    Stream stream(fdopen(descriptor, mode));
    if (!stream) close(descriptor);
    return stream;
}

}  // namespace

bool fileExists(const std::string& path) {
    return openForReading(path) != nullptr;
}

bool directoryExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::string directoryOf(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, hence an empty result. For
    // "a/b.bmp" it is 1 + 1, hence "a/".
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string absolutePath(const std::string& path) {
    std::error_code failed;
    const fs::path absolute = fs::absolute(path, failed);
    if (failed) return path;
    // Only "." is dropped: ".." behind a symbolic link does not lead where it seems to.
    fs::path tidy;
    for (const fs::path& step : absolute) {
        if (step != ".") tidy /= step;
    }
    return tidy.string();
}

std::string programDirectory() {
    std::error_code failed;
    const fs::path executable = fs::read_symlink("/proc/self/exe", failed);
    return (failed ? fs::current_path(failed) : executable.parent_path()).string();
}

Stream openForReading(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before its type could be checked.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    Stream stream = streamOf(descriptor, "rb");
    struct stat status {};
    // Checks the opened descriptor, not the path, which could name another file by now.
    if (!stream || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    return stream;
}

std::int64_t streamSize(std::FILE* stream) {
    const off_t position = ftello(stream);
    if (position < 0 || fseeko(stream, 0, SEEK_END) != 0) return -1;
    const off_t size = ftello(stream);
    return fseeko(stream, position, SEEK_SET) == 0 ? size : -1;
}

std::optional<std::string> readFile(const std::string& path, std::int64_t maxSize) {
    const Stream stream = openForReading(path);
    const std::int64_t size = stream ? streamSize(stream.get()) : -1;
    if (size < 0 || size > maxSize) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since it was measured gives nothing rather than a partial text.
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

FileReplacement::FileReplacement(const std::string& path) : target_(followLinks(path)) {
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (target_.empty() || (exists && !isReplaceable(target_, old))) return;

    std::string temporary;
    // Over an existing file the temporary one starts private, until the old owner and mode are
    // copied. A new file gets the usual mode, less the umask.
    const int descriptor = createTemporary(directoryOf(target_), exists ? 0600 : 0666, temporary);
    if (descriptor < 0) return;
    // Set only once the file is ours, because the destructor deletes whatever this names.
    temporary_ = temporary;
    if (exists) copyOwnership(descriptor, old);
    stream_ = streamOf(descriptor, "wb");
}

FileReplacement::~FileReplacement() {
    stream_.reset();
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

void FileReplacement::write(std::string_view bytes) {
    // The result can be ignored, since the stream keeps its error flag for commit.
    if (stream_) std::fwrite(bytes.data(), 1, bytes.size(), stream_.get());
}

bool FileReplacement::commit() {
    if (!stream_) return false;
    // Released because the deleter would discard the result of fclose, which can still report a
    // failed write.
    std::FILE* stream = stream_.release();
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    const bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0 && fsync(fileno(stream)) == 0;
    const bool closed = std::fclose(stream) == 0;
    if (!written || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    // Nothing is left for the destructor to delete; after a failure the name stays, and the
    // temporary file goes.
    temporary_.clear();
    syncDirectory(directoryOf(target_));
    return true;
}

}  // namespace kv
