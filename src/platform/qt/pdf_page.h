#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/geometry.h"

namespace kv::qt {

/// A document of one page that holds images placed one for one on a printer's pixels, and nothing else. A
/// painter would wrap the page, flip it at a rounded height or resample the images, and any of these moves
/// a picture off the printer's pixels.
class PdfPage {
public:
    /// The sheet in points, `dotsPerInch` across and down. The printer's first column begins `firstColumn`
    /// printer pixels right of the sheet's left edge, its first row at the top edge.
    PdfPage(QIODevice& file, double sheetWidth, double sheetHeight, Size dotsPerInch, double firstColumn = 0);

    /// What fills one row of an image, from the left, in the order of `channels`.
    using RowWriter = std::function<void(int row, std::uint8_t* bytes)>;
    enum class Channels { Gray = 1, Rgb = 3 };

    /// Places an image on the printer pixels of `place`, which are counted from the first row and column. Its
    /// rows are asked for from the top, one at a time, so that no more than a row is held.
    [[nodiscard]] bool addImage(const QRect& place, Channels channels, const RowWriter& rowAt);
    /// Writes the page and what it needs; nothing may be added after it.
    [[nodiscard]] bool finish(const QString& title);

private:
    int newObject();
    void beginObject(int number);
    void write(const QByteArray& bytes);

    QIODevice& file_;
    bool failed_ = false;
    /// The sheet as the spooler writes it, and its height as a renderer reads that.
    QByteArray mediaBox_;
    double sheetHeight_;
    /// The size of a printer pixel in points, across and down.
    double pixelWidth_;
    double pixelHeight_;
    double firstColumn_;
    /// Where each object begins in the file, by its number less one.
    std::vector<qint64> offsets_;
    /// The objects of the images in the order they are drawn.
    std::vector<int> images_;
    QByteArray content_;
};

/// A length of the sheet as the spooler's filters write it, which they put in place of ours: in single
/// precision, to six decimals. The sheet's edges are where they say, and the printer's pixels are counted
/// from there.
double asSpooled(double points);

}  // namespace kv::qt
