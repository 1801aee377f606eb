/*
 * Shows the message in the application's error box; "Failed" gains a full stop, while "Failed!"
 * keeps its ending, since '!' sorts below '.'.
 */
#include "platform/qt/ErrorReport.h"

#include "platform/qt/MessageBox.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"

void ReportError(QWidget* parent, const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QChar('.'))
        text += '.';
    platform::MessageBox(parent, text, Q(txt::mainTexts().ApplicationTitle), platform::MsgButtons::Ok,
                         platform::MsgIcon::Error);
}
