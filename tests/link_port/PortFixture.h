#pragma once

#include "link/qt/Comm32.h"
#include "peers/PtyLine.h"
#include "support/CoreApp.h"
#include "support/RunQueue.h"
#include "support/TempWinDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

// How long the given threads of this process wait, ready to run, for a core
// from now on: the time a loaded machine holds them up, as the scheduler
// counts it. Zero where the system keeps no count.
class HeldUp {
public:
    HeldUp(std::initializer_list<pid_t> threads) : threads(threads), start(Total()) {}

    std::chrono::nanoseconds Since() const { return Total() - start; }

private:
    std::chrono::nanoseconds Total() const
    {
        std::chrono::nanoseconds total{0};
        for (pid_t thread : threads)
            total += RunQueueWait(thread);
        return total;
    }

    std::vector<pid_t> threads;
    std::chrono::nanoseconds start;
};

// A port object on COM3 of a fresh device map, with what it delivers and
// reports. The deliveries arrive as Qt events, so the waits run them.
class PortFixture : public ::testing::Test {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr int Port = 3;

    static void SetUpTestSuite() { EnsureCoreApplication(); }

    static void Pump() { QCoreApplication::processEvents(); }

    // Points COM3 of the device map at target and readies the port for it.
    void Connect(const std::string& target)
    {
        unlink((dir.path() + "/dosdevices/com3").c_str());
        ASSERT_TRUE(peers::LinkComPort(Port, target));
        port.PortNumber = Port;
        port.BaudRate = 4800;
        port.OnReceiveData = [this](const std::uint8_t* data, std::uint16_t count, const LineReads& took) {
            chunks.emplace_back(data, data + count);
            terminators.push_back(data[count]);
            reads.push_back(took);
            reportsBefore.push_back(written.size());
        };
        port.OnWritten = [this](std::uint64_t block, LineTime at) { written.push_back({block, at}); };
        port.OnLinkError = [this](TComm32&) { ++faults; };
    }

    bool WaitForChunks(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        return peers::WaitUntil([&] { return chunks.size() >= count; }, timeout, Pump);
    }

    // Runs the events for a while, so that whatever else was coming has come.
    static void Settle(std::chrono::milliseconds time)
    {
        peers::WaitUntil([] { return false; }, time, Pump);
    }

    static Bytes Joined(const std::vector<Bytes>& parts)
    {
        Bytes all;
        for (const auto& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }

    Bytes Received() const { return Joined(chunks); }

    // A block the writer reported taking, and when.
    struct Report {
        std::uint64_t block;
        LineTime at;
    };

    TempWinDir dir;
    TComm32 port;
    std::vector<Bytes> chunks;
    Bytes terminators;
    std::vector<LineReads> reads;           // of each chunk
    std::vector<std::size_t> reportsBefore; // how many reports had come before each chunk
    std::vector<Report> written;
    int faults = 0;
};
