// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/translation.h"

#include "window/text.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace zakat {

namespace {

// Where the build puts the compiled translations (window/CMakeLists.txt).
QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/velmora_%1.qm").arg(language);
}

// Null while no translator is installed; otherwise a child of the application, installed by
// UseLanguage and deleted by Remove.
QTranslator* programTranslator = nullptr;
QTranslator* qtTranslator = nullptr;
QString languageInUse = QStringLiteral("ar");

// Takes the pointer by reference so that it ends up null: a second call then returns early instead
// of deleting twice.
void Remove(QTranslator*& translator) {
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QString ProgramLanguage(const QStringList& desktopLanguages) {
    for (const QString& entry : desktopLanguages) {
        // Arabic needs no file, so an entry such as "ar-EG" settles the choice before later
        // entries are looked at.
        if (QLocale(entry).language() == QLocale::Arabic)
            return QStringLiteral("ar");
        // "fa-IR" as the files name it, fa_IR, and then its language alone.
        QString name = entry;
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0);
        for (const QString& candidate : {name, language}) {
            if (!candidate.isEmpty() && QFile::exists(TranslationFile(candidate)))
                return candidate;
        }
    }
    return QStringLiteral("ar");
}

bool LoadProgramTranslation(QTranslator& translator, const QString& language) {
    return language != u"ar" && translator.load(TranslationFile(language));
}

void UseLanguage(const QString& language) {
    Remove(programTranslator);
    Remove(qtTranslator);
    // Stands unless the load below succeeds, so a language without a file leaves Arabic in use for
    // Qt's texts too.
    languageInUse = QStringLiteral("ar");
    auto* app = QCoreApplication::instance();
    // Until release() hands it to the application, the unique_ptr deletes a translator whose load
    // failed.
    auto program = std::make_unique<QTranslator>(app);
    if (LoadProgramTranslation(*program, language)) {
        programTranslator = program.release();
        QCoreApplication::installTranslator(programTranslator);
        languageInUse = language;
    }
    // Qt's texts in the same language; where Qt has none (Urdu), its own English.
    auto qt = std::make_unique<QTranslator>(app);
    if (qt->load(QStringLiteral("qtbase_") + languageInUse,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtTranslator = qt.release();
        QCoreApplication::installTranslator(qtTranslator);
    }
}

QString LanguageInUse() {
    return languageInUse;
}

QString Tr(const Translatable& text) {
    // Where no installed translator has the text, translate() returns the source itself, which is
    // the Arabic.
    return QCoreApplication::translate(text.context, text.source);
}

Translator ApplicationTranslator() {
    // Looks the text up at each call, so a Translator kept across UseLanguage gives the new
    // language.
    return [](const Translatable& text) { return Tr(text).toStdU16String(); };
}

} // namespace zakat
