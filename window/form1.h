// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1, the program's one window. Its controls are built from its table of controls
// (Controls(), in window/layout.cpp), which also connects their events, and it is a set of event
// handlers: each reads the texts of its controls, asks the calculation core (calc/) for an
// outcome, then writes texts, moves the focus and shows messages from the catalogue (messages/).
// All state of the program is the state of these controls. Two seams come from outside: the
// message box, and the pacer that runs the stepped motions; tests pass recording ones.
//
// Start: Load shrinks the window to a strip; Activate centres it and grows it. The zakat entry
// (Text1, Text2, Command1, Command3 to Command6) calculates in the window; the nisab panel
// Picture1 slides over it (Command7), calculates (Command8) and slides away (Command9). Every
// way out (Command2, Esc, the close box) shows a reminder, shrinks the window and ends.

#include "messages/catalogue.h"
#include "window/button.h"
#include "window/label.h"
#include "window/layout.h"
#include "window/message_box.h"
#include "window/motion.h"
#include "window/picture_box.h"
#include "window/shape.h"
#include "window/text_box.h"
#include "window/window.h"

#include <span>
#include <vector>

namespace zakat {

class Form1 final : public Window {
    Q_OBJECT
public:
    Form1(MessageBoxShower& messages, MotionPacer& pacer, char16_t decimalSeparator);

    // Raises Load and shows the window; Activate follows when the window is first activated.
    void Show();

    // The nisab panel, which slides over the window, and its controls.
    PictureBox* Picture1 = nullptr; // the panel
    TextBox* Text5 = nullptr;       // the day's price of a gram of gold
    TextBox* Text6 = nullptr;       // the day's price of a gram of silver
    Button* Command8 = nullptr;     // calculate the nisab
    Button* Command9 = nullptr;     // slide the panel away
    Label* Label7 = nullptr;        // caption of the gold price
    Label* Label12 = nullptr;       // caption of the silver price
    Label* Label8 = nullptr;        // "the nisab is"
    Label* Label9 = nullptr;        // the nisab
    Shape* Shape1 = nullptr;        // the red oval round the nisab
    Label* Label10 = nullptr;       // note: no zakat below this amount
    Label* Label11 = nullptr;       // note: the amount typed owes no zakat; slides in

    // The zakat entry.
    TextBox* Text1 = nullptr;   // the amount
    TextBox* Text2 = nullptr;   // the years past
    TextBox* Text3 = nullptr;   // the zakat (read-only)
    TextBox* Text4 = nullptr;   // what remains (read-only)
    Button* Command1 = nullptr; // calculate the zakat
    Button* Command3 = nullptr; // a new calculation
    Label* Label1 = nullptr;    // caption of the amount
    Label* Label2 = nullptr;    // caption of the years
    Label* Label3 = nullptr;    // caption of the zakat
    Label* Label4 = nullptr;    // caption of the remainder

    // The rest of the window.
    Button* Command2 = nullptr; // leave the program
    Button* Command4 = nullptr; // about, and how to reach us
    Button* Command5 = nullptr; // what the nisab is
    Button* Command6 = nullptr; // what is new
    Button* Command7 = nullptr; // open the nisab panel
    Label* Label6 = nullptr;    // above the verse of the background picture

protected:
    // Tab and Shift+Tab as Qt moves the focus; then a box reached so selects its text
    // (TextBox::SelectAfterTab), once screen readers have been told of the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // The table of the controls: one row each, in the order of the window's design.
    static std::span<const layout::Row> Controls();
    // The row of a control of this window.
    static const layout::Row& RowOf(const QWidget* control);

    // Builds every control from its row, then sets the background.
    void BuildControls();
    // Connects the window's events and each control's to the handlers its row names.
    void Connect();
    void ShowMessage(const Message& message);
    // Tells the user what is wrong and puts the focus in the box at fault.
    void Refuse(const Message& message, TextBox* box);
    void RunMotion(const SteppedMotion& motion, const std::function<void(float)>& apply);
    // Where Activate puts the window: centred across the screen, higher than centred.
    void PlaceCentredHigh();
    // Hides the controls of the window that the shown panel covers, or shows them again.
    void CoverWindow(bool covered);
    void Box_TextTooLong();

    // Start-up and exit.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Command2_Click();

    // The zakat entry.
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void Text1_Change();
    void Text2_Change();
    void EntryBox_Change(TextBox* box);
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // The nisab panel.
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Text5_KeyPress(int& keyAscii);
    void Text6_KeyPress(int& keyAscii);
    void Text5_Change();
    void Text6_Change();
    void PriceBox_Change(TextBox* box);
    void HideNisabResult();

    MessageBoxShower& messages_;
    MotionPacer& pacer_;
    char16_t separator_;
    std::vector<QWidget*> hiddenUnderPanel_; // while the panel covers them
    // The messages in the language of the window.
    MessageCatalogue catalogue_;
};

} // namespace zakat
