/*
 * Builds the widgets that the connection dialogs share and reads the user's choice back from them.
 * PortChoice makes a group box with a none button and eight port buttons; ShowCurrent marks the
 * current port and disables the ports whose probe fails, and Chosen reports the checked one.
 * DialogButtons makes the OK and Cancel pair and a row layout that the dialog must place itself.
 */
#include "link/qt/ConnectionParts.h"

#include "platform/ComPorts.h"
#include "platform/qt/Utf8Text.h"
#include "text/LinkTexts.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PortChoice::PortChoice(QWidget* dialog)
{
    GroupBox1 = new QGroupBox(Q(txt::linkTexts().PortGroup), dialog);
    GroupBox1->setObjectName("GroupBox1");
    auto* layout = new QVBoxLayout(GroupBox1);
    PortDisable = new QRadioButton(Q(txt::linkTexts().PortDisable), GroupBox1);
    PortDisable->setObjectName("PortDisable");
    layout->addWidget(PortDisable);
    for (int n = 1; n <= 8; ++n) {
        QRadioButton* b = new QRadioButton(QString("Com %1").arg(n), GroupBox1);
        b->setObjectName(QString("Port%1").arg(n));
        layout->addWidget(b);
        // Button n is kept at index n - 1, the mapping that ShowCurrent and Chosen rely on.
        Ports[n - 1] = b;
    }
}

void PortChoice::ShowCurrent(int portNumber)
{
    if (portNumber >= 1 && portNumber <= 8)
        Ports[portNumber - 1]->setChecked(true);
    else
        PortDisable->setChecked(true);
    for (int n = 1; n <= 8; ++n) {
        // The port in use is never probed, so it stays checked and enabled.
        if (n == portNumber || platform::ProbeComPort(n))
            continue;
        Ports[n - 1]->setChecked(false);
        Ports[n - 1]->setEnabled(false);
    }
}

int PortChoice::Chosen() const
{
    for (int n = 1; n <= 8; ++n)
        if (Ports[n - 1]->isChecked())
            return n;
    // Reached when PortDisable is checked or nothing is checked.
    return 0;
}

DialogButtons::DialogButtons(QDialog* dialog, const std::function<void()>& okClick)
{
    OK = new QPushButton("OK", dialog);
    OK->setObjectName("OK");
    btCancel = new QPushButton(Q(txt::linkTexts().Cancel), dialog);
    btCancel->setObjectName("btCancel");
    btCancel->setDefault(true);
    QObject::connect(OK, &QPushButton::clicked, dialog, [dialog, okClick] {
        okClick();
        dialog->accept();
    });
    QObject::connect(btCancel, &QPushButton::clicked, dialog, &QDialog::reject);
    Row = new QHBoxLayout;
    Row->addStretch();
    Row->addWidget(OK);
    Row->addWidget(btCancel);
}
