/*
 * Tells picture types apart in two separate ways: by the first bytes of a stream, and by the
 * extension of a name. The stream version asks each format's own test in turn and takes the first
 * that agrees, while the lookup and the extension search run over `kFileTypes`. Pnm is not in that
 * table, so only content can yield it.
 */
#include "io/formats/file_type.h"

#include <strings.h>

#include "io/formats/bmp_file.h"
#include "io/formats/img_file.h"
#include "io/formats/jpeg_file.h"
#include "io/formats/png_file.h"
#include "io/formats/pnm_file.h"
#include "io/formats/reading.h"
#include "platform/files.h"

namespace kv {

const FileTypeInfo* fileTypeInfo(FileType type) {
    const auto* found = std::ranges::find(kFileTypes, type, &FileTypeInfo::type);
    return found == kFileTypes.end() ? nullptr : found;
}

FileType detectFileType(const std::string& path) {
    const Stream stream = openForReading(path);
    return stream ? detectFileType(stream.get()) : FileType::Unknown;
}

FileType detectFileType(std::FILE* stream) {
    const std::string head = readHead(stream);
    if (isBmpFile(head)) return FileType::Bmp;
    if (isImgFile(head)) return FileType::Img;
    if (isPngFile(head)) return FileType::Png;
    if (isJpegFile(head)) return FileType::Jpeg;
    if (isPnmScanFile(head)) return FileType::Pnm;
    return FileType::Unknown;
}

FileType fileTypeForName(std::string_view path, FileType current) {
    const std::string name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return FileType::Bmp;
    for (const FileTypeInfo& info : kFileTypes) {
        if (strcasecmp(name.c_str() + dot + 1, info.extension) == 0) return info.type;
    }
    // Unknown (-99) and None (-1) lie below Bmp (0), so the maximum turns both into BMP.
    return std::max(current, FileType::Bmp);
}

}  // namespace kv
