#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace kv {

/// The numbers are kept in the configuration.
enum class FileType : std::int8_t {
    Unknown = -99,  ///< a file whose content is not recognised
    None = -1,      ///< no type has been chosen
    Bmp = 0,
    Jpeg = 1,
    Png = 2,
    Img = 3,
    Pnm = 4,  ///< as the scan program leaves it; never written
};

struct FileTypeInfo {
    FileType type;
    const char* name;
    const char* mask;
    const char* extension;
};

/// The types that the file dialogs offer, in their order.
inline constexpr std::array<FileTypeInfo, 4> kFileTypes{{
    {FileType::Bmp, "BMP", "*.BMP", "BMP"},
    {FileType::Jpeg, "JPEG", "*.JPG", "JPG"},
    {FileType::Png, "PNG", "*.PNG", "PNG"},
    {FileType::Img, "IMG", "*.IMG", "IMG"},
}};

/// Null for a type that the dialogs do not offer.
const FileTypeInfo* fileTypeInfo(FileType type);

/// Goes by the first bytes, never by the name. `Unknown` also for what cannot be opened as a regular file.
FileType detectFileType(const std::string& path);
FileType detectFileType(std::FILE* stream);

/// The type in which a file of this name is saved: that of its extension, in any case of letters. Another
/// extension keeps `current`, if that is a type. Everything else, also a name without a dot, is BMP.
FileType fileTypeForName(std::string_view path, FileType current);

}  // namespace kv
