// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window as a user sees it after start-up, and with the nisab panel open and a result
// shown, into PNG files for the README: velmora_screenshots <output folder> [--messages]. With
// --messages, every message box too (message-<name>.png), as the language of the desktop has it.
#include "stand_ins/stand_ins.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/message_dialog.h"
#include "window/text.h"
#include "window/translation.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zakat::SetUpApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    zakat::testing::RecordingMessageBox messages;
    zakat::testing::InstantPacer pacer;
    zakat::Form1 form(messages, pacer, u'.');
    form.Show();
    form.activateWindow();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    form.SetHeightTwips(5305); // grown, where no activation came
    form.Text1->setText(QStringLiteral("10000"));
    form.Command1->setEnabled(true);
    form.Command1->click();
    bool ok = Save(form, out.filePath(QStringLiteral("window.png")));

    form.Text1->setText(QStringLiteral("1000"));
    form.Command7->click();
    form.Text5->setText(QStringLiteral("50"));
    form.Text6->setText(QStringLiteral("2"));
    form.Command8->click();
    ok = Save(form, out.filePath(QStringLiteral("panel.png"))) && ok;

    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == u"--messages") {
        const zakat::MessageCatalogue catalogue(zakat::ApplicationTranslator());
        const std::pair<const char*, zakat::Message> all[] = {
            {"AmountMissing", catalogue.MsgAmountMissing()},
            {"YearsMissing", catalogue.MsgYearsMissing()},
            {"NotNumeric", catalogue.MsgNotNumeric()},
            {"GoldPriceFirst", catalogue.MsgGoldPriceFirst()},
            {"ExitReminder", catalogue.MsgExitReminder()},
            {"NumberTooLarge", catalogue.MsgNumberTooLarge()},
            {"SilverOnly", catalogue.MsgSilverOnly(1190)},
            {"GoldOnly", catalogue.MsgGoldOnly(4250)},
            {"About", catalogue.MsgAbout()},
            {"NisabInfo", catalogue.MsgNisabInfo()},
            {"WhatsNew", catalogue.MsgWhatsNew()}};
        for (const auto& [name, message] : all) {
            zakat::MessageDialog box(&form, message);
            box.show();
            ok = Save(box,
                      out.filePath(QStringLiteral("message-%1.png").arg(QLatin1String(name)))) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
