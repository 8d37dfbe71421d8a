#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace kv {

/// Texts by key: the configuration, and the texts of the chosen language. Keys are case-sensitive.
class Dictionary {
public:
    /// A dictionary that is never saved.
    Dictionary() = default;
    /// Loads what can be read of the file; a missing or damaged file is no error.
    explicit Dictionary(std::string path);
    /// Replaces the file safely. False when it could not be written.
    bool save() const;
    void clear();

    void setString(std::string_view key, std::string_view value);
    /// Null for an absent key. The text stays where it is until its key is set again or the dictionary is
    /// cleared; setting other keys does not move it.
    const char* getString(std::string_view key) const;
    /// As `getString`, or the fallback itself for an absent key.
    std::string_view getStringDefault(std::string_view key, std::string_view fallback) const;

    void setInt(std::string_view key, int value);
    /// False for an absent key. Otherwise true, and `number` takes the number at the start of the text; a
    /// text that does not start with one leaves `number` as it was.
    bool queryInt(std::string_view key, int& number) const;
    /// The fallback for an absent key, and for a text that does not start with a number.
    int getInt(std::string_view key, int fallback) const {
        queryInt(key, fallback);
        return fallback;
    }

    void setColor(std::string_view key, Color color);
    Color getColor(std::string_view key, Color fallback) const;

    /// A window's place is stored in fractions of the screen, so it suits any screen.
    void setScreenRect(std::string_view key, const Rect& rect, Size screen);
    /// Always inside the screen, and at least 10 pixels wide and high.
    std::optional<Rect> getScreenRect(std::string_view key, Size screen) const;

private:
    struct DictionaryEntry {
        std::string key;
        std::string value;
    };

    using Bucket = std::vector<std::unique_ptr<DictionaryEntry>>;

    static std::uint8_t hashKey(std::string_view key);
    static Bucket::const_iterator find(const Bucket& bucket, std::string_view key);
    void load();

    /// The file lists the entries bucket by bucket, each in the order of their first setting. An entry has a
    /// block of its own, so that its text stays in place while the bucket grows.
    std::array<Bucket, 256> buckets_;
    std::string path_;
};

/// Reads whole numbers from the start of a text into `numbers`, each limited to what an int holds, until they
/// are full or the text holds no more; returns how many it read. A null text holds none.
std::size_t leadingInts(const char* text, std::span<int> numbers);

}  // namespace kv
