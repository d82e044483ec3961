// Settings values of any length: checked without recursion, and quoted in messages only by
// their beginning.
#include <fstream>

#include "shell/settings.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using nlohmann::json;

namespace {

json shippedSettings() {
    std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json");
    return json::parse(in);
}

// Turns the outcome of a parse into a text: the message if the settings were refused, an empty
// string if they were accepted. Only std::runtime_error is caught, so an exception of another kind
// fails the calling test.
std::string parseProblem(const json& doc) {
    try {
        shell::Settings::parse(doc.dump(), "settings.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}

// With a value of about a million characters, the message must still name the key, stay under 400
// bytes and mention a size in bytes.
TEST(SettingsValues, AHugeValueIsCutInTheMessage) {
    const std::string huge(1 << 20, '0');
    struct Case {
        const char* key;
        std::function<void(json&)> spoil;
    };
    // The faults sit in different places: the first value is wrong from its start, the link has a
    // space right after its host, the publisher id has its only wrong letter at the very end, and
    // the last value has nothing but digits where hyphens are needed.
    const Case cases[] = {
        {"'makerStorePage'", [&](json& d) { d["makerStorePage"] = "no address " + huge; }},
        {"'panelLinks[3]'", [&](json& d) { d["panelLinks"][3] = "https://a.example/ " + huge; }},
        {"'advertPublisherId'", [&](json& d) { d["advertPublisherId"] = huge + "g"; }},
        {"'fullScreenAdvertKey'", [&](json& d) { d["fullScreenAdvertKey"] = huge; }},
    };
    for (const Case& c : cases) {
        json doc = shippedSettings();
        c.spoil(doc);
        std::string problem = parseProblem(doc);
        // The failure output is shortened too, or a message that was not cut would fill the log
        // with a megabyte.
        EXPECT_NE(problem.find(c.key), std::string::npos) << problem.substr(0, 200);
        EXPECT_LT(problem.size(), 400u) << c.key;
        EXPECT_NE(problem.find(" bytes)"), std::string::npos) << problem.substr(0, 200);
    }
}

TEST(SettingsValues, AVeryLongAddressIsCheckedLikeAShortOne) {
    json doc = shippedSettings();
    // One mebibyte of path is enough to exhaust the stack of a matcher that recurses once per
    // character.
    std::string path(1 << 20, 'p');
    doc["makerStoreSearch"] = "https://apps.example.com/" + path;
    EXPECT_EQ(parseProblem(doc), "") << "a long address is an address";
    // The space comes after the whole path, so a check that stopped early would accept this
    // address.
    doc["makerStoreSearch"] = "https://apps.example.com/" + path + " tail";
    EXPECT_NE(parseProblem(doc).find("'makerStoreSearch'"), std::string::npos);
}

// One struct serves three tables; in the second and third, the field called address holds an
// identifier instead.
TEST(SettingsValues, AddressesAndIdentifiersAsBefore) {
    struct Case {
        std::string address;
        bool accepted;
    };
    // Accepted are a lower-case http or https scheme and a host of letters, digits, dots and
    // hyphens, then an optional port with digits and an optional part that starts with a slash.
    // Hence "?x" directly after the host is refused, though it is fine after "/x", and white space
    // is refused anywhere.
    const Case addresses[] = {
        {"https://a.example", true},        {"http://a.example:8080/x?y=1#z", true}, {"https://a-b.c/", true},
        {"https://", false},                {"https://:80/x", false},                {"https://a.example:/x", false},
        {"https://a.example x", false},     {"https://a.example/x\ty", false},       {"ftp://a.example", false},
        {"HTTPS://a.example", false},       {"https://a_b.example", false},          {"https://a.example?x", false},
    };
    for (const Case& c : addresses) {
        json doc = shippedSettings();
        doc["makerStorePage"] = c.address;
        EXPECT_EQ(parseProblem(doc).empty(), c.accepted) << c.address;
    }
    // A key needs hexadecimal groups of 8, 4, 4, 4 and 12 digits in either case. The refused ones
    // have a first group of 16, a last group of 13 or 11, an underscore for a hyphen, and the
    // letter g.
    const Case keys[] = {
        {"0123456789abcdef-ABCD-0000-0000-000000000000", false}, {"01234567-89ab-cdef-ABCD-000000000000", true},
        {"01234567-89ab-cdef-ABCD-0000000000000", false},       {"01234567-89ab-cdef-ABCD-00000000000", false},
        {"01234567-89ab-cdef-ABCD_000000000000", false},        {"01234567-89ab-cdeg-ABCD-000000000000", false},
    };
    for (const Case& c : keys) {
        json doc = shippedSettings();
        doc["fullScreenAdvertKey"] = c.address;
        EXPECT_EQ(parseProblem(doc).empty(), c.accepted) << c.address;
    }
    // Exactly 32 hexadecimal digits: 31 and 33 fail on length, while 31 digits and an x have the
    // right length and fail on the character.
    for (const Case& c : {Case{std::string(32, 'F'), true}, Case{std::string(31, 'a'), false}, Case{std::string(33, 'a'), false},
                          Case{std::string(31, 'a') + "x", false}}) {
        json doc = shippedSettings();
        doc["advertPublisherId"] = c.address;
        EXPECT_EQ(parseProblem(doc).empty(), c.accepted) << c.address;
    }
}

}  // namespace
