/*
 * Runs the File menu's load and save of a configuration file against the main window's thirteen
 * text edits. Load passes the chosen path, the coded-mode flag and the administrator record to
 * LoadConfigFile, and copies the texts back only on success. Save builds a coded file from record
 * 0 while CodedModeEnabled is set, or a plain file otherwise, and then replaces the target.
 */
#include "config/qt/FileCommands.h"

#include "config/AccessSettings.h"
#include "config/ConfigFile.h"
#include "config/Users.h"
#include "platform/SafeFile.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Utf8Text.h"
#include "text/ConfigTexts.h"

#include <QLineEdit>

namespace {

platform::FileDialogCall VlrDialog(platform::FileDialogCall::Kind kind, const char* name)
{
    // Only the open dialog requires an existing file. The save dialog does not prompt before
    // overwriting, because SaveConfigurationFile asks on its own.
    return {.kind = kind,
            .objectName = name,
            .defaultSuffix = "vlr",
            .filter = Q(txt::configTexts().FileFilter),
            .mustExist = kind == platform::FileDialogCall::Open,
            .promptOverwrite = false};
}

void ShowError(QWidget* window, const QString& text)
{
    platform::MessageBox(window, text, Q(txt::configTexts().ErrorTitle));
}

const char* AccessMessage(LoadResult result)
{
    const auto& t = txt::configTexts();
    switch (result) {
    case LoadResult::InvalidAdministratorCode: return t.InvalidAdministratorCode;
    case LoadResult::InvalidHwKeyCode: return t.InvalidHwKeyCode;
    // Reached only for results other than WrongFormat and Loaded, so any such result without its
    // own case reports the media code.
    default: return t.InvalidMediaCode;
    }
}

ObjectTexts TextsOf(const FileCommandTarget& target)
{
    ObjectTexts texts;
    for (int i = 0; i < ObjectTextCount; ++i)
        texts[i] = platform::ToAnsi(target.texts[i]->text());
    return texts;
}

} // namespace

QString SaveFailedMessage(const QString& path)
{
    // Every %s in the text becomes the path.
    return Q(txt::configTexts().SaveFailed).replace("%s", path);
}

void LoadConfigurationFile(const FileCommandTarget& target)
{
    const QString path =
        platform::FileDialog(target.window, VlrDialog(platform::FileDialogCall::Open, "OpenDialog1"));
    if (path.isEmpty()) {
        target.pageRefresh();
        return;
    }
    const LoadOutcome out =
        LoadConfigFile(platform::LocalPath(path), CodedModeEnabled, UserTable[0], LoadFixedKey());
    switch (out.result) {
    // A wrong format returns without a page refresh, unlike the other results.
    case LoadResult::WrongFormat:
        ShowError(target.window, Q(txt::configTexts().WrongFormat));
        return;
    case LoadResult::Loaded:
        for (int i = 0; i < ObjectTextCount; ++i)
            target.texts[i]->setText(platform::FromAnsi(out.texts[i]));
        break;
    default:
        ShowError(target.window, Q(AccessMessage(out.result)));
        break;
    }
    target.pageRefresh();
}

void SaveConfigurationFile(const FileCommandTarget& target)
{
    const QString path =
        platform::FileDialog(target.window, VlrDialog(platform::FileDialogCall::Save, "SaveDialog1"));
    if (path.isEmpty()) {
        target.pageRefresh();
        return;
    }
    // the whole file is made before the question, from memory as it is now
    const ObjectTexts texts = TextsOf(target);
    const std::vector<std::uint8_t> file = CodedModeEnabled
        ? BuildCodedFile(texts, UserTable[0], LoadFixedKey(), MakeRandomKey())
        : BuildPlainFile(texts);

    const std::string local = platform::LocalPath(path);
    if (platform::FileExists(local)) {
        const auto& t = txt::configTexts();
        const auto answer = platform::MessageBox(
            target.window, Q(t.OverwriteQuestion).replace("%s", path), Q(t.OverwriteTitle),
            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question, platform::MsgResult::Yes);
        // No and Cancel both leave the file alone and skip the page refresh.
        if (answer != platform::MsgResult::Yes)
            return;
    }
    // A failed replace reports the path and returns without refreshing the page.
    if (!platform::ReplaceFile(local, file.data(), file.size())) {
        ShowError(target.window, SaveFailedMessage(path));
        return;
    }
    target.pageRefresh();
}
