#include "ui/ProgramStartup.h"

#include "platform/NamedMutex.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/QtTranslations.h"
#include "platform/qt/Shell.h"
#include "platform/qt/StartProbe.h"
#include "platform/qt/Widgets.h"
#include "text/Edition.h"
#include "text/MainTexts.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFile>

#include <cstring>

// Both editions guard with the same name, so only one of them runs at a time.
static const char* const SingleInstanceName = "BRELO_q_link";

int ProgramStartup(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::LoadQtTranslations(txt::edition().qtLanguage);
    if (const QString log = qEnvironmentVariable("VELOR_MESSAGE_LOG"); !log.isEmpty())
        platform::LogMessageBoxesTo(log);
    const auto& t = txt::mainTexts();

    platform::NamedMutex guard(SingleInstanceName);
    // Only a lock that another copy holds ends the start. A lock file that
    // cannot be made is told, so that the installer knows that nothing keeps
    // a second copy from writing the same settings and users files, and the
    // program runs on without it.
    if (guard.Error() != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(guard.Error()));
        platform::MessageBox(nullptr, Q(t.LockNotMade).arg(QFile::decodeName(guard.Path().c_str()), reason),
                             Q(t.ApplicationTitle), platform::MsgButtons::Ok, platform::MsgIcon::Error);
    } else if (!guard.Acquired()) {
        platform::MessageBeep();
        platform::MessageBox(nullptr, Q(t.AnotherCopyRunning), Q(t.ApplicationTitle));
        return 0;
    }

    QApplication::setApplicationName(Q(t.ApplicationTitle));
    int result = 0;
    {
        TForm1 form;
        platform::WatchStart(&form);
        form.show();
        result = app.exec();
    }
    return result;
}
