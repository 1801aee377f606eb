#pragma once

#include <QString>

#include <string>

class QWidget;

// The log-in, at the main window's first activation and from the User menu's
// registration: opens (or creates) the user database of dataDir, asks once for
// a password, and shows in the main window's caption who is logged in.
void RunLogin(QWidget* mainWindow, const QString& titlePrefix, const std::string& dataDir);

// What the caption shows after the prefix for a LoginState user.
QString LoginCaption(int user);
