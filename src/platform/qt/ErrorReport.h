#pragma once

class QString;
class QWidget;

// The program's report of an error that ended a command: a box titled with the
// application's title, with an error icon and an OK button; the message gets a
// full stop unless it already ends in a character that sorts at or below it.
void ReportError(QWidget* parent, const QString& message);
