/*
 * Maps each column kind to a dictionary-style type, with byte and character lengths, precision,
 * scale and whether it may be indexed, and to the text of a default. Choices among variants are
 * drawn from the TRandom passed in, so a kind yields a mix of types. DefaultOf reads the type
 * TypeOf chose, so it is called after TypeOf for the same column.
 */
#include "column_types.h"

#include <algorithm>
#include <optional>

namespace fendrake::bench {

// constraints.cpp matches END_DATE, START_DATE and STATUS by name when writing checks, so renaming
// them changes which checks appear.
const std::array<TPoolColumn, 64> kColumnPool = {{
    {"REMARKS", TColumnKind::Name},
    {"NAME", TColumnKind::Name},
    {"LOCAL_NAME", TColumnKind::Name},
    {"SHORT_CODE", TColumnKind::Code},
    {"TYPE_CODE", TColumnKind::Code},
    {"STATUS", TColumnKind::Code},
    {"CURRENCY_CODE", TColumnKind::Code},
    {"COUNTRY", TColumnKind::Code},
    {"LANGUAGE", TColumnKind::Code},
    {"SOURCE_USER", TColumnKind::Code},
    {"AMOUNT", TColumnKind::Amount},
    {"BASE_AMOUNT", TColumnKind::Amount},
    {"TAX_AMOUNT", TColumnKind::Amount},
    {"UNIT_PRICE", TColumnKind::Amount},
    {"QUANTITY", TColumnKind::Quantity},
    {"LINE_NUMBER", TColumnKind::Quantity},
    {"OBJECT_VERSION_NUMBER", TColumnKind::Quantity},
    {"EXCHANGE_RATE", TColumnKind::Rate},
    {"WEIGHT", TColumnKind::Rate},
    {"SCORE", TColumnKind::Rate},
    {"START_DATE", TColumnKind::Date},
    {"END_DATE", TColumnKind::Date},
    {"GL_DATE", TColumnKind::Date},
    {"DUE_DATE", TColumnKind::Date},
    {"ENABLED_FLAG", TColumnKind::Flag},
    {"APPROVED_FLAG", TColumnKind::Flag},
    {"POSTED_FLAG", TColumnKind::Flag},
    {"ORG_ID", TColumnKind::Id},
    {"LEDGER_ID", TColumnKind::Id},
    {"VENDOR_ID", TColumnKind::Id},
    {"CUSTOMER_ID", TColumnKind::Id},
    {"ITEM_ID", TColumnKind::Id},
    {"PARENT_ID", TColumnKind::Id},
    {"COMMENTS", TColumnKind::Text},
    {"NOTES", TColumnKind::Text},
    {"ATTRIBUTE_CATEGORY", TColumnKind::Code},
    {"ATTRIBUTE1", TColumnKind::Attribute},
    {"ATTRIBUTE2", TColumnKind::Attribute},
    {"ATTRIBUTE3", TColumnKind::Attribute},
    {"ATTRIBUTE4", TColumnKind::Attribute},
    {"ATTRIBUTE5", TColumnKind::Attribute},
    {"ATTRIBUTE6", TColumnKind::Attribute},
    {"ATTRIBUTE7", TColumnKind::Attribute},
    {"ATTRIBUTE8", TColumnKind::Attribute},
    {"ATTRIBUTE9", TColumnKind::Attribute},
    {"ATTRIBUTE10", TColumnKind::Attribute},
    {"REQUEST_ID", TColumnKind::Id},
    {"PROGRAM_ID", TColumnKind::Id},
    {"PROGRAM_UPDATE_DATE", TColumnKind::Date},
    {"CREATED_BY", TColumnKind::Id},
    {"CREATION_DATE", TColumnKind::Date},
    {"LAST_UPDATED_BY", TColumnKind::Id},
    {"LAST_UPDATE_DATE", TColumnKind::Date},
    {"LAST_UPDATE_LOGIN", TColumnKind::Id},
    {"GUID", TColumnKind::Raw},
    {"DOCUMENT", TColumnKind::Blob},
    {"EVENT_TIME", TColumnKind::Timestamp},
    {"PROCESSED_AT", TColumnKind::Timestamp},
    {"RETENTION", TColumnKind::Interval},
    {"EXTERNAL_FILE", TColumnKind::File},
    {"SOURCE_ROWID", TColumnKind::Rowid},
    {"PAYLOAD", TColumnKind::Text},
    {"LEGACY_TEXT", TColumnKind::Long},
    {"CONTEXT_VALUE", TColumnKind::Name},
}};

namespace {

// The byte length is chars times bytes per character, capped at 4000, while charLength keeps the
// character count: VARCHAR2 of 360 characters at 4 bytes gives 1440, and NVARCHAR2 of 360 gives
// 720.
TColumnType Character(const char* type, int64_t chars, int bytesPerChar, const char* used) {
    TColumnType t(type, std::min<int64_t>(chars * bytesPerChar, 4000));
    t.charLength = chars;
    t.charUsed = used;
    return t;
}

}  // namespace

TColumnType TypeOf(TColumnKind kind, TRandom& random) {
    constexpr std::array<int64_t, 4> kIdPrecisions = {10, 12, 15, 18};
    constexpr std::array<int64_t, 4> kAmountPrecisions = {12, 15, 18, 20};
    constexpr std::array<int64_t, 5> kCodeLengths = {10, 15, 25, 30, 40};
    constexpr std::array<int64_t, 4> kNameLengths = {80, 120, 240, 360};
    switch (kind) {
        case TColumnKind::Id:
            // Mostly plain NUMBER with no precision; otherwise the third and fourth values give a
            // precision from the list and scale 0.
            if (random.Percent(70)) return {"NUMBER", 22};
            return {"NUMBER", 22, random.Pick(kIdPrecisions), 0};
        case TColumnKind::Amount:
            if (random.Percent(30)) return {"NUMBER", 22};
            // Constrained amounts get scale 2 in 70% of cases and 4 otherwise, for example
            // NUMBER(15,2).
            return {"NUMBER", 22, random.Pick(kAmountPrecisions), random.Percent(70) ? 2 : 4};
        case TColumnKind::Quantity: {
            const int pick = random.Below(10);
            if (pick < 5) return {"NUMBER", 22};
            if (pick < 8) return {"NUMBER", 22, std::nullopt, 0};  // declared INTEGER
            // FLOAT with binary precision 126 and no scale.
            return {"FLOAT", 22, 126, std::nullopt};
        }
        case TColumnKind::Rate: {
            const int pick = random.Below(10);
            if (pick < 5) return {"NUMBER", 22};
            // Binary floating types have fixed lengths: 8 bytes for double and 4 for float.
            if (pick < 7) return {"BINARY_DOUBLE", 8};
            if (pick < 9) return {"BINARY_FLOAT", 4};
            return {"FLOAT", 22, 126, std::nullopt};
        }
        case TColumnKind::Flag:
            // A flag is always one byte with byte semantics, only VARCHAR2 or CHAR varies.
            return Character(random.Percent(70) ? "VARCHAR2" : "CHAR", 1, 1, "B");
        case TColumnKind::Code: {
            const int pick = random.Below(10);
            if (pick < 7) return Character("VARCHAR2", random.Pick(kCodeLengths), 1, "B");
            if (pick < 9) return Character("CHAR", random.Between(2, 8), 1, "B");
            // National characters count two bytes each with character semantics: 3 characters give
            // length 6.
            return Character("NCHAR", random.Between(1, 4), 2, "C");
        }
        case TColumnKind::Name: {
            const int pick = random.Below(10);
            const int64_t chars = random.Pick(kNameLengths);
            if (pick < 6) return Character("VARCHAR2", chars, 1, "B");
            if (pick < 8) return Character("VARCHAR2", chars, 4, "C");  // CHAR semantics, AL32UTF8
            return Character("NVARCHAR2", chars, 2, "C");               // AL16UTF16
        }
        case TColumnKind::Text: {
            const int pick = random.Below(10);
            if (pick < 5) {
                // Free text: never in an index.
                TColumnType text = Character("VARCHAR2", random.Percent(50) ? 2000 : 4000, 1, "B");
                text.indexable = false;
                return text;
            }
            // Large objects are never indexable either; each kind set that way here is long
            // VARCHAR2 text, CLOB, NCLOB, BLOB, BFILE or LONG.
            TColumnType lob{pick < 9 ? "CLOB" : "NCLOB", 4000};
            lob.indexable = false;
            return lob;
        }
        case TColumnKind::Attribute:
            return Character("VARCHAR2", 150, 1, "B");
        case TColumnKind::Date:
            return {"DATE", 7};
        case TColumnKind::Timestamp: {
            const int pick = random.Below(10);
            // Fractional seconds precision 6 is carried as scale; the time-zone form is 13 bytes,
            // the others 11.
            if (pick < 6) return {"TIMESTAMP(6)", 11, std::nullopt, 6};
            if (pick < 9) return {"TIMESTAMP(6) WITH TIME ZONE", 13, std::nullopt, 6};
            return {"TIMESTAMP(6) WITH LOCAL TIME ZONE", 11, std::nullopt, 6};
        }
        case TColumnKind::Interval:
            // For day-to-second intervals the values are day precision 2 and fractional seconds 6;
            // for year-to-month, year precision 2 and scale 0.
            if (random.Percent(70)) return {"INTERVAL DAY(2) TO SECOND(6)", 11, 2, 6};
            return {"INTERVAL YEAR(2) TO MONTH", 5, 2, 0};
        case TColumnKind::Raw:
            return {"RAW", 16};
        case TColumnKind::Blob: {
            TColumnType lob{"BLOB", 4000};
            lob.indexable = false;
            return lob;
        }
        case TColumnKind::File: {
            TColumnType file{"BFILE", 530};
            file.indexable = false;
            return file;
        }
        case TColumnKind::Rowid:
            // A physical ROWID is 10 bytes, while UROWID is given the 4000 maximum.
            return random.Percent(70) ? TColumnType{"ROWID", 10} : TColumnType{"UROWID", 4000};
        case TColumnKind::Long: {
            // LONG is given length 0.
            TColumnType text{"LONG", 0};
            text.indexable = false;
            return text;
        }
    }
    // Reached only for a kind that no case above names.
    return {"NUMBER", 22};
}

// Returns string literals, valid for the whole program; the trailing blanks and line breaks are
// part of the value.
const char* DefaultOf(TColumnKind kind, const TColumnType& type, TRandom& random) {
    switch (kind) {
        case TColumnKind::Flag:
            // Both spellings appear, with and without a trailing blank, so readers of defaults
            // meet each.
            return random.Percent(50) ? "'Y'" : "'N' ";
        case TColumnKind::Quantity:
            return random.Percent(50) ? "0" : "1 ";
        case TColumnKind::Amount:
            return "0\n";
        case TColumnKind::Date:
            return random.Percent(60) ? "SYSDATE " : "TRUNC(SYSDATE) ";
        case TColumnKind::Timestamp:
            return random.Percent(70) ? "SYSTIMESTAMP " : "CURRENT_TIMESTAMP\n";
        case TColumnKind::Raw:
            return "SYS_GUID() ";
        case TColumnKind::Code:
            // SUBSTR(..., 1, 30) yields at most 30 characters, so only VARCHAR2 codes of at least
            // 30 get this two-line default.
            if (type.dataType == "VARCHAR2" && type.length >= 30) {
                return "SUBSTR(SYS_CONTEXT('USERENV', 'OS_USER'),\n         1, 30)\n";
            }
            // 'NEW' needs three characters, so a two-byte code such as CHAR(2) gets no default.
            return type.length >= 3 ? "'NEW' " : nullptr;
        case TColumnKind::Interval:
            // Only day-to-second intervals get a default; year-to-month ones get none.
            return type.dataType.starts_with("INTERVAL DAY") ? "INTERVAL '3' DAY " : nullptr;
        case TColumnKind::Id:
            return "-1 ";
        default:
            // Every other kind, names, text, rates and large objects among them, has no default.
            return nullptr;
    }
}

}  // namespace fendrake::bench
