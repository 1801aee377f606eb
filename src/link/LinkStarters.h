#pragma once

#include <string>

// The process starters: of panel programming, the link selector ComboBox1
// and the four speed buttons beside it; of an LCD keypad, the process
// selector ComboBox8.

// Items of the link selector.
enum class LinkSelectorItem { Communication, Read, Write, Clock, Journal };

// The item that a typed or picked text selects, by its first letter; the
// letters are the edition's.
LinkSelectorItem LinkSelectorItemOf(const std::string& text);

// The LinkState that starts the process of an item.
int ProcessStateOf(LinkSelectorItem item);

// Items of the LCD keypad's process selector.
enum class KeypadSelectorItem { Communication, Read, Write };

// The item that a typed or picked text selects, by its first letter; the
// letters are the edition's.
KeypadSelectorItem KeypadSelectorItemOf(const std::string& text);

// The LinkState that starts the keypad process of an item.
int KeypadProcessStateOf(KeypadSelectorItem item);
