// Links: only http and https addresses reach the browser.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_links.h"

namespace {

TEST(Links, OpensWebAddressesAndRefusesEverythingElse) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/app?id=42", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"mailto:someone@example.com", false},
        {"example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf /", false},
        {"https://example.com/$(reboot)", true},  // harmless: never passed to a shell
    };
    for (const auto& c : cases) {
        // A new list for every row, so the count below belongs to this address alone.
        std::vector<std::string> opened;
        native::SdlLinks links([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        EXPECT_EQ(links.open(c.url), c.opened) << c.url;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
        if (c.opened) {
            // The address arrives unchanged: capitals stay capitals and nothing is escaped.
            EXPECT_EQ(opened[0], c.url);
        }
    }
}

TEST(Links, ReportsWhenTheBrowserCannotBeOpened) {
    native::SdlLinks links([](const std::string&) { return false; });
    EXPECT_FALSE(links.open("https://example.com/"));
}

}  // namespace
