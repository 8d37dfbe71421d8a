/*
 * Writes a PDF of one page straight into the file, object by object. Each image is compressed and
 * written as it is added, while the commands that draw it gather in `content_`; `finish` then
 * writes those, the page's objects and the table of offsets. Offsets are the file's own positions,
 * so the document has to begin at the start of the file.
 */
#include "platform/qt/pdf_page.h"

#include <array>

#include <zlib.h>

namespace kv::qt {
namespace {

constexpr double kPointsPerInch = 72;
/// Some renderers paint every pixel that an image reaches into, from the one its left edge lies in to the one
/// its right edge lies in, so an image that ends exactly on the edge of a printer pixel, or a hair beyond it,
/// takes in a further one and is stretched over it. Others resample an image unless it lies on their pixels
/// to 1/65536 of a pixel. Drawn this part of a printer pixel inside its place on every side, an image meets
/// both.
constexpr double kInset = 2e-6;
constexpr int kChunk = 1 << 16;

// Going through `float` changes the digits: 595.276 comes out as 595.276001.
QByteArray spooledText(double points) {
    return QByteArray::number(double(float(points)), 'f', 6);
}

// Six decimals would lose the inset: at 600 dots per inch it is 2e-6 * 0.12 = 0.00000024 points.
// The fixed format also avoids exponents, which PDF does not read.
QByteArray number(double value) {
    return QByteArray::number(value, 'f', 10);
}

// UTF-16 in hexadecimal after a byte order mark, so no character needs escaping: "A" gives
// <FEFF0041>.
QByteArray textString(const QString& text) {
    QByteArray hex = "<FEFF";
    for (const char16_t unit : text.toStdU16String())
        hex += QByteArray::number(unit, 16).rightJustified(4, '0');
    return hex + '>';
}

}  // namespace

double asSpooled(double points) {
    return spooledText(points).toDouble();
}

PdfPage::PdfPage(QIODevice& file, double sheetWidth, double sheetHeight, Size dotsPerInch, double firstColumn)
    : file_(file),
      mediaBox_("[0 0 " + spooledText(sheetWidth) + ' ' + spooledText(sheetHeight) + ']'),
      sheetHeight_(asSpooled(sheetHeight)),
      pixelWidth_(kPointsPerInch / dotsPerInch.width),
      pixelHeight_(kPointsPerInch / dotsPerInch.height),
      firstColumn_(firstColumn) {
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// Hands out a number before the object is written, so that others can refer to it. Numbers start
// at 1, as entry 0 of the table is reserved.
int PdfPage::newObject() {
    offsets_.push_back(-1);
    return int(offsets_.size());
}

void PdfPage::beginObject(int number) {
    offsets_[number - 1] = file_.pos();
    write(QByteArray::number(number) + " 0 obj\n");
}

// The first failed or short write stops all later ones, so callers need to check `failed_` only at
// the end.
void PdfPage::write(const QByteArray& bytes) {
    failed_ = failed_ || file_.write(bytes) != bytes.size();
}

bool PdfPage::addImage(const QRect& place, Channels channels, const RowWriter& rowAt) {
    z_stream stream{};
    if (place.isEmpty() || deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
    const int image = newObject();
    // The packed length is known only after the data is written, so it gets an object of its own
    // behind the image.
    const int length = newObject();
    beginObject(image);
    write(QByteArray("<< /Type /XObject /Subtype /Image /Width ") + QByteArray::number(place.width()) +
          " /Height " + QByteArray::number(place.height()) + " /ColorSpace " +
          (channels == Channels::Gray ? "/DeviceGray" : "/DeviceRGB") +
          " /BitsPerComponent 8 /Filter /FlateDecode /Length " + QByteArray::number(length) +
          " 0 R >>\nstream\n");

    const qint64 start = file_.pos();
    std::vector<std::uint8_t> row(std::size_t(place.width()) * int(channels));
    std::array<char, kChunk> packed;
    bool ok = true;
    // One round more than there are rows: the last has no input and makes zlib write out what it
    // still holds.
    for (int y = 0; ok && y <= place.height(); ++y) {
        const bool last = y == place.height();
        if (!last) rowAt(y, row.data());
        stream.next_in = row.data();
        stream.avail_in = last ? 0 : uInt(row.size());
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(packed.data());
            stream.avail_out = kChunk;
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            write(QByteArray::fromRawData(packed.data(), kChunk - int(stream.avail_out)));
        } while (stream.avail_out == 0 && result == Z_OK);
        ok = result == (last ? Z_STREAM_END : Z_OK);
    }
    deflateEnd(&stream);
    const qint64 packedLength = file_.pos() - start;
    write("\nendstream\nendobj\n");
    beginObject(length);
    write(QByteArray::number(packedLength) + "\nendobj\n");

    // Rows are counted down from the top edge, and PDF counts up from the bottom.
    const double width = (place.width() - 2 * kInset) * pixelWidth_;
    const double height = (place.height() - 2 * kInset) * pixelHeight_;
    const double left = (firstColumn_ + place.x() + kInset) * pixelWidth_;
    // The lower edge, raised by the inset. On a sheet 842 points high at 600 dots per inch, 50
    // rows from the top edge reach down to 842 - 50 * 0.12 = 836, leaving the inset aside.
    const double bottom = sheetHeight_ - (place.y() + place.height() - kInset) * pixelHeight_;
    images_.push_back(image);
    // PDF draws an image as a unit square, which this matrix scales and moves. `q` and `Q` keep
    // the matrix from adding to that of the next image. The name counts from 1, as in `finish`.
    content_ += "q " + number(width) + " 0 0 " + number(height) + ' ' + number(left) + ' ' + number(bottom) +
                " cm /I" + QByteArray::number(images_.size()) + " Do Q\n";
    return ok && !failed_;
}

bool PdfPage::finish(const QString& title) {
    const int content = newObject();
    beginObject(content);
    write("<< /Length " + QByteArray::number(content_.size()) + " >>\nstream\n" + content_ +
          "endstream\nendobj\n");

    QByteArray names;
    for (std::size_t i = 0; i < images_.size(); ++i)
        names += " /I" + QByteArray::number(i + 1) + ' ' + QByteArray::number(images_[i]) + " 0 R";
    // Both numbers are taken first, because the page and the page tree name each other.
    const int page = newObject();
    const int pages = newObject();
    beginObject(page);
    write("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox " + mediaBox_ +
          " /Resources << /XObject <<" + names + " >> >> /Contents " + QByteArray::number(content) +
          " 0 R >>\nendobj\n");
    beginObject(pages);
    write("<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>\nendobj\n");
    const int catalog = newObject();
    beginObject(catalog);
    write("<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>\nendobj\n");
    const int information = newObject();
    beginObject(information);
    write("<< /Title " + textString(title) + " >>\nendobj\n");

    const qint64 table = file_.pos();
    write("xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    // Readers find an entry by its number, so each must be exactly 20 bytes, with the space before
    // the line end.
    for (const qint64 offset : offsets_)
        write(QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n");
    write("trailer\n<< /Size " + QByteArray::number(offsets_.size() + 1) + " /Root " +
          QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(information) +
          " 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
    // The file may still hold bytes in its buffer, so the caller has to flush it before passing it
    // on.
    return !failed_;
}

}  // namespace kv::qt
