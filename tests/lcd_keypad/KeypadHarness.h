#pragma once

// The engine in LCD keypad mode driven tick by tick against a scripted keypad
// that answers each request from its own memory between two ticks, or
// misbehaves on the requests a test names.

#include "link_engine/EngineHarness.h"

#include <functional>

struct ScriptedKeypad {
    std::uint8_t memory[mm::BankDataSize];
    // the payload that answers each identify sub-command
    std::map<int, Bytes> idReplies{{0, {0x00, 'A', 'B', 'C'}}, {6, {0x06, 'D'}}, {10, {0x0A, 0, 0, 'E', 'F'}}};

    // A fault applies to the next `times` requests it matches.
    struct Rule {
        std::function<bool(const Bytes&)> match;
        int times;
        Fault fault;
    };
    std::vector<Rule> rules;

    ScriptedKeypad()
    {
        for (int a = 0; a < mm::BankDataSize; ++a)
            memory[a] = std::uint8_t(a * 13 + 5);
    }

    void FailAt(std::uint8_t code, int address, int times, Fault fault = Fault::Silent)
    {
        rules.push_back({[=](const Bytes& r) {
                             return r.size() >= 5 && (r[0] & 0x7F) == code && (r[2] << 8 | r[3]) == address;
                         },
                         times, fault});
    }

    std::optional<Bytes> Answer(int, const Bytes& request)
    {
        Fault fault = Fault::None;
        for (Rule& rule : rules)
            if (rule.times > 0 && rule.match(request)) {
                --rule.times;
                fault = rule.fault;
                break;
            }
        if (fault == Fault::Silent)
            return std::nullopt;
        Bytes reply = Frame(std::uint8_t(request[0] & 0x7F), Payload(request));
        if (fault == Fault::BadChecksum)
            reply.back() ^= 0x01;
        return reply;
    }

    Bytes Payload(const Bytes& request)
    {
        const int address = request.size() > 4 ? request[2] << 8 | request[3] : 0;
        switch (request[0] & 0x7F) {
        case 0x00: return idReplies[request[2]];
        case 0x02: return {request[2], request[3], memory[address]};
        case 0x04: {
            Bytes p{request[2], request[3]};
            p.insert(p.end(), memory + address, memory + address + 16);
            return p;
        }
        case 0x03: memory[address] = request[4]; return {};
        case 0x05: std::memcpy(memory + address, request.data() + 4, 16); return {};
        default: return {};
        }
    }
};

struct KeypadRig : DeviceRig<ScriptedKeypad> {
    ScriptedKeypad& keypad = device;

    KeypadRig()
    {
        state.LinkMode = 4;
        state.LinkState = 300;
    }

    // Ticks until the transfer is back in the identify cycle.
    int RunProcess(int firstState, int limit = 2000)
    {
        return RunWhile(firstState, [](int s) { return s >= 400; }, limit);
    }
};
