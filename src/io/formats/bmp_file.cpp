/*
 * Reads BMP files into bitmaps and writes them back uncompressed. Reading goes from the type to
 * the header, the colour table and the bits, and the order matters: the table and the bitmap rely
 * on numbers that `refusalOfHeader` has accepted. Black and white pictures and gray palettes are
 * then brought into the editor's own form. Writing builds everything before the bits as one string
 * and puts the image's bytes behind it as they are.
 */
#include "io/formats/bmp_file.h"

#include "io/formats/bmp_runs.h"
#include "io/formats/reading.h"
#include "picture/convert.h"
#include "platform/files.h"

namespace kv {
namespace {

constexpr std::size_t kArrayHeaderSize = 14;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kVersion1InfoSize = 12;
constexpr std::size_t kVersion2InfoSize = 64;
/// A colour's fourth byte is only carried from file to file. One from a table of triples gets this.
constexpr std::uint8_t kOptionsOfTriple = 2;

enum class Compression : std::uint32_t { None = 0, Rle8 = 1, Rle24 = 4 };

/// What the two versions of the info header differ in, besides the 2.x header's further fields.
struct InfoLayout {
    // The 12-byte header has two-byte sides and colours of three bytes; longer headers have four
    // of each.
    explicit InfoLayout(std::size_t infoSize)
        : sideBytes(infoSize == kVersion1InfoSize ? 2 : 4),
          colorBytes(infoSize == kVersion1InfoSize ? 3 : 4) {}

    int sideBytes;
    int colorBytes;
};

int colorCount(int bitsPerPixel) {
    // 1 bit gives 2 colours and 8 bits give 256. When reading, the depth must have been checked
    // before, since the shift is undefined for a large one.
    return bitsPerPixel == 24 ? 0 : 1 << bitsPerPixel;
}

/// Takes a little-endian number off the front. Bytes that are not there count as 0.
std::uint32_t takeField(std::string_view& bytes, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size && !bytes.empty(); ++i) {
        // The first byte is the lowest: 36 04 in hexadecimal gives 0x0436, which is 1078.
        value |= std::uint32_t{std::uint8_t(bytes.front())} << 8 * i;
        bytes.remove_prefix(1);
    }
    return value;
}

void appendField(std::string& bytes, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

struct Header {
    std::int64_t bitsOffset = 0;
    // Stays 0 when the head is too short, and `refusalOfHeader` turns that into an unreadable
    // file.
    std::size_t infoSize = 0;
    std::int64_t tableOffset = 0;
    Size size;
    int planes = 0;
    int bitsPerPixel = 0;
    Compression compression = Compression::None;
    /// These two are 0 when the file does not say.
    std::uint32_t codeBytes = 0;
    std::uint32_t colorsUsed = 0;
};

Header parseHeader(std::string_view head) {
    // An array file has its own header before the first bitmap's, so it is the first bitmap that
    // gets read.
    const std::size_t start = head.starts_with("BA") ? kArrayHeaderSize : 0;
    const std::size_t infoOffset = start + kFileHeaderSize;
    Header header;
    if (head.size() < infoOffset) return header;

    // The file header ends with the offset of the bits, and the info header starts with its own
    // size, so both can be read in one go.
    std::string_view fields = head.substr(infoOffset - 4);
    header.bitsOffset = takeField(fields, 4);
    header.infoSize = takeField(fields, 4);
    header.tableOffset = std::int64_t(infoOffset + header.infoSize);

    // Cutting at the stated size keeps the fields from running into the colour table. A 12-byte
    // header ends after the depth, so its compression and the later fields read as 0.
    fields = head.substr(infoOffset, header.infoSize);
    takeField(fields, 4);  // its size again
    const InfoLayout layout(header.infoSize);
    header.size.width = int(takeField(fields, layout.sideBytes));
    header.size.height = int(takeField(fields, layout.sideBytes));
    header.planes = int(takeField(fields, 2));
    header.bitsPerPixel = int(takeField(fields, 2));
    // Any number can land here; `refusalOfHeader` rejects those that the enum does not name.
    header.compression = Compression{takeField(fields, 4)};
    header.codeBytes = takeField(fields, 4);
    takeField(fields, 4);  // the two resolutions
    takeField(fields, 4);
    header.colorsUsed = takeField(fields, 4);
    return header;
}

LoadError refusalOfType(std::string_view head) {
    if (head.starts_with("BM") || head.starts_with("BA")) return LoadError::None;
    if (head.starts_with("CI")) return LoadError::BmpColorIcon;
    if (head.starts_with("CP")) return LoadError::BmpColorPointer;
    return head.starts_with("PT") ? LoadError::BmpPointer : LoadError::BmpIcon;
}

// Gray8 is not among these: an 8-bit file starts as Color8, and `readBmpFile` changes it once the
// palette proves gray.
PicKind kindOfDepth(int bitsPerPixel) {
    for (const PicKind kind : {PicKind::BlackWhite, PicKind::Color8, PicKind::Color24}) {
        if (bitsPerPixelOf(kind) == bitsPerPixel) return kind;
    }
    return PicKind::None;
}

/// Empty for a header that we can follow.
std::optional<LoadResult> refusalOfHeader(const Header& header, std::FILE* stream) {
    // An RLE8 run stores up to 255 pixels in two bytes, so about 128 for each byte.
    constexpr double kMostPixelsPerCodeByte = 128;
    const bool plain = header.compression == Compression::None;
    const bool rle8 = header.compression == Compression::Rle8;
    const bool rle24 = header.compression == Compression::Rle24;
    const int depth = header.bitsPerPixel;

    if (header.infoSize == 0) return LoadError::Unreadable;
    if (!plain && !rle8 && !rle24) return LoadError::BmpCompression;
    if (kindOfDepth(depth) == PicKind::None) return LoadResult(LoadError::BmpDepth, depth);
    if (header.planes != 1) return LoadResult(LoadError::BmpPlanes, header.planes);
    if ((rle8 && depth != 8) || (rle24 && depth != 24)) return LoadError::BmpCompression;
    // Bits that start before the end of the header would make the room for colours negative in
    // `readColorTable`. Plain files may claim 8 pixels a byte at 1 bit, and a third of one at 24.
    if (header.bitsOffset < header.tableOffset || header.bitsOffset > streamSize(stream) ||
        !isCredibleSize(header.size, stream, plain ? 8.0 / depth : kMostPixelsPerCodeByte))
        return LoadError::Unreadable;
    return std::nullopt;
}

/// As many entries as the file names and has room for before its bits; the others stay black.
std::optional<Palette> readColorTable(std::FILE* stream, const Header& header) {
    const int colorBytes = InfoLayout(header.infoSize).colorBytes;
    Palette palette{.count = colorCount(header.bitsPerPixel)};
    const std::int64_t named = header.colorsUsed > 0 ? header.colorsUsed : palette.count;
    const std::int64_t room = (header.bitsOffset - header.tableOffset) / colorBytes;
    // With the table at 54, the bits at 118 and four bytes a colour, there is room for 16 entries
    // even if the file names 256. The palette's own count keeps a larger claim from running past
    // the array, and it is 0 for 24-bit files.
    const std::int64_t stored = std::min({named, room, std::int64_t{palette.count}});

    if (fseeko(stream, header.tableOffset, SEEK_SET) != 0) return std::nullopt;
    for (Color& entry : std::span(palette.entries).first(stored)) {
        // Set before reading, because a four-byte entry overwrites it and a triple leaves it
        // alone. The bytes go straight into the struct, so the layout of `Color` must match the
        // file's.
        entry.unused = kOptionsOfTriple;
        if (std::fread(&entry, colorBytes, 1, stream) != 1) return std::nullopt;
    }
    return palette;
}

/// A file that ends early is no error.
bool readBits(std::FILE* stream, const Header& header, const BitmapDesc& image) {
    if (fseeko(stream, header.bitsOffset, SEEK_SET) != 0) return false;
    if (header.compression != Compression::None) {
        // Without a stated length, the size of the whole stream serves as the upper limit.
        decodeBmpRuns({stream, header.codeBytes > 0 ? header.codeBytes : streamSize(stream)}, image);
    } else if (std::fread(image.bits, image.byteCount(), 1, stream) == 1) {
        return true;
    }
    // After a short read the bytes that did arrive stay in the image, and only a real stream error
    // counts as failure.
    return std::ferror(stream) == 0;
}

/// Makes a set bit stand for the darker of the two colours.
void normalizeBlackWhite(const BitmapDesc& image, const Palette& palette) {
    const Color clear = palette.entries[0];
    const Color set = palette.entries[1];
    // The bits stay only if the clear colour is at least as bright in every channel. A palette of
    // black then white is flipped, one of white then black is not.
    if (clear.red >= set.red && clear.green >= set.green && clear.blue >= set.blue) return;
    for (std::uint8_t& byte : std::span(image.bits, image.byteCount())) byte = ~byte;
}

bool isGrayPalette(const Palette& palette) {
    return std::ranges::all_of(
        palette.entries, [](Color entry) { return entry.red == entry.green && entry.red == entry.blue; });
}

/// Everything before the bits.
std::string encodeHeader(const SavedPicture& picture, std::size_t infoSize) {
    const BitmapDesc& image = picture.image;
    const InfoLayout layout(infoSize);
    const int colors = colorCount(image.bitsPerPixel);
    // For 256 colours this gives 14 + 12 + 768 = 794 with the short header, and 14 + 64 + 1024 =
    // 1102 with the long one.
    const std::int64_t bitsOffset = std::int64_t(kFileHeaderSize + infoSize) + colors * layout.colorBytes;

    std::string bytes = "BM";
    appendField(bytes, bitsOffset + image.byteCount(), 4);
    appendField(bytes, 0, 4);  // hotspot
    appendField(bytes, bitsOffset, 4);
    appendField(bytes, std::int64_t(infoSize), 4);
    appendField(bytes, image.width, layout.sideBytes);
    appendField(bytes, image.height, layout.sideBytes);
    appendField(bytes, 1, 2);  // planes
    appendField(bytes, image.bitsPerPixel, 2);
    // Fills the rest of the long header with zeros, which `parseHeader` reads as no compression
    // and a full colour table. The short header is complete already, at 26 bytes.
    bytes.resize(kFileHeaderSize + infoSize);

    const Palette palette =
        picture.kind == PicKind::Color8 ? picture.palette : Palette::defaultFor(picture.kind);
    for (const Color& entry : std::span(palette.entries).first(colors))
        bytes.append(reinterpret_cast<const char*>(&entry), layout.colorBytes);
    return bytes;
}

}  // namespace

bool isBmpFile(std::string_view head) {
    // A head shorter than the array header becomes empty here and is then no BMP file.
    if (head.starts_with("BA")) head.remove_prefix(std::min(head.size(), kArrayHeaderSize));
    return head.starts_with("BM");
}

LoadResult readBmpFile(std::FILE* stream) {
    const std::string head = readHead(stream);
    if (const LoadError refusal = refusalOfType(head); refusal != LoadError::None) return refusal;
    const Header header = parseHeader(head);
    if (const auto refusal = refusalOfHeader(header, stream)) return *refusal;
    const std::optional<Palette> palette = readColorTable(stream, header);
    if (!palette) return LoadError::Unreadable;

    const Bitmap image = Bitmap::create(header.size.width, header.size.height, header.bitsPerPixel);
    if (!image) return LoadError::OutOfMemory;
    if (!readBits(stream, header, image)) return LoadError::Unreadable;

    LoadedPicture picture{.image = image, .kind = kindOfDepth(header.bitsPerPixel)};
    if (picture.kind == PicKind::BlackWhite) {
        normalizeBlackWhite(image, *palette);
    } else if (picture.kind == PicKind::Color8 && isGrayPalette(*palette)) {
        // Source and target are the same image, so the indexes are replaced by gray values in
        // place, and the palette is not passed on.
        convertPaletteToGray8(image, image, *palette);
        picture.kind = PicKind::Gray8;
    } else {
        picture.palette = *palette;
    }
    return picture;
}

SaveResult writeBmpFile(std::FILE* stream, const SavedPicture& picture, const BmpOptions& options) {
    const BitmapDesc& image = picture.image;
    // The short header's two-byte sides end at 65535; a width of 70000 would be stored as 4464, so
    // larger pictures get the long header whatever the options say.
    const bool version2 = options.version2 || std::max(image.width, image.height) > UINT16_MAX;
    const std::string header = encodeHeader(picture, version2 ? kVersion2InfoSize : kVersion1InfoSize);
    // Each part is written as a single item, so a result of 1 means that all its bytes were taken.
    const bool written = std::fwrite(header.data(), header.size(), 1, stream) == 1 &&
                         std::fwrite(image.bits, image.byteCount(), 1, stream) == 1;
    return written ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace kv
