// plumora-sounds: synthesises every clip the game plays and its sound list.
//   plumora-sounds --assets <folder>
// writes <folder>/sounds.json and <folder>/sounds/*.wav.

#include <cstdio>
#include <string>

#include "sound_bank.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--assets") {
        std::fprintf(stderr, "usage: %s --assets <folder>\n",
                     argc > 0 ? argv[0] : "plumora-sounds");
        return 2;
    }
    std::string error;
    if (!sound::WriteAll(argv[2], error)) {
        std::fprintf(stderr, "plumora-sounds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
