#include <csignal>

#include "app/application.h"
#include "platform/desktop.h"

int main(int argc, char** argv) {
    // A file that grows beyond the user's limit is a failed save, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const kv::Desktop desktop;
    kv::runEditor({argv, argv + argc});
    return 0;
}
