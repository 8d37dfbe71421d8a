/*
 * Sorts the start arguments in one pass into a language, a configuration directory and a list of
 * pictures.
 */
#include "app/command_line.h"

#include "config/text.h"
#include "platform/files.h"

namespace kv {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (equalsIgnoringCase(arguments[i], "-DEUTSCH")) {
            options.language = kGerman;
        } else if (equalsIgnoringCase(arguments[i], "-ENGLISH")) {
            options.language = kEnglish;
        } else if (equalsIgnoringCase(arguments[i], "-CONFIGPATH") && i + 1 < arguments.size()) {
            const std::string& path = arguments[++i];
            // A path to a file stands for the directory it lies in. If that does not exist either,
            // an earlier choice stays in force.
            const std::string directory = directoryExists(path) ? path : directoryOf(path);
            if (directoryExists(directory)) options.configDir = directory;
        } else {
            options.pictures.push_back(arguments[i]);
        }
    }
    return options;
}

}  // namespace kv
