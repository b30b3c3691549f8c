// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include "window/accessibility.h"
#include "window/translation.h"
#include "window/version.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <string_view>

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
    CommandLine line;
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
            if (name == "style")
                line.styleChosen = true;
            if (!valueHere && ++i == argc)
                return Mistake("الخيار يحتاج إلى قيمة / option needs a value: " + std::string(arg));
            continue;
        }
        if (Among(kQtFlags, name))
            continue;
        return Mistake("خيار غير معروف / unknown option: " + std::string(arg));
    }
    return line;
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
           "حاسبة للزكاة: نافذة واحدة بالعربية تحسب الزكاة المستحقة على مبلغ من المال، وتحسب\n"
           "النصاب من سعر الغرام من الذهب والفضة في يومك.\n"
           "\n"
           "  -h, --help       يطبع هذه المساعدة ويخرج\n"
           "  -v, --version    يطبع رقم الإصدار ويخرج\n"
           "\n"
           "وتعمل خيارات Qt نفسها أيضا، ومنها -platform NAME (xcb أو wayland أو offscreen)\n"
           "و -display DISPLAY و -style NAME؛ وانظر velmora(1).\n";
}

std::string VersionText() {
    return "velmora " VELMORA_VERSION " (Qt " + std::string(qVersion()) + ")\n";
}

void SetUpApplication(bool keepChosenStyle) {
    InstallAccessibility();
    if (!keepChosenStyle)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Arabic, or the desktop's language where the program has a translation into it.
    UseLanguage(ProgramLanguage(QLocale::system().uiLanguages()));
}

} // namespace zakat
