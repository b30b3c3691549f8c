// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_window.h"

#include "calc/nisab.h"
#include "calc/numeric_text.h"
#include "calc/zakat.h"
#include "messages/catalogue.h"

#include <QClipboard>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <initializer_list>
#include <utility>

namespace zakat::testing {

namespace {

// A paste into a box holds at most this many characters; a longer one is refused whole.
constexpr qsizetype LongestPaste = 1024;

std::string Name(const QWidget* widget) {
    if (widget == nullptr)
        return "nothing";
    const QString name = widget->objectName();
    return name.isEmpty() ? std::string(widget->metaObject()->className()) : name.toStdString();
}

// What a paste keeps of a text, in Unicode's own terms: no format character (class Cf: direction
// marks, joiners, the byte-order mark), and no white space at either end.
QString CleanedPaste(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Format)
            kept += c;
    }
    qsizetype from = 0, to = kept.size();
    while (from < to && kept[from].isSpace())
        ++from;
    while (to > from && kept[to - 1].isSpace())
        --to;
    return kept.mid(from, to - from);
}

bool InCatalogue(const Message& m) {
    static const std::vector<Message> fixed = {
        MsgAmountMissing(),  MsgYearsMissing(), MsgNotNumeric(),
        MsgGoldPriceFirst(), MsgExitReminder(), MsgNumberTooLarge(),
        MsgAbout(),          MsgNisabInfo(),    MsgWhatsNew()};
    return std::find(fixed.begin(), fixed.end(), m) != fixed.end();
}

void SendSpace(QWidget* target) {
    // A blank comes from the space bar, which also presses a focused button.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(target, &release);
}

} // namespace

RandomWindow::RandomWindow(Stats& stats, Rule extraRule)
    : stats_(stats)
    , extraRule_(std::move(extraRule)) {
    FreshWindow();
}

RandomWindow::~RandomWindow() = default;

std::string RandomWindow::Play(const Event& e) {
    handlerFrom_ = messages_.shown.size();
    std::string where;
    try {
        where = Deliver(e);
        QApplication::processEvents();
    } catch (const std::exception& ex) {
        Fail("exception", std::string("an exception reached the test: ") + ex.what());
    } catch (...) {
        Fail("exception", "an exception of unknown type reached the test");
    }
    ++stats_.events;
    log_.push_back(Describe(e) + where);
    if (failure_.empty())
        CheckAfterEvent(e);
    if (!failure_.empty()) {
        std::string report = failure_ + "\nthe events this window was given, as played:";
        constexpr std::size_t Shown = 60;
        const std::size_t from = log_.size() > Shown ? log_.size() - Shown : 0;
        if (from > 0)
            report += "\n  ... " + std::to_string(from) + " earlier ones";
        for (std::size_t i = from; i < log_.size(); ++i)
            report += "\n  " + std::to_string(i) + ": " + log_[i];
        return report;
    }
    if (exitStarted_)
        FreshWindow();
    return {};
}

void RandomWindow::FreshWindow() {
    form_.reset(); // first, so that nothing of the ended window outlives it
    messages_.shown.clear();
    pacer_.runs.clear();
    form_ = std::make_unique<Form1>(messages_, pacer_, u'.');
    Observe();
    form_->Show();
    Activate(form_.get());
    for (int i = 0; i < 5 && pacer_.runs.empty(); ++i)
        QApplication::processEvents();
    if (pacer_.runs.empty())
        Fail("startup", "the window was not activated");
    pacer_.runs.clear();
    log_.clear();
    handlerFrom_ = messagesSeen_ = 0;
    allowedHere_.clear();
    expectedText3_.clear();
    expectedText4_.clear();
    shownBelowNisab_ = false;
    exitStarted_ = false;
    lastHit_ = nullptr;
    pasteExpected_ = {};
    ++stats_.windows;
}

// ---- Delivering one event ----------------------------------------------------------------

// Returns where the event went, for the log.
std::string RandomWindow::Deliver(const Event& e) {
    Form1& window = *form_;
    const auto target = [&window]() -> QWidget* {
        QWidget* focused = window.focusWidget();
        return focused != nullptr ? focused : &window;
    };
    switch (e.op) {
    case Event::Type:
        if (e.ch == u' ')
            SendSpace(target());
        else
            TypeChar(target(), QChar(e.ch));
        return " -> " + Name(target());
    case Event::Key: {
        QWidget* to = target();
        Key(to, e.key, e.mods);
        return " -> " + Name(to);
    }
    case Event::Paste: {
        QApplication::clipboard()->setText(e.text);
        if (e.selectAll)
            Key(target(), Qt::Key_A, Qt::ControlModifier);
        QWidget* to = target();
        if (auto* box = qobject_cast<TextBox*>(to))
            ExpectPaste(box, e.text);
        Key(to, Qt::Key_V, Qt::ControlModifier);
        return " -> " + Name(to);
    }
    case Event::Click: {
        const QWidget* control = window.findChild<QWidget*>(Q(e.control));
        if (control == nullptr)
            return " -> no such control";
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
    case Event::TypeShown: {
        const Label* label = window.findChild<Label*>(Q(e.control));
        const QString shown = label != nullptr && label->isVisible() ? label->text() : QString();
        Type(target(), shown);
        return " " + Readable(shown) + " -> " + Name(target());
    }
    }
    return {};
}

// A paste into a box replaces its selection (or goes in at the cursor) with what the paste
// keeps of the text; one that would make the box's text longer than the longest a paste may give
// is refused whole, with the number-too-large message. An entry box that would then hold
// something other than a number is emptied, with the not-a-number message. A read-only box
// takes no paste.
void RandomWindow::ExpectPaste(TextBox* box, const QString& pasted) {
    const QString before = box->text();
    const QString cleaned = CleanedPaste(pasted);
    const qsizetype replaced = box->selectedText().size();
    const qsizetype at = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    PasteExpected expected{box, before, {}, messages_.shown.size()};
    if (box->isReadOnly()) {
        // The box keeps its text, with no message.
    } else if (before.size() - replaced + cleaned.size() > LongestPaste) {
        expected.messages = {MsgNumberTooLarge()};
        ++stats_.refusedPastes;
    } else {
        expected.text = QString(before).replace(at, replaced, cleaned);
        if (!expected.text.isEmpty() && !IsNumericText(View(expected.text), u'.')) {
            expected.text.clear();
            expected.messages = {MsgNotNumeric()};
        }
    }
    pasteExpected_ = std::move(expected);
}

// ---- The rules ---------------------------------------------------------------------------

void RandomWindow::Fail(const std::string& rule, const std::string& detail) {
    if (failure_.empty())
        failure_ = "rule '" + rule + "' broken: " + detail;
}

void RandomWindow::ExpectMessagesSince(std::size_t from, const std::vector<Message>& want,
                                       const std::string& rule) {
    std::vector<Message> got;
    for (std::size_t i = from; i < messages_.shown.size(); ++i)
        got.push_back(messages_.shown[i].message);
    if (got == want)
        return;
    std::string detail = "expected " + std::to_string(want.size()) + " message(s):";
    for (const Message& m : want)
        detail += " [" + Readable(Q(m.text)) + "]";
    detail += "; got:";
    for (const Message& m : got)
        detail += " [" + Readable(Q(m.text)) + "]";
    Fail(rule, detail);
}

void RandomWindow::CheckAfterEvent(const Event& e) {
    const Form1& f = *form_;

    // Every message comes from the catalogue; the two partial nisab messages only from a
    // calculation that gives them, with its number.
    for (; messagesSeen_ < messages_.shown.size(); ++messagesSeen_) {
        const Message& m = messages_.shown[messagesSeen_].message;
        ++stats_.messages;
        if (m == MsgNotNumeric())
            ++stats_.notNumeric;
        const bool allowed = InCatalogue(m) || std::find(allowedHere_.begin(), allowedHere_.end(),
                                                         m) != allowedHere_.end();
        if (!allowed)
            return Fail("message", "not a catalogue message: " + Readable(Q(m.text)));
    }
    allowedHere_.clear();

    // The program ends only through the exit sequence, and every way out ends it.
    if (f.Ended() != exitStarted_)
        return Fail("exit", exitStarted_ ? "the exit button ran but the program did not end"
                                         : "the program ended without the exit button");
    const bool wayOut = e.op == Event::CloseBox ||
                        (e.op == Event::Key && e.key == Qt::Key_Escape) ||
                        (e.op == Event::Click && lastHit_ == f.Command2);
    const bool clicked = e.op == Event::Click && lastHit_ == f.Command2;
    lastHit_ = nullptr;
    if (wayOut && !exitStarted_)
        return Fail("exit", Describe(e) + " did not start the exit sequence");
    if (exitStarted_) {
        if (messages_.shown.empty() || messages_.shown.back().message != MsgExitReminder())
            return Fail("exit", "the last message before the end is not the reminder");
        if (f.isVisible())
            return Fail("exit", "the window is still shown after the end");
        const char* route = e.op == Event::CloseBox                         ? "close box"
                            : clicked                                       ? "click"
                            : e.op == Event::Key && e.key == Qt::Key_Escape ? "Esc"
                                                                            : "key on the button";
        ++stats_.exits[route];
    }

    // The entry boxes hold "" or a number.
    for (const TextBox* box : {f.Text1, f.Text2, f.Text5, f.Text6}) {
        const QString text = box->text();
        if (!text.isEmpty() && !IsNumericText(View(text), u'.'))
            return Fail("entry", Name(box) + " holds " + Readable(text));
    }

    if (pasteExpected_.box != nullptr) {
        const PasteExpected expected = std::exchange(pasteExpected_, {});
        if (expected.box->text() != expected.text)
            return Fail("paste", Name(expected.box) + " holds " + Readable(expected.box->text()) +
                                     " after the paste, not " + Readable(expected.text));
        ExpectMessagesSince(expected.from, expected.messages, "paste");
        if (!failure_.empty())
            return;
    }

    // The results change only through a calculation or a new one.
    if (f.Text3->text() != expectedText3_ || f.Text4->text() != expectedText4_)
        return Fail("results", "the results are " + Readable(f.Text3->text()) + " and " +
                                   Readable(f.Text4->text()) + ", expected " +
                                   Readable(expectedText3_) + " and " + Readable(expectedText4_));

    // A nisab on display belongs to the prices on display. The labels keep their state while
    // the panel is away, so their own state is checked (not hidden), not whether they are seen.
    if (f.Label9->isHidden() != f.Label10->isHidden())
        return Fail("nisab", "the nisab and its note are not shown together");
    if (!f.Label9->isHidden()) {
        const NisabOutcome now =
            CalculateNisab(View(f.Text5->text()), View(f.Text6->text()), u"", u'.');
        const QString lowerPrice =
            now.goldNisab < now.silverNisab ? f.Text5->text() : f.Text6->text();
        if (now.kind != NisabCase::Both ||
            f.Label9->text() != InDigitsOf(lowerPrice, now.nisabText))
            return Fail("nisab", "the panel shows " + Readable(f.Label9->text()) +
                                     " for the prices " + Readable(f.Text5->text()) + " and " +
                                     Readable(f.Text6->text()) + ", which give " +
                                     (now.kind == NisabCase::Both ? Readable(Q(now.nisabText))
                                                                  : NisabCaseName(now.kind)));
    }
    if (!f.Label11->isHidden() && (f.Label9->isHidden() || !shownBelowNisab_))
        return Fail("nisab", "the no-zakat note is shown without a nisab above the amount");

    // While the panel is shown, the focus stays on it: the window's own boxes and buttons take
    // none, by a click or by Tab.
    if (f.Picture1->isVisible() && !f.Ended()) {
        const QWidget* focus = f.focusWidget();
        const std::initializer_list<const QWidget*> onPanel = {f.Text5, f.Text6, f.Command8,
                                                               f.Command9};
        if (focus != nullptr && std::find(onPanel.begin(), onPanel.end(), focus) == onPanel.end())
            return Fail("focus", "the panel is shown and the focus is on " + Name(focus));
    }

    if (extraRule_) {
        const std::string broken = extraRule_(f);
        if (!broken.empty())
            return Fail("extra", broken);
    }
}

} // namespace zakat::testing
