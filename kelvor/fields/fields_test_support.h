#pragma once
// For the tests: one table of cases for the fields interface, run on a table of texts
// (number_texts_test.cpp, fields_test.cpp) and on the real controls of an open dialog
// (kelvor/dialogbase/control_fields_test.cpp), so both read and write alike.
#include "kelvor/fields/fields.h"
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvor::testing {

// A dialog's fields as a user and a press see them.
class FieldsUnderTest {
public:
    virtual ~FieldsUnderTest() = default;
    // What a press reads and writes through.
    virtual Fields &Press() = 0;
    // Types `text` into an edit or an editable combo box, as the user would.
    virtual void Type(int id, const std::string &text) = 0;
    // How many typed characters the field keeps (a table of texts keeps them all).
    virtual std::size_t Holds(int id) {
        (void)id;
        return std::string::npos;
    }
    // What the field shows.
    virtual std::string Shown(int id) = 0;
    virtual bool ShownChecked(int id) = 0;
    virtual std::vector<std::string> ShownItems(int id) = 0;
};

struct ReadCase {
    const char *typed;
    int errors;
    double value;       // when errors is 0
    const char *shown;  // the field afterwards, where it keeps every character typed
};

// What a field that keeps `holds` characters shows where one that keeps them all shows `shown`.
inline std::string Held(const char *shown, std::size_t holds) { return std::string(shown).substr(0, holds); }

// ReadEditDouble: at most nine characters, "Error" into a field that holds no number.
inline const ReadCase kReadCases[] = {
    {"", 2, 0, "Error"},
    {"abc", 1, 0, "Error"},
    {" 1.5", 0, 1.5, " 1.5"},
    {"1.5 ", 1, 0, "Error"},
    {"2e3", 0, 2000, "2e3"},
    {"1234567890", 0, 123456789, "1234567890"},  // only nine characters are read (and a dialog's edit takes no more)
    {"0.00000012345", 0, 1e-7, "0.00000012345"},
    {"1e999", 1, 0, "Error"},
    {"1,5", 1, 0, "Error"},
};

inline void CheckReadEditDouble(FieldsUnderTest &f, int id) {
    for (const ReadCase &c : kReadCases) {
        f.Type(id, c.typed);
        double value = -99.0;
        EXPECT_EQ(f.Press().ReadEditDouble(id, value), c.errors) << '"' << c.typed << '"';
        EXPECT_EQ(f.Shown(id), Held(c.shown, f.Holds(id))) << '"' << c.typed << '"';
        if (c.errors == 0) {
            EXPECT_EQ(value, c.value) << '"' << c.typed << '"';
        } else {
            EXPECT_EQ(value, -99.0) << '"' << c.typed << '"';
        }
    }
}

// At nineteen characters the field is converted as it stands and never written.
inline const ReadCase kLongReadCases[] = {
    {"0.05", 0, 0.05, "0.05"},
    {"1234567890123456789", 0, 1234567890123456789.0, "1234567890123456789"},
    {"12345678901234567890", 0, 1234567890123456789.0, "12345678901234567890"},  // the twentieth is not read
    {"0.00000000000000012345", 0, 1.2e-16, "0.00000000000000012345"},
    {"", 1, 0, ""},
    {"abc", 1, 0, "abc"},
    {"1.5 ", 1, 0, "1.5 "},
    {"1e999", 1, 0, "1e999"},
};

inline void CheckNineteenCharacterReads(FieldsUnderTest &f, int id) {
    for (const ReadCase &c : kLongReadCases) {
        f.Type(id, c.typed);
        double value = -99.0;
        EXPECT_EQ(f.Press().ReadNumber(id, Width::Nineteen, value), c.errors) << '"' << c.typed << '"';
        EXPECT_EQ(f.Shown(id), Held(c.shown, f.Holds(id))) << '"' << c.typed << '"';
        EXPECT_EQ(value, c.errors == 0 ? c.value : -99.0) << '"' << c.typed << '"';
    }
}

struct ShowCase {
    int width, precision;
    double x;
    std::string text;
};

inline std::vector<ShowCase> ReadShowCases() {
    std::vector<ShowCase> cases;
    for (const testsupport::ReferenceRow &row : testsupport::ReadReferenceTable("show_double.csv")) {
        cases.push_back({static_cast<int>(row.Number("width")),
                         static_cast<int>(row.Number("precision")),
                         row.Number("x"),
                         row.Text("text")});
    }
    return cases;
}

inline void CheckShowDouble(FieldsUnderTest &f, int id) {
    const std::vector<ShowCase> cases = ReadShowCases();
    ASSERT_FALSE(cases.empty());
    for (const ShowCase &c : cases) {
        f.Press().ShowDouble(id, c.width, c.precision, c.x);
        EXPECT_EQ(f.Shown(id), c.text) << c.width << "." << c.precision << " of " << c.x;
    }
}

// A sides list read by its first character: any other text is two-sided, and "Two" is written back.
inline void CheckListChoices(FieldsUnderTest &f, int id) {
    enum { kLeft, kRight, kTwo };
    const ListChoice sides[] = {{'L', kLeft}, {'R', kRight}};
    f.Press().SetItems(id, {"Two", "Left", "Right"}, 0);
    EXPECT_EQ(f.ShownItems(id), (std::vector<std::string>{"Two", "Left", "Right"}));
    EXPECT_EQ(f.Shown(id), "Two");
    struct Case {
        const char *typed;
        int choice;
        const char *shown;
    };
    const Case cases[] = {
        {"Left", kLeft, "Left"},
        {"l", kLeft, "l"},
        {"right", kRight, "right"},
        {"R", kRight, "R"},
        {"Two", kTwo, "Two"},
        {"t", kTwo, "Two"},
        {"x", kTwo, "Two"},
        {"", kTwo, "Two"},
        {" Left", kTwo, "Two"},
        {"LeftLeftLeft", kLeft, "LeftLeftLeft"},
    };
    for (const Case &c : cases) {
        f.Type(id, c.typed);
        EXPECT_EQ(f.Press().ReadChoice(id, sides, kTwo, "Two"), c.choice) << '"' << c.typed << '"';
        EXPECT_EQ(f.Shown(id), c.shown) << '"' << c.typed << '"';
    }
}

// A letter marked exact is read in its own case only: "Unequal" is none of the choices, so the
// default is taken and its text written back; "equal" is the default's own text, written back too.
inline void CheckCaseExactChoices(FieldsUnderTest &f, int id) {
    enum { kEqual, kUnequal };
    const ListChoice variances[] = {{'u', kUnequal, true}};
    f.Press().SetItems(id, {"equal", "unequal"}, 0);
    struct Case {
        const char *typed;
        int choice;
        const char *shown;
    };
    const Case cases[] = {
        {"unequal", kUnequal, "unequal"},
        {"u", kUnequal, "u"},
        {"Unequal", kEqual, "equal"},
        {"U", kEqual, "equal"},
        {"equal", kEqual, "equal"},
        {"E", kEqual, "equal"},
        {"", kEqual, "equal"},
    };
    for (const Case &c : cases) {
        f.Type(id, c.typed);
        EXPECT_EQ(f.Press().ReadChoice(id, variances, kEqual, "equal"), c.choice) << '"' << c.typed << '"';
        EXPECT_EQ(f.Shown(id), c.shown) << '"' << c.typed << '"';
    }
}

// A list read by its whole text in either case: a text that is only the start of an item, or has a
// blank more, is none of them, so the default is taken and its text written back.
inline void CheckItemsByTheirWholeText(FieldsUnderTest &f, int id) {
    enum { kRaw, kNormal, kNegBin };
    const ListItem fits[] = {{"Raw", kRaw}, {"Normal", kNormal}, {"Neg Bin", kNegBin}};
    f.Press().SetItems(id, {"Raw", "Normal", "Neg Bin"}, 0);
    struct Case {
        const char *typed;
        int choice;
        const char *shown;
    };
    const Case cases[] = {
        {"Normal", kNormal, "Normal"},
        {"NORMAL", kNormal, "NORMAL"},
        {"neg bin", kNegBin, "neg bin"},
        {"Neg Bin", kNegBin, "Neg Bin"},
        {"N", kRaw, "Raw"},
        {"Norm", kRaw, "Raw"},
        {"Normal ", kRaw, "Raw"},
        {"NegBin", kRaw, "Raw"},
        {"", kRaw, "Raw"},
    };
    for (const Case &c : cases) {
        f.Type(id, c.typed);
        EXPECT_EQ(f.Press().ReadItem(id, fits, kRaw, "Raw"), c.choice) << '"' << c.typed << '"';
        EXPECT_EQ(f.Shown(id), c.shown) << '"' << c.typed << '"';
    }
}

// Buttons: setting one changes only that one; a result or status field shows what was written.
inline void CheckButtonsAndResults(FieldsUnderTest &f, int radioA, int radioB, int check, int result, int status) {
    Fields &press = f.Press();
    press.SetChecked(radioA, true);
    press.SetChecked(check, true);
    EXPECT_TRUE(press.IsChecked(radioA));
    EXPECT_FALSE(press.IsChecked(radioB));
    EXPECT_TRUE(f.ShownChecked(check));
    press.SetChecked(radioB, true);
    EXPECT_TRUE(press.IsChecked(radioA));  // a program's check leaves the rest of the group alone
    EXPECT_TRUE(press.IsChecked(radioB));
    press.SetChecked(check, false);
    EXPECT_FALSE(f.ShownChecked(check));
    press.SetText(result, "0.975");
    press.SetText(status, "Enter more data or quit");
    EXPECT_EQ(f.Shown(result), "0.975");
    EXPECT_EQ(f.Shown(status), "Enter more data or quit");
    EXPECT_EQ(press.Text(status, 9), "Enter mor");
}

}  // namespace kelvor::testing
