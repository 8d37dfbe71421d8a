#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kv {

struct PrintQueue {
    std::string name;
    /// May be empty.
    std::string description;
    bool isDefault = false;
};

/// Asks the spooler; empty when there is none. Where it names no default, the first queue is the default.
std::vector<PrintQueue> listPrintQueues();

struct Paper {
    /// As the spooler knows it.
    std::string key;
    /// As the user reads it.
    std::string name;
};

enum class Orientation { Portrait, Landscape };

struct JobProperties {
    /// An index into `Printer::papers`.
    int paper = 0;
    Orientation orientation = Orientation::Portrait;
};

/// The area that a printer can print on.
struct PrinterPage {
    /// In printer pixels.
    Size size;
    /// Printer pixels per metre, across and up.
    Size resolution;
};

/// One picture on one page.
struct PrintJob {
    std::string name;
    int copies = 1;
    PixelView pixels;
    /// In printer pixels, from the lower left corner of the printable area. It may reach far beyond it.
    Rect target;
};

/// What a queue can do, and the properties that its jobs get.
class Printer {
public:
    /// Nothing when the spooler does not know the queue. The properties start as the queue's defaults.
    static std::optional<Printer> open(const std::string& queueName);

    /// Never empty.
    const std::vector<Paper>& papers() const { return papers_; }
    const JobProperties& properties() const { return properties_; }
    /// False, with nothing changed, when the printer is gone or the paper leaves nothing to print on.
    [[nodiscard]] bool setProperties(const JobProperties& properties);
    PrinterPage page() const;

    /// True when the spooler has taken the job. The pixels are stretched to the target by repeating them, as
    /// on the screen, so that each lands on whole printer pixels and no printer smooths them.
    [[nodiscard]] bool print(const PrintJob& job) const;

private:
    Printer() = default;
    bool submit(const std::string& file, const PrintJob& job) const;

    std::string queueName_;
    std::vector<Paper> papers_;
    JobProperties properties_;
    Size dotsPerInch_;
    bool hasColor_ = false;
    /// The whole sheet as it is turned, in points as the spooler writes it.
    double sheetWidth_ = 0;
    double sheetHeight_ = 0;
    /// How far right of the sheet's left edge the printer's first column begins, in printer pixels.
    double firstColumn_ = 0;
    /// The area that can be printed on, in printer pixels.
    Size printable_;
    /// How far its upper left corner lies right of the printer's first column and below the sheet's top edge.
    Size inset_;
};

}  // namespace kv
