#include "link/LinkStarters.h"

#include "text/Edition.h"

#include <cstring>

namespace {

// The first character of UTF-8 text, whole.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty())
        return {};
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

} // namespace

LinkSelectorItem LinkSelectorItemOf(const std::string& text)
{
    const std::string first = FirstCharacter(text);
    if (first.empty())
        return LinkSelectorItem::Communication;
    const auto& letters = txt::edition().linkSelectorLetters;
    for (int i = 0; i < 4; ++i)
        if (std::strstr(letters[i], first.c_str()))
            return LinkSelectorItem(i + 1);
    return LinkSelectorItem::Communication;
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
    return 0;
}
