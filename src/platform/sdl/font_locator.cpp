#include "platform/sdl/font_locator.h"

#include <array>
#include <string>
#include <system_error>

// The page has no fontconfig: its fonts are preloaded at the Debian path.
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace platform {
namespace {

#ifndef __EMSCRIPTEN__
std::filesystem::path Fontconfig(FcConfig* config, std::string_view style) {
    const std::string pattern = "Quicksand:style=" + std::string(style);
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat == nullptr) return {};
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pat, &result);
    std::filesystem::path found;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    // fontconfig always answers with something: accept it only if it is Quicksand.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)).starts_with("Quicksand")) {
        // The string belongs to match, so it is copied into the path before match is destroyed.
        found = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return found;
}
#endif

std::filesystem::path FromDebianPaths(std::string_view style) {
    const std::string file = "Quicksand-" + std::string(style) + ".ttf";
    static constexpr std::array<const char*, 3> kFolders = {
        "/usr/share/fonts/truetype/quicksand",
        "/usr/share/fonts/truetype",
        "/usr/local/share/fonts",
    };
    // The first folder that has the file wins. For "Bold" the name is Quicksand-Bold.ttf, and a
    // folder that cannot be examined counts as not having it.
    for (const char* folder : kFolders) {
        std::error_code ec;
        std::filesystem::path candidate = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace

std::map<std::string, std::filesystem::path, std::less<>> FindQuicksand(
    const std::vector<std::string>& styles) {
    std::map<std::string, std::filesystem::path, std::less<>> found;
#ifndef __EMSCRIPTEN__
    // A configuration of our own, freed after the lookup: fontconfig's global
    // one would stay allocated for the rest of the process.
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        for (const std::string& style : styles) {
            std::filesystem::path file = Fontconfig(config, style);
            std::error_code ec;
            if (!file.empty() && std::filesystem::exists(file, ec)) found[style] = std::move(file);
        }
        FcConfigDestroy(config);
    }
#endif
    for (const std::string& style : styles) {
        if (found[style].empty()) found[style] = FromDebianPaths(style);
    }
    return found;
}

}  // namespace platform
