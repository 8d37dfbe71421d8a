#pragma once

#include "io/formats/loaded_picture.h"
#include "window/picture_window.h"

namespace kv {

/// Reads a file as the file options say, and shows the reader's reason if it has one to give.
LoadResult readPictureFile(const std::string& path, WantedKind wanted);

/// Whether the Load dialog will start at this file's folder and type.
enum class Remember { No, Yes };
/// Opens a file in a new window. A file that is no picture is passed over in silence.
bool loadPicture(const std::string& path, Remember remember);
/// The Load command: asks for a file, and says so if it cannot be read.
void loadPicture();

/// Asks for a picture file and makes it the window's mask, with its lower left corner on the picture's.
void loadMask(PictureWindow& window);

enum class AskName { IfNeeded, Always };
/// False when the user cancelled, or has been told of a failure; an old file is then intact.
bool savePictureOrMask(PictureWindow& window, Layer layer, AskName askName);

}  // namespace kv
