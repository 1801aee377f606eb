#include "platform/qt/MessageBox.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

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

// Window managers draw a title in a larger, often bold font and put an icon
// and up to three buttons beside it, each about two lines of that font wide;
// Qt leaves a box 50 pixels more than the title in the box's own font, so the
// manager cuts the title of a box whose text is short.
int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 5 / 4);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * 2 * metrics.height();
}

// The box sizes itself from its layout when it is shown: a spacer as wide as
// the title bar needs keeps it from coming out narrower.
void MakeRoomForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = TitleBarWidth(box.windowTitle());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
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
    MakeRoomForTitle(box);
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
