#pragma once

#include "platform/printing.h"
#include "window/picture_window.h"

namespace kv {

/// A length in thousandths of a printer pixel.
using MilliPels = std::int64_t;
constexpr MilliPels kPel = 1000;

enum class PrintUnit { Pixels, Millimetres };

constexpr Axis otherAxis(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// Page and picture along one axis. Positions count from the page's lower left corner.
struct AxisLayout {
    /// In pixels.
    int pictureSize = 1;
    MilliPels pageSize = 0;
    /// Printer pixels per metre.
    int resolution = 1;
    MilliPels position = 0;
    MilliPels outputSize = kPel;
    /// Printer pixels per picture pixel.
    double zoom = 1;

    // Size and zoom follow each other.
    void setOutputSize(MilliPels size);
    void setZoom(double factor);
    int zoomPercent() const;

    /// The length of one unit. A millimetre has as many milli-pels as a metre has pixels.
    MilliPels lengthOf(PrintUnit unit) const { return unit == PrintUnit::Pixels ? kPel : resolution; }
    int inUnits(MilliPels length, PrintUnit unit) const { return int(length / lengthOf(unit)); }

    void alignToStart() { position = 0; }
    void alignToEnd() { position = pageSize - outputSize; }
};

/// Where a picture lies on the page, and how large it is there.
struct PrintLayout {
    /// Brings a stored placement back, with at least ten printer pixels of the picture on the page each way.
    static PrintLayout restore(const PrintPlacement& placement, Size pictureSize, const PrinterPage& page);
    PrintPlacement placement() const;
    /// In printer pixels.
    Rect target() const;

    AxisLayout& along(Axis axis) { return axis == Axis::Horizontal ? x : y; }
    const AxisLayout& along(Axis axis) const { return axis == Axis::Horizontal ? x : y; }

    void setPage(const PrinterPage& page);
    void setZoom(double factor);
    void centre();
    /// A proportional picture takes the zoom of the axis that was changed last.
    void keepProportions();
    /// As large as the page; a proportional picture as large as fits.
    void fillPage();

    AxisLayout x;
    AxisLayout y;
    bool proportional = true;
    Axis lastAxis = Axis::Horizontal;
};

}  // namespace kv
