#pragma once

// The local link engine's shared state. The main window's mode commands and tab
// switches, the process starters and the engine itself set it; the engine runs
// it down one step per tick of Timer1.
struct LocalLinkState {
    // 0 panel hardware test, 3 panel programming, 4 LCD keypad, 6 status view;
    // any other value: a tick does nothing and deliveries are discarded
    int LinkMode = 3;
    int LinkState = 0;     // state of the current process within the mode
    int LinkStep = 0;      // hardware-test step (mode 0), keypad identify sub-command (mode 4)
    int LinkAddress = 0;   // memory address of the current transfer
    int KeypadNumber = 1;  // LCD keypad 1..4 of a keypad transfer
};
