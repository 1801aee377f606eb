#pragma once

#include "support/EditorPageTest.h"

#include "platform/WindowsDir.h"
#include "platform/qt/ExtPageControl.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/pages/PhonePage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTreeWidget>

#include <string>

inline PhonePage& Phone(FormFixture& f) { return *static_cast<PhonePage*>(f.editor().Page("Phone")); }

// Shows the telephone-line page on one of its sub-tabs, at a number of the
// selector where the sub-tab has numbers.
inline void ShowLine(FormFixture& f, const char* subTab, int number = 1)
{
    PhonePage& page = Phone(f);
    f.editor().ShowPage("Phone");
    page.ExtPageControl4->SetActivePage(page.findChild<QWidget*>(subTab));
    f.editor().SpinEdit1->SetValue(number);
    f.editor().ExtPageControl2Change();
}

inline std::string SettingsPath() { return platform::ProfilePath("q_link.ini"); }

// Tests of the telephone-line page: the editor shows the page as a settings
// file with "PhoneTab" set makes it.
class PhoneTest : public EditorPageTest {
    Q_OBJECT

protected slots:
    void init()
    {
        EditorPageTest::init();
        f->editor().SetPhonePageShown(true);
    }
};
