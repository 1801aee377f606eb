/*
 * Hooks message boxes while alive, logging each call to shown and answering with next's front, or
 * Ok once next is empty.
 */
#include "support/ScriptedBoxes.h"

ScriptedBoxes::ScriptedBoxes()
{
    platform::SetMessageBoxHook([this](const platform::MessageBoxCall& call) {
        shown.append(call);
        if (next.empty())
            return platform::MsgResult::Ok;
        const platform::MsgResult answer = next.front();
        next.pop_front();
        return answer;
    });
}

ScriptedBoxes::~ScriptedBoxes() { platform::SetMessageBoxHook({}); }
