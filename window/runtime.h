// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small form runtime the handlers are written against: a window, text boxes, buttons,
// labels, a picture box and a shape, each wrapping one Qt widget and offering only what the
// handlers use. Its rules:
//
// - Positions and sizes are held in twips (1/1440 inch) as single-precision numbers, so a value
//   reads back exactly as it was set; the widget stands at twips / 15 logical pixels, rounded
//   to nearest, and Qt's high-DPI scaling maps that to device pixels. Positions count from the
//   left edge of the window or the panel and are never mirrored.
// - Events are synchronous: setting a box's text raises its Change before the setter returns;
//   pressing a button by code raises its Click before returning.
// - A box's KeyPress sees each typed character with its character code before the box does
//   (Enter 13, Backspace 8, Ctrl+letter 1..26); a handler that sets the code to 0 swallows it.
//   Arrows, Delete, Tab and Esc raise no KeyPress.
// - A focused button is pressed by Enter and by Space; a disabled button ignores both and clicks.

#include "messages/catalogue.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QLabel;
class QPushButton;

namespace zakat {

inline constexpr float TwipsPerPixel = 15.0f;

// Twips to logical pixels, rounded to nearest (halfway away from zero).
int TwipsToPixels(float twips);

struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
};

// What every control has: a place in twips, visibility and the widget that shows it.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    float Left() const { return rect_.left; }
    float Top() const { return rect_.top; }
    float Width() const { return rect_.width; }
    float Height() const { return rect_.height; }
    void SetLeft(float twips);
    void SetTop(float twips);
    bool Visible() const;
    void SetVisible(bool visible);

    QWidget* widget() const { return widget_; }

protected:
    Control(QWidget* widget, TwipsRect rect);
    // Pushes the twips rectangle to the widget, but only when its pixel rectangle changes.
    void ApplyGeometry();
    TwipsRect rect_;

private:
    QWidget* widget_;
};

class TextBox final : public Control {
public:
    TextBox(QWidget* parent, TwipsRect rect);

    QString Text() const;
    void SetText(const QString& text); // raises Change when the text differs
    void SetToolTipText(const QString& tip);
    QString ToolTipText() const;
    void SetFocus();

    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;

    // A thin single-line border in place of the sunken one.
    void SetFlat(bool flat);

    QLineEdit* edit() const;

private:
    class Edit;
    Edit* edit_;
};

class Button final : public Control {
public:
    Button(QWidget* parent, TwipsRect rect);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();
    // Raises Click before returning, as a press by the user would.
    void Press();

    std::function<void()> Click;

    // A graphical button shows its picture centred above its caption.
    void SetPicture(const QPixmap& picture);

    QPushButton* button() const;

private:
    class Push;
    Push* push_;
};

class Label final : public Control {
public:
    // autoSize: the label takes the size of its text, keeping its left and top edges.
    Label(QWidget* parent, TwipsRect rect, bool autoSize);

    QString Caption() const;
    void SetCaption(const QString& caption);

    // A self-sizing label takes the size of its text again, e.g. after its font was set.
    void Refit() { FitToText(); }

    QLabel* label() const;

private:
    void FitToText();
    QLabel* label_;
    bool autoSize_;
};

// A panel that shows a picture at its top-left corner over its background colour, and holds
// controls of its own.
class PictureBox final : public Control {
public:
    PictureBox(QWidget* parent, TwipsRect rect, QColor background, QPixmap picture);
};

// An oval outline; it never takes input.
class Shape final : public Control {
public:
    Shape(QWidget* parent, TwipsRect rect, QColor colour, int penPixels);
};

class Window;

// The message box: shows a text, a title and a style modally and returns once the user has
// dismissed it. The program's one runs a QMessageBox; tests record and return at once.
class MessageBoxShower {
public:
    virtual ~MessageBoxShower() = default;
    virtual void Show(QWidget* owner, const Message& message) = 0;
};

// The top-level window. Its outer height (frame included, once the platform reports a frame) is
// held in twips; setting it resizes at once and keeps the top edge. The user cannot resize it.
class Window : public QWidget {
    Q_OBJECT
public:
    Window(float clientWidthTwips, float outerHeightTwips);

    float Height() const { return outerHeight_; }
    void SetHeight(float twips);
    float Width() const;
    void Move(float left, float top);
    float LeftTwips() const { return left_; }
    float TopTwips() const { return top_; }

    void SetBackground(QColor colour, QPixmap picture);
    // The button that Esc presses wherever the focus is in the window.
    void SetCancelButton(Button* button);
    // Ends the program at once: no further event reaches a handler.
    void End();
    bool Ended() const { return ended_; }

    std::function<void()> Activate; // raised once, when the window is first shown
    std::function<void()> Unload;   // the user closes the window

    // While held, the window is busy in a handler: a close request waits until it is released.
    void SetBusy(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ApplyGeometry();
    void RaiseActivate();
    QSize FramePixels() const;

    float clientWidth_;
    float outerHeight_;
    float left_ = 0, top_ = 0;
    bool moved_ = false;
    bool activated_ = false;
    bool ended_ = false;
    bool busy_ = false;
    bool closePending_ = false;
    QColor background_ = Qt::white;
    QPixmap picture_;
};

// The size of the screen the window stands on, in twips.
float ScreenWidth(const QWidget* window);
float ScreenHeight(const QWidget* window);

} // namespace zakat
