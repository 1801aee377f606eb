#pragma once

// The main window with its real local port on COM1 of a fresh device map and
// our panel stand-in at the other end of the pseudo-terminal, answering at
// once; the engine ticks every Tick ms, so a reply is there by the next tick
// as on a real line. Message boxes are answered OK. A Qt Test class derives
// from it and calls Start in init() and Stop in cleanup().

#include "config/CfgImage.h"
#include "peers/PanelStandIn.h"
#include "platform/qt/MessageBox.h"
#include "support/Deliveries.h"
#include "support/TempWinDir.h"
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

class PanelWindow {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr int Tick = 100; // ms

    void Start()
    {
        dir = std::make_unique<TempWinDir>();
        panel = std::make_unique<peers::PanelStandIn>(peers::PanelStandIn::Unpaced);
        peers::LinkComPort(1, panel->SlavePath());
        TempWinDir::write(dir->file("q_link.ini"), "[Communication]\nLocal=1\n");
        platform::SetMessageBoxHook([](const platform::MessageBoxCall&) { return platform::MsgResult::Ok; });
        form = std::make_unique<TForm1>();
        form->Timer1->setInterval(Tick);
        got.Watch(form->LocalPort, [this] { return panel ? panel->RequestsDone() : 0; });
    }
    void Stop()
    {
        form.reset();
        platform::SetMessageBoxHook({});
        panel.reset();
        dir.reset();
    }

    // Starts a process that takes about `ticks` ticks on an idle machine and
    // waits until the engine is back in the connection check. A busy machine
    // makes replies late for their ticks, each of which is asked again: it
    // gets ten times as long.
    bool Run(QToolButton* starter, int ticks)
    {
        starter->click();
        return RunEvents([this] { return form->Link.LinkState <= 2; }, ticks * Tick * 10);
    }

    // How often the panel was sent the request that matches.
    int Sent(const peers::RequestMatch& match) const
    {
        const auto requests = panel->Requests();
        return int(std::count_if(requests.begin(), requests.end(), match));
    }

    // Runs the events until done holds or the time is up.
    static bool RunEvents(const std::function<bool()>& done, int ms)
    {
        return peers::WaitUntil(done, std::chrono::milliseconds(ms),
                                [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
    }

    // Requests of one kind, by code and address (any address when -1).
    static peers::RequestMatch At(std::uint8_t code, int address = -1)
    {
        return [code, address](const peers::Request& r) {
            return r.code == code && (address < 0 || r.address == address);
        };
    }

    static Bytes Pattern(int size, int seed)
    {
        Bytes b(std::size_t(size), 0);
        for (int i = 0; i < size; ++i)
            b[std::size_t(i)] = std::uint8_t(i * seed + (i >> 8) + seed);
        return b;
    }
    static Bytes Slice(const Bytes& b, int from, int to) { return Bytes(b.begin() + from, b.begin() + to); }
    static Bytes Image(int from, int to) { return Bytes(CfgImage + from, CfgImage + to); }
    // What a panel's memory holds after a configuration write: the image
    // where a write writes (64..1277 and the GPRS area), its own bytes elsewhere.
    static Bytes AfterWrite(Bytes memory)
    {
        std::copy(CfgImage + 64, CfgImage + 1278, memory.begin() + 64);
        std::copy(CfgImage + 2048, CfgImage + 2240, memory.begin() + 2048);
        return memory;
    }

    std::unique_ptr<TempWinDir> dir;
    std::unique_ptr<peers::PanelStandIn> panel;
    std::unique_ptr<TForm1> form;
    Deliveries got;
};
