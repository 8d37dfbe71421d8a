#include <vector>

#include <zlib.h>

#include "io/formats/png_file.h"
#include "memory_stream.h"

namespace {

/// Otherwise hardly a mutation would get past the library's first check.
void mendChecksums(std::vector<std::uint8_t>& file) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kFrameSize = 12;  // length, name and checksum
    for (std::size_t chunk = kSignatureSize, length = 0; chunk + kFrameSize <= file.size();
         chunk += kFrameSize + length) {
        length = 0;
        for (int i = 0; i < 4; ++i) length = length << 8 | file[chunk + i];
        if (chunk + kFrameSize + length > file.size()) return;
        const uLong checksum = crc32_z(0, &file[chunk + 4], 4 + length);
        for (int i = 0; i < 4; ++i) file[chunk + 8 + length + i] = std::uint8_t(checksum >> (24 - 8 * i));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector file(data, data + size);
    mendChecksums(file);
    // The reader never looks at a sound file's last byte, so that is free to choose the options.
    const std::uint8_t choice = data[size - 1];
    const kv::LoadOptions options{.wanted = choice & 1 ? kv::WantedKind::Editable : kv::WantedKind::AsStored,
                                  .alphaToMask = (choice & 2) != 0,
                                  .pngBackground = (choice & 4) != 0};
    (void)kv::readPngFile(kv::fuzz::memoryStream(file.data(), size).get(), options);
    return 0;
}
