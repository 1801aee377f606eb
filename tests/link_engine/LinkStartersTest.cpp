/*
 * Checks how selector text maps to an item, both for the item texts themselves and for typed first
 * letters that differ by language edition, and which process state each item starts.
 */
#include "link/LinkStarters.h"

#include "text/Edition.h"
#include "text/MainTexts.h"

#include <gtest/gtest.h>

using Item = LinkSelectorItem;

TEST(LinkStarters, EachItemTextSelectsItsOwnItem)
{
    const auto& items = txt::mainTexts().ComboBox1Items;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(LinkSelectorItemOf(items[i]), Item(i)) << items[i];
}

TEST(LinkStarters, TypedFirstLettersFollowTheEdition)
{
    struct Case {
        const char* text;
        Item sk;
        Item en;
    };
    // Only the first character counts and nothing is trimmed: a leading space, the empty text or
    // an unmatched letter falls back to Communication, and the Č, n and u letters pick their items
    // only in the Slovak edition.
    const Case cases[] = {
        {"t", Item::Clock, Item::Clock},
        {"x", Item::Communication, Item::Communication},
        {"", Item::Communication, Item::Communication},
        {"Č", Item::Clock, Item::Communication},
        {"čas", Item::Clock, Item::Communication},
        {"D", Item::Clock, Item::Clock},
        {"n", Item::Read, Item::Communication},
        {"R", Item::Read, Item::Read},
        {"u", Item::Write, Item::Communication},
        {"W", Item::Write, Item::Write},
        {"a", Item::Journal, Item::Journal},
        {"J", Item::Journal, Item::Journal},
        {"Ú", Item::Communication, Item::Communication},
        {" t", Item::Communication, Item::Communication},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkSelectorItemOf(c.text), txt::slovak() ? c.sk : c.en) << '"' << c.text << '"';
}

TEST(LinkStarters, ItemsStartTheirProcesses)
{
    // These are the LinkState values a process begins in; the tests start a process by setting
    // LinkState to one of them.
    EXPECT_EQ(ProcessStateOf(Item::Communication), 0);
    EXPECT_EQ(ProcessStateOf(Item::Read), 100);
    EXPECT_EQ(ProcessStateOf(Item::Write), 200);
    EXPECT_EQ(ProcessStateOf(Item::Clock), 600);
    EXPECT_EQ(ProcessStateOf(Item::Journal), 700);
}
