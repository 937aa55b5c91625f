// Adapts the program's Oracle statements for the SQLite dictionary snapshots (and any
// other DBMS): a tokenizer keeps literals and quoted names intact, then Oracle's
// outer-join marks become LEFT JOINs and reserved column names get quoted.
#include "dialect.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "exception.h"

namespace fendrake {
namespace {

enum class TTokenKind { Space, Comment, Word, Number, Literal, QuotedName, JoinMark, Symbol };

struct TToken {
    TTokenKind kind;
    std::string text;
};

using TTokens = std::vector<TToken>;

// Dictionary column names that a DBMS reserves and cannot take bare.
struct TReservedName {
    std::string_view dbms;
    std::string_view name;
};
constexpr TReservedName kReservedNames[] = {
    {"SQLITE", "DEFERRABLE"},
};

// Words that end the WHERE clause of a query.
constexpr std::string_view kClauseEnds[] = {"GROUP", "ORDER",  "HAVING",  "UNION", "INTERSECT",
                                            "MINUS", "EXCEPT", "CONNECT", "START", "FOR",
                                            "FETCH", "OFFSET", "LIMIT",   "MODEL"};

constexpr size_t kNone = static_cast<size_t>(-1);

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Bytes of the ANSI code page above 0x7F belong to names (Japanese identifiers).
bool IsWordStart(unsigned char c) { return IsAsciiLetter(c) || c == '_' || c >= 0x80; }
bool IsWordPart(unsigned char c) { return IsWordStart(c) || IsDigit(c) || c == '$' || c == '#'; }

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Past the closing quote; a doubled quote stays inside. An unclosed one runs to the end.
size_t QuotedEnd(const std::string& sql, size_t begin, char quote) {
    for (size_t i = begin + 1; i < sql.size(); ++i) {
        if (sql[i] != quote) continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

size_t SkipBlanks(const std::string& sql, size_t i) {
    while (i < sql.size() && IsBlank(static_cast<unsigned char>(sql[i]))) ++i;
    return i;
}

// Splits the text into tokens whose texts, joined, give the text back unchanged.
TTokens Tokenize(const std::string& sql) {
    TTokens tokens;
    size_t i = 0;
    while (i < sql.size()) {
        const unsigned char c = static_cast<unsigned char>(sql[i]);
        const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
        TTokenKind kind = TTokenKind::Symbol;
        size_t end = i + 1;
        if (IsBlank(c)) {
            kind = TTokenKind::Space;
            end = SkipBlanks(sql, i);
        } else if (c == '-' && next == '-') {
            kind = TTokenKind::Comment;
            end = std::min(sql.find('\n', i), sql.size());
        } else if (c == '/' && next == '*') {
            kind = TTokenKind::Comment;
            const size_t close = sql.find("*/", i + 2);
            end = close == std::string::npos ? sql.size() : close + 2;
        } else if (c == '\'') {
            kind = TTokenKind::Literal;
            end = QuotedEnd(sql, i, '\'');
        } else if (c == '"') {
            kind = TTokenKind::QuotedName;
            end = QuotedEnd(sql, i, '"');
        } else if (IsDigit(c) || (c == '.' && IsDigit(static_cast<unsigned char>(next)))) {
            kind = TTokenKind::Number;
            while (end < sql.size() &&
                   (IsDigit(static_cast<unsigned char>(sql[end])) || sql[end] == '.' ||
                    IsAsciiLetter(static_cast<unsigned char>(sql[end])))) {
                ++end;
            }
        } else if (IsWordStart(c)) {
            kind = TTokenKind::Word;
            end = i;
            while (end < sql.size() && IsWordPart(static_cast<unsigned char>(sql[end]))) {
                // A double-byte character's second byte may look like ASCII.
                end += IsLeadByte(static_cast<unsigned char>(sql[end])) ? 2 : 1;
            }
            end = std::min(end, sql.size());
        } else if (c == '(') {
            size_t j = SkipBlanks(sql, i + 1);
            if (j < sql.size() && sql[j] == '+') {
                j = SkipBlanks(sql, j + 1);
                if (j < sql.size() && sql[j] == ')') {
                    kind = TTokenKind::JoinMark;
                    end = j + 1;
                }
            }
        }
        tokens.push_back({kind, sql.substr(i, end - i)});
        i = end;
    }
    return tokens;
}

bool IsSignificant(const TToken& t) {
    return t.kind != TTokenKind::Space && t.kind != TTokenKind::Comment;
}
bool IsKeyword(const TToken& t, std::string_view word) {
    return t.kind == TTokenKind::Word && Upper(t.text) == word;
}
bool IsSymbol(const TToken& t, char c) {
    return t.kind == TTokenKind::Symbol && t.text.size() == 1 && t.text[0] == c;
}
bool IsName(const TToken& t) {
    return t.kind == TTokenKind::Word || t.kind == TTokenKind::QuotedName;
}

// Whether a literal or quoted name ends with its closing quote; an unclosed one runs to the
// end of the text and would take in whatever the rewrite puts after it.
bool IsClosed(const TToken& t) {
    for (size_t i = 1; i < t.text.size(); ++i) {
        if (t.text[i] != t.text[0]) continue;
        if (i + 1 == t.text.size()) return true;
        ++i;  // a doubled quote
    }
    return false;
}

// A name as Oracle compares it: a quoted one as written, a bare one in upper case.
std::string NameKey(const TToken& t) {
    if (t.kind != TTokenKind::QuotedName) return Upper(t.text);
    std::string key;
    const std::string_view inner =
        std::string_view(t.text).substr(1, t.text.size() >= 2 ? t.text.size() - 2 : 0);
    for (size_t i = 0; i < inner.size(); ++i) {
        key += inner[i];
        if (inner[i] == '"') ++i;
    }
    return key;
}

size_t NextSignificant(const TTokens& t, size_t i, size_t end) {
    for (++i; i < end; ++i) {
        if (IsSignificant(t[i])) return i;
    }
    return kNone;
}

size_t PrevSignificant(const TTokens& t, size_t i, size_t begin) {
    while (i > begin) {
        if (IsSignificant(t[--i])) return i;
    }
    return kNone;
}

bool IsQuery(const TTokens& t) {
    const size_t first = NextSignificant(t, kNone, t.size());
    return first != kNone && (IsKeyword(t[first], "SELECT") || IsKeyword(t[first], "WITH"));
}

// Whether the word at i is a name the DBMS reserves; followed by "(" it is a function.
bool IsReservedName(const TTokens& t, size_t i, const std::string& dbmsKey) {
    if (t[i].kind != TTokenKind::Word) return false;
    const std::string word = Upper(t[i].text);
    bool reserved = false;
    for (const TReservedName& entry : kReservedNames)
        reserved = reserved || (entry.dbms == dbmsKey && entry.name == word);
    if (!reserved) return false;
    const size_t next = NextSignificant(t, i, t.size());
    return next == kNone || !IsSymbol(t[next], '(');
}

// Puts reserved dictionary column names in double quotes, in Oracle's upper case. Only
// queries are touched: there the words can only be names, never the statement's keywords.
void QuoteReservedNames(TTokens& t, const std::string& dbmsKey) {
    if (!IsQuery(t)) return;
    TTokens out;
    for (size_t i = 0; i < t.size(); ++i) {
        if (!IsReservedName(t, i, dbmsKey)) {
            out.push_back(std::move(t[i]));
            continue;
        }
        // A quoted name right beside the word would run into the new quotes ("a""DEFERRABLE").
        const TToken blank{TTokenKind::Space, " "};
        if (!out.empty() && out.back().kind == TTokenKind::QuotedName) out.push_back(blank);
        out.push_back({TTokenKind::QuotedName, "\"" + Upper(t[i].text) + "\""});
        if (i + 1 < t.size() && t[i + 1].kind == TTokenKind::QuotedName) out.push_back(blank);
    }
    t = std::move(out);
}

struct TRange {
    size_t begin;
    size_t end;
};

std::string Text(const TTokens& t, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) out += t[i].text;
    return out;
}

TRange Trim(const TTokens& t, TRange r) {
    while (r.begin < r.end && t[r.begin].kind == TTokenKind::Space) ++r.begin;
    while (r.end > r.begin && t[r.end - 1].kind == TTokenKind::Space) --r.end;
    return r;
}

// Appends a piece, keeping a blank between two pieces that would otherwise run together.
void Append(std::string& out, const std::string& piece) {
    if (!out.empty() && !piece.empty() && !IsBlank(static_cast<unsigned char>(out.back())) &&
        !IsBlank(static_cast<unsigned char>(piece.front()))) {
        out += ' ';
    }
    out += piece;
}

class EUnsupported {
  public:
    explicit EUnsupported(std::string why) : why(std::move(why)) {}
    std::string why;
};

struct TFromItem {
    TRange range;
    std::string key;      // the alias, or the table name without its schema
    std::string display;  // as written, for messages
    std::vector<TRange> joinConditions;
    std::set<size_t> references;  // other items the join conditions name
    std::optional<size_t> group;
};

TFromItem ParseFromItem(const TTokens& t, TRange r) {
    std::vector<size_t> sig;
    for (size_t i = r.begin; i < r.end; ++i) {
        if (IsSignificant(t[i])) sig.push_back(i);
    }
    const auto nameAt = [&](size_t pos) { return pos < sig.size() && IsName(t[sig[pos]]); };
    if (!nameAt(0))
        throw EUnsupported("the FROM list may hold only tables, each with an optional alias");
    size_t pos = 0;
    while (pos + 2 < sig.size() && IsSymbol(t[sig[pos + 1]], '.') && nameAt(pos + 2)) pos += 2;
    size_t keyAt = sig[pos++];
    if (nameAt(pos)) keyAt = sig[pos++];
    if (pos != sig.size())
        throw EUnsupported("the FROM list may hold only tables, each with an optional alias");
    return TFromItem{r, NameKey(t[keyAt]), Text(t, r.begin, r.end), {}, {}, std::nullopt};
}

size_t FindItem(const std::vector<TFromItem>& items, const std::string& key) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].key == key) return i;
    }
    return kNone;
}

// The table qualifying the column before a "(+)" mark.
size_t MarkedItem(const TTokens& t, size_t mark, TRange condition,
                  const std::vector<TFromItem>& items) {
    const size_t column = PrevSignificant(t, mark, condition.begin);
    const size_t dot = column == kNone ? kNone : PrevSignificant(t, column, condition.begin);
    const size_t table = dot == kNone ? kNone : PrevSignificant(t, dot, condition.begin);
    if (column == kNone || !IsName(t[column]) || dot == kNone || !IsSymbol(t[dot], '.') ||
        table == kNone || !IsName(t[table])) {
        throw EUnsupported("a column marked (+) must be qualified by its table or alias");
    }
    const size_t item = FindItem(items, NameKey(t[table]));
    if (item == kNone)
        throw EUnsupported("(+) follows " + t[table].text +
                           ", which names no table of the FROM list");
    return item;
}

// The condition as an ON condition: without its marks.
std::string JoinConditionText(const TTokens& t, TRange r) {
    std::string out;
    for (size_t i = r.begin; i < r.end; ++i) {
        const bool blankBeforeMark = t[i].kind == TTokenKind::Space && i + 1 < r.end &&
                                     t[i + 1].kind == TTokenKind::JoinMark;
        if (blankBeforeMark) continue;
        if (t[i].kind != TTokenKind::JoinMark) {
            out += t[i].text;
        } else if (i + 1 < r.end && t[i + 1].kind != TTokenKind::Space &&
                   t[i + 1].kind != TTokenKind::Symbol) {
            out += ' ';  // "b.x(+)is null" must not become "b.xis null"
        }
    }
    return out;
}

// Rewrites "FROM a, b WHERE a.x = b.x(+) AND ..." as "FROM a LEFT JOIN b ON a.x = b.x WHERE ...".
std::string RewriteJoinMarks(const TTokens& t) {
    std::vector<int> depth(t.size());
    int level = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (IsSymbol(t[i], ')')) --level;
        depth[i] = level;
        if (IsSymbol(t[i], '(')) ++level;
    }
    const size_t first = NextSignificant(t, kNone, t.size());
    if (first == kNone || !IsKeyword(t[first], "SELECT")) {
        throw EUnsupported("(+) is rewritten in a SELECT statement only");
    }
    for (const TToken& token : t) {
        const bool quoted =
            token.kind == TTokenKind::Literal || token.kind == TTokenKind::QuotedName;
        if (quoted && !IsClosed(token)) throw EUnsupported("a quote is not closed");
    }

    size_t from = kNone, where = kNone, end = t.size();
    for (size_t i = first; i < t.size(); ++i) {
        if (depth[i] != 0) continue;
        if (from == kNone) {
            if (IsKeyword(t[i], "FROM")) from = i;
            continue;
        }
        if (where == kNone && IsKeyword(t[i], "WHERE")) {
            where = i;
            continue;
        }
        bool ends = IsSymbol(t[i], ';');
        for (std::string_view word : kClauseEnds) ends = ends || IsKeyword(t[i], word);
        if (ends) {
            end = i;
            break;
        }
    }
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == TTokenKind::JoinMark &&
            (where == kNone || i <= where || i >= end || depth[i] < 0)) {
            throw EUnsupported("(+) may stand only in the WHERE clause of the outermost query");
        }
        if (from != kNone && t[i].kind == TTokenKind::Comment && i > from && i < end) {
            throw EUnsupported(
                "comments in the FROM or WHERE clause of a statement with (+) are not supported");
        }
    }

    std::vector<TFromItem> items;
    for (size_t i = from + 1, begin = from + 1; i <= where; ++i) {
        if (i == where || (depth[i] == 0 && IsSymbol(t[i], ','))) {
            items.push_back(ParseFromItem(t, Trim(t, {begin, i})));
            begin = i + 1;
        }
    }

    // The top-level AND terms; the AND of a BETWEEN belongs to it.
    std::vector<TRange> conditions;
    std::string andText = "AND";
    bool inBetween = false;
    for (size_t i = where + 1, begin = where + 1; i <= end; ++i) {
        if (i < end && depth[i] == 0 && IsKeyword(t[i], "OR")) {
            throw EUnsupported("OR joins the top-level conditions of a WHERE clause with (+)");
        }
        if (i < end && depth[i] == 0 && IsKeyword(t[i], "BETWEEN")) inBetween = true;
        const bool isAnd = i < end && depth[i] == 0 && IsKeyword(t[i], "AND");
        if (isAnd && inBetween) {
            inBetween = false;
            continue;
        }
        if (i == end || isAnd) {
            const TRange condition = Trim(t, {begin, i});
            if (condition.begin == condition.end)
                throw EUnsupported("the WHERE clause has an empty condition");
            conditions.push_back(condition);
            if (isAnd && conditions.size() == 1) andText = t[i].text;
            begin = i + 1;
        }
    }

    std::vector<TRange> remaining;
    for (const TRange& condition : conditions) {
        size_t marked = kNone;
        bool orOrSubquery = false;
        for (size_t i = condition.begin; i < condition.end; ++i) {
            orOrSubquery = orOrSubquery || IsKeyword(t[i], "OR") || IsKeyword(t[i], "SELECT");
            if (t[i].kind != TTokenKind::JoinMark) continue;
            const size_t item = MarkedItem(t, i, condition, items);
            if (marked != kNone && marked != item)
                throw EUnsupported("one condition has (+) on two tables");
            marked = item;
        }
        if (marked == kNone) {
            remaining.push_back(condition);
            continue;
        }
        if (orOrSubquery)
            throw EUnsupported("a condition with (+) may hold neither OR nor a subquery");
        items[marked].joinConditions.push_back(condition);
        // Every "x.column" names table x (or, in "s.x.column", still x).
        for (size_t i = condition.begin; i < condition.end; ++i) {
            if (!IsSymbol(t[i], '.')) continue;
            const size_t before = PrevSignificant(t, i, condition.begin);
            const size_t after = NextSignificant(t, i, condition.end);
            const size_t further =
                after == kNone ? kNone : NextSignificant(t, after, condition.end);
            if (before == kNone || after == kNone || !IsName(t[before]) || !IsName(t[after]))
                continue;
            if (further != kNone && IsSymbol(t[further], '.')) continue;
            const size_t item = FindItem(items, NameKey(t[before]));
            if (item != kNone && item != marked) items[marked].references.insert(item);
        }
    }

    // Each table that is not outer-joined starts a group; an outer-joined table follows,
    // as a LEFT JOIN, the group that holds every table its conditions name.
    std::vector<std::string> groups;
    for (TFromItem& item : items) {
        if (!item.joinConditions.empty()) continue;
        item.group = groups.size();
        groups.push_back(item.display);
    }
    if (groups.empty()) throw EUnsupported("every table of the FROM list is outer-joined");
    for (bool placed = true; placed;) {
        placed = false;
        for (TFromItem& item : items) {
            if (item.group || item.joinConditions.empty()) continue;
            std::set<size_t> groupsNamed;
            bool ready = true;
            for (size_t other : item.references) {
                ready = ready && items[other].group.has_value();
                if (items[other].group) groupsNamed.insert(*items[other].group);
            }
            if (!ready) continue;
            if (groupsNamed.size() > 1) {
                throw EUnsupported("the outer join of " + item.display +
                                   " names tables that are not joined together");
            }
            const size_t group = groupsNamed.empty() ? 0 : *groupsNamed.begin();
            std::string on;
            for (const TRange& condition : item.joinConditions) {
                on += (on.empty() ? "" : " AND ") + JoinConditionText(t, condition);
            }
            groups[group] += " LEFT JOIN " + item.display + " ON " + on;
            item.group = group;
            placed = true;
        }
    }
    for (const TFromItem& item : items) {
        if (!item.group)
            throw EUnsupported("the outer joins of " + item.display + " and others form a cycle");
    }

    const TRange fromList = Trim(t, {from + 1, where});
    const TRange whereList = Trim(t, {where + 1, end});
    std::string out = Text(t, 0, fromList.begin);
    std::string joined;
    for (const std::string& group : groups) joined += (joined.empty() ? "" : ", ") + group;
    Append(out, joined);
    if (!remaining.empty()) {
        out += Text(t, fromList.end, where);
        Append(out, t[where].text + Text(t, where + 1, whereList.begin));
        std::string rest;
        for (const TRange& condition : remaining) {
            rest +=
                (rest.empty() ? "" : " " + andText + " ") + Text(t, condition.begin, condition.end);
        }
        Append(out, rest);
    }
    // WHERE is gone when every condition moved into the joins; the blank that ended the
    // clause still separates what follows.
    out += Text(t, whereList.end, end);
    Append(out, Text(t, end, t.size()));
    return out;
}

}  // namespace

std::string AdaptStatementForDbms(const std::string& oracleSql, const std::string& dbmsName) {
    const std::string dbmsKey = Upper(dbmsName);
    if (dbmsKey == "ORACLE") return oracleSql;
    TTokens tokens = Tokenize(oracleSql);
    QuoteReservedNames(tokens, dbmsKey);
    const bool hasMarks = std::any_of(tokens.begin(), tokens.end(), [](const TToken& t) {
        return t.kind == TTokenKind::JoinMark;
    });
    if (!hasMarks) return Text(tokens, 0, tokens.size());
    try {
        return RewriteJoinMarks(tokens);
    } catch (const EUnsupported& e) {
        throw EDatabaseError("Cannot adapt the statement for " + dbmsName + ": " + e.why +
                             ".\nStatement: " + oracleSql);
    }
}

}  // namespace fendrake
