// SPDX-License-Identifier: GPL-3.0-or-later
// The long random run: a seeded stream of keys, pastes and clicks played on the real window, with
// the window's rules checked after every event. When the program ends (the exit button, Esc, the
// close box) the rest of the stream goes on in a fresh window. A failure names the seed and the
// shortest prefix of the stream that fails, event by event.
//
// Keys go to the focused control the way the fixture sends them. Clicks go through the window's
// platform window at the centre of the control, so they land where a user's would: on the panel
// when it covers the control, nowhere when the control lies outside the window, and not at all
// on a disabled button.
#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "fixture.h"

#include <QClipboard>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zakat::testing {
namespace {

// ---- Events --------------------------------------------------------------------------------

struct Event {
    enum Op { Type, Key, Paste, Click, CloseBox } op = Type;
    char16_t ch = 0;                             // Type: one character, one key
    Qt::Key key = Qt::Key_unknown;               // Key
    Qt::KeyboardModifiers mods = Qt::NoModifier; // Key
    QString text;                                // Paste: what the clipboard holds
    bool selectAll = true;                       // Paste: Ctrl+A before Ctrl+V
    std::u16string_view control;                 // Click: the control under the pointer
};

std::string Hex(unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", value);
    return buffer;
}

// ASCII as it stands, anything else as \uXXXX, so that digits of every family and right-to-left
// letters read unambiguously in a terminal; a long text shows its length, head and tail.
std::string Readable(const QString& text) {
    const auto piece = [&text](qsizetype from, qsizetype to) {
        std::string out;
        for (qsizetype i = from; i < to; ++i) {
            const char16_t c = text[i].unicode();
            if (c == u'\\' || c == u'"')
                out += '\\', out += static_cast<char>(c);
            else if (c >= 0x20 && c < 0x7F)
                out += static_cast<char>(c);
            else
                out += "\\u" + Hex(c);
        }
        return out;
    };
    constexpr qsizetype Shown = 24;
    if (text.size() <= 3 * Shown)
        return '"' + piece(0, text.size()) + '"';
    return std::to_string(text.size()) + " chars \"" + piece(0, Shown) + "\" ... \"" +
           piece(text.size() - Shown, text.size()) + '"';
}

std::string KeyName(Qt::Key key, Qt::KeyboardModifiers mods) {
    std::string name;
    if (mods & Qt::ControlModifier)
        name += "Ctrl+";
    if (mods & Qt::ShiftModifier)
        name += "Shift+";
    if (mods & Qt::KeypadModifier)
        name += "Keypad+";
    switch (key) {
    case Qt::Key_Return:
        return name + "Enter";
    case Qt::Key_Enter:
        return name + "Enter";
    case Qt::Key_Backspace:
        return name + "Backspace";
    case Qt::Key_Delete:
        return name + "Delete";
    case Qt::Key_Tab:
        return name + "Tab";
    case Qt::Key_Backtab:
        return name + "Backtab";
    case Qt::Key_Left:
        return name + "Left";
    case Qt::Key_Right:
        return name + "Right";
    case Qt::Key_Up:
        return name + "Up";
    case Qt::Key_Down:
        return name + "Down";
    case Qt::Key_Home:
        return name + "Home";
    case Qt::Key_End:
        return name + "End";
    case Qt::Key_Escape:
        return name + "Esc";
    default:
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return name + static_cast<char>('A' + (key - Qt::Key_A));
        return name + "key " + Hex(static_cast<unsigned>(key));
    }
}

std::string Describe(const Event& e) {
    switch (e.op) {
    case Event::Type:
        return "type " + Readable(QString(QChar(e.ch)));
    case Event::Key:
        return "key " + KeyName(e.key, e.mods);
    case Event::Paste:
        return std::string(e.selectAll ? "paste over all " : "paste at the cursor ") +
               Readable(e.text);
    case Event::Click:
        return "click at the centre of " + QString(Q(e.control)).toStdString();
    case Event::CloseBox:
        return "close the window by its close box";
    }
    return {};
}

// ---- The random stream -----------------------------------------------------------------------
//
// Built from short user actions (type a number, enter an amount and calculate, open the panel and
// enter two prices, paste, click a button, ...), each a few events. The generator draws with
// plain modulo arithmetic on std::mt19937_64, whose output the standard fixes, so a seed gives
// the same stream with every compiler and library.

constexpr std::u16string_view ArabicLetters = u"ابتثجحخدذرزسشصضطظعغفقكلمنهوي";
constexpr std::u16string_view LatinLetters =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Characters that look as if they might belong in a number but do not: a no-break space, the
// Arabic thousands separator, the Arabic comma, a tatweel, a right-to-left mark, a line feed.
constexpr std::u16string_view Lookalikes = u"\u00A0\u066C\u060C\u0640\u200F\n%$,";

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
        t.push_back(QString(400, u'9'));
        t.push_back(QString(400, u'7') + u'.' + QString(400, u'3'));
        t.push_back(u'-' + QString(400, u'8'));
        t.push_back(QStringLiteral("0.") + QString(400, u'0') + u'5');
        t.push_back(QString(400, QChar(0x0669)));
        return t;
    }();
    return texts;
}

constexpr const char* PriceTexts[] = {"50", "2",  "0",   "0.5",   "385.5",  "386", "55",
                                      "56", "10", "40",  "5.714", "1",      "00",  "0.0",
                                      "-5", "9",  "3.5", "1190",  "32767.5"};

class Source {
public:
    explicit Source(std::uint64_t seed)
        : rng_(seed) {}

    std::vector<Event> Stream(std::size_t count) {
        out_.clear();
        while (out_.size() < count)
            Action();
        out_.resize(count);
        return std::move(out_);
    }

private:
    std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }
    char16_t From(std::u16string_view pool) { return pool[Below(pool.size())]; }

    static char16_t Digit(int family, int value) {
        static constexpr char16_t zero[] = {u'0', u'\u0660', u'\u06F0'};
        return static_cast<char16_t>(zero[family] + value);
    }
    char16_t AnyDigit() { return Digit(static_cast<int>(Below(3)), static_cast<int>(Below(10))); }
    char16_t Separator() {
        const auto r = Below(20);
        return r < 12 ? u'.' : r < 17 ? u'\u066B' : u',';
    }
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

    // Digits of one family (now and then mixed), as a user would type them.
    QString Digits(std::size_t n) {
        const int family = static_cast<int>(Below(3));
        const bool mixed = Chance(10);
        QString s;
        for (std::size_t i = 0; i < n; ++i)
            s += QChar(mixed ? AnyDigit() : Digit(family, static_cast<int>(Below(10))));
        return s;
    }

    // A text that reads as one number: blanks, a sign, digits, a separator, an exponent.
    QString Number() {
        QString s;
        if (Chance(20))
            s += QString(static_cast<qsizetype>(1 + Below(3)), Chance(80) ? u' ' : u'\t');
        if (Chance(20))
            s += Chance(70) ? u'-' : u'+';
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

    QString RandomText(std::size_t n) {
        QString s;
        s.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i)
            s += QChar(AnyChar());
        return s;
    }

    QString LongText(std::uint64_t shortest, std::uint64_t longest) {
        const auto n = static_cast<qsizetype>(shortest + Below(longest - shortest + 1));
        switch (Below(7)) {
        case 0:
            return Digits(static_cast<std::size_t>(n));
        case 1: {
            QString s = Digits(static_cast<std::size_t>(n));
            s[static_cast<qsizetype>(Below(static_cast<std::uint64_t>(n)))] =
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
            return Digits(static_cast<std::size_t>(n)) + QStringLiteral("e-99999");
        default:
            return RandomText(static_cast<std::size_t>(n));
        }
    }

    QString PasteText() {
        const auto r = Below(100);
        if (r < 30)
            return Number();
        if (r < 50)
            return NearlyANumber();
        if (r < 62)
            return HugeTexts()[Below(HugeTexts().size())];
        if (r < 72)
            return LongText(5000, 20000);
        if (r < 74) // beyond 32,767 characters, the longest text a line edit takes by default
            return LongText(32000, 40000);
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
        for (QChar& c : s) {
            if (c >= u'0' && c <= u'9')
                c = QChar(Digit(family, c.unicode() - u'0'));
        }
        if (Chance(10))
            s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(Separator()));
        return s;
    }

    static Event Of(Event::Op op, char16_t ch = 0) {
        Event e;
        e.op = op;
        e.ch = ch;
        return e;
    }
    void TypeText(const QString& text) {
        for (QChar c : text)
            out_.push_back(Of(Event::Type, c.unicode()));
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Event e = Of(Event::Key);
        e.key = key;
        e.mods = mods;
        out_.push_back(e);
    }
    void ClickOn(std::u16string_view control) {
        Event e = Of(Event::Click);
        e.control = control;
        out_.push_back(e);
    }
    void PasteHere(QString text, bool selectAll) {
        Event e = Of(Event::Paste);
        e.text = std::move(text);
        e.selectAll = selectAll;
        out_.push_back(e);
    }
    void Enter() { Press(Chance(85) ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier); }

    void TypeNumber() {
        QString s = Digits(1 + Below(8));
        if (Chance(30))
            s.insert(static_cast<qsizetype>(Below(s.size() + 1)), QChar(Separator()));
        TypeText(s);
        if (Chance(10)) { // a sign put in front of the digits already typed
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
        for (const K& k : keys) {
            if ((r -= k.weight) < 0) {
                Press(k.key, k.mods);
                return;
            }
        }
    }

    static constexpr std::u16string_view Buttons[] = {u"Command1", u"Command3", u"Command4",
                                                      u"Command5", u"Command6", u"Command7",
                                                      u"Command8", u"Command9"};
    static constexpr std::u16string_view Boxes[] = {u"Text1", u"Text2", u"Text3",
                                                    u"Text4", u"Text5", u"Text6"};
    static constexpr std::u16string_view EntryBoxes[] = {u"Text1", u"Text2", u"Text5", u"Text6"};

    // One user action, drawn by weight (in twentieths of a percent).
    void Action() {
        auto r = static_cast<int>(Below(2000));
        const auto next = [&r](int weight) { return (r -= weight) < 0; };
        if (next(420))
            return TypeNumber();
        if (next(200))
            return TypeText(QString(QChar(TypedChar())));
        if (next(240))
            return EditKey();
        if (next(180))
            return Enter();
        if (next(100))
            return Press(Chance(70) ? Qt::Key_Tab : Qt::Key_Backtab);
        if (next(20))
            return Press(Chance(50) ? Qt::Key_Up : Qt::Key_Down);
        if (next(20))
            return TypeText(QStringLiteral(" "));
        if (next(160)) {
            if (Chance(50))
                ClickOn(EntryBoxes[Below(std::size(EntryBoxes))]);
            return PasteHere(PasteText(), Chance(80));
        }
        if (next(200))
            return ClickOn(Buttons[Below(std::size(Buttons))]);
        if (next(80))
            return ClickOn(Boxes[Below(std::size(Boxes))]);
        if (next(140)) { // an amount, the years, and the calculation by keyboard
            if (Chance(50))
                ClickOn(u"Command9"); // the panel away first, if it is shown
            ClickOn(u"Text1");
            if (Chance(25)) {
                PasteHere(PasteText(), true);
            } else {
                if (Chance(50))
                    Press(Qt::Key_A, Qt::ControlModifier);
                TypeNumber();
            }
            Enter();
            for (auto i = Below(3); i > 0; --i)
                Press(Qt::Key_Backspace);
            TypeText(Digits(1 + Below(2)));
            Enter();
            return Enter();
        }
        if (next(100)) { // the panel, two prices, the nisab
            ClickOn(u"Command7");
            TypeText(Price());
            Enter();
            TypeText(Price());
            Enter();
            if (Chance(50))
                ClickOn(u"Command9");
            return;
        }
        if (next(50)) {
            ClickOn(Chance(50) ? u"Text5" : u"Text6");
            TypeText(Price());
            return Enter();
        }
        if (next(60))
            return ClickOn(u"Command9");
        if (next(12))
            return Press(Qt::Key_Escape);
        if (next(10))
            return ClickOn(u"Command2");
        if (next(8))
            return out_.push_back(Of(Event::CloseBox));
        return TypeNumber();
    }

    std::mt19937_64 rng_;
    std::vector<Event> out_;
};

// ---- Playing and checking ----------------------------------------------------------------------

const char* ZakatCaseName(ZakatCase c) {
    switch (c) {
    case ZakatCase::AmountMissing:
        return "AmountMissing";
    case ZakatCase::YearsMissing:
        return "YearsMissing";
    case ZakatCase::TooLarge:
        return "TooLarge";
    case ZakatCase::Computed:
        return "Computed";
    }
    return "?";
}

const char* NisabCaseName(NisabCase c) {
    switch (c) {
    case NisabCase::SilverOnly:
        return "SilverOnly";
    case NisabCase::GoldPriceFirst:
        return "GoldPriceFirst";
    case NisabCase::GoldOnly:
        return "GoldOnly";
    case NisabCase::Both:
        return "Both";
    case NisabCase::GoldTooLarge:
        return "GoldTooLarge";
    case NisabCase::SilverTooLarge:
        return "SilverTooLarge";
    }
    return "?";
}

std::string Name(const QWidget* widget) {
    if (widget == nullptr)
        return "nothing";
    const QString name = widget->objectName();
    return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

struct Stats {
    std::size_t events = 0, windows = 0, messages = 0, notNumeric = 0;
    std::map<std::string, int> zakat, nisab, exits;
    double slowestMs = 0;
    std::string slowest;
};

struct Played {
    bool failed = false;
    std::size_t failedAt = 0; // the event after which a rule was broken
    std::string rule;         // which rule, in one word
    std::string detail;
    std::vector<std::string> log;          // each event as played: what it was and where it went
    std::vector<std::size_t> windowStarts; // the events that a fresh window took, after an end
    Stats stats;
};

class RandomRunTest : public FormTest {
protected:
    // A rule of a test's own, checked after every event besides the window's rules; it returns
    // "" while the rule holds.
    std::function<std::string()> extraRule;

    Played Play(const std::vector<Event>& events, std::size_t count, bool keepLog) {
        played_ = Played{};
        FreshWindow();
        for (std::size_t i = 0; i < count && !played_.failed; ++i) {
            const Event& e = events[i];
            const auto start = std::chrono::steady_clock::now();
            std::string where;
            try {
                where = Deliver(e);
                QApplication::processEvents();
            } catch (const std::exception& ex) {
                Fail("exception", std::string("an exception reached the test: ") + ex.what());
            } catch (...) {
                Fail("exception", "an exception of unknown type reached the test");
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            Stats& s = played_.stats;
            ++s.events;
            if (ms > s.slowestMs) {
                s.slowestMs = ms;
                s.slowest = Describe(e);
            }
            if (keepLog)
                played_.log.push_back(Describe(e) + where);
            if (!played_.failed)
                CheckAfterEvent(e);
            if (played_.failed) {
                played_.failedAt = i;
                break;
            }
            if (exitStarted_) {
                FreshWindow();
                played_.windowStarts.push_back(i + 1);
            }
        }
        return played_;
    }

private:
    // ---- The window, observed --------------------------------------------------------------

    void FreshWindow() {
        form.reset(); // first, so that nothing of the ended window outlives it
        messages.shown.clear();
        messages.onShow = nullptr;
        pacer.runs.clear();
        form = std::make_unique<Form1>(messages, pacer, u'.');
        Observe();
        ShowAndActivate();
        if (pacer.runs.empty())
            Fail("startup", "the window was not activated");
        pacer.runs.clear();
        expectedText3_.clear();
        expectedText4_.clear();
        shownBelowNisab_ = false;
        exitStarted_ = false;
        messagesSeen_ = 0;
        allowedHere_.clear();
        pasteExpected_ = {};
        lastHit_ = nullptr;
        ++played_.stats.windows;
    }

    // Wraps the handlers of the buttons that calculate, clear and end, so that the expected
    // outcome is worked out just before the handler runs and compared just after: a press by a
    // click, by Enter or Space, or by code from another handler all come through here.
    void Observe() {
        Form1& f = *form;
        f.Command1.Click = [this, original = f.Command1.Click] {
            const ZakatOutcome expected =
                CalculateZakat(View(form->Text1->Text()), View(form->Text2->Text()), u'.');
            const QString before3 = form->Text3->Text(), before4 = form->Text4->Text();
            const std::size_t shownBefore = messages.shown.size();
            ++played_.stats.zakat[ZakatCaseName(expected.kind)];
            original();
            std::vector<Message> want;
            switch (expected.kind) {
            case ZakatCase::AmountMissing:
                want = {MsgAmountMissing()};
                break;
            case ZakatCase::YearsMissing:
                want = {MsgYearsMissing()};
                break;
            case ZakatCase::TooLarge:
                want = {MsgNumberTooLarge()};
                break;
            case ZakatCase::Computed:
                if (expected.belowHint)
                    want = {MsgNisabInfo()};
                break;
            }
            ExpectMessagesSince(shownBefore, want, "zakat");
            if (expected.kind != ZakatCase::Computed) {
                if (form->Text3->Text() != before3 || form->Text4->Text() != before4)
                    Fail("zakat", std::string("a refused calculation (") +
                                      ZakatCaseName(expected.kind) + ") changed the results");
                return;
            }
            expectedText3_ = Q(expected.zakatText);
            expectedText4_ = Q(expected.remainderText);
            if (form->Text3->Text() != expectedText3_ || form->Text4->Text() != expectedText4_)
                Fail("zakat", "the results are " + Readable(form->Text3->Text()) + " and " +
                                  Readable(form->Text4->Text()) + ", CalculateZakat gives " +
                                  Readable(expectedText3_) + " and " + Readable(expectedText4_));
            else if (!IsNumericText(expected.zakatText) || !IsNumericText(expected.remainderText))
                Fail("zakat", "a result does not read back as a number: " +
                                  Readable(expectedText3_) + ", " + Readable(expectedText4_));
            else if (form->Command1->Enabled())
                Fail("zakat", "the calculate button is still enabled after a calculation");
        };
        f.Command3.Click = [this, original = f.Command3.Click] {
            original();
            expectedText3_.clear();
            expectedText4_.clear();
            if (!form->Text1->Text().isEmpty())
                Fail("new", "a new calculation left the amount " + Readable(form->Text1->Text()));
        };
        f.Command8.Click = [this, original = f.Command8.Click] {
            const NisabOutcome expected =
                CalculateNisab(View(form->Text5->Text()), View(form->Text6->Text()),
                               View(form->Text1->Text()), u'.');
            const std::size_t shownBefore = messages.shown.size();
            ++played_.stats.nisab[NisabCaseName(expected.kind)];
            std::vector<Message> want;
            switch (expected.kind) {
            case NisabCase::SilverOnly:
                want = {MsgSilverOnly(expected.silverNisab)};
                break;
            case NisabCase::GoldPriceFirst:
                want = {MsgGoldPriceFirst()};
                break;
            case NisabCase::GoldOnly:
                want = {MsgGoldOnly(expected.goldNisab)};
                break;
            case NisabCase::GoldTooLarge:
            case NisabCase::SilverTooLarge:
                want = {MsgNumberTooLarge()};
                break;
            case NisabCase::Both:
                break;
            }
            allowedHere_.insert(allowedHere_.end(), want.begin(), want.end());
            original();
            ExpectMessagesSince(shownBefore, want, "nisab");
            if (expected.kind != NisabCase::Both)
                return;
            shownBelowNisab_ = expected.belowNisab;
            if (!form->Label9->Visible() || form->Label9->Caption() != Q(expected.nisabText) ||
                !form->Label10->Visible())
                Fail("nisab", "the panel shows " + Readable(form->Label9->Caption()) +
                                  (form->Label9->Visible() ? "" : " (hidden)") +
                                  ", CalculateNisab gives " + Readable(Q(expected.nisabText)));
            else if (form->Label11->Visible() != expected.belowNisab ||
                     (expected.belowNisab && form->Label11->Left() != 250.0f))
                Fail("nisab", "the no-zakat note does not match belowNisab");
            else if (form->Text5->ToolTipText() != Q(expected.goldTip) ||
                     form->Text6->ToolTipText() != Q(expected.silverTip))
                Fail("nisab", "the tips do not show the two nisabs");
        };
        f.Command2.Click = [this, original = f.Command2.Click] {
            exitStarted_ = true;
            const std::size_t shownBefore = messages.shown.size();
            original();
            ExpectMessagesSince(shownBefore, {MsgExitReminder()}, "exit");
        };
    }

    // ---- Delivering one event --------------------------------------------------------------

    QWidget* Target() {
        QWidget* focused = Focused();
        return focused != nullptr ? focused : form.get();
    }

    // Returns where the event went, for the log.
    std::string Deliver(const Event& e) {
        Window& window = *form;
        switch (e.op) {
        case Event::Type: {
            QWidget* target = Target();
            if (e.ch == u' ') {
                // A blank comes from the space bar, which also presses a focused button.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                QStringLiteral(" "));
                QApplication::sendEvent(target, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                                  QStringLiteral(" "));
                QApplication::sendEvent(target, &release);
            } else {
                TypeChar(target, QChar(e.ch));
            }
            return " -> " + Name(target);
        }
        case Event::Key: {
            QWidget* target = Target();
            Key(target, e.key, e.mods);
            return " -> " + Name(target);
        }
        case Event::Paste: {
            QWidget* target = Target();
            QApplication::clipboard()->setText(e.text);
            // Pasted over the whole text of an entry box, the text stays if it is a number and
            // goes if it is not.
            for (TextBox* box : {&form->Text1, &form->Text2, &form->Text5, &form->Text6}) {
                if (e.selectAll && target == box->widget())
                    pasteExpected_ = {box, IsNumericText(View(e.text)) ? e.text : QString()};
            }
            if (e.selectAll)
                Key(target, Qt::Key_A, Qt::ControlModifier);
            Key(Target(), Qt::Key_V, Qt::ControlModifier);
            return " -> " + Name(target);
        }
        case Event::Click: {
            QWidget* control = form->ControlNamed(e.control).widget();
            const QPoint centre = control->mapTo(&window, control->rect().center());
            if (!window.rect().contains(centre))
                return " -> outside the window, nothing";
            lastHit_ = window.childAt(centre);
            const std::string hit = Name(lastHit_);
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
            return " -> hit " + hit;
        }
        case Event::CloseBox:
            window.close();
            return {};
        }
        return {};
    }

    // ---- The rules -------------------------------------------------------------------------

    void Fail(const std::string& rule, const std::string& detail) {
        if (played_.failed)
            return;
        played_.failed = true;
        played_.rule = rule;
        played_.detail = detail;
    }

    void ExpectMessagesSince(std::size_t from, const std::vector<Message>& want,
                             const std::string& rule) {
        std::vector<Message> got;
        for (std::size_t i = from; i < messages.shown.size(); ++i)
            got.push_back(messages.shown[i].message);
        if (got != want) {
            std::string detail = "expected " + std::to_string(want.size()) + " message(s), got:";
            for (const Message& m : got)
                detail += " [" + Readable(Q(m.title)) + ": " + Readable(Q(m.text)) + "]";
            Fail(rule, detail);
        }
    }

    static bool InCatalogue(const Message& m) {
        static const std::vector<Message> fixed = {
            MsgAmountMissing(),  MsgYearsMissing(), MsgNotNumeric(),
            MsgGoldPriceFirst(), MsgExitReminder(), MsgNumberTooLarge(),
            MsgAbout(),          MsgNisabInfo(),    MsgWhatsNew()};
        return std::find(fixed.begin(), fixed.end(), m) != fixed.end();
    }

    void CheckAfterEvent(const Event& e) {
        Form1& f = *form;
        Stats& s = played_.stats;

        // Every message comes from the catalogue; the two partial nisab messages only from a
        // calculation that gives them, with its number.
        for (; messagesSeen_ < messages.shown.size(); ++messagesSeen_) {
            const Message& m = messages.shown[messagesSeen_].message;
            ++s.messages;
            if (m == MsgNotNumeric())
                ++s.notNumeric;
            const bool allowed =
                InCatalogue(m) ||
                std::find(allowedHere_.begin(), allowedHere_.end(), m) != allowedHere_.end();
            if (!allowed)
                return Fail("message", "not a catalogue message: " + Readable(Q(m.text)));
        }
        allowedHere_.clear();

        // The program ends only through the exit sequence, and every way out ends it.
        if (f.window().Ended() != exitStarted_)
            return Fail("exit", exitStarted_ ? "the exit button ran but the program did not end"
                                             : "the program ended without the exit button");
        const bool wayOut = e.op == Event::CloseBox ||
                            (e.op == Event::Key && e.key == Qt::Key_Escape) ||
                            (e.op == Event::Click && lastHit_ == f.Command2.widget());
        lastHit_ = nullptr;
        if (wayOut && !exitStarted_)
            return Fail("exit", Describe(e) + " did not start the exit sequence");
        if (exitStarted_) {
            if (messages.shown.empty() || messages.shown.back().message != MsgExitReminder())
                return Fail("exit", "the last message before the end is not the reminder");
            if (f.window().isVisible())
                return Fail("exit", "the window is still shown after the end");
            const std::string route = e.op == Event::CloseBox ? "close box"
                                      : e.op == Event::Click  ? "click"
                                      : e.op == Event::Key && e.key == Qt::Key_Escape
                                          ? "Esc"
                                          : "key on the button";
            ++s.exits[route];
        }

        // The entry boxes hold "" or a number.
        for (TextBox* box : {&f.Text1, &f.Text2, &f.Text5, &f.Text6}) {
            const QString text = box->Text();
            if (!text.isEmpty() && !IsNumericText(View(text), u'.'))
                return Fail("entry", Name(box->widget()) + " holds " + Readable(text));
        }

        if (pasteExpected_.box != nullptr) {
            const PasteExpected expected = std::exchange(pasteExpected_, {});
            if (expected.box->Text() != expected.text)
                return Fail("paste", Name(expected.box->widget()) + " holds " +
                                         Readable(expected.box->Text()) + " after the paste, not " +
                                         Readable(expected.text));
        }

        // The results change only through a calculation or a new one.
        if (f.Text3.Text() != expectedText3_ || f.Text4.Text() != expectedText4_)
            return Fail("results", "the results are " + Readable(f.Text3.Text()) + " and " +
                                       Readable(f.Text4.Text()) + ", expected " +
                                       Readable(expectedText3_) + " and " +
                                       Readable(expectedText4_));

        // A nisab on display belongs to the prices on display.
        if (f.Label9.Visible() != f.Label10.Visible())
            return Fail("nisab", "the nisab and its note are not shown together");
        if (f.Label9.Visible()) {
            const NisabOutcome now =
                CalculateNisab(View(f.Text5.Text()), View(f.Text6.Text()), u"", u'.');
            if (now.kind != NisabCase::Both || f.Label9.Caption() != Q(now.nisabText))
                return Fail("nisab", "the panel shows " + Readable(f.Label9.Caption()) +
                                         " for the prices " + Readable(f.Text5.Text()) + " and " +
                                         Readable(f.Text6.Text()) + ", which give " +
                                         (now.kind == NisabCase::Both ? Readable(Q(now.nisabText))
                                                                      : NisabCaseName(now.kind)));
        }
        if (f.Label11.Visible() && !(f.Label9.Visible() && shownBelowNisab_))
            return Fail("nisab", "the no-zakat note is shown without a nisab above the amount");

        if (extraRule) {
            const std::string broken = extraRule();
            if (!broken.empty())
                return Fail("extra", broken);
        }
    }

    struct PasteExpected {
        TextBox* box = nullptr;
        QString text;
    };
    PasteExpected pasteExpected_;
    const QWidget* lastHit_ = nullptr; // what the last click landed on
    Played played_;
    QString expectedText3_, expectedText4_;
    bool shownBelowNisab_ = false;
    bool exitStarted_ = false;
    std::size_t messagesSeen_ = 0;
    std::vector<Message> allowedHere_;

protected:
    // ---- On a failure: the shortest failing prefix -----------------------------------------

    struct Shrunk {
        std::size_t prefix = 0;     // the shortest prefix of the stream that fails
        std::size_t windowAt = 0;   // where, in it, the last fresh window starts
        bool fromWindow = false;    // the events from windowAt on fail on their own
        bool reproduced = false;    // the prefix fails again when replayed, one event less not
        std::vector<Event> reduced; // fewer events that still fail the same rule
        Played last;
    };

    bool Fails(const std::vector<Event>& events, const std::string& rule) {
        replayed_ += events.size();
        const Played p = Play(events, events.size(), false);
        return p.failed && (rule.empty() || p.rule == rule);
    }

    Shrunk Shrink(const std::vector<Event>& stream, const Played& first) {
        Shrunk out;
        // The rules are checked after every event and the run stops at the first event that
        // breaks one, so no shorter prefix of the stream fails: the shortest failing prefix ends
        // at that event. Replaying it, and it less its last event, on fresh windows confirms
        // that the window is replayed alike.
        out.prefix = first.failedAt + 1;
        const std::vector<Event> prefix(stream.begin(),
                                        stream.begin() + static_cast<std::ptrdiff_t>(out.prefix));
        const Played replay = Play(prefix, prefix.size(), false);
        out.reproduced = replay.failed && replay.rule == first.rule &&
                         replay.failedAt == first.failedAt &&
                         !Fails(std::vector<Event>(prefix.begin(), prefix.end() - 1), "");

        // Events before the last fresh window belong to windows that ended without fault.
        out.windowAt = replay.windowStarts.empty() ? 0 : replay.windowStarts.back();
        const std::vector<Event> tail(prefix.begin() + static_cast<std::ptrdiff_t>(out.windowAt),
                                      prefix.end());
        out.fromWindow = out.windowAt > 0 && Fails(tail, first.rule);
        std::vector<Event> reduced = out.fromWindow ? tail : prefix;

        // Then fewer events: leave out runs of events, halving their length each round, where
        // the rest still breaks the same rule; within a budget of replayed events.
        replayed_ = 0;
        for (std::size_t chunk = std::max<std::size_t>(reduced.size() / 2, 1);
             replayed_ < ReductionBudget; chunk /= 2) {
            for (std::size_t end = reduced.size(); end > 0 && replayed_ < ReductionBudget;) {
                const std::size_t begin = end > chunk ? end - chunk : 0;
                std::vector<Event> without = reduced;
                without.erase(without.begin() + static_cast<std::ptrdiff_t>(begin),
                              without.begin() + static_cast<std::ptrdiff_t>(end));
                if (!without.empty() && Fails(without, first.rule))
                    reduced = std::move(without);
                end = begin;
            }
            if (chunk == 1)
                break;
        }
        out.reduced = reduced;
        out.last = Play(reduced, reduced.size(), true);
        return out;
    }

    std::string Report(std::uint64_t seed, const std::vector<Event>& stream, const Played& first,
                       const Shrunk& shrunk) {
        std::ostringstream out;
        out << "seed " << seed << " (" << stream.size() << " events): rule '" << first.rule
            << "' broken after event " << first.failedAt << ": " << first.detail << "\n";
        out << "shortest failing prefix: events 0.." << shrunk.prefix - 1 << " (" << shrunk.prefix
            << " events)";
        if (shrunk.windowAt > 0)
            out << "; events 0.." << shrunk.windowAt - 1 << " ended earlier windows"
                << (shrunk.fromWindow ? " and are not needed" : ", but are needed to fail");
        out << (shrunk.reproduced ? "; replayed, it fails again and one event less does not\n"
                                  : "; NOT REPRODUCED when replayed on a fresh window\n");
        const std::size_t from = shrunk.fromWindow ? shrunk.windowAt : 0;
        const Played replay =
            Play(std::vector<Event>(stream.begin(),
                                    stream.begin() + static_cast<std::ptrdiff_t>(shrunk.prefix)),
                 shrunk.prefix, true);
        for (std::size_t i = from; i < replay.log.size(); ++i)
            out << "  " << i << ": " << replay.log[i] << "\n";
        out << "reduced to " << shrunk.reduced.size() << " event(s), failing with '"
            << shrunk.last.rule << "': " << shrunk.last.detail << "\n";
        for (std::size_t i = 0; i < shrunk.last.log.size(); ++i)
            out << "  " << i << ": " << shrunk.last.log[i] << "\n";
        return out.str();
    }

    // Enough for a few hundred events to be reduced to a handful; a failure costs a minute at
    // most.
    static constexpr std::size_t ReductionBudget = 40000;
    std::size_t replayed_ = 0;
    std::vector<Event> stream_;
};

std::string Summary(std::uint64_t seed, const Stats& s) {
    std::ostringstream out;
    out << "seed " << seed << ": " << s.events << " events, " << s.windows << " windows, "
        << s.messages << " messages (" << s.notNumeric << " refusals of a text); zakat";
    for (const auto& [name, n] : s.zakat)
        out << ' ' << name << '=' << n;
    out << "; nisab";
    for (const auto& [name, n] : s.nisab)
        out << ' ' << name << '=' << n;
    out << "; exits";
    for (const auto& [name, n] : s.exits)
        out << " [" << name << "]=" << n;
    out << "; slowest event " << s.slowestMs << " ms (" << s.slowest << ")";
    return out.str();
}

constexpr std::uint64_t Seeds[] = {20240601, 7, 0x5EED0F2380ULL};
constexpr std::size_t EventsPerSeed = 4000;

// VELMORA_RANDOM_SEEDS="1,2,3" plays other seeds (VELMORA_RANDOM_EVENTS events each), to look
// further than the fixed ones; a failure it finds is reported with its seed like any other.
std::vector<std::uint64_t> SeedsToPlay(bool& fixed) {
    const QByteArray chosen = qgetenv("VELMORA_RANDOM_SEEDS");
    fixed = chosen.isEmpty();
    if (fixed)
        return {std::begin(Seeds), std::end(Seeds)};
    std::vector<std::uint64_t> seeds;
    for (const QByteArray& seed : chosen.split(','))
        seeds.push_back(seed.trimmed().toULongLong());
    return seeds;
}

std::size_t EventsToPlay() {
    bool ok = false;
    const auto events = qEnvironmentVariableIntValue("VELMORA_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? static_cast<std::size_t>(events) : EventsPerSeed;
}

TEST_F(RandomRunTest, SeededStreamsKeepEveryRule) {
    Stats total;
    bool fixedSeeds = true;
    for (const std::uint64_t seed : SeedsToPlay(fixedSeeds)) {
        stream_ = Source(seed).Stream(EventsToPlay());
        const auto start = std::chrono::steady_clock::now();
        const Played run = Play(stream_, stream_.size(), false);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << Summary(seed, run.stats) << "; " << seconds << " s\n";
        if (run.failed) {
            const Shrunk shrunk = Shrink(stream_, run);
            ADD_FAILURE() << Report(seed, stream_, run, shrunk);
            continue;
        }
        total.events += run.stats.events;
        for (const auto& [name, n] : run.stats.zakat)
            total.zakat[name] += n;
        for (const auto& [name, n] : run.stats.nisab)
            total.nisab[name] += n;
        for (const auto& [name, n] : run.stats.exits)
            total.exits[name] += n;
    }
    if (!fixedSeeds)
        return;
    // A run that never reaches an outcome checks nothing about it: every outcome of both
    // calculations and every way out has come up.
    EXPECT_GE(total.events, 10000u);
    for (ZakatCase c : {ZakatCase::AmountMissing, ZakatCase::YearsMissing, ZakatCase::TooLarge,
                        ZakatCase::Computed})
        EXPECT_GT(total.zakat[ZakatCaseName(c)], 0) << ZakatCaseName(c);
    for (NisabCase c : {NisabCase::SilverOnly, NisabCase::GoldPriceFirst, NisabCase::GoldOnly,
                        NisabCase::Both, NisabCase::GoldTooLarge, NisabCase::SilverTooLarge})
        EXPECT_GT(total.nisab[NisabCaseName(c)], 0) << NisabCaseName(c);
    for (const char* route : {"click", "Esc", "close box", "key on the button"})
        EXPECT_GT(total.exits[route], 0) << route;
}

// The report itself: with a rule of its own that the stream soon breaks, the run names the
// shortest prefix that fails, and the fewer events it reduces it to fail again when played alone.
TEST_F(RandomRunTest, AFailureIsReportedWithTheShortestFailingPrefix) {
    extraRule = [this]() -> std::string {
        return form->Text2->Text().size() > 2 ? "the years box holds more than 2 characters" : "";
    };
    constexpr std::uint64_t seed = 11;
    stream_ = Source(seed).Stream(400);
    const Played run = Play(stream_, stream_.size(), false);
    ASSERT_TRUE(run.failed);
    ASSERT_EQ(run.rule, "extra");
    const Shrunk shrunk = Shrink(stream_, run);
    EXPECT_TRUE(shrunk.reproduced);
    EXPECT_TRUE(Fails(shrunk.reduced, "extra"));
    EXPECT_LT(shrunk.reduced.size(), shrunk.prefix - shrunk.windowAt);
    const std::string report = Report(seed, stream_, run, shrunk);
    EXPECT_NE(report.find("seed 11 (400 events): rule 'extra' broken after event " +
                          std::to_string(run.failedAt)),
              std::string::npos)
        << report;
}

} // namespace
} // namespace zakat::testing
