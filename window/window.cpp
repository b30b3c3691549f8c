// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window.h"

#include "window/application.h"
#include "window/button.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace zakat {

namespace {

// Where no window manager activates the window, its first show counts as activation after this.
constexpr int ActivationFallbackMs = 250;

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

Window::Window(float clientWidthTwips, float outerHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , clientWidth_(clientWidthTwips)
    , outerHeight_(outerHeightTwips) {
    // Set before any control exists, so that every control inherits it whole.
    setPalette(ClassicPalette());
    ApplyGeometry();
}

void Window::ApplyGeometry() {
    const int height = std::max(1, TwipsToPixels(outerHeight_ - FrameHeight));
    const QSize client(TwipsToPixels(clientWidth_), height);
    if (size() != client || minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
}

void Window::SetHeightTwips(float twips) {
    outerHeight_ = twips;
    ApplyGeometry();
}

void Window::MoveTwips(float left, float top) {
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void Window::SetBackground(QColor colour, QPixmap picture) {
    background_ = colour;
    picture_ = std::move(picture);
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void Window::SetCancelButton(Button* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->click();
    });
}

void Window::End() {
    ended_ = true;
    QCoreApplication::instance()->installEventFilter(new InputAfterEnd(this));
    hide();
    QCoreApplication::exit(0);
}

Window::Busy::Busy(Window& window)
    : window_(window) {
    ++window_.busy_;
}

Window::Busy::~Busy() {
    if (--window_.busy_ == 0)
        window_.Release();
}

void Window::WhenFree(std::function<void()> action) {
    if (busy_ > 0)
        whenFree_.push_back(std::move(action));
    else
        QTimer::singleShot(0, this, std::move(action));
}

void Window::Release() {
    // What waited runs from the event loop, once this handler has returned.
    for (std::function<void()>& action : std::exchange(whenFree_, {}))
        QTimer::singleShot(0, this, std::move(action));
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, [this] {
            if (!ended_)
                Q_EMIT Unload();
        });
    }
    if (activatePending_) {
        activatePending_ = false;
        QTimer::singleShot(0, this, &Window::RequestActivate);
    }
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // At a scale between the pictures' two sizes the larger one is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture covers the whole window at every height it takes; the colour shows only where
    // it does not.
    const QRect pictureRect(QPoint(0, 0), picture_.deviceIndependentSize().toSize());
    if (!pictureRect.contains(event->rect()))
        painter.fillRect(event->rect(), background_);
    painter.drawPixmap(0, 0, picture_);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!activated_)
        QTimer::singleShot(ActivationFallbackMs, this, &Window::RequestActivate);
}

void Window::RequestActivate() {
    if (activated_ || ended_)
        return;
    if (busy_ > 0) {
        activatePending_ = true;
        return;
    }
    activated_ = true;
    Q_EMIT Activate();
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (ended_)
        return;
    if (busy_ > 0) {
        closePending_ = true;
        return;
    }
    Q_EMIT Unload();
}

bool Window::event(QEvent* event) {
    // Activate runs from the event loop, not inside the activation's own delivery.
    if (event->type() == QEvent::WindowActivate && !activated_)
        QTimer::singleShot(0, this, &Window::RequestActivate);
    return QWidget::event(event);
}

ScreenTwips ScreenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    const QRect r = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    return {static_cast<float>(r.x()) * TwipsPerPixel, static_cast<float>(r.y()) * TwipsPerPixel,
            static_cast<float>(r.width()) * TwipsPerPixel,
            static_cast<float>(r.height()) * TwipsPerPixel};
}

} // namespace zakat
