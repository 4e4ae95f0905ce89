#pragma once
// Collects the lines logged while it lives (whatever reaches the message handler: a category
// whose level is off never does), so a test can look for what a log shows or must not show.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

namespace test_support {

class MessageLog {
public:
    MessageLog() : previous_(qInstallMessageHandler(&MessageLog::record)) { active = this; }
    ~MessageLog()
    {
        qInstallMessageHandler(previous_);
        active = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& part) const
    {
        return std::any_of(lines_.cbegin(), lines_.cend(), [&](const QString& line) { return line.contains(part); });
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (active)
            active->lines_.append(message);
    }
    static inline MessageLog* active = nullptr;
    QtMessageHandler previous_;
    QStringList lines_;
};

}  // namespace test_support
