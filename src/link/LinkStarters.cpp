/*
 * Turns a typed or picked selector text into its item by its first UTF-8 character, looked up in
 * the edition's letter strings, and turns an item into the LinkState that starts its process.
 */
#include "link/LinkStarters.h"

#include "text/Edition.h"

#include <cstring>
#include <span>

namespace {

// The first character of UTF-8 text, whole.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty())
        return {};
    std::size_t length = 1;
    // UTF-8 continuation bytes have 10 as their top two bits, so the loop stops at the next lead
    // byte: "é" (C3 A9) gives length 2.
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

// Item i + 1 when the text's first character is one of letters[i], else
// item 0; an empty text is item 0.
int ItemOfFirstLetter(const std::string& text, std::span<const char* const> letters)
{
    const std::string first = FirstCharacter(text);
    if (first.empty())
        return 0;
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (std::strstr(letters[i], first.c_str()))
            return int(i) + 1;
    return 0;
}

} // namespace

LinkSelectorItem LinkSelectorItemOf(const std::string& text)
{
    return LinkSelectorItem(ItemOfFirstLetter(text, txt::edition().linkSelectorLetters));
}

int ProcessStateOf(LinkSelectorItem item)
{
    switch (item) {
    case LinkSelectorItem::Read: return 100;
    case LinkSelectorItem::Write: return 200;
    case LinkSelectorItem::Clock: return 600;
    case LinkSelectorItem::Journal: return 700;
    case LinkSelectorItem::Communication: break;
    }
    // Communication starts no process and gives LinkState 0.
    return 0;
}

KeypadSelectorItem KeypadSelectorItemOf(const std::string& text)
{
    return KeypadSelectorItem(ItemOfFirstLetter(text, txt::edition().keypadSelectorLetters));
}

int KeypadProcessStateOf(KeypadSelectorItem item)
{
    switch (item) {
    case KeypadSelectorItem::Read: return 400;
    case KeypadSelectorItem::Write: return 500;
    case KeypadSelectorItem::Communication: break;
    }
    // Communication, or any other item, goes back to the keypad's identify cycle at 300.
    return 300;
}
