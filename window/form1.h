// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Form1, the program's one window. It is built from the layout rows (window/layout.h) over the
// small runtime of window/runtime.h, and it is a set of event handlers: each reads the texts of
// its controls, asks the calculation core (calc/) for an outcome, then writes texts, moves the
// focus and shows messages from the catalogue (messages/). All state of the program is the state
// of these controls. Two seams come from outside: the message box, and the pacer that runs the
// stepped motions; tests pass recording ones.
//
// Start: Load shrinks the window to a strip; Activate centres it and grows it. The zakat entry
// (Text1, Text2, Command1, Command3 to Command6) calculates in the window; the nisab panel
// Picture1 slides over it (Command7), calculates (Command8) and slides away (Command9). Every
// way out (Command2, Esc, the close box) shows a reminder, shrinks the window and ends.

#include "window/motion.h"
#include "window/runtime.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zakat {

// The controls built from the layout rows, found by name.
class Controls {
public:
    explicit Controls(Window& window);
    template <typename T> T& Get(std::u16string_view name) const {
        return dynamic_cast<T&>(*byName_.at(name));
    }

private:
    std::vector<std::unique_ptr<Control>> owned_;
    std::map<std::u16string_view, Control*> byName_;
};

class Form1 {
public:
    Form1(MessageBoxShower& messages, MotionPacer& pacer, char16_t decimalSeparator);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Window& window() { return *window_; }
    // Raises Load and shows the window; Activate follows when the window is first activated.
    void Show();

private:
    std::unique_ptr<Window> window_;
    Controls controls_;

public:
    TextBox& Text1 = controls_.Get<TextBox>(u"Text1");
    TextBox& Text2 = controls_.Get<TextBox>(u"Text2");
    TextBox& Text3 = controls_.Get<TextBox>(u"Text3");
    TextBox& Text4 = controls_.Get<TextBox>(u"Text4");
    TextBox& Text5 = controls_.Get<TextBox>(u"Text5");
    TextBox& Text6 = controls_.Get<TextBox>(u"Text6");
    Button& Command1 = controls_.Get<Button>(u"Command1");
    Button& Command2 = controls_.Get<Button>(u"Command2");
    Button& Command3 = controls_.Get<Button>(u"Command3");
    Button& Command4 = controls_.Get<Button>(u"Command4");
    Button& Command5 = controls_.Get<Button>(u"Command5");
    Button& Command6 = controls_.Get<Button>(u"Command6");
    Button& Command7 = controls_.Get<Button>(u"Command7");
    Button& Command8 = controls_.Get<Button>(u"Command8");
    Button& Command9 = controls_.Get<Button>(u"Command9");
    Label& Label1 = controls_.Get<Label>(u"Label1");
    Label& Label2 = controls_.Get<Label>(u"Label2");
    Label& Label3 = controls_.Get<Label>(u"Label3");
    Label& Label4 = controls_.Get<Label>(u"Label4");
    Label& Label6 = controls_.Get<Label>(u"Label6");
    Label& Label7 = controls_.Get<Label>(u"Label7");
    Label& Label8 = controls_.Get<Label>(u"Label8");
    Label& Label9 = controls_.Get<Label>(u"Label9");
    Label& Label10 = controls_.Get<Label>(u"Label10");
    Label& Label11 = controls_.Get<Label>(u"Label11");
    Label& Label12 = controls_.Get<Label>(u"Label12");
    PictureBox& Picture1 = controls_.Get<PictureBox>(u"Picture1");
    Shape& Shape1 = controls_.Get<Shape>(u"Shape1");

    // Looks a control up by its layout name (for tests that walk the layout rows).
    Control& ControlNamed(std::u16string_view name) const { return controls_.Get<Control>(name); }

private:
    void Connect();
    void ShowMessage(const Message& message);
    // Tells the user what is wrong and puts the focus in the box at fault.
    void Refuse(const Message& message, TextBox& box);
    void RunMotion(const SteppedMotion& motion, const std::function<void(float)>& apply);

    // Start-up and exit.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Command2_Click();

    // The zakat entry.
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void EntryBox_Change(TextBox& box);
    void Command1_Click();
    void Command3_Click();

    // The nisab panel.
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void PriceBox_Change(TextBox& box);
    void HideNisabResult();

    MessageBoxShower& messages_;
    MotionPacer& pacer_;
    char16_t separator_;
};

} // namespace zakat
