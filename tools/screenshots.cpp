// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window as a user sees it after start-up, and with the nisab panel open and a result
// shown, into PNG files for the README: velmora_screenshots <output folder>.
#include "stand_ins/stand_ins.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/text.h"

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
    return ok ? 0 : 1;
}
