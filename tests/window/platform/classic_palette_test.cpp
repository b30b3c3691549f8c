// SPDX-License-Identifier: GPL-3.0-or-later
// Built under a dark, a high-contrast or a themed palette, or with the theme changed while it is
// open, the window and its open panel are pixel for pixel the window built on the light desktop.
// These tests set the application's palette, so they run in a program of their own.
#include "tests/window/fixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>

namespace zakat::testing {
namespace {

// Adwaita-dark's colours as Qt's GTK theme hands them over.
QPalette DarkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC));
    p.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    p.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC));
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9E));
    p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x91, 0x91, 0x90));
    return p;
}

// White on black, with a yellow selection.
QPalette HighContrastPalette() {
    QPalette p(Qt::white, Qt::black, Qt::white, Qt::darkGray, Qt::gray, Qt::white, Qt::white,
               Qt::black, Qt::black);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

struct Desktop {
    const char* name;
    QPalette (*palette)();
    // Also given to the kinds of control one by one, as a desktop theme may.
    bool perClass;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

const Desktop Desktops[] = {
    {"Dark", DarkPalette, false},
    {"DarkPerControlKind", DarkPalette, true},
    {"HighContrast", HighContrastPalette, false},
};

const char* const ControlKinds[] = {"QLineEdit", "QAbstractButton", "QLabel", "QWidget"};

class PaletteTest : public ::testing::TestWithParam<Desktop> {
protected:
    static void SetUpTestSuite() {
        // A text box's cursor shows steadily, so that two pictures taken moments apart agree.
        QApplication::setCursorFlashTime(0);
        light_ = new QPalette(QApplication::palette());
    }
    static void TearDownTestSuite() {
        delete light_;
        light_ = nullptr;
    }

    void SetUp() override { SetDesktop(*light_, true); }
    void TearDown() override { SetDesktop(*light_, true); }

    static void SetDesktop(const QPalette& palette, bool perClass) {
        QApplication::setPalette(palette);
        if (perClass) {
            for (const char* kind : ControlKinds)
                QApplication::setPalette(palette, kind);
        }
        QApplication::processEvents();
    }

    // One fresh window, as the user leaves it after two calculations: the zakat in the window,
    // then the nisab on the open panel. Pictures of both are taken.
    struct Pictures {
        QImage window, panel;
    };
    struct Run {
        RecordingMessageBox messages;
        InstantPacer pacer;
        std::unique_ptr<Form1> form = std::make_unique<Form1>(messages, pacer, u'.');

        template <typename T> T* Named(const char* name) {
            auto* control = form->findChild<T*>(QString::fromLatin1(name));
            EXPECT_NE(control, nullptr) << name;
            return control;
        }
        void Show() {
            form->Show();
            Activate(form.get());
            for (int i = 0; i < 5 && pacer.runs.empty(); ++i)
                QApplication::processEvents();
            ASSERT_EQ(pacer.runs.size(), 1u) << "the window did not grow";
        }
        QImage Grab() {
            QApplication::processEvents();
            return form->grab().toImage();
        }
        QImage Zakat() {
            Named<QLineEdit>("Text1")->setText(QStringLiteral("1000"));
            Named<QLineEdit>("Text2")->setText(QStringLiteral("2"));
            auto* calculate = Named<QAbstractButton>("Command1");
            calculate->setEnabled(true);
            calculate->click();
            EXPECT_EQ(Named<QLineEdit>("Text4")->text(), QStringLiteral("950"));
            return Grab();
        }
        QImage Nisab() {
            Named<QAbstractButton>("Command7")->click();
            Named<QLineEdit>("Text5")->setText(QStringLiteral("50"));
            Named<QLineEdit>("Text6")->setText(QStringLiteral("2"));
            Named<QAbstractButton>("Command8")->click();
            return Grab();
        }
    };

    static Pictures OnTheLightDesktop() {
        Run run;
        run.Show();
        Pictures p;
        p.window = run.Zakat();
        p.panel = run.Nisab();
        return p;
    }

    static QPalette* light_;
};

QPalette* PaletteTest::light_ = nullptr;

// The pixels where two pictures differ, and the first of them, for the failure message.
::testing::AssertionResult SamePixels(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "sizes differ";
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QPoint first;
    QRgb was = 0, is = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            if (differing++ == 0) {
                first = {x, y};
                was = a.pixel(x, y);
                is = b.pixel(x, y);
            }
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ, the first at " << first.x() << "," << first.y() << ": "
           << QColor(was).name().toStdString() << " on the light desktop, "
           << QColor(is).name().toStdString() << " here";
}

TEST_P(PaletteTest, BuiltOnThisDesktopTheWindowLooksAsOnTheLightOne) {
    const Pictures light = OnTheLightDesktop();
    SetDesktop(GetParam().palette(), GetParam().perClass);
    Run run;
    run.Show();
    EXPECT_TRUE(SamePixels(light.window, run.Zakat())) << "the window";
    EXPECT_TRUE(SamePixels(light.panel, run.Nisab())) << "the panel";
}

TEST_P(PaletteTest, TheDesktopTurningToThisThemeChangesNothing) {
    const Pictures light = OnTheLightDesktop();
    Run run;
    run.Show();
    run.Zakat();
    SetDesktop(GetParam().palette(), GetParam().perClass);
    EXPECT_TRUE(SamePixels(light.window, run.Grab())) << "the window";
    EXPECT_TRUE(SamePixels(light.panel, run.Nisab())) << "the panel";
}

INSTANTIATE_TEST_SUITE_P(Desktops, PaletteTest, ::testing::ValuesIn(Desktops), CaseName);

} // namespace
} // namespace zakat::testing
