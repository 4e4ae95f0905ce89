#pragma once
// Runs the demo site (demo/server.py under /usr/bin/python3) as a child process on loopback for
// the end-to-end tests, and stops it when destroyed. It listens on the build's own site port when
// that is free (the addresses the build names for logos and avatars then reach it), else on any
// free port; a site that finds its port taken after all starts again on another.

#include <QProcess>
#include <QString>

namespace test_support {

class DemoSite {
public:
    DemoSite() = default;
    ~DemoSite();
    DemoSite(const DemoSite&) = delete;
    DemoSite& operator=(const DemoSite&) = delete;

    // Where the site listens: on the build's own site port when that is free (its pictures then
    // load from the addresses the build names), or on any free port.
    enum class Port { build, any };

    // Whether the site can run here (the interpreter is installed).
    static bool available();
    // Starts the site and waits until it says it listens; false with the reason in error().
    bool start(Port port = Port::build);
    void stop();

    QString origin() const { return origin_; }
    QString error() const { return error_; }

private:
    QProcess process_;
    QString origin_;
    QString error_;
};

// What a test program against the demo site does first (in its initTestCase): starts `site`.
// False when the program cannot go on, having skipped it (no interpreter here) or failed it with
// what the site said.
bool startForProgram(DemoSite& site, DemoSite::Port port = DemoSite::Port::build);

// Points the REST client at the demo site at `origin`, and the build's banner and loading logo at
// the site's own pictures, as a build made for that site names them.
void pointAtDemo(const QString& origin);

// Points the REST client at `origin` and logs the demo account in there ("demo", "demo1234"):
// the session, the user record and the site information as the home page leaves them. False
// when the site gave no user record.
bool logInToDemo(const QString& origin);

}  // namespace test_support
