#pragma once
// Runs a test in a time zone of its choice: use() sets TZ for the process (the local time of
// QDateTime follows it), and the zone the test started with comes back when the scope goes.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace test_zone {

class Scope {
public:
    Scope() : saved_(qgetenv("TZ")), hadZone_(qEnvironmentVariableIsSet("TZ")) {}
    ~Scope()
    {
        if (hadZone_)
            qputenv("TZ", saved_);
        else
            qunsetenv("TZ");
        tzset();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    void use(const QByteArray& zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray saved_;
    bool hadZone_;
};

}  // namespace test_zone
