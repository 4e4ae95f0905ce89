#pragma once
// One floating picture that the site configures (a site float): a tap opens its address or an
// in-app page by its target number, and its close button hides it for as long as it lives.
// Category pages stack the floats of one corner or edge with layout_util::buildSiteFloatWithCtx.

#include "model/site_content.h"

#include <QWidget>

class QAbstractButton;
namespace engine {
class NetworkImage;
}

class SiteFloatWidget : public QWidget {
    Q_OBJECT
public:
    explicit SiteFloatWidget(SiteFloat siteFloat, QWidget* parent = nullptr);

    const SiteFloat& siteFloat() const { return siteFloat_; }
    engine::NetworkImage* picture() const { return picture_; }
    QAbstractButton* closeButton() const { return close_; }

    // What a tap on the picture does, by the float's target number: 0 and 2 open the address
    // inside the client, 3 follows it as an in-app path (in_app_path), anything else opens it
    // outside. Only web addresses are opened.
    void open();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SiteFloat siteFloat_;
    engine::NetworkImage* picture_ = nullptr;
    QAbstractButton* close_ = nullptr;
};

namespace layout_util {

// A column, running downwards, of one SiteFloatWidget per float whose position is `position`
// and whose hall id is `hallId` or 0 (every hall), in list order; empty when none matches.
QWidget* buildSiteFloatWithCtx(qint64 position, qint64 hallId, const QList<SiteFloat>& floats,
                               QWidget* parent = nullptr);

}  // namespace layout_util
