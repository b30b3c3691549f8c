// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace zakat {

namespace {

// Where the window's announcements come from: a status bar of the window, with no place on the
// screen. Orca 43 says a notification with its role's name before it, which Debian 12's Arabic
// catalogue lacks, so that every result was heard after the English word "notification"; a
// notification in a status bar it says without that name, as it does a status bar's messages.
class Announcer final : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window)
        : QObject(window) {}
};

// A notification of the announcer, one for each announcement: a screen reader may ask for its
// text after the next one has been made, and may keep what it was told of an object, so each
// text has an object of its own. The last few are kept; the older ones go.
class Notification final : public QObject {
    Q_OBJECT
public:
    Notification(Announcer* announcer, const QString& text)
        : QObject(announcer)
        , text_(text) {}
    const QString& Text() const { return text_; }

private:
    QString text_;
};

class AnnouncerAccessible final : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return static_cast<int>(Notifications().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<Notification*> all = Notifications();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(
            Notifications().indexOf(qobject_cast<Notification*>(child->object())));
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QList<Notification*> Notifications() const {
        return object()->findChildren<Notification*>(Qt::FindDirectChildrenOnly);
    }
};

class NotificationAccessible final : public QAccessibleObject {
public:
    explicit NotificationAccessible(Notification* notification)
        : QAccessibleObject(notification) {}

    Notification* notification() const { return static_cast<Notification*>(object()); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notification()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? notification()->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

void AnnounceText(QWidget& window, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the control that has the focus: a screen reader may take a second announcement from
    // the same program within a tenth of a second for a flood and drop it, but not one that
    // comes from the focused control (Orca 48 does so; the nisab and the no-zakat note come so).
    QWidget* focused = window.focusWidget();
    QAccessibleAnnouncementEvent event(focused != nullptr ? focused : &window, text);
    QAccessible::updateAccessibility(&event);
#else
    constexpr qsizetype NotificationsKept = 8;
    auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (announcer == nullptr)
        announcer = new Announcer(&window);
    auto* notification = new Notification(announcer, text);
    const QList<Notification*> all =
        announcer->findChildren<Notification*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i + NotificationsKept < all.size(); ++i)
        all[i]->deleteLater();
    QAccessibleEvent event(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}

QAccessibleInterface* AnnouncementAccessible(QObject* object) {
    if (auto* notification = qobject_cast<Notification*>(object))
        return new NotificationAccessible(notification);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace zakat

#include "announcement.moc"
