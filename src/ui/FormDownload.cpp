/*
 * Builds the small wait dialog of a modem process. It has a dark background, a five-frame
 * animation cut from a bitmap resource, played every 200 ms, and a stop button. The button's only
 * action is to accept the dialog, and the window is centred once it is built.
 */
#include "ui/FormDownload.h"

#include "controls/Animated.h"
#include "controls/Resources.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/Utf8Text.h"
#include "platform/qt/Widgets.h"
#include "text/ModemTexts.h"

#include <QPushButton>

TFormDownload::TFormDownload(QWidget* parent) : QDialog(parent)
{
    const auto& t = txt::modemTexts();
    setObjectName("FormDownload");
    setWindowTitle(Q(t.FormDownload));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(161, 105);
    QPalette shadow = palette();
    // The window background takes the palette's Dark colour, and autoFillBackground makes the
    // dialog actually paint it.
    shadow.setColor(QPalette::Window, palette().color(QPalette::Dark));
    setPalette(shadow);
    setAutoFillBackground(true);

    Animated1 = new TAnimated(this);
    Animated1->setObjectName("Animated1");
    Animated1->move(64, 16);
    // The control resources are loaded before the bitmap is read from its resource path.
    LoadControlResources();
    Animated1->SetBitMap(QImage(":/controls/BOOK"));
    Animated1->resize(36, 36);
    // The frame count is set before the starting frame and the interval, and play is switched on
    // last.
    Animated1->SetFrameCount(5);
    Animated1->SetFrame(t.WaitAnimationFrame);
    Animated1->SetInterval(200);
    Animated1->SetTransparentColor(QColor(128, 128, 0));
    Animated1->SetPlay(true);

    // Esc and the close box close the window as well
    BitBtn1 = NewButton(this, "TFormDownload.BitBtn1", Q(t.StopButton), 43, 66, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn1->setFocus();

    CenterOnScreen(this);
}
