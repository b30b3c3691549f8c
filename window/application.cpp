// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include "window/translation.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace zakat {

namespace {

// Qt's own options, as Qt's documentation lists them, with one dash or two: those that take the
// next argument as their value (or after "="), and those that stand alone.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "qwindowicon",
                                                    "qwindowtitle",
                                                    "session",
                                                    "display",
                                                    "geometry",
                                                    "title",
                                                    "icon",
                                                    "name",
                                                    "style",
                                                    "stylesheet"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb",       "dograb",
                                         "sync",    "testability", "qmljsdebugger"};

template <std::size_t N> bool Among(const std::string_view (&names)[N], std::string_view name) {
    for (std::string_view n : names) {
        if (n == name)
            return true;
    }
    return false;
}

CommandLine Mistake(std::string what) {
    return {CommandLine::Request::Mistake, std::move(what)};
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help")
            return {CommandLine::Request::Help, {}};
        if (arg == "-v" || arg == "--version")
            return {CommandLine::Request::Version, {}};
        if (arg.size() < 2 || arg[0] != '-') {
            return Mistake("لا يأخذ البرنامج معاملات / takes no arguments: " + std::string(arg));
        }
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const auto equals = name.find('=');
        const bool valueHere = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (Among(kQtOptionsWithValue, name)) {
            if (!valueHere && ++i == argc)
                return Mistake("الخيار يحتاج إلى قيمة / option needs a value: " + std::string(arg));
            continue;
        }
        if (Among(kQtFlags, name))
            continue;
        return Mistake("خيار غير معروف / unknown option: " + std::string(arg));
    }
    return {};
}

std::string HelpText() {
    return "Usage: velmora [OPTION...]\n"
           "A zakat calculator: one window, in Arabic, that works out the zakat due on an amount\n"
           "of money and, from the day's gram prices of gold and silver, the nisab.\n"
           "\n"
           "  -h, --help       print this help and exit\n"
           "  -v, --version    print the version and exit\n"
           "\n"
           "Qt's own options work too, among them -platform NAME (xcb, wayland, offscreen),\n"
           "-display DISPLAY and -style NAME; see velmora(1).\n"
           "\n"
           "الاستعمال: velmora [خيار...]\n"
           "  -h, --help       يطبع هذه المساعدة ويخرج\n"
           "  -v, --version    يطبع رقم الإصدار ويخرج\n";
}

std::string VersionText() {
    return "velmora " VELMORA_VERSION " (Qt " + std::string(qVersion()) + ")\n";
}

namespace {

// What Qt said while the application was being made, until StartupWatch::Started().
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage>* held = nullptr;
QtMessageHandler passOn = nullptr;
bool platformChosen = false;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt gives up: it found no display, or could not open the one it was given. Its first word on
    // the platform says why, better than the advice to reinstall that ends its own message.
    std::string line;
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        line = "لا شاشة تُفتح عليها النافذة / no display to open the window on (neither DISPLAY "
               "nor WAYLAND_DISPLAY is set)";
    } else {
        QString reason = text.section(u'\n', 0, 0);
        for (const HeldMessage& m : *held) {
            if (m.category.starts_with("qt.qpa")) {
                reason = m.text.section(u'\n', 0, 0);
                break;
            }
        }
        line = "تعذّر فتح النافذة / cannot open the window: " + reason.toStdString();
    }
    std::fprintf(stderr, "velmora: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

StartupWatch::StartupWatch(int argc, const char* const argv[]) {
    platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        platformChosen = platformChosen || arg == "-platform" || arg == "--platform";
    }
    held = new std::vector<HeldMessage>;
    passOn = qInstallMessageHandler(Hold);
}

StartupWatch::~StartupWatch() {
    Started();
}

void StartupWatch::Started() {
    if (!held)
        return;
    qInstallMessageHandler(passOn);
    for (const HeldMessage& m : *held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        if (passOn)
            passOn(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(m.text));
    }
    delete held;
    held = nullptr;
}

namespace {

QColor ClassicColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
    const bool disabled = group == QPalette::Disabled;
    switch (role) {
    case QPalette::Window:
    case QPalette::Button:
    case QPalette::Midlight:
        return QColor::fromRgb(ClassicMenuColour);
    case QPalette::Base:
        return QColor::fromRgb(disabled ? ClassicMenuColour : ClassicWindowColour);
    case QPalette::AlternateBase:
    case QPalette::Light:
    case QPalette::BrightText:
    case QPalette::HighlightedText:
        return QColor::fromRgb(ClassicWindowColour);
    case QPalette::WindowText:
    case QPalette::Text:
    case QPalette::ButtonText:
    case QPalette::ToolTipText:
        return QColor::fromRgb(disabled ? ClassicGreyTextColour : ClassicTextColour);
    case QPalette::Dark:
    case QPalette::PlaceholderText:
        return QColor::fromRgb(ClassicGreyTextColour);
    case QPalette::Mid:
        return QColor::fromRgb(0xA0A0A0);
    case QPalette::Shadow:
        return QColor::fromRgb(0x404040);
    case QPalette::ToolTipBase:
        return QColor::fromRgb(0xFFFFE1);
    case QPalette::Link:
        return QColor::fromRgb(0x0000FF);
    case QPalette::LinkVisited:
        return QColor::fromRgb(0x800080);
    default:
        break;
    }
    // The selection, and any role a later Qt adds (the accent colour): the classic selection.
    return QColor::fromRgb(disabled ? ClassicGreyTextColour : 0x0A246A);
}

} // namespace

QPalette ClassicPalette() {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                palette.setColor(group, r, ClassicColour(group, r));
        }
    }
    return palette;
}

void SetUpApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Arabic, or the desktop's language where the program has a translation into it.
    UseLanguage(ProgramLanguage(QLocale::system().uiLanguages()));
}

void ChoosePlatform(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

} // namespace zakat
