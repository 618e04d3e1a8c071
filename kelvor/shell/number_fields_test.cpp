/*
 * Checks the number-field routines at two levels: buffers and strings directly, and a real edit
 * control inside a small dialog. In the dialog tests the driver types into and reads control 101
 * while the routines work on the TEdit bound to the same id, so both see one text. Parsing and
 * reading cases are tables of input and expected outcome, and the expected fixed formats come from
 * a reference file. Failed conversions are also checked to leave the caller's value alone.
 */
#include "kelvor/shell/number_fields.h"

#include "platform/dialogkit/dialog_driver.h"
#include "platform/dialogkit/pv_dialog.h"
#include "platform/framework/deferred_delete.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

namespace kelvor {
namespace {

// A dialog on template 100 with one edit object, for the routines that read and write edits.
class EditHost : public platform::PVDialog {
public:
    // The limit of 81 counts the terminating zero, so 80 characters can be typed.
    EditHost() : PVDialog(nullptr, 100) { edit = new platform::TEdit(this, 101, 81); }
    platform::TEdit *edit;
};

class NumberFieldTest : public ::testing::Test {
protected:
    // The dialog must be created before the driver is attached to it.
    void SetUp() override {
        host = new EditHost;
        host->Create();
        driver = std::make_unique<platform::DialogDriver>(*host);
    }
    // The host is never deleted directly: CloseView asks for the close, and the deferred run then
    // disposes of it. Without that run the dialog would linger into the next test.
    void TearDown() override {
        host->CloseView(2);
        platform::RunDeferredDeletions();
    }
    EditHost *host = nullptr;
    std::unique_ptr<platform::DialogDriver> driver;
};

TEST(FillBlanks, LeavesBlanksThenTwoZeros) {
    // 3 is the shortest length allowed and gives one blank; 40 fills the whole buffer.
    for (int length : {3, 30, 40}) {
        char buffer[40];
        // The 'x' fill makes untouched bytes visible: a missing second zero or a write past the
        // length shows up below.
        std::memset(buffer, 'x', sizeof buffer);
        FillBlanks(buffer, length);
        EXPECT_EQ(std::strlen(buffer), static_cast<std::size_t>(length - 2)) << length;
        EXPECT_EQ(std::string(buffer), std::string(static_cast<std::size_t>(length - 2), ' '));
        EXPECT_EQ(buffer[length - 1], '\0');
        // At length 40 there is no byte after the end to look at.
        if (length < 40) {
            EXPECT_EQ(buffer[length], 'x') << "wrote past the length";
        }
    }
}

struct ParseCase {
    const char *text;
    int result;
    double value; // when result is 0
};

// The grammar: white space, sign, digits with a point, exponent; nothing after it.
const ParseCase kParseCases[] = {
    {"1.5", 0, 1.5},
    {" 1.5", 0, 1.5},
    {"\t-2", 0, -2.0},
    {"+.5", 0, 0.5},
    {"5.", 0, 5.0},
    {"2e3", 0, 2000.0},
    {"2E+3", 0, 2000.0},
    {"-1.25e-2", 0, -0.0125},
    {"0", 0, 0.0},
    {"123456789", 0, 123456789.0},
    {"1e-400", 0, 0.0}, // below the smallest double: zero, as the conversion gives
    {"", 1, 0},
    {" ", 1, 0},
    {"1.5 ", 1, 0},
    {"abc", 1, 0},
    {"12a", 1, 0},
    {".", 1, 0},
    {"-", 1, 0},
    {"e5", 1, 0},
    {"1e", 1, 0},
    {"1e+", 1, 0},
    {"1,5", 1, 0},
    {"inf", 1, 0},
    {"-Infinity", 1, 0},
    {"nan", 1, 0},
    {"NAN(1)", 1, 0},
    {"0x1p3", 1, 0},
    {"0x10", 1, 0},
    {"1e999", 1, 0},  // beyond the range of a double
    {"-1e309", 1, 0}, // likewise
    {"++1", 1, 0},
    {"1.2.3", 1, 0},
};

TEST(ParseDouble, AcceptsExactlyTheDecimalGrammar) {
    for (const ParseCase &c : kParseCases) {
        // -99 occurs in no case, so finding it afterwards proves that a failed parse wrote
        // nothing.
        double value = -99.0;
        EXPECT_EQ(ParseDouble(c.text, value), c.result) << '"' << c.text << '"';
        if (c.result == 0) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        } else {
            EXPECT_EQ(value, -99.0) << '"' << c.text << "\" changed the value";
        }
    }
}

TEST(ParseDouble, IgnoresTheProcessLocale) {
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the string it returned.
    const std::string saved = old != nullptr ? old : "C";
    const char *german = nullptr;
    // Locale names differ between systems. The first call that succeeds also switches the process
    // to that locale.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
        if ((german = std::setlocale(LC_NUMERIC, name)) != nullptr)
            break;
    // Skipping needs no restore, since a failed setlocale changes nothing.
    if (german == nullptr)
        GTEST_SKIP() << "no German locale on this machine";
    double value = 0;
    EXPECT_EQ(ParseDouble("1.5", value), 0);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(ParseDouble("1,5", value), 1);
    EXPECT_EQ(FormatDouble(6, 2, 1.5), "  1.50");
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // are EXPECTs, which let a failure still reach this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct ReadCase {
    const char *typed;
    int errors;
    double value;      // when errors is 0
    const char *shown; // the field afterwards
};

// Reading stops at nine characters but the field keeps its full text: "0.00000012345" is read as
// "0.0000001", which is 1e-7. A failed read replaces the text with "Error".
const ReadCase kReadCases[] = {
    {"", 2, 0, "Error"},
    {"abc", 1, 0, "Error"},
    {" 1.5", 0, 1.5, " 1.5"},
    {"1.5 ", 1, 0, "Error"},
    {"2e3", 0, 2000, "2e3"},
    {"1234567890", 0, 123456789, "1234567890"}, // only nine characters are read
    {"0.00000012345", 0, 1e-7, "0.00000012345"},
    {"1e999", 1, 0, "Error"},
    {"1,5", 1, 0, "Error"},
};

TEST_F(NumberFieldTest, ReadEditDoubleCountsErrorsAndMarksTheField) {
    for (const ReadCase &c : kReadCases) {
        // Sets the text anew for each case, since a failed one leaves "Error" in the field.
        driver->SetText(101, QString::fromLatin1(c.typed));
        double value = -99.0;
        EXPECT_EQ(ReadEditDouble(host->edit, value), c.errors) << '"' << c.typed << '"';
        EXPECT_EQ(driver->Text(101).toStdString(), c.shown) << '"' << c.typed << '"';
        if (c.errors == 0) {
            EXPECT_EQ(value, c.value) << '"' << c.typed << '"';
        } else {
            EXPECT_EQ(value, -99.0) << '"' << c.typed << '"';
        }
    }
}

TEST_F(NumberFieldTest, EditTypingStopsAtEightyCharacters) {
    driver->SetText(101, QString(100, '7'));
    EXPECT_EQ(driver->Text(101).size(), 80);
}

struct ShowCase {
    int width, precision;
    double x;
    std::string text;
};

std::vector<ShowCase> ReadShowCases() {
    std::vector<ShowCase> cases;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("show_double.csv")) {
        cases.push_back({static_cast<int>(row.Number("width")), static_cast<int>(row.Number("precision")),
                         row.Number("x"), row.Text("text")});
    }
    return cases;
}

TEST_F(NumberFieldTest, ShowDoubleWritesTheFixedFormat) {
    const std::vector<ShowCase> cases = ReadShowCases();
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(cases.empty());
    for (const ShowCase &c : cases) {
        ShowDouble(host->edit, c.width, c.precision, c.x);
        EXPECT_EQ(driver->Text(101).toStdString(), c.text) << c.width << "." << c.precision << " of " << c.x;
    }
}

TEST(ShowDouble, HugeValuesStayInsideTheBuffer) {
    const double huge = std::numeric_limits<double>::max();
    // In fixed form even 1e30 takes 31 digits, over the limit of 29 characters, so each of these
    // must switch to exponent form.
    for (double x : {1e30, -1e300, huge}) {
        for (int precision : {0, 4, 12}) {
            const std::string text = FormatDouble(10, precision, x);
            EXPECT_LE(text.size(), 29u) << x;
            // Still the value, written in exponent form to as many decimals as fit.
            const long double shown = std::strtold(text.c_str(), nullptr);
            // Rounding to p decimals of the mantissa is off by at most half a unit in the last
            // one, so 4 decimals allow a relative error of 0.00005. Reading as long double matters
            // for the largest double: with no decimals it rounds up to 2e+308, beyond the range of
            // a double.
            EXPECT_NEAR(static_cast<double>(shown / x), 1.0, 0.5 * std::pow(10.0, -std::min(precision, 15)) + 1e-15)
                << text;
        }
    }
    // A width of 200 alone would overrun the buffer, even though the number is short.
    EXPECT_LE(FormatDouble(200, 2, 1.0).size(), 29u);
    ShowDouble(nullptr, 6, 0, 12.4); // no field: formats only
}

} // namespace
} // namespace kelvor
