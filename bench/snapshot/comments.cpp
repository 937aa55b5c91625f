/*
 * Fills the table and column comment dictionaries for one table or view, choosing with the mix
 * shares whether each row gets text and leaving it null otherwise. Table text is either a fixed
 * CP932 string or a sentence built from the module and noun, sometimes with a second line after CR
 * LF.
 */
#include "comments.h"

#include <string>

#include "application_names.h"
#include "text.h"

namespace fendrake::bench {

void WriteComments(TGeneration& g, const TTable& table, const char* type) {
    std::string comment;
    if (g.random.Percent(g.mix.tableCommentShare)) {
        if (g.random.Percent(20)) {
            comment = g.random.Pick(kJapaneseComments);
        } else {
            comment = std::string(table.module->purpose) + ": " + Lower(table.noun->plural) +
                      " of the " + table.module->prefix + " module";
            if (g.random.Percent(5))
                comment += "\r\nMaintained by the nightly import; don't edit by hand";
        }
    }
    // An empty `comment` means none was drawn and is written as null, never as an empty string.
    g.dictionary.tableComments.Row(
        {table.name, type, comment.empty() ? TValue(nullptr) : TValue(comment)});
    // Every column gets a row, commented or not, so the column table always covers the whole
    // table.
    for (const TColumn& column : table.columns) {
        if (g.random.Percent(g.mix.columnCommentShare)) {
            const std::string text =
                g.random.Percent(15)
                    ? std::string(g.random.Pick(kJapaneseComments)) + "コード"
                    : Lower(column.name) + " of the " + Lower(table.noun->singular) + "'s record";
            g.dictionary.columnComments.Row({table.name, column.name, text});
        } else {
            g.dictionary.columnComments.Row({table.name, column.name, nullptr});
        }
    }
}

}  // namespace fendrake::bench
