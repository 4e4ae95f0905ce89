#pragma once
// The client's own diagnostic categories. Their debug lines (the push channel's connection steps
// and events, records as they are read) are off unless switched on, for example with
// QT_LOGGING_RULES="pellorin.push.debug=true"; warnings always go out. Amounts, pushed events and
// anything else a player would not want in a log are written at debug level only.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPush)
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
Q_DECLARE_LOGGING_CATEGORY(lcGames)
