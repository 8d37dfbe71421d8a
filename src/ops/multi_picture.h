#pragma once

#include "ops/tile_layout.h"
#include "picture/picture.h"
#include "picture/picture_content.h"
#include "ui/list_box_list.h"

namespace kv {

/// An open picture in a list. It shares the pixels, and leaves out the mask, which no tile shows.
class NamedPicture : public ListBoxItem, public Picture {
public:
    NamedPicture(std::string_view name, const PictureContent& content)
        : ListBoxItem(name), Picture(content.picture, {}, content.kind, content.palette) {}
};

/// The pictures that make up a tiled picture, in their order.
class MultiPicture : public ListBoxList<NamedPicture> {
public:
    TileLayout layout() const;
    /// Colour as soon as one picture has colour, else gray; none for an empty list.
    PicKind resultKind() const;
    /// Where a row has no tile the result is black. Nothing for an empty list, for a layout that does not fit
    /// into a picture, and when memory runs out.
    [[nodiscard]] std::optional<PictureContent> compose(Color background) const;

    TileOptions options;
};

}  // namespace kv
