#include "app/picture_closing.h"

namespace kv {

void closePictureWindow(PictureWindow& window) {
    destroyPictureWindow(window);
}

}  // namespace kv
