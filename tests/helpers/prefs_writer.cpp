// Writes preferences in a loop until it is killed, for the crash test. Usage:
//   prefs_writer DATA_FOLDER FIRST_COUNTER
// Each write takes the next counter value; only after the set has returned does it print one line,
// "int i3 42", "float f3 43" or "string s3 44" (kind, key, counter), straight to stdout.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace {

constexpr long kKeysPerKind = 12;

bool writeAll(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER FIRST_COUNTER\n", argv[0]);
        return 2;
    }
    auto store = eng::openPreferenceStore(argv[1]);
    if (!store) return 4;  // another copy holds the folder; the store has said so
    if (store->status() != eng::PreferenceStore::Status::Saving) {
        std::fprintf(stderr, "prefs_writer: the store did not open cleanly: %s\n",
                     store->statusText().c_str());
        return 3;
    }
    for (long counter = std::atol(argv[2]);; ++counter) {
        const std::string index = std::to_string((counter / 3) % kKeysPerKind);
        const std::string number = std::to_string(counter);
        std::string line;
        switch (counter % 3) {
            case 0:
                store->setInt("i" + index, static_cast<int>(counter));
                line = "int i" + index;
                break;
            case 1:
                store->setFloat("f" + index, static_cast<float>(counter));
                line = "float f" + index;
                break;
            default:
                // Lengths that vary up to several pages, so writes move whole pages around.
                store->setString(
                    "s" + index,
                    number + ":" + std::string(static_cast<size_t>(counter % 9000), 'x'));
                line = "string s" + index;
                break;
        }
        if (!writeAll(line + " " + number + "\n")) return 0;
    }
}
