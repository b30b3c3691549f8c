// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_dialog.h"

#include "window/fonts.h"
#include "window/spoken_text.h"
#include "window/text.h"
#include "window/texts.h"
#include "window/translation.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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
    // Lines stay whole unless one is wider than the screen leaves room for.
    const QScreen* screen = owner ? owner->screen() : this->screen();
    const int room = (screen ? screen->availableGeometry().width() : 800) -
                     (icon.isNull() ? 0 : 64) -
                     4 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    if (label->sizeHint().width() > room) {
        label->setWordWrap(true);
        label->setFixedWidth(room);
    }
    grid->addWidget(label, 0, 1);

    auto* ok = new QPushButton(Tr(texts::MessageBoxButton), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setMinimumWidth(std::max(ok->sizeHint().width(), 75));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace zakat
