#pragma once
// The frame of a full page, drawn from a PageStyle: the app bar (back control while the page
// lies over another one, the title centred, a slot at the right; none when its height is 0), the page's background, the
// scrolling body, the floating columns at the page's corners and edges (the site floats of the
// category pages), the back-to-top button, and the loading, empty and failed states that stand
// in for the body.
//
// The body is given once or made by a builder for the form the room asks for: wide when the
// width the content may take (the page's width less the body's padding) is above the style's
// wideAbove, narrow otherwise; the builder is run again when the form switches.
//
// Partners: the page that fills it (a default or template-5 page, a shared page), the layout's
// StyleSet (kit::layoutKit().styles().page), the navigator (the back control closes the page's
// route).

#include "kit/style.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QScrollArea;
class QVariantAnimation;

namespace kit {

class AppBar;
class Button;

class PageScaffold : public QWidget {
    Q_OBJECT
public:
    enum class State { Content, Loading, Empty, Failed };

    // Makes the body for the form the room asks for.
    using BodyBuilder = std::function<QWidget*(bool wide)>;
    // Makes the floating column of a place (1 to 6, see setFloats); none for an empty place.
    using FloatColumn = std::function<QWidget*(int place)>;

    explicit PageScaffold(const PageStyle& style, QWidget* parent = nullptr);
    ~PageScaffold() override;

    // A scaffold for a part of a screen rather than a whole page (a tab, a list in a dialog): no
    // bar, none of the style's ground or padding, so the part's own ground shows; its states
    // (a failed load with its retry above all) stand in for that part alone.
    static PageScaffold* forPart(const PageStyle& style, QWidget* parent = nullptr);

    // A scaffold that fills `page` edge to edge, as the page's only content: the frame of a page
    // that is nothing but its scaffold.
    static PageScaffold* filling(QWidget* page, const PageStyle& style);

    const PageStyle& look() const { return style_; }

    // ---- App bar
    void setTitle(const QString& title);
    QString title() const;
    // The title's label, for a title in two looks (a page name and the site's name).
    QLabel* titleLabel() const;
    // A page with a close control of its own never shows the back control.
    void hideBackControl();
    // The back control runs `action` instead of closing the page's route (a page that leaves by
    // returning to the home page alone).
    void setBackAction(std::function<void()> action);
    // At the right of the bar, in a slot as wide as the back control's, so the title stays
    // centred (a close picture, a record button).
    void setTrailing(QWidget* widget);
    QAbstractButton* backButton() const;
    // A bar of the layout's own (a control with its own title and back control) stands in for
    // the scaffold's: the title, the back control and the trailing slot above go with it. The
    // scaffold takes `bar`; a later one replaces it.
    void setAppBar(QWidget* bar);
    // The bar shown: the one given, else the scaffold's own.
    QWidget* appBar() const;

    // The page's ground under the body, in place of the style's (a page shared by two layouts,
    // on the colour of the one it is shown in).
    void setBackground(const QBrush& fill);
    // The look of the loading, empty and failed states' text, in place of the style's: on another
    // ground, the text that stands out from it.
    void setStateText(const TextStyle& style);

    // A picture ("assets/...") stretched over the whole page, over the background fill (which
    // shows while the picture is missing).
    void setBackdrop(const QString& assetPath);

    // ---- Body
    void setBody(QWidget* content);
    void setBody(BodyBuilder build);
    // A body that scrolls by itself (a record list): it fills the room under the bar, however
    // high the page is, and the page itself does not scroll.
    void setBodyFillsPage(bool fills);
    QWidget* body() const { return body_; }
    bool isWide() const { return wide_; }
    QScrollArea* scrollArea() const { return scroll_; }

    // ---- Floats and back-to-top
    // The floating columns over the body, 1 to 6: top left, the left edge a third down the
    // screen, bottom left, top right, the right edge a third down, bottom right (above the
    // back-to-top button, right-aligned). The style's floatMargin from the page's edges.
    void setFloats(const FloatColumn& column);
    QWidget* floatColumn(int place) const;
    // Shown while the body is scrolled past the style's backToTopAfter; a tap scrolls back up.
    void setBackToTop(bool enabled);
    // Whether a body scrolled to `offset` shows the button (past backToTopAfter, not at it).
    bool showsBackToTopAt(qreal offset) const { return offset > style_.backToTopAfter; }
    QAbstractButton* backToTopButton() const;
    void scrollToTop();

    // ---- States
    void showContent();
    void showLoading();
    void showEmpty(const QString& text);
    // `retry`, when given, is run by the state's retry button.
    void showFailed(const QString& text, std::function<void()> retry = {});
    State state() const { return state_; }
    QString stateText() const;
    QAbstractButton* retryButton() const;

signals:
    // The body's form switched (its builder has made the new body).
    void wideChanged(bool wide);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BackToTop;
    class StatePanel;
    void placeOverlays();
    void updateForm();
    void buildBody();
    void putBody(QWidget* content);
    void followScroll();

    PageStyle style_;
    QString backdrop_;
    bool bodyFills_ = false;
    AppBar* bar_ = nullptr;
    QPointer<QWidget> ownBar_;
    QWidget* stage_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* holder_ = nullptr;
    QPointer<QWidget> body_;
    BodyBuilder build_;
    bool wide_ = false;
    bool formKnown_ = false;
    StatePanel* statePanel_ = nullptr;
    State state_ = State::Content;
    QWidget* floats_[6] = {};
    QWidget* bottomRight_ = nullptr;
    BackToTop* backToTop_ = nullptr;
    bool backToTopEnabled_ = false;
    QVariantAnimation* toTop_ = nullptr;
};

}  // namespace kit
