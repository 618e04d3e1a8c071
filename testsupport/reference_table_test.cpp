/*
 * Checks the reference-table reader on small tables written to disk and then on the committed
 * ones. The fixture gives a test its own directory, a writer for a table's text and a helper that
 * turns the reader's exception into its message. Accepted tables are compared field by field;
 * refused ones must name the file and the fault. The last test needs no fixture and reads the real
 * directory.
 */
#include "testsupport/reference_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

class ReferenceTableTest : public ::testing::Test {
protected:
    // The directory is named after the running test, so tests run side by side do not overwrite
    // each other's table.csv. Removing it first clears what an aborted run left behind.
    void SetUp() override {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) / ("reference_table_" + std::string(info->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps \n and \r\n exactly as given. The stream is a temporary, closed at the end
    // of its statement, so the text is on disk before the path is returned. A second call in one
    // test replaces the first table.
    fs::path Write(const std::string &text) {
        const fs::path path = dir_ / "table.csv";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The message ReadTable (and then `use`) fails with, or "" when it reads.
    template <typename Use>
    std::string FailureOf(const std::string &text, Use use) {
        // Only ReferenceTableError becomes a message; another exception type escapes and fails the
        // test. An expected text is never found in the "" of a successful read.
        try {
            use(ReadTable(Write(text)));
        } catch (const ReferenceTableError &e) {
            return e.what();
        }
        return "";
    }
    std::string FailureOf(const std::string &text) {
        return FailureOf(text, [](const ReferenceTable &) {});
    }

    fs::path dir_;
};

TEST_F(ReferenceTableTest, ReadsNumbersAndTextsByColumnName) {
    const ReferenceTable table =
        ReadTable(Write("x,name,p\n0.5,probchii,1e-320\n-2,,  0.25\n+3,e,-1.0203663368971031e-333\n"
                        "4,f,3.8134111387457082e-8526\n"));
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"x", "name", "p"}));
    EXPECT_EQ(table.Rows()[0].Number("x"), 0.5);
    EXPECT_EQ(table.Rows()[0].Text("name"), "probchii");
    EXPECT_EQ(table.Rows()[0].Number("p"), 1e-320);  // below the normal range, still read
    EXPECT_EQ(table.Rows()[1].Text("name"), "");
    EXPECT_EQ(table.Rows()[1].Number("p"), 0.25);  // blanks around a number are allowed
    EXPECT_EQ(table.Rows()[1].Line(), 3);
    EXPECT_EQ(table.Rows()[1].Describe(), "x=-2 name= p=  0.25");
    // std::from_chars takes no leading plus; Number steps over it first.
    EXPECT_EQ(table.Rows()[2].Number("x"), 3.0);
    // The text is negative, so the result is -0.0, which compares equal to 0.0.
    EXPECT_EQ(table.Rows()[2].Number("p"), 0.0);  // below every double: the nearest, as R would read it
    EXPECT_EQ(table.Rows()[3].Number("p"), 0.0);  // below even a long double
}

TEST_F(ReferenceTableTest, QuotedFieldsKeepBlanksCommasAndQuotes) {
    const ReferenceTable table =
        ReadTable(Write("\"width\",\"text\"\n6,\"    12\"\n3,\"a, \"\"b\"\"\"\n1,\"two\nlines\"\n"));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"width", "text"}));
    EXPECT_EQ(table.Rows()[0].Text("text"), "    12");
    EXPECT_EQ(table.Rows()[1].Text("text"), "a, \"b\"");
    EXPECT_EQ(table.Rows()[2].Text("text"), "two\nlines");
    EXPECT_EQ(table.Rows()[2].Number("width"), 1.0);
}

TEST_F(ReferenceTableTest, LinesMayEndInCarriageReturnLineFeed) {
    const ReferenceTable table = ReadTable(Write("a,b\r\n1,\"x\"\r\n2,y\r\n\r\n"));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.Rows()[0].Text("b"), "x");
    EXPECT_EQ(table.Rows()[1].Text("b"), "y");
    // A carriage return kept from the header line would show here as "b\r".
    EXPECT_EQ(table.Columns().back(), "b");
}

TEST_F(ReferenceTableTest, MissingFileFailsWithItsName) {
    const fs::path path = dir_ / "absent.csv";
    try {
        ReadTable(path);
        // The checks stand in the catch block, so without this line a read that succeeds would
        // pass.
        ADD_FAILURE() << "read a missing file";
    } catch (const ReferenceTableError &e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("cannot be opened"), std::string::npos) << e.what();
    }
}

TEST_F(ReferenceTableTest, FaultsFailWithTheFileAndWhatIsWrong) {
    struct Case {
        const char *text;
        const char *says;
    };
    const Case cases[] = {
        {"", "is empty: no header line"},
        {"\n\n", "is empty: no header line"},
        {"a,b\n", "has a header but no rows"},
        {"a,b\r\n\r\n", "has a header but no rows"},
        {"a,b\n1,2\n3\n", "line 3: 1 fields under a header of 2"},
        {"a,b\n1,2,3\n", "line 2: 3 fields under a header of 2"},
        {"a,b\n1,\"2\n", "line 2: a quoted field is not closed"},
        {"a,b\n1,\"2\"x\n", "line 2: text after the closing quote"},
        {"a,b\n1,2\"x\"\n", "line 2: a quote inside an unquoted field"},
        {"a,a\n1,2\n", "line 1: column \"a\" twice"},
    };
    for (const Case &c : cases) {
        const std::string failure = FailureOf(c.text);
        EXPECT_NE(failure.find(c.says), std::string::npos) << '"' << c.text << "\" failed with: " << failure;
        EXPECT_NE(failure.find((dir_ / "table.csv").string()), std::string::npos) << failure;
    }
}

TEST_F(ReferenceTableTest, AskingForAMissingColumnFails) {
    // Columns are looked up when a row is asked, not while the table is read, so the callback has
    // to ask.
    const std::string failure = FailureOf("x,p\n1,2\n", [](const ReferenceTable &t) { (void)t.Rows()[0].Text("q"); });
    EXPECT_NE(failure.find("no column \"q\" (it has x, p)"), std::string::npos) << failure;
    EXPECT_NE(failure.find("table.csv"), std::string::npos) << failure;
    // Column names match by case: "P" does not find "p".
    EXPECT_NE(FailureOf("x,p\n1,2\n", [](const ReferenceTable &t) { (void)t.Rows()[0].Number("P"); }), "");
}

TEST_F(ReferenceTableTest, AFieldThatIsNoNumberFailsWhenReadAsOne) {
    // Blanks trim to nothing; "1.5x", "0x10" and "1 2" leave text after the number. 1e999 and
    // 1e99999 are too large for a double, and only values too small for one are rounded.
    for (const char *field : {"", " ", "abc", "1.5x", "0x10", "1e999", "1e99999", "1 2"}) {
        const std::string failure = FailureOf(std::string("x,p\n1,\"") + field + "\"\n",
                                              [](const ReferenceTable &t) { (void)t.Rows()[0].Number("p"); });
        EXPECT_NE(failure.find("line 2: column p: \"" + std::string(field) + "\" is not a number"), std::string::npos)
            << '"' << field << "\" failed with: " << failure;
    }
}

TEST_F(ReferenceTableTest, RowsKeepTheirFileAfterTheTableIsGone) {
    const fs::path path = Write("a\n1\n");
    std::vector<ReferenceRow> rows;
    {
        const ReferenceTable table = ReadTable(path);
        // The copied rows share ownership of the file name and column names, which therefore
        // outlive the table.
        rows.assign(table.begin(), table.end());
    }
    EXPECT_EQ(rows[0].File(), path.string());
    EXPECT_EQ(rows[0].Number("a"), 1.0);
}

// Every committed table reads, so a fault in one is found here even before its test runs.
TEST(ReferenceTables, EveryCommittedTableReads) {
    int tables = 0;
    for (const auto &entry : fs::directory_iterator(QUANTARA_REFERENCE_DIR)) {
        if (entry.path().extension() != ".csv") continue;
        EXPECT_NO_THROW(ReadReferenceTable(entry.path().filename().string())) << entry.path();
        ++tables;
    }
    // A directory without a .csv file would otherwise pass with nothing read.
    EXPECT_GT(tables, 0);
}

}  // namespace
}  // namespace testsupport
