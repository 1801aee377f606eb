#include "platform/qt/MessageBox.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace platform {
namespace {

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::Icon QtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

void LogMessageBoxesTo(const QString& path)
{
    SetMessageBoxHook([path](const MessageBoxCall& call) {
        QFile log(path);
        const QString text = call.confidential ? QString() : QString(call.text).replace('\n', ' ').replace('\r', ' ');
        if (log.open(QIODevice::Append))
            log.write((call.title + '\t' + text + '\n').toUtf8());
        return call.defaultButton;
    });
}

MsgResult MessageBox(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                     MsgIcon icon, MsgResult defaultButton, bool confidential)
{
    if (Hook())
        return Hook()(MessageBoxCall{text, title, buttons, icon, defaultButton, confidential});

    QMessageBox box(QtIcon(icon), title, text, QMessageBox::NoButton, parent);
    struct Choice {
        MsgResult result;
        QMessageBox::StandardButton button;
    };
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::Ok: choices = {{MsgResult::Ok, QMessageBox::Ok}}; break;
    case MsgButtons::OkCancel:
        choices = {{MsgResult::Ok, QMessageBox::Ok}, {MsgResult::Cancel, QMessageBox::Cancel}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{MsgResult::Yes, QMessageBox::Yes}, {MsgResult::No, QMessageBox::No},
                   {MsgResult::Cancel, QMessageBox::Cancel}};
        break;
    }
    for (const auto& c : choices) {
        QPushButton* b = box.addButton(c.button);
        if (c.result == defaultButton)
            box.setDefaultButton(b);
    }
    const auto clicked = QMessageBox::StandardButton(box.exec());
    for (const auto& c : choices)
        if (c.button == clicked)
            return c.result;
    return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

bool Confirm(QWidget* parent, const QString& text, const QString& title)
{
    return MessageBox(parent, text, title, MsgButtons::OkCancel, MsgIcon::None, MsgResult::Cancel) == MsgResult::Ok;
}

} // namespace platform
