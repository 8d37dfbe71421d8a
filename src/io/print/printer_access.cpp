/*
 * Asks the spooler for its queues once and opens a queue's printer only when that queue is first
 * chosen.
 */
#include "io/print/printer_access.h"

namespace kv {

bool PrinterAccess::queryPrinters() {
    // Filling the list again would destroy the printers already opened, and their job properties
    // with them.
    if (selected_ >= 0) return true;
    queues_.clear();
    for (const PrintQueue& queue : listPrintQueues()) queues_.push_back({queue, std::nullopt});
    return selectQueue(int(std::ranges::find_if(queues_, &Queue::isDefault) - queues_.begin()));
}

std::vector<std::string> PrinterAccess::queueTitles() const {
    std::vector<std::string> titles(queues_.size());
    std::ranges::transform(queues_, titles.begin(), [](const Queue& queue) {
        return queue.description.empty() ? queue.name : queue.description;
    });
    return titles;
}

bool PrinterAccess::selectQueue(int index) {
    if (index < 0 || index >= std::ssize(queues_)) return false;
    Queue& queue = queues_[index];
    if (!queue.printer) queue.printer = Printer::open(queue.name);
    // Moves only once the printer is open, because `printer()` dereferences it unchecked.
    if (queue.printer) selected_ = index;
    return queue.printer.has_value();
}

}  // namespace kv
