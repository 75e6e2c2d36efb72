/*
 * Translates one statement written in the Jet dialect into text for SQLite or PostgreSQL, with
 * literals converted to suit the columns they are compared with or stored in. tokenize splits the
 * text into tokens, keeping whitespace, and Translator indexes the non-space ones in sig_, so each
 * pass can look at neighbours without skipping blanks. run applies the passes in a fixed order:
 * per-statement rewrites, literal coercion through the SchemaLookup, detection of money
 * aggregates, and, on the server only, LIKE, null ordering and key ordering. render then writes
 * the tokens back. Two ALTER TABLE forms come back as a described JetStatement kind rather than
 * SQL, and every refusal throws SqlError carrying the whole statement.
 */
#include "db/jet_sql.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/currency.h"
#include "core/datetime.h"
#include "core/text.h"
#include "db/sql_error.h"

namespace zlx {

namespace {

// space tokens keep the original whitespace so render reproduces the layout; erase also turns a
// token into an empty space token.
enum class Tok { space, word, ident, string, number, date, punct };

// Passes add text through before and after rather than inserting tokens, so the sig_ indices other
// passes hold stay valid.
struct Token {
    Tok type;
    std::string text;  // word/punct/number/space: as written; ident: the name; string/date: the value
    std::string before = {}, after = {};  // written around the token (the server's LIKE and ORDER BY)
};

// Only ASCII letters change; UTF-8 bytes of Polish letters pass unchanged, so keyword tests ignore
// case only for ASCII.
std::string upper_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// An amount as the server's numeric reads it: "-1234.5".
std::string decimal_text(Currency c) {
    // Any comma in the exact text becomes a dot, so a text such as "-1234,5" is rendered as
    // "-1234.5".
    std::string t = c.to_exact_text();
    for (char& ch : t)
        if (ch == ',') ch = '.';
    return t;
}

// The server's type for a column: types of the same kinds as the file's declared types.
std::string server_type(std::string_view declared) {
    // Mapping goes by the declared type's kind. A floating type is real only for the exact word
    // REAL, and an integer type is bigint only for INTEGER, so SMALLINT and TINYINT both become
    // smallint. A kind of other returns the declared text unchanged.
    switch (kind_of_declared_type(declared)) {
        case ColumnKind::money:
            return "numeric(19,4)";
        case ColumnKind::date:
            return "timestamp(0)";
        case ColumnKind::text:
            return "text COLLATE " + std::string(kKolacjaSerwera);
        case ColumnKind::floating:
            return upper_ascii(declared) == "REAL" ? "real" : "double precision";
        case ColumnKind::integer:
            return upper_ascii(declared) == "INTEGER" ? "bigint" : "smallint";
        case ColumnKind::other:
            break;
    }
    return std::string(declared);
}

bool is_word_start(char c) {
    // Bytes at or above 0x80 count as letters, so UTF-8 Polish letters stay inside one unbracketed
    // word token.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool is_word_char(char c) {
    return is_word_start(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The SqlError carries the whole statement text beside the message.
[[noreturn]] void refuse(const std::string& what, std::string_view sql) {
    throw SqlError(what, std::string(sql));
}

// Single pass in which each branch leaves j just past its token. Both ' and " delimit strings, and
// a doubled delimiter stands for one, so 'O''Neil' gives the value O'Neil. A '-' is always its own
// punct token, so a negative number reaches the later passes as '-' followed by a number.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        std::size_t j = i + 1;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n'))
                ++j;
            out.push_back({Tok::space, std::string(s.substr(i, j - i))});
        } else if (c == '\'' || c == '"') {
            std::string value;
            for (;; ++j) {
                // Reaching the end before the closing quote refuses the statement instead of
                // taking the rest as text.
                if (j >= s.size()) refuse("Niezakończony tekst w instrukcji SQL", s);
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        value += c;
                        ++j;
                        continue;
                    }
                    break;
                }
                value += s[j];
            }
            ++j;
            out.push_back({Tok::string, value});
        } else if (c == '[') {
            // A bracketed name has no escape and ends at the first ']'; its content is kept as
            // written, spaces included.
            while (j < s.size() && s[j] != ']')
                ++j;
            if (j >= s.size()) refuse("Niezakończona nazwa w nawiasach w instrukcji SQL", s);
            out.push_back({Tok::ident, std::string(s.substr(i + 1, j - i - 1))});
            ++j;
        } else if (c == '#') {
            while (j < s.size() && s[j] != '#')
                ++j;
            if (j >= s.size()) refuse("Niezakończona data w instrukcji SQL", s);
            // A #...# date is converted to canonical text at once, and an empty result from
            // jet_date_literal means the text is not a valid date.
            std::string date = jet_date_literal(s.substr(i + 1, j - i - 1));
            if (date.empty())
                refuse("Błąd składni w dacie w wyrażeniu: " + std::string(s.substr(i, j - i + 1)), s);
            out.push_back({Tok::date, date});
            ++j;
        } else if (is_digit(c) || (c == '.' && i + 1 < s.size() && is_digit(s[i + 1]))) {
            // Dots are not counted here, so any run of digits and dots forms one number token.
            while (j < s.size() && (is_digit(s[j]) || s[j] == '.'))
                ++j;
            // An exponent is taken only when a digit follows e, optionally after a sign; in "1e"
            // the number ends at 1 and e starts a word.
            if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
                if (k < s.size() && is_digit(s[k])) {
                    j = k;
                    while (j < s.size() && is_digit(s[j]))
                        ++j;
                }
            }
            out.push_back({Tok::number, std::string(s.substr(i, j - i))});
        } else if (is_word_start(c)) {
            while (j < s.size() && is_word_char(s[j]))
                ++j;
            out.push_back({Tok::word, std::string(s.substr(i, j - i))});
        } else {
            std::string_view two = s.substr(i, 2);
            // Only these pairs form two-character operators; any other character becomes a
            // one-character punct.
            if (two == "<=" || two == ">=" || two == "<>" || two == "!=" || two == "||") j = i + 2;
            out.push_back({Tok::punct, std::string(s.substr(i, j - i))});
        }
        i = j;
    }
    return out;
}

// Single quotes are used for every string and date token, whichever quote the Jet text used, with
// embedded single quotes doubled.
std::string quote_string(std::string_view v) {
    std::string out = "'";
    for (char c : v) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

bool is_name(const Token& t) {
    return t.type == Tok::word || t.type == Tok::ident;
}
bool is_literal(const Token& t) {
    return t.type == Tok::string || t.type == Tok::number || t.type == Tok::date;
}
bool is_punct(const Token& t, std::string_view p) {
    return t.type == Tok::punct && t.text == p;
}
bool is_keyword(const Token& t, std::string_view k) {
    return t.type == Tok::word && upper_ascii(t.text) == k;
}

bool is_comparison(const Token& t) {
    return t.type == Tok::punct && (t.text == "=" || t.text == "<>" || t.text == "!=" || t.text == "<" ||
                                    t.text == ">" || t.text == "<=" || t.text == ">=");
}

// coerce accepts a day number only when it lies strictly between kFirstJetDay - 1 and kLastJetDay
// + 1.
constexpr double kFirstJetDay = -657434;  // 100-01-01
constexpr double kLastJetDay = 2958465;   // 9999-12-31

std::string canonical_date(TDateTime d) {
    // Without a time part the date-only text is used, otherwise the text with time.
    return d.value() == d.date_only().value() ? d.to_text() : d.to_text_with_time();
}

// Reads a number written with a comma or a dot as the decimal separator; returns it with a dot.
std::optional<std::string> plain_number(std::string_view text, bool whole_only) {
    // Leading and trailing spaces are trimmed first. Only one separator is accepted, a sign only
    // as the first character (a '+' is dropped), and anything else, or no digit at all, gives
    // nullopt.
    std::string t;
    std::size_t a = 0, b = text.size();
    while (a < b && text[a] == ' ')
        ++a;
    while (b > a && text[b - 1] == ' ')
        --b;
    text = text.substr(a, b - a);
    bool digits = false, sep = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (is_digit(c)) {
            digits = true;
            t += c;
        } else if ((c == ',' || c == '.') && !sep) {
            sep = true;
            t += '.';
        } else if ((c == '-' || c == '+') && i == 0) {
            if (c == '-') t += c;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    // For a whole column, "12,00" becomes t "12.00"; nothing but zeros follows the dot, so it is
    // cut to "12". "12,50" is returned as "12.50" and ",0" as "0".
    if (whole_only && sep) {
        // A whole number with zero decimals still fits an integer column.
        std::size_t dot = t.find('.');
        if (t.find_first_not_of('0', dot + 1) != std::string::npos) return t;
        t.erase(dot);
        if (t.empty() || t == "-") t += '0';
    }
    return t;
}

class Translator {
  public:
    // sig_ holds the indices of non-space tokens, so at(k) is the k-th significant token.
    Translator(std::string_view sql, const SchemaLookup& schema, Dialect dialect)
        : sql_(sql), schema_(schema), server_(dialect == Dialect::postgresql) {
        toks_ = tokenize(sql);
        for (std::size_t i = 0; i < toks_.size(); ++i)
            if (toks_[i].type != Tok::space) sig_.push_back(i);
    }

    // The semicolon is dropped before the emptiness test, so a lone ";" is refused as empty.
    // collect_tables must run before the other passes because column lookups search tables_. A
    // JetStatement returned by alter_table bypasses render.
    JetStatement run() {
        JetStatement out;
        drop_trailing_semicolon();
        if (sig_.empty()) refuse("Pusta instrukcja SQL", sql_);
        collect_tables();
        std::string verb = upper_ascii(at(0).text);
        if (verb == "ALTER" && size() >= 5 && is_keyword(at(1), "TABLE")) {
            if (auto special = alter_table(out)) return *special;
        } else if (verb == "CREATE" && size() >= 3 && is_keyword(at(1), "TABLE")) {
            create_table();
        } else if (verb == "INSERT") {
            insert_values();
        } else if (verb == "DELETE" && size() >= 2 && is_punct(at(1), "*")) {
            // DELETE * FROM t is written without the '*'.
            erase(1);
        }
        // Definitions in CREATE and ALTER hold no comparisons to convert.
        if (verb != "CREATE" && verb != "ALTER") coerce_comparisons();
        if (verb == "SELECT") find_money_aggregates(out);
        if (server_) {
            like_in_lower_case();
            empty_values_first();
            if (verb == "SELECT") key_order_when_none();
        }
        out.sql = render();
        return out;
    }

  private:
    std::size_t size() const { return sig_.size(); }
    Token& at(std::size_t k) { return toks_[sig_[k]]; }
    // The erased token keeps its sig slot as an empty space, so the indices of later tokens do not
    // move and no name or punct test matches it.
    void erase(std::size_t k) { toks_[sig_[k]] = {Tok::space, ""}; }

    void drop_trailing_semicolon() {
        // A ';' anywhere but last refuses the statement; the last one is erased and its slot
        // removed, which ends the loop.
        for (std::size_t k = 0; k < size(); ++k) {
            if (!is_punct(at(k), ";")) continue;
            if (k + 1 != size()) refuse("Znaki po zakończeniu instrukcji SQL", sql_);
            erase(k);
            sig_.pop_back();
        }
    }

    // Names following FROM, JOIN, UPDATE, INTO and TABLE are recorded in order, and may repeat.
    // After FROM a comma list is followed with aliases skipped, so "FROM a AS x, b WHERE" records
    // a and b. "FROM (" records nothing there; the subquery's own FROM is found later.
    void collect_tables() {
        for (std::size_t k = 0; k + 1 < size(); ++k) {
            std::string w = at(k).type == Tok::word ? upper_ascii(at(k).text) : "";
            if (w != "FROM" && w != "JOIN" && w != "UPDATE" && w != "INTO" && w != "TABLE") continue;
            std::size_t j = k + 1;
            while (j < size() && is_name(at(j))) {
                tables_.push_back(at(j).text);
                if (w != "FROM") break;
                // FROM a [AS x] [x], b ...
                ++j;
                while (j < size() && is_name(at(j)) && !is_keyword(at(j), "WHERE") &&
                       !is_keyword(at(j), "ORDER") && !is_keyword(at(j), "GROUP") &&
                       !is_keyword(at(j), "INNER") && !is_keyword(at(j), "LEFT") &&
                       !is_keyword(at(j), "RIGHT") && !is_keyword(at(j), "JOIN"))
                    ++j;
                if (j < size() && is_punct(at(j), ",")) {
                    ++j;
                    continue;
                }
                break;
            }
        }
    }

    const ColumnSchema* column(std::string_view table, std::string_view name) {
        // The qualifier is looked up as a table name, so a qualifier that names no table in the
        // schema gives nullptr and the literal stays as written.
        if (!table.empty()) {
            const TableSchema* t = schema_(table);
            return t ? t->find(name) : nullptr;
        }
        // An unqualified name resolves to the first recorded table that has such a column.
        for (const std::string& tn : tables_)
            if (const TableSchema* t = schema_(tn))
                if (const ColumnSchema* c = t->find(name)) return c;
        return nullptr;
    }

    // The column named at sig k, qualified by "table." when written so.
    const ColumnSchema* column_at(std::size_t k) {
        if (!is_name(at(k))) return nullptr;
        if (k >= 2 && is_punct(at(k - 1), ".") && is_name(at(k - 2)))
            return column(at(k - 2).text, at(k).text);
        return column({}, at(k).text);
    }

    // Converts the literal at sig k (with a '-' sign before it at k-1 when negative is set).
    void coerce(std::size_t k, ColumnKind kind, bool negative) {
        // Each kind's branch either leaves the literal or replaces the token; a '-' sign folded
        // into the value has its own token erased.
        Token& t = at(k);
        if (kind == ColumnKind::money) {
            if (t.type == Tok::date) mismatch(t);
            std::optional<Currency> c = Currency::parse((negative ? "-" : "") + t.text);
            if (!c) mismatch(t);
            if (negative) erase(k - 1);
            // The server gets a decimal numeric text, and the file gets the Currency's raw() value
            // written as an integer.
            t = {Tok::number, server_ ? decimal_text(*c) : std::to_string(c->raw())};
        } else if (kind == ColumnKind::text) {
            // The server compares no text with a number; Jet and SQLite read the number as text.
            if (t.type == Tok::number) t = {Tok::string, (negative ? "-" : "") + t.text};
            if (negative) erase(k - 1);
        } else if (kind == ColumnKind::integer || kind == ColumnKind::floating) {
            if (t.type != Tok::string) return;
            // A string such as '12,00' against an integer column becomes the number 12; a string
            // plain_number rejects stays a string.
            if (auto n = plain_number(t.text, kind == ColumnKind::integer)) t = {Tok::number, *n};
        } else if (kind == ColumnKind::date) {
            // A number compared with a date column is read as a day count; it is range-checked and
            // then written as canonical date text.
            if (t.type == Tok::number) {
                double v = 0;
                std::sscanf(t.text.c_str(), "%lf", &v);
                if (negative) v = -v;
                // Jet holds dates from 100-01-01 to 9999-12-31; any other number is no date.
                if (!(v > kFirstJetDay - 1 && v < kLastJetDay + 1))
                    refuse("Data poza zakresem w wyrażeniu: " + std::string(negative ? "-" : "") + t.text,
                           sql_);
                if (negative) erase(k - 1);
                t = {Tok::date, canonical_date(TDateTime(v))};
            } else if (t.type == Tok::string) {
                std::string d = jet_date_literal(t.text);
                if (d.empty()) mismatch(t);
                t = {Tok::date, d};
            }
        }
    }

    [[noreturn]] void mismatch(const Token& t) {
        refuse("Niezgodność typów danych w wyrażeniu: " + quote_string(t.text), sql_);
    }

    // Converts the literal starting at sig k (a literal, or '-' then a number) for the kind, when it
    // stands alone (not part of an arithmetic expression). Returns the sig index after it, or k when
    // nothing was converted.
    std::size_t coerce_literal_at(std::size_t k, ColumnKind kind) {
        // A literal next to an arithmetic operator on either side is part of an expression, so
        // "Kwota = 5 + x" leaves the 5 as written.
        if (k >= size()) return k;
        bool negative = k + 1 < size() && is_punct(at(k), "-") && at(k + 1).type == Tok::number;
        std::size_t literal = negative ? k + 1 : k;
        if (!is_literal(at(literal))) return k;
        if (k > 0 && is_arithmetic(at(k - 1))) return k;
        if (literal + 1 < size() && is_arithmetic(at(literal + 1))) return k;
        coerce(literal, kind, negative);
        return literal + 1;
    }

    static bool is_arithmetic(const Token& t) {
        // Both '&' and '||' count as concatenation operators.
        return t.type == Tok::punct && (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/" ||
                                        t.text == "||" || t.text == "&");
    }

    bool needs_coercion(const ColumnSchema* c) const {
        // Text needs converting only on the server, because only there does a number literal fail
        // to compare with text.
        return c && (c->kind == ColumnKind::money || c->kind == ColumnKind::date ||
                     c->kind == ColumnKind::integer || c->kind == ColumnKind::floating ||
                     (server_ && c->kind == ColumnKind::text));
    }

    // column op literal, literal op column, column BETWEEN literal AND literal and column [NOT] IN
    // (literals), anywhere in the statement.
    void coerce_comparisons() {
        // Each sig position is tried both as the left operand of a comparison with a literal
        // (through coerce_left_of) and as a column followed by a comparison, BETWEEN or [NOT] IN.
        for (std::size_t k = 0; k + 2 < size(); ++k) {
            if (is_comparison(at(k + 1)) && is_name(at(k + 2))) coerce_left_of(k + 1);
            if (!is_name(at(k))) continue;
            if (is_comparison(at(k + 1))) {
                const ColumnSchema* c = column_at(k);
                if (needs_coercion(c)) coerce_literal_at(k + 2, c->kind);
            } else if (is_keyword(at(k + 1), "BETWEEN")) {
                const ColumnSchema* c = column_at(k);
                if (!needs_coercion(c)) continue;
                std::size_t j = coerce_literal_at(k + 2, c->kind);
                // The upper bound is converted only when the lower one was converted and AND
                // follows it.
                if (j != k + 2 && j < size() && is_keyword(at(j), "AND")) coerce_literal_at(j + 1, c->kind);
            } else if (is_keyword(at(k + 1), "IN") ||
                       (is_keyword(at(k + 1), "NOT") && is_keyword(at(k + 2), "IN"))) {
                const ColumnSchema* c = column_at(k);
                std::size_t open = is_keyword(at(k + 1), "IN") ? k + 2 : k + 3;
                // Every item of an IN list uses the same column.
                if (needs_coercion(c) && open < size() && is_punct(at(open), "("))
                    coerce_list(open + 1, [&](std::size_t) { return c; });
            }
        }
    }

    // literal op column [. column]: the literal (or '-' number) just before the comparison at sig op,
    // when neither side is part of a longer expression.
    void coerce_left_of(std::size_t op) {
        // Handles "5 = Kwota" and "5 = t.Kwota". It stops when the column is followed by
        // arithmetic, as in "5 = Kwota * 2", or when starts_operand shows the literal ends an
        // arithmetic expression, as in "x + 5 = Kwota".
        std::size_t end = op + 2;  // after the column reference
        const ColumnSchema* c = nullptr;
        if (end + 1 < size() && is_punct(at(end), ".") && is_name(at(end + 1))) {
            c = column(at(op + 1).text, at(end + 1).text);
            end += 2;
        } else {
            c = column({}, at(op + 1).text);
        }
        if (!needs_coercion(c) || (end < size() && is_arithmetic(at(end)))) return;
        const std::size_t literal = op - 1;
        if (!is_literal(at(literal))) return;
        const bool negative =
            literal > 0 && is_punct(at(literal - 1), "-") && at(literal).type == Tok::number;
        if (!starts_operand(negative ? literal - 1 : literal)) return;
        coerce(literal, c->kind, negative);
    }

    // Whether an operand begins at sig k (and not the right side of an arithmetic operator).
    bool starts_operand(std::size_t k) {
        // An operand starts after an opening parenthesis, a comma, a comparison or one of the
        // listed keywords; anything else means the literal belongs to a longer expression.
        if (k == 0) return true;
        const Token& t = at(k - 1);
        if (is_punct(t, "(") || is_punct(t, ",") || is_comparison(t)) return true;
        if (t.type != Tok::word) return false;
        for (const char* w : {"WHERE", "AND", "OR", "NOT", "ON", "HAVING", "WHEN", "THEN", "ELSE", "SELECT"})
            if (is_keyword(t, w)) return true;
        return false;
    }

    // The comma-separated items from sig k up to the closing parenthesis (or, when until_from, up to
    // FROM or the end): each literal that fills its item is converted for the column column_for gives
    // for the item's position. A subquery is left alone. Returns the sig index of the closing token.
    template <class ColumnFor>
    std::size_t coerce_list(std::size_t k, ColumnFor column_for, bool until_from = false) {
        // A list that begins with SELECT is a subquery and is left alone.
        if (k < size() && is_keyword(at(k), "SELECT")) return k;
        std::size_t item = 0, start = k;
        int depth = 0;
        // depth keeps commas inside nested parentheses from splitting items. An item is converted
        // only when it begins with a literal that is not part of arithmetic, so "Abs(-5)" or "5 +
        // 1" stay as written.
        for (;; ++k) {
            const bool closing =
                k >= size() ||
                (depth == 0 && (until_from ? is_keyword(at(k), "FROM") : is_punct(at(k), ")")));
            if (closing || (depth == 0 && is_punct(at(k), ","))) {
                const ColumnSchema* c = column_for(item);
                if (needs_coercion(c)) coerce_literal_at(start, c->kind);
                // When the end of the statement is reached first, the returned index is size().
                if (closing) return k;
                ++item;
                start = k + 1;
                continue;
            }
            if (is_punct(at(k), "(")) ++depth;
            if (is_punct(at(k), ")")) --depth;
        }
    }

    // INSERT INTO t [(columns)] VALUES (values)[, (values)...] or SELECT values FROM ...: each literal
    // value converted for its column.
    void insert_values() {
        std::size_t k = 0;
        while (k < size() && !is_keyword(at(k), "INTO"))
            ++k;
        if (k + 1 >= size() || !is_name(at(k + 1))) return;
        // A table missing from the schema leaves the statement unchanged.
        const TableSchema* table = schema_(at(k + 1).text);
        if (!table) return;
        k += 2;
        std::vector<const ColumnSchema*> targets;
        // With an explicit column list, a name the table lacks gives a nullptr target, so its
        // value is skipped. Without a list the targets are the schema's columns in their order.
        if (k < size() && is_punct(at(k), "(")) {
            for (++k; k < size() && !is_punct(at(k), ")"); ++k)
                if (is_name(at(k))) targets.push_back(table->find(at(k).text));
            ++k;
        } else {
            for (const ColumnSchema& c : table->columns)
                targets.push_back(&c);
        }
        // Values beyond the known targets get nullptr and stay as written.
        auto target = [&](std::size_t i) { return i < targets.size() ? targets[i] : nullptr; };
        if (k < size() && is_keyword(at(k), "SELECT")) {
            std::size_t first = k + 1;
            if (first < size() && (is_keyword(at(first), "DISTINCT") || is_keyword(at(first), "ALL")))
                ++first;
            // For INSERT ... SELECT, the select list items up to FROM are matched to the targets
            // by position.
            coerce_list(first, target, true);
            return;
        }
        if (k >= size() || !is_keyword(at(k), "VALUES")) return;
        // Each row group of a multi-row VALUES is converted against the same targets; the closing
        // index plus one must be a comma for another group to follow.
        for (++k; k < size() && is_punct(at(k), "(");) {
            k = coerce_list(k + 1, target) + 1;
            if (k >= size() || !is_punct(at(k), ",")) break;
            ++k;
        }
    }

    // The result columns of the SELECT list that are SUM, MIN or MAX of a money column. Positions
    // after a '*' are unknown, so the search stops there.
    void find_money_aggregates(JetStatement& out) {
        // Item positions are zero-based. In "SELECT Nazwa, SUM(Kwota) AS s FROM t", item 1 is
        // recorded when Kwota is a money column.
        std::size_t k = 1;
        if (k < size() && (is_keyword(at(k), "DISTINCT") || is_keyword(at(k), "ALL"))) ++k;
        std::size_t item = 0, start = k;
        int depth = 0;
        for (;; ++k) {
            const bool closing = k >= size() || (depth == 0 && is_keyword(at(k), "FROM"));
            if (closing || (depth == 0 && is_punct(at(k), ","))) {
                if (is_money_aggregate(start, k)) out.money_results.push_back(item);
                if (closing) return;
                ++item;
                start = k + 1;
                continue;
            }
            // A '*' at the start of an item, or after a dot as in t.*, stops the search; a '*'
            // inside an expression such as a*b does not.
            if (depth == 0 && is_punct(at(k), "*") && (k == start || is_punct(at(k - 1), "."))) return;
            if (is_punct(at(k), "(")) ++depth;
            if (is_punct(at(k), ")")) --depth;
        }
    }

    // FN ( [DISTINCT] [table .] column ) [[AS] alias] over sig [a, b).
    bool is_money_aggregate(std::size_t a, std::size_t b) {
        // Fewer than four tokens cannot form SUM(x). Only this exact shape counts, so SUM(Kwota) +
        // 1 or SUM(a * b) are not recorded.
        if (b < a + 4 ||
            !(is_keyword(at(a), "SUM") || is_keyword(at(a), "MIN") || is_keyword(at(a), "MAX")) ||
            !is_punct(at(a + 1), "("))
            return false;
        std::size_t k = a + 2;
        if (is_keyword(at(k), "DISTINCT")) ++k;
        const ColumnSchema* c = nullptr;
        if (k + 3 < b && is_name(at(k)) && is_punct(at(k + 1), ".") && is_name(at(k + 2))) {
            c = column(at(k).text, at(k + 2).text);
            k += 3;
        } else if (k + 1 < b && is_name(at(k))) {
            c = column({}, at(k).text);
            k += 1;
        }
        if (!c || c->kind != ColumnKind::money || k >= b || !is_punct(at(k), ")")) return false;
        ++k;
        if (k < b && is_keyword(at(k), "AS")) ++k;
        if (k < b && is_name(at(k))) ++k;
        return k == b;
    }

    // Rewrites the column definition whose name is at sig k: its Jet type becomes a declared type.
    // Returns the sig index after the type.
    std::size_t rewrite_column_type(std::size_t k) {
        // If the type is not a word, the definition is left alone and the returned index points at
        // it.
        std::size_t t = k + 1;
        if (t >= size() || at(t).type != Tok::word) return t;
        std::string width;
        std::size_t end = t + 1;
        // A width is taken only as "(" number ")"; those three tokens are erased and passed as
        // width. "Nazwa TEXT(50)" thus becomes TEXT(50) COLLATE NOCASE on the file.
        if (end + 2 < size() && is_punct(at(end), "(") && at(end + 1).type == Tok::number &&
            is_punct(at(end + 2), ")")) {
            width = at(end + 1).text;
            for (std::size_t e = end; e < end + 3; ++e)
                erase(e);
            end += 3;
        }
        at(t) = {Tok::word,
                 declared_type_for_jet(at(t).text, width, server_ ? Dialect::postgresql : Dialect::sqlite)};
        return end;
    }

    void create_table() {
        // The first '(' after the table name opens the definition list; depth tracks nested
        // parentheses so commas inside CHECK(...) do not start a new item.
        std::size_t k = 3;
        while (k < size() && !is_punct(at(k), "("))
            ++k;
        int depth = 0;
        bool at_start = true;
        for (++k; k < size(); ++k) {
            if (is_punct(at(k), "(")) ++depth;
            if (is_punct(at(k), ")")) {
                if (depth == 0) break;
                --depth;
            }
            if (depth == 0 && is_punct(at(k), ",")) {
                at_start = true;
                continue;
            }
            // at_start marks the first token of each top-level item; only that token decides
            // whether the item is a column definition.
            if (!at_start) continue;
            at_start = false;
            std::string w = at(k).type == Tok::word ? upper_ascii(at(k).text) : "";
            // The server names a key after its table: Jet's "PrimaryKey" of every table would clash.
            if (server_ && w == "CONSTRAINT" && k + 2 < size() && is_keyword(at(k + 2), "PRIMARY")) {
                // The CONSTRAINT word and the key's name are erased, leaving PRIMARY KEY (...);
                // the rest of the item is passed over because at_start is already false.
                erase(k);
                erase(k + 1);
                continue;
            }
            if (w == "CONSTRAINT" || w == "PRIMARY" || w == "UNIQUE" || w == "FOREIGN" || w == "CHECK")
                continue;
            // Subtracting one lets the loop's increment land just after the rewritten type.
            if (is_name(at(k))) k = rewrite_column_type(k) - 1;
        }
    }

    std::optional<JetStatement> alter_table(JetStatement& out) {
        // run has already checked that there are at least five sig tokens, so at(3) and at(4)
        // exist here.
        if (!is_name(at(2))) return std::nullopt;
        std::string table = at(2).text;
        std::size_t k = 3;
        std::string action = upper_ascii(at(k).text);
        if (action == "ADD" && k + 1 < size() && is_keyword(at(k + 1), "CONSTRAINT")) {
            // ADD CONSTRAINT name PRIMARY KEY (column)
            if (k + 7 < size() && is_name(at(k + 2)) && is_keyword(at(k + 3), "PRIMARY") &&
                is_keyword(at(k + 4), "KEY") && is_punct(at(k + 5), "(") && is_name(at(k + 6)) &&
                is_punct(at(k + 7), ")") && k + 8 == size()) {
                if (server_) {
                    // The server form drops the constraint name and writes lower-cased, quoted
                    // names.
                    out.sql = "ALTER TABLE " + server_name(table) + " ADD PRIMARY KEY (" +
                              server_name(at(k + 6).text) + ")";
                    return out;
                }
                // For the file, no SQL is produced: the caller gets the table, the constraint and
                // the column to act on.
                out.kind = JetStatement::Kind::add_primary_key;
                out.table = table;
                out.constraint = at(k + 2).text;
                out.column = at(k + 6).text;
                return out;
            }
            refuse("Nieobsługiwana postać ALTER TABLE ADD CONSTRAINT", sql_);
        }
        if (action == "ADD") {
            std::size_t c = k + 1;
            if (c < size() && is_keyword(at(c), "COLUMN")) ++c;
            // ADD [COLUMN] only has its type rewritten and is then rendered normally.
            if (c < size() && is_name(at(c))) rewrite_column_type(c);
            return std::nullopt;
        }
        if (action == "ALTER") {
            std::size_t c = k + 1;
            if (c < size() && is_keyword(at(c), "COLUMN")) ++c;
            if (c + 1 >= size() || !is_name(at(c))) refuse("Błąd składni w instrukcji ALTER TABLE", sql_);
            std::size_t end = rewrite_column_type(c);
            // Nothing may follow the type of ALTER COLUMN; since c + 1 < size(), a non-word type
            // also ends here.
            if (end != size()) refuse("Nieobsługiwana postać ALTER COLUMN", sql_);
            if (server_) {
                const std::string type = at(c + 1).text;
                // The cast in USING takes the type without its COLLATE part; a text column gives
                // base "text" while TYPE keeps the collation.
                const std::string base = type.substr(0, type.find(" COLLATE"));
                out.sql = "ALTER TABLE " + server_name(table) + " ALTER COLUMN " + server_name(at(c).text) +
                          " TYPE " + type + " USING " + server_name(at(c).text) + "::" + base;
                return out;
            }
            // For the file, the caller gets the table, the column and its new declared type, with
            // no SQL.
            out.kind = JetStatement::Kind::alter_column;
            out.table = table;
            out.column = at(c).text;
            out.declared_type = at(c + 1).text;
            return out;
        }
        // Every other ALTER TABLE action is translated as ordinary text.
        return std::nullopt;
    }

    // Names are ASCII-lowercased by lower_ascii and then quoted, so Kwota and KWOTA both become
    // "kwota" on the server.
    std::string server_name(std::string_view name) const { return quote_identifier(lower_ascii(name)); }

    // The sig index where the operand ending at sig k starts: a (qualified) name, a literal, or a
    // parenthesised group with the function name before it; k itself when it is none of those.
    std::size_t operand_start(std::size_t k) {
        // For a ')' the walk goes back to the matching '(' and includes a function word before it,
        // but not NOT; "Upper(t.Nazwa)" starts at Upper.
        if (is_punct(at(k), ")")) {
            int depth = 0;
            for (std::size_t j = k + 1; j-- > 0;) {
                if (is_punct(at(j), ")")) ++depth;
                if (is_punct(at(j), "(") && --depth == 0)
                    return j > 0 && at(j - 1).type == Tok::word && !is_keyword(at(j - 1), "NOT") ? j - 1 : j;
            }
            return k;
        }
        if (k >= 2 && is_name(at(k)) && is_punct(at(k - 1), ".") && is_name(at(k - 2))) return k - 2;
        return k;
    }

    // x [NOT] LIKE y: both sides in lower case (Polish letters too, by the server's collation) and
    // matched as bytes, as the file's LIKE ignores letter case.
    void like_in_lower_case() {
        for (std::size_t k = 1; k + 1 < size(); ++k) {
            if (!is_keyword(at(k), "LIKE")) continue;
            // With NOT at sig 0, k - 2 wraps around to a huge unsigned value, which the next test
            // skips.
            std::size_t left_end = is_keyword(at(k - 1), "NOT") ? k - 2 : k - 1;
            if (left_end >= size()) continue;
            wrap_lower(operand_start(left_end), left_end);
            std::size_t right = k + 1;
            // The right operand is a single token or a table.column name.
            std::size_t right_end = right;
            if (right + 2 < size() && is_name(at(right)) && is_punct(at(right + 1), ".") &&
                is_name(at(right + 2)))
                right_end = right + 2;
            wrap_lower(right, right_end);
        }
    }

    void wrap_lower(std::size_t first, std::size_t last) {
        // The prefix is prepended and the suffix appended, so a wrap added later encloses existing
        // ones. This yields lower((x)::text COLLATE ...) COLLATE "C"; the ::text cast lets numbers
        // and dates be lowered too.
        at(first).before = "lower((" + at(first).before;
        at(last).after += ")::text COLLATE " + std::string(kKolacjaSerwera) + ") COLLATE \"C\"";
    }

    // ORDER BY items: Jet and SQLite put empty (null) values first in ascending order, the server last.
    void empty_values_first() {
        // Each ORDER BY list ends at a depth-0 ')', LIMIT, OFFSET or the end of the statement.
        for (std::size_t k = 0; k + 2 < size(); ++k) {
            if (!is_keyword(at(k), "ORDER") || !is_keyword(at(k + 1), "BY")) continue;
            int depth = 0;
            for (std::size_t j = k + 2;; ++j) {
                const bool end =
                    j >= size() || (depth == 0 && (is_punct(at(j), ")") || is_keyword(at(j), "LIMIT") ||
                                                   is_keyword(at(j), "OFFSET")));
                if (end || (depth == 0 && is_punct(at(j), ","))) {
                    // An item already ending in NULLS ... is left alone. "ORDER BY a DESC, b"
                    // becomes "a DESC NULLS LAST, b NULLS FIRST".
                    if (j > 0 && !is_keyword(at(j - 1), "NULLS") && !is_keyword(at(j - 2), "NULLS"))
                        at(j - 1).after += is_keyword(at(j - 1), "DESC") ? " NULLS LAST" : " NULLS FIRST";
                    if (end) break;
                    continue;
                }
                if (is_punct(at(j), "(")) ++depth;
                if (is_punct(at(j), ")")) --depth;
            }
        }
    }

    // A plain SELECT of one table without ORDER BY: the file gives its rows in the order they were
    // made, Jet in key order; the server in whatever order updates left them, so rows of a list would
    // move when one is changed. Such a SELECT is ordered by the table's primary key.
    void key_order_when_none() {
        // Exactly one recorded table is required, so a table named twice, as in a self-join, gets
        // no added order.
        if (tables_.size() != 1) return;
        for (std::size_t k = 0; k < size(); ++k) {
            const Token& t = at(k);
            // Any of these keywords, or a parenthesised subquery, means the row order is not a
            // plain table scan, so no order is added.
            for (const char* w : {"ORDER", "GROUP", "DISTINCT", "UNION", "JOIN", "LIMIT", "COUNT", "SUM",
                                  "MIN", "MAX", "AVG", "HAVING", "INTO"})
                if (is_keyword(t, w)) return;
            if (is_punct(t, "(") && k + 1 < size() && is_keyword(at(k + 1), "SELECT")) return;
        }
        const TableSchema* table = schema_(tables_.front());
        if (!table) return;
        for (const ColumnSchema& c : table->columns)
            if (c.primary_key == 1) {
                at(size() - 1).after += " ORDER BY " + server_name(c.name);
                return;
            }
    }

    std::string render() const {
        // The reserve leaves only a little room; the added texts can exceed it and the string
        // simply grows.
        std::string out;
        out.reserve(sql_.size() + 16);
        for (const Token& t : toks_) {
            out += t.before;
            switch (t.type) {
                case Tok::ident:
                    // Bracketed names keep their case on the file and are lower-cased only on the
                    // server.
                    out += server_ ? server_name(t.text) : quote_identifier(t.text);
                    break;
                case Tok::string:
                case Tok::date:
                    out += quote_string(t.text);
                    break;
                default:
                    out += t.text;
                    break;
            }
            out += t.after;
        }
        return out;
    }

    // A view of the caller's text; the Translator must not outlive it, which translate_jet ensures
    // by running it at once.
    std::string_view sql_;
    const SchemaLookup& schema_;
    bool server_;
    std::vector<Token> toks_;
    std::vector<std::size_t> sig_;
    // The tables named in the statement, filled by collect_tables and searched by column().
    std::vector<std::string> tables_;
};

bool read_int(std::string_view s, int& out) {
    // Only one to four digits are accepted with no sign, so from_chars cannot overflow an int.
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (!is_digit(c)) return false;
    std::from_chars(s.data(), s.data() + s.size(), out);
    return true;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
    // Empty parts are kept: "1//2" gives three parts with an empty middle one, and text without
    // the separator gives one part.
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    for (;;) {
        std::size_t j = s.find(sep, i);
        parts.push_back(s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
        if (j == std::string_view::npos) break;
        i = j + 1;
    }
    return parts;
}

}  // namespace

std::string quote_identifier(std::string_view name) {
    // A double quote inside the name is doubled: a"b becomes "a""b".
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Returns canonical date text, or an empty string for any text it cannot read. The date and time
// are split at the first space.
std::string jet_date_literal(std::string_view inside) {
    std::size_t a = 0, b = inside.size();
    while (a < b && inside[a] == ' ')
        ++a;
    while (b > a && inside[b - 1] == ' ')
        --b;
    inside = inside.substr(a, b - a);
    std::string_view date = inside, time;
    if (std::size_t sp = inside.find(' '); sp != std::string_view::npos) {
        date = inside.substr(0, sp);
        time = inside.substr(sp + 1);
        while (!time.empty() && time.front() == ' ')
            time.remove_prefix(1);
    }
    int y = 0, m = 0, d = 0;
    // '/' is used as the separator when present, otherwise '-'. A four-digit first part means
    // year-month-day; otherwise the order is month/day/year.
    std::vector<std::string_view> parts = split(date, date.find('/') != std::string_view::npos ? '/' : '-');
    if (parts.size() != 3) return {};
    bool ymd = parts[0].size() == 4;
    if (!read_int(parts[ymd ? 0 : 2], y) || !read_int(parts[ymd ? 1 : 0], m) ||
        !read_int(parts[ymd ? 2 : 1], d))
        return {};
    std::size_t year_digits = parts[ymd ? 0 : 2].size();
    // A one- or two-digit year below 30 falls in the 2000s and any other in the 1900s: 29 becomes
    // 2029 and 30 becomes 1930; a three-digit year is refused.
    if (year_digits <= 2)
        y += y < 30 ? 2000 : 1900;
    else if (year_digits != 4)
        return {};
    // Only a four-digit year such as 0099 can still be below 100 here.
    if (y < 100) return {};  // before Jet's first day
    std::optional<TDateTime> day = TDateTime::try_from_ymd(y, m, d);
    if (!day) return {};
    int hh = 0, mm = 0, ss = 0;
    if (!time.empty()) {
        bool pm = false, am = false;
        std::string t = upper_ascii(time);
        // An AM or PM suffix, with or without a space before it, is removed, and the hour must
        // then be 1 to 12.
        if (t.size() > 2 && (t.ends_with("PM") || t.ends_with("AM"))) {
            pm = t.ends_with("PM");
            am = !pm;
            t.resize(t.size() - 2);
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
        }
        std::vector<std::string_view> tp = split(t, ':');
        if (tp.size() < 2 || tp.size() > 3 || !read_int(tp[0], hh) || !read_int(tp[1], mm) ||
            (tp.size() == 3 && !read_int(tp[2], ss)))
            return {};
        if ((am || pm) && (hh < 1 || hh > 12)) return {};
        // 1 PM becomes 13, 12 PM stays 12 and 12 AM becomes 0.
        if (pm && hh < 12) hh += 12;
        if (am && hh == 12) hh = 0;
        if (hh > 23 || mm > 59 || ss > 59) return {};
    }
    return canonical_date(TDateTime::from_ymd_hms(y, m, d, hh, mm, ss));
}

std::string declared_type_for_jet(std::string_view word, std::string_view width, Dialect dialect) {
    // For the server, the file's declared type is worked out first, stripped of its COLLATE part
    // and mapped by kind through server_type, so LONG becomes INTEGER and then bigint.
    if (dialect == Dialect::postgresql) {
        const std::string file_type = declared_type_for_jet(word, width);
        return server_type(file_type.substr(0, file_type.find(" COLLATE")));
    }
    std::string w = upper_ascii(word);
    auto any = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (w == n) return true;
        return false;
    };
    if (any({"TEXT", "VARCHAR", "CHAR", "NVARCHAR", "NCHAR", "STRING", "ALPHANUMERIC", "CHARACTER"}))
        return "TEXT(" + std::string(width.empty() ? "255" : width) + ") COLLATE NOCASE";
    if (any({"MEMO", "LONGTEXT", "NTEXT", "LONGCHAR", "NOTE"})) return "TEXT COLLATE NOCASE";
    // COUNTER and AUTOINCREMENT give a plain INTEGER.
    if (any({"INTEGER", "LONG", "INT", "INTEGER4", "COUNTER", "AUTOINCREMENT"})) return "INTEGER";
    if (any({"SMALLINT", "SHORT", "INTEGER2"})) return "SMALLINT";
    if (any({"INTEGER1", "BYTE", "TINYINT"})) return "TINYINT";
    if (any({"MONEY", "CURRENCY"})) return "MONEY";
    if (any({"DATE", "DATETIME", "TIME", "TIMESTAMP"})) return "DATE";
    if (any({"FLOAT", "DOUBLE", "FLOAT8", "NUMBER"})) return "DOUBLE";
    if (any({"REAL", "SINGLE", "FLOAT4"})) return "REAL";
    if (any({"BIT", "YESNO", "LOGICAL", "LOGICAL1", "BOOLEAN"})) return "BIT";
    // An unknown word is kept as written, with its width in parentheses when one was given.
    if (width.empty()) return std::string(word);
    return std::string(word) + "(" + std::string(width) + ")";
}

JetStatement translate_jet(std::string_view jet_sql, const SchemaLookup& schema, Dialect dialect) {
    // A new Translator is built and run for each statement.
    return Translator(jet_sql, schema, dialect).run();
}

}  // namespace zlx
