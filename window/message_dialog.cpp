// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_dialog.h"

#include "window/fonts.h"
#include "window/screens.h"
#include "window/spoken_text.h"
#include "window/text.h"
#include "window/texts.h"
#include "window/translation.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace zakat {

namespace {

QIcon StyleIcon(std::uint32_t style, const QStyle& widgetStyle) {
    if (style & MB_ICONERROR)
        return widgetStyle.standardIcon(QStyle::SP_MessageBoxCritical);
    if (style & MB_ICONINFORMATION)
        return widgetStyle.standardIcon(QStyle::SP_MessageBoxInformation);
    return {};
}

// The free area of the screen the box opens on: that of its owner's screen, as the owner sees it.
QRect FreeArea(const QWidget* owner, const QWidget& box) {
    return ScreensOf(owner ? *owner : box).ScreenFor(owner ? *owner->window() : box).available;
}

bool Scrolls(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

MessageDialog::MessageDialog(QWidget* owner, const Message& message)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MessageBox"));
    // The desktop's own font (in the face the language asks for), not the one the window gives
    // its buttons.
    setFont(MessageFont());
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(Q(message.title));
    // Screen readers are given the title and the text fit for speech; the screen shows them as
    // they are.
    setAccessibleName(SpokenText(windowTitle()));

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const QIcon icon = StyleIcon(message.style, *style());
    if (!icon.isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("Icon"));
        iconLabel->setPixmap(icon.pixmap(QSize(extent, extent), devicePixelRatioF()));
        grid->addWidget(iconLabel, 0, 0, Qt::AlignTop);
    }

    // A line break is CR LF in the catalogue; the label breaks lines at LF alone.
    QString text = Q(message.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Text"));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAccessibleName(SpokenText(text));
    label->setLayoutDirection(Qt::RightToLeft);
    const Qt::Alignment side = (message.style & MB_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* ok = new QPushButton(Tr(texts::MessageBoxButton), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setMinimumWidth(std::max(ok->sizeHint().width(), 75));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Lines stay whole unless one is wider than the free area leaves room for; a text taller
    // than the room left above the button scrolls.
    area_ = FreeArea(owner, *this);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int spacing = std::max(0, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    const QSize frame = FrameAllowance();
    const int iconWidth = icon.isNull() ? 0 : 64;
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int roomAcross = area_.width() - frame.width() - iconWidth - 4 * margin;
    const int roomDown =
        area_.height() - frame.height() - ok->sizeHint().height() - spacing - 4 * margin;
    int width = label->sizeHint().width();
    if (width > roomAcross) {
        label->setWordWrap(true);
        width = roomAcross;
        label->setFixedWidth(width);
    }
    const int height =
        label->hasHeightForWidth() ? label->heightForWidth(width) : label->sizeHint().height();
    if (height <= roomDown) {
        grid->addWidget(label, 0, 1);
    } else {
        if (label->wordWrap()) {
            width = std::max(1, roomAcross - scrollBarWidth);
            label->setFixedWidth(width);
        }
        scroller_ = new QScrollArea(this);
        scroller_->setObjectName(QStringLiteral("TextScroller"));
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setFocusPolicy(Qt::NoFocus);
        scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroller_->setWidgetResizable(true);
        scroller_->setWidget(label);
        scroller_->setFixedSize(std::min(width + scrollBarWidth, roomAcross),
                                std::max(1, roomDown));
        grid->addWidget(scroller_, 0, 1);
    }
    grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
    ok->setFocus();
}

QSize MessageDialog::FrameAllowance() {
    const int title = QFontMetrics(QApplication::font()).height();
    return {16, 2 * title + 16};
}

void MessageDialog::Place(const QWidget* owner) {
    adjustSize();
    const QSize outer = size() + FrameAllowance();
    const QPoint centre = owner ? owner->window()->frameGeometry().center() : area_.center();
    const QPoint wanted = centre - QPoint(outer.width() / 2, outer.height() / 2);
    move(KeepInside(area_, wanted, outer));
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    // The button keeps the focus; the keys that scroll a text scroll the box's, where it scrolls.
    if (scroller_ && Scrolls(*event))
        QApplication::sendEvent(scroller_->verticalScrollBar(), event);
    else
        QDialog::keyPressEvent(event);
}

int MessageDialog::exec() {
    const bool wasModal = testAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_ShowModal, true);
    setResult(0);
    show();
    const QPointer<MessageDialog> guard(this);
    // The box closes by done() or hide(), either of which hides it.
    while (guard != nullptr && isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (guard == nullptr)
        return Rejected;
    setAttribute(Qt::WA_ShowModal, wasModal);
    return result();
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace zakat
