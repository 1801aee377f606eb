#pragma once

#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QWidget;

// The File menu's load and save on the main window: the window the dialogs
// belong to, its premises texts (Edit2..Edit14) and its page refresh.
struct FileCommandTarget {
    QWidget* window;
    std::array<QLineEdit*, 13> texts;
    std::function<void()> pageRefresh;
};

// Loa1Click: any file of the five formats; coded ones only while logged in.
void LoadConfigurationFile(const FileCommandTarget& target);

// Save2Click: coded while logged in, else plain. The old file is replaced only
// by a complete new one.
void SaveConfigurationFile(const FileCommandTarget& target);

// The message that a file could not be saved and is unchanged.
QString SaveFailedMessage(const QString& path);
