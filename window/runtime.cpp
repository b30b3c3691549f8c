// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/runtime.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <cmath>
#include <limits>

namespace zakat {

// Wraps Qt widgets as controls that keep their place in twips and report to callbacks the program
// assigns. The twips rectangle is the master copy; pixel geometry is derived from it again after a
// change. Widget subclasses catch Qt's key, paint and show events and hand them to the control
// that owns them, which calls KeyPress, Click or a refit. The window steers its life by shared
// flags: it raises Activate once, holds a close request back while busy, and after End raises
// neither Activate nor Unload.
int TwipsToPixels(float twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

namespace {

// Rounds the four numbers one by one, so the right edge can differ from the rounded sum: left 20
// and width 20 give 1 + 1 = 2 pixels, while 40 twips alone give 3.
QRect PixelRect(const TwipsRect& r) {
    return {TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
            TwipsToPixels(r.height)};
}

// The character code a typed key carries, or -1 for a key that types no character (arrows,
// Delete, Tab, Esc, function keys, a modifier on its own).
int CharacterCode(const QKeyEvent& event) {
    // These keys are settled before the text is looked at, because Esc and Tab carry control
    // characters as text and would otherwise pass for typed ones.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return -1;
    default:
        break;
    }
    // Shift and the keypad flag are dropped first, so Ctrl+Shift+C gives the same 3 as Ctrl+C (C
    // is two after A, plus 1). With Alt held as well, the key falls through to its text.
    const auto mods = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty() || text.front() == QChar(0x7F))
        return -1;
    return text.front().unicode();
}

} // namespace

// ---- Control ---------------------------------------------------------------------------

Control::Control(QWidget* widget, TwipsRect rect)
    : rect_(rect)
    , widget_(widget) {
    // The control keeps a bare pointer and deletes nothing: the widget belongs to its Qt parent.
    widget_->setGeometry(PixelRect(rect_));
}

void Control::SetLeft(float twips) {
    rect_.left = twips;
    ApplyGeometry();
}

void Control::SetTop(float twips) {
    rect_.top = twips;
    ApplyGeometry();
}

bool Control::Visible() const {
    // Asks for the widget's own hidden flag, not isVisible(), which would also be false for a
    // shown control whose panel or window is hidden.
    return !widget_->isHidden();
}

void Control::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

// Moving from 150 to 152 twips stays at pixel 10, so the widget is left alone while rect_ still
// reads back 152.
void Control::ApplyGeometry() {
    const QRect r = PixelRect(rect_);
    if (widget_->geometry() != r)
        widget_->setGeometry(r);
}

// ---- TextBox ---------------------------------------------------------------------------

class TextBox::Edit final : public QLineEdit {
public:
    Edit(TextBox& owner, QWidget* parent)
        : QLineEdit(parent)
        , owner_(owner) {}

    bool flat = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The handler gets a copy of the code, and only a 0 in it has an effect: any other value
        // it writes is dropped and the original key goes on to the line edit.
        int code = CharacterCode(*event);
        if (code >= 0 && owner_.KeyPress) {
            owner_.KeyPress(code);
            if (code == 0) {
                event->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
    }

    // Text committed by an input method is typed too: each of its characters raises KeyPress,
    // and a swallowed one is left out.
    void inputMethodEvent(QInputMethodEvent* event) override {
        const QString committed = event->commitString();
        if (committed.isEmpty() || !owner_.KeyPress) {
            QLineEdit::inputMethodEvent(event);
            return;
        }
        QString kept;
        // Goes by UTF-16 code units, so a character outside the basic plane raises KeyPress twice.
        for (const QChar c : committed) {
            int code = c.unicode();
            owner_.KeyPress(code);
            if (code != 0)
                kept += c;
        }
        // The event is rebuilt with the filtered text but the same preedit, attributes and
        // replacement range, so a composition in progress goes on and the text due for replacement
        // still goes, even if nothing was kept.
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
    }

    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (!flat)
            return;
        // A thin single-line border instead of the sunken frame.
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // A one-pixel pen draws the right and bottom lines one pixel past the rectangle's size, so
        // without the -1 they would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TextBox& owner_;
};

// The edit is created while the TextBox is still being built, so its constructor may only store
// the reference. Control is initialised before edit_, which is why widget() can be read here.
TextBox::TextBox(QWidget* parent, TwipsRect rect)
    : Control(new Edit(*this, parent), rect)
    , edit_(static_cast<Edit*>(widget())) {
    // No length limit: a line edit cuts a longer text at 32,767 characters without a word, so a
    // pasted text that is not a number could lose the part that makes it so and be kept.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    // Typing and SetText both arrive here. Change is looked up at each signal, so it may be
    // assigned or replaced after construction.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        if (Change)
            Change();
    });
}

QString TextBox::Text() const {
    return edit_->text();
}

void TextBox::SetText(const QString& text) {
    edit_->setText(text);
}

void TextBox::SetToolTipText(const QString& tip) {
    edit_->setToolTip(tip);
}

QString TextBox::ToolTipText() const {
    return edit_->toolTip();
}

void TextBox::SetFocus() {
    edit_->setFocus(Qt::OtherFocusReason);
}

QLineEdit* TextBox::edit() const {
    return edit_;
}

void TextBox::SetFlat(bool flat) {
    edit_->flat = flat;
    edit_->setFrame(!flat);
    // With the frame gone the text would touch the drawn border; two pixels on the left and right
    // keep it clear.
    if (flat)
        edit_->setTextMargins(2, 0, 2, 0);
}

// ---- Button ----------------------------------------------------------------------------

class Button::Push final : public QPushButton {
public:
    Push(Button& owner, QWidget* parent)
        : QPushButton(parent)
        , owner_(owner) {}

    QPixmap picture;

protected:
    // Enter calls Press directly, while Space goes to the base class and comes back through
    // clicked. Qt delivers no key events to a disabled widget, so there is no check for that here.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The Enter key of the number pad carries the keypad flag, which must not count as a
        // modifier.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            // Repeats are accepted but press nothing, so holding Enter down raises Click once.
            if (!event->isAutoRepeat())
                owner_.Press();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        if (picture.isNull()) {
            QPushButton::paintEvent(event);
            return;
        }
        // The picture stands centred above the caption, as on a graphical button.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The style draws the bare button only; a caption or icon left in the option would be
        // painted a second time.
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QString caption = text();
        const int textHeight = caption.isEmpty() ? 0 : fontMetrics().height();
        // The size in logical pixels: a picture 64 pixels wide with a ratio of 2 counts as 32.
        const QSize pic = picture.deviceIndependentSize().toSize();
        // Picture and caption are centred as one block: at height 60, with a picture of 32 and
        // text of 16, the picture starts at 6 and the caption at 38.
        const int top = (height() - pic.height() - textHeight) / 2;
        painter.drawPixmap((width() - pic.width()) / 2, top, picture);
        if (!caption.isEmpty()) {
            painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           QPalette::ButtonText));
            painter.drawText(QRect(0, top + pic.height(), width(), textHeight), Qt::AlignCenter,
                             caption);
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(4, 4, -4, -4);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    Button& owner_;
};

Button::Button(QWidget* parent, TwipsRect rect)
    : Control(new Push(*this, parent), rect)
    , push_(static_cast<Push*>(widget())) {
    push_->setAutoDefault(false);
    QObject::connect(push_, &QPushButton::clicked, push_, [this] { Press(); });
}

bool Button::Enabled() const {
    return push_->isEnabled();
}

void Button::SetEnabled(bool enabled) {
    push_->setEnabled(enabled);
}

void Button::SetFocus() {
    push_->setFocus(Qt::OtherFocusReason);
}

// Does not look at Enabled(), so a caller that presses by code must check it first, as the Esc
// shortcut does.
void Button::Press() {
    if (Click)
        Click();
}

QPushButton* Button::button() const {
    return push_;
}

void Button::SetPicture(const QPixmap& picture) {
    push_->picture = picture;
    push_->update();
}

// ---- Label -----------------------------------------------------------------------------

namespace {

// A label that measures its text when it is about to be seen, if a fit fell due while it could
// not be: the first measurement loads the label's font, and the fonts of the labels hidden at
// start (the nisab panel's, the results') would otherwise be loaded before the window shows.
class FittingLabel final : public QLabel {
public:
    using QLabel::QLabel;

    bool fitDue = false;
    std::function<void()> fit;

protected:
    // Qt already counts the label as visible when this event arrives, so the fit measures now
    // instead of falling due again.
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        if (fitDue && fit)
            fit();
    }
};

} // namespace

Label::Label(QWidget* parent, TwipsRect rect, bool autoSize)
    : Control(new FittingLabel(parent), rect)
    , label_(static_cast<QLabel*>(widget()))
    , autoSize_(autoSize) {
    // Left to itself, QLabel guesses the format and would render a caption that looks like markup
    // as rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    static_cast<FittingLabel*>(label_)->fit = [this] { FitToText(); };
}

QString Label::Caption() const {
    return label_->text();
}

void Label::SetCaption(const QString& caption) {
    label_->setText(caption);
    FitToText();
}

// While the label cannot be seen, only fitDue is set, and Width() and Height() keep their old
// values until it is shown. Otherwise the measured pixels become twips: 40 pixels wide is stored
// as 600, which converts back to exactly 40.
void Label::FitToText() {
    if (!autoSize_)
        return;
    auto* fitting = static_cast<FittingLabel*>(label_);
    fitting->fitDue = !label_->isVisible();
    if (fitting->fitDue)
        return;
    const QSize size = label_->sizeHint();
    rect_.width = static_cast<float>(size.width()) * TwipsPerPixel;
    rect_.height = static_cast<float>(size.height()) * TwipsPerPixel;
    ApplyGeometry();
}

QLabel* Label::label() const {
    return label_;
}

// ---- PictureBox and Shape --------------------------------------------------------------

namespace {

class PictureWidget final : public QWidget {
public:
    PictureWidget(QWidget* parent, QColor background, QPixmap picture)
        : QWidget(parent)
        , background_(background)
        , picture_(std::move(picture)) {
        // Qt no longer clears the area before painting, so paintEvent has to fill the whole
        // rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), background_);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QColor background_;
    QPixmap picture_;
};

class OvalWidget final : public QWidget {
public:
    OvalWidget(QWidget* parent, QColor colour, int penPixels)
        : QWidget(parent)
        , colour_(colour)
        , pen_(penPixels) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour_, pen_));
        // The pen straddles the ellipse's path: at a width of 3, 1.5 pixels fall outside it, and
        // the inset keeps them within the widget.
        const qreal inset = pen_ / 2.0;
        painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }

private:
    QColor colour_;
    int pen_;
};

} // namespace

PictureBox::PictureBox(QWidget* parent, TwipsRect rect, QColor background, QPixmap picture)
    : Control(new PictureWidget(parent, background, std::move(picture)), rect) {}

Shape::Shape(QWidget* parent, TwipsRect rect, QColor colour, int penPixels)
    : Control(new OvalWidget(parent, colour, penPixels), rect) {}

// ---- Window ----------------------------------------------------------------------------

Window::Window(float clientWidthTwips, float outerHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , clientWidth_(clientWidthTwips)
    , outerHeight_(outerHeightTwips) {
    ApplyGeometry();
}

// Zero until the window is shown, as no frame is known before; until then the outer height is used
// as the client height.
QSize Window::FramePixels() const {
    if (!isVisible())
        return {0, 0};
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {frame.width() - client.width(), frame.height() - client.height()};
}

void Window::ApplyGeometry() {
    const QSize frame = FramePixels();
    // An outer height of 6000 twips is 400 pixels; under a frame 31 pixels high, 369 remain for
    // the client area. The floor of 1 covers heights smaller than the frame.
    const int height = std::max(1, TwipsToPixels(outerHeight_) - frame.height());
    const QSize client(TwipsToPixels(clientWidth_), height);
    if (size() != client || minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
}

void Window::SetHeight(float twips) {
    outerHeight_ = twips;
    ApplyGeometry();
}

// The constructor's width is that of the client area, so this value grows by the frame once the
// window is shown.
float Window::Width() const {
    return clientWidth_ + static_cast<float>(FramePixels().width()) * TwipsPerPixel;
}

// Stores the requested place; a window the user drags elsewhere does not update it.
void Window::Move(float left, float top) {
    left_ = left;
    top_ = top;
    moved_ = true;
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void Window::SetBackground(QColor colour, QPixmap picture) {
    background_ = colour;
    picture_ = std::move(picture);
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

// Call this once per window: with two shortcuts on Esc, Qt reports the key as ambiguous and
// activates neither. The button must outlive the shortcut, which holds its bare pointer.
void Window::SetCancelButton(Button* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, this, [button] {
        if (button->Enabled())
            button->Press();
    });
}

namespace {

// Once the program has ended, input that was queued meanwhile reaches no control.
class InputAfterEnd final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->isInputEvent() || event->type() == QEvent::Close ||
               event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride;
    }
};

} // namespace

// The flag and the filter are in place before the window hides. exit() only tells the event loop
// to stop, so this returns and the rest of the calling handler still runs.
void Window::End() {
    ended_ = true;
    QCoreApplication::instance()->installEventFilter(new InputAfterEnd(this));
    hide();
    QCoreApplication::exit(0);
}

void Window::SetBusy(bool busy) {
    busy_ = busy;
    if (!busy_ && closePending_) {
        closePending_ = false;
        // Unload runs from the event loop, after the handler that released the window has
        // returned. The program may have ended by then, hence the second look at ended_. Several
        // close requests made while busy end in one Unload.
        QTimer::singleShot(0, this, [this] {
            if (!ended_ && Unload)
                Unload();
        });
    }
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The picture covers the whole window at every height it takes; the colour shows only where
    // it does not.
    const QRect pictureRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    // Without a picture the rectangle is empty and contains nothing, so the colour is always
    // filled in.
    if (!pictureRect.contains(event->rect()))
        painter.fillRect(event->rect(), background_);
    painter.drawPixmap(0, 0, picture_);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame is known only once the window is shown; the outer height counts it.
    ApplyGeometry();
    if (!activated_) {
        // Where no window manager activates the window, its first show counts as activation.
        QTimer::singleShot(250, this, [this] { RaiseActivate(); });
    }
}

void Window::RaiseActivate() {
    if (activated_ || ended_)
        return;
    // Set before the call, so a handler that runs its own event loop, such as a message box,
    // cannot have Activate raised again from inside it.
    activated_ = true;
    if (Activate)
        Activate();
}

void Window::closeEvent(QCloseEvent* event) {
    // Qt never closes the window by itself: the request is turned down and passed to Unload, and
    // without a handler the window stays open.
    event->ignore();
    if (ended_)
        return;
    if (busy_) {
        closePending_ = true;
        return;
    }
    if (Unload)
        Unload();
}

bool Window::event(QEvent* event) {
    // Deferred so that Activate runs after Qt has finished delivering this event. The timer from
    // showEvent may fire as well; RaiseActivate lets the first one through.
    if (event->type() == QEvent::WindowActivate && !activated_)
        QTimer::singleShot(0, this, [this] { RaiseActivate(); });
    return QWidget::event(event);
}

// Measures the full screen, including space taken by task bars: 1920 logical pixels give 28800
// twips.
float ScreenWidth(const QWidget* window) {
    return static_cast<float>(window->screen()->geometry().width()) * TwipsPerPixel;
}

float ScreenHeight(const QWidget* window) {
    return static_cast<float>(window->screen()->geometry().height()) * TwipsPerPixel;
}

} // namespace zakat
