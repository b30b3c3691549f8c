// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_events.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>
#include <utility>

namespace zakat::testing {

namespace {

// Builds the random user actions that a test run plays, each a name and a list of events, out of
// whole numbers drawn below given bounds. AnyAction makes a Source over RapidCheck's generator;
// Next clears the action in out_, and Choose picks one kind by weight and appends its events to
// out_ through the small helpers. The text builders only return strings, which the helpers then
// turn into typed characters or a paste. The order and number of draws decide the outcome, so
// adding, dropping or moving one changes what a fixed seed plays. Tables are indexed by a draw, so
// their first entry is the one shrinking aims at.
constexpr std::u16string_view ArabicLetters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
constexpr std::u16string_view LatinLetters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Characters that look as if they might belong in a number but do not: a no-break space, the
// Arabic thousands separator, the Arabic comma, a tatweel, a line feed; and the invisible ones
// a paste brings from a right-to-left text: direction marks, a joiner, the byte-order mark.
constexpr std::u16string_view Lookalikes =
    u"\u00A0\u066C\u060C\u0640\n%$,\u200F\u200E\u061C\u200D\uFEFF";

const std::vector<QString>& HugeTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (const char* s : {"1e400",
                              "-1e400",
                              "1E308",
                              "9e307",
                              "1.7976931348623157e308",
                              "1.7976931348623158e308",
                              "1.8e308",
                              "-1.8e308",
                              "4.9e-324",
                              "2.5e-324",
                              "1e-400",
                              "0e99999",
                              "1e99999999999999999999",
                              "-0",
                              "0.0",
                              "00",
                              " 0",
                              "0 ",
                              "+0",
                              "5e-320"})
            t.push_back(QString::fromLatin1(s));
        // Four hundred digits lie far beyond the range of a double even without an exponent, while
        // the fourth of these texts, with its 400 zeros after the point, is too small to be told
        // from zero.
        t.push_back(QString(400, u'9'));
        t.push_back(QString(400, u'7') + u'.' + QString(400, u'3'));
        t.push_back(u'-' + QString(400, u'8'));
        t.push_back(QStringLiteral("0.") + QString(400, u'0') + u'5');
        // The same kind of text in Arabic-Indic nines, so the overflow is also met in digits that
        // are not ASCII.
        t.push_back(QString(400, QChar(0x0669)));
        return t;
    }();
    return texts;
}

constexpr const char* PriceTexts[] = {"50", "2",  "0",   "0.5",   "385.5",  "386", "55",
                                      "56", "10", "40",  "5.714", "1",      "00",  "0.0",
                                      "-5", "9",  "3.5", "1190",  "32767.5"};

// Command2 is left out because Choose clicks it under a small weight of its own, as the exit
// button.
constexpr std::u16string_view Buttons[] = {u"Command1", u"Command3", u"Command4", u"Command5",
                                           u"Command6", u"Command7", u"Command8", u"Command9"};
constexpr std::u16string_view Boxes[] = {u"Text1", u"Text2", u"Text3",
                                         u"Text4", u"Text5", u"Text6"};
constexpr std::u16string_view EntryBoxes[] = {u"Text1", u"Text2", u"Text5", u"Text6"};

// Builds actions from a source of whole numbers. Drawn by RapidCheck, every choice shrinks
// towards the first of its kind; the bulk of a long text comes from a generator of its own,
// seeded by one draw, so that shrinking it costs a few tries, not one per character.
class Source {
public:
    using Draw = std::function<std::uint64_t(std::uint64_t)>; // a number below the one given
    explicit Source(Draw draw)
        : draw_(std::move(draw)) {}

    // Clearing first matters: out_ was moved from by the previous call, and Name keeps a name that
    // is already there. The move is spelled out because out_ is a member, which a plain return
    // would copy.
    Action Next() {
        out_ = {};
        Choose();
        return std::move(out_);
    }

    // Draws from the whole of AnyChar, tabs and line feeds included, so it suits pastes; typed
    // characters go through TypedChar instead.
    QString RandomText(std::size_t n) {
        QString s;
        s.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i)
            s += QChar(AnyChar());
        return s;
    }

    // Digits of one family (now and then mixed), as a user would type them.
    QString Digits(std::size_t n) {
        // Family and mixing are drawn once for the whole text. Unmixed, each digit costs one draw;
        // mixed, it costs two, as AnyDigit picks a family for each digit anew.
        const int family = static_cast<int>(Below(3));
        const bool mixed = Chance(10);
        QString s;
        s.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i)
            s += QChar(mixed ? AnyDigit() : Digit(family, static_cast<int>(Below(10))));
        return s;
    }

private:
    // The bound must be at least 1: the bulk source in LongText takes a remainder by it, and no
    // number lies below 0.
    std::uint64_t Below(std::uint64_t n) { return draw_(n); }
    // A draw of 0 counts as yes for any percentage above 0, so shrinking leads towards the yes
    // branch: Chance(85) in Enter shrinks to Key_Return.
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }
    char16_t From(std::u16string_view pool) { return pool[Below(pool.size())]; }

    // Works because the ten digits of each family follow one another in Unicode: family 1 and
    // value 9 give U+0660 + 9 = U+0669. The family must be 0 to 2 and the value 0 to 9.
    static char16_t Digit(int family, int value) {
        static constexpr char16_t zero[] = {u'0', u'\u0660', u'\u06F0'};
        return static_cast<char16_t>(zero[family] + value);
    }
    char16_t AnyDigit() { return Digit(static_cast<int>(Below(3)), static_cast<int>(Below(10))); }
    // Of 20 parts, 12 give a point, 5 the Arabic decimal separator and 3 a comma.
    char16_t Separator() {
        const auto r = Below(20);
        return r < 12 ? u'.' : r < 17 ? u'\u066B' : u',';
    }
    // Twelve equal parts, three of them digits. The last part splits between a zero and a tab,
    // with the zero on the draw of 0.
    char16_t AnyChar() {
        switch (Below(12)) {
        case 0:
        case 1:
        case 2:
            return AnyDigit();
        case 3:
            return Separator();
        case 4:
            return From(LatinLetters);
        case 5:
            return From(ArabicLetters);
        case 6:
            return u'-';
        case 7:
            return u'+';
        case 8:
            return Chance(70) ? u'e' : u'E';
        case 9:
            return u' ';
        case 10:
            return From(Lookalikes);
        default:
            return Below(2) ? u'\t' : u'0';
        }
    }

    // A keyboard gives a tab or a line feed as the Tab or Enter key, not as a character.
    char16_t TypedChar() {
        char16_t c = AnyChar();
        while (c == u'\t' || c == u'\n')
            c = AnyChar();
        return c;
    }

    // A text that reads as one number: blanks, a sign, digits, a separator, an exponent.
    QString Number() {
        QString s;
        if (Chance(20))
            s += QString(static_cast<qsizetype>(1 + Below(3)), Chance(80) ? u' ' : u'\t');
        if (Chance(20))
            s += Chance(70) ? u'-' : u'+';
        // Up to 15 digits before the separator and 6 after it. Either side may be empty, as in
        // ".25" or "12.", but not both: with none drawn, one whole digit is forced, so a lone
        // separator cannot come out.
        std::size_t whole = Below(16);
        std::size_t fraction = Chance(40) ? Below(7) : 0;
        const bool point = fraction > 0 || Chance(10);
        if (whole + fraction == 0)
            whole = 1;
        s += Digits(whole);
        if (point)
            s += QChar(Chance(80) ? u'.' : u'\u066B') + Digits(fraction);
        if (Chance(10)) {
            s += Chance(70) ? u'e' : u'E';
            if (Chance(50))
                s += Chance(50) ? u'-' : u'+';
            s += Digits(1 + Below(3));
        }
        if (Chance(15))
            s += QString(static_cast<qsizetype>(1 + Below(2)), u' ');
        return s;
    }

    // Spoils a text from Number with one change: a character put in anywhere from the front to the
    // very end, a doubled minus in front or a dangling tail. The last kind drops that text for a
    // bare fragment, though its draws have been spent by then.
    QString NearlyANumber() {
        QString s = Number();
        switch (Below(6)) {
        case 0:
            return s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(From(Lookalikes)));
        case 1:
            return s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(Separator()));
        case 2:
            return s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(AnyChar()));
        case 3:
            return QStringLiteral("--") + s;
        case 4:
            return s + QChar(Chance(50) ? u'e' : u'-');
        default: {
            static const char* const bare[] = {"-", ".", "+", "e5", " ", "\t", "-.", ".e1", "1e"};
            return QString::fromLatin1(bare[Below(std::size(bare))]);
        }
        }
    }

    // A long text of one of a few kinds, its length between the two given.
    QString LongText(std::uint64_t shortest, std::uint64_t longest) {
        // The + 1 makes the upper length reachable: 1018 and 1028 give 11 possible lengths. Some
        // kinds add fixed characters on top of n, so "0." with n zeros and a 1 is n + 3 long.
        const auto n = static_cast<qsizetype>(shortest + Below(longest - shortest + 1));
        const auto kind = Below(7);
        // One draw seeds the bulk generator, and its raw output is reduced by a remainder. The C++
        // standard fixes the sequence of mt19937_64 but not that of its distributions, so a seed
        // gives the same text with every standard library.
        std::mt19937_64 bulkRandom(Below(std::uint64_t{1} << 32));
        Source bulk([&bulkRandom](std::uint64_t below) { return bulkRandom() % below; });
        const auto count = static_cast<std::size_t>(n);
        switch (kind) {
        case 0:
            return bulk.Digits(count);
        case 1: {
            QString s = bulk.Digits(count);
            // Place and letter come from this source and not from bulk, so RapidCheck can shrink
            // them one by one while the digits stay as they are. The count must be above 0 for a
            // place to exist.
            s[static_cast<qsizetype>(Below(count))] =
                QChar(Chance(50) ? From(LatinLetters) : From(ArabicLetters));
            return s;
        }
        case 2:
            return QString(n, u' ') + QChar(AnyDigit());
        case 3:
            return QStringLiteral("0.") + QString(n, u'0') + u'1';
        case 4:
            return u'1' + QString(n, u'0');
        case 5:
            return bulk.Digits(count) + QStringLiteral("e-99999");
        default:
            return bulk.RandomText(count);
        }
    }

    // The limits are running totals out of 100: a draw of 65 passes 30, 50 and 62 and stops at 68,
    // for a long text. A new kind has to shift the limits after it, and what remains above 92 goes
    // to the plain prices.
    QString PasteText() {
        const auto r = Below(100);
        if (r < 30)
            return Number();
        if (r < 50)
            return NearlyANumber();
        if (r < 62)
            return HugeTexts()[Below(HugeTexts().size())];
        if (r < 68)
            return LongText(500, 1100);
        if (r < 74) // on either side of the longest text a box takes from a paste
            return LongText(1018, 1028);
        if (r < 87)
            return RandomText(1 + Below(40));
        if (r < 92)
            return {};
        return QString::fromLatin1(PriceTexts[Below(std::size(PriceTexts))]);
    }

    // A price as typed: one of the usual ones or a few digits, in one digit family.
    QString Price() {
        QString s = Chance(60) ? QString::fromLatin1(PriceTexts[Below(std::size(PriceTexts))])
                               : Digits(1 + Below(4));
        const int family = static_cast<int>(Below(3));
        // Only ASCII digits are moved to the drawn family: "385.5" in family 1 becomes
        // Arabic-Indic digits around the same point. Digits that Digits already gave in another
        // family stay, so such a price may keep its first family.
        for (QChar& c : s) {
            if (c >= u'0' && c <= u'9')
                c = QChar(Digit(family, c.unicode() - u'0'));
        }
        if (Chance(10))
            s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(Separator()));
        return s;
    }

    // The first name given stays until Next clears the action.
    void Name(const char* name) {
        if (out_.name.empty())
            out_.name = name;
    }
    // One event for each UTF-16 unit, so an empty text adds no event.
    void TypeText(const QString& text) {
        for (QChar c : text)
            out_.events.push_back({Event::Type, c.unicode()});
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Filled by position, so it depends on Event declaring op, ch, key and mods in this order.
        out_.events.push_back({Event::Key, 0, key, mods});
    }
    void ClickOn(std::u16string_view control) {
        Event e{Event::Click};
        e.control = control;
        out_.events.push_back(e);
    }
    // The event names no control. A caller that wants a certain box has to put a ClickOn before
    // it.
    void PasteHere(QString text, bool selectAll) {
        Event e{Event::Paste};
        e.text = std::move(text);
        e.selectAll = selectAll;
        out_.events.push_back(e);
    }
    void Enter() { Press(Chance(85) ? Qt::Key_Return : Qt::Key_Enter); }

    void TypeNumber() {
        QString s = Digits(1 + Below(8));
        if (Chance(30))
            s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(Separator()));
        TypeText(s);
        if (Chance(10)) { // a sign put in front of the digits already typed
            // Home puts the sign before the digits, and End brings the cursor back behind them for
            // whatever the action types next.
            Press(Qt::Key_Home);
            TypeText(QStringLiteral("-"));
            Press(Qt::Key_End);
        }
    }

    void EditKey() {
        struct K {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int weight;
        };
        // The weights add up to 100 now, but the total is summed from the table, so a row can
        // change without touching anything else.
        static const K keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier, 40},
            {Qt::Key_Delete, Qt::NoModifier, 10},
            {Qt::Key_Left, Qt::NoModifier, 8},
            {Qt::Key_Right, Qt::NoModifier, 8},
            {Qt::Key_Home, Qt::NoModifier, 8},
            {Qt::Key_End, Qt::NoModifier, 8},
            {Qt::Key_Left, Qt::ShiftModifier, 4},
            {Qt::Key_Home, Qt::ShiftModifier, 3},
            {Qt::Key_A, Qt::ControlModifier, 4},
            {Qt::Key_Z, Qt::ControlModifier, 3},
            {Qt::Key_Y, Qt::ControlModifier, 1},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1},
            {Qt::Key_X, Qt::ControlModifier, 1},
            {Qt::Key_C, Qt::ControlModifier, 1},
        };
        int total = 0;
        for (const K& k : keys)
            total += k.weight;
        int r = static_cast<int>(Below(static_cast<std::uint64_t>(total)));
        // Takes each weight off the draw until it falls below zero: 47 less 40 leaves 7, less 10
        // gives -3, so Delete is pressed. As the draw is below the total, some row is always hit.
        for (const K& k : keys) {
            if ((r -= k.weight) < 0)
                return Press(k.key, k.mods);
        }
    }

    // One user action, drawn by weight (in parts of 2,100).
    void Choose() {
        auto r = static_cast<int>(Below(2100));
        // Each call takes its weight off r, so the calls must run in order and a hit must end
        // Choose. A draw of 600 leaves 250 after the number and 50 after the character, and falls
        // below zero at the editing key. The weights must stay under 2,100 together, or the last
        // kinds are never drawn.
        const auto next = [this, &r](int weight, const char* name) {
            if ((r -= weight) >= 0)
                return false;
            Name(name);
            return true;
        };
        if (next(350, "a number"))
            return TypeNumber();
        if (next(200, "a character"))
            return TypeText(QString(QChar(TypedChar())));
        if (next(240, "an editing key"))
            return EditKey();
        if (next(180, "Enter"))
            return Enter();
        if (next(100, "Tab"))
            return Press(Chance(70) ? Qt::Key_Tab : Qt::Key_Backtab);
        if (next(20, "an arrow"))
            return Press(Chance(50) ? Qt::Key_Up : Qt::Key_Down);
        if (next(20, "the space bar"))
            return TypeText(QStringLiteral(" "));
        if (next(160, "a paste")) {
            // Half the pastes go to a box clicked first, the others wherever earlier actions left
            // the cursor.
            if (Chance(50))
                ClickOn(EntryBoxes[Below(std::size(EntryBoxes))]);
            return PasteHere(PasteText(), Chance(80));
        }
        if (next(200, "a button"))
            return ClickOn(Buttons[Below(std::size(Buttons))]);
        if (next(80, "a box"))
            return ClickOn(Boxes[Below(std::size(Boxes))]);
        if (next(140, "an amount, the years and the calculation by keyboard")) {
            if (Chance(50))
                ClickOn(u"Command9"); // the panel away first, if it is shown
            ClickOn(u"Text1");
            if (Chance(25)) {
                PasteHere(PasteText(), true);
            } else {
                // With everything selected the typed number replaces the old amount; otherwise it
                // goes in among what the box holds.
                if (Chance(50))
                    Press(Qt::Key_A, Qt::ControlModifier);
                TypeNumber();
            }
            Enter();
            // Drawn once, before the loop: none, one or two characters of the years are rubbed
            // out. No click leads to the years, so the action counts on Enter to get there.
            for (auto i = Below(3); i > 0; --i)
                Press(Qt::Key_Backspace);
            if (Chance(85)) // else the years as they stand, perhaps none
                TypeText(Digits(1 + Below(2)));
            Enter();
            return Enter();
        }
        if (next(100, "the panel, two prices and the nisab")) {
            ClickOn(u"Command7");
            TypeText(Price());
            Enter();
            TypeText(Price());
            Enter();
            if (Chance(50))
                ClickOn(u"Command9");
            return;
        }
        if (next(30, "the nisab on display as the amount")) {
            // Drawn before the lambda so that both rounds type the same two prices; drawing inside
            // it would give the second round others. The label is thus typed as the amount between
            // two equal calculations.
            const QString gold = Price(), silver = Price();
            const auto nisab = [&] {
                ClickOn(u"Command7");
                TypeText(gold);
                Enter();
                TypeText(silver);
                Enter();
            };
            nisab();
            ClickOn(u"Command9");
            ClickOn(u"Text1");
            Event e{Event::TypeShown};
            e.control = u"Label9";
            out_.events.push_back(e);
            return nisab();
        }
        if (next(50, "a price")) {
            ClickOn(Chance(50) ? u"Text5" : u"Text6");
            TypeText(Price());
            return Enter();
        }
        if (next(40, "a pasted price and the nisab")) {
            if (Chance(50))
                ClickOn(u"Command7");
            const bool gold = Chance(50);
            ClickOn(gold ? u"Text5" : u"Text6");
            // Mostly a text at the limits of a double, pasted over all that the price box holds.
            PasteHere(Chance(70) ? HugeTexts()[Below(HugeTexts().size())] : PasteText(), true);
            Enter();
            // Only after the gold box is a second price typed. For silver, Chance is not even
            // called, so the two paths use different numbers of draws.
            if (gold && Chance(50))
                TypeText(Price());
            return Enter();
        }
        if (next(30, "the panel and the nisab at once")) {
            // The calculation button is clicked with no Enter before it, and half the time with no
            // price typed either.
            ClickOn(u"Command7");
            if (Chance(50))
                TypeText(Price());
            return ClickOn(u"Command8");
        }
        if (next(60, "Tab to a button and press it")) {
            // One to ten Tabs, with no record of where they end: the space or Enter goes to
            // whatever holds the focus by then.
            for (auto i = 1 + Below(10); i > 0; --i)
                Press(Qt::Key_Tab);
            return Chance(50) ? TypeText(QStringLiteral(" ")) : Enter();
        }
        if (next(60, "the panel away"))
            return ClickOn(u"Command9");
        if (next(12, "Esc"))
            return Press(Qt::Key_Escape);
        if (next(20, "the exit button"))
            return ClickOn(u"Command2");
        // The weights above add up to 2,092, so this is reached for draws of 2,092 to 2,099.
        Name("the close box"); // the 8 parts left
        out_.events.push_back({Event::CloseBox});
    }

    Draw draw_;
    Action out_;
};

} // namespace

// Inside exec each dereferenced generator is a draw RapidCheck records, which lets it shrink a
// whole action through its single numbers. A fresh Source for each action keeps one from leaking
// into the next.
rc::Gen<Action> AnyAction() {
    return rc::gen::exec([] {
        Source source(
            [](std::uint64_t below) { return *rc::gen::inRange<std::uint64_t>(0, below); });
        return source.Next();
    });
}

} // namespace zakat::testing
