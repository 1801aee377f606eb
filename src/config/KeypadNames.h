#pragma once

#include <string>

// The 64 names of an LCD keypad's image, in slots of 16 keypad character
// codes without length or terminator: zones 1..24 in slots 0..23, users in
// 24..47, partitions in 48..55, outputs in 56..63. A slot whose first byte is
// 0 is unnamed. Names are handed over as 16 Windows-1250 characters.

// The name groups as the names page numbers them.
enum class NameGroup { Zones = 0, Partitions = 1, Outputs = 2, Users = 3 };

// The first slot of a group.
int NameGroupBase(NameGroup group);

// The text of a slot for the names grid: its 16 characters, zero bytes
// included; an unnamed slot reads "?" and 15 spaces. Keypad 1..4, item from 0.
std::string GetKeypadName(NameGroup group, int keypad, int item);

// The text the name editor starts with: the slot's 16 characters, the first
// one '?' when the slot is unnamed.
std::string KeypadNameToEdit(int keypad, int slot);

// Makes the slot unnamed: 16 zero bytes.
void ClearKeypadName(int keypad, int slot);

// Stores an edited name: an empty text leaves the slot unnamed, any other is
// cut or filled with spaces to 16 characters and stored in keypad codes.
void SaveKeypadName(int keypad, int slot, const std::string& ansi);
