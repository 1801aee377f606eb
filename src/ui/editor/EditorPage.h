#pragma once

#include "platform/qt/LazyPage.h"
#include "ui/editor/Bindings.h"

class ConfigEditor;

// One page of the configuration editor: a room of its own that shows part of
// the image and writes every change straight back into it. The page's filler
// rebuilds its controls from the image whenever the page is shown, its item
// changes or the editor is refreshed.
//
// A page makes its controls when it is first shown or first asked for by the
// editor (ConfigEditor::ActivePage, ConfigEditor::Page).
class EditorPage : public TLazyPage {
    Q_OBJECT
public:
    // Item counts for pages that have no items (the selector is hidden), and
    // for the page that sets the selector itself.
    static constexpr int NoItems = 0;
    static constexpr int OwnSelector = -1;

    EditorPage(ConfigEditor& editor, const QString& name, int itemCount);

    // How many items the selector offers on this page (1..n), or one of the above.
    int ItemCount() const { return itemCount_; }

    // The page filler.
    virtual void Fill() = 0;

    // Stores the strip of check boxes laid over mask row `row` (the editor's
    // EditRow) when this page shows that row; pages without mask rows store
    // nothing.
    virtual void StoreEditRow(int row) { (void)row; }

protected:
    void ControlsBuilt() override;

    // The item the page shows and its writers address: the selector's value.
    int Item() const;
    // Whether that value is one of this page's items; a filler called with
    // any other value does nothing.
    bool ItemInRange() const;

    // Where a writer of this page stores: the field at `base` of the record
    // of `size` bytes that belongs to the item shown.
    ImageAddress ItemAddress(int base, int size = 1) const;

    ConfigEditor& editor_;

private:
    int itemCount_;
};
