#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>

#include "support/editor/editor.h"

namespace {

/// While set, no thread can start, as when the address space has run out.
std::atomic<bool> threadsFail = false;

}  // namespace

// Stands in for the system's, for every thread of this program.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return threadsFail ? EAGAIN : create(thread, attributes, run, argument);
}

namespace kv {
namespace {

using test::Editor;
using test::randomBitmap;
using test::widgetOf;

/// Ends the program with the complaint when it is not destroyed within half a minute: a wait that never ends
/// would otherwise hold up every test after it.
class Watchdog {
public:
    explicit Watchdog(const char* complaint)
        : thread_([this, complaint] {
              std::unique_lock lock(mutex_);
              if (finished_.wait_for(lock, std::chrono::seconds(30), [this] { return done_; })) return;
              std::fprintf(stderr, "%s\n", complaint);
              std::_Exit(EXIT_FAILURE);
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread thread_;
};

TEST(Painting, GoesOnWhenNoThreadCanStart) {
    enum { kOk = 1359 };
    Editor editor;
    const Watchdog watchdog("Painting waits for a thread that never started.");
    threadsFail = true;
    // The second covers part of the first, whose canvas and scroll bars then have a clip of many rectangles.
    for (int twice = 0; twice < 2; ++twice) editor.open(randomBitmap(3000, 2000, 24));
    widgetOf(app().mainFrame)->repaint();
    editor.choose(Cmd::NewPicture);
    editor.click(kOk);
    widgetOf(app().mainFrame)->repaint();
    threadsFail = false;
    EXPECT_EQ(app().windowList.count(), 3);
}

}  // namespace
}  // namespace kv
