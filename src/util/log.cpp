#include "util/log.h"

// Info and above by default: debug lines only when a rule asks for them.
Q_LOGGING_CATEGORY(lcPush, "pellorin.push", QtInfoMsg)
Q_LOGGING_CATEGORY(lcRecords, "pellorin.records", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGames, "pellorin.games", QtInfoMsg)
