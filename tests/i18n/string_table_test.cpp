/*
 * Checks the table of interface texts in four languages, first by single examples and then by
 * sweeping every language and code. A language and a digit code combine into one number, TextId,
 * under which TableText finds the text; LangText gives the same text straight from language and
 * code. The parameterized tests pin down numbering, exact spelling and UTF-8 bytes, while the
 * sweeps check sorted ids, text lengths, access key markers and character set. The sweeps rely on
 * kLanguages and kCodes together naming every entry, which one test confirms against the table's
 * ids.
 */
#include "i18n/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "tests/support/expected_texts.h"

namespace vendilo {
namespace {

constexpr std::array<int, 4> kLanguages{kEnglish, kRussian, kLithuanian, kGerman};

// 8 two-digit codes, 42 from 001 to 042 and 4 from 211 to 214 make 54. A code added to the table
// must be added here as well, and the id count of 216 raised, or the shape tests fail.
constexpr std::array<std::string_view, 54> kCodes{
    "10",  "11",  "12",  "13",  "14",  "20",  "21",  "22",  "001", "002", "003",
    "004", "005", "006", "007", "008", "009", "010", "011", "012", "013", "014",
    "015", "016", "017", "018", "019", "020", "021", "022", "023", "024", "025",
    "026", "027", "028", "029", "030", "031", "032", "033", "034", "035", "036",
    "037", "038", "039", "040", "041", "042", "211", "212", "213", "214"};

// Goes by the shape of the code: two digits, or a start of 21. The leading zero counts, so "021"
// is not a caption.
bool IsMenuCaption(std::string_view code) { return code.size() == 2 || code.starts_with("21"); }

std::span<const int> Ids() { return {TextIds(), static_cast<std::size_t>(kStringCount)}; }

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, whose top two bits are
// 10. "Готов" is 10 bytes but 5 characters.
std::size_t CodePoints(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The cast matters where char is signed: the byte 0xD0 would be negative there and pass as less
// than 0x80.
bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

struct IdCase {
    int lang;
    std::string_view code;
    int id;
};

class TextIdTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(TextIdTest, LanguageDigitsThenCodeDigits) {
    const IdCase& c = GetParam();
    EXPECT_EQ(TextId(c.lang, c.code), c.id);
}

// The id is the language number written in front of the code with its zeros kept: Russian, 2, and
// "038" give 2038. The length of the code therefore matters: English "0" gives 10, but "0036"
// gives 10036.
INSTANTIATE_TEST_SUITE_P(
    Examples, TextIdTest,
    ::testing::Values(IdCase{kRussian, "038", 2038}, IdCase{kEnglish, "10", 110},
                      IdCase{kLithuanian, "001", 3001}, IdCase{kGerman, "211", 4211},
                      IdCase{kEnglish, "001", 1001}, IdCase{kRussian, "11", 211},
                      IdCase{kEnglish, "211", 1211}, IdCase{kRussian, "211", 2211},
                      IdCase{kGerman, "22", 422}, IdCase{kEnglish, "0", 10},
                      IdCase{kEnglish, "0036", 10036}));

class TextIdRejectTest : public ::testing::TestWithParam<std::string_view> {};

// Empty, signed, spaced and decimal codes are refused, and so are full-width digits, which are not
// ASCII. The lookup then gives an empty text.
TEST_P(TextIdRejectTest, NonDigitCodeHasNoId) {
    EXPECT_EQ(TextId(kEnglish, GetParam()), -1);
    EXPECT_EQ(LangText(kEnglish, GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(BadCodes, TextIdRejectTest,
                         ::testing::Values("", "1a", "a1", " 10", "10 ", "-1", "+1", "1.0",
                                           "０１"));

// Two-digit codes give ids of three digits, up to 422, and three-digit codes give ids from 1001.
// Id 211 is thus Russian "11", while the code "211" is 1211 in English.
TEST(TextIdTest, TwoAndThreeDigitCodesNeverCollide) {
    for (int lang : kLanguages) {
        EXPECT_LT(TextId(lang, "22"), 1000);
        EXPECT_GE(TextId(lang, "001"), 1000);
        EXPECT_NE(TextId(lang, "11"), TextId(lang, "211"));
    }
    EXPECT_EQ(TextId(kRussian, "11"), 211);
    EXPECT_EQ(TextId(kEnglish, "211"), 1211);
    EXPECT_EQ(LangText(kRussian, "11"), "&Сложение");
    EXPECT_EQ(LangText(kEnglish, "211"), "&Positive");
}

struct TextCase {
    int lang;
    std::string_view code;
    std::string_view text;
};

class LangTextTest : public ::testing::TestWithParam<TextCase> {};

// Reads each text by both routes, so LangText and TableText cannot drift apart unnoticed.
TEST_P(LangTextTest, ReturnsExactText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(LangText(c.lang, c.code), c.text);
    EXPECT_EQ(TableText(TextId(c.lang, c.code)), c.text);
}

// English 009 and 022 share one text, while the Lithuanian pair differs only by the full stop;
// mixing up the two codes shows only in some languages.
INSTANTIATE_TEST_SUITE_P(LeadingZerosAndSimilarCodes, LangTextTest,
                         ::testing::Values(TextCase{kEnglish, "001", "Calculate sum"},
                                           TextCase{kEnglish, "11", "&Addition"},
                                           TextCase{kEnglish, "005", "Addition"},
                                           TextCase{kRussian, "11", "&Сложение"},
                                           TextCase{kRussian, "211", "&Положительное"},
                                           TextCase{kEnglish, "009", "Cancel."},
                                           TextCase{kEnglish, "022", "Cancel."},
                                           TextCase{kLithuanian, "009", "Suprastinti"},
                                           TextCase{kLithuanian, "022", "Suprastinti."}));

// Leading, trailing and doubled spaces belong to the stored text, so trimming an entry or changing
// its spelling fails here.
INSTANTIATE_TEST_SUITE_P(SpacesAndMarkers, LangTextTest,
                         ::testing::Values(TextCase{kLithuanian, "12", "&Atimtis "},
                                           TextCase{kGerman, "039", "Zustand "},
                                           TextCase{kGerman, "002", "Berechnen  Unterscheild"},
                                           TextCase{kLithuanian, "14", "Dal&yba"},
                                           TextCase{kLithuanian, "213", "T&rukmena"},
                                           TextCase{kEnglish, "029", " (Toolbar)"},
                                           TextCase{kGerman, "042",
                                                    "Sie nicht konnen dividieren ist Null!!!"}));

struct StatusCase {
    int lang;
    std::string_view ready;
    std::string_view testing;
    std::string_view calculating;
};

class StatusTextTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTextTest, ReadyTestingCalculating) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(LangText(c.lang, "036"), c.ready);
    EXPECT_EQ(LangText(c.lang, "037"), c.testing);
    EXPECT_EQ(LangText(c.lang, "038"), c.calculating);
}

INSTANTIATE_TEST_SUITE_P(
    AllLanguages, StatusTextTest,
    ::testing::Values(StatusCase{kEnglish, "Ready", "Testing...", "Calculating..."},
                      StatusCase{kRussian, "Готов", "Тестирую...", "Считаю..."},
                      StatusCase{kLithuanian, "Pasirouses", "Tikrinu...", "Skaicioju..."},
                      StatusCase{kGerman, "Bereit", "Teste...", "Zahle..."}));

// The size is an ASSERT because back() on an empty view is undefined. The 9 includes the & and the
// final space around "Atimtis".
TEST(TrickyTextTest, TrailingSpacesKeepTheirLength) {
    const std::string_view atimtis = LangText(kLithuanian, "12");
    ASSERT_EQ(atimtis.size(), 9u);
    EXPECT_EQ(atimtis.back(), ' ');
    const std::string_view zustand = LangText(kGerman, "039");
    ASSERT_EQ(zustand.size(), 8u);
    EXPECT_EQ(zustand.back(), ' ');
}

// The 9 letters of "Berechnen" put the gap at index 9, and 9 + 2 + 12 makes 23.
TEST(TrickyTextTest, GermanDifferenceTooltipHasDoubleSpace) {
    const std::string_view text = LangText(kGerman, "002");
    EXPECT_EQ(text.size(), 23u);
    EXPECT_EQ(text.find("  "), 9u);
}

// The marker stands right before its key letter: index 3 in "Dal&yba" makes that letter y.
TEST(TrickyTextTest, AccessKeyNotAlwaysOnFirstLetter) {
    EXPECT_EQ(LangText(kLithuanian, "14").find('&'), 3u);
    EXPECT_EQ(LangText(kLithuanian, "213").find('&'), 1u);
    EXPECT_EQ(LangText(kEnglish, "14").find('&'), 0u);
}

struct BytesCase {
    int id;
    std::string_view bytes;
};

class CyrillicBytesTest : public ::testing::TestWithParam<BytesCase> {};

// Spelled as UTF-8 bytes so that a wrong source or execution charset shows up here.
TEST_P(CyrillicBytesTest, StoredAsUtf8) { EXPECT_EQ(TableText(GetParam().id), GetParam().bytes); }

// Ids are written as numbers, so these cases do not depend on TextId. In a new case, end the
// literal after a \x escape if a hex digit or a letter from a to f follows, because the escape
// would swallow it.
INSTANTIATE_TEST_SUITE_P(
    Samples, CyrillicBytesTest,
    ::testing::Values(
        // "Готов"
        BytesCase{2036, "\xD0\x93\xD0\xBE\xD1\x82\xD0\xBE\xD0\xB2"},
        // "Считаю..."
        BytesCase{2038, "\xD0\xA1\xD1\x87\xD0\xB8\xD1\x82\xD0\xB0\xD1\x8E..."},
        // "&Сложение"
        BytesCase{211, "&\xD0\xA1\xD0\xBB\xD0\xBE\xD0\xB6\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5"},
        // "&Положительное"
        BytesCase{2211,
                  "&\xD0\x9F\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB6\xD0\xB8\xD1\x82\xD0\xB5\xD0\xBB\xD1"
                  "\x8C\xD0\xBD"
                  "\xD0\xBE\xD0\xB5"},
        // "1ое слагаемое"
        BytesCase{2011,
                  "1\xD0\xBE\xD0\xB5 "
                  "\xD1\x81\xD0\xBB\xD0\xB0\xD0\xB3\xD0\xB0\xD0\xB5\xD0\xBC\xD0\xBE\xD0\xB5"},
        // " (Панель инструментов)"
        BytesCase{2029,
                  " (\xD0\x9F\xD0\xB0\xD0\xBD\xD0\xB5\xD0\xBB\xD1\x8C "
                  "\xD0\xB8\xD0\xBD\xD1\x81\xD1\x82\xD1\x80"
                  "\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD0\xBE\xD0\xB2)"},
        // "Вы не можете делить на нуль!!!"
        BytesCase{2042,
                  "\xD0\x92\xD1\x8B \xD0\xBD\xD0\xB5 "
                  "\xD0\xBC\xD0\xBE\xD0\xB6\xD0\xB5\xD1\x82\xD0\xB5 \xD0\xB4"
                  "\xD0\xB5\xD0\xBB\xD0\xB8\xD1\x82\xD1\x8C \xD0\xBD\xD0\xB0 "
                  "\xD0\xBD\xD1\x83\xD0\xBB\xD1\x8C!!!"}));

// adjacent_find looks for a neighbouring pair that does not rise, so finding none proves strictly
// ascending order and rules out duplicates. The binary_search in the next test needs that order.
TEST(TableShapeTest, IdsAscendingAndUnique) {
    const std::span<const int> ids = Ids();
    EXPECT_EQ(ids.size(), 216u);
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>{}) == ids.end());
}

// Equal counts, 54 * 4 = 216, and a hit for each id together mean that the table has no entry
// outside kCodes.
TEST(TableShapeTest, EveryCodeInEveryLanguageHoldsItsText) {
    const std::span<const int> ids = Ids();
    ASSERT_EQ(kCodes.size() * kLanguages.size(), ids.size());
    for (int lang : kLanguages) {
        for (std::string_view code : kCodes) {
            const int id = TextId(lang, code);
            EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << lang << " " << code;
            EXPECT_EQ(LangText(lang, code), test::ExpectedText(lang, code)) << lang << " " << code;
        }
    }
}

// Cyrillic letters take two bytes each, so a limit in bytes would treat the languages differently.
// The lower bound also rules out empty texts.
TEST(TableShapeTest, EveryTextHasThreeToThirtyNineCharacters) {
    for (int id : Ids()) {
        const std::size_t n = CodePoints(TableText(id));
        EXPECT_GE(n, 3u) << id;
        EXPECT_LE(n, 39u) << id;
    }
}

TEST(TableShapeTest, OnlyMenuCaptionsCarryOneAccessKeyMarker) {
    for (int lang : kLanguages) {
        for (std::string_view code : kCodes) {
            const std::string_view text = LangText(lang, code);
            const auto markers = std::count(text.begin(), text.end(), '&');
            EXPECT_EQ(markers, IsMenuCaption(code) ? 1 : 0) << lang << " " << code;
            // A marker at the very end would have no letter to act on.
            EXPECT_NE(text.back(), '&') << lang << " " << code;
        }
    }
}

// Works both ways: each Russian text needs at least one character beyond ASCII, and Lithuanian and
// German texts must do without accented letters.
TEST(TableShapeTest, OnlyRussianTextsLeavePlainAscii) {
    for (int lang : kLanguages) {
        for (std::string_view code : kCodes) {
            EXPECT_EQ(IsAscii(LangText(lang, code)), lang != kRussian) << lang << " " << code;
        }
    }
}

// Many of these ids border on real ones: 1043 comes after 042, and 1210 and 1215 flank 211 to 214.
// The -1 is what TextId returns for a bad code, and 5001 has an unknown language.
TEST(TableShapeTest, UnknownIdsGiveEmptyText) {
    for (int id :
         {-1, 0, 1, 10, 11, 101, 109, 123, 223, 1000, 1043, 1210, 1215, 5001, 5211, 10036}) {
        EXPECT_EQ(TableText(id), "") << id;
    }
    EXPECT_EQ(LangText(kEnglish, "01"), "");
    // Digits alone are not enough: the extra zero makes id 10036 instead of 1036.
    EXPECT_EQ(LangText(kEnglish, "0036"), "");
    EXPECT_EQ(LangText(5, "036"), "");
}

}  // namespace
}  // namespace vendilo
