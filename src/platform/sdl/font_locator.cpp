#include "platform/sdl/font_locator.h"

#include <array>
#include <string>
#include <system_error>

#ifdef PLUMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {
namespace {

#ifdef PLUMORA_HAVE_FONTCONFIG
std::filesystem::path Fontconfig(std::string_view style) {
    const std::string pattern = "Quicksand:style=" + std::string(style);
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat == nullptr) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::filesystem::path found;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    // fontconfig always answers with something: accept it only if it is Quicksand.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)).starts_with("Quicksand")) {
        found = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pat);
    return found;
}
#endif

}  // namespace

std::filesystem::path FindQuicksand(std::string_view style) {
#ifdef PLUMORA_HAVE_FONTCONFIG
    std::filesystem::path viaFontconfig = Fontconfig(style);
    std::error_code ec;
    if (!viaFontconfig.empty() && std::filesystem::exists(viaFontconfig, ec)) return viaFontconfig;
#endif
    const std::string file = "Quicksand-" + std::string(style) + ".ttf";
    static constexpr std::array<const char*, 3> kFolders = {
        "/usr/share/fonts/truetype/quicksand",
        "/usr/share/fonts/truetype",
        "/usr/local/share/fonts",
    };
    for (const char* folder : kFolders) {
        std::error_code ec;
        std::filesystem::path candidate = std::filesystem::path(folder) / file;
        if (std::filesystem::exists(candidate, ec)) return candidate;
    }
    return {};
}

}  // namespace platform
