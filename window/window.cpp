// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window.h"

#include "window/button.h"
#include "window/input_gate.h"
#include "window/motion.h"
#include "window/platform/activation.h"
#include "window/platform/classic_palette.h"
#include "window/platform/frame_hints.h"
#include "window/platform/window_manager_undo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace zakat {

Window::Window(float clientWidthTwips, float outerHeightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , clientWidth_(clientWidthTwips)
    , outerHeight_(outerHeightTwips)
    , gate_(new InputGate(*this, [this] { Release(); }))
    , activation_(new FirstActivation(
          *this, [this] { return gate_->Holding(); }, [this] { Q_EMIT Activate(); }))
    , undo_(new WindowManagerUndo(
          *this, [this] { return ClientSize(outerHeight_); }, [this] { return gate_->Holding(); },
          [this] { PutBack(); }, [this](QSize cell) { KeepCell(cell); },
          [this] { CentreDesign(); }))
    , screens_(&Desktop()) {
    // Set before any control exists, so that every control inherits it whole.
    setPalette(ClassicPalette());
    // Asked for here: a window asks Qt for its screen by where it stands, and before it is placed
    // it stands at the top-left of the desktop, which may be another monitor.
    setScreen(QGuiApplication::primaryScreen());
    ApplyGeometry();
    SetScreens(*screens_);
}

void Window::SetScreens(ScreenSource& screens) {
    disconnect(screensWatch_);
    screens_ = &screens;
    GiveScreens(*this, screens);
    screensWatch_ = connect(screens_, &ScreenSource::Changed, this, [this] {
        // Once the change is whole: a monitor switched off takes its screen away, changes the
        // desktop's size and perhaps the primary, one report after the other.
        if (!std::exchange(screensPending_, true))
            QMetaObject::invokeMethod(this, &Window::ScreensChanged, Qt::QueuedConnection);
    });
}

void Window::ScreensChanged() {
    screensPending_ = false;
    if (placed_ && !ended_)
        KeepPlaced();
}

QSize Window::ClientSize(float outerHeightTwips) const {
    return {TwipsToPixels(clientWidth_),
            std::max(1, TwipsToPixels(outerHeightTwips - FrameHeight))};
}

void Window::ApplyGeometry() {
    const QSize client = ClientSize(outerHeight_);
    if (undo_->InCell()) {
        // In a tiling window manager's cell the window keeps the cell's size; its design, of
        // the height it has now, stands centred in it.
        CentreDesign();
        return;
    }
    if (minimumSize() != client || maximumSize() != client)
        setFixedSize(client);
    // Where the window manager chose another size, the limits are still the design's, and only
    // a resize brings the window back to it.
    if (size() != client)
        resize(client);
}

void Window::SetHeightTwips(float twips) {
    outerHeight_ = twips;
    // In a motion on the screen the window system sees the height of each frame, not each twip.
    FrameGeometry::AtTheFrame(*this, [this] { ApplyGeometry(); });
}

void Window::MoveTwips(float left, float top, float reachHeightTwips) {
    place_ = {TwipsToPixels(left), TwipsToPixels(top)};
    reachHeight_ = reachHeightTwips;
    placed_ = true;
    KeepPlaced();
}

void Window::KeepPlaced() {
    // The frame as the window manager draws it, once it has framed the window; none before.
    const QRect frame = frameGeometry();
    const float reachHeight = std::max(reachHeight_, outerHeight_);
    QSize reach(frame.width(), frame.height() - height() + ClientSize(reachHeight).height());
    // The window manager draws the frame in device pixels, and Qt gives its width in logical
    // ones, rounded: at a scale other than 1 it may be up to a logical pixel wider than it says.
    if (frame != geometry() && !qFuzzyCompare(devicePixelRatioF(), 1.0))
        reach += QSize(1, 1);
    const QPoint at = KeepInside(Screen().available, place_, reach);
    QWindow* shown = Shown();
    if (!shown) {
        // Not yet on screen: the window manager is asked to put the frame's corner there.
        move(at);
        clientPlace_ = geometry().topLeft();
        return;
    }
    // On screen its frame is known, so the client area is placed itself: a window manager may
    // have taken the first place for the client area's corner, whatever the widget reckons.
    const QMargins margins = shown->frameMargins();
    clientPlace_ = at + QPoint(margins.left(), margins.top());
    if (shown->position() != clientPlace_)
        shown->setPosition(clientPlace_);
}

QWindow* Window::Shown() const {
    QWindow* handle = windowHandle();
    return handle && handle->isVisible() ? handle : nullptr;
}

void Window::SetBackground(QColor colour, DeferredPicture picture) {
    background_ = colour;
    picture_ = std::move(picture);
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

void Window::SetCancelButton(Button* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}

void Window::End() {
    ended_ = true;
    activation_->Stop();
    undo_->Stop();
    gate_->End();
    hide();
    QCoreApplication::exit(0);
}

Window::Busy::Busy(Window& window)
    : window_(window) {
    window_.gate_->Close();
}

Window::Busy::~Busy() {
    window_.gate_->Open();
}

void Window::RunMotion(MotionPacer& pacer, const SteppedMotion& motion,
                       const std::function<void(float)>& apply) {
    const Busy busy(*this);
    gate_->MotionBegins();
    pacer.Run(motion, apply);
    gate_->MotionEnds();
}

void Window::WhenFree(std::function<void()> action) {
    gate_->Hold(std::move(action));
}

void Window::Release() {
    // What waited runs from the event loop, once this handler has returned.
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, [this] {
            if (!ended_)
                Q_EMIT Unload();
        });
    }
    activation_->Release();
}

void Window::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // At a scale between the pictures' two sizes the larger one is scaled down smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture covers the whole window at every height it takes; the colour shows only where
    // it does not.
    // Where a tiling window manager keeps the window larger, the picture stands with the design
    // in the middle, and the colour fills the rest.
    const QPixmap& picture = picture_.Get(devicePixelRatioF());
    QRect pictureRect(contentsRect().topLeft(), picture.deviceIndependentSize().toSize());
    if (undo_->InCell())
        pictureRect &= contentsRect();
    if (!pictureRect.contains(event->rect()))
        painter.fillRect(event->rect(), background_);
    painter.setClipRect(pictureRect);
    painter.drawPixmap(contentsRect().topLeft(), picture);
}

void Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Before the window is mapped, after Qt has written its own hints from the window's flags.
    if (!event->spontaneous())
        OfferMoveAndCloseOnly(*this);
}

void Window::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (ended_)
        return;
    if (gate_->Holding()) {
        closePending_ = true;
        return;
    }
    Q_EMIT Unload();
}

void Window::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Where the user drags the window is its place from then on; where a window manager puts it
    // for a state of its own (maximised, full screen) is not.
    // A move of the window's own (where it placed itself) leaves its place as it was: a place
    // that the free area cut short is taken up again when the area grows back.
    QWindow* shown = Shown();
    if (placed_ && shown && shown->windowStates() == Qt::WindowNoState &&
        shown->size() == ClientSize(outerHeight_) && shown->position() != clientPlace_) {
        place_ = shown->framePosition();
        clientPlace_ = shown->position();
    }
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Out of the cell (floating again), the window is back at its designed size.
    if (undo_->LeavesCell(size()))
        ApplyGeometry();
    CentreDesign();
}

void Window::KeepCell(QSize cell) {
    setMinimumSize(ClientSize(outerHeight_).boundedTo(cell));
    setMaximumSize(cell);
    if (size() != cell)
        resize(cell);
    CentreDesign();
}

void Window::CentreDesign() {
    const QSize extra =
        undo_->InCell() ? (size() - ClientSize(outerHeight_)).expandedTo(QSize(0, 0)) : QSize(0, 0);
    const QPoint origin(extra.width() / 2, extra.height() / 2);
    const QPoint was = contentsRect().topLeft();
    if (origin == was)
        return;
    setContentsMargins(origin.x(), origin.y(), extra.width() - origin.x(),
                       extra.height() - origin.y());
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            child->move(child->pos() + origin - was);
    }
    update();
}

bool Window::focusNextPrevChild(bool next) {
    const bool moved = QWidget::focusNextPrevChild(next);
    // Tab and Shift+Tab select a box's whole text, as a line edit does as it takes the focus; but
    // a window that is not active gives its controls no focus event, and typing would then add
    // to the text instead of replacing it.
    if (moved && !isActiveWindow()) {
        if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
            box->selectAll();
    }
    return moved;
}

void Window::PutBack() {
    ApplyGeometry();
    // The client area's place, as it stood in its frame: a frame that the window manager took
    // away for a state of its own may not yet be back when this runs.
    QWindow* shown = Shown();
    if (placed_ && shown && shown->position() != clientPlace_)
        shown->setPosition(clientPlace_);
}

ScreenTwips ScreenOf(const QWidget& window) {
    QRect r;
    if (const auto* own = qobject_cast<const Window*>(&window)) {
        r = own->Screen().geometry;
    } else {
        const QScreen* screen = window.screen();
        r = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    }
    return {static_cast<float>(r.x()) * TwipsPerPixel, static_cast<float>(r.y()) * TwipsPerPixel,
            static_cast<float>(r.width()) * TwipsPerPixel,
            static_cast<float>(r.height()) * TwipsPerPixel};
}

} // namespace zakat
