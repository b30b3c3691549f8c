// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/application.h"

#include "window/accessibility.h"
#include "window/translation.h"
#include "window/version.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>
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

// Matches the whole name, case included, so "Style" is not found under "style". The table's length
// is taken from its type, so an entry can be added without a count to keep in step.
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

namespace {

// The lines of the help in the user's language, after the English; Arabic unless the program has
// a translation into the desktop's language.
//: The first line of the help in your language; "velmora" and the option stay as they are.
constexpr Translatable HelpUsage =
    ZAKAT_TRANSLATABLE("CommandLine", "الاستعمال: velmora [خيار...]");
//: What the program is, in two lines.
constexpr Translatable HelpAbout = ZAKAT_TRANSLATABLE(
    "CommandLine",
    "حاسبة للزكاة: نافذة واحدة بالعربية تحسب الزكاة المستحقة على مبلغ من المال، وتحسب\n"
    "النصاب من سعر الغرام من الذهب والفضة في يومك.");
//: What -h, --help does.
constexpr Translatable HelpHelp = ZAKAT_TRANSLATABLE("CommandLine", "يطبع هذه المساعدة ويخرج");
//: What -v, --version does.
constexpr Translatable HelpVersion = ZAKAT_TRANSLATABLE("CommandLine", "يطبع رقم الإصدار ويخرج");

//: Qt's options, in two lines; the options and their values stay as they are.
constexpr Translatable HelpQtOptions = ZAKAT_TRANSLATABLE(
    "CommandLine",
    "وتعمل خيارات Qt نفسها أيضا، ومنها -platform NAME (xcb أو wayland أو offscreen)\n"
    "و -display DISPLAY و -style NAME؛ وانظر velmora(1).");

} // namespace

std::string HelpText(const QString& language) {
    // Read before the application is made: the translation is asked directly.
    QTranslator translation;
    LoadProgramTranslation(translation, language);
    const auto line = [&translation](const Translatable& text) {
        const QString translated = translation.translate(text.context, text.source);
        return (translated.isEmpty() ? QString::fromUtf8(text.source) : translated).toStdString();
    };
    return "Usage: velmora [OPTION...]\n"
           "A zakat calculator: one window, in Arabic (or in Persian or Urdu, as the desktop's\n"
           "language chooses), that works out the zakat due on an amount of money and, from the\n"
           "day's gram prices of gold and silver, the nisab.\n"
           "\n"
           "  -h, --help       print this help and exit\n"
           "  -v, --version    print the version and exit\n"
           "\n"
           "Qt's own options work too, among them -platform NAME (xcb, wayland, offscreen),\n"
           "-display DISPLAY and -style NAME; see velmora(1).\n"
           "\n" +
           line(HelpUsage) + "\n" + line(HelpAbout) + "\n\n  -h, --help       " + line(HelpHelp) +
           "\n  -v, --version    " + line(HelpVersion) + "\n\n" + line(HelpQtOptions) + "\n";
}

std::string VersionText() {
    // VELMORA_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time. qVersion() gives the Qt the program is running with, which may differ from the one it
    // was built with.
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
