// Builds a large synthetic dictionary snapshot shaped like an application schema
// of the EBS kind: many modules' tables with mixed column types, their keys and
// indexes, system-named NOT NULL checks, sequences, PL/SQL in USER_SOURCE,
// synonyms and grants. Deterministic for a given seed and scale.
#include "snapshot_generator.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sqlite_handles.h"

namespace fendrake::bench {

// Sums the row counts of the dictionary views plus the number of views; sourceUnits is left out,
// since a unit spans many USER_SOURCE lines, and the single V$INSTANCE row is not counted.
int64_t TSnapshotCounts::TotalRows() const {
    return tables + views + columns + tableComments + columnComments + indexes + indexColumns +
           constraints + sequences + sourceLines + procedures + triggers + synonyms + grants;
}

std::filesystem::path DefaultSchemaSql() { return FENDRAKE_BENCH_SCHEMA_SQL; }

namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    // A null db means there is no handle to ask, which sqlite3_open_v2 leaves when it cannot
    // allocate one; otherwise SQLite's last message for db is appended.
    throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

void Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    // sqlite3_exec runs the statements in sql in turn and stops at the first failure, handing back
    // a message that must go back through sqlite3_free before the throw.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sqlite: " + text);
    }
}

// splitmix64: the same stream on every platform and standard library, unlike
// the distributions of <random>.
class TRandom {
  public:
    // The same seed always yields the same stream, which is what makes a snapshot reproducible.
    explicit TRandom(uint64_t seed) : state_(seed) {}

    // Each call advances the state by a fixed step and scrambles the result with shifts and
    // multiplies; uint64_t arithmetic wraps modulo 2^64.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // The result lies in [0, n); n must be positive, since zero would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    // Both ends are included: Between(1, 6) calls Below(6) and adds 1, giving 1 to 6.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // Percent(12) is true for draws 0 to 11 of 100; Percent(100) is always true and Percent(0)
    // never.
    bool Percent(int percent) { return Below(100) < percent; }
    template <class T, size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(N)))];
    }

  private:
    // The only state; a copied TRandom repeats the same stream.
    uint64_t state_;
};

// One bound value: NULL, a whole number, or text (copied by SQLite when bound).
class TValue {
  public:
    // Leaves kind_ Null, so Bind writes SQL NULL; a literal nullptr in a row's braces picks this
    // constructor.
    TValue(std::nullptr_t) {}
    TValue(int value) : kind_(Kind::Integer), integer_(value) {}
    TValue(int64_t value) : kind_(Kind::Integer), integer_(value) {}
    TValue(std::optional<int64_t> value)
        : kind_(value ? Kind::Integer : Kind::Null), integer_(value.value_or(0)) {}
    // A null pointer becomes NULL rather than text, so a null const char* field such as charUsed
    // binds as NULL.
    TValue(const char* text)
        : kind_(text != nullptr ? Kind::Text : Kind::Null), text_(text != nullptr ? text : "") {}
    // Only a view is kept: the text must outlive Bind, which holds within one Row({...}) call
    // because temporaries in the braces live until that call returns.
    TValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TValue(const std::string& text) : kind_(Kind::Text), text_(text) {}

    bool IsNull() const { return kind_ == Kind::Null; }

    // index is 1-based, as SQLite's parameter numbers are.
    void Bind(sqlite3_stmt* statement, int index) const {
        switch (kind_) {
            case Kind::Null:
                sqlite3_bind_null(statement, index);
                break;
            case Kind::Integer:
                sqlite3_bind_int64(statement, index, integer_);
                break;
            case Kind::Text:
                // SQLITE_TRANSIENT has SQLite copy the bytes at once, so the viewed text may die
                // right after; the explicit length means no terminating NUL is needed.
                sqlite3_bind_text(statement, index, text_.data(), static_cast<int>(text_.size()),
                                  SQLITE_TRANSIENT);
                break;
        }
    }

  private:
    enum class Kind { Null, Integer, Text };
    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    std::string_view text_;
};

// A prepared INSERT for one dictionary view, reused for every row.
class TInsert {
  public:
    // Prepares INSERT INTO "TABLE" ("A", "B") VALUES (?, ?) once, each name quoted so it is taken
    // as written; if the table or a column is absent from the loaded schema, prepare fails and
    // Fail throws.
    TInsert(sqlite3* db, std::string_view table, std::initializer_list<std::string_view> columns)
        : db_(db), columnCount_(columns.size()) {
        std::string sql = "INSERT INTO \"" + std::string(table) + "\" (";
        std::string marks;
        for (std::string_view column : columns) {
            // An empty marks means no column has been added yet, so separators go only between
            // entries.
            if (!marks.empty()) {
                sql += ", ";
                marks += ", ";
            }
            sql.append(1, '"').append(column).append(1, '"');
            marks += "?";
        }
        sql += ") VALUES (" + marks + ")";
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
            SQLITE_OK) {
            Fail(db, "prepare " + std::string(table));
        }
        // statement_ takes ownership only after a successful prepare.
        statement_.reset(raw);
    }

    void Row(std::initializer_list<TValue> values) {
        // The value count must equal the column count given to the constructor; a mismatch throws
        // before anything is bound.
        if (values.size() != columnCount_) throw std::logic_error("insert: wrong number of values");
        sqlite3_stmt* s = statement_.get();
        int index = 1;
        for (const TValue& value : values) value.Bind(s, index++);
        // An INSERT ends in SQLITE_DONE; anything else, such as a constraint failure, throws and
        // leaves rows_ unchanged.
        if (sqlite3_step(s) != SQLITE_DONE) Fail(db_, "insert");
        // Reset makes the statement runnable for the next Row; old bindings stay, but every
        // parameter is rebound each time.
        sqlite3_reset(s);
        ++rows_;
    }

    // Counts only inserts that succeeded.
    int64_t Rows() const { return rows_; }

  private:
    sqlite3* db_;
    size_t columnCount_;
    SqliteStatement statement_;
    int64_t rows_ = 0;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters are lowered; the bytes of Japanese comment text pass unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Padded(int64_t number, int width) {
    std::string digits = std::to_string(number);
    // Padded(12001, 7) gives "0012001", as in the SYS_C names.
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// ---------------------------------------------------------------------------
// Column types, with the DATA_TYPE strings and lengths Oracle shows for them.

enum class TFamily {
    // Each family selects one branch of TypeOf and one of DefaultOf.
    Id,
    Amount,
    Quantity,
    Rate,
    Flag,
    Code,
    Name,
    Text,
    Attribute,
    Date,
    Timestamp,
    Interval,
    Raw,
    Blob,
    File,
    Rowid,
    Long
};

// Precision and scale stay null unless given, which shows as a bare NUMBER; charLength and
// charUsed stay 0 and null for non-character types, so CHAR_LENGTH is 0 and CHAR_USED NULL.
struct TColumnType {
    TColumnType(std::string type, int64_t bytes, std::optional<int64_t> digits = {},
                std::optional<int64_t> decimals = {})
        : dataType(std::move(type)), length(bytes), precision(digits), scale(decimals) {}

    // DATA_TYPE exactly as written to USER_TAB_COLUMNS; later code compares it as a string,
    // against "NUMBER", "VARCHAR2" and an INTERVAL DAY prefix.
    std::string dataType;
    // DATA_LENGTH in bytes.
    int64_t length = 0;
    std::optional<int64_t> precision;
    std::optional<int64_t> scale;
    int64_t charLength = 0;
    const char* charUsed = nullptr;
    // False for free text, LOBs, BFILE and LONG; secondary indexes, the two-column key, package
    // setters and trigger fields pass over such columns.
    bool indexable = true;
};

// DATA_LENGTH is chars times bytesPerChar, capped at 4000: 360 characters at 4 bytes give 1440,
// and 4000 at 1 byte reaches the cap exactly.
TColumnType Character(const char* type, int64_t chars, int bytesPerChar, const char* used) {
    TColumnType t(type, std::min<int64_t>(chars * bytesPerChar, 4000));
    t.charLength = chars;
    t.charUsed = used;
    return t;
}

// Each branch draws only what it needs, so the number of draws varies with the family and earlier
// picks.
TColumnType TypeOf(TFamily family, TRandom& rng) {
    constexpr std::array<int64_t, 4> kIdPrecisions = {10, 12, 15, 18};
    constexpr std::array<int64_t, 4> kAmountPrecisions = {12, 15, 18, 20};
    constexpr std::array<int64_t, 5> kCodeLengths = {10, 15, 25, 30, 40};
    constexpr std::array<int64_t, 4> kNameLengths = {80, 120, 240, 360};
    switch (family) {
        case TFamily::Id:
            // 70% of keys show plain NUMBER with null precision and scale, the rest NUMBER(p,0).
            if (rng.Percent(70)) return {"NUMBER", 22};
            return {"NUMBER", 22, rng.Pick(kIdPrecisions), 0};
        case TFamily::Amount:
            if (rng.Percent(30)) return {"NUMBER", 22};
            return {"NUMBER", 22, rng.Pick(kAmountPrecisions), rng.Percent(70) ? 2 : 4};
        case TFamily::Quantity: {
            // Picks 0 to 4 give plain NUMBER, 5 to 7 scale 0, 8 and 9 FLOAT of precision 126.
            const int pick = rng.Below(10);
            if (pick < 5) return {"NUMBER", 22};
            if (pick < 8) return {"NUMBER", 22, std::nullopt, 0};  // declared INTEGER
            return {"FLOAT", 22, 126, std::nullopt};
        }
        case TFamily::Rate: {
            // Cumulative split of ten: 5 NUMBER, 2 BINARY_DOUBLE, 2 BINARY_FLOAT, 1 FLOAT.
            const int pick = rng.Below(10);
            if (pick < 5) return {"NUMBER", 22};
            if (pick < 7) return {"BINARY_DOUBLE", 8};
            if (pick < 9) return {"BINARY_FLOAT", 4};
            return {"FLOAT", 22, 126, std::nullopt};
        }
        case TFamily::Flag:
            // A flag is one byte, VARCHAR2 70% of the time, else CHAR.
            return Character(rng.Percent(70) ? "VARCHAR2" : "CHAR", 1, 1, "B");
        case TFamily::Code: {
            const int pick = rng.Below(10);
            // Of ten picks, 7 give VARCHAR2 of a listed length, 2 CHAR of 2 to 8, 1 NCHAR of 1 to
            // 4 characters at 2 bytes each, so NCHAR(3) shows DATA_LENGTH 6.
            if (pick < 7) return Character("VARCHAR2", rng.Pick(kCodeLengths), 1, "B");
            if (pick < 9) return Character("CHAR", rng.Between(2, 8), 1, "B");
            return Character("NCHAR", rng.Between(1, 4), 2, "C");
        }
        case TFamily::Name: {
            const int pick = rng.Below(10);
            // The length is drawn before the split and serves all three branches.
            const int64_t chars = rng.Pick(kNameLengths);
            if (pick < 6) return Character("VARCHAR2", chars, 1, "B");
            if (pick < 8) return Character("VARCHAR2", chars, 4, "C");  // CHAR semantics, AL32UTF8
            return Character("NVARCHAR2", chars, 2, "C");               // AL16UTF16
        }
        case TFamily::Text: {
            const int pick = rng.Below(10);
            // Picks 0 to 4 give VARCHAR2 of 2000 or 4000 bytes, 5 to 8 CLOB and 9 NCLOB.
            if (pick < 5) {
                // Free text: never in an index.
                TColumnType text = Character("VARCHAR2", rng.Percent(50) ? 2000 : 4000, 1, "B");
                text.indexable = false;
                return text;
            }
            TColumnType lob{pick < 9 ? "CLOB" : "NCLOB", 4000};
            lob.indexable = false;
            return lob;
        }
        case TFamily::Attribute:
            return Character("VARCHAR2", 150, 1, "B");
        case TFamily::Date:
            return {"DATE", 7};
        case TFamily::Timestamp: {
            const int pick = rng.Below(10);
            // Scale holds the 6 fractional-second digits; the three variants come 6, 3 and 1 times
            // in ten.
            if (pick < 6) return {"TIMESTAMP(6)", 11, std::nullopt, 6};
            if (pick < 9) return {"TIMESTAMP(6) WITH TIME ZONE", 13, std::nullopt, 6};
            return {"TIMESTAMP(6) WITH LOCAL TIME ZONE", 11, std::nullopt, 6};
        }
        case TFamily::Interval:
            // The interval's leading precision and fractional digits go to precision and scale.
            if (rng.Percent(70)) return {"INTERVAL DAY(2) TO SECOND(6)", 11, 2, 6};
            return {"INTERVAL YEAR(2) TO MONTH", 5, 2, 0};
        case TFamily::Raw:
            return {"RAW", 16};
        case TFamily::Blob: {
            TColumnType lob{"BLOB", 4000};
            lob.indexable = false;
            return lob;
        }
        case TFamily::File: {
            TColumnType file{"BFILE", 530};
            file.indexable = false;
            return file;
        }
        case TFamily::Rowid:
            // 70% ROWID of 10 bytes, else UROWID of 4000.
            return rng.Percent(70) ? TColumnType{"ROWID", 10} : TColumnType{"UROWID", 4000};
        case TFamily::Long: {
            TColumnType text{"LONG", 0};
            text.indexable = false;
            return text;
        }
    }
    // Reached only by a value outside the enum, since every enumerator returns inside the switch.
    return {"NUMBER", 22};
}

// DATA_DEFAULT as Oracle keeps it: the text as typed, trailing blanks and line
// breaks included.
const char* DefaultOf(TFamily family, const TColumnType& type, TRandom& rng) {
    // Families without a case, and some cases below, return nullptr, which WriteColumns binds as a
    // NULL DATA_DEFAULT.
    switch (family) {
        case TFamily::Flag:
            return rng.Percent(50) ? "'Y'" : "'N' ";
        case TFamily::Quantity:
            return rng.Percent(50) ? "0" : "1 ";
        case TFamily::Amount:
            return "0\n";
        case TFamily::Date:
            return rng.Percent(60) ? "SYSDATE " : "TRUNC(SYSDATE) ";
        case TFamily::Timestamp:
            return rng.Percent(70) ? "SYSTIMESTAMP " : "CURRENT_TIMESTAMP\n";
        case TFamily::Raw:
            return "SYS_GUID() ";
        case TFamily::Code:
            // A VARCHAR2 code of 30 or more bytes gets the two-line SUBSTR expression;
            // VARCHAR2(25) falls through to 'NEW', and CHAR(2) gets nothing because its length is
            // below 3.
            if (type.dataType == "VARCHAR2" && type.length >= 30) {
                return "SUBSTR(SYS_CONTEXT('USERENV', 'OS_USER'),\n         1, 30)\n";
            }
            return type.length >= 3 ? "'NEW' " : nullptr;
        case TFamily::Interval:
            // Only INTERVAL DAY TO SECOND columns get a default; YEAR TO MONTH ones return
            // nullptr.
            return type.dataType.starts_with("INTERVAL DAY") ? "INTERVAL '3' DAY " : nullptr;
        case TFamily::Id:
            return "-1 ";
        default:
            return nullptr;
    }
}

// The name becomes the column name as is; the family is passed to TypeOf for the column's type and
// kept for defaults and checks.
struct TPoolColumn {
    const char* name;
    TFamily family;
};

// Column names an application's tables draw from; more than the widest table
// has, so that each table takes distinct ones. No XMLTYPE or object-type
// columns: the program stops on a type it cannot name.
constexpr std::array<TPoolColumn, 64> kColumnPool = {{
    {"REMARKS", TFamily::Name},
    {"NAME", TFamily::Name},
    {"LOCAL_NAME", TFamily::Name},
    {"SHORT_CODE", TFamily::Code},
    {"TYPE_CODE", TFamily::Code},
    {"STATUS", TFamily::Code},
    {"CURRENCY_CODE", TFamily::Code},
    {"COUNTRY", TFamily::Code},
    {"LANGUAGE", TFamily::Code},
    {"SOURCE_USER", TFamily::Code},
    {"AMOUNT", TFamily::Amount},
    {"BASE_AMOUNT", TFamily::Amount},
    {"TAX_AMOUNT", TFamily::Amount},
    {"UNIT_PRICE", TFamily::Amount},
    {"QUANTITY", TFamily::Quantity},
    {"LINE_NUMBER", TFamily::Quantity},
    {"OBJECT_VERSION_NUMBER", TFamily::Quantity},
    {"EXCHANGE_RATE", TFamily::Rate},
    {"WEIGHT", TFamily::Rate},
    {"SCORE", TFamily::Rate},
    {"START_DATE", TFamily::Date},
    {"END_DATE", TFamily::Date},
    {"GL_DATE", TFamily::Date},
    {"DUE_DATE", TFamily::Date},
    {"ENABLED_FLAG", TFamily::Flag},
    {"APPROVED_FLAG", TFamily::Flag},
    {"POSTED_FLAG", TFamily::Flag},
    {"ORG_ID", TFamily::Id},
    {"LEDGER_ID", TFamily::Id},
    {"VENDOR_ID", TFamily::Id},
    {"CUSTOMER_ID", TFamily::Id},
    {"ITEM_ID", TFamily::Id},
    {"PARENT_ID", TFamily::Id},
    {"COMMENTS", TFamily::Text},
    {"NOTES", TFamily::Text},
    {"ATTRIBUTE_CATEGORY", TFamily::Code},
    {"ATTRIBUTE1", TFamily::Attribute},
    {"ATTRIBUTE2", TFamily::Attribute},
    {"ATTRIBUTE3", TFamily::Attribute},
    {"ATTRIBUTE4", TFamily::Attribute},
    {"ATTRIBUTE5", TFamily::Attribute},
    {"ATTRIBUTE6", TFamily::Attribute},
    {"ATTRIBUTE7", TFamily::Attribute},
    {"ATTRIBUTE8", TFamily::Attribute},
    {"ATTRIBUTE9", TFamily::Attribute},
    {"ATTRIBUTE10", TFamily::Attribute},
    {"REQUEST_ID", TFamily::Id},
    {"PROGRAM_ID", TFamily::Id},
    {"PROGRAM_UPDATE_DATE", TFamily::Date},
    {"CREATED_BY", TFamily::Id},
    {"CREATION_DATE", TFamily::Date},
    {"LAST_UPDATED_BY", TFamily::Id},
    {"LAST_UPDATE_DATE", TFamily::Date},
    {"LAST_UPDATE_LOGIN", TFamily::Id},
    {"GUID", TFamily::Raw},
    {"DOCUMENT", TFamily::Blob},
    {"EVENT_TIME", TFamily::Timestamp},
    {"PROCESSED_AT", TFamily::Timestamp},
    {"RETENTION", TFamily::Interval},
    {"EXTERNAL_FILE", TFamily::File},
    {"SOURCE_ROWID", TFamily::Rowid},
    {"PAYLOAD", TFamily::Text},
    {"LEGACY_TEXT", TFamily::Long},
    {"CONTEXT_VALUE", TFamily::Name},
}};

// prefix starts every table name and appears in comments and package headers; purpose goes only
// into comment text.
struct TModule {
    const char* prefix;
    const char* purpose;
};
constexpr std::array<TModule, 16> kModules = {{
    {"AP", "Payables"},
    {"AR", "Receivables"},
    {"GL", "General Ledger"},
    {"PO", "Purchasing"},
    {"INV", "Inventory"},
    {"OE", "Order Entry"},
    {"HR", "Human Resources"},
    {"PA", "Projects"},
    {"FA", "Fixed Assets"},
    {"CE", "Cash Management"},
    {"WIP", "Work in Process"},
    {"BOM", "Bills of Material"},
    {"WSH", "Shipping"},
    {"QP", "Pricing"},
    {"ZX", "Tax"},
    {"XLA", "Subledger Accounting"},
}};

// plural goes into the table name, singular into the key column: SUPPLIER_SITES gives key SITE_ID.
struct TNoun {
    const char* plural;
    const char* singular;
};
constexpr std::array<TNoun, 24> kNouns = {{
    {"INVOICES", "INVOICE"},    {"INVOICE_LINES", "INVOICE_LINE"},
    {"PAYMENTS", "PAYMENT"},    {"HEADERS", "HEADER"},
    {"LINES", "LINE"},          {"DISTRIBUTIONS", "DISTRIBUTION"},
    {"SCHEDULES", "SCHEDULE"},  {"BATCHES", "BATCH"},
    {"ACCOUNTS", "ACCOUNT"},    {"BALANCES", "BALANCE"},
    {"JOURNALS", "JOURNAL"},    {"SUPPLIERS", "SUPPLIER"},
    {"SUPPLIER_SITES", "SITE"}, {"CUSTOMERS", "CUSTOMER"},
    {"ITEMS", "ITEM"},          {"TRANSACTIONS", "TRANSACTION"},
    {"RECEIPTS", "RECEIPT"},    {"REQUISITIONS", "REQUISITION"},
    {"SHIPMENTS", "SHIPMENT"},  {"ASSIGNMENTS", "ASSIGNMENT"},
    {"PERIODS", "PERIOD"},      {"RULES", "RULE"},
    {"HOLDS", "HOLD"},          {"EVENTS", "EVENT"},
}};

// Comments in the languages this program's users write them in; all within CP932.
constexpr std::array<const char*, 6> kJapaneseComments = {
    "取引明細", "仕入先マスタ", "受注ヘッダ", "会計期間", "在庫品目", "支払予定",
};

// ---------------------------------------------------------------------------
// The generated model, kept only as far as later rows refer to it.

struct TColumn {
    // Upper case as in the dictionary; Lower() makes the PL/SQL spelling.
    std::string name;
    // Kept after the type is drawn, since DefaultOf and the user checks switch on it.
    TFamily family;
    TColumnType type;
    // MakeTable sets false for the key and for a quarter of the other columns.
    bool nullable = true;
};

struct TTable {
    // Tables end in their zero-padded number, so their names never collide; views add _V.
    std::string name;
    const TModule* module = nullptr;
    const TNoun* noun = nullptr;
    // The key column is always first.
    std::vector<TColumn> columns;
    size_t keyColumns = 1;  // leading columns of the primary key
};

// StorageKindFor's thresholds follow this order; the kind shapes the USER_TABLES row and the
// storage of the table's indexes.
enum class TStorageKind { Assm, Mssm, Deferred, Temporary, Iot, Partitioned };

// Each empty optional binds as NULL.
struct TStorage {
    const char* tablespace = nullptr;
    std::optional<int64_t> initial, next, minExtents, maxExtents, pctIncrease;
};

constexpr int64_t kMaxExtents = 2147483645;

// The knobs that differ between the two mixes of objects.
struct TMix {
    // Inclusive range for a table's total column count, the key included.
    int minColumns, maxColumns;
    std::array<int, 7> indexWeights;  // tables with 1, 2, ... indexes, the key's included
    std::array<int, 3> indexWidths;   // below these picks an index has 1, 2, 3 columns, else 4
    int keyPercent;                   // tables with a primary key (an IOT always has one)
    int uniquePercent;                // secondary indexes that are unique
    int uniqueConstraintPercent;      // unique indexes that back a constraint
    int checkTablePercent;            // tables with user-named checks
    // Percentages for a table's comment and for each column's comment.
    int tableCommentPercent, columnCommentPercent;
    // Inclusive ranges passed to Between.
    int minTableGrants, maxTableGrants;
    int minTriggerFields, maxTriggerFields;
    int minProcedureSteps, maxProcedureSteps;
    int minTypeMembers, maxTypeMembers;
};

// Here minTypeMembers and maxTypeMembers are 0, so WriteType draws no member count; four-column
// indexes never occur, since the last width bound is 100.
constexpr TMix kApplicationMix = {
    5, 35, {35, 25, 18, 10, 6, 4, 2}, {60, 90, 100}, 97, 28, 40, 15, 40, 25, 1, 5, 2, 14, 3, 12,
    0, 0};
// In this mix every table has a key and a comment, every unique index backs a constraint, row
// triggers get 80 to 200 field lines, procedures 30 to 65 steps and types 15 to 35 getters.
constexpr TMix kScaledMix = {
    5,  25, {62, 28, 8, 2, 0, 0, 0}, {50, 80, 95}, 100, 68, 100, 50, 100, 33, 1, 3, 80, 200, 30, 65,
    15, 35};

// Any shape other than Scaled gets the application mix.
const TMix& MixOf(TSnapshotShape shape) {
    return shape == TSnapshotShape::Scaled ? kScaledMix : kApplicationMix;
}
constexpr const char* kTriggerAction = "PL/SQL     ";  // blank-padded in Oracle

class TGenerator {
  public:
    // Prepares one INSERT per dictionary view in member order; each column list must match the
    // schema already run on db, or construction throws. options is held by reference and must
    // outlive the generator.
    TGenerator(sqlite3* db, const TSnapshotOptions& options)
        : options_(options),
          mix_(MixOf(options.shape)),
          rng_(options.seed),
          instance_(db, "V$INSTANCE",
                    {"INSTANCE_NUMBER", "INSTANCE_NAME", "HOST_NAME", "VERSION", "STARTUP_TIME",
                     "STATUS", "DATABASE_STATUS", "INSTANCE_ROLE"}),
          tables_(db, "USER_TABLES",
                  {"TABLE_NAME", "TABLESPACE_NAME", "PCT_FREE", "PCT_USED", "INI_TRANS",
                   "MAX_TRANS", "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS", "MAX_EXTENTS",
                   "PCT_INCREASE", "LOGGING", "TEMPORARY", "IOT_TYPE", "PARTITIONED"}),
          columns_(
              db, "USER_TAB_COLUMNS",
              {"TABLE_NAME", "COLUMN_NAME", "DATA_TYPE", "DATA_LENGTH", "DATA_PRECISION",
               "DATA_SCALE", "NULLABLE", "COLUMN_ID", "DATA_DEFAULT", "CHAR_LENGTH", "CHAR_USED"}),
          tableComments_(db, "USER_TAB_COMMENTS", {"TABLE_NAME", "TABLE_TYPE", "COMMENTS"}),
          columnComments_(db, "USER_COL_COMMENTS", {"TABLE_NAME", "COLUMN_NAME", "COMMENTS"}),
          indexes_(db, "USER_INDEXES",
                   {"INDEX_NAME", "INDEX_TYPE", "TABLE_OWNER", "TABLE_NAME", "TABLE_TYPE",
                    "UNIQUENESS", "TABLESPACE_NAME", "INITIAL_EXTENT", "NEXT_EXTENT", "MIN_EXTENTS",
                    "MAX_EXTENTS", "PCT_INCREASE", "STATUS"}),
          constraints_(
              db, "USER_CONSTRAINTS",
              {"OWNER", "CONSTRAINT_NAME", "CONSTRAINT_TYPE", "TABLE_NAME", "SEARCH_CONDITION",
               "R_OWNER", "R_CONSTRAINT_NAME", "DELETE_RULE", "STATUS", "DEFERRABLE", "DEFERRED",
               "VALIDATED", "GENERATED", "INDEX_OWNER", "INDEX_NAME"}),
          indexColumns_(db, "USER_IND_COLUMNS",
                        {"INDEX_NAME", "TABLE_NAME", "COLUMN_NAME", "COLUMN_POSITION",
                         "COLUMN_LENGTH", "DESCEND"}),
          sequences_(db, "USER_SEQUENCES",
                     {"SEQUENCE_NAME", "MIN_VALUE", "MAX_VALUE", "INCREMENT_BY", "CYCLE_FLAG",
                      "ORDER_FLAG", "CACHE_SIZE", "LAST_NUMBER"}),
          source_(db, "USER_SOURCE", {"NAME", "TYPE", "LINE", "TEXT"}),
          procedures_(db, "USER_PROCEDURES",
                      {"OBJECT_NAME", "PROCEDURE_NAME", "OBJECT_ID", "SUBPROGRAM_ID", "OVERLOAD",
                       "OBJECT_TYPE", "AUTHID"}),
          triggers_(db, "USER_TRIGGERS",
                    {"TRIGGER_NAME", "TRIGGER_TYPE", "TRIGGERING_EVENT", "TABLE_OWNER",
                     "BASE_OBJECT_TYPE", "TABLE_NAME", "STATUS", "ACTION_TYPE"}),
          synonyms_(db, "ALL_SYNONYMS",
                    {"OWNER", "SYNONYM_NAME", "TABLE_OWNER", "TABLE_NAME", "DB_LINK"}),
          grants_(db, "ALL_TAB_PRIVS",
                  {"GRANTOR", "GRANTEE", "TABLE_SCHEMA", "TABLE_NAME", "PRIVILEGE", "GRANTABLE",
                   "HIERARCHY"}) {}

    // Call once: every part draws from the one stream, and later parts read earlier state: views
    // and foreign keys need the complete model_, foreign keys need keyNames_ filled while tables
    // are written.
    TSnapshotCounts Run() {
        // V$INSTANCE gets one fixed row, outside TSnapshotCounts.
        instance_.Row({1, "orcl", "dbhost01", "19.0.0.0.0", "2024-04-01 06:12:45", "OPEN", "ACTIVE",
                       "PRIMARY_INSTANCE"});
        model_.reserve(static_cast<size_t>(options_.tables));
        // All tables are drawn before any is written, so the model is complete when views pick
        // base tables by position.
        for (int i = 0; i < options_.tables; ++i) model_.push_back(MakeTable(i));
        for (const TTable& table : model_) WriteTable(table);
        WriteViews();
        WriteForeignKeys();
        for (int i = 0; i < options_.tables; ++i) WriteObjectsOf(i);
        WriteSynonyms();
        WriteForeignGrants();

        TSnapshotCounts counts;
        counts.tables = tables_.Rows();
        // Views have no table rows of their own, so their number is kept separately.
        counts.views = views_;
        counts.columns = columns_.Rows();
        counts.tableComments = tableComments_.Rows();
        counts.columnComments = columnComments_.Rows();
        counts.indexes = indexes_.Rows();
        counts.indexColumns = indexColumns_.Rows();
        counts.constraints = constraints_.Rows();
        counts.sequences = sequences_.Rows();
        counts.sourceLines = source_.Rows();
        // sourceUnits_ counts stored units, while source_.Rows() counts their lines.
        counts.sourceUnits = sourceUnits_;
        counts.procedures = procedures_.Rows();
        counts.triggers = triggers_.Rows();
        counts.synonyms = synonyms_.Rows();
        counts.grants = grants_.Rows();
        return counts;
    }

  private:
    // -- tables ---------------------------------------------------------------

    TTable MakeTable(int index) {
        TTable table;
        table.module = &rng_.Pick(kModules);
        table.noun = &rng_.Pick(kNouns);
        // Prefix GL, noun JOURNALS and index 7 give GL_JOURNALS_00007.
        table.name =
            std::string(table.module->prefix) + "_" + table.noun->plural + "_" + Padded(index, 5);

        // width is the total column count including the key: 5 to 35 in the application mix, 5 to
        // 25 in the scaled.
        const size_t width = static_cast<size_t>(rng_.Between(mix_.minColumns, mix_.maxColumns));
        // The key is named from the singular noun and is NOT NULL; a second key column may be
        // added below.
        TColumn key{std::string(table.noun->singular) + "_ID", TFamily::Id,
                    TypeOf(TFamily::Id, rng_), false};
        table.columns.push_back(std::move(key));
        // A partial shuffle picks distinct pool columns.
        std::array<size_t, kColumnPool.size()> order{};
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // width - 1 pool picks, each swapping a random not-yet-used index into slot i; the
        // 64-entry pool exceeds both mixes' widest table, so Below always gets a positive bound.
        for (size_t i = 0; i + 1 < width; ++i) {
            const size_t j =
                i + static_cast<size_t>(rng_.Below(static_cast<int>(order.size() - i)));
            std::swap(order[i], order[j]);
            const TPoolColumn& pool = kColumnPool[order[i]];
            // Braced initialization runs left to right, so TypeOf's draws come before the nullable
            // draw on every compiler; three in four pool columns are nullable.
            TColumn column{pool.name, pool.family, TypeOf(pool.family, rng_), !rng_.Percent(25)};
            table.columns.push_back(std::move(column));
        }
        // A key of two columns takes the next indexable column.
        if (rng_.Percent(20) && table.columns[1].type.indexable) {
            table.keyColumns = 2;
            table.columns[1].nullable = false;
        }
        return table;
    }

    // Cumulative thresholds: 0 to 83 ASSM, 84 to 89 MSSM, 90 to 94 deferred, 95 to 97 temporary,
    // 98 IOT, 99 partitioned; a pick of 92 gives a deferred segment.
    TStorageKind StorageKindFor() {
        const int pick = rng_.Below(100);
        if (pick < 84) return TStorageKind::Assm;
        if (pick < 90) return TStorageKind::Mssm;
        if (pick < 95) return TStorageKind::Deferred;
        if (pick < 98) return TStorageKind::Temporary;
        if (pick < 99) return TStorageKind::Iot;
        return TStorageKind::Partitioned;
    }

    // ASSM and MSSM differ in extent sizes and PCT_INCREASE; deferred keeps only the tablespace;
    // the other kinds null every field, tablespace included, so their indexes show no storage
    // either.
    TStorage SegmentStorage(TStorageKind kind, const char* tablespace) {
        switch (kind) {
            case TStorageKind::Assm:
                return {tablespace, 65536, 1048576, 1, kMaxExtents, std::nullopt};
            case TStorageKind::Mssm:
                return {tablespace, 131072, 131072, 1, kMaxExtents, 0};
            case TStorageKind::Deferred:
                return {tablespace, {}, {}, {}, {}, {}};
            default:
                return {};
        }
    }

    void WriteTable(const TTable& table) {
        constexpr std::array<const char*, 4> kDataTablespaces = {"USERS", "APPS_TS_TX_DATA",
                                                                 "APPS_TS_TX_DATA", "APPS_TS_SEED"};
        constexpr std::array<const char*, 3> kIndexTablespaces = {"INDX", "APPS_TS_TX_IDX",
                                                                  "APPS_TS_TX_IDX"};
        // The kind is drawn before the data tablespace, and both before any row is written.
        const TStorageKind kind = StorageKindFor();
        const char* dataTablespace = rng_.Pick(kDataTablespaces);
        const TStorage storage = SegmentStorage(kind, dataTablespace);
        switch (kind) {
            case TStorageKind::Assm:
            case TStorageKind::Mssm:
            case TStorageKind::Deferred:
                // PCT_USED is 40 only under manual segment space, NULL under ASSM and deferred.
                tables_.Row({table.name, storage.tablespace, 10,
                             kind == TStorageKind::Mssm ? TValue(40) : TValue(nullptr), 1, 255,
                             storage.initial, storage.next, storage.minExtents, storage.maxExtents,
                             storage.pctIncrease, "YES", "N", nullptr, "NO"});
                break;
            case TStorageKind::Temporary:
                // Temporary: no tablespace or extents, LOGGING NO, TEMPORARY Y.
                tables_.Row({table.name, nullptr, 10, 40, 1, 255, nullptr, nullptr, nullptr,
                             nullptr, nullptr, "NO", "Y", nullptr, "NO"});
                break;
            case TStorageKind::Iot:
                // IOT rows show zeros for the block settings, no LOGGING value and IOT_TYPE IOT.
                tables_.Row({table.name, nullptr, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, "N", "IOT", "NO"});
                break;
            case TStorageKind::Partitioned:
                // Partitioned: everything null but TEMPORARY N and PARTITIONED YES.
                tables_.Row({table.name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, "N", nullptr, "YES"});
                break;
        }

        // Columns and comments precede constraints and indexes, which fixes the order of their
        // draws from rng_.
        WriteColumns(table.name, table.columns, true);
        WriteComments(table, "TABLE");

        // Indexes take the table's kind of storage: none of their own for a
        // temporary or partitioned table, the table's tablespace for an IOT.
        const char* indexTablespace = rng_.Pick(kIndexTablespaces);
        // For temporary and partitioned tables this is all null.
        TStorage indexStorage = SegmentStorage(kind, indexTablespace);
        // The index tablespace was already drawn, so an IOT consumes the same draws as any other
        // kind.
        if (kind == TStorageKind::Iot)
            indexStorage = SegmentStorage(TStorageKind::Assm, dataTablespace);

        WriteNotNullChecks(table);
        // An IOT gets a key without a Percent draw; with keyPercent 100 the scaled mix gives every
        // table one.
        const bool hasKey = kind == TStorageKind::Iot || rng_.Percent(mix_.keyPercent);
        if (hasKey) WritePrimaryKey(table, kind, indexStorage);
        // hasKey lowers the secondary index count, since the key's index counts in the drawn
        // total.
        WriteSecondaryIndexes(table, hasKey, kind, indexStorage);
        // User checks come last, after all index draws.
        WriteUserChecks(table);
    }

    void WriteColumns(const std::string& tableName, const std::vector<TColumn>& columns,
                      bool withDefaults) {
        int64_t id = 0;
        for (const TColumn& column : columns) {
            // The key, id 0, never gets a default and views draw nothing here; about 12% of the
            // other table columns draw one, which DefaultOf may still leave null.
            const char* defaultText = withDefaults && id > 0 && rng_.Percent(12)
                                          ? DefaultOf(column.family, column.type, rng_)
                                          : nullptr;
            // COLUMN_ID runs 1, 2, ... in model order.
            columns_.Row({tableName, column.name, column.type.dataType, column.type.length,
                          column.type.precision, column.type.scale, column.nullable ? "Y" : "N",
                          ++id, defaultText, column.type.charLength, column.type.charUsed});
        }
    }

    // Writes exactly one USER_TAB_COMMENTS row and one USER_COL_COMMENTS row per column, NULL
    // where no comment is drawn.
    void WriteComments(const TTable& table, const char* type) {
        std::string comment;
        // In the application mix 40% of tables get a comment; of those 20% are Japanese, the rest
        // English such as "Payables: invoices of the AP module".
        if (rng_.Percent(mix_.tableCommentPercent)) {
            if (rng_.Percent(20)) {
                comment = rng_.Pick(kJapaneseComments);
            } else {
                comment = std::string(table.module->purpose) + ": " + Lower(table.noun->plural) +
                          " of the " + table.module->prefix + " module";
                if (rng_.Percent(5))
                    comment += "\r\nMaintained by the nightly import; don't edit by hand";
            }
        }
        // An empty comment binds NULL, never an empty string.
        tableComments_.Row({table.name, type, comment.empty() ? TValue(nullptr) : TValue(comment)});
        for (const TColumn& column : table.columns) {
            if (rng_.Percent(mix_.columnCommentPercent)) {
                // 15% Japanese with a suffix, else English such as "amount of the invoice's
                // record".
                const std::string text = rng_.Percent(15)
                                             ? std::string(rng_.Pick(kJapaneseComments)) + "コード"
                                             : Lower(column.name) + " of the " +
                                                   Lower(table.noun->singular) + "'s record";
                columnComments_.Row({table.name, column.name, text});
            } else {
                columnComments_.Row({table.name, column.name, nullptr});
            }
        }
    }

    // The first call yields SYS_C0012001; NOT NULL checks and system-named primary keys share this
    // counter, so their names never repeat.
    std::string NextSystemName() { return "SYS_C" + Padded(++systemNames_, 7); }

    void Constraint(const std::string& name, const char* type, const std::string& table,
                    TValue condition, const char* deferrable, const char* generated, TValue index) {
        // R_OWNER, R_CONSTRAINT_NAME and DELETE_RULE are NULL, the state ENABLED, IMMEDIATE and
        // VALIDATED; INDEX_OWNER is the user only when an index name is given.
        constraints_.Row({options_.user, name, type, table, condition, nullptr, nullptr, nullptr,
                          "ENABLED", deferrable, "IMMEDIATE", "VALIDATED", generated,
                          index.IsNull() ? TValue(nullptr) : TValue(options_.user), index});
    }

    void WriteNotNullChecks(const TTable& table) {
        // The Percent(50) draw is made only for NOT NULL key columns.
        for (size_t i = 0; i < table.columns.size(); ++i) {
            const TColumn& column = table.columns[i];
            if (column.nullable) continue;
            // A key column is often NOT NULL only through its key.
            if (i < table.keyColumns && rng_.Percent(50)) continue;
            // The condition quotes the upper-case name, as "INVOICE_ID" IS NOT NULL.
            Constraint(NextSystemName(), "C", table.name, "\"" + column.name + "\" IS NOT NULL",
                       "NOT DEFERRABLE", "GENERATED NAME", nullptr);
        }
    }

    void WriteUserChecks(const TTable& table) {
        // checkTablePercent is 15 in the application mix, 50 in the scaled.
        if (!rng_.Percent(mix_.checkTablePercent)) return;
        // Scaled tables stop after one check, application tables after one or two.
        const int count = options_.shape == TSnapshotShape::Scaled ? 1 : rng_.Between(1, 2);
        int written = 0;
        // The key, column 0, is never checked here; columns are tried in model order until count
        // checks are written.
        for (size_t i = 1; i < table.columns.size() && written < count; ++i) {
            const TColumn& column = table.columns[i];
            const std::string name = Lower(column.name);
            std::string condition;
            if (column.family == TFamily::Flag) {
                condition = name + " IN ('Y', 'N')";
            } else if (column.family == TFamily::Amount || column.family == TFamily::Quantity) {
                condition = name + " >= 0";
            } else if (column.name == "END_DATE") {
                // Written only when START_DATE is also a column; otherwise the loop moves on
                // without counting.
                condition = "end_date IS NULL\n    OR end_date >= start_date";
                if (std::none_of(table.columns.begin(), table.columns.end(),
                                 [](const TColumn& c) { return c.name == "START_DATE"; })) {
                    continue;
                }
            } else if (column.name == "STATUS" && column.type.length >= 8) {
                condition = "status IN ('NEW', 'OPEN',\n                  'CLOSED')";
            } else {
                continue;
            }
            ++written;
            // Names count written checks only: the first is _CK1, the second _CK2.
            Constraint(table.name + "_CK" + std::to_string(written), "C", table.name, condition,
                       "NOT DEFERRABLE", "USER NAME", nullptr);
        }
        // The scaled mix wants its checks on tables without such columns too.
        if (written == 0 && options_.shape == TSnapshotShape::Scaled) {
            // A check on the key alone, as invoice_id > 0, named _CK1.
            const std::string key = Lower(table.columns[0].name);
            Constraint(table.name + "_CK1", "C", table.name, key + " > 0", "NOT DEFERRABLE",
                       "USER NAME", nullptr);
        }
    }

    void Index(const std::string& name, const char* type, const TTable& table, bool unique,
               const TStorage& storage) {
        // Every index row shows TABLE_TYPE TABLE and status VALID; storage comes whole from the
        // table's index storage.
        indexes_.Row({name, type, options_.user, table.name, "TABLE",
                      unique ? "UNIQUE" : "NONUNIQUE", storage.tablespace, storage.initial,
                      storage.next, storage.minExtents, storage.maxExtents, storage.pctIncrease,
                      "VALID"});
    }

    void IndexColumn(const std::string& index, const TTable& table, const std::string& column,
                     int position, int64_t length, const char* descend) {
        // COLUMN_LENGTH is passed by callers as the column's DATA_LENGTH.
        indexColumns_.Row({index, table.name, column, position, length, descend});
    }

    void WritePrimaryKey(const TTable& table, TStorageKind kind, const TStorage& storage) {
        // 5% of keys take a system name, which also sets GENERATED below.
        const std::string name = rng_.Percent(5) ? NextSystemName() : table.name + "_PK";
        // The index shares the key's name, and the constraint names it as its index.
        Index(name, kind == TStorageKind::Iot ? "IOT - TOP" : "NORMAL", table, true, storage);
        for (size_t i = 0; i < table.keyColumns; ++i) {
            // Positions start at 1; a two-column key adds its second column at 2.
            IndexColumn(name, table, table.columns[i].name, static_cast<int>(i) + 1,
                        table.columns[i].type.length, "ASC");
        }
        Constraint(name, "P", table.name, nullptr, "NOT DEFERRABLE",
                   name.starts_with("SYS_C") ? "GENERATED NAME" : "USER NAME", name);
        // Only primary keys enter keyNames_, the pool WriteForeignKeys draws parents from.
        keyNames_.push_back(name);
    }

    // Most tables have few indexes: about 2.4 on average in the application mix
    // (1 to 7), 1.5 in the scaled one (1 to 4).
    int IndexCount() {
        // Walks cumulative weights: in the application mix a pick of 70 passes 35 and 25, leaving
        // 10, then stops under 18 and gives 3 indexes.
        int pick = rng_.Below(100);
        for (size_t i = 0; i < mix_.indexWeights.size(); ++i) {
            if (pick < mix_.indexWeights[i]) return static_cast<int>(i) + 1;
            pick -= mix_.indexWeights[i];
        }
        // Reached only if the weights sum below 100; both mixes' sum to exactly 100.
        return 1;
    }

    void WriteSecondaryIndexes(const TTable& table, bool hasKey, TStorageKind kind,
                               const TStorage& storage) {
        // The key's index counts in the drawn total, so a keyed table drawing 1 gets no secondary
        // index.
        const int count = IndexCount() - (hasKey ? 1 : 0);
        std::vector<size_t> candidates;
        // Candidates start after the key columns and keep only indexable ones; with none, the
        // table gets no secondary index.
        for (size_t i = table.keyColumns; i < table.columns.size(); ++i) {
            if (table.columns[i].type.indexable) candidates.push_back(i);
        }
        if (candidates.empty()) return;
        int unique = 0, nonUnique = 0, functional = 0;
        for (int n = 0; n < count; ++n) {
            const int pick = rng_.Below(100);
            // In the application mix picks 0 to 59 give one column, 60 to 89 two, 90 to 99 three;
            // the width is then capped by the candidate count.
            const size_t width =
                std::min<size_t>(candidates.size(), pick < mix_.indexWidths[0]   ? 1
                                                    : pick < mix_.indexWidths[1] ? 2
                                                    : pick < mix_.indexWidths[2] ? 3
                                                                                 : 4);
            std::vector<size_t> chosen;
            // Columns are drawn with repeats and a repeat is dropped, so an index can end narrower
            // than width but never empty.
            for (size_t k = 0; k < width; ++k) {
                size_t c = candidates[static_cast<size_t>(
                    rng_.Below(static_cast<int>(candidates.size())))];
                if (std::find(chosen.begin(), chosen.end(), c) == chosen.end()) chosen.push_back(c);
            }
            // One draw decides function-based (0 to 2, not on temporary tables), unique (below
            // uniquePercent) and bitmap (97 and up, non-unique, not temporary).
            const int kindPick = rng_.Below(100);
            if (kindPick < 3 && kind != TStorageKind::Temporary) {
                // Function-based: the expression shows as a hidden column.
                const std::string name = table.name + "_F" + std::to_string(++functional);
                Index(name, "FUNCTION-BASED NORMAL", table, false, storage);
                // The hidden column's number follows the table width: 12 columns and the first
                // index, n 0, give SYS_NC00013$; its length is that of the first chosen column.
                IndexColumn(
                    name, table,
                    "SYS_NC" + Padded(static_cast<int64_t>(table.columns.size()) + n + 1, 5) + "$",
                    1, table.columns[chosen[0]].type.length, rng_.Percent(50) ? "DESC" : "ASC");
                continue;
            }
            // With uniquePercent 28 a kindPick of 3 to 27 makes a unique index; 0 to 2 on a
            // temporary table lands here too.
            const bool isUnique = kindPick < mix_.uniquePercent;
            const bool bitmap = !isUnique && kindPick >= 97 && kind != TStorageKind::Temporary;
            // Unique and non-unique indexes keep separate counters, as TABLE_U1 and TABLE_N1.
            const std::string name = table.name + (isUnique ? "_U" + std::to_string(++unique)
                                                            : "_N" + std::to_string(++nonUnique));
            // Some unique keys are constraints; a deferrable one sits on a non-unique index.
            const bool constraint = isUnique && rng_.Percent(mix_.uniqueConstraintPercent);
            // A tenth of the constraints are deferrable; isUnique stays true, so the index keeps
            // its _U name.
            const bool deferrable = constraint && rng_.Percent(10);
            Index(name, bitmap ? "BITMAP" : "NORMAL", table, isUnique && !deferrable, storage);
            int position = 0;
            for (size_t c : chosen) {
                IndexColumn(name, table, table.columns[c].name, ++position,
                            table.columns[c].type.length, "ASC");
            }
            // The constraint takes the index's name and names it as its index.
            if (constraint) {
                Constraint(name, "U", table.name, nullptr,
                           deferrable ? "DEFERRABLE" : "NOT DEFERRABLE", "USER NAME", name);
            }
        }
    }

    // Views: their columns and comments, never in USER_TABLES.
    void WriteViews() {
        // One view per ten tables, rounding down: 25 tables give 2 views, based on tables 0 to 9
        // and 10 to 19.
        const int views = options_.tables / 10;
        for (int v = 0; v < views; ++v) {
            const TTable& base =
                model_[static_cast<size_t>(v) * 10 + static_cast<size_t>(rng_.Below(10))];
            TTable view;
            view.name = base.name + "_V";
            view.module = base.module;
            view.noun = base.noun;
            // 3 to 12 leading columns, capped by the base's width.
            const size_t width =
                std::min(base.columns.size(), static_cast<size_t>(rng_.Between(3, 12)));
            view.columns.assign(base.columns.begin(),
                                base.columns.begin() + static_cast<std::ptrdiff_t>(width));
            // Views take no defaults and get no USER_TABLES row.
            WriteColumns(view.name, view.columns, false);
            WriteComments(view, "VIEW");
            ++views_;
        }
    }

    // Not read by the program, but a real USER_CONSTRAINTS holds them.
    void WriteForeignKeys() {
        // Parents come from keyNames_; with fewer than two keys no foreign key is written.
        if (keyNames_.size() < 2) return;
        for (size_t i = 0; i < model_.size(); ++i) {
            // Each table draws 50%; the parent can be any primary key, the table's own included.
            if (!rng_.Percent(50)) continue;
            const std::string& parent =
                keyNames_[static_cast<size_t>(rng_.Below(static_cast<int>(keyNames_.size())))];
            constexpr std::array<const char*, 3> kRules = {"NO ACTION", "NO ACTION", "CASCADE"};
            // Named TABLE_FK1; R_OWNER is the user and R_CONSTRAINT_NAME the parent key; NO ACTION
            // is twice as likely as CASCADE.
            constraints_.Row({options_.user, model_[i].name + "_FK1", "R", model_[i].name, nullptr,
                              options_.user, parent, rng_.Pick(kRules), "ENABLED", "NOT DEFERRABLE",
                              "IMMEDIATE", "VALIDATED", "USER NAME", nullptr, nullptr});
        }
    }

    // -- sequences, stored source, grants ------------------------------------

    // Which objects a table brings is fixed by its number, so every kind scales
    // with the number of tables: a fifth bring a sequence, a fifth a package, a
    // fifth a trigger, an eighth a procedure or function, one in a hundred a type.
    void WriteObjectsOf(int index) {
        const TTable& table = model_[static_cast<size_t>(index)];
        // Grants come first for every table, then the objects its number selects.
        WriteTableGrants(table);
        if (options_.shape == TSnapshotShape::Scaled) {
            WriteScaledObjectsOf(index, table);
            return;
        }
        // Table 10 gives 10 % 5 = 0, a sequence, and 10 % 25 = 10 matches no standalone list;
        // table 12 gives nothing here and, by 12 % 25 = 12, a procedure.
        switch (index % 5) {
            case 0:
                WriteSequence(table);
                break;
            case 1:
                WritePackage(table);
                break;
            case 3:
                WriteTrigger(table);
                break;
            default:
                break;
        }
        if (index % 25 == 2 || index % 25 == 7 || index % 25 == 12)
            WriteStandalone(table, "PROCEDURE");
        if (index % 25 == 17 || index % 25 == 22) WriteStandalone(table, "FUNCTION");
        // Tables 4, 104, 204 and so on bring a type.
        if (index % 100 == 4) WriteType(table);
    }

    // Every other table brings a sequence; per hundred tables come five packages
    // with their bodies, five procedures, five functions, six triggers and two
    // types with their bodies: thirty units.
    void WriteScaledObjectsOf(int index, const TTable& table) {
        if (index % 2 == 0) WriteSequence(table);
        // Table 21 is odd, so no sequence; 21 % 20 = 1 brings a package, and 21 % 50 = 21 no
        // trigger.
        switch (index % 20) {
            case 1:
                WritePackage(table);
                break;
            case 3:
                WriteStandalone(table, "PROCEDURE");
                break;
            case 5:
                WriteStandalone(table, "FUNCTION");
                break;
            default:
                break;
        }
        if (index % 50 == 7 || index % 50 == 23 || index % 50 == 39) WriteTrigger(table);
        if (index % 50 == 9) WriteType(table);
    }

    void WriteSequence(const TTable& table) {
        // Lowered, this name matches the t_s.NEXTVAL that package inserts and row triggers select.
        const std::string name = table.name + "_S";
        // 20 is listed twice, so half the sequences cache 20, and 0 and 1000 a quarter each.
        constexpr std::array<int64_t, 4> kCaches = {20, 20, 0, 1000};
        const int64_t cache = rng_.Pick(kCaches);
        const int64_t used = rng_.Between(1, 5000000);
        const int pick = rng_.Below(100);
        const char* cycle = rng_.Percent(5) ? "Y" : "N";
        const char* order = rng_.Percent(5) ? "Y" : "N";
        // The five draws above come before the branch, so every sequence consumes them in the same
        // order.
        if (pick < 75) {
            // 75% ascending, MAX_VALUE written as text; LAST_NUMBER is used plus cache, so used
            // 1000 and cache 20 give 1020.
            sequences_.Row(
                {name, 1, "999999999999999999999999999", 1, cycle, order, cache, used + cache});
        } else if (pick < 85) {
            sequences_.Row(
                {name, 1, "9999999999999999999999999999", 1, cycle, order, cache, used + cache});
        } else if (pick < 95) {
            // 10% with an integer MAX_VALUE, one of two values.
            sequences_.Row({name, 1, rng_.Percent(50) ? int64_t{9999999999} : int64_t{2147483647},
                            1, cycle, order, cache, used + cache});
        } else {
            // 5% descending: MIN_VALUE as text, MAX_VALUE and INCREMENT_BY -1, LAST_NUMBER minus
            // used minus cache.
            sequences_.Row(
                {name, "-99999999999999999999999999", -1, -1, cycle, order, cache, -used - cache});
        }
        // Each sequence gets one SELECT grant, to APPS or APP_WRITE_ROLE.
        Grant(options_.user, rng_.Percent(50) ? "APPS" : "APP_WRITE_ROLE", name, "SELECT", false);
    }

    // Collects one unit's lines, then stores them one row a line, each keeping
    // its LF but the last.
    class TUnit {
      public:
        // Lines are kept without LF; Store adds them.
        void Line(std::string text) { lines_.push_back(std::move(text)); }
        void Blank() { lines_.emplace_back(); }
        size_t Size() const { return lines_.size(); }

        // LINE runs from 1; the LFs go into lines_ in place, so a second Store would add them
        // again, and a Blank line between others stores as a lone LF.
        void Store(TInsert& source, const std::string& name, const char* type) {
            int64_t number = 0;
            for (size_t i = 0; i < lines_.size(); ++i) {
                if (i + 1 < lines_.size()) lines_[i] += '\n';
                source.Row({name, type, ++number, lines_[i]});
            }
        }

      private:
        std::vector<std::string> lines_;
    };

    struct TSubprogram {
        // The kind picks both the declaration and the body text.
        enum class Kind { GetRow, Exists, Insert, Update, Delete, Lock, Count, Batch } kind;
        std::string name;
        std::string column;  // the column it works on, for Update and Count
        // Set only on the two count_rows entries, 1 and 2, and written to OVERLOAD as text.
        std::optional<int> overload;
    };

    std::vector<TSubprogram> Subprograms(const TTable& table) {
        using Kind = TSubprogram::Kind;
        // These five always come first, in this order.
        std::vector<TSubprogram> list = {{Kind::GetRow, "get_row", {}, {}},
                                         {Kind::Exists, "row_exists", {}, {}},
                                         {Kind::Insert, "insert_row", {}, {}},
                                         {Kind::Lock, "lock_row", {}, {}},
                                         {Kind::Delete, "delete_row", {}, {}}};
        // wanted bounds the list before the last three are added: with wanted 10, setters are
        // added at sizes 5, 6 and 7 while size + 2 stays below 10, then three more give 11.
        const size_t wanted = static_cast<size_t>(rng_.Between(8, 16));
        for (size_t c = table.keyColumns; c < table.columns.size() && list.size() + 2 < wanted;
             ++c) {
            const TColumn& column = table.columns[c];
            if (!column.type.indexable) continue;
            // Setters follow the non-key indexable columns in model order, as set_status.
            list.push_back({Kind::Update, "set_" + Lower(column.name), Lower(column.name), {}});
        }
        list.push_back({Kind::Batch, "process_batch", {}, {}});
        list.push_back({Kind::Count, "count_rows", {}, 1});
        // The second count_rows filters on the table's last column, whatever its type.
        list.push_back({Kind::Count, "count_rows", Lower(table.columns.back().name), 2});
        return list;
    }

    std::string KeyParameter(const TTable& table) const {
        // For example p_id IN ap_invoices_00042.invoice_id%TYPE.
        return "p_id IN " + Lower(table.name) + "." + Lower(table.columns[0].name) + "%TYPE";
    }

    // The same text serves spec and body; an embedded LF makes AddLines split it into two source
    // lines.
    std::string Declaration(const TTable& table, const TSubprogram& sub) const {
        const std::string t = Lower(table.name);
        switch (sub.kind) {
            case TSubprogram::Kind::GetRow:
                return "FUNCTION get_row (" + KeyParameter(table) + ")\n    RETURN " + t +
                       "%ROWTYPE";
            case TSubprogram::Kind::Exists:
                return "FUNCTION row_exists (" + KeyParameter(table) + ") RETURN BOOLEAN";
            case TSubprogram::Kind::Insert:
                return "PROCEDURE insert_row (p_row IN OUT NOCOPY " + t + "%ROWTYPE)";
            case TSubprogram::Kind::Update:
                return "PROCEDURE " + sub.name + " (" + KeyParameter(table) +
                       ",\n      p_value IN " + t + "." + sub.column + "%TYPE)";
            case TSubprogram::Kind::Delete:
                return "PROCEDURE delete_row (" + KeyParameter(table) + ")";
            case TSubprogram::Kind::Lock:
                return "PROCEDURE lock_row (" + KeyParameter(table) +
                       ", p_nowait IN BOOLEAN DEFAULT TRUE)";
            case TSubprogram::Kind::Count:
                return sub.column.empty()
                           ? "FUNCTION count_rows RETURN NUMBER"
                           : "FUNCTION count_rows (p_value IN VARCHAR2) RETURN NUMBER";
            case TSubprogram::Kind::Batch:
                return "PROCEDURE process_batch (p_request_id IN NUMBER,\n      p_commit_size IN "
                       "PLS_INTEGER DEFAULT "
                       "500)";
        }
        // Reached only for a kind outside the enum.
        return {};
    }

    // A declaration may run over several lines.
    static void AddLines(TUnit& unit, const std::string& indent, const std::string& text,
                         const std::string& tail) {
        size_t start = 0;
        for (;;) {
            // get_row's declaration with indent "  " and tail " IS" becomes "  FUNCTION get_row
            // (...)" and "      RETURN t%ROWTYPE IS": the indent adds to the text's own, and only
            // the last piece gets the tail.
            const size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                unit.Line(indent + text.substr(start) + tail);
                return;
            }
            unit.Line(indent + text.substr(start, end - start));
            start = end + 1;
        }
    }

    void CommentBlock(TUnit& unit, const TTable& table, const TSubprogram& sub) {
        unit.Line("  -- ----------------------------------------------------------------------");
        unit.Line("  -- " + sub.name);
        if (rng_.Percent(10)) {
            // One block in ten carries a Japanese purpose line.
            unit.Line(std::string("  --   ") + rng_.Pick(kJapaneseComments) + "を処理する");
        } else {
            unit.Line("  --   Works on one row of " + table.name + " (" + table.module->purpose +
                      ").");
        }
        unit.Line("  --   Parameters:");
        unit.Line("  --     p_id     the " + Lower(table.columns[0].name) + " of the row");
        // Only setters document p_value.
        if (sub.kind == TSubprogram::Kind::Update)
            unit.Line("  --     p_value  the new " + sub.column);
        unit.Line("  --   Raises NO_DATA_FOUND when the row does not exist.");
        // Year, month and day digits are all drawn from rng_, so blocks differ.
        unit.Line("  --   History: " + std::to_string(2005 + rng_.Below(19)) + "-0" +
                  std::to_string(rng_.Between(1, 9)) + "-1" + std::to_string(rng_.Below(10)) +
                  "  created");
        unit.Line("  -- ----------------------------------------------------------------------");
    }

    void Body(TUnit& unit, const TTable& table, const TSubprogram& sub) {
        const std::string t = Lower(table.name);
        const std::string key = Lower(table.columns[0].name);
        // The declaration ends in IS here and in a semicolon in the spec.
        AddLines(unit, "  ", Declaration(table, sub), " IS");
        // Each case writes its declarations, BEGIN and statements; the shared handler and END
        // below close every kind.
        switch (sub.kind) {
            case TSubprogram::Kind::GetRow:
                unit.Line("    l_row " + t + "%ROWTYPE;");
                unit.Line("  BEGIN");
                unit.Line("    SELECT *");
                unit.Line("      INTO l_row");
                unit.Line("      FROM " + t);
                unit.Line("     WHERE " + key + " = p_id;");
                unit.Line("    RETURN l_row;");
                break;
            case TSubprogram::Kind::Exists:
                unit.Line("    l_count PLS_INTEGER;");
                unit.Line("  BEGIN");
                unit.Line("    SELECT COUNT(*) INTO l_count FROM " + t + " WHERE " + key +
                          " = p_id AND ROWNUM = 1;");
                unit.Line("    RETURN l_count > 0;");
                break;
            case TSubprogram::Kind::Insert: {
                unit.Line("  BEGIN");
                unit.Line("    IF p_row." + key + " IS NULL THEN");
                unit.Line("      SELECT " + t + "_s.NEXTVAL INTO p_row." + key + " FROM dual;");
                unit.Line("    END IF;");
                unit.Line("    INSERT INTO " + t + " (");
                // Only the first ten columns appear in the column and VALUES lists; the last one
                // ends in ")" or ");" instead of a comma.
                const size_t shown = std::min<size_t>(table.columns.size(), 10);
                for (size_t c = 0; c < shown; ++c) {
                    unit.Line("      " + Lower(table.columns[c].name) +
                              (c + 1 < shown ? "," : ")"));
                }
                unit.Line("    VALUES (");
                for (size_t c = 0; c < shown; ++c) {
                    unit.Line("      p_row." + Lower(table.columns[c].name) +
                              (c + 1 < shown ? "," : ");"));
                }
                break;
            }
            case TSubprogram::Kind::Update:
                unit.Line("  BEGIN");
                unit.Line("    UPDATE " + t);
                unit.Line("       SET " + sub.column + " = p_value,");
                unit.Line("           last_update_date = SYSDATE,");
                unit.Line("           last_updated_by = fnd_global.user_id");
                unit.Line("     WHERE " + key + " = p_id;");
                unit.Line("    IF SQL%ROWCOUNT = 0 THEN");
                unit.Line("      RAISE NO_DATA_FOUND;");
                unit.Line("    END IF;");
                break;
            case TSubprogram::Kind::Delete:
                unit.Line("  BEGIN");
                unit.Line("    DELETE FROM " + t + " WHERE " + key + " = p_id;");
                unit.Line("    IF SQL%ROWCOUNT = 0 THEN");
                unit.Line("      RAISE NO_DATA_FOUND;");
                unit.Line("    END IF;");
                break;
            case TSubprogram::Kind::Lock:
                unit.Line("    CURSOR c_lock IS");
                unit.Line("      SELECT " + key + " FROM " + t + " WHERE " + key +
                          " = p_id FOR UPDATE NOWAIT;");
                unit.Line("    l_id " + t + "." + key + "%TYPE;");
                unit.Line("  BEGIN");
                unit.Line("    OPEN c_lock;");
                unit.Line("    FETCH c_lock INTO l_id;");
                unit.Line("    IF c_lock%NOTFOUND THEN");
                unit.Line("      CLOSE c_lock;");
                unit.Line("      RAISE NO_DATA_FOUND;");
                unit.Line("    END IF;");
                unit.Line("    CLOSE c_lock;");
                break;
            case TSubprogram::Kind::Count:
                unit.Line("    l_count NUMBER := 0;");
                unit.Line("  BEGIN");
                if (sub.column.empty()) {
                    unit.Line("    SELECT COUNT(*) INTO l_count FROM " + t + ";");
                } else {
                    unit.Line("    SELECT COUNT(*)");
                    unit.Line("      INTO l_count");
                    unit.Line("      FROM " + t);
                    unit.Line("     WHERE " + sub.column + " = p_value;");
                }
                unit.Line("    RETURN l_count;");
                break;
            case TSubprogram::Kind::Batch:
                unit.Line("    CURSOR c_rows IS");
                unit.Line("      SELECT " + key);
                unit.Line("        FROM " + t);
                unit.Line("       WHERE request_id = p_request_id");
                unit.Line("       ORDER BY " + key + ";");
                unit.Line("    l_done PLS_INTEGER := 0;");
                unit.Line("  BEGIN");
                unit.Line("    FOR r IN c_rows LOOP");
                unit.Line("      -- one row at a time keeps the undo small");
                unit.Line("      UPDATE " + t + " SET last_update_date = SYSDATE WHERE " + key +
                          " = r." + key + ";");
                unit.Line("      l_done := l_done + 1;");
                unit.Line("      IF MOD(l_done, p_commit_size) = 0 THEN");
                unit.Line("        COMMIT;");
                unit.Line("      END IF;");
                unit.Line("    END LOOP;");
                unit.Line("    COMMIT;");
                break;
        }
        // Every subprogram ends the same way: log the error and re-raise it.
        unit.Line("  EXCEPTION");
        unit.Line("    WHEN OTHERS THEN");
        unit.Line("      fnd_log.string(fnd_log.level_error, g_package || '." + sub.name +
                  "', SQLERRM);");
        unit.Line("      RAISE;");
        unit.Line("  END " + sub.name + ";");
        // A blank line separates subprograms in the body.
        unit.Blank();
    }

    void WritePackage(const TTable& table) {
        const std::string name = table.name + "_PKG";
        const std::string lower = Lower(name);
        // Drawn once, so spec, body and USER_PROCEDURES list the same subprograms.
        const std::vector<TSubprogram> subs = Subprograms(table);
        // 20% invoker's rights; only the first letter is tested below.
        const char* authid = rng_.Percent(20) ? "CURRENT_USER" : "DEFINER";

        TUnit heading;
        heading.Line("PACKAGE " + lower + (authid[0] == 'C' ? " AUTHID CURRENT_USER AS" : " AS"));
        // The header revision is drawn from 1 to 40; the body draws its own.
        heading.Line("  /* $Header: " + lower + ".pls 120." + std::to_string(rng_.Between(1, 40)) +
                     " " + table.module->prefix + " $ */");
        heading.Line("  -- Table handler for " + table.name + ".");
        heading.Blank();
        heading.Line("  g_package CONSTANT VARCHAR2(30) := '" + name + "';");
        heading.Blank();
        for (const TSubprogram& sub : subs) {
            // Each subprogram gets a comment block before its declaration in the spec.
            CommentBlock(heading, table, sub);
            AddLines(heading, "  ", Declaration(table, sub), ";");
            heading.Blank();
        }
        heading.Line("END " + lower + ";");
        // The spec is always stored; the body only in 95% of packages.
        heading.Store(source_, name, "PACKAGE");
        ++sourceUnits_;

        // One id serves all of the package's rows; the first id handed out is 70001.
        const int64_t objectId = ++objectIds_;
        // SUBPROGRAM_ID 0 with no PROCEDURE_NAME is the package's own row.
        procedures_.Row({name, nullptr, objectId, 0, nullptr, "PACKAGE", authid});
        int subprogramId = 0;
        for (const TSubprogram& sub : subs) {
            // Upper-cases ASCII letters for PROCEDURE_NAME: count_rows becomes COUNT_ROWS.
            const std::string upper = [&] {
                std::string u = sub.name;
                for (char& c : u) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
                return u;
            }();
            // Ids follow the subs order from 1; the two COUNT_ROWS rows carry OVERLOAD "1" and
            // "2".
            procedures_.Row({name, upper, objectId, ++subprogramId,
                             sub.overload ? TValue(std::to_string(*sub.overload)) : TValue(nullptr),
                             "PACKAGE", authid});
        }

        if (rng_.Percent(95)) {
            TUnit body;
            body.Line("PACKAGE BODY " + lower + " AS");
            body.Line("  /* $Header: " + lower + "b.pls 120." +
                      std::to_string(rng_.Between(1, 40)) + " " + table.module->prefix + " $ */");
            body.Blank();
            for (const TSubprogram& sub : subs) Body(body, table, sub);
            body.Line("END " + lower + ";");
            body.Store(source_, name, "PACKAGE BODY");
            ++sourceUnits_;
        }
        // APPS always gets EXECUTE without grant option; the second grantee may get it with grant
        // option.
        Grant(options_.user, "APPS", name, "EXECUTE", false);
        Grant(options_.user, rng_.Percent(50) ? "APP_WRITE_ROLE" : "INTEGRATION_USER", name,
              "EXECUTE", rng_.Percent(10));
    }

    void WriteStandalone(const TTable& table, const char* type) {
        // Only the first letter is tested: "FUNCTION" makes TABLE_TOTAL, anything else
        // TABLE_PURGE.
        const bool function = type[0] == 'F';
        const std::string name = table.name + (function ? "_TOTAL" : "_PURGE");
        const std::string lower = Lower(name);
        const std::string t = Lower(table.name);
        TUnit unit;
        if (function) {
            unit.Line("FUNCTION " + lower + " (");
            unit.Line("  p_from IN DATE,");
            unit.Line("  p_to   IN DATE DEFAULT SYSDATE");
            unit.Line(") RETURN NUMBER");
        } else {
            unit.Line("PROCEDURE " + lower + " (");
            unit.Line("  p_before IN DATE,");
            unit.Line("  p_commit IN VARCHAR2 DEFAULT 'Y'");
            unit.Line(")");
        }
        unit.Line("AS");
        unit.Line("  -- " + std::string(table.module->purpose) + ": " +
                  (function ? "sums" : "purges") + " " + t);
        unit.Line("  l_total NUMBER := 0;");
        unit.Line("BEGIN");
        // 3 to 12 steps in the application mix, 30 to 65 in the scaled, each five lines; the
        // column is drawn per step, repeats allowed.
        const int steps = rng_.Between(mix_.minProcedureSteps, mix_.maxProcedureSteps);
        for (int s = 0; s < steps; ++s) {
            const TColumn& column = table.columns[static_cast<size_t>(
                rng_.Below(static_cast<int>(table.columns.size())))];
            unit.Line("  -- step " + std::to_string(s + 1));
            unit.Line("  SELECT l_total + COUNT(" + Lower(column.name) + ")");
            unit.Line("    INTO l_total");
            unit.Line("    FROM " + t);
            unit.Line("   WHERE creation_date " +
                      std::string(function ? "BETWEEN p_from AND p_to;" : "< p_before;"));
        }
        if (!function) {
            // The procedure deletes after the counting steps; the function returns l_total
            // instead.
            unit.Line("  DELETE FROM " + t + " WHERE creation_date < p_before;");
            unit.Line("  IF p_commit = 'Y' THEN");
            unit.Line("    COMMIT;");
            unit.Line("  END IF;");
        } else {
            unit.Line("  RETURN l_total;");
        }
        unit.Line("EXCEPTION");
        unit.Line("  WHEN NO_DATA_FOUND THEN");
        unit.Line(function ? "    RETURN 0;" : "    NULL;");
        unit.Line("END " + lower + ";");
        unit.Store(source_, name, type);
        ++sourceUnits_;
        // A standalone unit's only USER_PROCEDURES row has SUBPROGRAM_ID 1 and no procedure name.
        procedures_.Row({name, nullptr, ++objectIds_, 1, nullptr, type, "DEFINER"});
        Grant(options_.user, "APPS", name, "EXECUTE", false);
    }

    void WriteTrigger(const TTable& table) {
        // BEFORE EACH ROW is listed twice, so half the triggers get it.
        constexpr std::array<const char*, 4> kTypes = {"BEFORE EACH ROW", "BEFORE EACH ROW",
                                                       "AFTER EACH ROW", "AFTER STATEMENT"};
        constexpr std::array<const char*, 4> kEvents = {"INSERT", "INSERT OR UPDATE",
                                                        "INSERT OR UPDATE OR DELETE", "UPDATE"};
        const char* type = rng_.Pick(kTypes);
        const char* event = rng_.Pick(kEvents);
        // Row triggers are named TABLE_TRG, AFTER STATEMENT ones TABLE_AUDIT.
        const bool row = std::string_view(type).ends_with("EACH ROW");
        const std::string name = table.name + (row ? "_TRG" : "_AUDIT");
        const std::string lower = Lower(name);
        const std::string t = Lower(table.name);
        const std::string key = Lower(table.columns[0].name);

        TUnit unit;
        unit.Line("TRIGGER " + lower);
        // The timing is the type's first word: BEFORE EACH ROW with INSERT gives "BEFORE INSERT ON
        // t".
        unit.Line(std::string(std::string_view(type).substr(0, std::string_view(type).find(' '))) +
                  " " + event + " ON " + t);
        if (row) unit.Line("FOR EACH ROW");
        unit.Line("DECLARE");
        unit.Line("  l_user NUMBER := fnd_global.user_id;");
        unit.Line("BEGIN");
        if (row) {
            unit.Line("  IF INSERTING AND :NEW." + key + " IS NULL THEN");
            unit.Line("    SELECT " + t + "_s.NEXTVAL INTO :NEW." + key + " FROM dual;");
            unit.Line("  END IF;");
            // 2 to 14 field lines in the application mix, 80 to 200 in the scaled; a non-indexable
            // pick is skipped without a redraw, so fewer may appear.
            const int fields = rng_.Between(mix_.minTriggerFields, mix_.maxTriggerFields);
            for (int f = 0; f < fields; ++f) {
                const TColumn& column = table.columns[static_cast<size_t>(
                    rng_.Below(static_cast<int>(table.columns.size())))];
                const std::string c = Lower(column.name);
                if (!column.type.indexable) continue;
                unit.Line("  -- keep " + c + " as given unless empty");
                unit.Line("  :NEW." + c + " := NVL(:NEW." + c + ", :OLD." + c + ");");
            }
        } else {
            // Statement triggers write an audit row instead of setting fields.
            unit.Line("  INSERT INTO xla_audit_events (table_name, changed_by, changed_at)");
            unit.Line("  VALUES ('" + table.name + "', l_user, SYSTIMESTAMP);");
        }
        unit.Line("END;");
        unit.Store(source_, name, "TRIGGER");
        ++sourceUnits_;
        procedures_.Row({name, nullptr, ++objectIds_, 1, nullptr, "TRIGGER", "DEFINER"});
        // TRIGGER_TYPE keeps the full type, as AFTER STATEMENT; 5% of triggers are DISABLED.
        triggers_.Row({name, type, event, options_.user, "TABLE", table.name,
                       rng_.Percent(95) ? "ENABLED" : "DISABLED", kTriggerAction});
    }

    void WriteType(const TTable& table) {
        const std::string name = table.name + "_T";
        const std::string lower = Lower(name);
        // Taken before any text is built and shared by both member rows.
        const int64_t objectId = ++objectIds_;
        TUnit heading;
        heading.Line("TYPE " + lower + " AS OBJECT (");
        // The first eight columns at most.
        const size_t attributes = std::min<size_t>(table.columns.size(), 8);
        for (size_t a = 0; a < attributes; ++a) {
            const TColumn& column = table.columns[a];
            // Only exactly NUMBER stays numeric; FLOAT, BINARY_DOUBLE, DATE and the rest become
            // VARCHAR2(4000).
            const bool numeric = column.type.dataType == "NUMBER";
            heading.Line("  " + Lower(column.name) + " " + (numeric ? "NUMBER" : "VARCHAR2(4000)") +
                         ",");
        }
        // Getters of the attributes, in the scaled mix only.
        const int members =
            mix_.maxTypeMembers > 0 ? rng_.Between(mix_.minTypeMembers, mix_.maxTypeMembers) : 0;
        const std::string key = Lower(table.columns[0].name);
        // Key invoice_id and 2 members give get_invoice_id_1 and get_invoice_id_2.
        for (int m = 1; m <= members; ++m)
            heading.Line("  MEMBER FUNCTION get_" + key + "_" + std::to_string(m) +
                         " RETURN NUMBER,");
        // Attribute and getter lines all end in a comma because these two members always follow.
        heading.Line("  MEMBER FUNCTION to_string RETURN VARCHAR2,");
        heading.Line("  MEMBER PROCEDURE validate");
        heading.Line(");");
        heading.Store(source_, name, "TYPE");
        ++sourceUnits_;
        // Only TO_STRING and VALIDATE get rows; the getters get none.
        procedures_.Row({name, "TO_STRING", objectId, 1, nullptr, "TYPE", "DEFINER"});
        procedures_.Row({name, "VALIDATE", objectId, 2, nullptr, "TYPE", "DEFINER"});

        TUnit body;
        body.Line("TYPE BODY " + lower + " AS");
        for (int m = 1; m <= members; ++m) {
            const std::string getter = "get_" + key + "_" + std::to_string(m);
            body.Line("  MEMBER FUNCTION " + getter + " RETURN NUMBER IS");
            body.Line("  BEGIN");
            body.Line("    -- the key, offset for the " + std::to_string(m) + ". view of it");
            // Each getter returns the key plus its number: get_invoice_id_3 returns invoice_id +
            // 3.
            body.Line("    RETURN " + key + " + " + std::to_string(m) + ";");
            body.Line("  END " + getter + ";");
            body.Blank();
        }
        body.Line("  MEMBER FUNCTION to_string RETURN VARCHAR2 IS");
        body.Line("  BEGIN");
        body.Line("    RETURN '" + table.name + "(' || " + Lower(table.columns[0].name) +
                  " || ')';");
        body.Line("  END to_string;");
        body.Blank();
        body.Line("  MEMBER PROCEDURE validate IS");
        body.Line("  BEGIN");
        body.Line("    IF " + Lower(table.columns[0].name) + " IS NULL THEN");
        body.Line("      RAISE_APPLICATION_ERROR(-20001, 'Missing key');");
        body.Line("    END IF;");
        body.Line("  END validate;");
        body.Line("END;");
        body.Store(source_, name, "TYPE BODY");
        ++sourceUnits_;
        Grant(options_.user, "APPS", name, "EXECUTE", false);
    }

    void Grant(const std::string& grantor, const char* grantee, const std::string& object,
               const char* privilege, bool grantable, const std::string* schema = nullptr) {
        // TABLE_SCHEMA is the user unless schema points elsewhere; HIERARCHY is always NO.
        grants_.Row({grantor, grantee, schema != nullptr ? *schema : options_.user, object,
                     privilege, grantable ? "YES" : "NO", "NO"});
    }

    void WriteTableGrants(const TTable& table) {
        constexpr std::array<const char*, 6> kGrantees = {
            "APPS", "REPORTER", "APP_READ_ROLE", "APP_WRITE_ROLE", "PUBLIC", "INTEGRATION_USER"};
        constexpr std::array<const char*, 7> kPrivileges = {
            "SELECT", "SELECT", "SELECT", "INSERT", "UPDATE", "DELETE", "REFERENCES"};
        // 1 to 5 grants in the application mix, 1 to 3 in the scaled.
        const int count = rng_.Between(mix_.minTableGrants, mix_.maxTableGrants);
        const int first = rng_.Below(static_cast<int>(kGrantees.size()));
        for (int g = 0; g < count; ++g) {
            // Grantees run consecutively from a random start, wrapping: start 4 and count 3 give
            // PUBLIC, INTEGRATION_USER, APPS; at most five grants over six grantees, so none
            // repeats for one table.
            const char* grantee = kGrantees[static_cast<size_t>(first + g) % kGrantees.size()];
            // SELECT is three of the seven privileges listed.
            Grant(options_.user, grantee, table.name, rng_.Pick(kPrivileges), rng_.Percent(10));
        }
        // A re-grant by a grantee that holds the grant option.
        if (rng_.Percent(3)) Grant("REPORTER", "ANALYST", table.name, "SELECT", false);
    }

    // Grants the user received, which the program leaves out when SYS made them.
    void WriteForeignGrants() {
        const std::string sys = "SYS";
        const std::string hr = "HR";
        // One fifth of the table count, at least one.
        const int count = std::max(1, options_.tables / 5);
        for (int i = 0; i < count; ++i) {
            // Every fourth grant, i being 3, 7, 11 and so on, comes from HR on an HR_LOOKUP_
            // object; the rest are EXECUTE from SYS on DBMS_OBJECT_ objects.
            if (i % 4 == 3) {
                // &hr sets TABLE_SCHEMA to the grantor's schema; sys and hr live through the whole
                // loop.
                Grant("HR", options_.user.c_str(), "HR_LOOKUP_" + Padded(i, 5), "SELECT", false,
                      &hr);
            } else {
                Grant("SYS", options_.user.c_str(), "DBMS_OBJECT_" + Padded(i, 5), "EXECUTE", false,
                      &sys);
            }
        }
    }

    // One synonym a table: most of them point at the user's objects, the rest are
    // what ALL_SYNONYMS also shows (public synonyms of SYS, the user's own to
    // other schemas, over database links too).
    void WriteSynonyms() {
        for (int i = 0; i < options_.tables; ++i) {
            const TTable& table = model_[static_cast<size_t>(i)];
            // 0 to 49 public synonyms of the user's table, 50 to 79 in APPS or REPORTER, 80 to 91
            // public ones of SYS's views, 92 to 99 the user's own to WAREHOUSE objects.
            const int pick = rng_.Below(100);
            if (pick < 50) {
                synonyms_.Row({"PUBLIC", table.name, options_.user, table.name, nullptr});
            } else if (pick < 80) {
                synonyms_.Row({rng_.Percent(50) ? "APPS" : "REPORTER", table.name, options_.user,
                               table.name, nullptr});
            } else if (pick < 92) {
                // Numbered by the table's position, as DBA_VIEW_00017.
                synonyms_.Row({"PUBLIC", "DBA_VIEW_" + Padded(i, 5), "SYS",
                               "DBA_VIEW_" + Padded(i, 5), nullptr});
            } else {
                // Half of these carry a database link.
                synonyms_.Row({options_.user, "REMOTE_" + Padded(i, 5), "WAREHOUSE",
                               "STOCK_" + Padded(i, 5),
                               rng_.Percent(50) ? TValue("WHDB.EXAMPLE.COM") : TValue(nullptr)});
            }
        }
    }

    const TSnapshotOptions& options_;
    // Refers to one of the two static mixes MixOf returns.
    const TMix& mix_;
    // Seeded from options.seed; every random choice in the generator draws from it.
    TRandom rng_;
    // Filled completely in Run before anything reads it by position.
    std::vector<TTable> model_;
    // Primary key names in table order, the parents for foreign keys.
    std::vector<std::string> keyNames_;
    // Starting point; NextSystemName pre-increments.
    int64_t systemNames_ = 12000;
    // Pre-incremented per unit, so the first id is 70001.
    int64_t objectIds_ = 70000;
    int64_t views_ = 0;
    int64_t sourceUnits_ = 0;

    // Declared in the order the constructor initializes them; each owns one prepared statement on
    // the db passed in.
    TInsert instance_, tables_, columns_, tableComments_, columnComments_, indexes_, constraints_,
        indexColumns_, sequences_, source_, procedures_, triggers_, synonyms_, grants_;
};

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the file byte for byte; a missing or unreadable file throws.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // Reads the whole file through stream iterators.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TSnapshotCounts WriteSnapshot(const std::filesystem::path& schemaSql,
                              const std::filesystem::path& output,
                              const TSnapshotOptions& options) {
    // Zero or fewer tables are refused before anything is read or written.
    if (options.tables < 1) throw std::invalid_argument("the snapshot needs at least one table");
    // The schema is read before any file is touched, so a bad path changes nothing.
    const std::string schema = ReadFile(schemaSql);
    std::filesystem::path temporary = output;
    // Writes go to output plus .tmp; only a complete run renames it over output.
    temporary += ".tmp";
    // Removes a leftover file from an earlier run; no error if there is none.
    std::filesystem::remove(temporary);

    TSnapshotCounts counts;
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(temporary.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // raw is wrapped before rc is checked, so the handle from a failed open also goes to db.
        SqliteDatabase db(raw);
        if (rc != SQLITE_OK) Fail(raw, "open " + temporary.string());
        // A throw-away file: no journal, no syncs.
        Exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
        // Creates the dictionary tables that every TInsert prepares against, so it must run before
        // the generator is built.
        Exec(db.get(), schema);
        // One transaction around all inserts; if generation throws, the scope ends without COMMIT
        // and output is left as it was.
        Exec(db.get(), "BEGIN");
        {
            // The inner scope ends the generator and its prepared statements before the index and
            // COMMIT run.
            TGenerator generator(db.get(), options);
            counts = generator.Run();
        }
        // The USER_SOURCE index is built after all rows are in, and only when sourceIndex is set.
        if (options.sourceIndex) {
            Exec(db.get(),
                 "CREATE INDEX IF NOT EXISTS USER_SOURCE_NAME_TYPE_LINE ON USER_SOURCE (NAME, "
                 "TYPE, LINE)");
        }
        Exec(db.get(), "COMMIT");
    }
    // Runs after db has closed, so the file renamed into place is complete.
    std::filesystem::rename(temporary, output);
    return counts;
}

}  // namespace fendrake::bench
