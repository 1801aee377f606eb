#pragma once

// The main window with its real port object and engine on a pseudo-terminal,
// our panel stand-in at the other end answering at once, and the engine
// ticking every 100 ms, so a reply is there by the next tick as on a line.
// What the engine got is watched from the line's first byte.
#include "peers/PanelStandIn.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/StatusBar.h"
#include "support/Deliveries.h"
#include "support/TempWinDir.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <memory>

class PanelOnPty {
public:
    static constexpr int TestTick = 100; // ms

    PanelOnPty()
    {
        peers::LinkComPort(1, panel.SlavePath());
        TempWinDir::write(dir.file("q_link.ini"), "[Communication]\nLocal=1\n");
        platform::SetMessageBoxHook([](const platform::MessageBoxCall&) { return platform::MsgResult::Ok; });
        form = std::make_unique<TForm1>();
        form->Timer1->setInterval(TestTick);
        got.Watch(form->LocalPort, [this] { return panel.RequestsDone(); });
    }
    ~PanelOnPty()
    {
        form.reset();
        platform::SetMessageBoxHook({});
    }

    template <class T> T* find(const QString& name) { return form->findChild<T*>(name); }
    QString Status() const { return form->StatusBar1->PanelText(0); }

    // How often the stand-in was sent a request with this code.
    int Sent(std::uint8_t code) const
    {
        const auto requests = panel.Requests();
        return int(std::count_if(requests.begin(), requests.end(),
                                 [code](const peers::Request& r) { return r.code == code; }));
    }

    // Runs the program's events until done or the time is up.
    static bool RunEvents(const std::function<bool()>& done, int ticks)
    {
        return peers::WaitUntil(done, std::chrono::milliseconds(ticks * TestTick),
                                [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
    }

    TempWinDir dir;
    peers::PanelStandIn panel{peers::PanelStandIn::Unpaced};
    std::unique_ptr<TForm1> form;
    Deliveries got;
};
