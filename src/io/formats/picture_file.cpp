/*
 * Joins paths and file types to the readers and writers of the single formats. Loading picks the
 * reader by content and then converts the picture if the caller wants another kind than the reader
 * gave. Saving picks the writer by the given type and writes to a replacement, which is committed
 * only after the writer reports success.
 */
#include "io/formats/picture_file.h"

#include "io/formats/bmp_file.h"
#include "io/formats/img_file.h"
#include "io/formats/jpeg_file.h"
#include "io/formats/png_file.h"
#include "io/formats/pnm_file.h"
#include "picture/convert.h"
#include "platform/files.h"

namespace kv {
namespace {

LoadResult readPicture(std::FILE* stream, const LoadOptions& options) {
    switch (detectFileType(stream)) {
        case FileType::Bmp: return readBmpFile(stream);
        case FileType::Jpeg: return loadJpeg(stream);
        case FileType::Png: return readPngFile(stream, options);
        case FileType::Img: return readImgFile(stream);
        case FileType::Pnm: return readPnmFile(stream);
        default: return LoadError::Unreadable;
    }
}

SaveResult writePicture(std::FILE* stream, FileType type, const SavedPicture& picture,
                        const SaveOptions& options) {
    switch (type) {
        case FileType::Jpeg: return saveJpeg(stream, picture, options.jpeg);
        case FileType::Png: return writePngFile(stream, picture, options.png);
        case FileType::Img: return writeImgFile(stream, picture.image);
        default: return writeBmpFile(stream, picture, options.bmp);
    }
}

PicKind kindToDeliver(PicKind stored, WantedKind wanted) {
    if (wanted == WantedKind::AsStored) return stored;
    // `AsStored` has returned already, so what is left is a mask, gray from any kind, or an
    // editable picture, where only the two colour kinds become 24-bit.
    const bool gray = wanted == WantedKind::Mask || stored == PicKind::BlackWhite || stored == PicKind::Gray8;
    return gray ? PicKind::Gray8 : PicKind::Color24;
}

}  // namespace

LoadResult loadBitmapFile(const std::string& path, const LoadOptions& options) {
    const Stream stream = openForReading(path);
    if (!stream) return LoadError::Unreadable;
    LoadResult result = readPicture(stream.get(), options);
    const LoadedPicture& stored = result.picture;
    const PicKind kind = kindToDeliver(stored.kind, options.wanted);
    // A failed result has the kind None, for which a conversion may seem due. Testing `result`
    // first passes the reader's error on unchanged.
    if (!result || kind == stored.kind) return result;

    const Bitmap image = convertImage(stored.image, stored.kind, stored.palette, kind).image;
    if (!image) return LoadError::OutOfMemory;
    // The palette is left out because the new kind is gray or 24-bit colour. The alpha channel
    // does not depend on the kind and goes along as it is.
    return LoadedPicture{.image = image, .kind = kind, .alpha = stored.alpha};
}

SaveResult saveBitmapFile(const std::string& path, FileType type, const SavedPicture& picture,
                          const SaveOptions& options) {
    FileReplacement file(path);
    if (!file.stream()) return type == FileType::Jpeg ? SaveResult::CannotCreate : SaveResult::WriteFailed;
    const SaveResult result = writePicture(file.stream(), type, picture, options);
    if (result != SaveResult::Saved) return result;
    // The commit can fail even after a complete write, so it has its own check.
    return file.commit() ? SaveResult::Saved : SaveResult::WriteFailed;
}

}  // namespace kv
