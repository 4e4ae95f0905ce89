#pragma once
// The application's main routine (`main` in the design; a C++ program cannot have a namespace of
// that name beside its main function, hence main_routine). It shows the launch frame at once (the
// host's, or one of its own when no host made it), restores the saved language and themes, reads
// the link that started the application, fetches the site information and only then puts the
// root, MyApp, with its first page into the frame.
//
// When the site information cannot be fetched, the root shows StartupFailurePage; its retry button
// runs the request again and start-up goes on once it succeeds. The fetch is a step that tests
// replace (setSteps); the real one is HttpConnect::getSiteInfo, which stores the answer in
// AuthManager.

#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class MyApp;

namespace main_routine {

// The codes of the link that started the application; set once before the UI starts.
const std::optional<QString>& startCode();
const std::optional<QString>& startShareCode();

// Reads the initial deep link and sets startCode and startShareCode (none for a link that is
// not the client's own, see deep_link.h). Never fails.
void getUrlSchemeCode();

struct Steps {
    // GET "/Site/info"; throws on failure.
    std::function<QCoro::Task<void>()> fetchSiteInfo;
};
Steps defaultSteps();
void setSteps(Steps steps);

enum class Stage { NotStarted, FetchingSiteInfo, Failed, Running };

// Reports the progress of start-up (tests wait on it).
class Progress : public QObject {
    Q_OBJECT
public:
    static Progress& instance();
    Stage stage() const { return stage_; }
    int attempts() const { return attempts_; }
signals:
    void stageChanged(main_routine::Stage stage);

private:
    friend QCoro::Task<void> main();
    friend void resetForTesting();
    void set(Stage stage);
    Stage stage_ = Stage::NotStarted;
    int attempts_ = 0;
};

// The entry routine. Completes once the UI has started.
QCoro::Task<void> main();
// The root, once the site information has answered (successfully or not); it fills the window,
// the launch frame (root()->window()).
MyApp* root();

// Closes the root window when the event loop has ended.
void shutdown();

// Tests: forget the codes, the root and the stage, and go back to the real steps.
void resetForTesting();

}  // namespace main_routine
