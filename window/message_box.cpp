// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/message_box.h"

#include "window/accessibility.h"
#include "window/text.h"
#include "window/texts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace zakat {

namespace {

const QString DialogName = QStringLiteral("MessageBox");

class MessageDialog final : public QDialog {
public:
    MessageDialog(QWidget* owner, const Message& message);

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
};

// Screen readers announce the dialog as an alert, as they do the platform's message boxes.
QAccessibleInterface* AlertAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QDialog") && object->isWidgetType() &&
        object->objectName() == DialogName)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

QIcon StyleIcon(std::uint32_t style, const QStyle& widgetStyle) {
    if (style & MB_ICONERROR)
        return widgetStyle.standardIcon(QStyle::SP_MessageBoxCritical);
    if (style & MB_ICONINFORMATION)
        return widgetStyle.standardIcon(QStyle::SP_MessageBoxInformation);
    return {};
}

MessageDialog::MessageDialog(QWidget* owner, const Message& message)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    static const bool factory = [] {
        QAccessible::installFactory(AlertAccessible);
        return true;
    }();
    (void)factory;
    setObjectName(DialogName);
    // The desktop's own font, not the one the window gives its buttons.
    setFont(QApplication::font());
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

    auto* ok = new QPushButton(Q(texts::MessageBoxButton), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setMinimumWidth(std::max(ok->sizeHint().width(), 75));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 1, 0, 1, 2, Qt::AlignHCenter);
}

} // namespace

void QtMessageBoxShower::Show(QWidget* owner, const Message& message) {
    // A key that was down as the box opened does not reach it (window/input_gate.h).
    MessageDialog dialog(owner, message);
    dialog.exec();
}

} // namespace zakat
