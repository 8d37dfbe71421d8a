// The configuration file: two plain header lines, then one scrambled line "key"="value" for each entry.

#include "config/dictionary.h"
#include "platform/files.h"

namespace kv {
namespace {

constexpr std::string_view kHeader =
    "!!ACHTUNG!! Diese Datei darf NICHT veraendert werden !!ACHTUNG!!\n"
    "!!CAUTION!! Do NOT change this file !!CAUTION!!\n";
constexpr int kScrambleOffset = 128;
/// Far beyond any real configuration.
constexpr std::int64_t kMaxFileSize = 16 << 20;

// Bytes wrap at 256, so adding 128 and subtracting it are the same step: 65 becomes 193, and 193
// becomes 65 again.
std::string shifted(std::string bytes, int offset) {
    for (char& byte : bytes) byte = char(byte + offset);
    return bytes;
}

std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        // Backslashes are doubled so that the path C:\new does not come back with a line break in
        // place of \n.
        if (c == '\\' || c == '"' || c == '\n') result += '\\';
        result += c == '\n' ? 'n' : c;
    }
    return result + '"';
}

/// Decodes the next quoted string and moves `text` behind it. Nothing when there is no complete one.
std::optional<std::string> takeQuoted(std::string_view& text) {
    const std::size_t opening = text.find('"');
    if (opening == std::string_view::npos) return std::nullopt;
    std::string decoded;
    for (std::size_t i = opening + 1; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '"') {
            // `text` moves only here, so a failed call leaves it as it was.
            text.remove_prefix(i + 1);
            return decoded;
        }
        // A backslash before any other character is kept as a plain one.
        if (c == '\\' && (next == '"' || next == '\\' || next == 'n')) {
            decoded += next == 'n' ? '\n' : next;
            ++i;
        } else if (c != '\n') {
            // Raw line breaks inside the quotes are dropped, and tabs and carriage returns become
            // spaces.
            decoded += c == '\t' || c == '\r' ? ' ' : c;
        }
    }
    return std::nullopt;
}

}  // namespace

void Dictionary::load() {
    const std::string plain = shifted(readFile(path_, kMaxFileSize).value_or(""), -kScrambleOffset);
    // The text ends at the first zero byte. The header needs no skipping: the shift moves its
    // plain ASCII above 127, where no byte is a quote.
    std::string_view rest = plain.c_str();
    // `takeQuoted` searches for the next quote, so it passes over the equals sign and the line
    // ends. A key that appears twice keeps its last value.
    while (const auto key = takeQuoted(rest)) {
        const auto value = takeQuoted(rest);
        if (!value) break;
        setString(*key, *value);
    }
}

bool Dictionary::save() const {
    // A dictionary made without a path has no file to replace.
    if (path_.empty()) return false;
    FileReplacement file(path_);
    file.write(kHeader);
    for (const auto& bucket : buckets_) {
        for (const auto& entry : bucket)
            file.write(shifted(quoted(entry->key) + '=' + quoted(entry->value) + '\n', kScrambleOffset));
    }
    return file.commit();
}

}  // namespace kv
