/*
 * Checks that LocalizationText::TryParse turns a document of a given format into its entries, or
 * gives nothing when the document is damaged, and that CSVReader gives its cells a type. The two
 * parser tests walk a table of cases and print the content of one that fails.
 */
#include "framework/localization/csv_reader.h"
#include "framework/localization/localization_text.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace Zelk::Localization;
using enum Zelk::TextFormat;

namespace {

TEST(TextFormats, EachFormatGivesItsEntries) {
    struct Case {
        Zelk::TextFormat format;
        std::string content;
        std::vector<LocalTextData> entries;
    };
    // An entry without text is kept with an empty one, a byte order mark is passed over, and XML
    // entities are decoded. In the CSV case " a " is trimmed, the row with an empty key is left
    // out, and 007 and 1.50 stay text.
    for (const Case& each : std::vector<Case>{
             {JsonSingleRoot,
              R"({"v": 2, "data": [{"key": "a", "text": "Да"}, {"key": "b"}]})",
              {{"a", "Да"}, {"b", ""}}},
             {JsonSeveralRoot, "\xEF\xBB\xBF{}", {}},
             {XmlSingleRoot,
              R"(<LocalizationText><data><String key="a" text="R &amp; B"/></data></LocalizationText>)",
              {{"a", "R & B"}}},
             {Obsolete,
              "Keys,English,Russian\r\n a ,\"Yes, please\",Да\n\r,skipped,\r007,1.50,2\n",
              {{"a", "Yes, please"}, {"007", "1.50"}}},
         }) {
        const auto table = LocalizationText::TryParse(each.content, each.format, "English");
        ASSERT_TRUE(table) << each.content;
        EXPECT_EQ(table->data, each.entries) << each.content;
    }
}

TEST(TextFormats, DamagedDocumentsAreRefused) {
    // A CSV needs a row below its header, a column for the language and no row cut short. The
    // format none refuses even a valid {}.
    for (const auto& [format, content] : std::vector<std::pair<Zelk::TextFormat, std::string>>{
             {JsonSingleRoot, ""},
             {JsonSingleRoot, "null"},
             {JsonSingleRoot, R"({"data": [{"key": "a", )"},
             {JsonSingleRoot, R"({"data": [7]})"},
             {XmlSingleRoot, "<LocalizationText><data>"},
             {XmlSingleRoot, "<html/>"},
             {Obsolete, "Keys,English"},
             {Obsolete, "Keys,Russian\na,Да"},
             {Obsolete, "Keys,English\na,Yes\nb"},
             {none, "{}"},
         })
        EXPECT_FALSE(LocalizationText::TryParse(content, format, "English")) << content;
}

TEST(TextFormats, CsvCellsKnowWhetherTheyAreNumbers) {
    // The leading backslash is dropped and the cell stays a string; 007 becomes 7, losing its
    // zeros.
    const CSVReader::Row row = CSVReader::Read("whole,part,word\n007,1.50,\"\\1st\"").at(0);
    EXPECT_THAT(row.at("whole").value(), VariantWith<int>(7));
    EXPECT_THAT(row.at("part").value(), VariantWith<float>(1.5f));
    EXPECT_THAT(row.at("word").value(), VariantWith<std::string>("1st"));
}

}
