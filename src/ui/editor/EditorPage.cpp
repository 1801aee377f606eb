#include "ui/editor/EditorPage.h"

#include "ui/editor/ConfigEditor.h"

EditorPage::EditorPage(ConfigEditor& editor, const QString& name, int itemCount)
    : editor_(editor)
    , itemCount_(itemCount)
{
    setObjectName(name);
}

int EditorPage::Item() const { return editor_.SelectorValue(); }

ImageAddress EditorPage::ItemAddress(int base, int size) const
{
    return [this, base, size] { return base + size * (Item() - 1); };
}
