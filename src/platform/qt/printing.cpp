#include "platform/printing.h"

#include <QLibrary>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cmath>

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include "platform/qt/convert.h"
#include "platform/qt/pdf_page.h"

/// A function of the CUPS library, or null without the library. It is loaded at first use, because it and the
/// dozen libraries behind it would slow down every start.
#define CUPS(function) reinterpret_cast<decltype(&(function))>(QLibrary::resolve("cups", 2, #function))

// Qt tells of queues and papers, and the page is written here. Three things are asked of CUPS itself, because
// Qt keeps them to itself or rounds them: a queue's real resolution, the exact size of its papers, and
// whether a job was accepted.
namespace kv {
namespace {

constexpr int kPointsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;
/// For a queue that does not tell.
constexpr Size kUsualDotsPerInch{300, 300};
/// A printer or a renderer holds a whole image at once, so a large picture goes out in bands.
constexpr int kPixelsPerBand = 4 << 20;

using Destination = std::unique_ptr<cups_dest_t, decltype([](cups_dest_t* one) {
                                        CUPS(cupsFreeDests)
                                        (1, one);
                                    })>;

/// A queue with the user's own default options. Its name may be "queue/instance".
Destination findDestination(const std::string& name) {
    if (!CUPS(cupsGetNamedDest)) return nullptr;
    const std::size_t slash = name.find('/');
    const char* instance = slash == std::string::npos ? nullptr : &name[slash + 1];
    return Destination(CUPS(cupsGetNamedDest)(CUPS_HTTP_DEFAULT, name.substr(0, slash).c_str(), instance));
}

Size defaultDotsPerInch(cups_dest_t* destination) {
    cups_dinfo_t* info = CUPS(cupsCopyDestInfo)(CUPS_HTTP_DEFAULT, destination);
    Size dots;
    ipp_res_t unit = IPP_RES_PER_INCH;
    dots.width = CUPS(ippGetResolution)(
        CUPS(cupsFindDestDefault)(CUPS_HTTP_DEFAULT, destination, info, "printer-resolution"), 0,
        &dots.height, &unit);
    CUPS(cupsFreeDestInfo)(info);
    return unit == IPP_RES_PER_INCH && dots.width > 0 && dots.height > 0 ? dots : kUsualDotsPerInch;
}

QList<QPageSize> pageSizesOf(const QPrinterInfo& info) {
    const QList<QPageSize> sizes = info.supportedPageSizes();
    return sizes.isEmpty() ? QList{QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)} : sizes;
}

/// A paper as the queue defines it, in points.
struct Sheet {
    QSizeF size;
    /// What the printer cannot reach of it.
    QMarginsF margins;
};

// CUPS calls the descriptions of queues deprecated, since a queue may come without one; but where a queue has
// one, it is what the spooler places the page by.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

/// From the queue's own description, which Qt reads too, but with its sizes rounded to whole points or taken
/// from the standard of the paper's name. Nothing when the queue has none.
std::optional<Sheet> describedSheet(const std::string& queueName, const QString& key) {
    if (!CUPS(cupsGetPPD) || !CUPS(ppdOpenFile)) return std::nullopt;
    const char* file = CUPS(cupsGetPPD)(queueName.substr(0, queueName.find('/')).c_str());
    if (!file) return std::nullopt;
    const std::string path = file;
    ppd_file_t* description = CUPS(ppdOpenFile)(path.c_str());
    unlink(path.c_str());
    if (!description) return std::nullopt;

    std::optional<Sheet> sheet;
    if (const ppd_size_t* paper = CUPS(ppdPageSize)(description, key.toUtf8().constData());
        paper && paper->width > 0 && paper->length > 0) {
        sheet = {{paper->width, paper->length},
                 {paper->left, paper->length - paper->top, paper->width - paper->right, paper->bottom}};
    }
    CUPS(ppdClose)(description);
    return sheet;
}

#pragma GCC diagnostic pop

/// What the printer cannot reach of a sheet, in points, as Qt knows it.
QMarginsF marginsOf(const QPrinterInfo& info, const QPageSize& paper) {
    QPrinter printer(info);
    printer.setPageSize(paper);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

Sheet sheetOf(const std::string& queueName, const QPrinterInfo& info, const QPageSize& paper,
              Orientation orientation) {
    Sheet sheet = describedSheet(queueName, paper.key())
                      .value_or(Sheet{paper.size(QPageSize::Point), marginsOf(info, paper)});
    if (orientation == Orientation::Portrait) return sheet;

    // Which way the page is turned is the printer's choice.
    const QMarginsF& upright = sheet.margins;
    const double ends = std::max(upright.top(), upright.bottom());
    const double sides = std::max(upright.left(), upright.right());
    return {sheet.size.transposed(), {ends, sides, ends, sides}};
}

using qt::PdfPage;

/// Whether a picture can go out in one channel.
bool isGray(const PixelView& pixels) {
    const int colors = pixels.bitsPerPixel == 1 ? 2 : 256;
    return pixels.bitsPerPixel <= 8 && std::all_of(pixels.palette, pixels.palette + colors, [](Color color) {
               return color.red == color.green && color.green == color.blue;
           });
}

/// One row of printer pixels, each the picture pixel that the stretch puts there.
template <int BitsPerPixel, PdfPage::Channels Channels>
void fillRow(const std::uint8_t* from, const std::vector<int>& columns, const Color* palette,
             std::uint8_t* to) {
    for (const std::size_t x : columns) {
        Color color;
        if constexpr (BitsPerPixel == 24) {
            color = Color{from[3 * x], from[3 * x + 1], from[3 * x + 2]};
        } else {
            color = palette[BitsPerPixel == 8 ? from[x] : (from[x / 8] >> (7 - x % 8)) & 1];
        }
        if constexpr (Channels == PdfPage::Channels::Gray) {
            *to++ = color.red;
        } else {
            *to++ = color.red;
            *to++ = color.green;
            *to++ = color.blue;
        }
    }
}

using RowFiller = void (*)(const std::uint8_t*, const std::vector<int>&, const Color*, std::uint8_t*);

template <PdfPage::Channels Channels>
RowFiller rowFillerFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1: return fillRow<1, Channels>;
        case 8: return fillRow<8, Channels>;
        default: return fillRow<24, Channels>;
    }
}

/// Places the printer pixels that the picture covers on the page, stretched by repeating its pixels, so that
/// every image lies one for one on the printer's pixels and no renderer has cause to smooth it. `page` is the
/// printable area, which begins `inset` printer pixels right of the first column and below the first row.
bool drawPicture(PdfPage& pdf, const PrintJob& job, Size page, Size inset) {
    const PixelView& pixels = job.pixels;
    const Rect shown = job.target.intersected(Rect::at({}, page));
    if (shown.empty() || pixels.size.width <= 0 || pixels.size.height <= 0) return true;

    std::vector<int> columns(std::size_t(shown.width()));
    for (int x = shown.left; x < shown.right; ++x) {
        columns[std::size_t(x - shown.left)] =
            int(std::int64_t{x - job.target.left} * pixels.size.width / job.target.width());
    }
    const PdfPage::Channels channels = isGray(pixels) ? PdfPage::Channels::Gray : PdfPage::Channels::Rgb;
    const RowFiller fill = channels == PdfPage::Channels::Gray
                               ? rowFillerFor<PdfPage::Channels::Gray>(pixels.bitsPerPixel)
                               : rowFillerFor<PdfPage::Channels::Rgb>(pixels.bitsPerPixel);
    const auto rowOf = [&](int y) {
        const std::int64_t source =
            std::int64_t{y - job.target.bottom} * pixels.size.height / job.target.height();
        return pixels.bits + source * pixels.bytesPerRow;
    };

    // Rows go down from the top of each band, and the bands down the page.
    const int rows = std::max(1, kPixelsPerBand / shown.width());
    for (int top = shown.top; top > shown.bottom; top -= rows) {
        const int height = std::min(rows, top - shown.bottom);
        const QRect place(inset.width + shown.left, inset.height + page.height - top, shown.width(), height);
        const bool placed = pdf.addImage(place, channels, [&](int row, std::uint8_t* bytes) {
            fill(rowOf(top - 1 - row), columns, pixels.palette, bytes);
        });
        if (!placed) return false;
    }
    return true;
}

}  // namespace

std::vector<PrintQueue> listPrintQueues() {
    std::vector<PrintQueue> queues;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        queues.push_back({qt::fromQt(info.printerName()), qt::fromQt(info.description())});
    if (queues.empty()) return queues;

    const auto named =
        std::ranges::find(queues, qt::fromQt(QPrinterInfo::defaultPrinterName()), &PrintQueue::name);
    (named == queues.end() ? queues.front() : *named).isDefault = true;
    return queues;
}

std::optional<Printer> Printer::open(const std::string& queueName) {
    const Destination destination = findDestination(queueName);
    if (!destination) return std::nullopt;
    const QPrinterInfo info = QPrinterInfo::printerInfo(qt::toQt(queueName));

    Printer printer;
    printer.queueName_ = queueName;
    printer.dotsPerInch_ = defaultDotsPerInch(destination.get());
    printer.hasColor_ = info.supportedColorModes().contains(QPrinter::Color);
    JobProperties defaults;
    for (const QPageSize& paper : pageSizesOf(info)) {
        if (paper.key() == info.defaultPageSize().key()) defaults.paper = int(printer.papers_.size());
        printer.papers_.push_back({qt::fromQt(paper.key()), qt::fromQt(paper.name())});
    }
    if (!printer.setProperties(defaults)) return std::nullopt;
    return printer;
}

bool Printer::setProperties(const JobProperties& properties) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(qt::toQt(queueName_));
    const QList<QPageSize> sizes = pageSizesOf(info);
    const QString key = qt::toQt(papers_[properties.paper].key);
    const auto paper = std::ranges::find_if(sizes, [&](const QPageSize& size) { return size.key() == key; });
    if (info.isNull() || paper == sizes.end()) return false;

    const Sheet sheet = sheetOf(queueName_, info, *paper, properties.orientation);
    const double width = qt::asSpooled(sheet.size.width());
    const double height = qt::asSpooled(sheet.size.height());
    const auto across = [&](double points) { return points * dotsPerInch_.width / kPointsPerInch; };
    const auto down = [&](double points) { return points * dotsPerInch_.height / kPointsPerInch; };
    // The printer's rows and columns begin at the upper left corner of the paper as the queue defines it. The
    // spooler turns a landscape page a quarter to the left onto the paper, which puts that corner at the
    // page's upper right, so there the columns are whole from the right edge.
    const double firstColumn =
        properties.orientation == Orientation::Landscape ? across(width) - std::floor(across(width)) : 0;
    const Size inset{int(std::ceil(across(sheet.margins.left()) - firstColumn)),
                     int(std::ceil(down(sheet.margins.top())))};
    const Size printable{int(across(width - sheet.margins.right()) - firstColumn) - inset.width,
                         int(down(height - sheet.margins.bottom())) - inset.height};
    if (printable.width <= 0 || printable.height <= 0) return false;

    properties_ = properties;
    sheetWidth_ = width;
    sheetHeight_ = height;
    firstColumn_ = firstColumn;
    printable_ = printable;
    inset_ = inset;
    return true;
}

PrinterPage Printer::page() const {
    const auto perMetre = [](int perInch) { return int(std::lround(perInch / kMetresPerInch)); };
    return {printable_, {perMetre(dotsPerInch_.width), perMetre(dotsPerInch_.height)}};
}

bool Printer::print(const PrintJob& job) const {
    QTemporaryFile file;
    if (!file.open()) return false;

    // The page is the queue's paper, or the spooler would move it to the middle of that.
    PdfPage pdf(file, sheetWidth_, sheetHeight_, dotsPerInch_, firstColumn_);
    return drawPicture(pdf, job, printable_, inset_) && pdf.finish(qt::toQt(job.name)) && file.flush() &&
           submit(qt::fromQt(file.fileName()), job);
}

bool Printer::submit(const std::string& file, const PrintJob& job) const {
    const Destination queue = findDestination(queueName_);
    if (!queue) return false;
    const auto setOption = [&](const char* name, const std::string& value) {
        queue->num_options = CUPS(cupsAddOption)(name, value.c_str(), queue->num_options, &queue->options);
    };
    // A default under either name would win over the other.
    for (const char* name : {"media", "PageSize"}) setOption(name, papers_[properties_.paper].key);
    setOption("copies", std::to_string(job.copies));
    setOption("print-scaling", "none");
    if (hasColor_) setOption("print-color-mode", "color");
    return CUPS(cupsPrintFile)(queue->name, file.c_str(), job.name.c_str(), queue->num_options,
                               queue->options) != 0;
}

}  // namespace kv
