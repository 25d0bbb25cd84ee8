/*
 * Turns actions into script text and back, and works out what an edit leaves in a field. Describe
 * and ParseAction share the name tables below, where a name's place stands for the action's
 * number, so both directions agree as long as they use the same table. ParseActions cuts a script
 * at the semicolons outside quotes and hands each piece to ParseAction, which reads it through a
 * Reader. EditedText stands apart from the script: it splits text with Characters, so that limits
 * and positions count characters and not bytes.
 */
#include "tests/support/action.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/field_text.h"
#include "tests/support/escape.h"
#include "tests/support/field_facts.h"

namespace vendilo::test {

namespace {

// The order is part of the meaning: Describe indexes by Action::number and ParseAction stores the
// index found, so mnuNOFF is 2.
constexpr std::array<std::string_view, 8> kOptionNames{"mnuNOFP", "mnuNOFN", "mnuNOFF", "mnuNOFC",
                                                       "mnuNOSP", "mnuNOSN", "mnuNOSF", "mnuNOSC"};
constexpr std::array<std::string_view, 3> kClickNames{"Cmd1", "Cmd2", "cmdR"};
// Numbers start at 1 here and in kLanguageNames, so both directions shift by one: mnuMOM sits at
// index 2 and has number 3.
constexpr std::array<std::string_view, 4> kOperationNames{"mnuMOA", "mnuMOS", "mnuMOM", "mnuMOD"};
constexpr std::array<std::string_view, 4> kLanguageNames{"mnuEn", "mnuRu", "mnuLt", "mnuDE"};

// A cursor over the script text of one action.
class Reader {
public:
    // Keeps a view, not a copy; the script text must outlive the Reader and the words it returns.
    explicit Reader(std::string_view s) : s_(s) {}

    void SkipBlanks() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }
    bool AtEnd() {
        SkipBlanks();
        return i_ == s_.size();
    }
    // Ends at a blank or an opening quote, and is empty at the end of the text or right before a
    // quote.
    std::string_view Word() {
        SkipBlanks();
        std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ' ' && s_[i_] != '"') ++i_;
        return s_.substr(start, i_ - start);
    }
    std::optional<int> Number() {
        std::string_view w = Word();
        int v = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // The whole word has to be the number: "12x", an empty word and a value too large for int
        // all give nullopt. A minus sign passes here, so callers check the range.
        if (ec != std::errc() || end != w.data() + w.size() || w.empty()) return std::nullopt;
        return v;
    }
    // Returns the text between the quotes with its escapes undone. A missing quote at either end
    // or an unknown escape gives nullopt and may leave the cursor midway, so the caller has to
    // give up then.
    std::optional<std::string> Quote() {
        SkipBlanks();
        if (i_ >= s_.size() || s_[i_] != '"') return std::nullopt;
        std::string out;
        for (++i_; i_ < s_.size(); ++i_) {
            char c = s_[i_];
            if (c == '"') {
                ++i_;
                return out;
            }
            if (c == '\\') {
                if (++i_ >= s_.size()) return std::nullopt;
                switch (s_[i_]) {
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'n': out += '\n'; break;
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'x': {
                    unsigned byte = 0;
                    const char* first = s_.data() + i_ + 1;
                    // Exactly two hex digits are needed: \x41 gives the byte 0x41, while \x4
                    // before the closing quote fails because only one digit was read.
                    auto [end, ec] = std::from_chars(
                        first, first + std::min<std::size_t>(2, s_.size() - i_ - 1), byte, 16);
                    if (ec != std::errc() || end != first + 2) return std::nullopt;
                    out += static_cast<char>(byte);
                    // Moves from the x to the second digit; the loop's own ++i_ then steps past
                    // it.
                    i_ += 2;
                    break;
                }
                default: return std::nullopt;
                }
            } else {
                out += c;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// Returns the index of the exact, case-sensitive match, or -1.
template <std::size_t N>
int Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// The enumerator's value is the index, and ParseAction casts an index back to Field, so
// kFieldNames must keep the order of the enum.
std::string_view FieldName(Field f) { return kFieldNames[static_cast<std::size_t>(f)]; }

}  // namespace

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> chars;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them: 61
        // C3 A9 becomes two strings, of one and two bytes. One at the very start has nothing to
        // join and stands alone, so no byte is lost.
        if ((c & 0xC0) == 0x80 && !chars.empty())
            chars.back() += static_cast<char>(c);
        else
            chars.emplace_back(1, static_cast<char>(c));
    }
    return chars;
}

std::string Describe(const Action& a) {
    switch (a.kind) {
    case ActionKind::Paste:
        return "paste " + std::string(FieldName(a.field)) + " " + Quoted(a.text);
    case ActionKind::Key:
        return "key " + std::string(FieldName(a.field)) + " " + std::to_string(a.position) + " " +
               Quoted(a.text);
    case ActionKind::Erase:
        return "erase " + std::string(FieldName(a.field)) + " " + std::to_string(a.position);
    case ActionKind::Option:
        // at() throws std::out_of_range for a number outside the table. In the cases that subtract
        // 1, a number of 0 wraps to a huge index and throws as well.
        return std::string(kOptionNames.at(static_cast<std::size_t>(a.number)));
    case ActionKind::Click:
        return std::string(kClickNames.at(static_cast<std::size_t>(a.number))) + "(" +
               std::to_string(a.index) + ")";
    case ActionKind::Operation:
        return std::string(kOperationNames.at(static_cast<std::size_t>(a.number - 1)));
    case ActionKind::Calculate: return "calculate";
    case ActionKind::Language:
        return std::string(kLanguageNames.at(static_cast<std::size_t>(a.number - 1)));
    }
    return "?";
}

std::string Describe(const std::vector<Action>& actions) {
    std::string out;
    for (const Action& a : actions) {
        if (!out.empty()) out += "; ";
        out += Describe(a);
    }
    return out;
}

std::optional<Action> ParseAction(std::string_view text) {
    Reader r(text);
    std::string_view word = r.Word();
    Action a;
    // These three share one layout: the field, then a position except for paste, then a quoted
    // text except for erase. Members that a kind does not use keep their defaults, so parsed
    // actions compare equal by their meaningful parts.
    if (word == "paste" || word == "key" || word == "erase") {
        int f = Find(kFieldNames, r.Word());
        if (f < 0) return std::nullopt;
        a.field = static_cast<Field>(f);
        if (word != "paste") {
            auto p = r.Number();
            // EditedText casts the position to an unsigned type before its modulo, where a
            // negative one would wrap to an unrelated place.
            if (!p || *p < 0) return std::nullopt;
            a.position = *p;
        }
        if (word != "erase") {
            auto t = r.Quote();
            if (!t) return std::nullopt;
            a.text = *t;
        }
        a.kind = word == "paste" ? ActionKind::Paste
                 : word == "key" ? ActionKind::Key
                                 : ActionKind::Erase;
    } else if (word == "calculate") {
        a.kind = ActionKind::Calculate;
    } else if (int o = Find(kOptionNames, word); o >= 0) {
        a.kind = ActionKind::Option;
        a.number = o;
    } else if (int m = Find(kOperationNames, word); m >= 0) {
        a.kind = ActionKind::Operation;
        a.number = m + 1;
    } else if (int l = Find(kLanguageNames, word); l >= 0) {
        a.kind = ActionKind::Language;
        a.number = l + 1;
    } else if (word.size() == 7 && word[4] == '(' && word[6] == ')' &&
               (word[5] == '0' || word[5] == '1') && Find(kClickNames, word.substr(0, 4)) >= 0) {
        // The click names have four letters, so the word has a fixed shape: cmdR(0) is seven
        // characters, with number 2 from the name and index 0 from the digit.
        a.kind = ActionKind::Click;
        a.number = Find(kClickNames, word.substr(0, 4));
        a.index = word[5] - '0';
    } else {
        return std::nullopt;
    }
    // Leftover text rejects the action, so "calculate now" is not read as calculate.
    if (!r.AtEnd()) return std::nullopt;
    return a;
}

std::optional<std::vector<Action>> ParseActions(std::string_view script) {
    std::vector<Action> actions;
    // Split at "; " outside quotes.
    std::size_t start = 0;
    bool quoted = false;
    // The pass at i == script.size() takes the piece after the last semicolon.
    for (std::size_t i = 0; i <= script.size(); ++i) {
        if (i < script.size()) {
            if (script[i] == '\\' && quoted) {
                // Skips the escaped character, so that \" inside a text does not end the quote.
                ++i;
                continue;
            }
            if (script[i] == '"') quoted = !quoted;
            if (quoted || script[i] != ';') continue;
        }
        std::string_view part = script.substr(start, i - start);
        start = i + 1;
        // Blank pieces are dropped, so a trailing "; " does no harm and an empty script gives an
        // empty list, not nullopt.
        if (part.find_first_not_of(' ') == std::string_view::npos) continue;
        auto a = ParseAction(part);
        if (!a) return std::nullopt;
        actions.push_back(*a);
    }
    return actions;
}

std::optional<std::string> EditedText(const Action& a, std::string_view current) {
    const auto limit = static_cast<std::size_t>(kFieldMaxLength);
    if (a.kind == ActionKind::Paste) {
        std::vector<std::string> chars = Characters(a.text);
        // A paste replaces everything, so current is not looked at; the text is cut to the limit.
        // With a limit of 3, "12345" leaves "123".
        if (chars.size() > limit) chars.resize(limit);
        std::string out;
        for (const std::string& c : chars) out += c;
        return out;
    }
    std::vector<std::string> chars = Characters(current);
    if (a.kind == ActionKind::Key) {
        if (chars.size() >= limit || a.text.empty()) return std::nullopt;
        // A character can also go after the last one, hence size + 1 places: position 5 in "12"
        // gives 5 % 3 = 2, the end.
        std::size_t at = static_cast<std::size_t>(a.position) % (chars.size() + 1);
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), Characters(a.text).front());
    } else if (a.kind == ActionKind::Erase) {
        // Besides meaning that nothing happens, this keeps the modulo below from dividing by zero.
        // Position 5 in "12" gives 5 % 2 = 1 and erases the "2".
        if (chars.empty()) return std::nullopt;
        chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(
                                        static_cast<std::size_t>(a.position) % chars.size()));
    } else {
        return std::nullopt;
    }
    std::string out;
    for (const std::string& c : chars) out += c;
    return out;
}

}  // namespace vendilo::test
