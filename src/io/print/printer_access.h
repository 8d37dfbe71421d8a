#pragma once

#include "platform/printing.h"

namespace kv {

/// The print queues and the chosen one among them. Each keeps its job properties until the program ends.
class PrinterAccess {
public:
    /// Asks the spooler and chooses its default queue, unless an earlier call has done so. False when there
    /// is no printer; nothing else may be called then.
    [[nodiscard]] bool queryPrinters();

    /// Each queue's description, or else its name.
    std::vector<std::string> queueTitles() const;
    int selectedQueue() const { return selected_; }
    /// False, with the choice unchanged, for a queue that cannot be opened.
    [[nodiscard]] bool selectQueue(int index);
    Printer& printer() { return *queues_[selected_].printer; }

private:
    struct Queue : PrintQueue {
        /// Opened when the queue is first chosen.
        std::optional<Printer> printer;
    };

    std::vector<Queue> queues_;
    int selected_ = -1;
};

}  // namespace kv
