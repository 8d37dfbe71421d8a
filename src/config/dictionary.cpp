/*
 * Stores texts in a table of 256 buckets and turns them into numbers, colours and screen places on
 * request. Values are kept as text alone: the typed setters format theirs and pass it to
 * `setString`, and the typed getters parse what `getString` finds. The constructor with a path
 * fills the table at once through `load`.
 */
#include "config/dictionary.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "config/text.h"

namespace kv {
namespace {

// A lookup allocates nothing: the numbers are read where the text is kept, into room that the caller has.
template <typename Number, typename Parse>
std::size_t leadingNumbers(const char* text, std::span<Number> numbers, Parse parse) {
    std::size_t count = 0;
    while (text && count < numbers.size()) {
        char* end = nullptr;
        const Number number = parse(text, &end);
        // The parser leaves `end` at the start when it finds no number, which also stops the loop
        // at the end of the text. "12 7 x" gives two numbers.
        if (end == text) break;
        numbers[count++] = number;
        text = end;
    }
    return count;
}

}  // namespace

std::size_t leadingInts(const char* text, std::span<int> numbers) {
    return leadingNumbers(text, numbers, [](const char* start, char** end) {
        // `strtoll` itself stops at the limits of a long long, so 99999999999 ends as INT_MAX
        // instead of wrapping.
        return int(std::clamp<long long>(std::strtoll(start, end, 10), INT_MIN, INT_MAX));
    });
}

Dictionary::Dictionary(std::string path) : path_(std::move(path)) {
    load();
}

std::uint8_t Dictionary::hashKey(std::string_view key) {
    // Keys that agree in their first 20 bytes, or hold the same bytes in another order, share a
    // bucket: "AB" and "BA" both give 131. `find` therefore compares whole keys. The sum also
    // decides the order of entries in the saved file.
    const std::string_view start = key.substr(0, 20);
    return std::uint8_t(std::accumulate(start.begin(), start.end(), 0));
}

Dictionary::Bucket::const_iterator Dictionary::find(const Bucket& bucket, std::string_view key) {
    return std::ranges::find(bucket, key, [](const auto& entry) { return std::string_view(entry->key); });
}

void Dictionary::clear() {
    buckets_ = {};
}

void Dictionary::setString(std::string_view key, std::string_view value) {
    Bucket& bucket = buckets_[hashKey(key)];
    if (const auto entry = find(bucket, key); entry != bucket.end()) {
        (*entry)->value = value;
    } else {
        bucket.push_back(
            std::make_unique<DictionaryEntry>(DictionaryEntry{std::string(key), std::string(value)}));
    }
}

const char* Dictionary::getString(std::string_view key) const {
    const Bucket& bucket = buckets_[hashKey(key)];
    const auto entry = find(bucket, key);
    return entry == bucket.end() ? nullptr : (*entry)->value.c_str();
}

std::string_view Dictionary::getStringDefault(std::string_view key, std::string_view fallback) const {
    // A key that is set to an empty text returns that empty text, not the fallback.
    const char* value = getString(key);
    return value ? value : fallback;
}

void Dictionary::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

bool Dictionary::queryInt(std::string_view key, int& number) const {
    const char* text = getString(key);
    if (!text) return false;
    // `leadingInts` writes only what it could read, which is what leaves `number` unchanged for
    // other texts.
    leadingInts(text, {&number, 1});
    return true;
}

void Dictionary::setColor(std::string_view key, Color color) {
    setString(key, format("%d %d %d", color.red, color.green, color.blue));
}

Color Dictionary::getColor(std::string_view key, Color fallback) const {
    std::array<int, 3> channels;
    // All three channels must be there; "255 0" gives the fallback.
    if (leadingInts(getString(key), channels) < channels.size()) return fallback;
    for (int& channel : channels) channel = std::clamp(channel, 0, 255);
    return Color::rgb(channels[0], channels[1], channels[2]);
}

void Dictionary::setScreenRect(std::string_view key, const Rect& rect, Size screen) {
    const double width = screen.width;
    const double height = screen.height;
    setString(key, format("%lf %lf %lf %lf", rect.left / width, rect.bottom / height, rect.width() / width,
                          rect.height() / height));
}

std::optional<Rect> Dictionary::getScreenRect(std::string_view key, Size screen) const {
    std::array<double, 4> shares;
    const std::size_t read =
        leadingNumbers(getString(key), std::span<double>(shares),
                       [](const char* start, char** end) { return std::strtod(start, end); });
    // strtod accepts "nan", which would pass through the limits below and has no int value.
    if (read < shares.size() || std::ranges::any_of(shares, [](double share) { return std::isnan(share); }))
        return std::nullopt;

    const auto pixels = [](double share, int whole, int least, int most) {
        // The limits apply before the conversion, so a huge share cannot overflow an int.
        return int(std::min<double>(std::max<double>(share * whole, least), most));
    };
    // The size comes first because it limits the position: on a screen 1000 wide, shares of 0.5
    // for the width and 0.8 for the left side give 500 and 500, not 800.
    const Size size{pixels(shares[2], screen.width, 10, screen.width),
                    pixels(shares[3], screen.height, 10, screen.height)};
    return Rect::at({pixels(shares[0], screen.width, 0, screen.width - size.width),
                     pixels(shares[1], screen.height, 0, screen.height - size.height)},
                    size);
}

}  // namespace kv
