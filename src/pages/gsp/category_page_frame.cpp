/*
 * Wires the floats, the back-to-top button and dragging into a scaffold, then lets setContent hand
 * it the body that build() makes. Each build records its form in type_ and its widgets in
 * content_, slider_ and footer_, which the accessors return. These are QPointers, so they turn
 * null when their widgets are deleted.
 */
#include "pages/gsp/category_page_frame.h"

#include "component/origin_style.h"
#include "component/sitefloat_widget.h"
#include "kit/page_scaffold.h"
#include "kit/style.h"
#include "my_app.h"
#include "pages/origin_page_table.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QVBoxLayout>

CategoryPageFrame::CategoryPageFrame(qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent, int webAbove)
    : QWidget(parent),
      hallId_(hallId),
      siteFloats_(std::move(siteFloats)),
      scaffold_(new kit::PageScaffold(
          kit::variant(originStyles().categoryFrame.pageStyle, [webAbove](kit::PageStyle& s) { s.wideAbove = webAbove; }),
          this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scaffold_);
    scaffold_->setFloats([this](int place) -> QWidget* {
        QWidget* group = layout_util::buildSiteFloatWithCtx(place, hallId_, siteFloats_);
        // A group without a single float in it is dropped, so the place counts as empty.
        if (group && group->findChildren<SiteFloatWidget*>().isEmpty()) {
            delete group;
            return nullptr;
        }
        return group;
    });
    scaffold_->setBackToTop(true);
    // The page is dragged as with a finger; a drag that starts on a game launches nothing.
    HoriScrollBehavior::apply(scaffold_->scrollArea());
}

CategoryPageFrame::CategoryPageFrame(Parts parts, qint64 hallId, QList<SiteFloat> siteFloats, QWidget* parent,
                                     int webAbove)
    : CategoryPageFrame(hallId, std::move(siteFloats), parent, webAbove)
{
    // Set after the delegated constructor has run, yet in time: the parts are first read in
    // build(), which setContent starts.
    own_ = std::move(parts);
}

CategoryPageFrame::~CategoryPageFrame() = default;

void CategoryPageFrame::setContent(ContentBuilder build, bool hasWebForm)
{
    // Both members are stored before setBody, since build() reads them and the mobile-only branch
    // calls it at once.
    build_ = std::move(build);
    hasWebForm_ = hasWebForm;
    if (hasWebForm_)
        scaffold_->setBody([this](bool wide) { return this->build(wide); });
    else
        scaffold_->setBody(this->build(false));  // made once, whatever the width
}

QWidget* CategoryPageFrame::build(bool wide)
{
    type_ = wide && hasWebForm_ ? LayoutType::web : LayoutType::mobile;
    // Without a builder the content is null: the web form then has no body, and the mobile form
    // only its slider and footer.
    content_ = build_ ? build_(type_) : nullptr;
    // Cleared first because the web form returns early and would otherwise still report the
    // previous build's parts.
    slider_ = nullptr;
    footer_ = nullptr;
    if (type_ == LayoutType::web)
        return content_;

    // A frame's own parts replace the lobby's as a whole: a slider left empty there shows none and
    // does not fall back to the lobby's.
    const Parts& parts = own_ ? *own_ : origin_pages::lobbyParts().frame;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (parts.slider) {
        slider_ = parts.slider(hallId_);
        if (slider_) {
            auto* inset = new QVBoxLayout;
            inset->setContentsMargins(parts.sliderInset, 0, parts.sliderInset, 0);
            inset->addWidget(slider_);
            column->addLayout(inset);
        }
    }
    if (content_)
        column->addWidget(content_);
    if (parts.footer) {
        footer_ = parts.footer();
        if (footer_) {
            // The gap is added only with a footer, so a factory that returns null leaves no blank
            // strip.
            column->addSpacing(parts.footerGap);
            column->addWidget(footer_);
        }
    }
    return body;
}

QScrollArea* CategoryPageFrame::scrollArea() const
{
    return scaffold_->scrollArea();
}

QAbstractButton* CategoryPageFrame::backToTopButton() const
{
    return scaffold_->backToTopButton();
}

bool CategoryPageFrame::backToTopShown() const
{
    // Asks relative to the scaffold, so the answer holds even while the page itself is not on
    // screen.
    return scaffold_->backToTopButton()->isVisibleTo(scaffold_);
}

QWidget* CategoryPageFrame::floatColumn(int place) const
{
    return scaffold_->floatColumn(place);
}
