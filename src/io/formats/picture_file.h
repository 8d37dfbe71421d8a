#pragma once

#include <string>

#include "io/formats/file_type.h"
#include "io/formats/loaded_picture.h"
#include "io/formats/saved_picture.h"

namespace kv {

/// Reads a file of any type that `detectFileType` knows. `LoadError` says what to show when it fails.
LoadResult loadBitmapFile(const std::string& path, const LoadOptions& options = {});

/// Writes a file; a type without a writer of its own is written as BMP. After any failure an old file of
/// that name is as it was, and `SaveResult` says what to show.
SaveResult saveBitmapFile(const std::string& path, FileType type, const SavedPicture& picture,
                          const SaveOptions& options = {});

}  // namespace kv
