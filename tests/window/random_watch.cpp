// SPDX-License-Identifier: GPL-3.0-or-later
// The random run's watch on the handlers that calculate, clear and end: each outcome checked
// against the calculation core as the handler returns.
#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "messages/catalogue.h"
#include "random_window.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zakat::testing {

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

QString InDigitsOf(const QString& typed, const std::u16string& written) {
    char16_t zero = u'0';
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'\u0660' && u <= u'\u0669') ||
            (u >= u'\u06F0' && u <= u'\u06F9')) {
            zero = static_cast<char16_t>(u - (u & 0xF));
            break;
        }
    }
    QString text = Q(written);
    if (zero == u'0')
        return text;
    for (QChar& c : text) {
        if (c >= u'0' && c <= u'9')
            c = QChar(static_cast<char16_t>(zero + (c.unicode() - u'0')));
        else if (c == u'.')
            c = QChar(u'\u066B');
    }
    return text;
}

Message InDigitsOf(const QString& typed, Message message) {
    message.text = std::u16string(View(InDigitsOf(typed, message.text)));
    return message;
}

namespace {

// A number as the boxes hold it, read by the C library: every digit family folded to '0'-'9' and
// the Arabic decimal separator to '.', then strtod, which shares no code with the program's
// reading. The boxes hold only numbers or nothing, so no text here is malformed.
double ReadByTheCLibrary(const QString& text) {
    std::string ascii;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'\u0660' && u <= u'\u0669')
            ascii += static_cast<char>('0' + (u - u'\u0660'));
        else if (u >= u'\u06F0' && u <= u'\u06F9')
            ascii += static_cast<char>('0' + (u - u'\u06F0'));
        else if (u == u'\u066B')
            ascii += '.';
        else if (u < 0x80)
            ascii += static_cast<char>(u);
    }
    return std::strtod(ascii.c_str(), nullptr);
}

// Fifteen significant digits as the C library writes them with "%.15G"; zero as "0".
std::u16string WriteByTheCLibrary(double value) {
    if (value == 0)
        return u"0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return std::u16string(buffer, buffer + std::char_traits<char>::length(buffer));
}

// What pressing Command1 does, as the design states it: an empty amount asks for the amount, an
// empty years box for the years; otherwise the zakat is 2.5 % of the amount for each year and
// the remainder is the amount less the zakat as written, and an amount below 2380 also brings up
// the nisab information. A figure beyond the range of a double, anywhere on the way, is refused
// as too large. Worked out here with the C library's arithmetic on the boxes' texts, not with
// the program's calculation.
struct ZakatByTheDesign {
    ZakatCase kind = ZakatCase::Computed;
    std::vector<Message> messages;
    std::u16string zakat, remainder;
};

ZakatByTheDesign Expected(const QString& amountText, const QString& yearsText) {
    if (amountText.isEmpty())
        return {ZakatCase::AmountMissing, {MsgAmountMissing()}, {}, {}};
    if (yearsText.isEmpty())
        return {ZakatCase::YearsMissing, {MsgYearsMissing()}, {}, {}};
    const double amount = ReadByTheCLibrary(amountText);
    const double zakat = ReadByTheCLibrary(yearsText) * (amount * 2.5 / 100);
    const std::u16string zakatText = WriteByTheCLibrary(zakat);
    const double remainder = amount - ReadByTheCLibrary(Q(zakatText));
    if (!std::isfinite(amount) || !std::isfinite(zakat) || !std::isfinite(remainder) ||
        !std::isfinite(ReadByTheCLibrary(Q(zakatText))))
        return {ZakatCase::TooLarge, {MsgNumberTooLarge()}, {}, {}};
    ZakatByTheDesign computed{ZakatCase::Computed, {}, zakatText, WriteByTheCLibrary(remainder)};
    if (amount < 2380)
        computed.messages = {MsgNisabInfo()};
    return computed;
}

// What pressing Command8 does, as the design states it: no price given at all asks for the gold
// price; one price alone gives its nisab in a message; both give the lower nisab on the panel,
// with the note when the amount is positive and below it. A price is not given when its box is
// empty or holds a lone zero of any digit family. A nisab is the price times 85 grams of gold or
// 595 of silver, rounded to the nearest whole number (halfway to even); gold's is formed first,
// and one beyond the 64-bit range is refused as too large.
struct NisabByTheDesign {
    NisabCase kind = NisabCase::Both;
    std::vector<Message> messages;
    std::int64_t gold = 0, silver = 0;
    bool belowNisab = false;
};

bool PriceGiven(const QString& text) {
    return !text.isEmpty() && text != QStringLiteral("0") && text != QStringLiteral("\u0660") &&
           text != QStringLiteral("\u06F0");
}

// The price times the grams, rounded by the C library in its default mode, nearest and halfway
// to even; nothing beyond the 64-bit range.
std::optional<std::int64_t> NisabOf(const QString& price, double grams) {
    const double product = ReadByTheCLibrary(price) * grams;
    if (!std::isfinite(product))
        return std::nullopt;
    const double whole = std::nearbyint(product);
    if (whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

NisabByTheDesign Expected(const QString& goldText, const QString& silverText,
                          const QString& amountText) {
    const bool gold = PriceGiven(goldText), silver = PriceGiven(silverText);
    if (!gold && !silver)
        return {NisabCase::GoldPriceFirst, {MsgGoldPriceFirst()}};
    NisabByTheDesign expected;
    if (gold) {
        const auto nisab = NisabOf(goldText, 85);
        if (!nisab)
            return {NisabCase::GoldTooLarge, {MsgNumberTooLarge()}};
        expected.gold = *nisab;
    }
    if (silver) {
        const auto nisab = NisabOf(silverText, 595);
        if (!nisab)
            return {NisabCase::SilverTooLarge, {MsgNumberTooLarge()}};
        expected.silver = *nisab;
    }
    if (!gold) {
        expected.kind = NisabCase::SilverOnly;
        expected.messages = {InDigitsOf(silverText, MsgSilverOnly(expected.silver))};
    } else if (!silver) {
        expected.kind = NisabCase::GoldOnly;
        expected.messages = {InDigitsOf(goldText, MsgGoldOnly(expected.gold))};
    } else {
        const double amount = ReadByTheCLibrary(amountText);
        const std::int64_t lower = std::min(expected.gold, expected.silver);
        expected.belowNisab = amount > 0 && static_cast<double>(lower) > amount;
    }
    return expected;
}

QString Digits(std::int64_t value) {
    return QString::number(value);
}

} // namespace

// Watches the buttons that calculate, clear and end. Connected after the window's own handlers,
// each check runs just after the handler, however the button was pressed: by a click, by Enter
// or Space, or by code from another handler. The handlers read the boxes and never write the
// ones they read, so the outcome is worked out from the boxes as they stand then.
void RandomWindow::Observe() {
    Form1& f = *form_;
    const auto watch = [&f](Button* button, auto check) {
        QObject::connect(button, &Button::clicked, &f, check);
    };
    watch(f.Command1, [this] {
        const Form1& form = *form_;
        const ZakatByTheDesign expected = Expected(form.Text1->text(), form.Text2->text());
        ++stats_.zakat[ZakatCaseName(expected.kind)];
        ExpectMessagesSince(handlerFrom_, expected.messages, "zakat");
        handlerFrom_ = messages_.shown.size();
        if (expected.kind != ZakatCase::Computed) {
            if (form.Text3->text() != expectedText3_ || form.Text4->text() != expectedText4_)
                Fail("zakat", std::string("a refused calculation (") +
                                  ZakatCaseName(expected.kind) + ") changed the results");
            return;
        }
        // In the digits of the amount.
        expectedText3_ = InDigitsOf(form.Text1->text(), expected.zakat);
        expectedText4_ = InDigitsOf(form.Text1->text(), expected.remainder);
        if (form.Text3->text() != expectedText3_ || form.Text4->text() != expectedText4_)
            Fail("zakat", "the results are " + Readable(form.Text3->text()) + " and " +
                              Readable(form.Text4->text()) + ", the design gives " +
                              Readable(expectedText3_) + " and " + Readable(expectedText4_));
        else if (form.Command1->isEnabled())
            Fail("zakat", "the calculate button is still enabled after a calculation");
    });
    watch(f.Command3, [this] {
        expectedText3_.clear();
        expectedText4_.clear();
        handlerFrom_ = messages_.shown.size();
        if (!form_->Text1->text().isEmpty())
            Fail("new", "a new calculation left the amount " + Readable(form_->Text1->text()));
    });
    watch(f.Command8, [this] {
        const Form1& form = *form_;
        const NisabByTheDesign expected =
            Expected(form.Text5->text(), form.Text6->text(), form.Text1->text());
        ++stats_.nisab[NisabCaseName(expected.kind)];
        allowedHere_.insert(allowedHere_.end(), expected.messages.begin(), expected.messages.end());
        ExpectMessagesSince(handlerFrom_, expected.messages, "nisab");
        handlerFrom_ = messages_.shown.size();
        if (expected.kind != NisabCase::Both)
            return;
        shownBelowNisab_ = expected.belowNisab;
        // Each nisab in the digits of its price; the one shown is the lower, silver's on a tie.
        const bool goldLower = expected.gold < expected.silver;
        const QString nisab =
            InDigitsOf(goldLower ? form.Text5->text() : form.Text6->text(),
                       std::u16string(View(Digits(goldLower ? expected.gold : expected.silver))));
        const QString goldTip =
            InDigitsOf(form.Text5->text(), u"حساب زكاة المال حسب غرام الذهب =  " +
                                               std::u16string(View(Digits(expected.gold))));
        const QString silverTip =
            InDigitsOf(form.Text6->text(), u"حساب زكاة المال حسب غرام الفضة =  " +
                                               std::u16string(View(Digits(expected.silver))));
        if (!form.Label9->isVisible() || form.Label9->text() != nisab || !form.Label10->isVisible())
            Fail("nisab", "the panel shows " + Readable(form.Label9->text()) +
                              (form.Label9->isVisible() ? "" : " (hidden)") + ", expected " +
                              Readable(nisab));
        else if (form.Label11->isVisible() != expected.belowNisab ||
                 (expected.belowNisab && form.Label11->LeftTwips() != 250.0f))
            Fail("nisab", std::string("the no-zakat note is ") +
                              (form.Label11->isVisible() ? "shown" : "hidden") +
                              " for the amount " + Readable(form.Text1->text()) +
                              " and the nisab " + Readable(nisab));
        else if (form.Text5->toolTip() != goldTip || form.Text6->toolTip() != silverTip)
            Fail("nisab", "the tips do not show the two nisabs");
    });
    watch(f.Command2, [this] {
        exitStarted_ = true;
        ExpectMessagesSince(handlerFrom_, {MsgExitReminder()}, "exit");
        handlerFrom_ = messages_.shown.size();
    });
}

} // namespace zakat::testing
