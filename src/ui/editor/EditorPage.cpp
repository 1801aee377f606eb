/*
 * Helpers that report built controls to the editor and take the item from its selector.
 */
#include "ui/editor/EditorPage.h"

#include "ui/editor/ConfigEditor.h"

EditorPage::EditorPage(ConfigEditor& editor, const QString& name, int itemCount)
    : editor_(editor)
    , itemCount_(itemCount)
{
    setObjectName(name);
}

void EditorPage::ControlsBuilt() { editor_.PageBuilt(this); }

int EditorPage::Item() const { return editor_.SelectorValue(); }

bool EditorPage::ItemInRange() const { return Item() >= 1 && Item() <= itemCount_; }

ImageAddress EditorPage::ItemAddress(int base, int size) const
{
    // Item is read at each call: base 100, size 8 and item 3 give 116.
    return [this, base, size] { return base + size * (Item() - 1); };
}
