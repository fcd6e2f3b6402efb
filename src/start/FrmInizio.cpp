// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

#include "start/FrmInizio.h"

#include "controls/Forms.h"
#include "controls/Frame.h"
#include "controls/KeyCodes.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "controls/Timer.h"
#include "exercise/FrmOperativo2.h"
#include "exercise/frmOperativo1.h"
#include "start/CurtainStep.h"
#include "start/FrmInizioTable.h"

namespace bexalo {

// Each control is looked up in the built design by name, and the option groups by name and index,
// so Option1 and Option2 hold two buttons and Option3 holds three; an array slot is the index the
// handlers later receive.
FrmInizio::FrmInizio(Modulo1 &modulo)
    : Form(frmInizioDesign()), m_modulo(modulo), Picture1(get<PictureBox>("Picture1")),
      Picture2(get<PictureBox>("Picture2")), timerTendine(get<Timer>("timerTendine")), Frame1(get<Frame>("Frame1")),
      Frame2(get<Frame>("Frame2")), Frame3(get<Frame>("Frame3")),
      Option1{get<OptionButton>("Option1", 0), get<OptionButton>("Option1", 1)},
      Option2{get<OptionButton>("Option2", 0), get<OptionButton>("Option2", 1)},
      Option3{get<OptionButton>("Option3", 0), get<OptionButton>("Option3", 1), get<OptionButton>("Option3", 2)}
{
    // Handlers are wired only after every control pointer is initialised, since the lambdas index
    // the option arrays.
    connectHandlers();
}

void FrmInizio::connectHandlers()
{
    timerTendine->onTimer = [this] { timerTendine_Timer(); };
    // All buttons of a group share one set of member handlers, and the index passed in tells them
    // apart.
    connectGroup(Option1, {&FrmInizio::Option1_GotFocus, &FrmInizio::Option1_LostFocus, &FrmInizio::Option1_KeyDown,
                           &FrmInizio::Option1_KeyPress, &FrmInizio::Option1_KeyUp, &FrmInizio::Option1_MouseDown,
                           &FrmInizio::Option1_MouseUp});
    connectGroup(Option2, {&FrmInizio::Option2_GotFocus, &FrmInizio::Option2_LostFocus, &FrmInizio::Option2_KeyDown,
                           &FrmInizio::Option2_KeyPress, &FrmInizio::Option2_KeyUp, &FrmInizio::Option2_MouseDown,
                           &FrmInizio::Option2_MouseUp});
    connectGroup(Option3, {&FrmInizio::Option3_GotFocus, &FrmInizio::Option3_LostFocus, &FrmInizio::Option3_KeyDown,
                           &FrmInizio::Option3_KeyPress, &FrmInizio::Option3_KeyUp, &FrmInizio::Option3_MouseDown,
                           &FrmInizio::Option3_MouseUp});
}

// Each lambda captures this and one member pointer by value, so the handler table h need not
// outlive the call.
void FrmInizio::connectGroup(std::span<OptionButton *const> group, const GroupHandlers &h)
{
    for (OptionButton *o : group) {
        o->onGotFocus = [this, f = h.gotFocus](int i) { (this->*f)(i); };
        o->onLostFocus = [this, f = h.lostFocus](int i) { (this->*f)(i); };
        // KeyDown and KeyPress get the code by reference, so a handler can set it to zero and the
        // control then ignores the key.
        o->onKeyDown = [this, f = h.keyDown](int i, int &code, int shift) { (this->*f)(i, code, shift); };
        o->onKeyPress = [this, f = h.keyPress](int i, int &ascii) { (this->*f)(i, ascii); };
        o->onKeyUp = [this, f = h.keyUp](int i, int code, int shift) { (this->*f)(i, code, shift); };
        o->onMouseDown = [this, f = h.mouseDown](int i) { (this->*f)(i); };
        o->onMouseUp = [this, f = h.mouseUp](int i) { (this->*f)(i); };
    }
}

// ---- Window events ---------------------------------------------------------------------

void FrmInizio::Form_Load()
{
    // The curtains are set to their closed width before the geometry is captured, so every later
    // Resize::apply restores that closed width.
    preparaTendine();
    m_geometrie = Resize::capture(*this);
}

void FrmInizio::Form_Resize()
{
    Resize::apply(*this, m_geometrie);
    // The pass gives the curtains their closed width again. Nothing would open them a second
    // time, and a pupil who maximises or restores the window would face a blank window for
    // good: once they have opened, they stay open. While they are still opening the timer goes
    // on from the new width.
    if (!timerTendine->isTimerEnabled()) {
        // Zero width is the open state, so curtains that have finished opening stay open.
        Picture1->setWidthTwips(0.0f);
        Picture2->setWidthTwips(0.0f);
    }
}

// Closing the start window unloads every loaded window, the exercises included.
void FrmInizio::Form_Unload() { scaricaTutto(); }

// ---- Curtains ----------------------------------------------------------------------------

void FrmInizio::preparaTendine()
{
    // Each curtain covers half the outer width, so together they hide the window until the timer
    // narrows them.
    Picture1->setWidthTwips(float(outerWidth()) / 2.0f);
    Picture2->setWidthTwips(float(outerWidth()) / 2.0f);
    timerTendine->setTimerEnabled(true);
}

// Each tick narrows both curtains by nextCurtainWidth and stops the timer once curtainsOpen
// reports Picture1 open.
void FrmInizio::timerTendine_Timer()
{
    // A refused width skips the rest of the step and goes on to the test.
    if (Picture1->setWidthTwips(nextCurtainWidth(float(Picture1->Control::width())))) {
        Picture2->setWidthTwips(nextCurtainWidth(float(Picture2->Control::width())));
    }
    // Only Picture1 is tested, because both curtains start at the same width and take the same
    // steps.
    if (curtainsOpen(float(Picture1->Control::width()))) {
        timerTendine->setTimerEnabled(false);
    }
}

// ---- Focus highlight ---------------------------------------------------------------------

void FrmInizio::Option1_GotFocus(int index) { evidenzia(Option1[index]); }

void FrmInizio::Option2_GotFocus(int index) { evidenzia(Option2[index]); }

void FrmInizio::Option3_GotFocus(int index) { evidenzia(Option3[index]); }

void FrmInizio::Option1_LostFocus(int index) { spegni(Option1[index]); }

void FrmInizio::Option2_LostFocus(int index) { spegni(Option2[index]); }

void FrmInizio::Option3_LostFocus(int index) { spegni(Option3[index]); }

void FrmInizio::evidenzia(OptionButton *option)
{
    // The option is kept unchecked, so focus only changes its colour and never leaves a choice
    // selected.
    option->setValue(false);
    option->setBackColor(kFocusColour);
}

void FrmInizio::spegni(OptionButton *option)
{
    option->setBackColor(kOptionColour);
    option->setValue(false);
}

// ---- Keyboard ----------------------------------------------------------------------------

void FrmInizio::Option1_KeyDown(int index, int &keyCode, int)
{
    // The lock is set after a handled key and cleared on KeyUp or MouseUp, so autorepeat from a
    // held key does not act twice.
    if (m_blocchi.bloccoKeyDown1) {
        return;
    }
    // classifyKeyDown sorts the key for group 1 into Discard, Focus on key.index, or Confirm.
    const KeyDownChoice key = classifyKeyDown(1, keyCode);
    switch (key.kind) {
    case KeyDownChoice::Discard:
        keyCode = 0;
        return;
    case KeyDownChoice::Focus:
        moveFocusTo(Option1[key.index]);
        break;
    case KeyDownChoice::Confirm:
        sceltaPercorso(index);
        break;
    }
    // Reached only after Focus or Confirm, because Discard returns early.
    m_blocchi.lockAfterKeyDown(1);
}

// In this group, moving the focus also confirms: the level comes from the newly focused index, or
// from the pressed option on Confirm, and both cases advance to the third step.
void FrmInizio::Option2_KeyDown(int index, int &keyCode, int)
{
    if (m_blocchi.bloccoKeyDown2) {
        return;
    }
    const KeyDownChoice key = classifyKeyDown(2, keyCode);
    if (key.kind == KeyDownChoice::Discard) {
        keyCode = 0;
        return;
    }
    int i = index;
    if (key.kind == KeyDownChoice::Focus) {
        i = key.index;
        moveFocusTo(Option2[i]);
    }
    // Level confirmation.
    if (i == 0) {
        // For example, index 1 gives livello 2; an index other than 0 or 1 leaves livello as it
        // was.
        m_modulo.livello = 1;
    } else if (i == 1) {
        m_modulo.livello = 2;
    }
    // The third step is enabled before the focus moves there, because moveFocusTo skips disabled
    // options.
    switchStep(Frame2, Frame3);
    moveFocusTo(Option3[0]);

    m_blocchi.lockAfterKeyDown(2);
}

void FrmInizio::Option3_KeyDown(int index, int &keyCode, int)
{
    if (m_blocchi.bloccoKeyDown3) {
        return;
    }
    const KeyDownChoice key = classifyKeyDown(3, keyCode);
    switch (key.kind) {
    case KeyDownChoice::Discard:
        keyCode = 0;
        return;
    case KeyDownChoice::Focus:
        moveFocusTo(Option3[key.index]);
        break;
    case KeyDownChoice::Confirm:
        // Choice 2 unloads every window, this one included.
        sceltaAzione(index);
        break;
    }
    // After "Esci" the window is unloaded but deleted only later, so the lock can still be set.
    m_blocchi.lockAfterKeyDown(3);
}

// Space moves the focus to nextOption in the group, and any other character is zeroed. The group's
// flag then ignores further presses until KeyUp.
void FrmInizio::pressSpace(int group, int index, int &keyAscii)
{
    if (m_blocchi.keyPress(group)) {
        return;
    }
    if (keyAscii != Key::Space) {
        keyAscii = 0;
        return;
    }
    const int next = nextOption(index, group);
    // The group number selects which option array the next index refers to.
    moveFocusTo(group == 1 ? Option1[next] : group == 2 ? Option2[next] : Option3[next]);
    m_blocchi.keyPress(group) = true;
}

void FrmInizio::Option1_KeyPress(int index, int &keyAscii) { pressSpace(1, index, keyAscii); }

void FrmInizio::Option2_KeyPress(int index, int &keyAscii) { pressSpace(2, index, keyAscii); }

void FrmInizio::Option3_KeyPress(int index, int &keyAscii) { pressSpace(3, index, keyAscii); }

// Releasing a key frees both locks of its group.
void FrmInizio::Option1_KeyUp(int, int, int) { m_blocchi.release(1); }

void FrmInizio::Option2_KeyUp(int, int, int) { m_blocchi.release(2); }

void FrmInizio::Option3_KeyUp(int, int, int) { m_blocchi.release(3); }

// ---- Mouse: any button chooses, on the press ----------------------------------------------

void FrmInizio::Option1_MouseDown(int index) { sceltaPercorso(index); }

// A mouse press makes the same level choice as the keyboard, without the key locks.
void FrmInizio::Option2_MouseDown(int index)
{
    // Level confirmation.
    if (index == 0) {
        m_modulo.livello = 1;
    } else if (index == 1) {
        m_modulo.livello = 2;
    }
    switchStep(Frame2, Frame3);
    moveFocusTo(Option3[0]);
}

void FrmInizio::Option3_MouseDown(int index) { sceltaAzione(index); }

// The option is unchecked on release, and the group's key locks are cleared in case the mouse
// ended a held key.
void FrmInizio::Option1_MouseUp(int index)
{
    Option1[index]->setValue(false);
    m_blocchi.bloccoKeyDown1 = false;
    m_blocchi.bloccoKeyPress1 = false;
}

void FrmInizio::Option2_MouseUp(int index)
{
    Option2[index]->setValue(false);
    m_blocchi.bloccoKeyDown2 = false;
    m_blocchi.bloccoKeyPress2 = false;
}

// Group 3 clears no locks, since choosing an action may have unloaded the window.
void FrmInizio::Option3_MouseUp(int index) { Option3[index]->setValue(false); }

// ---- The three steps ---------------------------------------------------------------------

void FrmInizio::sceltaPercorso(int indice)
{
    if (indice == 0) {
        // The route is stored as text, and sceltaAzione compares against these same strings to
        // choose the exercise window.
        m_modulo.percorso = QStringLiteral("1");
    } else if (indice == 1) {
        m_modulo.percorso = QStringLiteral("2");
    }
    // Switching steps before moving the focus matters, because the options of a disabled step
    // cannot take it.
    switchStep(Frame1, Frame2);
    moveFocusTo(Option2[0]);
}

void FrmInizio::sceltaAzione(int indice)
{
    // Action 0 opens the exercise for the chosen route and returns to the first step without
    // moving the focus. Action 1 returns to the first step with the focus on its first option.
    // Action 2 unloads all windows, and other indices do nothing.
    switch (indice) {
    case 0:
        if (m_modulo.percorso == QLatin1String("1")) {
            openExercise<frmOperativo1>();
        } else if (m_modulo.percorso == QLatin1String("2")) {
            openExercise<FrmOperativo2>();
        }
        switchStep(Frame3, Frame1);
        break;
    case 1:
        switchStep(Frame3, Frame1);
        moveFocusTo(Option1[0]);
        break;
    case 2:
        scaricaTutto();
        break;
    default:
        break;
    }
}

void FrmInizio::scaricaTutto()
{
    // The loop walks a copy of the loaded list that is taken before the first unload.
    const QList<Form *> loaded = Forms::instance().loaded();
    for (Form *form : loaded) {
        form->unload();
    }
}

// ---- Helpers -----------------------------------------------------------------------------

template <class Window> void FrmInizio::openExercise()
{
    // An open window of this direction comes to the front as it is: neither reloaded nor reset.
    Window *window = Forms::instance().find<Window>();
    // find returns null when no such window is loaded. Only then is a new window built on the
    // shared m_modulo and loaded.
    if (!window) {
        window = new Window(m_modulo);
        window->load();
    }
    window->showModeless();
}

void FrmInizio::moveFocusTo(OptionButton *option)
{
    // A disabled option is skipped silently, so the focus stays where it was.
    if (option->isEnabled()) {
        option->setFocus(Qt::OtherFocusReason);
    }
}

// Exactly one step frame is enabled at a time, and its border marks it as the active step.
void FrmInizio::switchStep(Frame *becomingInactive, Frame *becomingActive)
{
    becomingInactive->setEnabled(false);
    becomingInactive->setBorder(false);
    becomingActive->setEnabled(true);
    becomingActive->setBorder(true);
}

} // namespace bexalo
