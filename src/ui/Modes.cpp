#include "platform/qt/ExtPageControl.h"
#include "platform/qt/LazyPage.h"
#include "ui/HardwareTestTab.h"
#include "ui/ObjectTab.h"
#include "ui/MainWindow.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/StatusTab.h"
#include "ui/lcd/LcdKeypadTab.h"

#include <QAction>
#include <QComboBox>

// Programming mode: the panel, LCD keypad, premises and status tabs.
void TForm1::Connection1Click() { SelectMode(false); }

// Hardware-test mode: only the test and status tabs.
void TForm1::Test1Click() { SelectMode(true); }

// Both modes start their link afresh: resetting LinkStep also ends a running
// hardware test. The editor starts on the Zone page again either way.
void TForm1::SelectMode(bool test)
{
    Connection1->setEnabled(test);
    Test1->setEnabled(!test);
    ExtPageControl1->SetPageVisible(TabSheet1, test);
    ExtPageControl1->SetPageVisible(TabSheet4, !test);
    ExtPageControl1->SetPageVisible(TabSheet5, !test);
    ExtPageControl1->SetPageVisible(TabSheet14, !test);
    ExtPageControl1->SetActivePage(test ? static_cast<QWidget*>(TabSheet1) : TabSheet4);
    Link.LinkMode = test ? 0 : 3;
    Link.LinkState = 0;
    Link.LinkStep = 0;
    TabSheet1->RunStoppedByMode();
    ExtPageControl1Change();
    TabSheet4->ShowPage("Zone");
    TabSheet4->ExtPageControl2Change();
    ExtPageControl1->setEnabled(true);
    ExtPageControl1->show();
}

void TForm1::ExtPageControl1Change()
{
    TabSheet4->EditRow = 0;
    QWidget* page = ExtPageControl1->ActivePage();
    // the tab in front is made, also while the window is not on screen
    if (auto* lazy = qobject_cast<TLazyPage*>(page))
        lazy->Build();
    if (page == TabSheet1) {
        Link.LinkMode = 0;
        Link.LinkState = 0;
        TabSheet1->ClearLog();
    } else if (page == TabSheet4) {
        Link.LinkMode = 3;
        Link.LinkState = 0;
        TabSheet4->ComboBox1->setCurrentIndex(0);
        TabSheet4->ExtPageControl2Change();
    } else if (page == TabSheet5) {
        Link.LinkMode = 4;
        Link.LinkState = 300;
        TabSheet5->ComboBox8->setCurrentIndex(0);
        TabSheet5->ExtPageControl6Change();
    } else if (page == TabSheet15) {
        Link.LinkMode = 6;
        Link.LinkState = 800;
    }
    // "Objekt" changes nothing: a process or the polling goes on under it.
}
