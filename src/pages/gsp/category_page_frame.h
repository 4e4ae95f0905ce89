#pragma once
// The frame every category page of the default and template-5 lobbies sits in: a scroll view
// filling the page, the lobby's site floats in six fixed places (only those of the page's hall or
// of every hall), and the back-to-top button once the page is scrolled past 30.
//
// The page hands in its content, made for the form the width asks for: "web" when the content
// may take more than 700, "mobile" otherwise. In the mobile form the hall's slider stands above
// the content and the site footer below it (12 apart); in the web form the content stands alone
// (a wide grid carries its slider and footer itself). A page without a web form shows the mobile
// one at every width.
//
// The slider and the footer are the layout's, for every frame (origin_pages::lobbyParts); a part
// it has none of leaves its place empty. A frame may be given parts of its own instead (the
// template-5 pages: their slider edge to edge, and the live page's footer further down).

#include "model/site_content.h"
#include "util/constants.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QScrollArea;
namespace kit {
class PageScaffold;
}



class CategoryPageFrame : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        // The hall's slides, over the mobile content (the frame keeps 5 free at each side).
        std::function<QWidget*(qint64 hallId)> slider;
        // The site footer, under the mobile content.
        std::function<QWidget*()> footer;
        int sliderInset = 0;  // free at each side of the slider
        int footerGap = 0;    // between the content and the footer
    };

    using ContentBuilder = std::function<QWidget*(LayoutType type)>;

    // `webAbove`: the content takes the web form when it may take more than this many pixels
    // (the hot page's wide form starts at 700 itself: 699).
    CategoryPageFrame(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr, int webAbove = 700);
    // A frame with parts of its own.
    CategoryPageFrame(Parts parts, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent = nullptr,
                      int webAbove = 700);
    ~CategoryPageFrame() override;

    // `hasWebForm` false: the builder is asked for the mobile form only, at every width.
    void setContent(ContentBuilder build, bool hasWebForm = true);

    qint64 hallId() const { return hallId_; }
    const QList<SiteFloat>& siteFloats() const { return siteFloats_; }
    LayoutType layoutType() const { return type_; }
    // What the builder made for the form shown now, and the slider and footer around it (none in
    // the web form or without such a part).
    QWidget* content() const { return content_; }
    QWidget* slider() const { return slider_; }
    QWidget* footer() const { return footer_; }

    kit::PageScaffold* scaffold() const { return scaffold_; }
    QScrollArea* scrollArea() const;
    QAbstractButton* backToTopButton() const;
    bool backToTopShown() const;
    // The site floats of a place (1 to 6) of this page; none when no float matches.
    QWidget* floatColumn(int place) const;

private:
    QWidget* build(bool wide);

    std::optional<Parts> own_;
    qint64 hallId_;
    QList<SiteFloat> siteFloats_;
    kit::PageScaffold* scaffold_;
    ContentBuilder build_;
    bool hasWebForm_ = true;
    LayoutType type_ = LayoutType::mobile;
    QPointer<QWidget> content_;
    QPointer<QWidget> slider_;
    QPointer<QWidget> footer_;
};
