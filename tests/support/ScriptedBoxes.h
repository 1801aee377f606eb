#pragma once

#include "platform/qt/MessageBox.h"

#include <QList>

#include <deque>

// Every message box the program raises while this lives, recorded and
// answered from a queue of answers (OK once the queue is empty), so that no
// test waits for a person.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    QList<platform::MessageBoxCall> shown;
    std::deque<platform::MsgResult> next;
};
