#pragma once
// MyApp: the application root. It fills the one window, the launch frame (platform/launch_frame.h)
// that shows from launch until the root is put into it. It holds the navigator whose route
// generator is the route table of the layout in force (the layouts register their branch with
// route_table), takes the title from the site information and the primary colour from the
// layout's theme, and opens the first route chosen from the link that started the application.
//
// No root exists before the site information has arrived: the launch frame shows meanwhile. When
// that request fails, main puts the root in with StartupFailurePage, in the layout's colours,
// whose retry button runs the request again and shows that it is working until the answer.

#include "engine/navigator.h"
#include "util/constants.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QAbstractScrollArea;
class QLabel;

// The route table: one branch per layout, filled by the layouts.
namespace route_table {
void setBranch(AppVersion layout, engine::RouteGenerator generator);
engine::RouteGenerator branch(AppVersion layout);
// Registers a branch when the library loads: `static route_table::Registrar r(AppVersion::my, f);`
struct Registrar {
    Registrar(AppVersion layout, engine::RouteGenerator generator) { setBranch(layout, std::move(generator)); }
};
}  // namespace route_table

// Lists and pages can be dragged with the mouse as with a finger.
struct HoriScrollBehavior {
    static void apply(QAbstractScrollArea* area);
};

// Shown by the root when the site information could not be fetched at start.
class StartupFailurePage : public QWidget {
    Q_OBJECT
public:
    explicit StartupFailurePage(QWidget* parent = nullptr);
    void setDetail(const QString& detail);
    void setBusy(bool busy);
    QAbstractButton* retryButton() const { return retry_; }
    // The waiting indicator that stands in for the button while a retry is on its way.
    QWidget* workingIndicator() const { return working_; }
    bool isBusy() const;

signals:
    // At most once per failure shown: the page turns busy before it asks, and start-up
    // awaits this signal with a queued resume, so a second tap before that resume would
    // reach an awaiter that no longer exists.
    void retryRequested();

private:
    void onRetryClicked();

    QLabel* title_;
    QLabel* message_;
    QLabel* detail_;
    QAbstractButton* retry_;
    QWidget* working_;
};

class MyApp : public QWidget {
    Q_OBJECT
public:
    explicit MyApp(QWidget* parent = nullptr);
    ~MyApp() override;

    engine::Navigator* navigator() const { return navigator_; }

    // "/register" when a referral code came with the start link (even an empty one), else
    // "/share" when a share code came, else "/".
    static QString initialRoute();
    // The route generator: the branch of the layout in force; the query part of a name is
    // ignored. An empty builder for a name the branch does not know.
    static engine::PageBuilder setRoutes(const engine::RouteSettings& settings);

    // Opens the first route (or "/" when the table has no such route), dropping anything shown; a
    // page that lies over the home page (engine::Route::kOverRoot) gets "/" beneath it.
    void start();
    // Shows the start-up failure; retryRequested() of the page reaches `onRetry`.
    StartupFailurePage* showStartupFailure(const QString& detail);
    StartupFailurePage* startupFailurePage() const { return failure_; }

    // Title and primary colour, read again from the session and the theme.
    void refresh();
    QColor primaryColor() const;

signals:
    void retryRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    engine::Navigator* navigator_;
    QPointer<StartupFailurePage> failure_;
};
