// SPDX-License-Identifier: GPL-3.0-or-later
// No box holds more than 1024 characters, whichever way the text comes: an edit that would
// cross the limit is refused with the "number too large" message and the box keeps its text; a
// paste is measured on the text it would leave, so one that replaces a selection in a full box
// is taken.
#include "scenario.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

namespace zakat::testing {
namespace {

using namespace Qt::StringLiterals;

constexpr int Limit = 1024;

enum class Edit {
    Type,           // the text typed at the end, key by key
    PasteAtEnd,     // Ctrl+V with the cursor at the end
    PasteOverAll,   // Ctrl+A, Ctrl+V
    PasteOverLast3, // the last three characters selected, then Ctrl+V
    MenuPaste,      // the context menu's paste, the cursor at the end
    Drop,           // dropped from another program
    InputMethod,    // committed by an input method
};

struct LimitCase {
    const char* name;
    std::u16string_view box;
    int filled; // digits typed into the box first
    Edit edit;
    std::u16string text; // what the edit brings
    QString after;       // the box's text after the edit
    int refusals;        // how many times the "number too large" message is shown
};

class LengthLimitTest : public ScenarioTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    void Apply(TextBox* box, Edit edit, const QString& text) {
        switch (edit) {
        case Edit::Type:
            return TypeHere(text);
        case Edit::PasteAtEnd:
            QApplication::clipboard()->setText(text);
            box->end(false);
            return Press(Qt::Key_V, Qt::ControlModifier);
        case Edit::PasteOverAll:
            QApplication::clipboard()->setText(text);
            Press(Qt::Key_A, Qt::ControlModifier);
            return Press(Qt::Key_V, Qt::ControlModifier);
        case Edit::PasteOverLast3:
            QApplication::clipboard()->setText(text);
            box->end(false);
            box->cursorBackward(true, 3);
            return Press(Qt::Key_V, Qt::ControlModifier);
        case Edit::MenuPaste:
            return MenuPaste(box, text);
        case Edit::Drop: {
            QMimeData data;
            data.setText(text);
            const QPointF at = box->rect().center();
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            return;
        }
        case Edit::InputMethod: {
            box->end(false);
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            return;
        }
        }
    }

    void MenuPaste(TextBox* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->end(false);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &request);
        QMenu* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m != nullptr && m->isVisible())
                menu = m;
        ASSERT_NE(menu, nullptr) << "no context menu";
        const QString pasteKey =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().endsWith(pasteKey))
                paste = action;
        ASSERT_NE(paste, nullptr) << "no paste in the context menu";
        paste->trigger();
        menu->close();
    }
};

TEST_P(LengthLimitTest, NeverMoreThanTheLimit) {
    const LimitCase& c = GetParam();
    ShowAndActivate();
    if (c.box == u"Text5")
        Click(form->Command7);
    auto* box = Named<TextBox>(c.box);
    box->FocusSelectingAll();
    Press(Qt::Key_Backspace); // the years box starts with "1"
    TypeHere(QString(c.filled, u'1'));
    ASSERT_EQ(box->text().size(), c.filled);
    ASSERT_TRUE(messages.shown.empty());

    // Every change the box goes through stays within the limit.
    qsizetype longest = 0;
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&](const QString& t) { longest = std::max(longest, t.size()); });
    Apply(box, c.edit, Q(c.text));

    EXPECT_EQ(box->text(), c.after);
    EXPECT_LE(longest, Limit);
    EXPECT_EQ(Shown(),
              std::vector<Message>(static_cast<std::size_t>(c.refusals), MsgNumberTooLarge()));
    EXPECT_EQ(Focused(), box);
}

QString Ones(int n) {
    return QString(n, u'1');
}

const LimitCase limitCases[] = {
    // clang-format off
    {"TypingTheLastCharacterThatFits", u"Text1", 1023, Edit::Type, u"2", Ones(1023) + u"2"_s, 0},
    {"TypingOneMore", u"Text1", 1024, Edit::Type, u"2", Ones(1024), 1},
    {"Typing1030Digits", u"Text2", 0, Edit::Type, std::u16string(1030, u'3'),
     QString(1024, u'3'), 6},
    {"TypingIntoAFullPriceBox", u"Text5", 1024, Edit::Type, u"9", Ones(1024), 1},
    {"PasteIntoAFullBox", u"Text1", 1024, Edit::PasteAtEnd, u"5", Ones(1024), 1},
    {"PasteThatFillsTheBox", u"Text1", 1000, Edit::PasteAtEnd, std::u16string(24, u'5'),
     Ones(1000) + QString(24, u'5'), 0},
    {"PasteOneTooMany", u"Text1", 1000, Edit::PasteAtEnd, std::u16string(25, u'5'), Ones(1000), 1},
    {"PasteReplacingTheWholeOfAFullBox", u"Text1", 1024, Edit::PasteOverAll, u"123", u"123"_s, 0},
    {"PasteReplacingPartOfAFullBox", u"Text1", 1024, Edit::PasteOverLast3, u"99",
     Ones(1021) + u"99"_s, 0},
    {"PasteReplacingPartWithMore", u"Text1", 1024, Edit::PasteOverLast3, u"9999", Ones(1024), 1},
    {"PasteOfBlanksAroundAFittingNumber", u"Text1", 1020, Edit::PasteAtEnd, u"  2345 \r\n",
     Ones(1020) + u"2345"_s, 0},
    {"MenuPasteIntoAFullBox", u"Text6", 0, Edit::MenuPaste, std::u16string(1025, u'7'), u""_s, 1},
    {"MenuPasteThatFits", u"Text1", 1020, Edit::MenuPaste, u"7777", Ones(1020) + u"7777"_s, 0},
    {"DropIntoAFullBox", u"Text1", 1024, Edit::Drop, u"8", Ones(1024), 1},
    {"DropOfTooLongATextIntoAnEmptyBox", u"Text2", 0, Edit::Drop, std::u16string(1025, u'8'),
     u""_s, 1},
    {"InputMethodIntoAFullBox", u"Text1", 1024, Edit::InputMethod, u"٤", Ones(1024), 1},
    {"InputMethodCommitOverTheLimit", u"Text1", 1020, Edit::InputMethod, u"٤٤٤٤٤", Ones(1020), 1},
    {"InputMethodCommitThatFits", u"Text1", 1020, Edit::InputMethod, u"٤٤٤٤",
     Ones(1020) + u"٤٤٤٤"_s, 0},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(Routes, LengthLimitTest, ::testing::ValuesIn(limitCases), CaseName);

// Undo and redo only go back and forth between texts the box held, never past the limit; a
// refused edit leaves nothing to redo.
class LengthLimitUndoTest : public ScenarioTest {};

TEST_F(LengthLimitUndoTest, UndoAndRedoStayWithinTheLimit) {
    ShowAndActivate();
    TextBox* box = form->Text1;
    box->FocusSelectingAll();
    TypeHere(Ones(1024));
    TypeHere(u"2"_s); // refused
    ASSERT_EQ(box->text(), Ones(1024));
    Press(Qt::Key_Backspace);
    TypeHere(u"3"_s);
    ASSERT_EQ(box->text(), Ones(1023) + u"3"_s);
    qsizetype longest = 0;
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&](const QString& t) { longest = std::max(longest, t.size()); });
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 8; ++i)
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->text(), Ones(1023) + u"3"_s);
    EXPECT_LE(longest, Limit);
    EXPECT_EQ(Shown(), std::vector<Message>{MsgNumberTooLarge()});
}

} // namespace
} // namespace zakat::testing
