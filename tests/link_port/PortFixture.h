#pragma once

#include "link/qt/Comm32.h"
#include "peers/PtyLine.h"
#include "support/TempWinDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <unistd.h>

// A port object on COM3 of a fresh device map, with what it delivers and
// reports. The deliveries arrive as Qt events, so the waits run them.
class PortFixture : public ::testing::Test {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr int Port = 3;

    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "link_port_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    static void Pump() { QCoreApplication::processEvents(); }

    // Points COM3 of the device map at target and readies the port for it.
    void Connect(const std::string& target)
    {
        unlink((dir.path() + "/dosdevices/com3").c_str());
        ASSERT_TRUE(peers::LinkComPort(Port, target));
        port.PortNumber = Port;
        port.BaudRate = 4800;
        port.OnReceiveData = [this](const std::uint8_t* data, std::uint16_t count) {
            chunks.emplace_back(data, data + count);
            terminators.push_back(data[count]);
        };
        port.OnLinkError = [this](TComm32&) { ++faults; };
    }

    bool WaitForChunks(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(3))
    {
        return peers::WaitUntil([&] { return chunks.size() >= count; }, timeout, Pump);
    }

    // Runs the events for a while, so that whatever else was coming has come.
    static void Settle(std::chrono::milliseconds time)
    {
        peers::WaitUntil([] { return false; }, time, Pump);
    }

    Bytes Received() const
    {
        Bytes all;
        for (const auto& c : chunks)
            all.insert(all.end(), c.begin(), c.end());
        return all;
    }

    TempWinDir dir;
    TComm32 port;
    std::vector<Bytes> chunks;
    Bytes terminators;
    int faults = 0;
};
