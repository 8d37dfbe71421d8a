#pragma once

#include "support/editor/editor.h"
#include "ui/controls/slider.h"

namespace kv::test {

/// The running editor, and a hidden window made from the colour dialog's template that lends its placeholder,
/// arrows and label to the control under test.
class ControlFixture : public testing::Test {
protected:
    static constexpr SliderControls kParts{
        .placeholder = 1067, .id = 1068, .decrease = 1070, .increase = 1071, .valueText = 1020};

    explicit ControlFixture(const EditorOptions& options = {}) : editor(options) {}

    Window placeholder() const { return dialog.item(kParts.placeholder); }

    /// Shows the dialog, with room for a bitmap of this size.
    void show(Size bitmapSize, int border = 1) {
        widgetOf(placeholder())->setFixedSize(bitmapSize.width + 2 * border, bitmapSize.height + 2 * border);
        dialog.setVisible(true);
        editor.settle();
    }

    /// What the user sees inside a border of one pixel.
    Bitmap inside(const BitmapControl& control) {
        const Bitmap all = editor.shown(control.window());
        return paintedBitmap({all.width - 2, all.height - 2}, 24,
                             [&](int x, int y) { return colorAt(all, x + 1, y + 1); });
    }

    Editor editor;
    const DialogWindow dialog = DialogWindow::load(1010, DialogWindow::Kind::Floating);
};

/// One pixel for each character, the top row first.
inline Bitmap bitmapOfText(const std::vector<std::string>& rows, const std::map<char, Color>& colors) {
    return paintedBitmap({int(rows.front().size()), int(rows.size())}, 24,
                         [&](int x, int y) { return colors.at(rows[rows.size() - 1 - y][x]); });
}

}  // namespace kv::test
