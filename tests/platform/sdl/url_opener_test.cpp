#include "platform/sdl/sdl_url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "sdl_test_support.h"
#include "support/wait_until.h"

namespace {

using sdl_test::ScopedEnv;

TEST(OpenableUrl, OnlyWebMailAndStoreAddressesPass) {
    const std::pair<const char*, bool> cases[] = {
        {"https://plumora.example/privacy", true},
        {"http://plumora.example", true},
        {"mailto:feedback@plumora.example?subject=Plumora", true},
        {"market://details?id=plumora", true},
        {"HTTPS://PLUMORA.EXAMPLE", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://plumora.example/\n--help", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(platform::IsOpenableUrl(url), ok) << url;
}

TEST(SdlUrlOpener, WithNoOpenerOnPathItReportsFailure) {
    sdl_test::TempFolder empty;
    ScopedEnv path("PATH", empty.path().string());
    sdl_test::RecordingLog log;
    engine::ScopedLogSink scope(log);
    platform::SdlUrlOpener opener({"xdg-open"});
    EXPECT_FALSE(opener.OpenURL("https://plumora.example/privacy"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "xdg-open"), 1);
}

TEST(SdlUrlOpener, AnAddressThatIsNotWebOrMailIsRefusedBeforeAnythingRuns) {
    platform::SdlUrlOpener opener(std::vector<std::string>{});
    EXPECT_FALSE(opener.OpenURL("file:///etc/passwd"));
}

TEST(SdlUrlOpener, AnOpenerOnPathIsHandedTheAddress) {
    sdl_test::TempFolder bin;
    const auto seen = bin / "seen.txt";
    sdl_test::WriteText(bin / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + seen.string() +
                                              ".part' && mv '" + seen.string() + ".part' '" +
                                              seen.string() + "'\n");
    chmod((bin / "xdg-open").c_str(), 0755);
    ScopedEnv path("PATH", bin.path().string() + ":/usr/bin:/bin");
    platform::SdlUrlOpener opener({"xdg-open"});
    ASSERT_TRUE(opener.OpenURL("https://plumora.example/store"));
    // The opener runs on its own; its answer appears whole (written, then renamed).
    std::string text;
    EXPECT_TRUE(test_support::WaitUntil([&] {
        std::ifstream in(seen);
        return static_cast<bool>(std::getline(in, text));
    }));
    EXPECT_EQ(text, "https://plumora.example/store");
}

TEST(IsOnPath, FindsExecutablesOnlyInPathFolders) {
    sdl_test::TempFolder bin;
    sdl_test::WriteText(bin / "tool", "#!/bin/sh\n");
    sdl_test::WriteText(bin / "notes", "text\n");
    chmod((bin / "tool").c_str(), 0755);
    std::filesystem::create_directory(bin / "folder");
    // The leading colons make two empty PATH entries, which the search has to get past before it
    // reaches the real folder.
    ScopedEnv path("PATH", "::" + bin.path().string());
    EXPECT_TRUE(platform::IsOnPath("tool"));
    EXPECT_FALSE(platform::IsOnPath("notes"));   // not executable
    EXPECT_FALSE(platform::IsOnPath("folder"));  // a directory
    EXPECT_FALSE(platform::IsOnPath("missing"));
}

}  // namespace
