// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the window, read from the accessibility tree as the platform's
// bridge reads it: names, roles, states, actions, texts, and the events the bridge passes on.
// The expected texts are the design's captions and messages as they should be heard, written
// out here by hand: no tatweel, no padding blanks, no spaced dots.
#include "designed_layout.h"
#include "fixture.h"
#include "qt_private.h"
#include "window/accessibility.h"
#include "window/translation.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

namespace zakat::testing {
namespace {

// What the bridge would pass on to a screen reader, as text: "announce TEXT" for an
// announcement, "focus NAME", "hide NAME" and "show NAME" for the objects that gain the focus,
// stop or start showing; "tip TEXT" after "focus NAME" for the tip the focused object has then;
// "text NAME: VALUE" for a change of a box's text, with the text it then holds; "selection NAME"
// for a change of a box's selection.
std::vector<QString>* events = nullptr;

QString NameOf(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("?");
}

void Record(QAccessibleEvent* event) {
    if (events == nullptr)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    switch (event->type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    case QAccessible::Announcement:
        events->push_back(QStringLiteral("announce ") +
                          static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        break;
#endif
    case QAccessible::ObjectShow:
        if (iface && iface->role() == QAccessible::Notification)
            events->push_back(QStringLiteral("announce ") + NameOf(iface));
        else
            events->push_back(QStringLiteral("show ") + NameOf(iface));
        break;
    case QAccessible::ObjectHide:
        events->push_back(QStringLiteral("hide ") + NameOf(iface));
        break;
    case QAccessible::Focus:
        events->push_back(QStringLiteral("focus ") + NameOf(iface));
        if (iface && !iface->text(QAccessible::Description).isEmpty())
            events->push_back(QStringLiteral("tip ") + iface->text(QAccessible::Description));
        break;
    case QAccessible::TextSelectionChanged:
        events->push_back(QStringLiteral("selection ") + NameOf(iface));
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        events->push_back(QStringLiteral("text ") + NameOf(iface) + QStringLiteral(": ") +
                          (iface ? iface->text(QAccessible::Value) : QString()));
        break;
    default:
        break;
    }
}

class AccessibilityTest : public FormTest {
protected:
    std::vector<QString> heard;

    void SetUp() override {
        qt_private::SetAccessibilityActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        events = &heard;
        previous_ = QAccessible::installUpdateHandler(Record);
        if (!std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                 .starts_with("APressDuringAMotion"))
            ShowAndActivate();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        events = nullptr;
        qt_private::SetAccessibilityActive(false);
    }

    static QAccessibleInterface* Accessible(QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(iface, nullptr);
        return iface;
    }
    QString Name(QObject* object) { return NameOf(Accessible(object)); }

    // The announcements heard since the last call.
    std::vector<QString> Announcements() {
        std::vector<QString> said;
        for (const QString& e : std::exchange(heard, {}))
            if (e.startsWith(QStringLiteral("announce ")))
                said.push_back(e.mid(9));
        return said;
    }

    // Runs what the event loop has been given, as it would once the handler returns.
    static void RunEventLoop() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // What a screen reader's "press" does on the control.
    static void PressByScreenReader(QAccessibleInterface* iface) {
        ASSERT_NE(iface->actionInterface(), nullptr);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    void OpenPanel() {
        form->Command7->click();
        ASSERT_FALSE(form->Picture1->isHidden());
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

// ---- Names ---------------------------------------------------------------------------------

struct NameCase {
    const char* name;
    const char16_t* control;
    QAccessible::Role role;
    const char16_t* spoken;
};

class AccessibleName : public AccessibilityTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(AccessibleName, SaysWhatTheControlIsOrOpens) {
    const NameCase& c = GetParam();
    QWidget* control = Named(c.control);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* iface = Accessible(control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name), Q(c.spoken));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AccessibleName,
    ::testing::Values(
        NameCase{"Amount", u"Text1", QAccessible::EditableText, u"المبلغ المراد معرفة زكاته"},
        NameCase{"Years", u"Text2", QAccessible::EditableText, u"المدة بالسنين الماضية"},
        NameCase{"Zakat", u"Text3", QAccessible::EditableText, u"زكاة المبلغ الذي كتبته"},
        NameCase{"Remainder", u"Text4", QAccessible::EditableText, u"الباقي بعد خصم الزكاة"},
        NameCase{"GoldPrice", u"Text5", QAccessible::EditableText,
                 u"سعر الغرام اليوم من الذهب الخام هو"},
        NameCase{"SilverPrice", u"Text6", QAccessible::EditableText,
                 u"سعر الغرام اليوم من الفضة الخام هو"},
        NameCase{"Calculate", u"Command1", QAccessible::Button, u"إحسب الزكاة"},
        NameCase{"Exit", u"Command2", QAccessible::Button, u"خروج"},
        NameCase{"NewCalculation", u"Command3", QAccessible::Button, u"حساب جديد"},
        NameCase{"AboutAndContact", u"Command4", QAccessible::Button, u"عن البرنامج وللتواصل"},
        NameCase{"NisabInfo", u"Command5", QAccessible::Button, u"نِصاب المال"},
        NameCase{"WhatsNew", u"Command6", QAccessible::Button, u"ما الجديد ؟"},
        NameCase{"OpenPanel", u"Command7", QAccessible::Button, u"حساب النِصاب"},
        NameCase{"CalculateNisab", u"Command8", QAccessible::Button, u"إحسب النصاب"},
        NameCase{"ClosePanel", u"Command9", QAccessible::Button, u"إغلاق حساب النِصاب"},
        NameCase{"NisabIs", u"Label8", QAccessible::StaticText, u"النصاب هو"},
        NameCase{"BelowNisabNote", u"Label10", QAccessible::StaticText,
                 u"ما دون هذا المبلغ لا زكاة عليه"},
        NameCase{"Panel", u"Picture1", QAccessible::Pane, u"حساب النِصاب"}),
    CaseName);

// Every button and box, wherever it stands in the tree, has a name with letters in it: a name
// of punctuation alone is not spoken at all.
TEST_F(AccessibilityTest, EveryControlHasANameWithLetters) {
    std::vector<QAccessibleInterface*> todo = {Accessible(form.get())};
    int controls = 0;
    while (!todo.empty()) {
        QAccessibleInterface* iface = todo.back();
        todo.pop_back();
        for (int i = 0; i < iface->childCount(); ++i)
            todo.push_back(iface->child(i));
        if (iface->role() != QAccessible::Button && iface->role() != QAccessible::EditableText)
            continue;
        ++controls;
        const QString name = iface->text(QAccessible::Name);
        EXPECT_TRUE(std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
            << iface->object()->objectName().toStdString() << " is named \"" << name.toStdString()
            << '"';
    }
    // Every button and box of the design is in the tree.
    EXPECT_EQ(controls, std::count_if(std::begin(designed::Rows), std::end(designed::Rows),
                                      [](const designed::Row& row) {
                                          return row.kind == designed::Kind::Button ||
                                                 row.kind == designed::Kind::TextBox;
                                      }));
}

// The window is heard by the program's name and version; its title bar keeps the design's
// caption, web address and blanks included, and the "?" button keeps its caption.
TEST_F(AccessibilityTest, TheWindowIsHeardByTheProgramsNameAndVersion) {
    EXPECT_EQ(Name(form.get()), QStringLiteral("Velmora، الإصدار 2.1"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("www.velmora.example") + QString(8, u' ') +
                                       QStringLiteral("Velmora") + QString(12, u' ') +
                                       QStringLiteral("الإصدار 2.1"));
    EXPECT_EQ(form->Command4->text(), QStringLiteral("?"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("إحسب  الزكاة"));
}

// ---- Announcements -------------------------------------------------------------------------

TEST_F(AccessibilityTest, TheZakatAndTheRemainderAreAnnouncedBeforeTheFocusMoves) {
    TypeInto(form->Text1, QStringLiteral("10000"));
    heard.clear();
    form->Command1->click();
    ASSERT_EQ(form->Text3->text(), QStringLiteral("250"));
    const auto announced = std::find(heard.begin(), heard.end(),
                                     QStringLiteral("announce زكاة المبلغ الذي كتبته 250، "
                                                    "الباقي بعد خصم الزكاة 9750"));
    const auto focused = std::find(heard.begin(), heard.end(), QStringLiteral("focus حساب جديد"));
    ASSERT_NE(announced, heard.end());
    ASSERT_NE(focused, heard.end());
    EXPECT_LT(announced, focused);
    EXPECT_EQ(Announcements().size(), 1u);
}

TEST_F(AccessibilityTest, ARefusedCalculationAnnouncesNothing) {
    TypeInto(form->Text2, QStringLiteral("2")); // a key enables the button; no amount
    form->Command1->click();
    ASSERT_EQ(Shown(), std::vector<Message>{MsgAmountMissing()});
    EXPECT_TRUE(Announcements().empty());
}

TEST_F(AccessibilityTest, TheNisabAndTheNoZakatNoteAreAnnounced) {
    TypeInto(form->Text1, QStringLiteral("1000"));
    OpenPanel();
    TypeInto(form->Text5, QStringLiteral("50"));
    TypeInto(form->Text6, QStringLiteral("2"));
    Announcements();
    form->Command8->click();
    ASSERT_EQ(form->Label9->text(), QStringLiteral("1190"));
    EXPECT_EQ(Announcements(), (std::vector<QString>{
                                   QStringLiteral("النصاب هو 1190، ما دون هذا المبلغ لا زكاة عليه"),
                                   QStringLiteral("المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه"),
                               }));

    // With no amount, no note.
    form->Command9->click();
    form->Command3->click();
    OpenPanel();
    TypeInto(form->Text5, QStringLiteral("50"));
    TypeInto(form->Text6, QStringLiteral("2"));
    Announcements();
    form->Command8->click();
    EXPECT_EQ(
        Announcements(),
        (std::vector<QString>{QStringLiteral("النصاب هو 1190، ما دون هذا المبلغ لا زكاة عليه")}));
}

// Orca 43 says a notification's role before its text, and Debian 12's Arabic catalogue has no
// name for it; in a status bar it says the text alone.
TEST_F(AccessibilityTest, AnAnnouncementComesFromAStatusBarOfTheWindow) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    GTEST_SKIP() << "Qt 6.8 announces without an object of its own";
#else
    static QAccessibleInterface* notification = nullptr;
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::ObjectShow)
            notification = event->accessibleInterface();
    });
    TypeInto(form->Text1, QStringLiteral("10000"));
    form->Command1->click();
    QAccessible::installUpdateHandler(previous);
    ASSERT_NE(notification, nullptr);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    QAccessibleInterface* bar = notification->parent();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->child(bar->indexOfChild(notification)), notification);
    EXPECT_EQ(bar->parent()->object(), form.get());
#endif
}

// ---- Every step heard ----------------------------------------------------------------------

// Orca 43 says nothing of a focus that reaches a box just emptied: the box has the focus first.
TEST_F(AccessibilityTest, ANewCalculationFocusesTheAmountBoxBeforeEmptyingIt) {
    TypeInto(form->Text1, QStringLiteral("10000"));
    form->Command1->click();
    heard.clear();
    form->Command3->click();
    const QString amount = QStringLiteral("المبلغ المراد معرفة زكاته");
    const auto focused = std::find(heard.begin(), heard.end(), QStringLiteral("focus ") + amount);
    const auto emptied = std::find(heard.begin(), heard.end(),
                                   QStringLiteral("text ") + amount + QStringLiteral(": "));
    ASSERT_NE(focused, heard.end());
    ASSERT_NE(emptied, heard.end());
    EXPECT_LT(focused, emptied);
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_TRUE(form->Text3->text().isEmpty());
    EXPECT_EQ(Focused(), form->Text1);
}

// The tip a screen reader reads as the focus reaches the gold box is the one the calculation
// leaves, and both tips are in place before the note's slide, during which it may ask.
TEST_F(AccessibilityTest, TheNisabTipsAreInPlaceBeforeTheFocusMovesAndTheNoteSlides) {
    TypeInto(form->Text1, QStringLiteral("1000"));
    OpenPanel();
    TypeInto(form->Text5, QStringLiteral("50"));
    TypeInto(form->Text6, QStringLiteral("2"));
    QString goldTipAtSlide, silverTipAtSlide;
    pacer.duringRun = [&] {
        goldTipAtSlide = Accessible(form->Text5)->text(QAccessible::Description);
        silverTipAtSlide = Accessible(form->Text6)->text(QAccessible::Description);
    };
    heard.clear();
    form->Command8->click();
    pacer.duringRun = nullptr;
    const QString goldTip = QStringLiteral("حساب زكاة المال حسب غرام الذهب = 4250");
    const auto focused = std::find(heard.begin(), heard.end(),
                                   QStringLiteral("focus سعر الغرام اليوم من الذهب الخام هو"));
    ASSERT_NE(focused, heard.end());
    ASSERT_NE(focused + 1, heard.end());
    EXPECT_EQ(*(focused + 1), QStringLiteral("tip ") + goldTip);
    EXPECT_EQ(goldTipAtSlide, goldTip);
    EXPECT_EQ(silverTipAtSlide, QStringLiteral("حساب زكاة المال حسب غرام الفضة = 1190"));

    // Opening the panel again: the instructions, before the slide and the focus.
    form->Command9->click();
    pacer.duringRun = [&] {
        goldTipAtSlide = Accessible(form->Text5)->text(QAccessible::Description);
    };
    heard.clear();
    OpenPanel();
    pacer.duringRun = nullptr;
    const QString instruction =
        QStringLiteral("إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم");
    EXPECT_EQ(goldTipAtSlide, instruction);
    const auto refocused = std::find(heard.begin(), heard.end(),
                                     QStringLiteral("focus سعر الغرام اليوم من الذهب الخام هو"));
    ASSERT_NE(refocused, heard.end());
    ASSERT_NE(refocused + 1, heard.end());
    EXPECT_EQ(*(refocused + 1), QStringLiteral("tip ") + instruction);
}

// Orca 43 reads a selection as it is told of it: told before the focus, it read the selected text,
// then the box with its text again. By Tab, by Shift+Tab and by the program's own moves, a box is
// told of its focus first, then selects its text.
TEST_F(AccessibilityTest, ABoxReachedIsToldOfItsFocusBeforeItsSelection) {
    TypeInto(form->Text1, QStringLiteral("10000"));
    form->Command1->click();
    ASSERT_EQ(form->Text4->text(), QStringLiteral("9750"));
    struct Move {
        const char* how;
        QWidget* from;
        Qt::Key key;
        TextBox* box;
    };
    for (const Move& m : {Move{"Shift+Tab", form->Command2, Qt::Key_Backtab, form->Text4},
                          Move{"Tab", form->Text2, Qt::Key_Tab, form->Text3},
                          Move{"Enter", form->Text1, Qt::Key_Return, form->Text2}}) {
        SCOPED_TRACE(m.how);
        m.from->setFocus();
        heard.clear();
        Press(m.key);
        ASSERT_EQ(Focused(), m.box);
        EXPECT_EQ(m.box->selectedText(), m.box->text());
        const QString name = Name(m.box);
        const auto focused = std::find(heard.begin(), heard.end(), QStringLiteral("focus ") + name);
        const auto selected =
            std::find(heard.begin(), heard.end(), QStringLiteral("selection ") + name);
        ASSERT_NE(focused, heard.end());
        ASSERT_NE(selected, heard.end());
        EXPECT_LT(focused, selected);
    }
}

// ---- Numbers as they are heard -------------------------------------------------------------

// The screen shows the Arabic decimal separator; a screen reader reads the box's text with '.'
// in its place, character for character, so that the cursor and the selection stand where they
// stand on screen. The announcement says the numbers the same way.
TEST_F(AccessibilityTest, AResultWithAFractionIsReadWithAPointInItsOwnDigits) {
    TypeInto(form->Text1, QStringLiteral("١٠٠٫٥"));
    heard.clear();
    form->Command1->click();
    ASSERT_EQ(form->Text3->text(), QStringLiteral("٢٫٥١٢٥"));
    ASSERT_EQ(form->Text4->text(), QStringLiteral("٩٧٫٩٨٧٥"));
    QAccessibleTextInterface* zakat = Accessible(form->Text3)->textInterface();
    ASSERT_NE(zakat, nullptr);
    EXPECT_EQ(zakat->characterCount(), 6);
    EXPECT_EQ(zakat->text(0, 6), QStringLiteral("٢.٥١٢٥"));
    EXPECT_EQ(zakat->text(1, 2), QStringLiteral("."));
    EXPECT_EQ(Accessible(form->Text4)->text(QAccessible::Value), QStringLiteral("٩٧.٩٨٧٥"));
    // Beside the text, said after it: the number in words, as the announcement says it.
    EXPECT_EQ(Accessible(form->Text3)->text(QAccessible::Description),
              QStringLiteral("٢ فاصل ٥١٢٥"));
    EXPECT_EQ(Accessible(form->Text4)->text(QAccessible::Description),
              QStringLiteral("٩٧ فاصل ٩٨٧٥"));
    EXPECT_EQ(Announcements(),
              std::vector<QString>{QStringLiteral(
                  "زكاة المبلغ الذي كتبته ٢ فاصل ٥١٢٥، الباقي بعد خصم الزكاة ٩٧ فاصل ٩٨٧٥")});
}

// In the window's language, the point and the minus of a result are said in that language's
// words, in the announcement and in the box's number in words: Persian "ممیز" and "منفی", Urdu
// "اعشاریہ" and "منفی", Arabic "فاصل" and "ناقص". The Urdu زکوٰۃ is heard as زکاۃ.
struct SpokenNumberCase {
    const char* name;
    const char16_t* language;
    const char16_t* amount; // in the amount box
    const char16_t* announced;
    const char16_t* zakatInWords; // the zakat box's description
};

void PrintTo(const SpokenNumberCase& c, std::ostream* out) {
    *out << c.name;
}

class SpokenNumberInTheLanguage : public AccessibilityTest,
                                  public ::testing::WithParamInterface<SpokenNumberCase> {
protected:
    void TearDown() override {
        UseLanguage(QStringLiteral("ar"));
        AccessibilityTest::TearDown();
    }
};

TEST_P(SpokenNumberInTheLanguage, SaysThePointAndTheMinusInItsWords) {
    const SpokenNumberCase& c = GetParam();
    UseLanguage(Q(c.language));
    ASSERT_EQ(LanguageInUse(), Q(c.language));
    form.reset();
    form = std::make_unique<Form1>(messages, pacer, u'.');
    ShowAndActivate();
    // Typed, which enables the button, then set: the box takes no '-' key, but a pasted amount
    // may be negative.
    TypeInto(form->Text1, Q(c.amount));
    form->Text1->setText(Q(c.amount));
    heard.clear();
    form->Command1->click();
    EXPECT_EQ(Announcements(), std::vector<QString>{Q(c.announced)});
    EXPECT_EQ(Accessible(form->Text3)->text(QAccessible::Description), Q(c.zakatInWords));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Languages, SpokenNumberInTheLanguage, ::testing::Values(
    SpokenNumberCase{"PersianFraction", u"fa", u"۱۰۰٫۵",
        u"زکات مبلغی که نوشتید 2 ممیز 5125، باقی\u200cمانده پس از زکات 97 ممیز 9875",
        u"2 ممیز 5125"},
    SpokenNumberCase{"PersianMinus", u"fa", u"-۱۲۳۴۵",
        u"زکات مبلغی که نوشتید منفی 308 ممیز 625، باقی\u200cمانده پس از زکات منفی 12036 ممیز 375",
        u"منفی 308 ممیز 625"},
    SpokenNumberCase{"UrduFraction", u"ur", u"100.5",
        u"آپ کی لکھی رقم کی زکاۃ 2 اعشاریہ 5125، زکاۃ کے بعد باقی رقم 97 اعشاریہ 9875",
        u"2 اعشاریہ 5125"},
    SpokenNumberCase{"UrduMinus", u"ur", u"-12345",
        u"آپ کی لکھی رقم کی زکاۃ منفی 308 اعشاریہ 625، زکاۃ کے بعد باقی رقم منفی 12036 اعشاریہ 375",
        u"منفی 308 اعشاریہ 625"},
    SpokenNumberCase{"UrduPersianDigits", u"ur", u"-۱۲۳۴۵",
        u"آپ کی لکھی رقم کی زکاۃ منفی 308 اعشاریہ 625، زکاۃ کے بعد باقی رقم منفی 12036 اعشاریہ 375",
        u"منفی 308 اعشاریہ 625"},
    SpokenNumberCase{"ArabicPersianDigits", u"ar", u"۱۰۰٫۵",
        u"زكاة المبلغ الذي كتبته 2 فاصل 5125، الباقي بعد خصم الزكاة 97 فاصل 9875",
        u"2 فاصل 5125"},
    SpokenNumberCase{"ArabicFraction", u"ar", u"١٠٠٫٥",
        u"زكاة المبلغ الذي كتبته ٢ فاصل ٥١٢٥، الباقي بعد خصم الزكاة ٩٧ فاصل ٩٨٧٥",
        u"٢ فاصل ٥١٢٥"},
    SpokenNumberCase{"ArabicMinus", u"ar", u"-12345",
        u"زكاة المبلغ الذي كتبته ناقص 308 فاصل 625، الباقي بعد خصم الزكاة ناقص 12036 فاصل 375",
        u"ناقص 308 فاصل 625"}),
    CaseName);
// clang-format on

// The nisab is a whole number; its caption and note are read as they are said.
// A whole result says nothing more than its text.
TEST_F(AccessibilityTest, AWholeResultHasNoDescription) {
    TypeInto(form->Text1, QStringLiteral("10000"));
    form->Command1->click();
    ASSERT_EQ(form->Text3->text(), QStringLiteral("250"));
    EXPECT_TRUE(Accessible(form->Text3)->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(Accessible(form->Text4)->text(QAccessible::Description).isEmpty());
}

TEST_F(AccessibilityTest, TheNisabIsReadWithItsCaption) {
    OpenPanel();
    TypeInto(form->Text5, QStringLiteral("۵۰"));
    TypeInto(form->Text6, QStringLiteral("۲"));
    form->Command8->click();
    EXPECT_EQ(Name(form->Label9), QStringLiteral("1190"));
    EXPECT_EQ(Accessible(form->Text6)->text(QAccessible::Description),
              QStringLiteral("حساب زكاة المال حسب غرام الفضة = 1190"));
}

// A caption that names a box is its label: a screen reader says it once, as the box's name, and
// not again among the panel's other texts.
TEST_F(AccessibilityTest, ABoxsCaptionIsItsLabel) {
    for (auto [label, box] : {std::pair<QWidget*, QWidget*>{form->Label7, form->Text5},
                              {form->Label12, form->Text6},
                              {form->Label1, form->Text1},
                              {form->Label4, form->Text4}}) {
        SCOPED_TRACE(Name(label).toStdString());
        const auto labelled = Accessible(label)->relations(QAccessible::Labelled);
        ASSERT_EQ(labelled.size(), 1);
        EXPECT_EQ(labelled.front().first->object(), box);
        const auto labels = Accessible(box)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->object(), label);
    }
    EXPECT_TRUE(Accessible(form->Label8)->relations(QAccessible::Labelled).isEmpty());
}

// ---- Message boxes -------------------------------------------------------------------------

struct BoxCase {
    const char* name;
    Message message;
    std::u16string spokenTitle, spokenText;
};

class SpokenBox : public AccessibilityTest, public ::testing::WithParamInterface<BoxCase> {};

// The program's own message box, shown for real: on the screen its title and text are the
// catalogue's, byte for byte; screen readers get them fit for speech.
TEST_P(SpokenBox, KeepsItsTextOnScreenAndSpeaksItClean) {
    const BoxCase& c = GetParam();
    QString title, text, spokenTitle, spokenText;
    bool alert = false;
    const QObject scope; // the look ends with this call, whether or not a box came up
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("Text"));
        ASSERT_NE(label, nullptr);
        text = label->text();
        QAccessibleInterface* box = Accessible(dialog);
        alert = box->role() == QAccessible::AlertMessage;
        spokenTitle = NameOf(box);
        spokenText = NameOf(Accessible(const_cast<QLabel*>(label)));
        dialog->accept();
    });
    QtMessageBoxShower shower;
    shower.Show(form.get(), c.message);
    EXPECT_EQ(title, Q(c.message.title));
    EXPECT_EQ(text, Q(c.message.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(alert);
    EXPECT_EQ(spokenTitle, Q(c.spokenTitle));
    EXPECT_EQ(spokenText, Q(c.spokenText));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SpokenBox,
    ::testing::Values(
        BoxCase{"NotNumeric", MsgNotNumeric(), u"خطأ", u"عفوا يجب أن تدخل رقم فقط"},
        BoxCase{"YearsMissing", MsgYearsMissing(), u"إنتبه", u"عفوا يجب كتابة المدة بعدد السنين"},
        BoxCase{"ExitReminder", MsgExitReminder(), u"تذكير",
                u"لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج"},
        BoxCase{"SilverOnly", MsgSilverOnly(1190), u"نصاب المال حسب الفضة فقط",
                u"النصاب للفضة فقط = 1190\nللحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا "
                u"المعدنين"},
        BoxCase{"NisabInfo", MsgNisabInfo(), u"معلومات عن نصاب المال",
                u"نصاب المال من الذهب هو عشرون مثقال أو مايوازي قيمة (85)غرام منه بالنقد الحالي\n"
                u"نصاب المال من الفضة هو مائتا درهم أي مايعادل قيمة (595)غراما منه بالنقد "
                u"الحالي\n"
                u"ملاحظه : لم أحدد النصاب في هذا البرنامج لأنه عام لجميع العملات وهي مختلفة في "
                u"أقيامها\n"
                u"آمل التأكد من النصاب للمبالغ الصغيرة"},
        // The lines with the web address are heard in reading order.
        BoxCase{"About", MsgAbout(), u"للتواصل",
                u"هذا البرنامج لجميع المسلمين قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط\n"
                u"من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح "
                u"أمره\n"
                u"موقع البرنامج في الأنترنت هو : www.velmora.example\n"
                u"لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي\n"
                u"Email : contact@velmora.example"},
        BoxCase{"WhatsNew", MsgWhatsNew(), u"جديدنا",
                u"في هذا الإصدار تم إضافة معلومات عن نصاب المال\n"
                u"في الإصدارات القادمة سوف نضيف الآتي إن شاء الله : -\n"
                u"1- شرح عن الزكاة و أحكامها و أهميتها و حكمها الشرعي و عقاب من لايؤديها\n"
                u"2- حساب زكاة المال للسنين القادمة في حال رغبة معرفتها\n"
                u"3- إضافة حساب زكاة الذهب الذي دار عليه الحول\n"
                u"4- إضافة بعض الروابط لمواقع تحتوي على مواضيع تخص الزكاة\n"
                u"5- إضافة بعض الفتاوى الخاصة بزكاة المال و الذهب\n"
                u"6- إيضاح زكاة المال للديون و حسابه\n"
                u"7- رأي أحد العلماء بالمملكة العربية السعودية بالبرنامج و إيجازه له\n"
                u"ترقبوا جديدنا على www.velmora.example و في موقع Darvesto"}),
    CaseName);

// The spontaneous activations of the window, as the accessibility bridge sees them in the
// application's event filters: each is told to screen readers as "window:activate".
class ActivationsSeen final : public QObject {
public:
    explicit ActivationsSeen(QWidget& window)
        : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && event->spontaneous() && watched == &window_)
            ++count;
        return false;
    }

private:
    QWidget& window_;
};

// Orca 43 says the window's title whenever it hears that the window has become active: as the
// message box closes, the window's activation is not passed on, and only that one.
TEST_F(AccessibilityTest, TheWindowsActivationAfterAMessageBoxIsNotPassedOn) {
    const ActivationsSeen seen(*form);
    QWidget other;
    other.show();
    Activate(&other);
    Activate(form.get());
    ASSERT_EQ(seen.count, 1);
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    QtMessageBoxShower shower;
    shower.Show(form.get(), MsgNotNumeric());
    Activate(form.get());
    EXPECT_EQ(seen.count, 1);
    // The next one, after the user has gone elsewhere and come back, is told.
    Activate(&other);
    Activate(form.get());
    EXPECT_EQ(seen.count, 2);
}

// After the exit reminder no control takes the focus, however the window is activated again
// while it shrinks: a screen reader is told of none.
TEST_F(AccessibilityTest, NoControlTakesTheFocusAfterTheExitReminder) {
    QWidget other;
    other.show();
    QWidget* focusedWhileShrinking = form->Text1;
    bool toldOfAFocus = true;
    pacer.duringRun = [&] {
        Activate(&other);
        heard.clear();
        Activate(form.get());
        focusedWhileShrinking = QApplication::focusWidget();
        toldOfAFocus = std::any_of(heard.begin(), heard.end(), [](const QString& e) {
            return e.startsWith(QStringLiteral("focus"));
        });
    };
    form->Command2->click();
    pacer.duringRun = nullptr;
    ASSERT_EQ(Shown(), std::vector<Message>{MsgExitReminder()});
    EXPECT_EQ(focusedWhileShrinking, nullptr);
    EXPECT_FALSE(toldOfAFocus);
}

// With the program's own message box: the focus goes while the reminder is up, when the window
// has none to tell of, and does not come back as the reminder closes.
TEST_F(AccessibilityTest, TheFocusGoesUnheardWhileTheExitReminderIsUp) {
    form->Command7->setFocus();
    ASSERT_TRUE(form->Command7->hasFocus());
    EndUnheard(*form);
    bool toldWhileUp = true;
    const QObject scope; // the look ends with this test, whether or not a box came up
    QTimer::singleShot(0, &scope, [&] {
        QTimer::singleShot(0, &scope, [&] {
            toldWhileUp = std::any_of(heard.begin(), heard.end(), [](const QString& e) {
                return e.startsWith(QStringLiteral("focus")) &&
                       !e.contains(QStringLiteral("موافق"));
            });
            heard.clear();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
    });
    heard.clear();
    QtMessageBoxShower shower;
    shower.Show(form.get(), MsgExitReminder());
    Activate(form.get());
    EXPECT_FALSE(toldWhileUp);
    EXPECT_EQ(form->focusWidget(), nullptr);
    EXPECT_TRUE(std::none_of(heard.begin(), heard.end(), [](const QString& e) {
        return e.startsWith(QStringLiteral("focus"));
    }));
}

// ---- The controls under the panel ----------------------------------------------------------

TEST_F(AccessibilityTest, TheControlsUnderThePanelAreNotShowingAndRefuseEveryAction) {
    TypeInto(form->Text1, QStringLiteral("1000"));
    OpenPanel();
    const std::vector<const char*> covered = designed::CoveredByThePanel();
    ASSERT_FALSE(covered.empty());
    for (const char* name : covered) {
        QAccessibleInterface* iface = Accessible(Named(QString::fromLatin1(name).toStdU16String()));
        SCOPED_TRACE(name);
        EXPECT_TRUE(iface->state().invisible);
        EXPECT_FALSE(iface->state().focusable);
        EXPECT_TRUE(iface->rect().isEmpty());
        EXPECT_NE(std::find(heard.begin(), heard.end(), QStringLiteral("hide ") + NameOf(iface)),
                  heard.end());
        if (QAccessibleActionInterface* actions = iface->actionInterface()) {
            EXPECT_TRUE(actions->actionNames().isEmpty());
        }
    }
    // A screen reader that presses "حساب جديد", focuses the amount box or writes in it anyway
    // changes nothing.
    PressByScreenReader(Accessible(form->Command3));
    Accessible(form->Text1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::setFocusAction());
    Accessible(form->Text1)->editableTextInterface()->insertText(0, QStringLiteral("9"));
    PressByScreenReader(Accessible(form->Command2));
    RunEventLoop();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1000"));
    EXPECT_EQ(Focused(), form->Text5);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(form->Ended());

    // The panel and its own controls are there.
    QAccessibleInterface* panel = Accessible(form->Picture1);
    EXPECT_FALSE(panel->state().invisible);
    EXPECT_EQ(NameOf(panel), QStringLiteral("حساب النِصاب"));
    EXPECT_FALSE(Accessible(form->Command8)->state().invisible);
    EXPECT_TRUE(Accessible(form->Command8)
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(AccessibilityTest, TheControlsComeBackWhenThePanelCloses) {
    TypeInto(form->Text1, QStringLiteral("1000"));
    OpenPanel();
    heard.clear();
    form->Command9->click();
    for (const char* name : designed::CoveredByThePanel()) {
        QAccessibleInterface* iface = Accessible(Named(QString::fromLatin1(name).toStdU16String()));
        SCOPED_TRACE(name);
        EXPECT_FALSE(iface->state().invisible);
        EXPECT_FALSE(iface->rect().isEmpty());
        EXPECT_NE(std::find(heard.begin(), heard.end(), QStringLiteral("show ") + NameOf(iface)),
                  heard.end());
    }
    PressByScreenReader(Accessible(form->Command3));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1000")); // the press waits for the loop
    RunEventLoop();
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

// Opening and closing the panel each move the focus once, straight to where it goes: a screen
// reader hears no control under the panel, or on it, gain the focus on the way.
TEST_F(AccessibilityTest, ThePanelMovesTheFocusStraightToWhereItGoes) {
    const auto focusHeard = [this] {
        std::vector<QString> focused;
        for (const QString& h : std::exchange(heard, {})) {
            if (h.startsWith(QStringLiteral("focus ")))
                focused.push_back(h);
        }
        return focused;
    };
    form->Command7->setFocus();
    heard.clear();
    OpenPanel();
    EXPECT_EQ(focusHeard(),
              std::vector<QString>{QStringLiteral("focus سعر الغرام اليوم من الذهب الخام هو")});
    form->Command9->click();
    EXPECT_EQ(focusHeard(), std::vector<QString>{QStringLiteral("focus حساب النِصاب")});
}

// While a message box is up the user can reach nothing in the window but the box, and neither
// can a screen reader: a press asked for meanwhile is dropped, not kept for after the box.
TEST_F(AccessibilityTest, APressWhileAMessageBoxIsUpIsDropped) {
    messages.onShow = [&](ShownMessage&) {
        if (messages.shown.size() != 1)
            return;
        // The box as the user has it: modal, in front of the window.
        QDialog box(form.get());
        box.setModal(true);
        box.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &box);
        PressByScreenReader(Accessible(form->Command5));
        RunEventLoop();
        box.accept();
    };
    Click(form->Command4);
    RunEventLoop();
    EXPECT_EQ(Shown(), std::vector<Message>{MsgAbout()});
}

// What a screen reader asks of the window while a motion runs waits until it is over, as the
// keyboard does.
TEST_F(AccessibilityTest, APressDuringAMotionWaitsUntilItEnds) {
    std::size_t shownDuring = 99;
    pacer.duringRun = [&] {
        if (pacer.runs.empty()) { // the window's growth
            PressByScreenReader(Accessible(form->Command4));
            RunEventLoop();
            shownDuring = messages.shown.size();
        }
    };
    ShowAndActivate();
    ASSERT_FALSE(pacer.runs.empty());
    EXPECT_EQ(shownDuring, 0u);
    RunEventLoop();
    EXPECT_EQ(Shown(), std::vector<Message>{MsgAbout()});
}

// A screen reader's edit of a box is taken as the user's typing is: the program's handling of
// each character (a key enables the calculate button), its check of the text, and the box's
// length limit; never in a read-only box.
TEST_F(AccessibilityTest, AnEditThroughTheBusIsTakenAsTyping) {
    QAccessibleEditableTextInterface* amount = Accessible(form->Text1)->editableTextInterface();
    ASSERT_NE(amount, nullptr);
    amount->insertText(0, QStringLiteral("1000"));
    EXPECT_TRUE(form->Text1->text().isEmpty()); // from the event loop
    RunEventLoop();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1000"));
    EXPECT_TRUE(form->Command1->isEnabled());
    amount->replaceText(1, 4, QStringLiteral("5"));
    RunEventLoop();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("15"));

    Accessible(form->Text1)->setText(QAccessible::Value, QString(1025, u'9'));
    RunEventLoop();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("15"));
    EXPECT_EQ(Shown(), std::vector<Message>{MsgNumberTooLarge()});

    amount->insertText(2, QStringLiteral("a"));
    RunEventLoop();
    EXPECT_TRUE(form->Text1->text().isEmpty());
    EXPECT_EQ(Shown(), (std::vector<Message>{MsgNumberTooLarge(), MsgNotNumeric()}));

    Accessible(form->Text3)->editableTextInterface()->insertText(0, QStringLiteral("7"));
    RunEventLoop();
    EXPECT_TRUE(form->Text3->text().isEmpty());
}

// A text box tells where its selection lies: all of it after the program's focus.
TEST_F(AccessibilityTest, ABoxReportsItsTextAndSelection) {
    form->Text1->setText(QStringLiteral("1000"));
    form->Text1->FocusSelectingAll();
    QAccessibleTextInterface* text = Accessible(form->Text1)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(0, 4), QStringLiteral("1000"));
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(Accessible(form->Text1)->text(QAccessible::Value), QStringLiteral("1000"));
    EXPECT_TRUE(Accessible(form->Text3)->state().readOnly);
}

// The text is one run of attributes: Orca 43 reads a box by its runs, and with a run of no
// characters at each offset it lost the last character ("٩٥٠٠" heard as "٩٥٠").
TEST_F(AccessibilityTest, ABoxsTextIsOneRunOfAttributes) {
    form->Text1->setText(QStringLiteral("٩٥٠٠"));
    QAccessibleTextInterface* text = Accessible(form->Text1)->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset < 4; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 4) << offset;
    }
}

// ---- The bus during a motion ---------------------------------------------------------------

// Between two frames of a motion the program answers the calls posted to it (a screen reader's
// questions come so), while the user's input stays queued until the motion is over. The wait is
// the program's own, inside the panel's slide-in.
TEST_F(AccessibilityTest, TheMotionsWaitAnswersPostedCallsAndKeepsInputQueued) {
    bool answered = false, answeredInTheWait = false, keyQueued = false, waited = false;
    const auto answer = [&] { answered = true; };
    pacer.duringRun = [&] {
        if (std::exchange(waited, true))
            return;
        QMetaObject::invokeMethod(form.get(), answer, Qt::QueuedConnection);
        qt_private::QueueKey(form->windowHandle(), Qt::Key_7, QStringLiteral("7"));
        ScreenClock clock;
        clock.SleepUntil(clock.Now());
        answeredInTheWait = answered;
        keyQueued = form->Text1->text().isEmpty() && form->Text5->text().isEmpty();
    };
    form->Command7->click();
    ASSERT_TRUE(waited);
    EXPECT_TRUE(answeredInTheWait);
    EXPECT_TRUE(keyQueued);
    RunEventLoop();
    // Typed during the slide-in: the gold box has the focus after it.
    EXPECT_EQ(form->Text5->text(), QStringLiteral("7"));
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

} // namespace
} // namespace zakat::testing
