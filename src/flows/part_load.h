#pragma once
// The load a part of a screen cannot do without (a lobby's halls, the template-5 bottom bar's
// entries). While it has failed, the kit's failed state with its retry stands in for the part,
// and the load is asked again by itself when the part is shown again (a page that covered it has
// closed) or when the push channel connects again (the site is back), as well as by the retry:
// a part whose load failed once is never left empty for the client's life. Meanwhile the failed
// state turns to the waiting one. A retry asks again for every load that failed on the screen
// shown (the window's parts on show), not only its own: the template-5 lobby's halls and bottom
// bar fail together when the site is away, and one retry brings both back.
//
// The part makes its load, starts it and tells the outcome here (failed, answered); it places the
// failed state (failure()) over the area the load fills, and gives the function that asks again.
//
// Partners: kit::PageScaffold (the failed and waiting states), the push channel (its connection),
// failure_text (the failure's words), the parts that load: IndexPage, MyIndexPage,
// T5BottomNavigationBar.

#include "kit/style.h"

#include <QObject>
#include <exception>
#include <functional>

class QWidget;

namespace kit {

class PageScaffold;

class PartLoad : public QObject {
    Q_OBJECT
public:
    // `part` is watched for being shown again and holds the failed state, made in `look` and
    // hidden; `again` asks for the load again.
    PartLoad(QWidget* part, const PageStyle& look, std::function<void()> again);
    ~PartLoad() override;

    // The load failed: the failed state with its words and its retry, until it is asked again.
    void failed(std::exception_ptr error);
    // The load has answered: the failed state goes.
    void answered();

    bool hasFailed() const { return failed_; }
    // Hidden but while the load has failed or is being asked again after a failure.
    PageScaffold* failure() const { return failure_; }

signals:
    // The failed state was shown or has gone: the part lays itself out again.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askAgain();
    // The retry's tap: this load and every other failed one on show in the window.
    void retried();

    QWidget* part_;
    PageScaffold* failure_;
    std::function<void()> again_;
    bool failed_ = false;
    bool asking_ = false;
};

}  // namespace kit
