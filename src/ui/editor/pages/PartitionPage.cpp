#include "ui/editor/pages/PartitionPage.h"

PartitionPage::PartitionPage(ConfigEditor& editor)
    : EditorPage(editor, "Partition", 8)
{
}

void PartitionPage::FillPartitionPage()
{
}
