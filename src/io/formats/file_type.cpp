#include "io/formats/loaded_picture.h"
