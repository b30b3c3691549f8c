// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/accessibility.h"

#include "messages/speech.h"
#include "window/button.h"
#include "window/label.h"
#include "window/message_dialog.h"
#include "window/picture_box.h"
#include "window/platform/announcement.h"
#include "window/text.h"
#include "window/text_box.h"
#include "window/texts.h"
#include "window/translation.h"
#include "window/window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace zakat {

namespace {

// ---- What the user may do through the bus ------------------------------------------------

// A control takes actions and edits from a screen reader when the user could reach it with the
// keyboard or the mouse: shown (the controls the nisab panel covers are hidden), enabled, and no
// message box up.
bool Reachable(const QWidget& control) {
    return control.isVisible() && control.isEnabled() &&
           QApplication::activeModalWidget() == nullptr;
}

// A screen reader's action waits while a handler runs a motion, as the keyboard's does, and runs
// from the event loop like a click (its handler may show a message box, which the reader's call
// must not wait on); it is dropped if by then the control is covered or a message box is up.
void WhenFree(QWidget* control, std::function<void()> action) {
    auto run = [guard = QPointer<QWidget>(control), action = std::move(action)] {
        if (guard != nullptr && Reachable(*guard))
            action();
    };
    if (auto* window = qobject_cast<Window*>(control->window()))
        window->WhenFree(std::move(run));
    else
        QTimer::singleShot(0, control, std::move(run));
}

} // namespace

// ---- The interfaces of our controls ------------------------------------------------------

namespace {

// What every control of ours reports: while hidden (as the controls under the nisab panel are),
// invisible, off the screen, with no place, no focus and no action.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (!widget()->isVisible()) {
            state.invisible = true;
            state.offscreen = true;
            state.focusable = false;
            state.focused = false;
        }
        return state;
    }

    QRect rect() const override {
        if (!widget()->isVisible())
            return {};
        return InScreenPixels(*widget(), QAccessibleWidget::rect());
    }

    // The tip, which screen readers say after the name, as it is said.
    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Description ? SpokenText(text) : text;
    }

    QStringList actionNames() const override {
        if (!Reachable(*widget()))
            return {};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == setFocusAction() && Reachable(*widget()))
            WhenFree(widget(), [w = widget()] { w->setFocus(Qt::OtherFocusReason); });
    }
};

// A button is named by its accessible name, or else by its caption as it is said.
class ButtonAccessible final : public ControlAccessible {
public:
    explicit ButtonAccessible(QWidget* widget)
        : ControlAccessible(widget, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    Button* button() const { return static_cast<Button*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? SpokenText(button()->text()) : name;
        }
        return ControlAccessible::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        if (!Reachable(*widget()))
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction())
            return ControlAccessible::doAction(action);
        if (Reachable(*widget()))
            WhenFree(widget(), [b = button()] { b->click(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A label says its caption.
class LabelAccessible final : public ControlAccessible {
public:
    explicit LabelAccessible(QWidget* widget)
        : ControlAccessible(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? SpokenText(static_cast<QLabel*>(widget())->text()) : name;
        }
        return ControlAccessible::text(t);
    }

    // The caption of a box is its label: a screen reader that knows it says it once, as the
    // box's name, and not again among the other texts of the panel or the window.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = ControlAccessible::relations(match);
        QWidget* buddy = static_cast<QLabel*>(widget())->buddy();
        if ((match & QAccessible::Labelled) && buddy != nullptr)
            found.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        return found;
    }

    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override {}
};

// A text box: its text, the cursor, the selection, and edits while the user could make them.
class TextBoxAccessible final : public ControlAccessible,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QWidget* widget)
        : ControlAccessible(widget, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
    }

    TextBox* box() const { return static_cast<TextBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return ControlAccessible::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Spoken();
        if (t == QAccessible::Description && box()->isReadOnly()) {
            // A result with a fraction or a sign. The box's text keeps the offsets of the screen,
            // and its point goes unheard through speech-dispatcher (messages/speech.h); the
            // description, which a screen reader says after the text, says the number as the
            // announcement does.
            const QString said = SpokenText(box()->text());
            if (said != Spoken())
                return said;
        }
        return ControlAccessible::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            Commit(0, characterCount(), text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = ControlAccessible::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // Selection and cursor.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // The text.
    QString text(int start, int end) const override {
        if (start > end)
            return {};
        return Spoken().mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return QAccessibleTextInterface::textAtOffset(AtCursor(offset), boundary, start, end);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    // Where the characters stand: the box tells where each cursor position lies, and a
    // character stands between its two positions.
    QRect characterRect(int offset) const override {
        TextBox& b = *box();
        if (offset < 0 || offset >= b.text().size() || !b.isVisible())
            return {};
        int from = -1, to = -1;
        const int y = b.height() / 2;
        for (int x = 0; x < b.width(); ++x) {
            const int position = b.cursorPositionAt(QPoint(x, y));
            if (position == offset || position == offset + 1) {
                if (from < 0)
                    from = x;
                to = x;
            }
        }
        if (from < 0)
            return {};
        const QFontMetrics metrics(b.font());
        const QRect local(from, (b.height() - metrics.height()) / 2, to - from + 1,
                          metrics.height());
        return InScreenPixels(b, QRect(b.mapToGlobal(local.topLeft()), local.size()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(FromScreenPixels(*box(), point)));
    }
    void scrollToSubstring(int start, int end) override {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }
    // The whole text is one run with no attributes. A run of no characters at each offset, as
    // Qt's own line edit reports, makes Orca 43 lose the last character of the text when it reads
    // it by its runs: "٩٥٠٠" was heard as "٩٥٠", "50" as "5".
    QString attributes(int offset, int* start, int* end) const override {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            *start = *end = std::clamp(offset, 0, count);
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }

    // Edits, each made as an input method's commit that replaces a part of the text: the box
    // takes it as it takes the user's typing, through the program's handling of each character
    // and the box's length limit.
    void deleteText(int start, int end) override { Commit(start, end - start, QString()); }
    void insertText(int offset, const QString& text) override { Commit(offset, 0, text); }
    void replaceText(int start, int end, const QString& text) override {
        Commit(start, end - start, text);
    }

private:
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // The box's text as a screen reader reads it: its numbers fit for speech, one character for
    // one (messages/speech.h), so that every offset it is told stands where it stands on screen.
    QString Spoken() const { return Q(SpokenNumbers(View(box()->text()))); }

    // An edit is made when the user could type it: never into a read-only box, and once the
    // window is free.
    void Commit(int start, int length, const QString& text) {
        if (box()->isReadOnly() || !Reachable(*box()))
            return;
        WhenFree(box(), [b = box(), start, length, text] {
            if (b->isReadOnly())
                return;
            const int size = static_cast<int>(b->text().size());
            const int from = std::clamp(start, 0, size);
            b->setCursorPosition(from);
            QInputMethodEvent commit;
            commit.setCommitString(text, 0, std::clamp(length, 0, size - from));
            QCoreApplication::sendEvent(b, &commit);
        });
    }
};

// The nisab panel is a pane with a name of its own, which a screen reader says as the focus
// enters it.
class PanelAccessible final : public ControlAccessible {
public:
    explicit PanelAccessible(QWidget* widget)
        : ControlAccessible(widget, QAccessible::Pane) {}
    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override {}
};

// ---- The window and the message box, in screen pixels --------------------------------------

// Qt's own interface of a widget, its place given in the window system's pixels.
class InScreenPixelsAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override {
        if (!widget()->isVisible())
            return {};
        return InScreenPixels(*widget(), QAccessibleWidget::rect());
    }
};

// The message box's button, which a screen reader may press as the user does.
class DialogButtonAccessible final : public InScreenPixelsAccessible {
public:
    explicit DialogButtonAccessible(QAbstractButton* button)
        : InScreenPixelsAccessible(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QAccessible::State state() const override {
        QAccessible::State state = InScreenPixelsAccessible::state();
        if (const auto* push = qobject_cast<const QPushButton*>(widget()))
            state.defaultButton = push->isDefault();
        return state;
    }
    QString text(QAccessible::Text t) const override {
        const QString text = InScreenPixelsAccessible::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            return static_cast<const QAbstractButton*>(widget())->text();
        return text;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        auto* button = static_cast<QAbstractButton*>(widget());
        if (action == pressAction())
            button->animateClick();
        else
            InScreenPixelsAccessible::doAction(action);
    }
};

// The parts of the message box that Qt would give interfaces of its own, whose places it
// would give in logical pixels: its text, its icon and its button.
QAccessibleInterface* MessageBoxPart(QWidget* widget) {
    if (!qobject_cast<MessageDialog*>(widget->window()) || widget->isWindow())
        return nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return new DialogButtonAccessible(button);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const bool picture = !label->pixmap().isNull();
        return new InScreenPixelsAccessible(label, picture ? QAccessible::Graphic
                                                           : QAccessible::StaticText);
    }
    return nullptr;
}

// By type, so that a control whose class is renamed keeps its interface.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (QAccessibleInterface* announcement = AnnouncementAccessible(object))
        return announcement;
    if (auto* button = qobject_cast<Button*>(object))
        return new ButtonAccessible(button);
    if (auto* box = qobject_cast<TextBox*>(object))
        return new TextBoxAccessible(box);
    if (auto* label = qobject_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* panel = qobject_cast<PictureBox*>(object))
        return new PanelAccessible(panel);
    // Screen readers announce the message box as an alert, as they do the platform's.
    if (auto* box = qobject_cast<MessageDialog*>(object))
        return new InScreenPixelsAccessible(box, QAccessible::AlertMessage);
    // The window, as Qt's interface of a plain widget gives it.
    if (auto* window = qobject_cast<Window*>(object))
        return new InScreenPixelsAccessible(window, QAccessible::Client);
    if (object->isWidgetType())
        return MessageBoxPart(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

QString Heard(const QLabel& caption, const QString& value) {
    return SpokenText(caption.text() + u' ' + value);
}

void Announce(QWidget& window, const QStringList& parts) {
    if (!QAccessible::isActive())
        return;
    const QString text = SpokenText(parts.join(Tr(texts::SpokenPartsSeparator)));
    AnnounceText(window, text);
}

namespace {

// Clears the window's focus once the reminder has taken the activation, so that screen readers
// are told nothing; cleared while the window still had it, Orca 48 said the control once more.
class FocusClearedUnheard final : public QObject {
public:
    explicit FocusClearedUnheard(QWidget& window)
        : QObject(&window)
        , window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowDeactivate) {
            window_.removeEventFilter(this);
            // After the activation has moved on, from the reminder's own event loop.
            QTimer::singleShot(0, &window_, [w = &window_] {
                if (QWidget* focused = w->focusWidget(); focused != nullptr && !focused->hasFocus())
                    focused->clearFocus();
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void EndUnheard(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() == &window)
            control->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* focused = window.focusWidget();
    if (focused == nullptr)
        return;
    if (window.isActiveWindow())
        new FocusClearedUnheard(window);
    else
        focused->clearFocus();
}

} // namespace zakat
