/*
 * Reads the fuzzer's bytes as a lasso path, then fills, outlines and rotates that path on a
 * picture of 40 by 30 pixels.
 */
#include "io/formats/lasso_file.h"
#include "memory_stream.h"
#include "picture/lasso.h"

/// Whatever loads must also be safe to use.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<kv::PointList> path = kv::readLassoFile(kv::fuzz::memoryStream(data, size).get());
    // A rejected file is a normal outcome and ends the run.
    if (!path) return 0;

    kv::Lasso lasso;
    lasso.setPath(std::move(*path));
    const kv::Bitmap picture = kv::Bitmap::create(40, 30, 24);
    (void)lasso.fillPolygon(picture, kv::kWhite, {}, 50);
    lasso.drawOutline(picture, kv::kWhite, {}, 50);
    (void)lasso.relativePath();
    lasso.rotate(45, picture.size());
    return 0;
}
