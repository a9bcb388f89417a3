// plumora-icons: renders the game's icon SVG as a square PNG at each size
// given, with the same SVG renderer the game draws its art with.
//   plumora-icons ICON.svg OUT_FOLDER SIZE...   writes OUT_FOLDER/SIZE.png

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: plumora-icons ICON.svg OUT_FOLDER SIZE...\n");
        return 64;
    }
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (int i = 3; i < argc; ++i) {
        const std::string text = argv[i];
        int size = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), size);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size() || size < 8 || size > 1024) {
            std::fprintf(stderr, "plumora-icons: not a size: %s\n", argv[i]);
            return 64;
        }
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* picture = file != nullptr ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        if (file != nullptr) SDL_RWclose(file);
        if (picture == nullptr) {
            std::fprintf(stderr, "plumora-icons: cannot render %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        const std::filesystem::path png = out / (text + ".png");
        const bool saved = IMG_SavePNG(picture, png.c_str()) == 0;
        SDL_FreeSurface(picture);
        if (!saved) {
            std::fprintf(stderr, "plumora-icons: cannot write %s: %s\n", png.c_str(),
                         SDL_GetError());
            return 1;
        }
    }
    return 0;
}
