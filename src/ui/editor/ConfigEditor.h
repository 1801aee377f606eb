#pragma once

#include <QWidget>

#include <vector>

class EditorPage;
class QComboBox;
class QLabel;
class QToolButton;
class TExtPageControl;
class TSpinEdit;

// The top tab " Ústredňa ": the link selector with its speed buttons, the
// editor's page control with its twelve pages and the item selector that picks
// the zone, partition, output ... a page shows.
class ConfigEditor : public QWidget {
    Q_OBJECT
public:
    // topTabs: the main window's tab set, of which this editor is one page.
    ConfigEditor(QWidget* parent, TExtPageControl* topTabs);

    // Shows the active page again from the image: sets the selector's range for
    // it and runs its filler.
    void ExtPageControl2Change();

    // The selector's value as the page writers read it: its text as a number,
    // the minimum for an empty text.
    int SelectorValue() const;

    // The selector's value for the dialogs and sub-pages that address an item:
    // the minimum for an empty text or a value outside the range.
    int SelectedItem() const;

    // The active page and a page by its component name, built if they were
    // not yet.
    EditorPage* ActivePage() const;
    EditorPage* Page(const QString& name) const;
    // A page by its component name once it has made its controls, else null.
    EditorPage* MadePage(const QString& name) const;
    void ShowPage(const QString& name);
    void SetPhonePageShown(bool shown);

    // Called by a page that has just made its controls.
    void PageBuilt(EditorPage* page);

    // Whether the main tab set shows this editor.
    bool Shown() const;

    // The strips of check boxes that edit a mask row (Partition page rows,
    // Radio page alarm inputs): a click stores the row in editing; a double
    // click on a strip's frame stores it, ends the editing and redraws.
    void ZoneBoxChange();
    void ZoneBoxClick();

    // The mask row in editing: 0 none, 1..7 a row of the Partition page,
    // 8..15 an alarm input of the Radio page.
    int EditRow = 0;

    QComboBox* ComboBox1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    TExtPageControl* ExtPageControl2;
    TSpinEdit* SpinEdit1 = nullptr;
    QLabel* Label8 = nullptr;

signals:
    // A page has made its controls (see EditorPage): what the window connects
    // to a page's controls is connected then.
    void PageMade(EditorPage* page);

private:
    void AddPage(EditorPage* page, const char* caption);
    EditorPage* FindPage(const QString& name) const;

    TExtPageControl* topTabs_;
    std::vector<EditorPage*> pages_;
};
