/*
 * Runs a modal QFileDialog set up from a FileDialogCall, or lets an installed hook answer instead;
 * the hook lives in one function-local static.
 */
#include "platform/qt/FileDialogs.h"

#include <QFileDialog>

namespace platform {
namespace {

FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}

} // namespace

void SetFileDialogHook(FileDialogHook hook) { Hook() = std::move(hook); }

QString FileDialog(QWidget* parent, const FileDialogCall& call)
{
    if (Hook())
        return Hook()(call);

    QFileDialog dialog(parent);
    dialog.setObjectName(call.objectName);
    dialog.setNameFilter(call.filter);
    dialog.setDefaultSuffix(call.defaultSuffix);
    if (call.kind == FileDialogCall::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(call.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Overwrite confirmation is off unless the call asks the dialog to question an existing
        // file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !call.promptOverwrite);
    }
    // A cancel and an accepted dialog with no selection both give an empty name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace platform
