/*
 * Reads the fuzzer's bytes as a BMP file and drops the result.
 */
#include "io/formats/bmp_file.h"
#include "memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)kv::readBmpFile(kv::fuzz::memoryStream(data, size).get());
    return 0;
}
