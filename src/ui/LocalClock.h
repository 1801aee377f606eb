#pragma once

#include "link/LocalTime.h"

#include <QDateTime>

// The PC's date and time now, as the links set a panel's clock from it.
inline LocalTime CurrentLocalTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}
