/*
 * Sorts dropped files by their detected type and passes the pictures on to the loading functions.
 */
#include "io/dropped_files.h"

#include "io/formats/file_type.h"
#include "io/picture_files.h"

namespace kv {
namespace {

bool isPicture(const std::string& path) {
    return detectFileType(path) != FileType::Unknown;
}

}  // namespace

bool holdsPicture(const std::vector<std::string>& paths) {
    return std::ranges::any_of(paths, isPicture);
}

void openDroppedFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) loadPicture(path, Remember::No);
}

Bitmap loadDroppedStamp(const std::vector<std::string>& paths) {
    const auto first = std::ranges::find_if(paths, isPicture);
    // Only the first picture is tried; if reading it fails, the later ones are not used in its
    // place.
    return first == paths.end() ? Bitmap() : readPictureFile(*first, WantedKind::Editable).picture.image;
}

}  // namespace kv
